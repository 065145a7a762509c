// The window table, window classes, creation and destruction, window longs,
// text and relations.
#include "host/user/Windows.h"

#include <utility>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "host/gdi/DeviceContext.h"
#include "host/user/Clipboard.h"
#include "host/user/Frame.h"
#include "host/user/Input.h"
#include "host/user/MenuObject.h"
#include "host/user/Paint.h"
#include "host/user/WindowObject.h"

namespace tamarin {

using namespace user_internal;

namespace {

// Class names are compared without regard to case, so Button and BUTTON share one key. The cast is
// needed because toupper is undefined for negative char values.
std::string ClassKey(const char* name) {
    std::string key = name ? name : "";
    for (char& c : key) c = char(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

TWindowClass* FindClass(const char* name) {
    auto& classes = State().Classes;
    auto it = classes.find(ClassKey(name));
    return it == classes.end() ? nullptr : it->second.get();
}

// Handles count upwards in steps of 4 and those of destroyed windows are not handed out again.
// That is what makes Find(h) after a message a dependable test of whether the same window still
// lives.
HWND NewHandle(TUserState& s) {
    std::uintptr_t id = s.NextHandle;
    s.NextHandle += 4;
    return reinterpret_cast<HWND>(id);
}

// The table owns the window. The raw pointer stays valid when the map grows, as the map moves the
// unique_ptr and not the window. The lock is there for lookups from other threads.
TWindow* InsertWindow(TUserState& s, std::unique_ptr<TWindow> w) {
    TWindow* raw = w.get();
    std::lock_guard lock(s.TableLock);
    s.Windows.emplace(reinterpret_cast<std::uintptr_t>(raw->Handle), std::move(w));
    return raw;
}

// Runs while State() is still initialising its statics, so it and its helpers work on s. Calling
// State() from here would re-enter that initialisation.
void InitDesktop(TUserState& s) {
    auto cls = std::make_unique<TWindowClass>();
    cls->Name = "#32769";
    cls->Function = DefWindowProcA;
    cls->Proc = WndProcOf(DefWindowProcA);
    cls->Atom = 32769;
    // Marks the class as one that can be neither unregistered nor used to create windows.
    cls->System = true;
    auto w = std::make_unique<TWindow>();
    w->Handle = NewHandle(s);
    // The raw class pointer remains good after cls moves into the table below, since only the
    // ownership moves.
    w->Class = cls.get();
    w->Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    // The desktop has no frame, so its window and client rectangles are the same.
    w->Rect = w->Client = {0, 0, s.ScreenWidth, s.ScreenHeight};
    w->Procs.Reset(cls->Proc);
    s.Classes.emplace(ClassKey("#32769"), std::move(cls));
    s.Desktop = InsertWindow(s, std::move(w));
    InstallWindowDCs();
}

// Where a top-level window of the given band goes among the desktop's children.
std::size_t BandStart(const TWindow* parent, bool topmost) {
    // Gives the index for a window that is not yet in the list. With the children T1, T2, A and
    // the first two topmost, an ordinary window goes to index 2, just above A. Topmost windows and
    // children of other parents go to the front.
    if (topmost || parent != State().Desktop) return 0;
    std::size_t i = 0;
    while (i < parent->Children.size() && (parent->Children[i]->ExStyle & WS_EX_TOPMOST)) ++i;
    return i;
}

// Marks the whole subtree before the first destroy message. From then on DestroyWindow and
// SetParent refuse these windows, and no new child can be created in them.
void MarkDestroying(TWindow* w) {
    w->Destroying = true;
    for (TWindow* c : w->Children) MarkDestroying(c);
}

// Goes from the parent down, so a parent's WM_DESTROY handler still finds its children.
// FreeWindowTree later goes the other way.
void SendDestroyMessages(TWindow* w) {
    HWND h = w->Handle;
    Send(w, WM_DESTROY, 0, 0);
    if (!Find(h)) return;
    // Handles are collected instead of pointers, as a handler may destroy siblings or change the
    // list during the walk.
    std::vector<HWND> children;
    for (TWindow* c : w->Children) children.push_back(c->Handle);
    for (HWND c : children)
        if (TWindow* cw = Find(c)) SendDestroyMessages(cw);
}

// Removes the window from everything that refers to it and then releases it. After the return w
// must not be used unless a call into the window is still running.
void Unlink(TWindow* w) {
    TUserState& s = State();
    MenusWindowGone(w);
    if (w->Parent) {
        auto& sib = w->Parent->Children;
        sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
    }
    // Windows it owned would otherwise keep a pointer to a freed owner.
    for (TWindow* top : s.Desktop->Children)
        if (top->Owner == w) top->Owner = nullptr;
    TimersWindowGone(w->Handle);
    QueueWindowGone(w->Handle);
    InputWindowGone(w);
    // UnregisterClassA relies on this count reaching zero.
    if (w->Class) --w->Class->Windows;
    // Declared outside the locked block, so the window object is not freed while TableLock is
    // held.
    std::unique_ptr<TWindow> owned;
    {
        std::lock_guard lock(s.TableLock);
        auto it = s.Windows.find(reinterpret_cast<std::uintptr_t>(w->Handle));
        if (it != s.Windows.end()) {
            owned = std::move(it->second);
            s.Windows.erase(it);
        }
    }
    w->Dead = true;
    // A window destroyed from inside its own procedure still has calls on the stack that use the
    // object. It is parked in Zombies, and the last TWindowLock frees it. With a Depth of 0 it is
    // freed on return.
    if (owned && w->Depth > 0) s.Zombies.push_back(std::move(owned));
}

// Frees the children first, so each window gets WM_NCDESTROY after its descendants are gone. The
// tree must have been marked by MarkDestroying, so that a DestroyWindow from the handler is
// refused and w is still there for Unlink.
void FreeWindowTree(TWindow* w) {
    std::vector<HWND> children;
    for (TWindow* c : w->Children) children.push_back(c->Handle);
    for (HWND c : children)
        if (TWindow* cw = Find(c)) FreeWindowTree(cw);
    // Both values are copied now because w may be freed by Unlink, while the observer is told only
    // afterwards.
    const bool announced = w->Announced;
    HWND h = w->Handle;
    Send(w, WM_NCDESTROY, 0, 0);
    Unlink(w);
    if (announced && State().Observer) State().Observer->TopLevelDestroyed(h);
}

// A window counts as its own descendant here, which lets SetParent refuse a window as its own
// parent with the same test.
bool IsDescendantOf(const TWindow* w, const TWindow* ancestor) {
    for (; w; w = w->Parent)
        if (w == ancestor) return true;
    return false;
}

template <class F>
void ForEachDescendant(TWindow* w, F&& fn, bool& go) {
    // Works on a copy of the handles, so fn may create or destroy windows. Each window is reported
    // before its children, and a window that fn destroyed is not descended into. Once go is false
    // the walk ends on all levels.
    std::vector<HWND> children;
    for (TWindow* c : w->Children) children.push_back(c->Handle);
    for (HWND c : children) {
        if (!go) return;
        TWindow* cw = Find(c);
        if (!cw) continue;
        go = fn(c);
        if (go && (cw = Find(c))) ForEachDescendant(cw, fn, go);
    }
}

}  // namespace

// ---- the table -----------------------------------------------------------

namespace user_internal {

TUserState& State() {
    static TUserState state;
    // A second static runs InitDesktop exactly once, after state has been constructed and before
    // the first caller gets it.
    static bool ready = (InitDesktop(state), true);
    (void)ready;
    return state;
}

// The lock covers the lookup only. The pointer returned is good until the window is destroyed, so
// code that sends a message must keep the handle and call Find again.
TWindow* Find(HWND hwnd) {
    if (!hwnd) return nullptr;
    TUserState& s = State();
    std::lock_guard lock(s.TableLock);
    auto it = s.Windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    return it == s.Windows.end() || it->second->Dead ? nullptr : it->second.get();
}

TWindow* FindOrDesktop(HWND hwnd) { return hwnd ? Find(hwnd) : State().Desktop; }

// Gives null for the desktop and for null, so callers can pass the result of Find straight in.
TWindow* TopLevelOf(TWindow* w) {
    TWindow* desktop = State().Desktop;
    if (!w || w == desktop) return nullptr;
    while (w->Parent && w->Parent != desktop) w = w->Parent;
    return w;
}

// The walk includes the desktop, which is created with WS_VISIBLE and so does not spoil the
// answer.
bool IsVisibleChain(const TWindow* w) {
    for (; w; w = w->Parent)
        if (!(w->Style & WS_VISIBLE)) return false;
    return true;
}

bool IsEnabledChain(const TWindow* w) {
    for (; w; w = w->Parent)
        if (w->Style & WS_DISABLED) return false;
    return true;
}

// Works together with ClientOrigin: each calls the other one level further up until the desktop,
// which has no parent. A top-level window at 100, 50 with its client inset by 4, 23 puts a child
// at 10, 10 on the screen at 114, 83.
TPoint ScreenOrigin(const TWindow* w) {
    if (!w->Parent) return w->Rect.TopLeft();
    TPoint p = ClientOrigin(w->Parent);
    return {ClampScreen(std::int64_t(p.x) + w->Rect.Left), ClampScreen(std::int64_t(p.y) + w->Rect.Top)};
}

TPoint ClientOrigin(const TWindow* w) {
    TPoint p = ScreenOrigin(w);
    return {ClampScreen(std::int64_t(p.x) + w->Client.Left), ClampScreen(std::int64_t(p.y) + w->Client.Top)};
}

TRect ScreenRect(const TWindow* w) {
    TPoint p = ScreenOrigin(w);
    return {p.x, p.y, p.x + w->Rect.Width(), p.y + w->Rect.Height()};
}

// The lock keeps the object for the duration of the call only. If the handler destroyed the
// window, the object is freed as the lock goes, so after Send the caller must look w up again by a
// handle saved beforehand.
LRESULT Send(TWindow* w, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWindowLock lock(w);
    return w->Procs.CallTop(w->Handle, msg, wParam, lParam);
}

TWindowLock::~TWindowLock() {
    // Calls can nest, so only the outermost one frees a dead window. Inner locks just count down.
    if (--FWindow->Depth == 0 && FWindow->Dead) {
        auto& z = State().Zombies;
        TWindow* w = FWindow;
        z.erase(std::remove_if(z.begin(), z.end(), [w](const auto& p) { return p.get() == w; }), z.end());
    }
}

}  // namespace user_internal

TWindowObserver* SetWindowObserver(TWindowObserver* observer) {
    return std::exchange(State().Observer, observer);
}

// ---- classes -------------------------------------------------------------

ATOM RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return 0;
    TUserState& s = State();
    std::string key = ClassKey(wc->lpszClassName);
    // A second registration of a name fails and leaves the existing class as it is. The desktop's
    // class name is taken from the start.
    if (s.Classes.count(key)) return 0;
    auto cls = std::make_unique<TWindowClass>();
    cls->Name = wc->lpszClassName;
    cls->Style = wc->style;
    // Both forms of the procedure are kept: GetClassInfoA returns the plain function, while
    // windows of the class start their chain with Proc.
    cls->Function = wc->lpfnWndProc;
    cls->Proc = WndProcOf(wc->lpfnWndProc);
    // Negative extra sizes count as 0. CreateWindowFromParams later uses WndExtra as an unsigned
    // size.
    cls->ClsExtra = std::max(0, wc->cbClsExtra);
    cls->WndExtra = std::max(0, wc->cbWndExtra);
    cls->Icon = wc->hIcon;
    cls->Cursor = wc->hCursor;
    cls->Background = wc->hbrBackground;
    cls->MenuName = wc->lpszMenuName ? wc->lpszMenuName : "";
    cls->Atom = s.NextAtom++;
    // Read before cls is moved into the table, as it is null afterwards.
    ATOM atom = cls->Atom;
    s.Classes.emplace(std::move(key), std::move(cls));
    return atom;
}

BOOL UnregisterClassA(const char* className, HINSTANCE) {
    TUserState& s = State();
    auto it = s.Classes.find(ClassKey(className));
    // Windows point at their class directly, so a class with live windows must stay.
    if (it == s.Classes.end() || it->second->System || it->second->Windows > 0) return FALSE;
    s.Classes.erase(it);
    return TRUE;
}

BOOL GetClassInfoA(HINSTANCE, const char* className, WNDCLASSA* wc) {
    TWindowClass* cls = FindClass(className);
    if (!cls || !wc) return FALSE;
    *wc = {};
    wc->style = cls->Style;
    wc->lpfnWndProc = cls->Function;
    wc->cbClsExtra = cls->ClsExtra;
    wc->cbWndExtra = cls->WndExtra;
    wc->hIcon = cls->Icon;
    wc->hCursor = cls->Cursor;
    wc->hbrBackground = cls->Background;
    // Points into the class itself, so the name is good only until the class is unregistered.
    wc->lpszClassName = cls->Name.c_str();
    return TRUE;
}

std::string GetClassName(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w ? w->Class->Name : std::string();
}

static int CopyOut(const std::string& text, char* buffer, int maxCount) {
    if (!buffer || maxCount <= 0) return 0;
    // One byte is reserved for the terminator: Button with a maxCount of 4 gives But and the
    // result 3.
    int n = std::min(int(text.size()), maxCount - 1);
    std::memcpy(buffer, text.data(), std::size_t(n));
    buffer[n] = '\0';
    return n;
}

int GetClassNameA(HWND hwnd, char* buffer, int maxCount) {
    TWindow* w = Find(hwnd);
    return w ? CopyOut(w->Class->Name, buffer, maxCount) : 0;
}

LONG_PTR GetClassLongA(HWND hwnd, int index) {
    TWindow* w = Find(hwnd);
    if (!w) return 0;
    TWindowClass* c = w->Class;
    // An unknown index gives 0, which a caller cannot tell from a value that is 0.
    switch (index) {
        case GCL_STYLE: return LONG_PTR(c->Style);
        case GCL_WNDPROC: return WndProcToLong(c->Proc);
        case GCL_HCURSOR: return reinterpret_cast<LONG_PTR>(c->Cursor);
        case GCL_HICON: return reinterpret_cast<LONG_PTR>(c->Icon);
        case GCL_HBRBACKGROUND: return reinterpret_cast<LONG_PTR>(c->Background);
        case GCL_CBWNDEXTRA: return c->WndExtra;
        case GCL_CBCLSEXTRA: return c->ClsExtra;
        default: return 0;
    }
}

// Gives the bottom of the window's chain, beneath any subclassing. GetWindowLongA with GWL_WNDPROC
// gives the top.
WNDPROC GetClassProc(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w ? w->Procs.Base() : nullptr;
}

// ---- creation ------------------------------------------------------------

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE, void* param) {
    TCreateWindowParams p;
    p.ExStyle = exStyle;
    p.ClassName = className ? className : "";
    p.WindowName = windowName ? windowName : "";
    p.Style = style;
    p.X = x;
    p.Y = y;
    p.Width = width;
    p.Height = height;
    p.Parent = parent;
    // The menu argument has two meanings and is carried in Id for both: the control id of a child,
    // or the menu handle of any other window. CreateWindowFromParams tells them apart by WS_CHILD.
    p.Id = reinterpret_cast<LONG_PTR>(menu);
    p.Param = param;
    return CreateWindowFromParams(p);
}

// Enters a hidden window of normal state into the table, sends the creation messages, announces it
// to the observer and finally shows it as asked. Every handler on the way may destroy the window,
// which ends the creation with null.
HWND CreateWindowFromParams(const TCreateWindowParams& params) {
    TUserState& s = State();
    TWindowClass* cls = FindClass(params.ClassName.c_str());
    if (!cls || cls->System) return nullptr;
    const bool child = (params.Style & WS_CHILD) != 0;
    TWindow* parent = s.Desktop;
    TWindow* owner = nullptr;
    // A child needs a live parent that is neither the desktop nor being destroyed. For other
    // windows the argument names an owner, and a child given there is replaced by its top-level
    // window.
    if (child) {
        parent = Find(params.Parent);
        if (!parent || parent == s.Desktop || parent->Destroying) return nullptr;
    } else if (params.Parent) {
        owner = TopLevelOf(Find(params.Parent));
        if (!owner) return nullptr;
    }

    DWORD style = params.Style;
    // Overlapped windows always have a caption and clip their siblings.
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION | WS_CLIPSIBLINGS;
    // The state bits are set aside and cleared, so the window does not count as visible or
    // maximised while it is half made. CREATESTRUCTA still shows them to the handlers, and
    // ShowWindow applies them at the end.
    const DWORD initial = style;
    style &= ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);

