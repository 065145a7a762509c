// Tracking menus: the pop-up windows and the modal loop of TrackPopupMenu,
// the menu bar and the system menu.
#include <algorithm>
#include <cctype>
#include <memory>

#include "host/user/Frame.h"
#include "host/user/Input.h"
#include "host/user/MenuObject.h"
#include "host/user/MessageQueue.h"
#include "host/user/NonClient.h"
#include "host/user/Paint.h"
#include "host/user/SessionState.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace {

// The platform's own class name for menu windows.
constexpr char kMenuClass[] = "#32768";

// One open pop-up. Its window keeps a pointer to this object in GWL_USERDATA, so the object must
// not move while the window lives. Screen is in screen coordinates, Layout is relative to the
// window, and Sel is -1 while no item is selected.
struct TLevel {
    HMENU Menu = nullptr;
    bool System = false;
    HWND Window = nullptr;
    TRect Screen;
    TMenuLayout Layout;
    int Sel = -1;
};

LRESULT MenuWindowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        // A click must not activate the pop-up: Run leaves its loop as soon as the active window
        // changes.
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        // PaintPopup fills the whole window, so erasing first would just flicker.
        case WM_ERASEBKGND: return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            // Null before OpenLevel has stored the pointer and after CloseFrom has cleared it;
            // such a paint just validates the window. The menu is looked up by handle for each
            // paint because it may be destroyed while it is shown.
            const auto* level = reinterpret_cast<const TLevel*>(GetWindowLongA(h, GWL_USERDATA));
            if (dc && level)
                if (const TMenu* m = FindMenu(level->Menu)) PaintPopup(dc, *m, level->Layout, level->Sel);
            EndPaint(h, &ps);
            return 0;
        }
        default: return DefWindowProcA(h, msg, wParam, lParam);
    }
}

void EnsureMenuClass() {
    WNDCLASSA wc;
    // Registered the first time a pop-up opens and found here afterwards.
    if (GetClassInfoA(nullptr, kMenuClass, &wc)) return;
    wc = WNDCLASSA{};
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = MenuWindowProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kMenuClass;
    RegisterClassA(&wc);
}

TRect ScreenArea() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// Only ASCII letters are folded; std::tolower is undefined for values beyond unsigned char, so
// larger code points pass unchanged.
char32_t Lower(char32_t c) { return c < 128 ? char32_t(std::tolower(int(c))) : c; }

class TTracker;

// The menu being tracked: the window layer tracks one at a time.
struct TMenuTracking : TSessionEntry {
    // Points to the tracker on the stack of Track while a menu is tracked, null otherwise. That
    // makes it the test for "a menu is open" as well.
    TTracker* Tracker = nullptr;
};

TTracker*& Tracking() { return SessionEntry<TMenuTracking>().Tracker; }

// One tracking session. Track starts it through StartPopup or StartBar, then calls Run, or Cancel
// if the start failed. Input handlers change the selection and the stack of levels; choosing or
// dismissing merely sets FDone, and Leave does the cleaning up and posts the command.
class TTracker {
public:
    TTracker(HWND owner, UINT flags) : FOwner(owner), FFlags(flags), FNotify(!(flags & TPM_NONOTIFY)) {}

    HWND Owner() const { return FOwner; }
    HMENU Bar() const { return FBar; }
    int BarSel() const { return FBarSel; }

    // TrackPopupMenu: the first level at the point, placed by the flags.
    bool StartPopup(HMENU menu, TPoint pt, const TRect* exclude) {
        // Looked up before Enter, so an unknown menu fails without the owner seeing any message. A
        // failure after Enter is closed by Cancel.
        TMenu* m = FindMenu(menu);
        if (!m) return false;
        Enter(true, menu);
        if (!OpenLevel(menu, m->System, 0, [&](TSize size) { return PlaceAtPoint(size, pt, exclude); })) return false;
        FCapture = FLevels.front()->Window;
        return true;
    }

    // The menu bar of the owner; item opened (open) or only selected.
    bool StartBar(int item, bool open, bool selectFirst) {
        TWindow* w = Find(FOwner);
        if (!w || !FindMenu(w->Menu)) return false;
        FBar = w->Menu;
        Enter(false, FBar);
        // With a bar the owner holds the capture for the whole session, even while pop-ups are
        // open. Mouse input is matched to the levels by screen position, so the receiving window
        // does not matter.
        FCapture = FOwner;
        SelectBar(item, open, selectFirst);
        return true;
    }

