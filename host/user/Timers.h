#pragma once
// Window timers on the clock service (host/core/Clock.h; tests install a
// TManualClock). A timer is due elapse milliseconds after it was set or
// last fired; however many intervals passed, one WM_TIMER comes (coalesced),
// and the next interval starts when the message is taken from the queue.
#include "host/user/Messages.h"

namespace tamarin {

constexpr UINT USER_TIMER_MINIMUM = 10;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// For a window: (hwnd, id) names the timer, setting it again restarts it;
// returns id (1 for id 0). Without a window a new id is made unless id names
// an existing thread timer; those come as WM_TIMER with a null window and
// reach their timer procedure. 0 for a stale window. elapse is clamped to
// USER_TIMER_MINIMUM..USER_TIMER_MAXIMUM.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

}  // namespace tamarin
