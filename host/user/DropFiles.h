#pragma once
// Files dropped on a window from another program. A window takes drops once
// DragAcceptFiles set WS_EX_ACCEPTFILES on it; a drop goes to the window
// under the cursor or its nearest ancestor that accepts, as a posted
// WM_DROPFILES whose wParam is an HDROP. The receiver reads the names with
// DragQueryFileA and frees the drop with DragFinish; a WM_DROPFILES that
// reaches DefWindowProc is freed there, so an unhandled drop leaks nothing.
#include <string>
#include <vector>

#include "host/user/UserTypes.h"

namespace tamarin {

using HDROP = struct HDROP__*;

void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFFFFFF: the number of files. Otherwise the length of name index
// in bytes without its terminating zero, copied into buffer (cch bytes,
// always zero-terminated, cut when short) when buffer is given; 0 for an
// unknown drop or index.
UINT DragQueryFileA(HDROP drop, UINT index, char* buffer, UINT cch);
// The cursor at the drop in the receiving window's client coordinates;
// FALSE when the drop was outside that client area (on its frame).
BOOL DragQueryPoint(HDROP drop, TPoint* point);
void DragFinish(HDROP drop);

// Delivers a drop of paths (UTF-8, in their order) at the screen point:
// posts WM_DROPFILES to the accepting window found there. Returns the
// window, or nullptr when no window there accepts files (nothing is kept).
HWND DropFilesAt(TPoint screen, const std::vector<std::string>& paths);
// The same for a drop the backend knows to be on window hwnd (its top-level
// window when the point is outside every child).
HWND DropFilesOn(HWND hwnd, TPoint screen, const std::vector<std::string>& paths);

// Drops not yet finished (for tests: a handled drop leaves none behind).
std::size_t PendingDrops();

}  // namespace tamarin
