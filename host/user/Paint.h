#pragma once
// Invalidation, paint scheduling and the pixels of windows.
//
// Each window keeps an update region in client coordinates and an erase
// flag; the queue makes WM_PAINT for it when idle (MessageQueue.h).
// Invalidating a window includes its children unless it has WS_CLIPCHILDREN
// (RDW_ALLCHILDREN / RDW_NOCHILDREN decide explicitly), so a parent that
// paints over its children's area has them repaint after it.
//
// Pixels: every top-level window keeps its own back buffer (a TSurface the
// size of its window rectangle, frame and client). A child draws into its
// top-level window's buffer at its offset, clipped to the client area of its
// parent and of every ancestor (never over their frames or scroll bars), to
// the siblings above it with WS_CLIPSIBLINGS and, with WS_CLIPCHILDREN, to
// what its children show: their part inside its client area, so its own
// frame is never cut by them. ComposeScreen puts the buffers on the
// graphics layer's screen surface in z-order, for a backend to present.
#include <memory>

#include "host/gdi/Surface.h"
#include "host/user/Messages.h"
#include "host/user/WindowStyles.h"

namespace tamarin {

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;  // TRUE: WM_ERASEBKGND did not erase, the painter must
    TRect rcPaint;        // bounding box of what is to be painted, client coordinates
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
};

// rect nullptr: the whole client area. hwnd nullptr: every top-level window.
BOOL InvalidateRect(HWND hwnd, const TRect* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);  // region in client coordinates; nullptr: all
BOOL ValidateRect(HWND hwnd, const TRect* rect);
BOOL ValidateRgn(HWND hwnd, HRGN region);
// The bounding box of the update region; FALSE when it is empty. With erase,
// a pending erase is done now (WM_ERASEBKGND).
BOOL GetUpdateRect(HWND hwnd, TRect* rect, BOOL erase);
// Copies the update region into region; returns its kind (NULLREGION ...).
int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase);
// Sends WM_PAINT at once to the window and then to each descendant that has
// something to paint, each window before its children.
BOOL UpdateWindow(HWND hwnd);
// RDW_INVALIDATE, RDW_VALIDATE, RDW_ERASE, RDW_NOERASE, RDW_INTERNALPAINT,
// RDW_NOINTERNALPAINT, RDW_ALLCHILDREN, RDW_NOCHILDREN, RDW_UPDATENOW and
// RDW_ERASENOW (both: UpdateWindow afterwards); rect and region in client
// coordinates, region first when both are given.
BOOL RedrawWindow(HWND hwnd, const TRect* rect, HRGN region, UINT flags);
// Whether WM_PAINT is due for the window (update region or internal paint).
bool NeedsPaint(HWND hwnd);
// The window the queue's next WM_PAINT goes to (filter as in PeekMessageA).
HWND NextWindowToPaint(HWND filter);

// Validates the update region and gives a DC over the client area clipped
// to it; sends WM_ERASEBKGND first when the erase flag is set.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// GetDC(hwnd) (host/gdi/DeviceContext.h) gives a DC over the client area
// clipped to what is visible of it; GetWindowDC one over the whole window.
// Both are freed with ReleaseDC.
HDC GetWindowDC(HWND hwnd);

// The back buffer of a top-level window (nullptr for others).
std::shared_ptr<TSurface> GetWindowSurface(HWND hwnd);
// The pixels of a window now: its client area, or the whole window with frame.
TSurface CaptureWindowPixels(HWND hwnd, bool withFrame);
// Paints the desktop colour and then every visible top-level window's
// buffer, bottom first, onto the screen surface (GetScreenSurface).
void ComposeScreen();
// CreateDC("DISPLAY", ...): a DC over the screen as it shows now (composed
// first, as ComposeScreen), for reading what lies under a window. Any other
// driver has no device here: nullptr. Free the DC with DeleteDC.
HDC CreateDCA(const char* driver, const char* device, const char* output, const void* initData);
inline HDC CreateDC(const char* driver, const char* device, const char* output, const void* initData) {
    return CreateDCA(driver, device, output, initData);
}

}  // namespace tamarin
