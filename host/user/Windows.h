#pragma once
// Window classes and window objects behind HWND handles: creation and
// destruction, the procedure chain through GetWindowLongA/SetWindowLongA,
// text, relations, placement, z-order, showing and enabling.
//
// Every call takes any handle: a null or stale one does nothing and returns
// the failure value (FALSE, 0, nullptr). All windows belong to the one UI
// thread; only PostMessageA and PostQuitMessage may be called from others.
//
// Extension point for the control classes: CreateWindowFromParams takes an
// object window procedure (MakeObjectInstance) that is installed above the
// class procedure before the first message, so a TWinControl sees
// WM_NCCREATE and WM_CREATE in its own WndProc and passes unhandled messages
// on with CallWindowProcA(DefProc, ...), where DefProc is the class
// procedure returned by GetClassProc.
#include <functional>
#include <string>
#include <string_view>

#include "host/user/Messages.h"
#include "host/user/WindowStyles.h"
#include "host/user/WndProc.h"

namespace tamarin {

// ---- window classes ------------------------------------------------------

// Registers a class by name (case-insensitive); 0 when the name is taken or
// missing or there is no procedure. Built-in classes: the desktop "#32769".
ATOM RegisterClassA(const WNDCLASSA* wc);
// Fails while windows of the class exist.
BOOL UnregisterClassA(const char* className, HINSTANCE instance);
BOOL GetClassInfoA(HINSTANCE instance, const char* className, WNDCLASSA* wc);
int GetClassNameA(HWND hwnd, char* buffer, int maxCount);
std::string GetClassName(HWND hwnd);
LONG_PTR GetClassLongA(HWND hwnd, int index);
// The class procedure of a window (the bottom of its chain).
WNDPROC GetClassProc(HWND hwnd);

// ---- creation and destruction --------------------------------------------

struct TCreateWindowParams {
    DWORD ExStyle = 0;
    std::string ClassName;
    std::string WindowName;
    DWORD Style = 0;
    int X = CW_USEDEFAULT, Y = CW_USEDEFAULT, Width = CW_USEDEFAULT, Height = CW_USEDEFAULT;
    HWND Parent = nullptr;  // parent of a WS_CHILD window, owner of any other
    LONG_PTR Id = 0;        // child identifier (the hMenu argument of a child)
    void* Param = nullptr;  // CREATESTRUCTA::lpCreateParams
    WNDPROC Proc = nullptr; // installed on top of the class procedure before WM_NCCREATE
};

// Sends WM_GETMINMAXINFO (sizable or top-level windows), WM_NCCREATE,
// WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE; then shows the window when
// WS_VISIBLE was given. Returns nullptr when the class is unknown, a child
// has no valid parent, or WM_NCCREATE returns FALSE / WM_CREATE returns -1
// (the window is then destroyed with WM_DESTROY and WM_NCDESTROY).
HWND CreateWindowFromParams(const TCreateWindowParams& params);
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
// Destroys owned windows first, hides the window, sends WM_DESTROY to it
// and then destroys its children (each fully, to its WM_NCDESTROY) before
// its own WM_NCDESTROY. Focus, capture, activation, timers and posted
// messages of the destroyed windows are released. Safe from inside the
// window's own procedure.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

// ---- procedures and messages to a window ---------------------------------

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Calls through the chain from the entry proc stands for (see WndProc.h);
// a proc not in the chain is called directly when live, a dead one never.
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// A direct, re-entrant call through the window's chain.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Win32 offers the Ptr forms for 64-bit values; here both names are the same.
LONG_PTR GetWindowLongA(HWND hwnd, int index);
LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value);
inline LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) { return GetWindowLongA(hwnd, index); }
inline LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) { return SetWindowLongA(hwnd, index, value); }

// ---- text ----------------------------------------------------------------

BOOL SetWindowTextA(HWND hwnd, const char* text);        // WM_SETTEXT
int GetWindowTextA(HWND hwnd, char* buffer, int maxCount);  // WM_GETTEXT
int GetWindowTextLengthA(HWND hwnd);                     // WM_GETTEXTLENGTH
std::string GetWindowText(HWND hwnd);
// Extends a window's text without WM_SETTEXT, at the cost of the new text:
// for a control that keeps and grows its own copy (the memo's appended lines).
void AppendWindowText(HWND hwnd, std::string_view text);

// ---- relations -----------------------------------------------------------

HWND GetDesktopWindow();
// The parent of a child window, the owner of a popup, else nullptr.
HWND GetParent(HWND hwnd);
// Makes hwnd a child of parent (nullptr: a top-level window); returns the
// old parent, nullptr on failure.
HWND SetParent(HWND hwnd, HWND parent);
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetWindow(HWND hwnd, UINT cmd);
HWND GetTopWindow(HWND hwnd);  // topmost child; nullptr: topmost top-level window
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
// Top-level windows in z-order, topmost first; stops when fn returns FALSE.
BOOL EnumWindows(WNDENUMPROC fn, LPARAM lParam);
BOOL EnumWindows(const std::function<bool(HWND)>& fn);
// Every descendant, depth first, each window before its children.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC fn, LPARAM lParam);
BOOL EnumChildWindows(HWND parent, const std::function<bool(HWND)>& fn);
HWND FindWindowA(const char* className, const char* windowName);

// ---- placement -----------------------------------------------------------

// WM_WINDOWPOSCHANGING (its default handling applies WM_GETMINMAXINFO to a
// size), WM_NCCALCSIZE on a size or frame change, then
// WM_WINDOWPOSCHANGED, whose default handling sends WM_MOVE and WM_SIZE
// when the client area moved or changed size.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Returns whether the window was visible before. WM_SHOWWINDOW goes out
// when the visibility changes; SW_MINIMIZE/SW_MAXIMIZE/SW_RESTORE change
// the state of top-level windows.
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL BringWindowToTop(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);  // this window and every ancestor visible
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
// Returns whether the window was disabled before; sends WM_ENABLE on a change.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL GetWindowRect(HWND hwnd, TRect* rect);  // screen coordinates
BOOL GetClientRect(HWND hwnd, TRect* rect);  // (0, 0, width, height)
BOOL ClientToScreen(HWND hwnd, TPoint* point);
BOOL ScreenToClient(HWND hwnd, TPoint* point);
// From the client coordinates of from to those of to (nullptr: the screen);
// returns the horizontal offset in the low word and the vertical one in the
// high word, 0 on failure.
int MapWindowPoints(HWND from, HWND to, TPoint* points, UINT count);
// The deepest visible window at a screen point; children that are disabled
// are passed over (a click on them belongs to the parent), and so are
// windows that answer WM_NCHITTEST with HTTRANSPARENT.
HWND WindowFromPoint(TPoint screen);
// The child of parent at a point of its client area (hidden and disabled
// children included), parent itself when no child is there, nullptr outside.
HWND ChildWindowFromPoint(HWND parent, TPoint client);
// The restored placement of a top-level window (its rectangle when normal).
BOOL GetNormalRect(HWND hwnd, TRect* rect);

// C++ forms.
TRect WindowRect(HWND hwnd);  // empty on failure
TRect ClientRect(HWND hwnd);

// ---- the layer itself ----------------------------------------------------

// The virtual screen the layer places windows on (1024 x 768 by default).
void SetDesktopSize(int width, int height);
// Destroys every window, unregisters the classes applications registered,
// and clears the queue, timers, input state, capture, focus, hooks, the
// observer and every unit's session part (SessionState.h): a fresh layer for
// the next test or session.
void ResetWindowLayer();

}  // namespace tamarin
