// Placement, z-order, showing, minimising and maximising, enabling,
// coordinates and windows at a point.
#include <algorithm>

#include "host/user/Frame.h"
#include "host/user/Input.h"
#include "host/user/Paint.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace {

// The desktop's own Parent is null, so the desktop does not count as top-level here.
bool IsTopLevel(const TWindow* w) { return w->Parent == State().Desktop; }

// The topmost windows form a band at the front of the desktop's children, so their number is also
// the index of the first ordinary window. ApplyZOrder asks after taking the window itself out of
// the list, so that window is not counted. Under any other parent there is no band and the answer
// is 0.
std::size_t TopmostCount(const TWindow* parent) {
    std::size_t n = 0;
    if (parent != State().Desktop) return 0;
    for (TWindow* c : parent->Children)
        if (c->ExStyle & WS_EX_TOPMOST) ++n;
    return n;
}

// Follows the whole chain of owners, so a dialog of a dialog also belongs to the first owner. The
// walk starts at w's owner, not at w.
bool IsOwnedBy(const TWindow* w, const TWindow* owner) {
    for (const TWindow* o = w->Owner; o; o = o->Owner)
        if (o == owner) return true;
    return false;
}

// Windows owned by a top-level window stay above it (of the same band):
// those below it move to just above it, keeping their order among
// themselves. Returns whether anything moved.
bool RaiseOwnedAbove(TWindow* owner) {
    // With the children A, O, X, P and P owned by O, P is lifted and the list becomes A, P, O, X.
    auto& sib = owner->Parent->Children;
    auto at = std::find(sib.begin(), sib.end(), owner);
    std::vector<TWindow*> lifted;
    for (auto it = at + 1; it != sib.end(); ++it)
        if (IsOwnedBy(*it, owner) && ((*it)->ExStyle & WS_EX_TOPMOST) == (owner->ExStyle & WS_EX_TOPMOST))
            lifted.push_back(*it);
    if (lifted.empty()) return false;
    for (TWindow* l : lifted) sib.erase(std::find(sib.begin(), sib.end(), l));
    // The erasures invalidated the iterator, so the owner is looked up again before the insertion.
    at = std::find(sib.begin(), sib.end(), owner);
    sib.insert(at, lifted.begin(), lifted.end());
    return true;
}

// Restacks w among its siblings; returns whether its place changed.
bool ApplyZOrder(TWindow* w, HWND after) {
    auto& sib = w->Parent->Children;
    auto old = std::find(sib.begin(), sib.end(), w);
    const std::size_t oldIndex = std::size_t(old - sib.begin());
    const DWORD oldEx = w->ExStyle;
    // The window leaves the list before its new index is computed, so all indices below refer to
    // the list without it. oldIndex stays comparable: in A, W, B with W placed after A, the list
    // becomes A, B, the index is 0 + 1, and that equals the old index 1, so nothing changed.
    sib.erase(old);
    const bool top = IsTopLevel(w);
    std::size_t index;
    if (after == HWND_TOPMOST && top) {
        w->ExStyle |= WS_EX_TOPMOST;
        index = 0;
    } else if (after == HWND_NOTOPMOST && top) {
        w->ExStyle &= ~WS_EX_TOPMOST;
        index = TopmostCount(w->Parent);
    } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        // HWND_TOP keeps the window in its band: a topmost one goes to the very front, an ordinary
        // one just below the topmost windows. Child windows also arrive here with HWND_TOPMOST and
        // HWND_NOTOPMOST, which do not touch their style.
        index = (w->ExStyle & WS_EX_TOPMOST) ? 0 : TopmostCount(w->Parent);
    } else if (after == HWND_BOTTOM) {
        // Going to the bottom also takes a top-level window out of the topmost band, as the band
        // has to stay in one piece at the front.
        if (top) w->ExStyle &= ~WS_EX_TOPMOST;
        index = sib.size();
    } else {
        TWindow* a = Find(after);
        auto it = a ? std::find(sib.begin(), sib.end(), a) : sib.end();
        // An insertAfter that is unknown or not a sibling leaves the window at its old index. The
        // band limits below still apply.
        index = it == sib.end() ? oldIndex : std::size_t(it - sib.begin()) + 1;
        // Stay inside the window's own band.
        const std::size_t band = TopmostCount(w->Parent);
        // With two topmost windows in the list, an ordinary window asked to go after the first of
        // them gets index 1, which is raised to 2. A topmost window asked to go after an ordinary
        // one is pulled back to the end of the band.
        if (w->ExStyle & WS_EX_TOPMOST)
            index = std::min(index, band);
        else
            index = std::max(index, band);
    }
    index = std::min(index, sib.size());
    sib.insert(sib.begin() + std::ptrdiff_t(index), w);
    bool changed = index != oldIndex || oldEx != w->ExStyle;
    // Owned windows follow their owner upwards. When the owner is sent to the bottom they stay
    // where they are, which already is above it.
    if (top && after != HWND_BOTTOM) changed |= RaiseOwnedAbove(w);
    return changed;
}

