/*
 * Supplies wall-clock time, ticks and sleeping from either the system or a hand-driven clock.
 * Clock() picks the one in g_installed and falls back to a shared system clock when that is null.
 * The manual clock derives its time from FStart plus FTicks, both under FLock, and its sleepers
 * wait on FChanged until Advance moves FTicks far enough.
 */
#include "host/core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <iterator>
#include <thread>

namespace tamarin {

namespace {
std::atomic<TClock*> g_installed{nullptr};

TSystemClock& SystemClock() {
    static TSystemClock clock;
    return clock;
}

// 1 January 1970 in days since 30 December 1899.
constexpr double kUnixEpochDays = 25569.0;
}  // namespace

TDateTime TSystemClock::Now() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&secs, &local);
    // Local wall-clock seconds since the epoch, as if the zone were UTC.
    double localSecs = double(secs) + double(local.tm_gmtoff);
    // Days plus the fraction of the day: 06:00 local time on 1 January 1970 is 21600 seconds, so
    // 25569 + 0.25 = 25569.25.
    return kUnixEpochDays + (localSecs + double(ms) / 1000.0) / 86400.0;
}

std::uint64_t TSystemClock::TickCount() {
    using namespace std::chrono;
    return std::uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// This base version cannot interrupt Sleep; it only looks at stop before and after. A clock that
// can wake early overrides it.
bool TClock::SleepStoppable(std::uint32_t ms, std::stop_token stop) {
    if (stop.stop_requested()) return false;
    Sleep(ms);
    return !stop.stop_requested();
}

void TSystemClock::Sleep(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool TSystemClock::SleepStoppable(std::uint32_t ms, std::stop_token stop) {
    std::mutex lock;
    std::condition_variable_any wake;
    std::unique_lock guard(lock);
    // Nothing notifies wake: only the time running out or stop ends the wait.
    wake.wait_for(guard, stop, std::chrono::milliseconds(ms), [] { return false; });
    return !stop.stop_requested();
}

TManualClock::TManualClock(TDateTime start) : FStart(start) {}

TDateTime TManualClock::Now() {
    std::lock_guard guard(FLock);
    return FStart + double(FTicks) / 86400000.0;
}

std::uint64_t TManualClock::TickCount() {
    std::lock_guard guard(FLock);
    return FTicks;
}

void TManualClock::Sleep(std::uint32_t ms) { SleepStoppable(ms, std::stop_token()); }

bool TManualClock::SleepStoppable(std::uint32_t ms, std::stop_token stop) {
    std::unique_lock guard(FLock);
    // The deadline is fixed on entry: at tick 1000 a sleep of 250 waits for 1250, so advancing by
    // 200 leaves it blocked and 50 more releases it. A sleep of 0 returns at once.
    std::uint64_t until = FTicks + ms;
    auto entry = FWakeTimes.insert(until);
    FChanged.notify_all();
    bool elapsed = FChanged.wait(guard, stop, [&] { return FTicks >= until; });
    FWakeTimes.erase(entry);
    FChanged.notify_all();
    return elapsed && !stop.stop_requested();
}

void TManualClock::Advance(std::uint32_t ms) {
    std::lock_guard guard(FLock);
    FTicks += ms;
    FChanged.notify_all();
}

void TManualClock::SetNow(TDateTime now) {
    std::lock_guard guard(FLock);
    // Moves the start instead of the ticks, so sleepers and tick counts are unaffected. With
    // 43200000 ticks (half a day), setting 45001.0 makes FStart 45000.5.
    FStart = now - double(FTicks) / 86400000.0;
}

int TManualClock::Sleepers() {
    std::lock_guard guard(FLock);
    // A sleeper whose time has come is on its way out, not waiting.
    return int(std::distance(FWakeTimes.upper_bound(FTicks), FWakeTimes.end()));
}

TClock& Clock() {
    TClock* c = g_installed.load();
    return c ? *c : SystemClock();
}

// Only the pointer is kept, so the caller must keep the clock alive until another is installed.
TClock* SetClock(TClock* clock) {
    TClock* previous = g_installed.exchange(clock);
    return previous;
}

}  // namespace tamarin