    // The modal loop; returns the chosen command (0: dismissed).
    UINT Run() {
        // With the capture set, presses outside the menu arrive here too and can dismiss it.
        SetCapture(FCapture);
        const HWND active = GetActiveWindow();
        // The current hook can be read only by replacing it, so it is swapped out and put straight
        // back.
        const TMessageWaitHook hook = SetMessageWaitHook(nullptr);
        SetMessageWaitHook(hook);
        while (!FDone) {
            // Handlers run inside this loop and may destroy the owner, take the capture or
            // activate another window; any of these dismisses the menu.
            if (!Find(FOwner) || GetCapture() != FCapture || GetActiveWindow() != active) break;
            MSG m;
            if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
                // Without a wait hook an empty queue would stay empty, so the menu is dismissed
                // instead of waiting for ever.
                if (!hook) break;  // nothing could ever arrive
                WaitMessage();
                continue;
            }
            if (m.message == WM_QUIT) {
                // The quit message was taken from the queue here; posting it again lets the outer
                // message loop end as well.
                PostQuitMessage(int(m.wParam));
                break;
            }
            Handle(m);
        }
        Leave();
        return FChosen;
    }

    // Sets a flag that Run tests before its next message, so this can be called from a handler
    // running inside the loop, with the levels still in use.
    void End() { FDone = true; }

    // A start that failed after the loop was entered.
    UINT Cancel() {
        // Pairs the WM_ENTERMENULOOP already sent with its WM_EXITMENULOOP. FChosen is still 0
        // then, so no command is posted.
        if (FEntered) Leave();
        return 0;
    }