    int x = params.X, y = params.Y, cx = params.Width, cy = params.Height;
    // A default x makes y default as well. Top-level windows cascade by 26 pixels: 0, 26 and so on
    // up to 234, and the eleventh starts at 0 again.
    if (x == CW_USEDEFAULT) {
        if (child) {
            x = y = 0;
        } else {
            x = y = 26 * (s.CascadeStep++ % 10);
        }
    }
    // A default width decides the height too. On a screen of 1024 by 768 the window becomes 768 by
    // 576.
    if (cx == CW_USEDEFAULT) {
        if (child) {
            cx = cy = 0;
        } else {
            cx = s.ScreenWidth * 3 / 4;
            cy = s.ScreenHeight * 3 / 4;
        }
    }
    if (cx < 0) cx = 0;
    if (cy < 0) cy = 0;

    auto win = std::make_unique<TWindow>();
    win->Handle = NewHandle(s);
    win->Class = cls;
    win->Style = style;
    win->ExStyle = params.ExStyle;
    win->Id = child ? params.Id : 0;
    win->Extra.assign(std::size_t(cls->WndExtra), 0);
    win->Parent = parent;
    win->Owner = owner;
    // The class procedure is the base and the caller's procedure goes on top of it before any
    // message is sent, so it sees the creation messages from the first one on.
    win->Procs.Reset(cls->Proc);
    if (params.Proc) win->Procs.Install(params.Proc);
    ++cls->Windows;
    // The window must be in the table before the first message, as handlers and the checks below
    // find it by its handle.
    TWindow* w = InsertWindow(s, std::move(win));
    HWND h = w->Handle;
    parent->Children.insert(parent->Children.begin() + std::ptrdiff_t(BandStart(parent, w->ExStyle & WS_EX_TOPMOST)), w);

