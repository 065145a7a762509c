/*
 * Translates one SDL event into zero or more backend events, appended to the caller's list. Mouse,
 * key, text, window and drop events each fill the fields that matter for their kind. The caller's
 * state carries the held mouse buttons from one call to the next, because wheel and key events do
 * not report them. Strings that come with drop events are freed here.
 */
#include "host/backend/sdl/SdlEventTranslate.h"

#include "host/backend/sdl/SdlKeyMap.h"
#include "host/core/StrUtils.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tamarin {

namespace {

// A button outside these five gives None, and the caller then drops the event without touching the
// held buttons.
TBackendButton ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return TBackendButton::Left;
        case SDL_BUTTON_RIGHT: return TBackendButton::Right;
        case SDL_BUTTON_MIDDLE: return TBackendButton::Middle;
        case SDL_BUTTON_X1: return TBackendButton::X1;
        case SDL_BUTTON_X2: return TBackendButton::X2;
        default: return TBackendButton::None;
    }
}

std::uint32_t ButtonBit(TBackendButton b) {
    switch (b) {
        case TBackendButton::Left: return bk::LeftButton;
        case TBackendButton::Right: return bk::RightButton;
        case TBackendButton::Middle: return bk::MiddleButton;
        case TBackendButton::X1: return bk::X1Button;
        case TBackendButton::X2: return bk::X2Button;
        case TBackendButton::None: break;
    }
    return 0;
}

// Mouse moves carry SDL's own mask of held buttons, so they use this instead of the tracked state.
std::uint32_t ButtonBitsOfMask(Uint32 mask) {
    std::uint32_t bits = 0;
    if (mask & SDL_BUTTON_LMASK) bits |= bk::LeftButton;
    if (mask & SDL_BUTTON_RMASK) bits |= bk::RightButton;
    if (mask & SDL_BUTTON_MMASK) bits |= bk::MiddleButton;
    if (mask & SDL_BUTTON_X1MASK) bits |= bk::X1Button;
    if (mask & SDL_BUTTON_X2MASK) bits |= bk::X2Button;
    return bits;
}

// Fills the window and both points of a mouse event.
void PlaceMouse(TBackendEvent& e, Uint32 windowId, int localX, int localY) {
    e.WindowId = windowId;
    e.LocalX = localX;
    e.LocalY = localY;
    // Screen point = window position + local point: a window at (300, 200) hit at (15, 40) gives
    // (315, 240). If the id is 0 or its window is gone, the origin stays (0, 0) and the screen
    // point equals the local one.
    int wx = 0, wy = 0;
    if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) SDL_GetWindowPosition(w, &wx, &wy);
    e.X = wx + localX;
    e.Y = wy + localY;
}

// Returns wheel movement in units of 120 per notch. The precise value wins when it is not zero, so
// a quarter notch (0.25) gives 30; otherwise whole notches count, and 2 gives 240.
int WheelUnits(float precise, Sint32 whole) {
    constexpr int WheelDelta = 120;
    if (precise != 0.0f) return int(std::lround(double(precise) * WheelDelta));
    return int(whole) * WheelDelta;
}