private:
    HWND FOwner;
    UINT FFlags;
    // False with TPM_NONOTIFY: the owner then gets no WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT
    // or WM_MENUCHAR and no posted command. The enter and exit messages are sent regardless.
    bool FNotify;
    bool FPopupMode = true;
    // Null while a pop-up is tracked on its own; the input code tells the two modes apart by it.
    HMENU FBar = nullptr;
    int FBarSel = -1;
    // The window that must hold the capture; Run stops when another one has it.
    HWND FCapture = nullptr;
    // The open pop-ups, outermost first, each a submenu of the one before. They are held by
    // pointer so that their addresses survive growth of the vector.
    std::vector<std::unique_ptr<TLevel>> FLevels;
    bool FDone = false;
    bool FEntered = false;
    // 0 stands for "nothing chosen", so an item whose Id is 0 ends the loop without a command.
    UINT FChosen = 0;
    bool FChosenSystem = false;
    bool FChosenByMouse = false;
    // Screen point of the choosing click, used for WM_SYSCOMMAND when FChosenByMouse is set.
    TPoint FChosenAt;

    // ---- entering and leaving ----------------------------------------------

    void Enter(bool popup, HMENU root) {
        FPopupMode = popup;
        FEntered = true;
        SendMessageA(FOwner, WM_ENTERMENULOOP, popup ? TRUE : FALSE, 0);
        if (FNotify) SendMessageA(FOwner, WM_INITMENU, reinterpret_cast<WPARAM>(root), 0);
    }

    void Leave() {
        // The capture is given up before the windows close, and only if it is still ours. Clearing
        // FCapture then keeps CloseFrom from handing the capture to the owner.
        if (FCapture && GetCapture() == FCapture) ReleaseCapture();
        FCapture = nullptr;
        CloseFrom(0);
        if (FBar) SetBarSel(-1);
        // Flags of 0xFFFF with a null menu are the platform's sign that the menu has closed.
        if (FNotify) SendMessageA(FOwner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        SendMessageA(FOwner, WM_EXITMENULOOP, FPopupMode ? TRUE : FALSE, 0);
        // Posted, not sent, and after the exit message: the handler runs once the tracker is gone
        // and can open another menu itself. With TPM_RETURNCMD the caller gets the number as a
        // return value instead.
        if (FChosen && FNotify && !(FFlags & TPM_RETURNCMD)) {
            if (FChosenSystem)
                PostMessageA(FOwner, WM_SYSCOMMAND, FChosen, FChosenByMouse ? PointToLParam(FChosenAt) : 0);
            else
                PostMessageA(FOwner, WM_COMMAND, MAKEWPARAM(int(FChosen), 0), 0);
        }
    }

    // ---- placement -----------------------------------------------------------

    TPoint PlaceAtPoint(TSize size, TPoint pt, const TRect* exclude) const {
        // The flags align the menu to pt, then it is moved off the excluded rectangle and finally
        // onto the screen. On a 640 x 480 screen a left-aligned 100 x 200 menu at (600, 400) would
        // end at 700 and 600, so it opens upwards at y = 200 and is pushed left to x = 540.
        const int w = int(size.cx), h = int(size.cy);
        int x = pt.x, y = pt.y;
        if (FFlags & TPM_CENTERALIGN) x -= w / 2;
        else if (FFlags & TPM_RIGHTALIGN) x -= w;
        if (FFlags & TPM_VCENTERALIGN) y -= h / 2;
        else if (FFlags & TPM_BOTTOMALIGN) y -= h;
        const TRect screen = ScreenArea();
        // The excluded rectangle matters just when the menu would cover part of it. TPM_VERTICAL
        // moves the menu below it, or above without room; otherwise it goes to the right, or to
        // the left.
        if (exclude && !RectIsEmpty(RectIntersection({x, y, x + w, y + h}, *exclude))) {
            if (FFlags & TPM_VERTICAL)
                y = exclude->Bottom + h <= screen.Bottom ? exclude->Bottom : exclude->Top - h;
            else
                x = exclude->Right + w <= screen.Right ? exclude->Right : exclude->Left - w;
        }
        // Kept on the screen: a menu that would run off the bottom opens upwards.
        if (y + h > screen.Bottom) y = pt.y - h >= 0 ? pt.y - h : screen.Bottom - h;
        if (x + w > screen.Right) x = screen.Right - w;
        // A menu larger than the screen keeps its top-left corner visible.
        return {std::max(0, x), std::max(0, y)};
    }

    // A submenu beside the item that opens it (to the left when there is no room).
    TPoint PlaceBeside(TSize size, const TRect& item) const {
        const TRect screen = ScreenArea();
        // Raised by the frame's thickness so that the submenu's first item lines up with the
        // opening row: for a row at 100 the window starts at 97 and its first item at 100.
        int x = item.Right + kPopupFrame, y = item.Top - kPopupFrame;
        if (x + size.cx > screen.Right) x = item.Left - kPopupFrame - int(size.cx);
        if (y + size.cy > screen.Bottom) y = screen.Bottom - int(size.cy);
        return {std::max(0, x), std::max(0, y)};
    }

    // A bar item's pop-up below the item (above when there is no room).
    TPoint PlaceBelow(TSize size, const TRect& item) const {
        const TRect screen = ScreenArea();
        int x = item.Left, y = item.Bottom;
        if (y + size.cy > screen.Bottom) y = item.Top - int(size.cy);
        if (x + size.cx > screen.Right) x = screen.Right - int(size.cx);
        return {std::max(0, x), std::max(0, y)};
    }

    // ---- levels --------------------------------------------------------------

    template <class Place>
    bool OpenLevel(HMENU menu, bool system, int indexInParent, Place place) {
        // The order matters: the system menu's states are set first, then the owner may change the
        // menu in WM_INITMENUPOPUP, and only then is it looked up and measured.
        if (system) UpdateSystemMenu(FOwner, menu);
        if (FNotify)
            SendMessageA(FOwner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                         MAKELPARAM(indexInParent, system ? 1 : 0));
        TMenu* m = FindMenu(menu);
        TWindow* owner = Find(FOwner);
        // The handler may have destroyed the menu or the owner, or left no items; then no window
        // is made.
        if (!m || m->Items.empty() || !owner) return false;
        auto level = std::make_unique<TLevel>();
        level->Menu = menu;
        level->System = system;
        level->Layout = LayoutPopup(*m);
        // The position depends on the size, which is known only now, so callers pass a function
        // and not a point.
        const TPoint at = place(TSize{level->Layout.Width, level->Layout.Height});
        level->Screen = {at.x, at.y, at.x + level->Layout.Width, at.y + level->Layout.Height};
        EnsureMenuClass();
        TWindow* top = TopLevelOf(owner);
        level->Window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kMenuClass, "", WS_POPUP,
                                        at.x, at.y, level->Layout.Width, level->Layout.Height,
                                        top ? top->Handle : nullptr, nullptr, nullptr, nullptr);
        if (!level->Window) return false;
        // Stored before the window is shown so that its first paint finds the level. The address
        // stays the same when the unique_ptr moves into the vector.
        SetWindowLongA(level->Window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(level.get()));
        // Shown without activation, since a change of the active window ends the loop.
        ShowWindow(level->Window, SW_SHOWNA);
        FLevels.push_back(std::move(level));
        return true;
    }

    // Closes the levels from the deepest up to and including index; 0 closes them all.
    void CloseFrom(std::size_t index) {
        while (FLevels.size() > index) {
            const HWND h = FLevels.back()->Window;
            // Cleared before the level is freed, so a message during destruction cannot reach it.
            SetWindowLongA(h, GWL_USERDATA, 0);
            if (h == FCapture) {
                // The capture passes to the owner together with FCapture, so Run still finds the
                // two equal.
                FCapture = FOwner;
                SetCapture(FOwner);
            }
            DestroyWindow(h);
            FLevels.pop_back();
        }
    }

    // Null for -1, for an index out of range and for a destroyed menu. The pointer leads into the
    // menu's item vector and is good only until the items change.
    const TMenuItem* ItemOf(const TLevel& l, int index) const {
        const TMenu* m = FindMenu(l.Menu);
        return m && index >= 0 && std::size_t(index) < m->Items.size() ? &m->Items[std::size_t(index)] : nullptr;
    }

    void NotifySelect(HMENU menu, const TMenuItem& item, int index, bool system, bool byMouse) {
        if (!FNotify) return;
        UINT flags = (item.Flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_BITMAP | MF_POPUP | MF_OWNERDRAW |
                                    MF_SEPARATOR)) | MF_HILITE;
        if (system) flags |= MF_SYSMENU;
        if (byMouse) flags |= MF_MOUSESELECT;
        // Items with a submenu are reported by position, the others by their command number, as
        // WM_MENUSELECT defines it.
        const int what = item.IsPopup() ? index : int(item.Id);
        SendMessageA(FOwner, WM_MENUSELECT, MAKEWPARAM(what, int(flags)), reinterpret_cast<LPARAM>(menu));
    }

    void Select(std::size_t li, int index, bool byMouse) {
        if (li >= FLevels.size()) return;
        TLevel& l = *FLevels[li];
        // Leaving early keeps an open submenu in place while the mouse moves within its row.
        if (l.Sel == index) return;
        // The deeper levels belong to the item that was selected until now.
        CloseFrom(li + 1);
        l.Sel = index;
        InvalidateRect(l.Window, nullptr, FALSE);
        if (const TMenuItem* item = ItemOf(l, index)) NotifySelect(l.Menu, *item, index, l.System, byMouse);
    }

    // Opens the submenu of the selected item of level li.
    void OpenSelected(std::size_t li, bool selectFirst) {
        if (li >= FLevels.size()) return;
        // Hovering opened the submenu without a selection; opening it again by key just moves into
        // it.
        if (FLevels.size() > li + 1) {  // already open
            if (selectFirst && FLevels[li + 1]->Sel < 0) MoveSelection(li + 1, +1);
            return;
        }
        TLevel& l = *FLevels[li];
        const TMenuItem* item = ItemOf(l, l.Sel);
        if (!item || !item->IsPopup() || !item->IsEnabled()) return;
        const TRect row = RectOffset(l.Layout.Items[std::size_t(l.Sel)], l.Screen.Left, l.Screen.Top);
        // Spans the whole window, so the submenu is placed from the window's edges and not from
        // the row's, which lie a frame's thickness further in.
        const TRect beside{l.Screen.Left, row.Top, l.Screen.Right, row.Bottom};
        if (OpenLevel(item->SubMenu, l.System, l.Sel, [&](TSize size) { return PlaceBeside(size, beside); }) &&
            selectFirst)
            MoveSelection(FLevels.size() - 1, +1);
    }

    void MoveSelection(std::size_t li, int step) {
        TLevel& l = *FLevels[li];
        const TMenu* m = FindMenu(l.Menu);
        if (!m || m->Items.empty()) return;
        const int n = int(m->Items.size());
        // Without a selection the start lies just outside the list: with 4 items, down gives (-1 +
        // 1) = 0 and up gives 4 - 1 = 3. From item 0, up gives (-1 % 4 + 4) % 4 = 3. Separators
        // are skipped, disabled items are not, and a menu of separators alone ends after n tries.
        int i = l.Sel < 0 ? (step > 0 ? -1 : n) : l.Sel;
        for (int tries = 0; tries < n; ++tries) {
            i = ((i + step) % n + n) % n;
            if (!m->Items[std::size_t(i)].IsSeparator()) {
                Select(li, i, false);
                return;
            }
        }
    }

    // An item with a submenu opens it instead of ending the loop; a disabled item does nothing and
    // leaves the menu open.
    void Choose(std::size_t li, bool byMouse, TPoint at) {
        TLevel& l = *FLevels[li];
        const TMenuItem* item = ItemOf(l, l.Sel);
        if (!item || item->IsSeparator()) return;
        if (item->IsPopup()) {
            OpenSelected(li, true);
            return;
        }
        if (!item->IsEnabled()) return;
        FChosen = UINT(item->Id);
        FChosenSystem = l.System;
        FChosenByMouse = byMouse;
        FChosenAt = at;
        FDone = true;
    }

    // ---- the bar -------------------------------------------------------------

    TRect BarItemOnScreen(int index) const {
        TWindow* w = Find(FOwner);
        TMenu* bar = FindMenu(FBar);
        if (!w || !bar) return {};
        // The layout is relative to the bar, the bar to the window, the window to the screen, so
        // the offsets add up: an item at x = 40 in a bar at 4 in a window at 100 starts at 144.
        const TRect place = MenuBarRect(w);
        const TMenuLayout layout = LayoutBar(*bar, place.Width());
        if (index < 0 || std::size_t(index) >= layout.Items.size()) return {};
        const TPoint o = ScreenOrigin(w);
        return RectOffset(layout.Items[std::size_t(index)], o.x + place.Left, o.y + place.Top);
    }

    int BarItemAt(TPoint pt) const {
        const TMenu* bar = FindMenu(FBar);
        if (!bar) return -1;
        for (int i = 0; i < int(bar->Items.size()); ++i)
            if (RectContains(BarItemOnScreen(i), pt)) return i;
        return -1;
    }

    void SetBarSel(int index) {
        if (FBarSel == index) return;
        FBarSel = index;
        // MenuBarSelection reports FBarSel to the painting code, so the frame has to be redrawn
        // for the change to show.
        if (TWindow* w = Find(FOwner)) InvalidateFrame(w);
    }

    void SelectBar(int index, bool open, bool selectFirst) {
        const TMenu* bar = FindMenu(FBar);
        if (!bar || bar->Items.empty()) return;
        const int n = int(bar->Items.size());
        // Wraps both ways, so callers can pass FBarSel - 1 or + 1 unchecked: with 5 items, -1
        // becomes 4 and 5 becomes 0.
        index = ((index % n) + n) % n;
        // The item is selected already, and either no opening is asked for or a pop-up is open.
        if (index == FBarSel && (!open || !FLevels.empty())) return;
        CloseFrom(0);
        SetBarSel(index);
        // A copy, because the owner's WM_MENUSELECT handler may change the menu before the item is
        // used again.
        const TMenuItem item = bar->Items[std::size_t(index)];
        NotifySelect(FBar, item, index, false, false);
        if (!open || !item.IsPopup() || !item.IsEnabled()) return;
        const TRect cell = BarItemOnScreen(index);
        if (OpenLevel(item.SubMenu, false, index, [&](TSize size) { return PlaceBelow(size, cell); }) && selectFirst)
            MoveSelection(0, +1);
    }

    void ChooseBar(bool byMouse, TPoint at) {
        const TMenu* bar = FindMenu(FBar);
        if (!bar || FBarSel < 0 || std::size_t(FBarSel) >= bar->Items.size()) return;
        const TMenuItem& item = bar->Items[std::size_t(FBarSel)];
        if (item.IsPopup()) {
            // Does nothing if the pop-up is open already, so releasing the button after the press
            // that opened it leaves it open.
            SelectBar(FBarSel, true, true);
            return;
        }
        if (item.IsSeparator() || !item.IsEnabled()) return;
        FChosen = UINT(item.Id);
        FChosenByMouse = byMouse;
        FChosenAt = at;
        FDone = true;
    }

    // ---- input ---------------------------------------------------------------

    // The deepest level under pt and the item there (-1: none).
    bool LevelAt(TPoint pt, std::size_t& li, int& item) const {
        // Searched from the deepest level because a submenu may lie over its parent. A point on a
        // frame yields true with item -1.
        for (std::size_t i = FLevels.size(); i-- > 0;) {
            const TLevel& l = *FLevels[i];
            if (!RectContains(l.Screen, pt)) continue;
            li = i;
            item = -1;
            const TPoint local{pt.x - l.Screen.Left, pt.y - l.Screen.Top};
            for (std::size_t k = 0; k < l.Layout.Items.size(); ++k)
                if (RectContains(l.Layout.Items[k], local)) item = int(k);
            return true;
        }
        return false;
    }

    bool Chooses(UINT button) const {
        // The left button chooses in any case, the right one just with TPM_RIGHTBUTTON.
        return button == WM_LBUTTONUP || ((FFlags & TPM_RIGHTBUTTON) && button == WM_RBUTTONUP);
    }

    void OnMouse(UINT msg, TPoint pt) {
        std::size_t li = 0;
        int item = -1;
        const bool inLevel = LevelAt(pt, li, item);
        // A quick second press arrives as a double click and has to count as a press.
        const bool down = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN ||
                          msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
        const bool up = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP;
        if (inLevel) {
            const TMenuItem* it = ItemOf(*FLevels[li], item);
            if (it && !it->IsSeparator()) {
                Select(li, item, true);
                // Hovering or pressing opens a submenu; a release does not reopen it. Commands are
                // chosen on release, so press, drag and release works as well as two clicks.
                if (it->IsPopup() && !up) OpenSelected(li, false);
                if (up && Chooses(msg) && !it->IsPopup()) Choose(li, true, pt);
            } else if (!it && li + 1 == FLevels.size()) {
                // On the deepest level's frame nothing is selected. A shallower level keeps its
                // selection, which its open submenu hangs on.
                Select(li, -1, true);
            }
            return;
        }
        const int barItem = FBar ? BarItemAt(pt) : -1;
        if (barItem >= 0) {
            if (down && barItem == FBarSel && !FLevels.empty()) {
                FDone = true;  // a second press on the open item closes the menu
            } else if (down || (msg == WM_MOUSEMOVE && !FLevels.empty() && barItem != FBarSel)) {
                // A press opens the item. Mere movement follows the bar just while a pop-up is
                // open, so passing over a selected but closed bar opens nothing.
                SelectBar(barItem, true, false);
            } else if (up && Chooses(msg) && barItem == FBarSel) {
                ChooseBar(true, pt);
            }
            return;
        }
        if (down) {
            FDone = true;  // a press outside dismisses (and is not passed on)
            return;
        }
        if (msg == WM_MOUSEMOVE && !FLevels.empty()) {
            TLevel& last = *FLevels.back();
            const TMenuItem* sel = ItemOf(last, last.Sel);
            // Leaving the menus drops a selected command, but an item with a submenu stays
            // selected.
            if (sel && !sel->IsPopup()) Select(FLevels.size() - 1, -1, true);
        }
    }

    void OnKey(UINT vk) {
        const bool any = !FLevels.empty();
        const std::size_t d = any ? FLevels.size() - 1 : 0;
        switch (vk) {
            case VK_ESCAPE:
                // Closes one level at a time. The last pop-up of a bar closes back to the selected
                // bar item; a second Escape, or the first on a lone pop-up, ends tracking.
                if (FLevels.size() > 1 || (any && FBar)) CloseFrom(d);
                else FDone = true;
                break;
            case VK_UP: case VK_DOWN:
                if (any) MoveSelection(d, vk == VK_DOWN ? +1 : -1);
                else if (FBar && vk == VK_DOWN) SelectBar(FBarSel, true, true);
                break;
            case VK_RIGHT:
                if (any && ItemOf(*FLevels[d], FLevels[d]->Sel) && ItemOf(*FLevels[d], FLevels[d]->Sel)->IsPopup())
                    OpenSelected(d, true);
                else if (FBar)
                    SelectBar(FBarSel + 1, any, true);
                break;
            case VK_LEFT:
                if (FLevels.size() > 1) CloseFrom(d);
                else if (FBar) SelectBar(FBarSel - 1, any, true);
                break;
            case VK_RETURN:
                // An empty point goes along because the keyboard has no click position.
                if (any && FLevels[d]->Sel >= 0) Choose(d, false, {});
                else if (!any && FBar) ChooseBar(false, {});
                break;
            case VK_MENU: case VK_F10: FDone = true; break;
            default: break;
        }
    }

    void OnChar(char32_t ch) {
        // Control characters such as Enter and Escape have already been handled as keys in OnKey.
        if (ch < ' ') return;
        ch = Lower(ch);
        const bool any = !FLevels.empty();
        const HMENU menu = any ? FLevels.back()->Menu : FBar;
        const TMenu* m = FindMenu(menu);
        if (!m) return;
        const int current = any ? FLevels.back()->Sel : FBarSel;
        std::vector<int> matches;
        for (int i = 0; i < int(m->Items.size()); ++i)
            if (m->Items[std::size_t(i)].AccessKey() == ch) matches.push_back(i);
        int target = -1;
        bool execute = false;
        if (!matches.empty()) {
            // Several items with the key: each press selects the next of them.
            auto next = std::upper_bound(matches.begin(), matches.end(), current);
            // The first match beyond the current item, else the first of all: with matches 1, 4
            // and 6, current 4 gives 6, and 6 or -1 gives 1.
            target = next == matches.end() ? matches.front() : *next;
            // A key shared by several items only moves the selection, since it is not clear which
            // one is meant.
            execute = matches.size() == 1;
        } else if (FNotify) {
            const UINT kind = (any ? UINT(MF_POPUP) : 0u) | (any && FLevels.back()->System ? UINT(MF_SYSMENU) : 0u);
            // The owner answers for a key no item has: the action in the high word, the item's
            // position in the low word.
            const LRESULT r = SendMessageA(FOwner, WM_MENUCHAR, MAKEWPARAM(int(ch), int(kind)),
                                           reinterpret_cast<LPARAM>(menu));
            const UINT answer = HIWORD(std::uintptr_t(r));
            if (answer == MNC_CLOSE) FDone = true;
            if (answer == MNC_EXECUTE || answer == MNC_SELECT) {
                target = LOWORD(std::uintptr_t(r));
                execute = answer == MNC_EXECUTE;
            }
        }
        // Checked again because the owner's handler may have destroyed or shortened the menu, or
        // answered with a position that does not exist.
        if (target < 0 || !FindMenu(menu) || std::size_t(target) >= FindMenu(menu)->Items.size()) return;
        if (any) {
            Select(FLevels.size() - 1, target, false);
            if (execute) Choose(FLevels.size() - 1, false, {});
        } else {
            SelectBar(target, true, true);
            if (execute) ChooseBar(false, {});
        }
    }

    void Handle(MSG& m) {
        const UINT msg = m.message;
        if ((msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK)) {
            // Frame messages run in the same order as the client ones, so a shift converts them:
            // WM_NCLBUTTONDOWN, 0xA1 - 0xA0 + 0x200, is 0x201, WM_LBUTTONDOWN.
            const UINT clientMsg =
                msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK ? UINT(msg - WM_NCMOUSEMOVE + WM_MOUSEMOVE) : msg;
            // m.pt is in screen coordinates, whichever window the message was meant for.
            OnMouse(clientMsg, m.pt);
        } else if (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) {
            // Makes the character message that later reaches OnChar, where access keys are
            // matched.
            TranslateMessage(&m);
            OnKey(UINT(m.wParam));
        } else if (msg == WM_CHAR || msg == WM_SYSCHAR) {
            OnChar(char32_t(m.wParam));
        } else if (msg != WM_KEYUP && msg != WM_SYSKEYUP) {
            // Paints, timers and the rest go on as usual while the menu is open; key releases are
            // swallowed.
            DispatchMessageA(&m);
        }
    }
};

