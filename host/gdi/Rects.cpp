/*
 * Implements the rectangle routines on half-open integer rectangles. Pointer forms accept null and
 * report it as FALSE, or as empty in IsRectEmpty. The combining routines work out their result
 * before writing it, so dst may be one of the sources. They rely on IsRectEmpty to recognise an
 * empty result and then store all zeros.
 */
#include "host/gdi/Rects.h"

#include <climits>

namespace tamarin {

BOOL SetRect(TRect* r, int left, int top, int right, int bottom) {
    if (!r) return FALSE;
    *r = {left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(TRect* r) { return SetRect(r, 0, 0, 0, 0); }

BOOL CopyRect(TRect* dst, const TRect* src) {
    if (!dst || !src) return FALSE;
    *dst = *src;
    return TRUE;
}

// Each side moves, so the width changes by 2 * dx: (0,0,10,10) by 2, 3 becomes (-2,-3,12,13).
// Negative amounts shrink and can leave an empty rectangle.
BOOL InflateRect(TRect* r, int dx, int dy) {
    if (!r) return FALSE;
    r->Left -= dx;
    r->Right += dx;
    r->Top -= dy;
    r->Bottom += dy;
    return TRUE;
}

BOOL OffsetRect(TRect* r, int dx, int dy) {
    if (!r) return FALSE;
    r->Left += dx;
    r->Right += dx;
    r->Top += dy;
    r->Bottom += dy;
    return TRUE;
}

// Swapped edges count as empty too, not only equal ones.
BOOL IsRectEmpty(const TRect* r) { return !r || r->Right <= r->Left || r->Bottom <= r->Top; }

BOOL IntersectRect(TRect* dst, const TRect* a, const TRect* b) {
    if (!dst || !a || !b) return FALSE;
    TRect r{std::max(a->Left, b->Left), std::max(a->Top, b->Top), std::min(a->Right, b->Right),
            std::min(a->Bottom, b->Bottom)};
    // Rectangles that merely touch do not intersect: (0,0,10,10) and (10,0,20,10) give Left =
    // Right = 10.
    if (IsRectEmpty(&r)) {
        *dst = {};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

TRect IntersectRects(const TRect& a, const TRect& b) {
    TRect r;
    // The result can be ignored because r is written in both outcomes.
    IntersectRect(&r, &a, &b);
    return r;
}

TRect ClampedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    // Limits each edge on its own: 3000000000 becomes 2147483647.
    auto clamp = [](std::int64_t v) { return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); };
    return {clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

BOOL UnionRect(TRect* dst, const TRect* a, const TRect* b) {
    if (!dst || !a || !b) return FALSE;
    bool ea = IsRectEmpty(a), eb = IsRectEmpty(b);
    if (ea && eb) {
        *dst = {};
        return FALSE;
    }
    // An empty rectangle is left out so that its coordinates do not stretch the result.
    if (ea) { *dst = *b; return TRUE; }
    if (eb) { *dst = *a; return TRUE; }
    *dst = {std::min(a->Left, b->Left), std::min(a->Top, b->Top), std::max(a->Right, b->Right),
            std::max(a->Bottom, b->Bottom)};
    return TRUE;
}

BOOL SubtractRect(TRect* dst, const TRect* a, const TRect* b) {
    if (!dst || !a || !b) return FALSE;
    TRect r = *a;
    TRect i;
    // With a = (0,0,10,10) and b = (6,0,20,10) the overlap spans the full height and reaches the
    // right edge, so the result is (0,0,6,10). A strip through the middle or a bite from a corner
    // leaves a unchanged. If b covers a, the first branch moves Left to Right and the result is
    // empty.
    if (IntersectRect(&i, a, b)) {
        // Only a cut that leaves a rectangle changes the result.
        if (i.Top == r.Top && i.Bottom == r.Bottom) {
            if (i.Left == r.Left) r.Left = i.Right;
            else if (i.Right == r.Right) r.Right = i.Left;
        } else if (i.Left == r.Left && i.Right == r.Right) {
            if (i.Top == r.Top) r.Top = i.Bottom;
            else if (i.Bottom == r.Bottom) r.Bottom = i.Top;
        }
    }
    if (IsRectEmpty(&r)) {
        *dst = {};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL PtInRect(const TRect* r, TPoint p) {
    return r && p.x >= r->Left && p.x < r->Right && p.y >= r->Top && p.y < r->Bottom;
}

// Compares edges, so two empty rectangles at different places are unequal.
BOOL EqualRect(const TRect* a, const TRect* b) { return a && b && *a == *b; }

}  // namespace tamarin