void TranslateWindowEvent(const SDL_WindowEvent& w, std::vector<TBackendEvent>& out) {
    TBackendEvent e;
    e.WindowId = w.windowID;
    switch (w.event) {
        case SDL_WINDOWEVENT_MOVED:
            e.Kind = TBackendEventKind::WindowMoved;
            e.X = w.data1;
            e.Y = w.data2;
            break;
        // SIZE_CHANGED comes for every change of size, RESIZED only for
        // the system's own, after SIZE_CHANGED: one event per change.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            e.Kind = TBackendEventKind::WindowResized;
            e.Width = w.data1;
            e.Height = w.data2;
            break;
        case SDL_WINDOWEVENT_SHOWN: e.Kind = TBackendEventKind::WindowShown; break;
        case SDL_WINDOWEVENT_HIDDEN: e.Kind = TBackendEventKind::WindowHidden; break;
        case SDL_WINDOWEVENT_EXPOSED: e.Kind = TBackendEventKind::WindowExposed; break;
        case SDL_WINDOWEVENT_MINIMIZED: e.Kind = TBackendEventKind::WindowMinimized; break;
        case SDL_WINDOWEVENT_MAXIMIZED: e.Kind = TBackendEventKind::WindowMaximized; break;
        case SDL_WINDOWEVENT_RESTORED: e.Kind = TBackendEventKind::WindowRestored; break;
        case SDL_WINDOWEVENT_ENTER: e.Kind = TBackendEventKind::MouseEnter; break;
        case SDL_WINDOWEVENT_LEAVE: e.Kind = TBackendEventKind::MouseLeave; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: e.Kind = TBackendEventKind::WindowFocusGained; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: e.Kind = TBackendEventKind::WindowFocusLost; break;
        case SDL_WINDOWEVENT_CLOSE: e.Kind = TBackendEventKind::WindowCloseRequested; break;
        // Other window events add nothing to the list, so the pump goes on waiting.
        default: return;
    }
    out.push_back(std::move(e));
}

}  // namespace

// Each KMOD mask used here for Shift, Ctrl, Alt and GUI covers the left and the right key, so the
// sides are not told apart. Callers add the mouse-button bits to the result.
std::uint32_t SdlModifiers(Uint16 mod) {
    std::uint32_t bits = 0;
    if (mod & KMOD_SHIFT) bits |= bk::Shift;
    if (mod & KMOD_CTRL) bits |= bk::Ctrl;
    if (mod & KMOD_ALT) bits |= bk::Alt;
    if (mod & KMOD_GUI) bits |= bk::Super;
    if (mod & KMOD_CAPS) bits |= bk::CapsLock;
    if (mod & KMOD_NUM) bits |= bk::NumLock;
    if (mod & KMOD_SCROLL) bits |= bk::ScrollLock;
    return bits;
}

