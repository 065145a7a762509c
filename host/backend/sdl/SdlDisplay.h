#pragma once
// The real display through SDL video.
//
// SDL video is opened on first use, once per process, and stays open. The
// thread that opens it is the user-interface thread: windows, the event
// pump and every call below except TSdlEventPump::Wake belong to it.
// Without a display (no DISPLAY or WAYLAND_DISPLAY, no usable video
// driver) Open() answers false and Reason() says why; nothing aborts.
//
// SDL is told not to install signal handlers (Ctrl+C stays the
// application's), not to end the application when its last window
// closes, to deliver the click that activates a window, and to let the
// screen saver run.
#include "host/gdi/PixelRect.h"

#include <string>

namespace tamarin {

class TSdlDisplay {
public:
    // Opens SDL video if it is not open yet; true when a display is there.
    static bool Open();
    // Open() without opening: true only when it has succeeded before.
    static bool IsOpen();
    // Empty while the display works; otherwise "no display: " and the reason.
    static std::string Reason();
    // The video driver in use ("x11", "wayland", ...); empty without a display.
    static std::string DriverName();
    // The desktop of the primary display in screen pixels; empty without a display.
    static TPixelRect ScreenBounds();
    // The work area (without panels and docks); the desktop when unknown.
    static TPixelRect WorkArea();
    // Keeps mouse events coming to the focused window while the pointer is
    // outside it (SetCapture). SDL already does this while a button is held.
    static void CaptureMouse(bool capture);
    // The SDL event type of TSdlEventPump::Wake; 0 without a display.
    static unsigned WakeEventType();
};

}  // namespace tamarin
