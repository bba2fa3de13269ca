// Helpers of the window tests: a scratch working directory (for log.txt), a simulated handset
// on a thread, message boxes recorded instead of shown.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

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

// How long a window's thread stood still: a timer on it ticks every 10 ms and the longest gap
// between two ticks is kept, while a plain thread ticking beside it measures how late the machine
// itself lets threads run. A window that stays responsive keeps the gap below 100 ms plus that.
struct ResponsivenessMeter {
    QElapsedTimer since_tick;
    qint64 longest_gap = 0;
    QTimer ticker;
    std::atomic<bool> measuring{false};
    std::atomic<qint64> machine_lateness{0};
    std::thread control;

    void start() {
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [this] { longest_gap = std::max(longest_gap, since_tick.restart()); });
        measuring = true;
        control = std::thread([this] {
            while (measuring) {
                const auto t0 = std::chrono::steady_clock::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - t0).count() - 10;
                if (late > machine_lateness) machine_lateness = late;
            }
        });
        since_tick.start();
        ticker.start();
    }
    void stop() {
        ticker.stop();
        measuring = false;
        if (control.joinable()) control.join();
    }
    ~ResponsivenessMeter() { stop(); }
    bool responsive() const { return longest_gap < 100 + machine_lateness; }
    QString report(const char* what) const {
        return QString("the %1 stood still for %2 ms (threads ran up to %3 ms late)")
            .arg(what)
            .arg(longest_gap)
            .arg(machine_lateness.load());
    }
};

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
