/*
 * Opens SDL video at most once per process and answers questions about the primary screen. The
 * outcome of the first Open is kept in one shared state, which the other calls read under its
 * lock. Until an Open has succeeded, they return empty values or do nothing.
 */
#include "host/backend/sdl/SdlDisplay.h"

#include "host/backend/sdl/SdlHints.h"

#include <SDL.h>

#include <mutex>
#include <string>

namespace tamarin {

namespace {

struct TDisplayState {
    // Not recursive: a function that holds it must not call IsOpen or WakeEventType, which is why
    // DriverName and the screen queries take no lock themselves.
    std::mutex Lock;
    bool Tried = false;
    bool Available = false;
    std::string Reason;
    unsigned WakeType = 0;
};

TDisplayState& State() {
    static TDisplayState state;
    return state;
}

// SDL gives a size, TPixelRect wants edges: x 100 with width 800 becomes left 100, right 900.
TPixelRect ToPixelRect(const SDL_Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }

}  // namespace

bool TSdlDisplay::Open() {
    TDisplayState& s = State();
    std::lock_guard guard(s.Lock);
    if (s.Tried) return s.Available;
    // Set before the attempt, so a failure is final: later calls return false with the same reason
    // and do not try again.
    s.Tried = true;
    ApplySdlHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const char* error = SDL_GetError();
        s.Reason = std::string("no display: no X11 or Wayland display could be opened (") +
                   (error && *error ? error : "SDL video could not start") + ")";
        return false;
    }
    // SDL falls back to drivers that draw into memory; such a "display"
    // shows nothing to anyone, so it counts only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((name == "offscreen" || name == "dummy" || name == "evdev") && !(asked && name == asked)) {
        s.Reason = "no display: no X11 or Wayland display is there (DISPLAY and WAYLAND_DISPLAY unset or unusable)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    if (SDL_GetNumVideoDisplays() < 1) {
        s.Reason = "no display: the video driver reports no screen";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    Uint32 wake = SDL_RegisterEvents(1);
    // With no event number left the display still opens, but the wake type stays 0 and Wake
    // returns false.
    s.WakeType = wake == Uint32(-1) ? 0 : wake;
    s.Available = true;
    return true;
}

bool TSdlDisplay::IsOpen() {
    TDisplayState& s = State();
    std::lock_guard guard(s.Lock);
    return s.Available;
}

std::string TSdlDisplay::Reason() {
    TDisplayState& s = State();
    std::lock_guard guard(s.Lock);
    if (!s.Tried) return "no display: not opened";
    return s.Reason;
}

std::string TSdlDisplay::DriverName() {
    if (!IsOpen()) return {};
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

TPixelRect TSdlDisplay::ScreenBounds() {
    SDL_Rect r;
    if (!IsOpen() || SDL_GetDisplayBounds(0, &r) != 0) return {};
    return ToPixelRect(r);
}

TPixelRect TSdlDisplay::WorkArea() {
    SDL_Rect r;
    if (!IsOpen() || SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) return ScreenBounds();
    return ToPixelRect(r);
}

void TSdlDisplay::CaptureMouse(bool capture) {
    if (IsOpen()) SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

unsigned TSdlDisplay::WakeEventType() {
    TDisplayState& s = State();
    std::lock_guard guard(s.Lock);
    return s.WakeType;
}

}  // namespace tamarin
