/*
 * Records what windows still have to paint, gets it painted through WM_NCPAINT, WM_ERASEBKGND and
 * WM_PAINT, and supplies the DCs and buffers for it. Redraw changes a window's Update region and
 * flags; NextWindowToPaint or PaintTree later finds the window, and BeginPaint turns the region
 * into the clip of a DC and clears it. Window DCs draw into the buffer of the top-level window,
 * limited to what is visible, and ComposeScreen copies those buffers to the screen surface. A sent
 * message may destroy the window, so code that still needs it afterwards looks up the handle
 * again.
 */
#include "host/user/Paint.h"

#include <algorithm>
#include <string_view>

#include "host/gdi/DeviceContext.h"
#include "host/gdi/Regions.h"
#include "host/gdi/Shapes.h"
#include "host/user/NonClient.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace {

// Moved to 0, 0, the origin that update regions and client DCs count from.
TRect FullClient(const TWindow* w) { return {0, 0, w->Client.Width(), w->Client.Height()}; }

// InternalPaint asks for WM_PAINT even when the update region is empty.
bool ClientPending(const TWindow* w) { return !w->Update.Empty() || w->InternalPaint; }
bool Pending(const TWindow* w) { return ClientPending(w) || w->FrameDirty; }

// WM_NCPAINT now, for a window whose frame is due.
void PaintFrame(TWindow* w) {
    // If the flag stayed set, NextWindowToPaint would find the same window again right after its
    // frame was painted.
    w->FrameDirty = false;
    Send(w, WM_NCPAINT, 1, 0);
}

// RDW_ALLCHILDREN wins when both flags are given. With neither, a parent that clips its children
// leaves them out, as its painting does not touch them.
bool IncludeChildren(const TWindow* w, UINT flags) {
    if (flags & RDW_ALLCHILDREN) return true;
    if (flags & RDW_NOCHILDREN) return false;
    return !(w->Style & WS_CLIPCHILDREN);
}

// The area is in w's client coordinates and is first cut to the client area. Validation runs after
// invalidation, so a call that asks for both leaves the area out of the update region.
void Redraw(TWindow* w, TRegionData area, UINT flags) {
    area = TRegionData::Combine(area, TRegionData::FromRect(FullClient(w)), TRegionOp::And);
    if ((flags & (RDW_INVALIDATE | RDW_FRAME)) == (RDW_INVALIDATE | RDW_FRAME)) InvalidateFrame(w);
    if ((flags & RDW_INVALIDATE) && !area.Empty()) {
        w->Update.Add(area);
        if (flags & RDW_ERASE) w->Erase = true;
    }
    // Set even when the area is empty, unlike Erase above.
    if (flags & RDW_INTERNALPAINT) w->InternalPaint = true;
    if (flags & RDW_VALIDATE) {
        w->Update.Subtract(area);
        // An erase left due with nothing to paint would hit the next invalidation, even one that
        // asked for no erase.
        if ((flags & RDW_NOERASE) || w->Update.Empty()) w->Erase = false;
        if (flags & RDW_NOINTERNALPAINT) w->InternalPaint = false;
    }
    if (!IncludeChildren(w, flags) || area.Empty()) return;
    // A parent that does not clip its children paints over all of their
    // descendants in the area, also below a child that clips its own: every
    // one of them must repaint after it.
    UINT childFlags = flags & ~(RDW_UPDATENOW | RDW_ERASENOW);
    if (flags & RDW_INVALIDATE) childFlags = (childFlags | RDW_ALLCHILDREN) & ~UINT(RDW_NOCHILDREN);
    for (TWindow* c : w->Children) {
        TRegionData inChild = TRegionData::Combine(area, TRegionData::FromRect(c->Rect), TRegionOp::And);
        if (inChild.Empty()) continue;
        // The parent's painting may cover the child's frame as well.
        if (flags & RDW_INVALIDATE) InvalidateFrame(c);
        // The child's Rect counts from the parent's client area and its Client from the child's
        // own window, so both are subtracted. With Rect.Left 50 and Client.Left 4, x = 60 in the
        // parent becomes 6 in the child. Parts over the child's frame fall away in the call below.
        inChild.Offset(-(c->Rect.Left + c->Client.Left), -(c->Rect.Top + c->Client.Top));
        Redraw(c, std::move(inChild), childFlags);
    }
}

