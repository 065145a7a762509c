#pragma once
// The pixel sets of the drawn shapes, in logical coordinates. Every
// drawing call and every region constructor takes its pixels from here, so
// a shape drawn with Ellipse and the region of CreateEllipticRgn agree.
#include <cstdint>
#include <functional>
#include <vector>

#include "host/gdi/RegionData.h"

namespace tamarin {

// The one line rasterisation of the library: from a to b, b excluded.
// With n = max(|dx|, |dy|) steps, pixel k (0 <= k < n) lies k steps from a
// along the major axis and round(k * dminor / n) along the minor axis, an
// exact half rounded towards a. Diagonals count x as the major axis.
template <class F>
void WalkLine(TPoint a, TPoint b, F&& plot) {
    std::int64_t dx = std::int64_t(b.x) - a.x, dy = std::int64_t(b.y) - a.y;
    std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    std::int64_t n = adx > ady ? adx : ady;
    if (adx >= ady) {
        for (std::int64_t k = 0; k < n; ++k)
            plot(int(a.x + sx * k), int(a.y + sy * ((2 * k * ady + n - 1) / (2 * n))));
    } else {
        for (std::int64_t k = 0; k < n; ++k)
            plot(int(a.x + sx * ((2 * k * adx + n - 1) / (2 * n))), int(a.y + sy * k));
    }
}

// The rounded rectangle inside box (right and bottom excluded) whose corners
// are quarters of an ew x eh ellipse; ew = width and eh = height give the
// ellipse, 0 corners the rectangle. Corners are swapped into order first.
TRegionData RoundRectShape(const TRect& box, int ew, int eh);
inline TRegionData EllipseShape(const TRect& box) {
    TRect n = NormalizedRect(box);
    return RoundRectShape(n, n.Width(), n.Height());
}

// The pixels of a set that have a 4-neighbour outside it: the one-pixel
// outline drawn by a one-pixel pen.
TRegionData OutlineOf(const TRegionData& shape);

// The pixels of a set within the given frame width and height of its outside.
TRegionData FrameOf(const TRegionData& shape, int width, int height);

// Pixels whose centre lies inside the polygons (ALTERNATE or WINDING over
// all their edges together).
TRegionData PolygonShape(const TPoint* points, const int* counts, int polyCount, int fillMode);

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
    void AddDisc(int cx, int cy, int width);  // a round pen tip centred on the pixel
    TRegionData Build();

private:
    int FTop = 0;
    std::vector<TSpanList> FRows;
};

}  // namespace tamarin
