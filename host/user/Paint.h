#pragma once
// Invalidation and paint scheduling. Each window keeps an update region in
// client coordinates and an erase flag; the queue makes WM_PAINT for it when
// idle (MessageQueue.h). Invalidating a window includes its children unless
// it has WS_CLIPCHILDREN (RDW_ALLCHILDREN / RDW_NOCHILDREN decide
// explicitly), so a parent that paints over its children's area has them
// repaint after it.
#include "host/user/Messages.h"
#include "host/user/WindowStyles.h"

namespace tamarin {

// rect nullptr: the whole client area. hwnd nullptr: every top-level window.
BOOL InvalidateRect(HWND hwnd, const TRect* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const TRect* rect);
// The bounding box of the update region; FALSE when it is empty.
BOOL GetUpdateRect(HWND hwnd, TRect* rect, BOOL erase);
// Sends WM_PAINT at once to the window and then to each descendant that has
// something to paint, each window before its children.
BOOL UpdateWindow(HWND hwnd);
// RDW_INVALIDATE, RDW_VALIDATE, RDW_ERASE, RDW_NOERASE, RDW_INTERNALPAINT,
// RDW_NOINTERNALPAINT, RDW_ALLCHILDREN, RDW_NOCHILDREN, RDW_UPDATENOW and
// RDW_ERASENOW (both: UpdateWindow afterwards). The region argument is not
// used yet.
BOOL RedrawWindow(HWND hwnd, const TRect* rect, HRGN region, UINT flags);
// Whether WM_PAINT is due for the window (update region or internal paint).
bool NeedsPaint(HWND hwnd);
// The window the queue's next WM_PAINT goes to (filter as in PeekMessageA).
HWND NextWindowToPaint(HWND filter);

}  // namespace tamarin
