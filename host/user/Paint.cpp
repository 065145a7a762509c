#include "host/user/Paint.h"

#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace {

TRect FullClient(const TWindow* w) { return {0, 0, w->Client.Width(), w->Client.Height()}; }

bool Pending(const TWindow* w) { return !w->Update.Empty() || w->InternalPaint; }

bool IncludeChildren(const TWindow* w, UINT flags) {
    if (flags & RDW_ALLCHILDREN) return true;
    if (flags & RDW_NOCHILDREN) return false;
    return !(w->Style & WS_CLIPCHILDREN);
}

void Redraw(TWindow* w, const TRect& area, UINT flags) {
    const TRect r = RectIntersection(area, FullClient(w));
    if (flags & RDW_INVALIDATE) {
        if (!RectIsEmpty(r)) {
            w->Update.Add(r);
            if (flags & RDW_ERASE) w->Erase = true;
        }
        if (flags & RDW_INTERNALPAINT) w->InternalPaint = true;
    }
    if (flags & RDW_VALIDATE) {
        w->Update.Subtract(r);
        if ((flags & RDW_NOERASE) || w->Update.Empty()) w->Erase = false;
        if (flags & RDW_NOINTERNALPAINT) w->InternalPaint = false;
    }
    if (!IncludeChildren(w, flags) || RectIsEmpty(r)) return;
    for (TWindow* c : w->Children) {
        // The area in the child's client coordinates.
        const int dx = c->Rect.Left + c->Client.Left, dy = c->Rect.Top + c->Client.Top;
        TRect inChild = RectOffset(RectIntersection(r, c->Rect), -dx, -dy);
        if (!RectIsEmpty(inChild)) Redraw(c, inChild, flags & ~(RDW_UPDATENOW | RDW_ERASENOW));
    }
}

void PaintTree(HWND h) {
    TWindow* w = Find(h);
    if (!w || !IsVisibleChain(w)) return;
    if (Pending(w)) {
        Send(w, WM_PAINT, 0, 0);
        if (!(w = Find(h))) return;
    }
    std::vector<HWND> children;
    for (TWindow* c : w->Children) children.push_back(c->Handle);
    for (HWND c : children) PaintTree(c);
}

TWindow* FirstPending(TWindow* w) {
    if (!(w->Style & WS_VISIBLE)) return nullptr;
    if (Pending(w) && w != State().Desktop) return w;
    for (TWindow* c : w->Children)
        if (TWindow* p = FirstPending(c)) return p;
    return nullptr;
}

}  // namespace

BOOL RedrawWindow(HWND hwnd, const TRect* rect, HRGN, UINT flags) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return FALSE;
    Redraw(w, rect ? *rect : FullClient(w), flags);
    if ((flags & RDW_INVALIDATE) && State().Observer && IsVisibleChain(w))
        State().Observer->TopLevelInvalidated(TopLevelOf(w)->Handle);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) PaintTree(hwnd);
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const TRect* rect, BOOL erase) {
    const UINT flags = RDW_INVALIDATE | (erase ? UINT(RDW_ERASE) : 0u);
    if (!hwnd) {
        std::vector<HWND> tops;
        for (TWindow* t : State().Desktop->Children) tops.push_back(t->Handle);
        for (HWND t : tops) RedrawWindow(t, nullptr, nullptr, flags | RDW_ALLCHILDREN);
        return TRUE;
    }
    return RedrawWindow(hwnd, rect, nullptr, flags);
}

BOOL ValidateRect(HWND hwnd, const TRect* rect) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return FALSE;
    Redraw(w, rect ? *rect : FullClient(w), RDW_VALIDATE | RDW_NOCHILDREN | (rect ? 0u : UINT(RDW_NOINTERNALPAINT)));
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, TRect* rect, BOOL) {
    TWindow* w = Find(hwnd);
    if (!w) return FALSE;
    const TRect box = w->Update.Box();
    if (rect) *rect = box;
    return RectIsEmpty(box) ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    if (!Find(hwnd)) return FALSE;
    PaintTree(hwnd);
    return TRUE;
}

bool NeedsPaint(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w && Pending(w);
}

HWND NextWindowToPaint(HWND filter) {
    if (filter) {
        TWindow* w = Find(filter);
        return w && IsVisibleChain(w) && Pending(w) ? filter : nullptr;
    }
    TWindow* p = FirstPending(State().Desktop);
    return p ? p->Handle : nullptr;
}

}  // namespace tamarin
