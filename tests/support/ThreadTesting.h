#pragma once
// Helpers for tests with worker threads: serve the main thread's queue and
// drive the manual clock until a condition holds, with bounds instead of
// hangs. Nothing here sleeps.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/core/Clock.h"
#include "host/core/Threads.h"

namespace tamarin::testing {

// Serves handed-over calls until pred holds; with a clock, also advances it
// by stepMs whenever a thread sleeps on it. False when pred still does not
// hold after ten seconds.
inline bool ServeUntil(const std::function<bool()>& pred, TManualClock* clock = nullptr, std::uint32_t stepMs = 0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (CheckSynchronize(0)) continue;
        if (clock && stepMs > 0 && clock->Sleepers() > 0) clock->Advance(stepMs);
        else CheckSynchronize(1);  // returns as soon as a call is queued
    }
    return true;
}

inline bool RunUntil(TManualClock& clock, std::uint32_t stepMs, const std::function<bool()>& pred) {
    return ServeUntil(pred, &clock, stepMs);
}

// Ends the test program with a message when the scope outlives its limit:
// a hang shows as a clear failure.
class TWatchdog {
public:
    explicit TWatchdog(std::string what, std::chrono::seconds limit = std::chrono::seconds(20))
        : FWhat(std::move(what)), FThread([this, limit] {
              std::unique_lock guard(FLock);
              if (!FDone.wait_for(guard, limit, [this] { return FFinished; })) {
                  std::fprintf(stderr, "HANG: %s\n", FWhat.c_str());
                  std::abort();
              }
          }) {}
    ~TWatchdog() {
        {
            std::lock_guard guard(FLock);
            FFinished = true;
        }
        FDone.notify_all();
        FThread.join();
    }

private:
    std::string FWhat;
    std::mutex FLock;
    std::condition_variable FDone;
    bool FFinished = false;
    std::thread FThread;
};

// Counts the calls handed to the main thread, through the wake-up hook.
class TWakeCounter {
public:
    TWakeCounter() {
        FPrevious = SetWakeMainThread([this] {
            std::lock_guard guard(FLock);
            ++FCount;
            FChanged.notify_all();
        });
    }
    ~TWakeCounter() { SetWakeMainThread(FPrevious); }
    int Count() {
        std::lock_guard guard(FLock);
        return FCount;
    }
    // Waits (without serving) until n calls have been queued; false after ten seconds.
    bool WaitFor(int n) {
        std::unique_lock guard(FLock);
        return FChanged.wait_for(guard, std::chrono::seconds(10), [&] { return FCount >= n; });
    }

private:
    std::mutex FLock;
    std::condition_variable FChanged;
    int FCount = 0;
    std::function<void()> FPrevious;
};

// Collects what the thread exception handler receives.
class TExceptionRecorder {
public:
    TExceptionRecorder() {
        FPrevious = SetThreadExceptionHandler([this](std::exception_ptr e) {
            std::string text = "?";
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                text = x.what();
            } catch (...) {
            }
            std::lock_guard guard(FLock);
            FMessages.push_back(text);
        });
    }
    ~TExceptionRecorder() { SetThreadExceptionHandler(FPrevious); }
    std::vector<std::string> Messages() {
        std::lock_guard guard(FLock);
        return FMessages;
    }

private:
    std::mutex FLock;
    std::vector<std::string> FMessages;
    TThreadExceptionHandler FPrevious;
};

}  // namespace tamarin::testing
