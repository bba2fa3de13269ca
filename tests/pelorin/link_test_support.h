// Helpers of the link tests: a bare pseudo-terminal played by the test itself, a simulated
// handset on a thread, and a stopwatch.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "BootLink.h"
#include "SerialPort.h"
#include "handset_sim.h"

// A pseudo-terminal whose far end (master) the test writes and reads itself. The test also
// holds the device end open, to read its line settings and so that the device stays when the
// port under test closes it.
struct RawPty {
    int master = -1;
    int slave = -1;
    std::string path;
};

inline bool raw_pty_open(RawPty& pty) {
    pty.master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pty.master < 0 || grantpt(pty.master) != 0 || unlockpt(pty.master) != 0) return false;
    char name[128];
    if (ptsname_r(pty.master, name, sizeof name) != 0) return false;
    pty.path = name;
    pty.slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pty.slave < 0) return false;
    termios tio{};
    tcgetattr(pty.slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(pty.slave, TCSANOW, &tio);
    return true;
}

inline void raw_pty_close(RawPty& pty) {
    if (pty.slave >= 0) close(pty.slave);
    if (pty.master >= 0) close(pty.master);
    pty.slave = pty.master = -1;
}

inline void master_write(const RawPty& pty, const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(write(pty.master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// Reads exactly count bytes from the far end, waiting up to timeout_ms in all.
inline std::vector<uint8_t> master_read(const RawPty& pty, size_t count, int timeout_ms = 5000) {
    std::vector<uint8_t> out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (out.size() < count) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd pfd{pty.master, POLLIN, 0};
        if (poll(&pfd, 1, static_cast<int>(left)) <= 0) continue;
        uint8_t buf[4096];
        const ssize_t n = read(pty.master, buf, std::min(sizeof buf, count - out.size()));
        if (n <= 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

// Waits until the device end has input waiting (the bytes have arrived at the port).
inline bool slave_has_input(const RawPty& pty, int timeout_ms = 5000) {
    pollfd pfd{pty.slave, POLLIN, 0};
    return poll(&pfd, 1, timeout_ms) == 1;
}

struct Stopwatch {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    long ms() const {
        return static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    }
};

// A directory of its own for links, reports and dumps, removed with its files afterwards.
struct TempDir {
    std::string path;
    TempDir() {
        char name[] = "/tmp/pelorin-test-XXXXXX";
        if (mkdtemp(name) != nullptr) path = name;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

inline std::unique_ptr<HandsetSim> start_sim(const SimConfig& config) {
    std::string error;
    auto sim = sim_start(config, error);
    EXPECT_TRUE(sim) << error;
    return sim;
}

// Commands the handset saw, by name, in order.
inline std::vector<std::string> sim_command_names(const HandsetSim& sim) {
    std::vector<std::string> names;
    for (const SimEvent& e : sim_events(sim))
        if (e.kind == SimEventKind::Command) names.push_back(e.name);
    return names;
}

inline std::vector<SimEvent> sim_commands(const HandsetSim& sim) {
    std::vector<SimEvent> commands;
    for (const SimEvent& e : sim_events(sim))
        if (e.kind == SimEventKind::Command) commands.push_back(e);
    return commands;
}

// A port object on a device and the boot link over it, made again for each device.
struct LinkOnDevice {
    std::unique_ptr<SerialPort> port;
    std::unique_ptr<BootLink> link;

    void make_port(const std::string& device) {
        link.reset();
        port = std::make_unique<SerialPort>(device);
        link = std::make_unique<BootLink>(*port);
    }
};
