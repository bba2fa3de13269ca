// Helpers of the window tests: a scratch working directory (for log.txt), a simulated handset
// on a thread, message boxes recorded instead of shown.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "handset_sim.h"

// Enters a fresh directory for the test's lifetime and goes back afterwards.
struct ScratchDir {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    ScratchDir() { QDir::setCurrent(dir.path()); }
    ~ScratchDir() { QDir::setCurrent(previous); }
    QString file(const QString& name) const { return dir.filePath(name); }
};

inline std::unique_ptr<HandsetSim> start_handset(SimConfig config) {
    std::string error;
    return sim_start(config, error);
}

// Boxes the window would have shown, and the answer to give to a yes/no question.
struct RecordedBoxes {
    QStringList messages;
    QStringList questions;
    bool answer = false;
    QStringList opened;
    bool open_result = true;
};
RecordedBoxes& recorded_boxes();
// Routes the window's boxes and page opening into recorded_boxes().
void record_boxes();
