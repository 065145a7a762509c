#pragma once
// Value helpers over the GDI's points and rectangles (host/gdi/Rects.h) as
// the window layer uses them.
#include <algorithm>
#include <cstdint>

#include "host/gdi/Rects.h"

namespace tamarin {

// The coordinate ranges of the window layer and the controls. A window or a
// control keeps its position within +-kMaxCoord and its size within
// 0..kMaxCoord: whatever places one clamps to that. Values derived from them
// (screen origins summed down a window tree, converted points, rectangles
// and pointer positions from callers) are computed wide and saturate at
// +-kMaxScreenCoord. Either way a few of them always add up within int.
inline constexpr int kMaxCoord = 1 << 24;
inline constexpr int kMaxScreenCoord = 1 << 28;

constexpr int ClampCoord(std::int64_t v) { return int(std::clamp<std::int64_t>(v, -kMaxCoord, kMaxCoord)); }
constexpr int ClampSize(std::int64_t v) { return int(std::clamp<std::int64_t>(v, 0, kMaxCoord)); }
constexpr int ClampScreen(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, -kMaxScreenCoord, kMaxScreenCoord));
}
constexpr TPoint ClampPoint(TPoint p) { return {ClampScreen(p.x), ClampScreen(p.y)}; }
constexpr TRect ClampRect(const TRect& r) {
    return {ClampScreen(r.Left), ClampScreen(r.Top), ClampScreen(r.Right), ClampScreen(r.Bottom)};
}
// A window's or a control's rectangle at (x, y) of cx by cy, kept in range.
constexpr TRect BoundsInRange(std::int64_t x, std::int64_t y, std::int64_t cx, std::int64_t cy) {
    const int left = ClampCoord(x), top = ClampCoord(y);
    return {left, top, left + ClampSize(cx), top + ClampSize(cy)};
}

// r shrunk by inset on every side, saturating (insets come from form files).
constexpr TRect RectInset(const TRect& r, std::int64_t inset) {
    return {ClampScreen(r.Left + inset), ClampScreen(r.Top + inset), ClampScreen(r.Right - inset),
            ClampScreen(r.Bottom - inset)};
}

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