// Repaints what a child uncovers when it moves, shrinks or hides. The rectangle is in the parent's
// client coordinates, and RDW_ALLCHILDREN reaches the siblings that lay underneath. Nothing is
// done for top-level windows.
void InvalidateParentArea(TWindow* w, const TRect& rectInParent) {
    if (IsTopLevel(w) || RectIsEmpty(rectInParent)) return;
    TRect r = rectInParent;
    RedrawWindow(w->Parent->Handle, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace

namespace user_internal {

// The defaults go in first and the window's WM_GETMINMAXINFO handler may then overwrite them, so
// callers must put the answer in range themselves. The handler may also destroy the window, so w
// has to be looked up again by handle after this call.
MINMAXINFO QueryMinMaxInfo(TWindow* w) {
    TUserState& s = State();
    TFrameInsets f = FrameInsets(w->Style, w->ExStyle);
    MINMAXINFO mmi;
    // A maximised window overhangs the screen by its border on every side. With a screen of 1024
    // by 768 and a border of 4 this gives 1032 by 776 at -4, -4.
    mmi.ptMaxSize = {s.ScreenWidth + 2 * f.Border, s.ScreenHeight + 2 * f.Border};
    mmi.ptMaxPosition = {-f.Border, -f.Border};
    if (w->Style & (WS_THICKFRAME | WS_CAPTION))
        mmi.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    mmi.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    return mmi;
}

// Asks the window, computes and stores the new rectangles, restacks, shows or hides, invalidates,
// activates and then reports. Any message may destroy the window, so w is looked up again by its
// handle after the calls that send one. The result is FALSE when the window goes before the new
// place is stored, and TRUE once it has been.
BOOL SetWindowPosOf(TWindow* w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    TUserState& s = State();
    const HWND h = w->Handle;
    WINDOWPOS pos{h, insertAfter, ClampCoord(x), ClampCoord(y), ClampSize(cx), ClampSize(cy), flags};
    // The values the caller told us to ignore are replaced by the current ones, so the
    // WM_WINDOWPOSCHANGING handler sees the real place and size.
    if (flags & SWP_NOMOVE) pos.x = w->Rect.Left, pos.y = w->Rect.Top;
    if (flags & SWP_NOSIZE) pos.cx = w->Rect.Width(), pos.cy = w->Rect.Height();
    if (!(flags & SWP_NOSENDCHANGING)) {
        Send(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if (!(w = Find(h))) return FALSE;
    }
    // The handler may have changed the flags as well, for instance to forbid a move, so its
    // version counts from here on.
    flags = pos.flags;
    const TRect oldRect = w->Rect;
    // Client is stored relative to the window's corner. Both client rectangles are compared in
    // parent coordinates below, where a plain move of the window also moves the client.
    const TRect oldClient = RectOffset(w->Client, oldRect.Left, oldRect.Top);  // parent coordinates
    // The handler of WM_WINDOWPOSCHANGING may have put anything there.
    const TRect placed = BoundsInRange(pos.x, pos.y, pos.cx, pos.cy);
    TRect newRect = oldRect;
    // Position and size are applied separately, so with SWP_NOMOVE or SWP_NOSIZE that half of the
    // old rectangle survives whatever the handler wrote into pos.
    if (!(flags & SWP_NOMOVE)) newRect = RectOffset(newRect, placed.Left - oldRect.Left, placed.Top - oldRect.Top);
    if (!(flags & SWP_NOSIZE)) {
        newRect.Right = newRect.Left + placed.Width();
        newRect.Bottom = newRect.Top + placed.Height();
    }
    const bool moved = newRect.TopLeft() != oldRect.TopLeft();
    const bool sized = newRect.Width() != oldRect.Width() || newRect.Height() != oldRect.Height();
    // Without a new size or SWP_FRAMECHANGED the client keeps its inset and travels with the
    // window: an inset of 4 and a new left edge of 100 give a client edge of 104.
    TRect newClient = RectOffset(w->Client, newRect.Left, newRect.Top);
    // The window answers WM_NCCALCSIZE by turning the first rectangle from the new window
    // rectangle into the new client rectangle. The other two tell it the old window and client
    // rectangles.
    if (sized || (flags & SWP_FRAMECHANGED)) {
        NCCALCSIZE_PARAMS p;
        p.rgrc[0] = newRect;
        p.rgrc[1] = oldRect;
        p.rgrc[2] = oldClient;
        p.lppos = &pos;
        Send(w, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&p));
        if (!(w = Find(h))) return FALSE;
        newClient = p.rgrc[0];
        // The handler may return any rectangle, so the client is forced inside the window. Left
        // and top come first because they are the lower bounds for right and bottom, which keeps
        // the client from turning inside out.
        newClient.Left = std::clamp(newClient.Left, newRect.Left, newRect.Right);
        newClient.Top = std::clamp(newClient.Top, newRect.Top, newRect.Bottom);
        newClient.Right = std::clamp(newClient.Right, newClient.Left, newRect.Right);
        newClient.Bottom = std::clamp(newClient.Bottom, newClient.Top, newRect.Bottom);
    }
    // Taken before the style changes below, as the parent's area needs repainting only if the
    // window could be seen until now.
    const bool wasVisible = IsVisibleChain(w);
    w->Rect = newRect;
    w->Client = RectOffset(newClient, -newRect.Left, -newRect.Top);
    // Only a window in its normal state records its place here. ShowWindow sets the minimise and
    // maximise bits before it calls, so the minimised or maximised rectangle does not overwrite
    // the one to restore.
    if (IsTopLevel(w) && !(w->Style & (WS_MINIMIZE | WS_MAXIMIZE))) w->NormalRect = newRect;
    bool restacked = false;
    if (!(flags & SWP_NOZORDER)) restacked = ApplyZOrder(w, pos.hwndInsertAfter);
    bool shown = false, hidden = false;
    if ((flags & SWP_SHOWWINDOW) && !(w->Style & WS_VISIBLE)) {
        w->Style |= WS_VISIBLE;
        shown = true;
    } else if ((flags & SWP_HIDEWINDOW) && (w->Style & WS_VISIBLE)) {
        w->Style &= ~WS_VISIBLE;
        hidden = true;
    }
    const bool visible = IsVisibleChain(w);
    if (!(flags & SWP_NOREDRAW)) {
        // The old rectangle is invalidated in the parent, since that is the area the window may
        // have uncovered.
        if (wasVisible && (hidden || moved || sized)) InvalidateParentArea(w, oldRect);
        // A child is repainted after a mere move or restack too. A top-level window is not, as it
        // has a back buffer of its own that does not depend on where it stands.
        if (visible && (shown || sized || (flags & SWP_FRAMECHANGED) || (!IsTopLevel(w) && (moved || restacked))))
            RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
    // A hidden window must not keep focus, capture or activation. If it is destroyed on the way,
    // the change itself has still been made, hence TRUE.
    if (hidden) {
        InputWindowUnusable(w);
        if (s.Active == h) ActivateOtherThan(w);
        if (!(w = Find(h))) return TRUE;
    }
    // Placing a visible top-level window activates it unless the flags, its extended style or its
    // disabled state forbid that.
    if (visible && IsTopLevel(w) && !(flags & SWP_NOACTIVATE) && !(w->ExStyle & WS_EX_NOACTIVATE) &&
        !(w->Style & WS_DISABLED) && s.Active != h) {
        Activate(w, WA_ACTIVE);
        if (!(w = Find(h))) return TRUE;
    }
    // The report tells what happened, not what was asked. The rectangle is read back from the
    // window because activation ran handlers that may have moved it again.
    WINDOWPOS done = pos;
    done.x = w->Rect.Left;
    done.y = w->Rect.Top;
    done.cx = w->Rect.Width();
    done.cy = w->Rect.Height();
    // The show and hide flags are cleared and set again only if visibility changed. MoveWindow to
    // a new position with the old size thus reports SWP_NOSIZE and SWP_NOZORDER but not
    // SWP_NOMOVE.
    done.flags = flags & ~(SWP_SHOWWINDOW | SWP_HIDEWINDOW);
    if (!moved) done.flags |= SWP_NOMOVE;
    if (!sized) done.flags |= SWP_NOSIZE;
    if (!restacked) done.flags |= SWP_NOZORDER;
    if (shown) done.flags |= SWP_SHOWWINDOW;
    if (hidden) done.flags |= SWP_HIDEWINDOW;
    if (newClient.TopLeft() == oldClient.TopLeft()) done.flags |= SWP_NOCLIENTMOVE;
    if (newClient.Width() == oldClient.Width() && newClient.Height() == oldClient.Height())
        done.flags |= SWP_NOCLIENTSIZE;
    Send(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&done));
    // The observer hears of a top-level window only if it moved, changed size, was restacked,
    // shown or hidden. A call that changed none of these stays silent.
    if ((w = Find(h)) && IsTopLevel(w) && s.Observer &&
        (done.flags & (SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER)) != (SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER))
        s.Observer->TopLevelPosChanged(h, done);
    else if (w && IsTopLevel(w) && s.Observer && (shown || hidden))
        s.Observer->TopLevelPosChanged(h, done);
    return TRUE;
}

}  // namespace user_internal

// The desktop is refused because SetWindowPosOf may restack the window among its parent's
// children, and the desktop has no parent.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return FALSE;
    return SetWindowPosOf(w, insertAfter, x, y, cx, cy, flags);
}

// Neither restacks nor activates the window. With repaint FALSE the invalidation of the window and
// of its parent is left out as well.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : UINT(SWP_NOREDRAW)));
}