// Runs a tracker made by start; returns the chosen command.
template <class Start>
UINT Track(HWND owner, UINT flags, Start start) {
    // One menu at a time: a handler inside the loop that tries to open another gets 0.
    if (Tracking() || !Find(owner)) return 0;
    TTracker t(owner, flags);
    // Set before start runs, because starting sends messages whose handlers may call EndMenu or
    // paint the bar.
    Tracking() = &t;
    UINT chosen = 0;
    chosen = start(t) ? t.Run() : t.Cancel();
    if (Tracking() == &t) Tracking() = nullptr;
    return chosen;
}

}  // namespace

namespace user_internal {

int MenuBarSelection(HWND hwnd) {
    const TTracker* t = Tracking();
    // -1 for other windows and while a lone pop-up, such as the system menu, is tracked.
    return t && t->Owner() == hwnd && t->Bar() ? t->BarSel() : -1;
}

void TrackMenuBarByMouse(HWND hwnd, TPoint pt) {
    TWindow* w = Find(hwnd);
    TMenu* bar = w ? FindMenu(w->Menu) : nullptr;
    if (!bar) return;
    const TRect place = MenuBarRect(w);
    const TMenuLayout layout = LayoutBar(*bar, place.Width());
    const TPoint o = ScreenOrigin(w);
    int item = -1;
    for (std::size_t i = 0; i < layout.Items.size(); ++i)
        if (RectContains(RectOffset(layout.Items[i], o.x + place.Left, o.y + place.Top), pt)) item = int(i);
    // A press on an empty part of the bar starts nothing.
    if (item < 0) return;
    Track(hwnd, 0, [&](TTracker& t) { return t.StartBar(item, true, false); });
}

void TrackMenuBarByKey(HWND hwnd, char32_t key) {
    TWindow* w = Find(hwnd);
    if (!w) return;
    if (key == ' ') {
        if (w->Style & WS_SYSMENU) TrackSystemMenu(hwnd);
        return;
    }
    TMenu* bar = FindMenu(w->Menu);
    if (!bar || bar->Items.empty()) return;
    int item = 0;
    if (key) {
        item = -1;
        for (std::size_t i = 0; i < bar->Items.size() && item < 0; ++i)
            if (bar->Items[i].AccessKey() == Lower(key)) item = int(i);
        // No item has this access key, so no tracking starts and no message is sent.
        if (item < 0) return;
    }
    const bool isCommand = !bar->Items[std::size_t(item)].IsPopup();
    if (key && isCommand) {
        // Alt+key on a command in the bar itself chooses it at once.
        const TMenuItem& chosen = bar->Items[std::size_t(item)];
        if (chosen.IsEnabled() && !chosen.IsSeparator()) PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(int(chosen.Id), 0), 0);
        return;
    }
    // Key 0 selects the first item without opening it; an access key opens the pop-up with its
    // first item selected.
    Track(hwnd, 0, [&](TTracker& t) { return t.StartBar(item, key != 0, true); });
}

