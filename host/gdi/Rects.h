#pragma once
// Points, sizes and rectangles with the Win32 rectangle routines. A
// rectangle holds its left and top edges and excludes its right and bottom
// edges.
#include <algorithm>
#include <cstdint>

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

struct TSize {
    int cx = 0;
    int cy = 0;
    constexpr bool operator==(const TSize&) const = default;
};
using SIZE = TSize;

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

constexpr TPoint Point(int x, int y) { return {x, y}; }
constexpr TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
constexpr TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }
// The same rectangle with Left <= Right and Top <= Bottom.
constexpr TRect NormalizedRect(const TRect& r) {
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
            std::max(r.Top, r.Bottom)};
}

BOOL SetRect(TRect* r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(TRect* r);
BOOL CopyRect(TRect* dst, const TRect* src);
BOOL InflateRect(TRect* r, int dx, int dy);
BOOL OffsetRect(TRect* r, int dx, int dy);
// Both return FALSE and give an empty (0,0,0,0) result when nothing is left.
BOOL IntersectRect(TRect* dst, const TRect* a, const TRect* b);
BOOL UnionRect(TRect* dst, const TRect* a, const TRect* b);
BOOL SubtractRect(TRect* dst, const TRect* a, const TRect* b);
BOOL PtInRect(const TRect* r, TPoint p);
BOOL IsRectEmpty(const TRect* r);
BOOL EqualRect(const TRect* a, const TRect* b);

// Reference forms for C++ callers.
inline void InflateRect(TRect& r, int dx, int dy) { InflateRect(&r, dx, dy); }
inline void OffsetRect(TRect& r, int dx, int dy) { OffsetRect(&r, dx, dy); }
inline bool PtInRect(const TRect& r, TPoint p) { return PtInRect(&r, p) != FALSE; }
inline bool IsRectEmpty(const TRect& r) { return IsRectEmpty(&r) != FALSE; }
TRect IntersectRects(const TRect& a, const TRect& b);  // empty (0,0,0,0) when disjoint
// The rectangle of 64-bit edges held within the range of int: for edges
// worked out from sizes a file or a caller may give.
TRect ClampedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

}  // namespace tamarin