// Paints a window before its children, so that the children end up on top in the shared buffer.
void PaintTree(HWND h) {
    TWindow* w = Find(h);
    if (!w || !IsVisibleChain(w)) return;
    if (ClientPending(w)) {
        Send(w, WM_PAINT, 0, 0);
        if (!(w = Find(h))) return;
    }
    // A handler that called BeginPaint has had the frame painted already; this covers a frame
    // still due after it.
    if (w->FrameDirty) {
        PaintFrame(w);
        if (!(w = Find(h))) return;
    }
    // Handles are copied first, because painting a child may create, destroy or reorder its
    // siblings.
    std::vector<HWND> children;
    for (TWindow* c : w->Children) children.push_back(c->Handle);
    for (HWND c : children) PaintTree(c);
}

// Looks at a window before its children and takes the children in list order. A hidden or
// minimised window takes its whole subtree out of the search, and the desktop itself is not
// returned.
TWindow* FirstPending(TWindow* w) {
    if (!(w->Style & WS_VISIBLE) || (w->Style & WS_MINIMIZE)) return nullptr;
    if (Pending(w) && w != State().Desktop) return w;
    for (TWindow* c : w->Children)
        if (TWindow* p = FirstPending(c)) return p;
    return nullptr;
}

// ---- pixels ----------------------------------------------------------------

// A back buffer covers at most this much of its window along each side, so
// that a window of any size costs at most 8192 x 8192 pixels; drawing beyond
// that is clipped away, and a capture ends there.
constexpr int kMaxBufferSide = 1 << 13;

TSurface* EnsureSurface(TWindow* top) {
    // A window 10000 x 300 gets a buffer of 8192 x 300, and a negative size counts as 0.
    const int w = std::clamp(top->Rect.Width(), 0, kMaxBufferSide);
    const int h = std::clamp(top->Rect.Height(), 0, kMaxBufferSide);
    if (!top->Surface) {
        top->Surface = std::make_shared<TSurface>(w, h, 0xFFFFFF);
    } else if (top->Surface->Width != w || top->Surface->Height != h) {
        // Keep what overlaps until the repaint the resize asked for.
        auto fresh = std::make_shared<TSurface>(w, h, 0xFFFFFF);
        const TSurface& old = *top->Surface;
        for (int y = 0; y < std::min(h, old.Height); ++y)
            std::copy_n(old.Row(y), std::min(w, old.Width), fresh->Row(y));
        // The reference old points into the former buffer, so the copy must be done before this
        // line. Whoever holds that buffer's shared_ptr keeps the old pixels and does not see later
        // drawing.
        top->Surface = std::move(fresh);
    }
    return top->Surface.get();
}

// Where w (its window rectangle, or its client area) lies in its top-level
// window's buffer.
TRect InTopLevel(const TWindow* w, const TWindow* top, bool client) {
    // Only the difference of the two origins counts, not the place on the screen: with the
    // top-level window at 100, 100 and w at 130, 150 the result is moved by 30, 50.
    const TPoint base = ScreenOrigin(top);
    const TPoint o = ScreenOrigin(w);
    const TRect r = client ? RectOffset(FullClient(w), w->Client.Left, w->Client.Top)
                           : TRect{0, 0, w->Rect.Width(), w->Rect.Height()};
    return RectOffset(r, o.x - base.x, o.y - base.y);
}

