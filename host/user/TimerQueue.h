#pragma once
// Inside the window layer: the timers as the message queue reads them.
#include <cstdint>

#include "host/user/UserTypes.h"

namespace tamarin::user_internal {

// WM_TIMER for the due timer (window filter as in PeekMessageA); with
// remove the timer's next interval starts.
bool PeekTimer(MSG* out, HWND filter, bool remove);
// Milliseconds until the next timer is due (0: one is due), or -1 for none.
std::int64_t TimeToNextTimer();
// Whether msg is the WM_TIMER of a live timer with that procedure.
bool IsLiveTimerProc(HWND hwnd, UINT_PTR id, LPARAM proc);

}  // namespace tamarin::user_internal