    // Sizeable and overlapped windows are held to their tracking limits from the start. This is
    // the first message the window gets, before WM_NCCREATE.
    if ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD))) {
        MINMAXINFO mmi = QueryMinMaxInfo(w);
        if (!Find(h)) return nullptr;
        // std::clamp needs a lower bound that is not above the upper one. If a handler sets a
        // minimum of 100 and a maximum of 80, the lower bound becomes 80 and the maximum wins.
        cx = std::clamp(cx, std::min(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x), mmi.ptMaxTrackSize.x);
        cy = std::clamp(cy, std::min(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y), mmi.ptMaxTrackSize.y);
    }
    w->Rect = BoundsInRange(x, y, cx, cy);
    w->NormalRect = w->Rect;
    // The limits may have changed the numbers, so CREATESTRUCTA is filled from the rectangle the
    // window really has.
    x = w->Rect.Left;
    y = w->Rect.Top;
    cx = w->Rect.Width();
    cy = w->Rect.Height();
    // The hMenu argument of a window that is not a child is its menu bar.
    if (TMenu* bar = child ? nullptr : FindMenu(reinterpret_cast<HMENU>(params.Id))) {
        // The link is stored on both sides, and before WM_NCCALCSIZE, which lays out the menu bar.
        w->Menu = bar->Handle;
        bar->BarOf = h;
    }

    CREATESTRUCTA cs;
    cs.lpCreateParams = params.Param;
    cs.hMenu = reinterpret_cast<HMENU>(params.Id);
    cs.hwndParent = params.Parent;
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    cs.style = LONG(initial);
    // These pointers borrow the strings of params, so they are valid only while the creation runs.
    cs.lpszName = params.WindowName.c_str();
    cs.lpszClass = params.ClassName.c_str();
    cs.dwExStyle = params.ExStyle;

    // A refused WM_NCCREATE drops the window without WM_DESTROY. It gets WM_NCDESTROY only,
    // because WM_CREATE has not been sent.
    if (!Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if ((w = Find(h))) {
            MarkDestroying(w);
            FreeWindowTree(w);
        }
        return nullptr;
    }
    if (!(w = Find(h))) return nullptr;
    TRect rc = w->Rect;
    // With FALSE the parameter is a single rectangle that goes in as the window rectangle and
    // comes back as the client rectangle, both in parent coordinates.
    Send(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rc));
    if (!(w = Find(h))) return nullptr;
    // Whatever the handler returned, the client stays inside the window.
    rc = RectIntersection(rc, w->Rect);
    w->Client = RectOffset(rc, -w->Rect.Left, -w->Rect.Top);
    // Here the window is complete enough for the full DestroyWindow, including WM_DESTROY.
    if (Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    if (!(w = Find(h))) return nullptr;
    // The backend learns of the window once it is made, text and place known.
    if (w->Parent == s.Desktop) {
        // Recorded even without an observer, since FreeWindowTree and SetParent use it to pair
        // each TopLevelDestroyed with a window that got this far.
        w->Announced = true;
        if (s.Observer) s.Observer->TopLevelCreated(h);
        if (!(w = Find(h))) return nullptr;
    }
    Send(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->Client.Width(), w->Client.Height()));
    if (!(w = Find(h))) return nullptr;
    {
        // WM_MOVE reports the client's corner, not the window's, in the coordinates of the parent.
        TPoint origin{w->Rect.Left + w->Client.Left, w->Rect.Top + w->Client.Top};
        Send(w, WM_MOVE, 0, PointToLParam(origin));
    }
    if (!Find(h)) return nullptr;
    // The state bits put aside earlier take effect only now, after the window has learned its
    // normal size, which ShowWindow saves as the place to restore.
    if (initial & WS_MAXIMIZE)
        ShowWindow(h, (initial & WS_VISIBLE) ? SW_SHOWMAXIMIZED : SW_MAXIMIZE);
    else if (initial & WS_MINIMIZE)
        ShowWindow(h, (initial & WS_VISIBLE) ? SW_SHOWMINNOACTIVE : SW_MINIMIZE);
    if ((initial & WS_VISIBLE) && Find(h)) ShowWindow(h, SW_SHOW);
    return Find(h) ? h : nullptr;
}