// What of w may be painted, in its top-level window's buffer.
TRegionData VisibleRegion(TWindow* w, bool client) {
    TWindow* top = TopLevelOf(w);
    if (!top || !IsVisibleChain(w) || (top->Style & WS_MINIMIZE)) return {};
    TRegionData vis = TRegionData::FromRect(InTopLevel(w, top, client));
    auto cut = [&](const TRect& r, TRegionOp op) { vis = TRegionData::Combine(vis, TRegionData::FromRect(r), op); };
    // At each level up to the top-level window the region is cut to the parent's client area, so
    // no ancestor is drawn outside of.
    for (TWindow* cur = w; cur != top; cur = cur->Parent) {
        TWindow* parent = cur->Parent;
        cut(InTopLevel(parent, top, true), TRegionOp::And);
        if (cur->Style & WS_CLIPSIBLINGS) {
            for (TWindow* s : parent->Children) {
                // Children are listed from front to back. Siblings before cur cover it and are cut
                // out; those after it lie below and take nothing away.
                if (s == cur) break;
                if (s->Style & WS_VISIBLE) cut(InTopLevel(s, top, false), TRegionOp::Diff);
            }
        }
    }
    if (w->Style & WS_CLIPCHILDREN) {
        // A child shows only inside w's client area: w's frame stays w's.
        const TRect client = InTopLevel(w, top, true);
        for (TWindow* c : w->Children)
            if (c->Style & WS_VISIBLE) cut(RectIntersection(InTopLevel(c, top, false), client), TRegionOp::Diff);
    }
    return vis;
}

// A DC over w's client area (or whole window), clipped to what is visible
// and, when given, to extra (client or window coordinates).
HDC MakeWindowDC(TWindow* w, bool client, const TRegionData* extra) {
    TWindow* top = TopLevelOf(w);
    if (!top) return nullptr;
    // EnsureSurface must run before the pointer is copied, as it may replace a buffer of the wrong
    // size.
    std::shared_ptr<TSurface> surface = (EnsureSurface(top), top->Surface);
    const TRect area = InTopLevel(w, top, client);
    TRegionData clip = VisibleRegion(w, client);
    // The visible region counts from the buffer's corner, the DC and extra from the corner of the
    // area.
    clip.Offset(-area.Left, -area.Top);
    if (extra) clip = TRegionData::Combine(clip, *extra, TRegionOp::And);
    HDC dc = CreateSurfaceDC(surface, area.TopLeft(), &clip);
    if (auto d = LookupDC(dc)) d->ReleasedByReleaseDC = true;
    // The observer is told when the DC is made, before anything is drawn into it.
    if (State().Observer) State().Observer->TopLevelInvalidated(top->Handle);
    return dc;
}

void EraseNow(TWindow* w, const TRegionData& area) {
    HDC dc = MakeWindowDC(w, true, &area);
    if (!dc) return;
    // Cleared so that BeginPaint does not erase a second time. The update region stays, so
    // WM_PAINT is still due. When no DC could be made, the flag is kept.
    w->Erase = false;
    Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    ReleaseDC(nullptr, dc);
}

}  // namespace

namespace user_internal {

void InstallWindowDCs() {
    SetWindowDCProvider([](HWND hwnd) -> HDC {
        TWindow* w = Find(hwnd);
        return w && w != State().Desktop ? MakeWindowDC(w, true, nullptr) : nullptr;
    });
}

}  // namespace user_internal

// ---- invalidation ----------------------------------------------------------

BOOL RedrawWindow(HWND hwnd, const TRect* rect, HRGN region, UINT flags) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return FALSE;
    TRegionData area;
    // A region takes precedence over rect and is copied, so the caller's object is not changed.
    // With neither, the whole client area is meant.
    if (region) {
        const TRegionData* data = PeekRegionData(region);
        if (!data) return FALSE;
        area = *data;
    } else {
        area = TRegionData::FromRect(rect ? *rect : FullClient(w));
    }
    Redraw(w, std::move(area), flags);
    if ((flags & RDW_INVALIDATE) && State().Observer && IsVisibleChain(w))
        State().Observer->TopLevelInvalidated(TopLevelOf(w)->Handle);
    // Painting starts only once the whole subtree is marked; Redraw takes these two flags out for
    // the children. RDW_ERASENOW alone also sends WM_PAINT here.
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) PaintTree(hwnd);
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const TRect* rect, BOOL erase) {
    const UINT flags = RDW_INVALIDATE | (erase ? UINT(RDW_ERASE) : 0u);
    // Without a window, all top-level windows and their descendants are invalidated in full, and
    // rect is ignored.
    if (!hwnd) {
        std::vector<HWND> tops;
        for (TWindow* t : State().Desktop->Children) tops.push_back(t->Handle);
        for (HWND t : tops) RedrawWindow(t, nullptr, nullptr, flags | RDW_ALLCHILDREN);
        return TRUE;
    }
    return RedrawWindow(hwnd, rect, nullptr, flags);
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    return RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | (erase ? UINT(RDW_ERASE) : 0u));
}

