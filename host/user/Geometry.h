#pragma once
// Points and rectangles as the window layer uses them. A rectangle holds its
// left and top edges and excludes its right and bottom edges.
#include <algorithm>

namespace tamarin {

using BOOL = int;
constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

struct TPoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const TPoint&) const = default;
};
using POINT = TPoint;

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint BottomRight() const { return {Right, Bottom}; }
    constexpr bool operator==(const TRect&) const = default;
};
using RECT = TRect;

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