// Hides the window, takes input and activation away, sends WM_DESTROY down the tree and then frees
// it from the leaves up. A second call for a window already being destroyed returns FALSE, which
// stops handlers from recursing.
BOOL DestroyWindow(HWND hwnd) {
    TUserState& s = State();
    TWindow* w = Find(hwnd);
    if (!w || w == s.Desktop || w->Destroying) return FALSE;
    MarkDestroying(w);
    // Owned windows go first.
    std::vector<HWND> owned;
    // Handles are collected first, because destroying an owned window changes the desktop's list
    // of children.
    for (TWindow* top : s.Desktop->Children)
        if (top->Owner == w) owned.push_back(top->Handle);
    for (HWND o : owned) DestroyWindow(o);
    if (!(w = Find(hwnd))) return TRUE;
    // Hiding through SetWindowPos repaints the parent and informs the observer while the window is
    // still intact.
    if (w->Style & WS_VISIBLE)
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!(w = Find(hwnd))) return TRUE;
    InputWindowUnusable(w);
    if (s.Active == hwnd) ActivateOtherThan(w);
    if (!(w = Find(hwnd))) return TRUE;
    SendDestroyMessages(w);
    if ((w = Find(hwnd))) FreeWindowTree(w);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w != nullptr;
}

// ---- procedures and longs ------------------------------------------------

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWindow* w = Find(hwnd);
    return w ? Send(w, msg, wParam, lParam) : 0;
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (TWindow* w = Find(hwnd)) {
        // If proc belongs to this window's chain, the call enters the chain at that link.
        // Otherwise the procedure is invoked directly. The chain call does not go through Send, so
        // it takes its own lock to keep the window's object alive.
        int index = w->Procs.Resolve(proc);
        if (index >= 0) {
            TWindowLock lock(w);
            return w->Procs.CallFrom(index, hwnd, msg, wParam, lParam);
        }
    }
    return InvokeWndProc(proc, hwnd, msg, wParam, lParam);
}