BOOL ValidateRect(HWND hwnd, const TRect* rect) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return FALSE;
    // Only validating the whole client area withdraws InternalPaint. After a call with a rectangle
    // WM_PAINT can still come, even with nothing left in the update region.
    Redraw(w, TRegionData::FromRect(rect ? *rect : FullClient(w)),
           RDW_VALIDATE | RDW_NOCHILDREN | (rect ? 0u : UINT(RDW_NOINTERNALPAINT)));
    return TRUE;
}

BOOL ValidateRgn(HWND hwnd, HRGN region) {
    if (!region) return ValidateRect(hwnd, nullptr);
    return RedrawWindow(hwnd, nullptr, region, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL GetUpdateRect(HWND hwnd, TRect* rect, BOOL erase) {
    TWindow* w = Find(hwnd);
    if (!w) return FALSE;
    // Read before EraseNow, whose WM_ERASEBKGND handler may change the region or destroy the
    // window.
    const TRect box = w->Update.Box();
    if (rect) *rect = box;
    if (erase && w->Erase && !w->Update.Empty()) EraseNow(w, w->Update.Data());
    return RectIsEmpty(box) ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
    TWindow* w = Find(hwnd);
    if (!w || !region) return 0;  // ERROR
    // CombineRgn copies into the caller's own region, so the temporary one is deleted here. The
    // returned kind describes the region before the erase.
    HRGN copy = CreateRegionFromData(w->Update.Data());
    const int kind = CombineRgn(region, copy, nullptr, RGN_COPY);
    DeleteObject(copy);
    if (erase && w->Erase && !w->Update.Empty()) EraseNow(w, w->Update.Data());
    return kind;
}

BOOL UpdateWindow(HWND hwnd) {
    // TRUE only means that the window exists, not that anything was painted.
    if (!Find(hwnd)) return FALSE;
    PaintTree(hwnd);
    return TRUE;
}

bool NeedsPaint(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w && Pending(w);
}

HWND NextWindowToPaint(HWND filter) {
    // A frame alone is painted here and now; a window whose client area is
    // due gets its frame from BeginPaint.
    for (int round = 0; round < 10000; ++round) {
        TWindow* p = nullptr;
        if (filter) {
            TWindow* w = Find(filter);
            // With a filter only that window counts; its children are not searched.
            p = w && IsVisibleChain(w) && !(w->Style & WS_MINIMIZE) && Pending(w) ? w : nullptr;
        } else {
            p = FirstPending(State().Desktop);
        }
        if (!p || ClientPending(p)) return p ? p->Handle : nullptr;
        PaintFrame(p);
    }
    return nullptr;
}

// ---- painting --------------------------------------------------------------

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop || !ps) return nullptr;
    if (w->FrameDirty && IsVisibleChain(w)) {
        PaintFrame(w);
        if (!(w = Find(hwnd))) return nullptr;
    }
    *ps = PAINTSTRUCT{};
    const TRegionData area = w->Update.Data();
    const bool erase = w->Erase;
    // Cleared before the erase and before the caller draws, so that whatever is invalidated during
    // painting collects in a fresh region and brings another WM_PAINT.
    w->Update.Clear();
    w->Erase = false;
    w->InternalPaint = false;
    ps->rcPaint = area.Empty() ? TRect{} : area.Box();
    // When only InternalPaint was set, the area is empty: rcPaint is empty too and the clip lets
    // no part of the window through.
    HDC dc = MakeWindowDC(w, true, &area);
    if (!dc) return nullptr;
    ps->hdc = dc;
    ps->fErase = FALSE;
    if (erase) {
        const LRESULT erased = Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        // A handler that returns 0 has not erased the background, and fErase leaves that to the
        // painter.
        ps->fErase = erased ? FALSE : TRUE;
    }
    return dc;
}

