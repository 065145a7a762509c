#pragma once
// Hidden windows for objects that are not controls (the application, timers):
// each gets its messages through an object window procedure.
#include "host/user/WndProc.h"

namespace tamarin {

HWND AllocateHWnd(TWndMethod method);
void DeallocateHWnd(HWND wnd);

}  // namespace tamarin