LONG_PTR GetWindowLongA(HWND hwnd, int index) {
    TWindow* w = Find(hwnd);
    if (!w) return 0;
    switch (index) {
        case GWL_WNDPROC: return WndProcToLong(w->Procs.Top());
        case GWL_HINSTANCE: return 0;
        // A top-level window answers with its owner and a child with its parent, as in GetParent.
        case GWL_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>(w->Parent == State().Desktop ? (w->Owner ? w->Owner->Handle : nullptr)
                                                                            : w->Parent->Handle);
        // The cast through LONG extends the sign, so a style with WS_POPUP, the highest bit, comes
        // out negative where LONG_PTR has 64 bits.
        case GWL_STYLE: return LONG_PTR(LONG(w->Style));
        case GWL_EXSTYLE: return LONG_PTR(LONG(w->ExStyle));
        case GWL_USERDATA: return w->UserData;
        case GWL_ID: return w->Id;
        default:
            // The whole value must fit into the extra bytes: with 8 of them and a LONG_PTR of 8
            // bytes, only index 0 passes. memcpy is used because the offset need not be aligned.
            if (index >= 0 && std::size_t(index) + sizeof(LONG_PTR) <= w->Extra.size()) {
                LONG_PTR v;
                std::memcpy(&v, w->Extra.data() + index, sizeof v);
                return v;
            }
            return 0;
    }
}

LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return 0;
    switch (index) {
        // Subclassing: the new procedure goes on top of the chain, and the result is what the
        // caller hands to CallWindowProcA to pass messages on.
        case GWL_WNDPROC: return WndProcToLong(w->Procs.Install(LongToWndProc(value)));
        case GWL_STYLE:
        case GWL_EXSTYLE: {
            DWORD& field = index == GWL_STYLE ? w->Style : w->ExStyle;
            STYLESTRUCT ss{field, DWORD(value)};
            if (index == GWL_EXSTYLE)  // top-most is changed through SetWindowPos only
                ss.styleNew = (ss.styleNew & ~WS_EX_TOPMOST) | (field & WS_EX_TOPMOST);
            // The handler may still alter styleNew, and its version is the one that gets stored.
            Send(w, WM_STYLECHANGING, WPARAM(index), reinterpret_cast<LPARAM>(&ss));
            if (!(w = Find(hwnd))) return 0;
            // The reference is taken anew from the window just looked up, as field was bound
            // before the message ran.
            DWORD& target = index == GWL_STYLE ? w->Style : w->ExStyle;
            DWORD old = target;
            target = ss.styleNew;
            Send(w, WM_STYLECHANGED, WPARAM(index), reinterpret_cast<LPARAM>(&ss));
            // Only a window that has just become disabled must give up focus and capture. The
            // style is read again, since the handler may have changed it.
            if ((w = Find(hwnd)) && index == GWL_STYLE && (old & WS_DISABLED) != (w->Style & WS_DISABLED) &&
                (w->Style & WS_DISABLED))
                InputWindowUnusable(w);
            return LONG_PTR(LONG(old));
        }
        case GWL_USERDATA: return std::exchange(w->UserData, value);
        case GWL_ID: return std::exchange(w->Id, value);
        // Changes the owner and not the parent, so it works for top-level windows only. A child
        // given as the owner is replaced by its top-level window, and a window cannot own itself.
        case GWL_HWNDPARENT: {
            if (w->Parent != State().Desktop) return 0;
            HWND old = w->Owner ? w->Owner->Handle : nullptr;
            TWindow* o = TopLevelOf(Find(reinterpret_cast<HWND>(value)));
            w->Owner = o == w ? nullptr : o;
            return reinterpret_cast<LONG_PTR>(old);
        }
        default:
            if (index >= 0 && std::size_t(index) + sizeof(LONG_PTR) <= w->Extra.size()) {
                LONG_PTR old;
                std::memcpy(&old, w->Extra.data() + index, sizeof old);
                std::memcpy(w->Extra.data() + index, &value, sizeof value);
                return old;
            }
            return 0;
    }
}

// ---- text ----------------------------------------------------------------

