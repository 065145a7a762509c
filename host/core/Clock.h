#pragma once
// The one clock service: wall-clock time, a steady millisecond tick count
// and sleeping. Real by default; tests install a TManualClock and advance it.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <stop_token>

namespace tamarin {

using TDateTime = double;  // days since 30 December 1899, fraction = time of day

class TClock {
public:
    virtual ~TClock() = default;
    virtual TDateTime Now() = 0;              // local time
    virtual std::uint64_t TickCount() = 0;    // milliseconds, steady
    virtual void Sleep(std::uint32_t ms) = 0;
    // Sleeps like Sleep but returns as soon as stop is requested, so that a
    // thread being ended does not sit out its wait. Returns false when the
    // sleep was cut short or stop had been requested before.
    virtual bool SleepStoppable(std::uint32_t ms, std::stop_token stop);
};

class TSystemClock : public TClock {
public:
    TDateTime Now() override;
    std::uint64_t TickCount() override;
    void Sleep(std::uint32_t ms) override;
    bool SleepStoppable(std::uint32_t ms, std::stop_token stop) override;
};

// Time stands still until Advance is called; Sleep blocks until the clock
// has been advanced far enough (from another thread), so worker threads
// that sleep follow the test's clock.
class TManualClock : public TClock {
public:
    explicit TManualClock(TDateTime start = 45000.0);
    TDateTime Now() override;
    std::uint64_t TickCount() override;
    void Sleep(std::uint32_t ms) override;
    bool SleepStoppable(std::uint32_t ms, std::stop_token stop) override;
    void Advance(std::uint32_t ms);
    void SetNow(TDateTime now);
    // Threads waiting in Sleep or SleepStoppable whose time has not come yet.
    int Sleepers();

private:
    std::mutex FLock;
    std::condition_variable_any FChanged;
    TDateTime FStart;
    std::uint64_t FTicks = 0;
    std::multiset<std::uint64_t> FWakeTimes;  // one entry per sleeping thread
};

TClock& Clock();
// Installs clock (nullptr: back to the system clock); returns the previous one.
TClock* SetClock(TClock* clock);

// Installs a clock for the lifetime of a scope.
class TClockScope {
public:
    explicit TClockScope(TClock& clock) : FPrevious(SetClock(&clock)) {}
    ~TClockScope() { SetClock(FPrevious); }

private:
    TClock* FPrevious;
};

inline std::uint32_t GetTickCount() { return static_cast<std::uint32_t>(Clock().TickCount()); }
inline void Sleep(std::uint32_t ms) { Clock().Sleep(ms); }

}  // namespace tamarin
