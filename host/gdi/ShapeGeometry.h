#pragma once
// The pixel sets of the drawn shapes, in logical coordinates. Every
// drawing call and every region constructor takes its pixels from here, so
// a shape drawn with Ellipse and the region of CreateEllipticRgn agree.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "host/gdi/RegionData.h"

namespace tamarin {

// All of the plane: the window of a shape that is wanted whole (regions).
inline constexpr TRect kWholePlane{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// r grown by `by` pixels on every side, held within the range of int.
inline TRect GrownRect(const TRect& r, std::int64_t by) {
    return ClampedRect(std::int64_t(r.Left) - by, std::int64_t(r.Top) - by, std::int64_t(r.Right) + by,
                       std::int64_t(r.Bottom) + by);
}

// A line end in surface coordinates: a logical point plus the DC's origin
// may leave the range of int.
struct TLinePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

namespace line_detail {

using TWide = __int128;

// The steps k in [0, n) with lo <= start + dir * k < hi, as [first, last).
inline std::pair<std::int64_t, std::int64_t> AxisSteps(std::int64_t start, int dir, std::int64_t lo, std::int64_t hi,
                                                       std::int64_t n) {
    std::int64_t first = dir > 0 ? lo - start : start - hi + 1;
    std::int64_t last = dir > 0 ? hi - start : start - lo + 1;
    return {first > 0 ? first : 0, last < n ? last : n};
}

// The first step k whose minor offset floor((2 k d + n - 1) / (2 n)) is at
// least t; n when no step of the line gets there (offsets never pass d).
inline std::int64_t FirstStepReaching(std::int64_t t, std::int64_t d, std::int64_t n) {
    if (t <= 0) return 0;
    if (t > d) return n;
    const TWide need = TWide(2) * n * t - n + 1;  // 2 k d >= need
    const TWide k = (need + 2 * d - 1) / (2 * d);
    return k < n ? std::int64_t(k) : n;
}

}  // namespace line_detail

// The one line rasterisation of the library: from a to b, b excluded.
// With n = max(|dx|, |dy|) steps, pixel k (0 <= k < n) lies k steps from a
// along the major axis and round(k * dminor / n) along the minor axis, an
// exact half rounded towards a. Diagonals count x as the major axis.
//
// Calls plot(k, x, y) for the pixels of the line that lie in box, in the
// order of k. Both coordinates move monotonically, so those pixels are one
// run of steps, found without walking the steps outside box: a line costs
// the pixels it has in box. Returns n, the steps of the whole line.
template <class F>
std::int64_t WalkLine(TLinePoint a, TLinePoint b, const TRect& box, F&& plot) {
    using namespace line_detail;
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const std::int64_t n = xMajor ? adx : ady, d = xMajor ? ady : adx;
    if (n == 0 || box.Left >= box.Right || box.Top >= box.Bottom) return n;
    const std::int64_t major0 = xMajor ? a.x : a.y, minor0 = xMajor ? a.y : a.x;
    const int majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1, minorDir = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t minorLo = xMajor ? box.Top : box.Left, minorHi = xMajor ? box.Bottom : box.Right;
    auto [first, last] = AxisSteps(major0, majorDir, xMajor ? box.Left : box.Top, xMajor ? box.Right : box.Bottom, n);
    // The minor offsets that stay in box, then the steps that have them.
    const std::int64_t offsetLo = minorDir > 0 ? minorLo - minor0 : minor0 - minorHi + 1;
    const std::int64_t offsetHi = minorDir > 0 ? minorHi - minor0 : minor0 - minorLo + 1;
    first = std::max(first, FirstStepReaching(offsetLo, d, n));
    last = std::min(last, FirstStepReaching(offsetHi, d, n));
    if (first >= last) return n;
    // The offset of step k is num / (2 n) with num = 2 k d + n - 1, kept as
    // quotient and remainder so that every step costs an addition.
    const std::int64_t twoN = 2 * n;
    const TWide num = TWide(2) * first * d + n - 1;
    std::int64_t offset = std::int64_t(num / twoN), rest = std::int64_t(num % twoN);
    for (std::int64_t k = first; k < last; ++k) {
        const int major = int(major0 + majorDir * k), minor = int(minor0 + minorDir * offset);
        if (xMajor) plot(k, major, minor);
        else plot(k, minor, major);
        rest += 2 * d;
        if (rest >= twoN) {
            rest -= twoN;
            ++offset;
        }
    }
    return n;
}

// The rounded rectangle inside box (right and bottom excluded) whose corners
// are quarters of an ew x eh ellipse; ew = width and eh = height give the
// ellipse, 0 corners the rectangle. Corners are swapped into order first.
// Only the pixels inside window are made (the drawing calls ask for their
// clip box, so a huge shape costs what it shows); a pixel's membership
// never depends on the window.
TRegionData RoundRectShape(const TRect& box, int ew, int eh, const TRect& window = kWholePlane);
TRegionData EllipseShape(const TRect& box, const TRect& window = kWholePlane);
// The rows of EllipseShape(box, window), one run each, top to bottom,
// without building the set.
void ForEachEllipseRow(const TRect& box, const TRect& window, const std::function<void(int y, int x0, int x1)>& row);

// The pixels of a set that have a 4-neighbour outside it: the one-pixel
// outline drawn by a one-pixel pen.
TRegionData OutlineOf(const TRegionData& shape);

// The pixels of a set within the given frame width and height of its outside.
TRegionData FrameOf(const TRegionData& shape, int width, int height);

// Pixels whose centre lies inside the polygons (ALTERNATE or WINDING over
// all their edges together), those inside window only.
TRegionData PolygonShape(const TPoint* points, const int* counts, int polyCount, int fillMode,
                         const TRect& window = kWholePlane);

// The pixels of shape whose test is true.
TRegionData FilterShape(const TRegionData& shape, const std::function<bool(int x, int y)>& keep);

// Arc geometry of Arc, Chord and Pie: the counter-clockwise sweep from the
// ray through start to the ray through end around the centre of box,
// measured on the ellipse scaled to a circle.
struct TArcSweep {
    double Cx = 0, Cy = 0, A = 1, B = 1;
    double Start = 0, Sweep = 0;  // radians, 0 < Sweep <= 2*pi
    TArcSweep(const TRect& box, TPoint start, TPoint end);
    bool InSweep(int x, int y) const;
    TPoint PointAt(double angle) const;  // on the ellipse, rounded to a pixel
};

// Accumulates pixels and rows of pixels into a set.
class TPixelSetBuilder {
public:
    void Add(int x, int y) { AddRun(y, x, x + 1); }
    void AddRun(int y, int x0, int x1);
    // A round pen tip of the given width centred on the pixel, its pixels
    // inside window only; it costs the rows it has there.
    void AddDisc(int cx, int cy, int width, const TRect& window = kWholePlane);
    TRegionData Build();

private:
    int FTop = 0;
    std::vector<TSpanList> FRows;
};

}  // namespace tamarin