BOOL SetWindowTextA(HWND hwnd, const char* text) {
    TWindow* w = Find(hwnd);
    if (!w) return FALSE;
    // Goes through the window procedure, so a control can react to its new text. Null is passed on
    // as an empty string.
    return Send(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, char* buffer, int maxCount) {
    TWindow* w = Find(hwnd);
    if (!w || !buffer || maxCount <= 0) return 0;
    // A window that ignores WM_GETTEXT thus leaves an empty string instead of old buffer contents.
    buffer[0] = '\0';
    return int(Send(w, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w ? int(Send(w, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

std::string GetWindowText(HWND hwnd) {
    int n = GetWindowTextLengthA(hwnd);
    if (n <= 0) return {};
    // One extra character makes room for the terminator. The string is then cut to the count the
    // window reported, which may be less than the length it announced.
    std::string text(std::size_t(n) + 1, '\0');
    text.resize(std::size_t(GetWindowTextA(hwnd, text.data(), n + 1)));
    return text;
}

// Appends directly to the stored text: no WM_SETTEXT is sent, nothing is repainted and the
// observer is not told.
void AppendWindowText(HWND hwnd, std::string_view text) {
    if (TWindow* w = Find(hwnd)) w->Text += text;
}

// ---- relations -----------------------------------------------------------

HWND GetDesktopWindow() { return State().Desktop->Handle; }

// Gives the parent of a child and the owner of a top-level window. A window with WS_CHILD that
// sits directly on the desktop gets null.
HWND GetParent(HWND hwnd) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return nullptr;
    if (w->Parent != State().Desktop) return w->Parent->Handle;
    return (w->Style & WS_CHILD) || !w->Owner ? nullptr : w->Owner->Handle;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return nullptr;
    switch (flags) {
        // Unlike GetParent, this gives the desktop for a top-level window and ignores owners.
        case GA_PARENT: return w->Parent->Handle;
        case GA_ROOT: return TopLevelOf(w)->Handle;
        case GA_ROOTOWNER: {
            TWindow* t = TopLevelOf(w);
            while (t->Owner) t = t->Owner;
            return t->Handle;
        }
        default: return nullptr;
    }
}

// Moves the window in the tree without changing its WS_CHILD style. Returns the old parent, or
// null if the move was refused. A window cannot go beneath itself or one of its descendants, as
// the walks up the Parent chain would then not end.
HWND SetParent(HWND hwnd, HWND parentHandle) {
    TUserState& s = State();
    TWindow* w = Find(hwnd);
    TWindow* p = FindOrDesktop(parentHandle);
    if (!w || !p || w == s.Desktop || IsDescendantOf(p, w) || w->Destroying) return nullptr;
    TWindow* old = w->Parent;
    if (old == p) return old->Handle;
    const bool wasTop = old == s.Desktop, isTop = p == s.Desktop;
    if (IsVisibleChain(w)) {
        // Done while the window is still linked to the old parent, which has to repaint the area
        // it leaves.
        if (!wasTop) InvalidateRect(old->Handle, nullptr, TRUE);
        InputWindowUnusable(w);
    }
    // Only top-level windows can be active, so activation is passed on before the window becomes a
    // child.
    if (s.Active == hwnd && !isTop) ActivateOtherThan(w);
    auto& sib = old->Children;
    sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
    w->Parent = p;
    // Owners and the topmost band exist only on the desktop, so a window that becomes a child
    // loses both.
    if (!isTop) {
        w->Owner = nullptr;
        w->ExStyle &= ~WS_EX_TOPMOST;
    }
    p->Children.insert(p->Children.begin() + std::ptrdiff_t(BandStart(p, w->ExStyle & WS_EX_TOPMOST)), w);
    // The observer knows top-level windows only, so for it a window that becomes a child is
    // destroyed and one that becomes top-level is created, although the handle stays the same.
    if (wasTop && w->Announced && s.Observer) s.Observer->TopLevelDestroyed(hwnd);
    w->Announced = isTop;
    if (isTop && s.Observer) s.Observer->TopLevelCreated(hwnd);
    if (w->Style & WS_VISIBLE) InvalidateRect(hwnd, nullptr, TRUE);
    return old->Handle;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
    TWindow* w = Find(hwnd);
    if (!w) return nullptr;
    if (cmd == GW_CHILD) return w->Children.empty() ? nullptr : w->Children.front()->Handle;
    if (cmd == GW_OWNER) return w->Owner ? w->Owner->Handle : nullptr;
    if (cmd == GW_ENABLEDPOPUP) {
        // Finds the topmost visible and enabled window that w owns directly.
        for (TWindow* t : State().Desktop->Children)
            if (t->Owner == w && (t->Style & WS_VISIBLE) && !(t->Style & WS_DISABLED)) return t->Handle;
        return nullptr;
    }
    // The desktop has no siblings. Any other window is in its parent's list, so the search below
    // finds it.
    if (!w->Parent) return nullptr;
    const auto& sib = w->Parent->Children;
    auto it = std::find(sib.begin(), sib.end(), w);
    switch (cmd) {
        case GW_HWNDFIRST: return sib.front()->Handle;
        case GW_HWNDLAST: return sib.back()->Handle;
        case GW_HWNDNEXT: return (it + 1) == sib.end() ? nullptr : (*(it + 1))->Handle;
        case GW_HWNDPREV: return it == sib.begin() ? nullptr : (*(it - 1))->Handle;
        default: return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd) {
    TWindow* w = FindOrDesktop(hwnd);
    return w && !w->Children.empty() ? w->Children.front()->Handle : nullptr;
}

// Covers descendants at any depth. The walk stops before the desktop, so no window counts as a
// child of the desktop here.
BOOL IsChild(HWND parent, HWND hwnd) {
    TWindow* p = Find(parent);
    TWindow* w = Find(hwnd);
    if (!p || !w || p == w) return FALSE;
    for (TWindow* a = w->Parent; a && a != State().Desktop; a = a->Parent)
        if (a == p) return TRUE;
    return FALSE;
}

HWND GetDlgItem(HWND parent, int id) {
    TWindow* p = Find(parent);
    if (!p) return nullptr;
    // Direct children only. If two share an id, the one higher in the z-order wins.
    for (TWindow* c : p->Children)
        if (c->Id == id) return c->Handle;
    return nullptr;
}

// A top-level window has no control id, so it answers 0.
int GetDlgCtrlID(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w && w->Parent != State().Desktop ? int(w->Id) : 0;
}

BOOL EnumWindows(const std::function<bool(HWND)>& fn) {
    // The handles are copied first, so fn may create, destroy or restack windows. Those destroyed
    // meanwhile are left out, and new ones are not reported.
    std::vector<HWND> tops;
    for (TWindow* t : State().Desktop->Children) tops.push_back(t->Handle);
    for (HWND h : tops)
        if (Find(h) && !fn(h)) return FALSE;
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC fn, LPARAM lParam) {
    if (!fn) return FALSE;
    return EnumWindows([&](HWND h) { return fn(h, lParam) != FALSE; });
}

BOOL EnumChildWindows(HWND parent, const std::function<bool(HWND)>& fn) {
    // A null parent stands for the desktop, so this then visits every window below it.
    TWindow* p = FindOrDesktop(parent);
    if (!p) return FALSE;
    bool go = true;
    ForEachDescendant(p, fn, go);
    return go ? TRUE : FALSE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC fn, LPARAM lParam) {
    if (!fn) return FALSE;
    return EnumChildWindows(parent, [&](HWND h) { return fn(h, lParam) != FALSE; });
}

// A null argument matches anything. The class is compared without regard to case, the text
// exactly, and the topmost match wins.
HWND FindWindowA(const char* className, const char* windowName) {
    std::string key = className ? ClassKey(className) : std::string();
    for (TWindow* t : State().Desktop->Children) {
        if (className && ClassKey(t->Class->Name.c_str()) != key) continue;
        if (windowName && t->Text != windowName) continue;
        return t->Handle;
    }
    return nullptr;
}

// ---- the layer -----------------------------------------------------------

void SetDesktopSize(int width, int height) {
    TUserState& s = State();
    // The screen is kept at least one pixel wide and high, whatever the caller passes.
    s.ScreenWidth = std::max(1, ClampSize(width));
    s.ScreenHeight = std::max(1, ClampSize(height));
    s.Desktop->Rect = s.Desktop->Client = {0, 0, s.ScreenWidth, s.ScreenHeight};
    SetScreenSize(s.ScreenWidth, s.ScreenHeight);
}

void ResetWindowLayer() {
    TUserState& s = State();
    // Handlers may create new windows while the old ones are destroyed, so the desktop is cleared
    // in several passes. The limit ends the loop if they keep doing so.
    for (int pass = 0; pass < 4 && !s.Desktop->Children.empty(); ++pass) {
        std::vector<HWND> tops;
        for (TWindow* t : s.Desktop->Children) tops.push_back(t->Handle);
        for (HWND h : tops) DestroyWindow(h);
    }
    for (auto it = s.Classes.begin(); it != s.Classes.end();) {
        // A class that still has windows stays, because they point at it.
        if (!it->second->System && it->second->Windows == 0)
            it = s.Classes.erase(it);
        else
            ++it;
    }
    // The units are reset after the windows have gone, since destroying windows still calls into
    // them. The handle and atom counters are left running, so a handle from before the reset does
    // not match a new window.
    ResetQueue();
    ResetTimers();
    ResetInput();
    ResetMenus();
    ResetClipboard();
    ResetSessionEntries();
    s.Active = s.Focus = s.Capture = nullptr;
    // Cleared only now, so the observer has still heard of the windows destroyed above.
    s.Observer = nullptr;
    s.CascadeStep = 0;
    SetDesktopSize(1024, 768);
}

}  // namespace tamarin