// Only releases the DC; BeginPaint has already validated the window.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (!ps || !ps->hdc) return FALSE;
    ReleaseDC(hwnd, ps->hdc);
    return TRUE;
}

HDC GetWindowDC(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w && w != State().Desktop ? MakeWindowDC(w, false, nullptr) : nullptr;
}

std::shared_ptr<TSurface> GetWindowSurface(HWND hwnd) {
    TWindow* w = Find(hwnd);
    // Only top-level windows have a buffer of their own. A resize replaces it, so callers should
    // ask again instead of keeping the pointer.
    if (!w || w->Parent != State().Desktop) return nullptr;
    EnsureSurface(w);
    return w->Surface;
}

TSurface CaptureWindowPixels(HWND hwnd, bool withFrame) {
    TWindow* w = Find(hwnd);
    TWindow* top = TopLevelOf(w);
    if (!top) return {};
    // Reads the window's buffer and not the screen, so other top-level windows in front do not
    // appear. Pixels beyond the buffer stay white.
    const TSurface& src = *EnsureSurface(top);
    const TRect r = InTopLevel(w, top, !withFrame);
    TSurface out(std::min(r.Width(), kMaxBufferSide), std::min(r.Height(), kMaxBufferSide), 0xFFFFFF);
    for (int y = 0; y < out.Height; ++y)
        for (int x = 0; x < out.Width; ++x)
            if (src.Contains(r.Left + x, r.Top + y)) out.At(x, y) = src.At(r.Left + x, r.Top + y);
    return out;
}

void ComposeScreen() {
    TUserState& s = State();
    std::shared_ptr<TSurface> screen = GetScreenSurface();
    if (!screen || screen->Width != s.ScreenWidth || screen->Height != s.ScreenHeight) {
        SetScreenSize(s.ScreenWidth, s.ScreenHeight);
        screen = GetScreenSurface();
    }
    std::fill(screen->Pixels.begin(), screen->Pixels.end(), GetSysColor(COLOR_BACKGROUND));
    const auto& tops = s.Desktop->Children;
    // Goes from the back of the list to its front, so that windows in front overwrite those
    // behind.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        TWindow* t = *it;
        if (!(t->Style & WS_VISIBLE) || (t->Style & WS_MINIMIZE)) continue;
        const TSurface& src = *EnsureSurface(t);
        TRect r = ScreenRect(t);
        // The buffer may be smaller than the window because of its size limit; rows and columns
        // past its end must not be read.
        r.Right = std::min(r.Right, r.Left + src.Width);
        r.Bottom = std::min(r.Bottom, r.Top + src.Height);
        // Cuts the copy to the screen. A window 100 wide at Left -20 has x0 = 0 and x1 = 80, so 80
        // pixels are copied, starting at column 20 of its buffer.
        const int x0 = std::max(0, r.Left), x1 = std::min(screen->Width, r.Right);
        for (int y = std::max(0, r.Top); y < std::min(screen->Height, r.Bottom); ++y)
            if (x1 > x0) std::copy_n(src.Row(y - r.Top) + (x0 - r.Left), x1 - x0, screen->Row(y) + x0);
    }
}

HDC CreateDCA(const char* driver, const char* /*device*/, const char* /*output*/, const void* /*initData*/) {
    if (!driver || std::string_view(driver) != "DISPLAY") return nullptr;
    // The screen is put together once, at this point: what windows draw later does not show in the
    // DC until ComposeScreen runs again.
    ComposeScreen();
    return CreateSurfaceDC(GetScreenSurface(), {0, 0}, nullptr);
}

}  // namespace tamarin