// SWP_NOACTIVATE is absent, so a visible, enabled top-level window also becomes active.
BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// Splits the command into three questions: the state wanted, whether to show, and whether to
// activate. SetWindowPosOf then does the work. The result is the window's own WS_VISIBLE bit from
// before the call, not a sign of success.
BOOL ShowWindow(HWND hwnd, int cmd) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return FALSE;
    const BOOL wasVisible = (w->Style & WS_VISIBLE) ? TRUE : FALSE;
    const bool top = IsTopLevel(w);
    enum class TState { Keep, Normal, Min, Max } want = TState::Keep;
    bool show = true, activate = true, activateOther = false;
    switch (cmd) {
        case SW_HIDE: show = false; activate = false; break;
        case SW_SHOWNORMAL: case SW_RESTORE: case SW_SHOWDEFAULT: want = TState::Normal; break;
        case SW_SHOWNOACTIVATE: want = TState::Normal; activate = false; break;
        case SW_SHOWMINIMIZED: want = TState::Min; break;
        case SW_SHOWMINNOACTIVE: want = TState::Min; activate = false; break;
        case SW_MINIMIZE: case SW_FORCEMINIMIZE: want = TState::Min; activate = false; activateOther = true; break;
        case SW_SHOWMAXIMIZED: want = TState::Max; break;
        case SW_SHOW: break;
        case SW_SHOWNA: activate = false; break;
        default: return wasVisible;
    }
    // Minimising and maximising exist for top-level windows only. For a child these commands
    // merely show it.
    if (!top) want = TState::Keep;
    if (show != bool(wasVisible)) {
        Send(w, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!(w = Find(hwnd))) return wasVisible;
    }
    UINT flags = (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
    // Activation includes a raise to the top, so the z-order is released together with it.
    if (!activate) flags |= SWP_NOACTIVATE; else flags &= ~SWP_NOZORDER;
    TRect target = w->Rect;
    const DWORD stateBits = w->Style & (WS_MINIMIZE | WS_MAXIMIZE);
    DWORD newBits = stateBits;
    if (want == TState::Normal) newBits = 0;
    if (want == TState::Min) newBits = WS_MINIMIZE;
    if (want == TState::Max) newBits = WS_MAXIMIZE;
    if (newBits != stateBits) {
        // The place to restore is saved only when leaving the normal state. Going from minimised
        // to maximised must not save the minimised rectangle.
        if (!stateBits) w->NormalRect = w->Rect;
        if (want == TState::Normal) target = w->NormalRect;
        if (want == TState::Min)
            target = {-32000, -32000, -32000 + GetSystemMetrics(SM_CXMINIMIZED),
                      -32000 + GetSystemMetrics(SM_CYMINIMIZED)};
        // The new bits are in place before WM_GETMINMAXINFO and before SetWindowPosOf, which
        // relies on them to leave NormalRect alone.
        w->Style = (w->Style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | newBits;
        if (want == TState::Max) {
            MINMAXINFO mmi = QueryMinMaxInfo(w);
            if (!(w = Find(hwnd))) return wasVisible;
            target = BoundsInRange(mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxSize.x, mmi.ptMaxSize.y);
        }
        flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
        // Forces WM_NCCALCSIZE even if the new rectangle happens to have the old size, as the
        // frame may differ between states.
        flags |= SWP_FRAMECHANGED;
    }
    // Nothing is left to do, for example for SW_SHOWNA on a window that is already visible.
    if (newBits == stateBits && show == bool(wasVisible) && !activate) return wasVisible;
    SetWindowPosOf(w, HWND_TOP, target.Left, target.Top, target.Width(), target.Height(), flags);
    if (!(w = Find(hwnd))) return wasVisible;
    // Minimising hands activation on only if this window held it. Otherwise the active window is
    // not disturbed.
    if (activateOther && State().Active == hwnd) ActivateOtherThan(w);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w && IsVisibleChain(w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w && (w->Style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w && (w->Style & WS_MAXIMIZE) ? TRUE : FALSE;
}

// Gives the place the window returns to when restored, in the parent's client coordinates, unlike
// GetWindowRect.
BOOL GetNormalRect(HWND hwnd, TRect* rect) {
    TWindow* w = Find(hwnd);
    if (!w || !rect) return FALSE;
    *rect = (w->Style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w->NormalRect : w->Rect;
    return TRUE;
}

// Returns whether the window was disabled before, which callers can use to put the old state back.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return FALSE;
    const BOOL wasDisabled = (w->Style & WS_DISABLED) ? TRUE : FALSE;
    if (bool(enable) == !wasDisabled) return wasDisabled;
    if (enable) {
        w->Style &= ~WS_DISABLED;
    } else {
        // Sent while the window still counts as enabled, so it can end a mode such as a drag
        // before it is cut off from input.
        Send(w, WM_CANCELMODE, 0, 0);
        if (!(w = Find(hwnd))) return wasDisabled;
        w->Style |= WS_DISABLED;
        InputWindowUnusable(w);
        if (!(w = Find(hwnd))) return wasDisabled;
    }
    Send(w, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Looks at the window's own bit only. A child of a disabled parent still counts as enabled here,
// which is where this differs from IsEnabledChain.
BOOL IsWindowEnabled(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w && !(w->Style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL GetWindowRect(HWND hwnd, TRect* rect) {
    TWindow* w = Find(hwnd);
    if (!w || !rect) return FALSE;
    *rect = ScreenRect(w);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, TRect* rect) {
    TWindow* w = Find(hwnd);
    if (!w || !rect) return FALSE;
    *rect = {0, 0, w->Client.Width(), w->Client.Height()};
    return TRUE;
}

TRect WindowRect(HWND hwnd) {
    TRect r;
    GetWindowRect(hwnd, &r);
    return r;
}

TRect ClientRect(HWND hwnd) {
    TRect r;
    GetClientRect(hwnd, &r);
    return r;
}

BOOL ClientToScreen(HWND hwnd, TPoint* point) {
    TWindow* w = Find(hwnd);
    if (!w || !point) return FALSE;
    // The sum is formed in 64 bits and then clamped, so extreme coordinates do not overflow an
    // int.
    TPoint o = ClientOrigin(w);
    *point = {ClampScreen(std::int64_t(point->x) + o.x), ClampScreen(std::int64_t(point->y) + o.y)};
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, TPoint* point) {
    TWindow* w = Find(hwnd);
    if (!w || !point) return FALSE;
    TPoint o = ClientOrigin(w);
    *point = {ClampScreen(std::int64_t(point->x) - o.x), ClampScreen(std::int64_t(point->y) - o.y)};
    return TRUE;
}

// Null stands for the desktop. With client origins at 100, 50 and 30, 20 the offset is 70, 30 and
// the point 5, 5 becomes 75, 35. The offset is returned packed into an int, so 0 means either an
// unknown window or equal origins.
int MapWindowPoints(HWND from, HWND to, TPoint* points, UINT count) {
    TWindow* a = FindOrDesktop(from);
    TWindow* b = FindOrDesktop(to);
    if (!a || !b) return 0;
    TPoint oa = ClientOrigin(a), ob = ClientOrigin(b);
    const int dx = oa.x - ob.x, dy = oa.y - ob.y;
    // With a null array only the offset is computed.
    for (UINT i = 0; points && i < count; ++i)
        points[i] = {ClampScreen(std::int64_t(points[i].x) + dx), ClampScreen(std::int64_t(points[i].y) + dy)};
    return int(MAKELPARAM(dx, dy));
}

namespace user_internal {

// The deepest visible, enabled descendant of w under a screen point (w
// itself when none), skipping the windows in skip.
TWindow* DeepestAt(TWindow* w, TPoint p, const std::vector<TWindow*>& skip) {
    for (;;) {
        TPoint co = ClientOrigin(w);
        TRect client = RectOffset({0, 0, w->Client.Width(), w->Client.Height()}, co.x, co.y);
        // A point on w's frame belongs to w, as children live in the client area.
        if (!RectContains(client, p)) return w;
        TWindow* next = nullptr;
        for (TWindow* c : w->Children) {
            // Hidden and disabled children are passed over, so the click falls to a sibling below
            // or to w. WindowAt treats top-level windows differently and does return disabled
            // ones.
            if (!(c->Style & WS_VISIBLE) || (c->Style & WS_DISABLED)) continue;
            if (std::find(skip.begin(), skip.end(), c) != skip.end()) continue;
            if (RectContains(ScreenRect(c), p)) {
                // The children are ordered topmost first, so the first match is the one on top.
                next = c;
                break;
            }
        }
        if (!next) return w;
        w = next;
    }
}

TWindow* WindowAt(TPoint p, const std::vector<TWindow*>& skip) {
    for (TWindow* t : State().Desktop->Children) {
        if (!(t->Style & WS_VISIBLE)) continue;
        if (std::find(skip.begin(), skip.end(), t) != skip.end()) continue;
        if (RectContains(ScreenRect(t), p)) return DeepestAt(t, p, skip);
    }
    return nullptr;
}

TWindow* HitWindowAt(TPoint p, int& hit) {
    // Collects the windows that answered HTTRANSPARENT. Its pointers are compared but not
    // followed, as later handlers may destroy these windows.
    std::vector<TWindow*> skip;
    // Each round adds one window to skip. The limit bounds the number of messages sent for one
    // point.
    for (int tries = 0; tries < 64; ++tries) {
        TWindow* w = WindowAt(p, skip);
        if (!w) return nullptr;
        if (w->Style & WS_DISABLED) {
            hit = HTERROR;
            return w;
        }
        const HWND h = w->Handle;
        // The answer is narrowed to 16 bits with its sign, so that negative codes such as
        // HTTRANSPARENT, which is -1, compare correctly.
        hit = int(SHORT(Send(w, WM_NCHITTEST, 0, PointToLParam(p))));
        if (!(w = Find(h))) return nullptr;
        if (hit != HTTRANSPARENT) return w;
        skip.push_back(w);
    }
    return nullptr;
}

}  // namespace user_internal

// This is not a pure query: it sends WM_NCHITTEST, so window procedures run and may change the
// window tree.
HWND WindowFromPoint(TPoint screen) {
    int hit = HTNOWHERE;
    TWindow* w = HitWindowAt(screen, hit);
    return w ? w->Handle : nullptr;
}

// Looks at direct children only and sends no message. Hidden and disabled children count too. A
// child's Rect is already in the parent's client coordinates, so client needs no conversion.
HWND ChildWindowFromPoint(HWND parent, TPoint client) {
    TWindow* p = Find(parent);
    if (!p) return nullptr;
    for (TWindow* c : p->Children)
        if (RectContains(c->Rect, client)) return c->Handle;
    if (!RectContains({0, 0, p->Client.Width(), p->Client.Height()}, client)) return nullptr;
    return parent;
}

}  // namespace tamarin
