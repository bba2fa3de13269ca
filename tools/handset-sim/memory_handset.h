// The in-memory handset from the tool's side: a Port onto the simulator's in-memory line, and the
// virtual clock the tool's waits and the handset's erase and restart times share. Every read
// time-out and every wait moves the clock instead of taking real time, so a whole upgrade with its
// erase waits runs in well under a second and every wait can be checked to the millisecond.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Clock.h"
#include "Port.h"
#include "handset_sim.h"

// Time on the line of one in-memory handset. Moving it lets the handset see the time pass (a
// command whose bytes stop coming is dropped after its gap) before the call returns.
class MemoryClock final : public Clock {
public:
    explicit MemoryClock(std::shared_ptr<SimMemoryLine> line) : line_(std::move(line)) {}
    int64_t now_ms() const override { return line_->now_ms.load(); }
    // Moves the clock on by ms at once; false (and no move) when the stop has been asked.
    bool sleep_ms(int64_t ms, StopSignal& stop) override;
    void advance(int64_t ms);

    struct Wait {
        int64_t at_ms;        // when it began
        int64_t length_ms;
    };
    // The waits the tool made through sleep_ms, in order.
    std::vector<Wait> waits() const;

private:
    std::shared_ptr<SimMemoryLine> line_;
    mutable std::mutex mutex_;
    std::vector<Wait> waits_;
};

// The tool's port onto the in-memory line. Opens at every rate a serial line takes; a read that
// finds fewer bytes than asked moves the clock by the time-out a serial line would wait and fails.
class MemoryPort final : public Port {
public:
    // missing: the port behaves as a device that is not there (every open fails).
    MemoryPort(std::shared_ptr<SimMemoryLine> line, MemoryClock& clock, bool missing = false);
    ~MemoryPort() override { close(); }

    const std::string& device() const override { return device_; }
    bool open(int baud) override;
    void close() override;
    bool write(const uint8_t* bytes, int count) override;
    bool read(uint8_t* dest, int count) override;
    void purge_rx() override;
    bool set_dtr(bool on) override;
    bool set_read_timeout(int ms) override;

    bool is_open() const override { return open_; }
    int baud() const override { return baud_; }
    const PortTimeouts& timeouts() const override { return timeouts_; }
    PortError last_error() const override { return error_; }
    const std::string& error_text() const override { return error_text_; }
    bool dtr() const { return dtr_; }

private:
    bool fail(PortError error);

    std::shared_ptr<SimMemoryLine> line_;
    MemoryClock& clock_;
    bool missing_ = false;
    std::string device_ = "memory";
    bool open_ = false;
    bool dtr_ = false;
    int baud_ = 0;
    PortTimeouts timeouts_;
    PortError error_ = PortError::None;
    std::string error_text_;
};

// A handset simulated in memory with its clock; ports onto it are made for the jobs under test.
struct MemoryHandset {
    std::unique_ptr<HandsetSim> sim;
    std::unique_ptr<MemoryClock> clock;

    // False with the reason when the simulator would not start.
    bool start(const SimConfig& config, std::string& error);
    std::unique_ptr<MemoryPort> make_port(bool missing = false) const;
    ~MemoryHandset();
};
