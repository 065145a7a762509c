#pragma once
// Inside the window layer: window classes, window objects, the handle table
// and the hooks between the layer's units. Not for use outside host/user.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/gdi/Surface.h"
#include "host/user/SessionState.h"
#include "host/user/UpdateRegion.h"
#include "host/user/WindowObserver.h"
#include "host/user/WindowStyles.h"
#include "host/user/WndProc.h"

namespace tamarin::user_internal {

struct TWindowClass {
    std::string Name;
    UINT Style = 0;
    WNDPROCFN Function = nullptr;
    WNDPROC Proc = nullptr;
    int ClsExtra = 0;
    int WndExtra = 0;
    HICON Icon = nullptr;
    HCURSOR Cursor = nullptr;
    HBRUSH Background = nullptr;
    std::string MenuName;
    ATOM Atom = 0;
    int Windows = 0;  // live windows of the class
    bool System = false;
};

struct TWindow {
    HWND Handle = nullptr;
    TWindowClass* Class = nullptr;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    std::string Text;
    LONG_PTR Id = 0;
    LONG_PTR UserData = 0;
    std::vector<std::uint8_t> Extra;
    TWindow* Parent = nullptr;  // the desktop for top-level windows
    TWindow* Owner = nullptr;   // top-level windows only
    std::vector<TWindow*> Children;  // z-order, topmost first
    TRect Rect;    // window rectangle in the parent's client coordinates
    TRect Client;  // client rectangle relative to the window's top-left corner
    TRect NormalRect;  // restored placement of a minimised or maximised top-level window
    TWndProcChain Procs;
    TUpdateRegion Update;  // client coordinates
    std::shared_ptr<TSurface> Surface;  // top-level windows: the back buffer of frame and client
    bool Erase = false;
    bool InternalPaint = false;
    bool FrameDirty = false;   // WM_NCPAINT is due (NonClient.h)
    bool FrameActive = false;  // the caption is drawn active (WM_NCACTIVATE, focus for children)
    HMENU Menu = nullptr;      // the menu bar of a window that is not a child
    HMENU SystemMenu = nullptr;  // the window's own copy of the system menu, once asked for
    int MenuBarHeight = 0;     // as laid out by the last WM_NCCALCSIZE
    int Depth = 0;  // calls into the window in progress
    bool Destroying = false;
    bool Announced = false;  // a made top-level window (TopLevelCreated was due)
    bool Dead = false;

    bool IsChild() const { return (Style & WS_CHILD) != 0; }
};

struct TUserState {
    std::mutex TableLock;  // guards Windows for the lookups of other threads (PostMessageA)
    std::unordered_map<std::string, std::unique_ptr<TWindowClass>> Classes;  // by upper-case name
    std::unordered_map<std::uintptr_t, std::unique_ptr<TWindow>> Windows;
    std::vector<std::unique_ptr<TWindow>> Zombies;  // destroyed while a call into them ran
    std::uintptr_t NextHandle = 0x10000;
    ATOM NextAtom = 0xC000;
    TWindow* Desktop = nullptr;
    HWND Active = nullptr;
    HWND Focus = nullptr;
    HWND Capture = nullptr;
    TWindowObserver* Observer = nullptr;
    int ScreenWidth = 1024;
    int ScreenHeight = 768;
    int CascadeStep = 0;
    std::unordered_map<std::type_index, std::unique_ptr<TSessionEntry>> SessionEntries;  // SessionState.h
};

TUserState& State();
TWindow* Find(HWND hwnd);  // live windows (the desktop included); nullptr otherwise
TWindow* FindOrDesktop(HWND hwnd);
TWindow* TopLevelOf(TWindow* w);
bool IsVisibleChain(const TWindow* w);
bool IsEnabledChain(const TWindow* w);
TPoint ScreenOrigin(const TWindow* w);   // window's top-left corner on the screen
TPoint ClientOrigin(const TWindow* w);   // client's top-left corner on the screen
TRect ScreenRect(const TWindow* w);

// Calls into a window through its chain; keeps the object alive for the call.
LRESULT Send(TWindow* w, UINT msg, WPARAM wParam, LPARAM lParam);

class TWindowLock {
public:
    explicit TWindowLock(TWindow* w) : FWindow(w) { ++w->Depth; }
    ~TWindowLock();
    TWindowLock(const TWindowLock&) = delete;
    TWindowLock& operator=(const TWindowLock&) = delete;

private:
    TWindow* FWindow;
};

// Painting (Paint.cpp): installs the window DC provider of the graphics layer.
void InstallWindowDCs();

// Hooks of the units, called by the window table.
void QueueWindowGone(HWND hwnd);
void TimersWindowGone(HWND hwnd);
void InputWindowGone(TWindow* w);
void ResetQueue();
void ResetTimers();
void ResetInput();
void MenusWindowGone(TWindow* w);  // destroys the window's menu bar and system menu
void ResetMenus();
void ResetSessionEntries();
// Changes of the window tree the input unit follows (disabled/hidden windows
// lose focus and capture).
void InputWindowUnusable(TWindow* w);
// Activation chooses a new active window when the active one goes away.
void ActivateOtherThan(TWindow* w);

// WM_GETMINMAXINFO with the defaults of the window's style filled in.
MINMAXINFO QueryMinMaxInfo(TWindow* w);
// The window-position change behind SetWindowPos, for a live window.
BOOL SetWindowPosOf(TWindow* w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// Activation without the checks of SetActiveWindow (Focus.cpp).
void Activate(TWindow* w, UINT how);

// Windows at a screen point (WindowPos.cpp): the topmost visible
// top-level window there and in it the deepest visible, enabled child;
// windows in skip are passed over (HTTRANSPARENT).
TWindow* WindowAt(TPoint screen, const std::vector<TWindow*>& skip);
// The window the mouse at a screen point belongs to: WindowAt, passing over
// every window whose WM_NCHITTEST answers HTTRANSPARENT. hit gets the answer
// (HTERROR for a disabled window, which is not asked); nullptr when no
// window is there or one went while answering.
TWindow* HitWindowAt(TPoint screen, int& hit);
// Focus change with WM_KILLFOCUS and WM_SETFOCUS, no checks (Focus.cpp).
void ChangeFocus(HWND to);

// The modal move or size loop of SC_MOVE / SC_SIZE (SizeMove.cpp); start is
// the screen point where the drag began.
void TrackSizeMove(TWindow* w, UINT command, TPoint start);

// The frame geometry of a style (Frame.cpp).
TRect ClientFromWindowRect(const TRect& window, DWORD style, DWORD exStyle);
int FrameHitTest(const TWindow* w, TPoint screen);

}  // namespace tamarin::user_internal
