#pragma once
// How a backend follows the window layer. The layer calls the installed
// observer after the change has been made; every method has an empty
// default, so a backend overrides what it needs. Only top-level windows are
// reported, as they are what a backend shows (an SDL window each; the
// headless screen composes them in z-order).
#include "host/user/UserTypes.h"

namespace tamarin {

class TWindowObserver {
public:
    virtual ~TWindowObserver() = default;
    virtual void TopLevelCreated(HWND /*hwnd*/) {}
    virtual void TopLevelDestroyed(HWND /*hwnd*/) {}
    // Moved, resized, shown, hidden or restacked; pos holds the new place and
    // the SWP_ flags of what changed (SWP_SHOWWINDOW / SWP_HIDEWINDOW).
    virtual void TopLevelPosChanged(HWND /*hwnd*/, const WINDOWPOS& /*pos*/) {}
    virtual void TopLevelTextChanged(HWND /*hwnd*/) {}
    virtual void ActiveWindowChanged(HWND /*active*/) {}
    virtual void CaptureChanged(HWND /*capture*/) {}  // the backend may grab the pointer
    virtual void CursorChanged(HCURSOR /*cursor*/) {}
    virtual void CursorPosSet(TPoint /*screen*/) {}  // SetCursorPos: warp the real pointer
    // Something was invalidated under this top-level window; the backend
    // may schedule a present after the pending paints have run.
    virtual void TopLevelInvalidated(HWND /*hwnd*/) {}
};

// Installs observer (nullptr: none); returns the previous one.
TWindowObserver* SetWindowObserver(TWindowObserver* observer);

}  // namespace tamarin
