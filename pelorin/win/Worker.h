// One worker thread for a window: runs one operation at a time off the window's thread and hands
// calls back to the window's thread through its message queue, so the message loop never waits.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class Worker {
public:
    // Posted calls arrive as `message` to window; its handler calls run_posted().
    Worker(HWND window, UINT message) : window_(window), message_(message) {}
    ~Worker() { join(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Starts work on the thread (the previous work has ended: busy() was false).
    void start(std::function<void()> work) {
        join();
        busy_ = true;
        thread_ = std::thread([this, work = std::move(work)] {
            work();
            post([this] { busy_ = false; });
        });
    }
    // Whether work is under way (window's thread).
    bool busy() const { return busy_; }
    // Any thread: queue a call for the window's thread.
    void post(std::function<void()> call) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back(std::move(call));
        }
        PostMessageW(window_, message_, 0, 0);
    }
    // Window's thread: run every queued call.
    void run_posted() {
        for (;;) {
            std::function<void()> call;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (calls_.empty()) return;
                call = std::move(calls_.front());
                calls_.pop_front();
            }
            call();
        }
    }
    // Waits for the thread; queued calls that were not run are dropped.
    void join() {
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.clear();
        busy_ = false;
    }

private:
    HWND window_;
    UINT message_;
    bool busy_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::deque<std::function<void()>> calls_;
};
