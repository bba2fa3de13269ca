// Helpers of the window tests: a scratch working directory (for log.txt), a simulated handset
// on a thread, message boxes recorded instead of shown.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "CommandLine.h"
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

// The window runs checks and upgrades on its worker thread: these wait on the window's thread,
// handling its events, until the work has ended (busy() false) or the upgrade has started.
template <typename Window>
bool wait_until_done(Window& w, int timeout_ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (w.busy() && t.elapsed() < timeout_ms) QTest::qWait(5);
    return !w.busy();
}
template <typename Window>
bool wait_until_upgrading(Window& w, int timeout_ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (!w.upgrading() && w.busy() && t.elapsed() < timeout_ms) QTest::qWait(5);
    return w.upgrading();
}

// One simulated handset and a scratch working directory per test, for the window tests that drive
// a whole check or upgrade: the test class calls start() from init() and stop() from cleanup().
struct WindowTestFixture {
    std::unique_ptr<HandsetSim> sim;
    std::unique_ptr<ScratchDir> scratch;

    void start() {
        record_boxes();
        scratch = std::make_unique<ScratchDir>();
    }
    void stop() {
        if (sim) sim_stop(*sim);
        sim.reset();
        scratch.reset();
    }
    // Settings whose port `port` stands for a handset simulated with `config`.
    ToolSettings settings_for(const SimConfig& config, int port) {
        sim = start_handset(config);
        ToolSettings s;
        s.port = port;
        s.device = sim ? sim_device(*sim) : std::string();
        return s;
    }
};
