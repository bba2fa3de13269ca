// The in-memory handset's port and virtual clock.
#include "memory_handset.h"

#include <algorithm>
#include <chrono>

#include "SerialPort.h"

namespace {

// Hands the simulator what changed and waits until it waits for input again. A simulator that
// does not come back within this much real time has stopped.
constexpr auto HANDSET_ANSWER_LIMIT = std::chrono::seconds(10);

void wait_for_handset(SimMemoryLine& line, std::unique_lock<std::mutex>& lock) {
    line.handset_waiting = false;
    line.changed.notify_all();
    line.changed.wait_for(lock, HANDSET_ANSWER_LIMIT,
                          [&] { return line.stop || (line.handset_waiting && line.to_handset.empty()); });
}

// Waits until the handset has handled everything written so far (at the time it was written).
void settle(SimMemoryLine& line, std::unique_lock<std::mutex>& lock) {
    if (line.handset_waiting && line.to_handset.empty()) return;
    wait_for_handset(line, lock);
}

}  // namespace

void MemoryClock::advance(int64_t ms) {
    if (ms <= 0) return;
    std::unique_lock lock(line_->mutex);
    settle(*line_, lock);
    line_->now_ms += ms;
    wait_for_handset(*line_, lock);
}

bool MemoryClock::sleep_ms(int64_t ms, StopSignal& stop) {
    if (stop.requested()) return false;
    {
        std::lock_guard lock(mutex_);
        waits_.push_back(Wait{now_ms(), ms});
    }
    advance(ms);
    return true;
}

std::vector<MemoryClock::Wait> MemoryClock::waits() const {
    std::lock_guard lock(mutex_);
    return waits_;
}

MemoryPort::MemoryPort(std::shared_ptr<SimMemoryLine> line, MemoryClock& clock, bool missing)
    : line_(std::move(line)), clock_(clock), missing_(missing) {}

bool MemoryPort::fail(PortError error) {
    error_ = error;
    error_text_ = port_error_text(error);
    return false;
}

bool MemoryPort::open(int baud) {
    error_ = PortError::None;
    error_text_.clear();
    if (missing_) return fail(PortError::NotFound);
    if (open_) return fail(PortError::AlreadyOpen);
    if (!port_rate_supported(baud)) return fail(PortError::BadRate);
    std::unique_lock lock(line_->mutex);
    settle(*line_, lock);
    line_->to_tool.clear();
    line_->tool_open = true;
    line_->rate = baud;
    wait_for_handset(*line_, lock);
    open_ = true;
    dtr_ = false;
    baud_ = baud;
    timeouts_ = PortTimeouts{};
    return true;
}

void MemoryPort::close() {
    if (!open_) return;
    open_ = false;
    std::unique_lock lock(line_->mutex);
    settle(*line_, lock);
    line_->tool_open = false;
    line_->to_tool.clear();
}

bool MemoryPort::write(const uint8_t* bytes, int count) {
    if (!open_) return fail(PortError::NotOpen);
    if (count < 0 || (count > 0 && bytes == nullptr)) return fail(PortError::BadArgument);
    // The handset takes the bytes in its own time; whoever looks at its answer or moves the clock
    // waits until it has.
    std::lock_guard lock(line_->mutex);
    line_->to_handset.insert(line_->to_handset.end(), bytes, bytes + count);
    line_->handset_waiting = false;
    line_->changed.notify_all();
    return true;
}

bool MemoryPort::read(uint8_t* dest, int count) {
    if (count == 0) return true;
    if (!open_) return fail(PortError::NotOpen);
    if (count < 0 || dest == nullptr) return fail(PortError::BadArgument);
    std::unique_lock lock(line_->mutex);
    settle(*line_, lock);
    const size_t wanted = static_cast<size_t>(count);
    if (line_->to_tool.size() < wanted) {
        // Everything the handset will say is there: the read waits out its time-out. With some
        // bytes in, the gap after the last one ends it sooner.
        const int64_t total =
            int64_t{timeouts_.read_constant_ms} + int64_t{timeouts_.read_multiplier_ms} * count;
        const int64_t waited = line_->to_tool.empty() ? total : std::min<int64_t>(total, timeouts_.read_interval_ms);
        lock.unlock();
        clock_.advance(waited);
        lock.lock();
    }
    const size_t got = std::min(wanted, line_->to_tool.size());
    std::copy_n(line_->to_tool.begin(), got, dest);
    line_->to_tool.erase(line_->to_tool.begin(), line_->to_tool.begin() + static_cast<long>(got));
    if (got != wanted) return fail(PortError::TimedOut);
    return true;
}

void MemoryPort::purge_rx() {
    if (!open_) return;
    std::unique_lock lock(line_->mutex);
    settle(*line_, lock);
    line_->to_tool.clear();
}

bool MemoryPort::set_dtr(bool on) {
    if (!open_) return fail(PortError::NotOpen);
    dtr_ = on;
    return true;
}

bool MemoryPort::set_read_timeout(int ms) {
    if (!open_) return fail(PortError::NotOpen);
    if (ms <= 0) return fail(PortError::BadArgument);
    timeouts_.read_interval_ms = ms;
    timeouts_.read_constant_ms = ms;
    timeouts_.read_multiplier_ms = ms;
    return true;
}

bool MemoryHandset::start(const SimConfig& config, std::string& error) {
    sim = sim_start_in_memory(config, error);
    if (!sim) return false;
    clock = std::make_unique<MemoryClock>(sim->memory);
    return true;
}

std::unique_ptr<MemoryPort> MemoryHandset::make_port(bool missing) const {
    return std::make_unique<MemoryPort>(sim->memory, *clock, missing);
}

MemoryHandset::~MemoryHandset() {
    if (sim) sim_stop(*sim);
}
