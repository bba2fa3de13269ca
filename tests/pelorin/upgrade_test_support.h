// Helpers of the upgrade-core tests: a log sink that collects every message, small firmware
// images in the segment format, and a simulated handset: in memory on a virtual clock (the
// default), or on a pseudo-terminal where the serial layer itself is under test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FirmwareImage.h"
#include "SerialPort.h"
#include "Upgrade.h"
#include "link_test_support.h"
#include "memory_handset.h"

// Everything the tool logged since the last clear.
inline std::string& captured_log() {
    static std::string text;
    return text;
}
inline void capture_log(std::string_view text) { captured_log().append(text); }

struct SegmentSpec {
    uint32_t address;
    std::vector<uint8_t> data;
};

// A blob of segments and the end header.
inline std::vector<uint8_t> make_image(const std::vector<SegmentSpec>& segments, bool end_header = true) {
    std::vector<uint8_t> blob;
    auto be32 = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) blob.push_back(static_cast<uint8_t>(v >> shift));
    };
    for (const SegmentSpec& s : segments) {
        be32(s.address);
        be32(static_cast<uint32_t>(s.data.size()));
        blob.insert(blob.end(), s.data.begin(), s.data.end());
    }
    if (end_header) {
        be32(0);
        be32(0);
    }
    return blob;
}

inline FirmwareImage image_of(const std::vector<uint8_t>& blob) { return FirmwareImage{blob.data(), blob.size()}; }

// n bytes that differ from erased FLASH and from one sector to the next.
inline std::vector<uint8_t> filler(size_t n, unsigned seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 7 + (i >> 9) + seed * 31) % 251);
    return v;
}

// The data segments of an image, as (address, bytes) pairs, read straight from the blob.
inline std::vector<SegmentSpec> segments_of(const FirmwareImage& image) {
    std::vector<SegmentSpec> out;
    size_t pos = 0;
    auto be32 = [&](size_t at) {
        return (uint32_t{image.bytes[at]} << 24) | (uint32_t{image.bytes[at + 1]} << 16) |
               (uint32_t{image.bytes[at + 2]} << 8) | uint32_t{image.bytes[at + 3]};
    };
    while (pos + 8 <= image.size) {
        const uint32_t address = be32(pos), length = be32(pos + 4);
        if (address == 0 && length == 0) break;
        pos += 8;
        if (length > image.size - pos) break;
        out.push_back({address, std::vector<uint8_t>(image.bytes + pos, image.bytes + pos + length)});
        pos += length;
    }
    return out;
}

// Which line the simulated handset sits on.
enum class PhoneLine {
    Memory,  // in memory, on a virtual clock: waits take no time and are exact
    Pty,     // a pseudo-terminal through a symbolic link (found again after a hang-up), real time
};

// A simulated handset and an upgrade job on it whose log goes to captured_log().
struct SimulatedPhone {
    TempDir dir;
    std::unique_ptr<HandsetSim> sim;  // the pseudo-terminal's handset
    MemoryHandset memory;             // or the in-memory one (memory.sim)
    HandsetSim* handset = nullptr;
    std::unique_ptr<UpgradeJob> job;

    bool start(SimConfig config, PhoneLine line = PhoneLine::Memory) {
        if (line == PhoneLine::Memory) {
            std::string error;
            EXPECT_TRUE(memory.start(config, error)) << error;
            if (!memory.sim) return false;
            handset = memory.sim.get();
            job = std::make_unique<UpgradeJob>(memory.make_port(), *memory.clock, JobHooks{.log = capture_log});
            return true;
        }
        config.link_path = dir.file("phone");
        sim = start_sim(config);
        if (!sim) return false;
        handset = sim.get();
        job = std::make_unique<UpgradeJob>(sim_device(*sim), JobHooks{.log = capture_log});
        return true;
    }
    // The job on a port whose device is not there.
    void use_missing_device() {
        if (memory.sim)
            job = std::make_unique<UpgradeJob>(memory.make_port(true), *memory.clock, JobHooks{.log = capture_log});
        else
            job = std::make_unique<UpgradeJob>(dir.file("no-such-device"), JobHooks{.log = capture_log});
    }
    bool in_memory() const { return memory.sim != nullptr; }
    // Milliseconds on the job's clock (virtual in memory).
    int64_t now_ms() { return job->clock().now_ms(); }
    Port& port() { return job->port(); }
    ~SimulatedPhone() {
        job.reset();  // closes the port
        if (sim) sim_stop(*sim);
    }
};
