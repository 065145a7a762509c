#pragma once
// Value helpers over the GDI's points and rectangles (host/gdi/Rects.h) as
// the window layer uses them.
#include <algorithm>

#include "host/gdi/Rects.h"

namespace tamarin {

// Value helpers of the window layer (named apart from the GDI rectangle calls).
constexpr bool RectIsEmpty(const TRect& r) { return r.Left >= r.Right || r.Top >= r.Bottom; }
constexpr bool RectContains(const TRect& r, TPoint p) {
    return p.x >= r.Left && p.x < r.Right && p.y >= r.Top && p.y < r.Bottom;
}
constexpr TRect RectOffset(const TRect& r, int dx, int dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}
// Empty (0,0,0,0) when the two do not overlap.
constexpr TRect RectIntersection(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    return RectIsEmpty(r) ? TRect{} : r;
}
constexpr TRect RectUnion(const TRect& a, const TRect& b) {
    if (RectIsEmpty(a)) return b;
    if (RectIsEmpty(b)) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

}  // namespace tamarin
