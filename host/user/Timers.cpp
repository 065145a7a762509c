/*
 * Keeps window and thread timers in one unsorted list and works out on request which is due, by
 * comparing stored deadlines with the clock service. Setting a timer writes its deadline; peeking
 * scans for the earliest one and, when the message is removed, starts the next interval. Nothing
 * fires by itself: a timer shows up when PeekTimer is called.
 */
#include "host/user/Timers.h"

#include <algorithm>
#include <vector>

#include "host/core/Clock.h"
#include "host/user/TimerQueue.h"
#include "host/user/WindowObject.h"

namespace tamarin {

using namespace user_internal;

namespace {

struct TTimer {
    HWND Window = nullptr;
    UINT_PTR Id = 0;
    UINT Elapse = 0;
    TIMERPROC Proc = nullptr;
    std::uint64_t Due = 0;
    std::uint64_t Order = 0;  // ties go to the timer set first
};

struct TTimers {
    std::vector<TTimer> List;
    UINT_PTR NextThreadId = 0x7F00;
    std::uint64_t NextOrder = 0;
};

TTimers& Timers() {
    static TTimers t;
    return t;
}

std::uint64_t Now() { return Clock().TickCount(); }

// The pointer goes into the vector, so it must not be kept across a SetTimer or KillTimer.
TTimer* FindTimer(HWND hwnd, UINT_PTR id) {
    for (TTimer& t : Timers().List)
        if (t.Window == hwnd && t.Id == id) return &t;
    return nullptr;
}

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (hwnd && !Find(hwnd)) return 0;
    TTimers& ts = Timers();
    elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    if (hwnd && id == 0) id = 1;
    TTimer* t = FindTimer(hwnd, id);
    if (!t && !hwnd) {
        // A thread timer id that names no existing timer is replaced by a generated one. The loop
        // passes over 0, which would read as failure, and ids still in use.
        do id = ts.NextThreadId++; while (id == 0 || FindTimer(nullptr, id));
    }
    if (!t) {
        ts.List.push_back({hwnd, id, 0, nullptr, 0, 0});
        t = &ts.List.back();
    }
    // New and existing timers both pass here, so setting a timer again replaces its interval and
    // procedure and restarts the wait.
    t->Elapse = elapse;
    t->Proc = proc;
    t->Due = Now() + elapse;
    t->Order = ts.NextOrder++;
    return id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& list = Timers().List;
    auto it = std::find_if(list.begin(), list.end(), [&](const TTimer& t) { return t.Window == hwnd && t.Id == id; });
    if (it == list.end()) return FALSE;
    list.erase(it);
    return TRUE;
}

namespace user_internal {

bool PeekTimer(MSG* out, HWND filter, bool remove) {
    const std::uint64_t now = Now();
    TTimer* best = nullptr;
    for (TTimer& t : Timers().List) {
        if (t.Due > now || (filter && t.Window != filter)) continue;
        if (t.Window && !Find(t.Window)) continue;
        if (!best || t.Due < best->Due || (t.Due == best->Due && t.Order < best->Order)) best = &t;
    }
    if (!best) return false;
    if (out) {
        out->hwnd = best->Window;
        out->message = WM_TIMER;
        out->wParam = best->Id;
        out->lParam = reinterpret_cast<LPARAM>(best->Proc);
        out->time = DWORD(now);
    }
    if (remove) {
        // The interval counts from now, not from the missed deadline: a 10 ms timer due at 100 and
        // taken at 145 is next due at 155, with one message for the whole gap. The new order
        // number puts it behind others with the same deadline.
        best->Due = now + best->Elapse;
        best->Order = Timers().NextOrder++;
    }
    return true;
}

std::int64_t TimeToNextTimer() {
    const std::uint64_t now = Now();
    std::int64_t best = -1;
    for (const TTimer& t : Timers().List) {
        // The ticks are unsigned, so the comparison must come before the subtraction; an overdue
        // timer would otherwise give a huge wait.
        std::int64_t wait = t.Due > now ? std::int64_t(t.Due - now) : 0;
        if (best < 0 || wait < best) best = wait;
    }
    return best;
}

// Fails for a message whose timer was since killed or set again with another procedure.
bool IsLiveTimerProc(HWND hwnd, UINT_PTR id, LPARAM proc) {
    TTimer* t = FindTimer(hwnd, id);
    return t && t->Proc && reinterpret_cast<LPARAM>(t->Proc) == proc;
}

void TimersWindowGone(HWND hwnd) {
    auto& list = Timers().List;
    list.erase(std::remove_if(list.begin(), list.end(), [hwnd](const TTimer& t) { return t.Window == hwnd; }),
               list.end());
}

void ResetTimers() { Timers() = TTimers{}; }

}  // namespace user_internal

}  // namespace tamarin
