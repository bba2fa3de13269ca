// Time for the waits of the link and everything above it: a clock the waits go through, and the
// stop signal that ends a wait at once. The system clock serves real lines; a test clock that only
// moves when asked serves the in-memory handset, so waits are exact and take no real time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// A stop asked for from any thread; once asked it stays (a stopped operation is not resumed).
class StopSignal {
public:
    void request() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
    }
    bool requested() const { return stopped_.load(); }
    // Waits up to ms of real time; false when a stop ended the wait (or came before it).
    bool wait_ms(int64_t ms) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (ms > 0) wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopped_.load(); });
        return !stopped_;
    }

private:
    std::atomic<bool> stopped_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
};

// Where time comes from: milliseconds since some start, and a wait that a stop cuts short.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t now_ms() const = 0;
    // Waits ms; false when the stop ended the wait (or had been asked before it).
    virtual bool sleep_ms(int64_t ms, StopSignal& stop) = 0;
};

// The machine's steady clock; the waits are real.
class SystemClock final : public Clock {
public:
    int64_t now_ms() const override;
    bool sleep_ms(int64_t ms, StopSignal& stop) override { return stop.wait_ms(ms); }
};

// The waits of one operation: the clock they go through and the stop that ends them.
struct Waits {
    Clock& clock;
    StopSignal& stop;
    // False when the stop ended the wait (or had come before it).
    bool sleep(int64_t ms) const { return clock.sleep_ms(ms, stop); }
    bool stopped() const { return stop.requested(); }
};
