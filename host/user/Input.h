#pragma once
// Mouse and keyboard: the injection API of the backends, capture, the
// cursor, key state, focus and activation.
//
// Backends inject what the user does (screen coordinates, virtual-key codes,
// text as Unicode code points). Injected events wait in the input queue and
// become messages when the message loop reaches them, after posted
// messages and before WM_PAINT and WM_TIMER, as the platform orders them:
// then the target is found (capture, else the window under the point and its
// WM_NCHITTEST), WM_SETCURSOR and WM_MOUSEACTIVATE are sent, double clicks
// are recognised and GetKeyState changes. GetAsyncKeyState and
// GetCursorPos change at injection. Consecutive mouse moves are coalesced
// into the latest one.
//
// Mouse messages carry MK_ flags and client coordinates; over the frame they
// become the WM_NC* messages with the hit-test code and screen coordinates.
// A press on a disabled top-level window gets WM_SETCURSOR with HTERROR and
// no mouse message; disabled children are transparent (their parent gets the
// click). Double clicks (WM_xBUTTONDBLCLK) need CS_DBLCLKS in the window's
// class (non-client double clicks do not): the second press within
// GetDoubleClickTime() of the first, on the same window and button, inside
// the SM_CXDOUBLECLK x SM_CYDOUBLECLK rectangle centred on the first press.
//
// Keys go to the focus window (WM_KEYDOWN/WM_KEYUP; WM_SYSKEYDOWN/UP while
// Alt is held without Ctrl, for F10 and Alt itself) or, without a focus, to
// the active window as WM_SYSKEY*. WM_CHAR's wParam is a Unicode code point
// (any value up to 0x10FFFF).
#include <string>
#include <string_view>

#include "host/user/Messages.h"
#include "host/user/VirtualKeys.h"

namespace tamarin {

enum class TInputButton { Left, Right, Middle };

void InjectMouseMove(int x, int y);
void InjectMouseDown(TInputButton button, int x, int y);
void InjectMouseUp(TInputButton button, int x, int y);
// delta in WHEEL_DELTA units per notch (positive: away from the user); goes
// to the focus window, whose default handling passes it to the parent.
void InjectMouseWheel(int delta, int x, int y);
// Left/right variants (VK_LSHIFT ...) also set the generic key; messages
// carry the generic code. repeat marks an auto-repeated press.
void InjectKeyDown(UINT vk, bool repeat = false);
void InjectKeyUp(UINT vk);
void InjectText(std::u32string_view text);
void InjectText(std::string_view utf8);
// Sets the toggle state of VK_CAPITAL, VK_NUMLOCK or VK_SCROLL, as a backend
// finds it at start.
void SetLockKeyState(UINT vk, bool on);

// Where WM_CHAR comes from. Full (the default, headless): TranslateMessage
// makes WM_CHAR from WM_KEYDOWN with a US keyboard layout. ControlKeysOnly
// (a backend with text-input events): TranslateMessage makes only the
// control characters (Backspace, Tab, Enter, Escape, Ctrl+letter) and
// Alt+key WM_SYSCHAR; printable text arrives through InjectText.
enum class TKeyTranslation { Full, ControlKeysOnly };
void SetKeyTranslation(TKeyTranslation mode);
TKeyTranslation GetKeyTranslation();

// ---- capture and cursor --------------------------------------------------

HWND SetCapture(HWND hwnd);  // previous capture; WM_CAPTURECHANGED to the old window
BOOL ReleaseCapture();
HWND GetCapture();
BOOL GetCursorPos(TPoint* point);
BOOL SetCursorPos(int x, int y);  // also moves the mouse over the windows there
HCURSOR LoadCursorA(HINSTANCE instance, UINT cursorId);  // standard cursors (IDC_) only
inline HCURSOR LoadCursorA(HINSTANCE instance, const char* cursorId) {
    return LoadCursorA(instance, UINT(reinterpret_cast<std::uintptr_t>(cursorId)));
}
HCURSOR SetCursor(HCURSOR cursor);  // returns the previous one
HCURSOR GetCursor();
UINT CursorId(HCURSOR cursor);      // the IDC_ number of a standard cursor, 0 otherwise

// Mouse-leave tracking: with TME_LEAVE the window gets one WM_MOUSELEAVE
// (WM_NCMOUSELEAVE with TME_NONCLIENT) when the pointer leaves its client
// area (its frame), at once when it is not there now; TME_CANCEL stops it.
// Hover tracking is not offered. While the mouse is captured the leave waits
// for the first mouse event after the release.
enum : DWORD { TME_HOVER = 0x1, TME_LEAVE = 0x2, TME_NONCLIENT = 0x10, TME_CANCEL = 0x80000000 };
constexpr UINT WM_NCMOUSELEAVE = 0x02A2;
struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = 0;
};
BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme);

// ---- key state -----------------------------------------------------------

// As of the message being handled: bit 15 (negative value) down, bit 0
// toggled (the lock keys' on state).
SHORT GetKeyState(int vk);
// As of now: bit 15 down, bit 0 pressed since the previous call.
SHORT GetAsyncKeyState(int vk);
BOOL GetKeyboardState(BYTE* state256);

// ---- focus and activation ------------------------------------------------

// WM_KILLFOCUS to the old focus window, then WM_SETFOCUS to the new one;
// activates the new window's top-level window first. Disabled windows do not
// take the focus (nullptr returned, nothing changes). Returns the previous
// focus window.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// WM_NCACTIVATE and WM_ACTIVATE to the old active window (WA_INACTIVE), the
// focus leaves it, the new one comes to the top, then WM_NCACTIVATE and
// WM_ACTIVATE to it, whose default handling gives it the focus. Children
// stand for their top-level window.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();

}  // namespace tamarin