// Takes the event by non-const reference because drop events have their string freed and set to
// null. An event that means nothing leaves the list as it was, which the pump reads as a reason to
// keep waiting.
void TranslateSdlEvent(SDL_Event& event, TSdlTranslateState& state, std::vector<TBackendEvent>& out) {
    // Tested ahead of the switch because the number is registered at run time and cannot be a case
    // label; 0 means none was registered.
    if (state.WakeType != 0 && event.type == state.WakeType) {
        TBackendEvent e;
        e.Kind = TBackendEventKind::Wake;
        out.push_back(e);
        return;
    }
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            TBackendEvent e;
            e.Kind = TBackendEventKind::MouseMove;
            PlaceMouse(e, event.motion.windowID, event.motion.x, event.motion.y);
            e.Modifiers = SdlModifiers(Uint16(SDL_GetModState())) | ButtonBitsOfMask(event.motion.state);
            out.push_back(e);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            TBackendButton button = ButtonOf(event.button.button);
            if (button == TBackendButton::None) break;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // The state changes before the modifiers are built, so a press includes its own button
            // and a release no longer does. With the right button held, pressing left reports both
            // and releasing left reports only right.
            if (down) state.Buttons |= ButtonBit(button);
            else state.Buttons &= ~ButtonBit(button);
            TBackendEvent e;
            e.Kind = down ? TBackendEventKind::MouseDown : TBackendEventKind::MouseUp;
            e.Button = button;
            PlaceMouse(e, event.button.windowID, event.button.x, event.button.y);
            e.Modifiers = SdlModifiers(Uint16(SDL_GetModState())) | state.Buttons;
            out.push_back(e);
            break;
        }
        case SDL_MOUSEWHEEL: {
            TBackendEvent e;
            e.Kind = TBackendEventKind::MouseWheel;
            PlaceMouse(e, event.wheel.windowID, event.wheel.mouseX, event.wheel.mouseY);
            // A flipped direction means SDL's values have the opposite sign, so a flipped y of 1
            // becomes -120.
            int sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            e.WheelDelta = sign * WheelUnits(event.wheel.preciseY, event.wheel.y);
            e.WheelDeltaX = sign * WheelUnits(event.wheel.preciseX, event.wheel.x);
            e.Modifiers = SdlModifiers(Uint16(SDL_GetModState())) | state.Buttons;
            // Movement that rounds to zero on both axes is dropped and not saved up: 0.004 of a
            // notch is 0.48 units, which rounds to 0.
            if (e.WheelDelta != 0 || e.WheelDeltaX != 0) out.push_back(e);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keysym& k = event.key.keysym;
            TSdlKeyInfo info = SdlKeyToVirtualKey(k.sym, k.scancode, (k.mod & KMOD_NUM) != 0);
            TBackendEvent e;
            e.Kind = event.type == SDL_KEYDOWN ? TBackendEventKind::KeyDown : TBackendEventKind::KeyUp;
            e.WindowId = event.key.windowID;
            e.VirtualKey = info.VirtualKey;
            e.SidedKey = info.SidedKey;
            e.ExtendedKey = info.Extended;
            e.Repeat = event.key.repeat != 0;
            // Key events carry the modifiers that held when the key changed, so these are used
            // rather than SDL's current state.
            e.Modifiers = SdlModifiers(k.mod) | state.Buttons;
            out.push_back(e);
            break;
        }
        case SDL_TEXTINPUT: {
            const char* raw = event.text.text;
            // The search for the terminator stops at the end of SDL's fixed array, so text that
            // fills it is not read past its end.
            std::string_view text(raw, std::find(raw, raw + sizeof(event.text.text), '\0') - raw);
            std::size_t pos = 0;
            while (pos < text.size()) {
                TBackendEvent e;
                e.Kind = TBackendEventKind::Text;
                e.WindowId = event.text.windowID;
                // Utf8Next moves pos past the bytes it decoded, and the loop ends only because of
                // that. An "a" followed by a two-byte letter is three bytes but gives two events.
                e.CodePoint = Utf8Next(text, pos);
                out.push_back(e);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, out);
            break;
        case SDL_DROPFILE: {
            if (event.drop.file) {
                TBackendEvent e;
                e.Kind = TBackendEventKind::FileDrop;
                e.WindowId = event.drop.windowID;
                // The path is copied into the event, so it outlives the free below.
                e.Path = event.drop.file;
                out.push_back(std::move(e));
            }
            SDL_free(event.drop.file);
            // SDL 2 leaves freeing the string to the receiver; the null keeps a later reader of
            // the same event from using or freeing it again.
            event.drop.file = nullptr;
            break;
        }
        // Dropped text and the start of a drop are not passed on, but a string they carry must
        // still be freed; SDL_free accepts null.
        case SDL_DROPTEXT:
        case SDL_DROPBEGIN:
            SDL_free(event.drop.file);
            event.drop.file = nullptr;
            break;
        case SDL_DROPCOMPLETE: {
            SDL_free(event.drop.file);
            event.drop.file = nullptr;
            TBackendEvent e;
            // Marks the end of a drop, so the receiver knows that the files gathered for this
            // window are complete.
            e.Kind = TBackendEventKind::DropComplete;
            e.WindowId = event.drop.windowID;
            out.push_back(e);
            break;
        }
        case SDL_QUIT: {
            TBackendEvent e;
            e.Kind = TBackendEventKind::Quit;
            out.push_back(e);
            break;
        }
        case SDL_CLIPBOARDUPDATE: {
            TBackendEvent e;
            e.Kind = TBackendEventKind::ClipboardChanged;
            out.push_back(e);
            break;
        }
        default:
            break;
    }
}

}  // namespace tamarin
