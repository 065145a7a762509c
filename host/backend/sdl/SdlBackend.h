#pragma once
// The SDL backend: the window layer on the real display.
//
// While a TSdlBackend lives, every visible top-level window is shown by one
// TSdlWindow (a borderless SDL window showing the whole window surface,
// frame included, 1:1; see SdlWindow.h for how the frame and the client
// area map to SDL), and what the user does in those windows arrives as
// window-layer input:
//   mouse          InjectMouse* at screen points (the window's rectangle
//                  plus the point inside the SDL window), wheel notches
//   keys           InjectKeyDown/Up with virtual-key codes (the sided code
//                  for Shift, Ctrl and Alt); text input as WM_CHAR through
//                  InjectText, one per code point; TranslateMessage only
//                  adds the control characters (TKeyTranslation::ControlKeysOnly)
//   close button   WM_SYSCOMMAND SC_CLOSE (DefWindowProc: WM_CLOSE); nothing
//                  for a disabled window (one under a modal form)
//   system moves   SetWindowPos, when the system moved or sized the window
//   and resizes    itself (the window layer's own moves are mirrored to SDL)
//   minimise ...   ShowWindow(SW_MINIMIZE / SW_MAXIMIZE / SW_RESTORE)
//   focus gained   activation (SetActiveWindow); a disabled window raises
//                  the active one instead
//   file drops     WM_DROPFILES to the window that accepts files there
//   quit           PostQuitMessage(0)
//   clipboard      the process's clipboard follows the desktop's (text, and
//                  images on X11; see
//                  host/system/DesktopClipboard.h), and a change there
//                  reaches the clipboard viewers as WM_DRAWCLIPBOARD
// The window layer's activation raises the SDL window, its capture keeps
// the mouse coming (TSdlDisplay::CaptureMouse), its cursor shapes become
// SDL system cursors and SetCursorPos warps the pointer.
//
// Presenting is coalesced: once per loop turn, before the loop waits,
// Present() compares each shown window's surface with what was last
// uploaded and sends only the rows that changed; windows that did not
// change cost a compare and nothing else. So paints through BeginPaint and
// drawing through GetDC both reach the screen, once per turn.
//
// Drawing on the screen's DC (GetDC(nullptr): form explodes, the screen
// canvas) shows over the windows on X11 (X11ScreenOverlay.h): when the
// first screen DC is made while nothing drawn shows, the screen surface is
// composed from the windows and kept as the base; from then on the overlay
// shows wherever the screen surface differs from that base, brought up to
// date when a screen DC is released and whenever a peek finds no message
// while one is held. Drawing that is taken back (inverted twice) leaves the
// overlay empty, and it goes. A PeekMessage that finds nothing also
// presents, so loops that pump between animation steps show each step.
//
// Waiting: every message loop waits through the backend (SetWaitForInput
// and SetMessageWaitHook): present, then TSdlEventPump::Wait with the time
// to the next timer. Posts from other threads, PostQuitMessage and
// WakeMessageLoop wake it (SetMessageWakeHook -> TSdlEventPump::Wake).
//
// One backend at a time, on the user-interface thread (SdlDisplay.h).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/backend/BackendEvents.h"
#include "host/backend/sdl/SdlClipboard.h"
#include "host/backend/sdl/SdlEventPump.h"
#include "host/backend/sdl/SdlWindow.h"
#include "host/backend/sdl/X11ScreenOverlay.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/Surface.h"
#include "host/user/Input.h"
#include "host/user/MessageQueue.h"
#include "host/user/WindowObserver.h"
#include "host/vcl/Application.h"

namespace tamarin {

class TSdlBackend : private TWindowObserver, private TScreenDCObserver {
public:
    // Opens the display and takes over the window layer's output and
    // waiting. Raises EOSError with TSdlDisplay::Reason() without a display.
    TSdlBackend();
    ~TSdlBackend() override;
    TSdlBackend(const TSdlBackend&) = delete;
    TSdlBackend& operator=(const TSdlBackend&) = delete;

    // Whether a display can be opened (TSdlDisplay::Open()).
    static bool Available();

    // The SDL window of a top-level window; nullptr while it has none
    // (never shown, or destroyed).
    TSdlWindow* WindowOf(HWND hwnd);
    // The top-level window an SDL window id belongs to.
    HWND WindowFromId(std::uint32_t id) const;

    // Uploads what changed in every shown window and shows it; returns how
    // many windows were presented.
    int Present();
    // One loop turn: Present, wait up to timeoutMs (< 0: until something
    // comes) for an event, then deliver it and every event already waiting.
    // Returns whether any event came.
    bool PumpEvents(int timeoutMs);
    // Turns one backend event into window-layer input (what PumpEvents does
    // with each).
    void Deliver(const TBackendEvent& event);
    // Shows over the windows what was drawn on the screen's DC since the
    // base was composed (nothing without an overlay: not on X11).
    void ShowScreenDrawing();

private:
    struct TShown {
        std::unique_ptr<TSdlWindow> Window;
        TSurface Uploaded;  // what the SDL window shows
        bool TopMost = false;  // as last asked of the system
    };

    TShown* Find(HWND hwnd);
    void Sync(HWND hwnd);
    bool PresentOne(HWND hwnd, TShown& shown);
    TPoint ScreenPoint(const TBackendEvent& event) const;

    void TopLevelCreated(HWND hwnd) override;
    void TopLevelDestroyed(HWND hwnd) override;
    void TopLevelPosChanged(HWND hwnd, const WINDOWPOS& pos) override;
    void TopLevelTextChanged(HWND hwnd) override;
    void ActiveWindowChanged(HWND active) override;
    void CaptureChanged(HWND capture) override;
    void CursorChanged(HCURSOR cursor) override;
    void CursorPosSet(TPoint screen) override;
    void ScreenDCMade() override;
    void ScreenDCReleased() override;

    TSdlEventPump FPump;
    std::map<HWND, TShown> FShown;
    std::map<std::uint32_t, HWND> FById;
    // The files of a drop still coming, per window; when it ends they go to
    // the window that accepts files there as WM_DROPFILES.
    std::map<HWND, std::vector<std::string>> FDropping;
    HWND FFromSystem = nullptr;  // a window whose change the system made: not mirrored back
    bool FActivating = false;    // activation that came from the system's focus

    TWindowObserver* FPreviousObserver = nullptr;
    TMessageWaitHook FPreviousWaitHook;
    TMessageWakeHook FPreviousWakeHook = nullptr;
    TMessagePeekHook FPreviousPeekHook;
    TScreenDCObserver* FPreviousScreenDCObserver = nullptr;
    std::unique_ptr<TX11ScreenOverlay> FOverlay;
    TSurface FScreenBase;  // the windows composed when screen drawing began
    int FScreenDCs = 0;    // screen DCs made and not yet released
    TWaitForInput FPreviousWait;
    TKeyTranslation FPreviousTranslation = TKeyTranslation::Full;
    std::unique_ptr<TDesktopClipboardService> FDesktopClipboard;
    std::unique_ptr<TDesktopClipboardLink> FClipboardLink;
};

}  // namespace tamarin