void TrackSystemMenu(HWND hwnd) {
    TWindow* w = Find(hwnd);
    HMENU sys = GetSystemMenu(hwnd, FALSE);
    if (!w || !sys) return;
    const TFrameInsets f = FrameInsets(w->Style, w->ExStyle);
    const TPoint o = ScreenOrigin(w);
    const TPoint at{o.x + f.Border, o.y + f.Border + f.CaptionHeight};
    Track(hwnd, 0, [&](TTracker& t) { return t.StartPopup(sys, at, nullptr); });
}

}  // namespace user_internal

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND hwnd, const TPMPARAMS* params) {
    if (!FindMenu(menu) || !Find(hwnd) || Tracking()) return FALSE;
    // Track returns 0 for a dismissed menu and for a failed start alike; this flag tells them
    // apart for the plain TRUE or FALSE result.
    bool started = false;
    const TRect exclude = params ? ClampRect(params->rcExclude) : TRect{};
    const UINT chosen = Track(hwnd, flags, [&](TTracker& t) {
        return started = t.StartPopup(menu, ClampPoint({x, y}), params ? &exclude : nullptr);
    });
    if (flags & TPM_RETURNCMD) return BOOL(chosen);
    return started ? TRUE : FALSE;
}

// The reserved number and the rectangle are ignored.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND hwnd, const TRect*) {
    return TrackPopupMenuEx(menu, flags, x, y, hwnd, nullptr);
}

BOOL EndMenu() {
    if (!Tracking()) return FALSE;
    // Returns at once with the menu still on screen; the loop in Run closes it when control gets
    // back there.
    Tracking()->End();
    return TRUE;
}

}  // namespace tamarin
