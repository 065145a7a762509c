#include "host/gdi/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace tamarin {

namespace {

constexpr double kEps = 1e-9;

// Per row of a w x h ellipse (pixel centres 0..w-1, 0..h-1), the number of
// pixels left out at each end. A pixel belongs to the ellipse when it lies
// inside the curve or is the pixel nearest to the curve in its row or in
// its column, so the shape is symmetric and closed at every size. Rows are
// worked out one at a time, so a huge ellipse costs the rows asked for.
class TEllipseInsets {
public:
    TEllipseInsets(std::int64_t w, std::int64_t h)
        : FW(w), FH(h), FA((double(w) - 1) / 2.0), FB((double(h) - 1) / 2.0), FHalf((w + 1) / 2) {}

    // The insets of the rows of the top half jj = lo .. hi (hi < (FH + 1) / 2;
    // row j and row FH - 1 - j are alike). The first column reaching a row
    // only moves left as the rows go down, so after one search for row lo
    // it is stepped along: the rows cost their number and the half width.
    std::vector<std::int64_t> HalfRows(std::int64_t lo, std::int64_t hi) const {
        std::vector<std::int64_t> insets;
        if (hi < lo) return insets;
        insets.reserve(std::size_t(hi - lo + 1));
        std::int64_t column = FirstColumnReaching(lo);
        for (std::int64_t jj = lo; jj <= hi; ++jj) {
            while (column > 0 && ColumnTop(column - 1) <= jj) --column;
            insets.push_back(InsetOf(jj, column));
        }
        return insets;
    }

private:
    std::int64_t InsetOf(std::int64_t jj, std::int64_t firstColumn) const {
        if (FW < 2 || FH < 2) return 0;
        const double dy = (double(jj) - FB) / FB;
        const double hw = FA * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        const std::int64_t byRow = std::int64_t(std::ceil(FA - hw - 0.5 - kEps));
        return std::clamp(std::min(byRow, firstColumn), std::int64_t(0), (FW - 1) / 2);
    }
    // First row reached by column i of the left half.
    std::int64_t ColumnTop(std::int64_t i) const {
        const double dx = (double(i) - FA) / FA;
        const double vh = FB * std::sqrt(std::max(0.0, 1.0 - dx * dx));
        return std::int64_t(std::ceil(FB - vh - 0.5 - kEps));
    }
    // The first column of the left half whose top is at row jj or above
    // (FHalf when none is): the binary search of std::partition_point over
    // the column tops, each computed when the search looks at it.
    std::int64_t FirstColumnReaching(std::int64_t jj) const {
        std::int64_t first = 0, length = FHalf;
        while (length > 0) {
            const std::int64_t step = length / 2, middle = first + step;
            if (ColumnTop(middle) > jj) {
                first = middle + 1;
                length -= step + 1;
            } else {
                length = step;
            }
        }
        return first;
    }

    std::int64_t FW, FH;
    double FA, FB;
    std::int64_t FHalf;
};

// Calls row(y, x0, x1) for each row of a normalised box with corners of
// ew x eh (already within the box's size; both 2 or more) that has pixels
// inside window, top to bottom.
template <class F>
void ForEachCornerRow(const TRect& r, std::int64_t ew, std::int64_t eh, const TRect& window, F&& row) {
    const std::int64_t h = std::int64_t(r.Bottom) - r.Top;
    const TEllipseInsets corner(ew, eh);
    const std::int64_t first = std::max<std::int64_t>(0, std::int64_t(window.Top) - r.Top);
    const std::int64_t last = std::min<std::int64_t>(h, std::int64_t(window.Bottom) - r.Top);
    if (first >= last) return;
    const std::int64_t topRows = eh / 2, bottomFrom = h - (eh - eh / 2);
    // Rows of the corners as rows of the corner ellipse's top half: top
    // rows j as they are, bottom rows mirrored.
    auto halfRow = [&](std::int64_t j) { return j < topRows ? j : h - 1 - j; };
    std::int64_t lo = std::numeric_limits<std::int64_t>::max(), hi = -1;
    for (std::int64_t j : {first, std::min(last, topRows) - 1, std::max(first, bottomFrom), last - 1})
        if (j >= first && j < last && (j < topRows || j >= bottomFrom)) {
            lo = std::min(lo, halfRow(j));
            hi = std::max(hi, halfRow(j));
        }
    const std::vector<std::int64_t> half = corner.HalfRows(lo, hi);
    for (std::int64_t j = first; j < last; ++j) {
        std::int64_t inset = 0;
        if (j < topRows || j >= bottomFrom) inset = half[std::size_t(halfRow(j) - lo)];
        const std::int64_t x0 = std::max<std::int64_t>(r.Left + inset, window.Left);
        const std::int64_t x1 = std::min<std::int64_t>(r.Right - inset, window.Right);
        if (x0 < x1) row(int(r.Top + j), int(x0), int(x1));
    }
}

// A normalised box with corners of ew x eh (already within the box's size).
TRegionData CornerShape(const TRect& r, std::int64_t ew, std::int64_t eh, const TRect& window) {
    const std::int64_t w = std::int64_t(r.Right) - r.Left, h = std::int64_t(r.Bottom) - r.Top;
    if (w <= 0 || h <= 0) return {};
    if (ew < 2 || eh < 2) return TRegionData::FromRect(IntersectRects(r, window));
    const std::int64_t first = std::max<std::int64_t>(0, std::int64_t(window.Top) - r.Top);
    const std::int64_t last = std::min<std::int64_t>(h, std::int64_t(window.Bottom) - r.Top);
    if (first >= last) return {};
    std::vector<TSpanList> rows(static_cast<std::size_t>(last - first));
    const int top = int(r.Top + first);
    ForEachCornerRow(r, ew, eh, window, [&](int y, int x0, int x1) { rows[std::size_t(y - top)].push_back({x0, x1}); });
    return TRegionData::FromRows(top, std::move(rows));
}

}  // namespace

TRegionData RoundRectShape(const TRect& box, int ew, int eh, const TRect& window) {
    const TRect r = NormalizedRect(box);
    const std::int64_t w = std::int64_t(r.Right) - r.Left, h = std::int64_t(r.Bottom) - r.Top;
    return CornerShape(r, std::min<std::int64_t>(std::llabs(ew), w), std::min<std::int64_t>(std::llabs(eh), h), window);
}

TRegionData EllipseShape(const TRect& box, const TRect& window) {
    const TRect r = NormalizedRect(box);
    return CornerShape(r, std::int64_t(r.Right) - r.Left, std::int64_t(r.Bottom) - r.Top, window);
}

void ForEachEllipseRow(const TRect& box, const TRect& window, const std::function<void(int y, int x0, int x1)>& row) {
    const TRect r = NormalizedRect(box);
    const std::int64_t w = std::int64_t(r.Right) - r.Left, h = std::int64_t(r.Bottom) - r.Top;
    if (w <= 0 || h <= 0) return;
    if (w < 2 || h < 2) {
        const TRect inside = IntersectRects(r, window);
        for (int y = inside.Top; y < inside.Bottom; ++y)
            if (inside.Left < inside.Right) row(y, inside.Left, inside.Right);
        return;
    }
    ForEachCornerRow(r, w, h, window, row);
}

TRegionData OutlineOf(const TRegionData& shape) {
    TRegionData inner = shape;
    const int shifts[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : shifts) {
        TRegionData moved = shape;
        moved.Offset(s[0], s[1]);
        inner = TRegionData::Combine(inner, moved, TRegionOp::And);
    }
    return TRegionData::Combine(shape, inner, TRegionOp::Diff);
}

namespace {

// The pixels of shape whose neighbours up to reach steps away on both sides
// along one axis all lie in shape. The shape shifted by every step in
// between is intersected by doubling runs of steps, so a reach of any size
// costs a few dozen combinations.
TRegionData Eroded(const TRegionData& shape, int reach, bool horizontal) {
    if (reach <= 0 || shape.Empty()) return shape;
    const TRect box = shape.Box();
    const std::int64_t extent = horizontal ? std::int64_t(box.Right) - box.Left : std::int64_t(box.Bottom) - box.Top;
    const std::int64_t steps = 2 * std::int64_t(reach) + 1;
    if (steps > extent) return {};  // no pixel has that many neighbours inside
    auto shifted = [&](TRegionData r, std::int64_t by) {
        r.Offset(horizontal ? int(by) : 0, horizontal ? 0 : int(by));
        return r;
    };
    // run: the shape in every shift 0 .. runLength - 1, intersected.
    TRegionData run = shape, all;
    std::int64_t runLength = 1, allLength = 0;
    for (std::int64_t rest = steps; rest > 0;) {
        if (rest & 1) {
            all = allLength ? TRegionData::Combine(all, shifted(run, allLength), TRegionOp::And) : run;
            allLength += runLength;
        }
        rest >>= 1;
        if (rest) {
            run = TRegionData::Combine(run, shifted(run, runLength), TRegionOp::And);
            runLength *= 2;
        }
    }
    return shifted(std::move(all), -std::int64_t(reach));
}

}  // namespace

TRegionData FrameOf(const TRegionData& shape, int width, int height) {
    const TRegionData inner =
        TRegionData::Combine(Eroded(shape, width, true), Eroded(shape, height, false), TRegionOp::And);
    return TRegionData::Combine(shape, inner, TRegionOp::Diff);
}

TRegionData PolygonShape(const TPoint* points, const int* counts, int polyCount, int fillMode,
                         const TRect& window) {
    struct TEdge {
        double X0, Y0, X1, Y1;
        int Dir;
    };
    std::vector<TEdge> edges;
    int ymin = 0, ymax = 0;
    bool any = false;
    const TPoint* p = points;
    for (int k = 0; k < polyCount; ++k) {
        int n = counts[k];
        for (int i = 0; i < n; ++i) {
            TPoint a = p[i], b = p[(i + 1) % n];
            if (!any) { ymin = ymax = a.y; any = true; }
            ymin = std::min({ymin, a.y, b.y});
            ymax = std::max({ymax, a.y, b.y});
            if (a.y == b.y) continue;
            edges.push_back({double(a.x), double(a.y), double(b.x), double(b.y), b.y > a.y ? 1 : -1});
        }
        p += n;
    }
    const int top = std::max(ymin, window.Top), bottom = std::min(ymax, window.Bottom);
    if (edges.empty() || top >= bottom) return {};
    std::vector<TSpanList> rows(static_cast<std::size_t>(std::int64_t(bottom) - top));
    std::vector<std::pair<double, int>> xs;
    for (int y = top; y < bottom; ++y) {
        double yc = y + 0.5;
        xs.clear();
        for (const TEdge& e : edges) {
            double lo = std::min(e.Y0, e.Y1), hi = std::max(e.Y0, e.Y1);
            if (yc < lo || yc >= hi) continue;
            xs.push_back({e.X0 + (yc - e.Y0) * (e.X1 - e.X0) / (e.Y1 - e.Y0), e.Dir});
        }
        std::sort(xs.begin(), xs.end());
        TSpanList& row = rows[std::size_t(std::int64_t(y) - top)];
        auto span = [&](double xa, double xb) {
            const double x0 = std::max(std::ceil(xa - 0.5), double(window.Left));
            const double x1 = std::min(std::ceil(xb - 0.5), double(window.Right));
            if (x1 > x0) row.push_back({int(x0), int(x1)});
        };
        if (fillMode == 2 /* WINDING */) {
            int wind = 0;
            double start = 0;
            for (const auto& [x, dir] : xs) {
                int before = wind;
                wind += dir;
                if (before == 0 && wind != 0) start = x;
                else if (before != 0 && wind == 0) span(start, x);
            }
        } else {
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) span(xs[i].first, xs[i + 1].first);
        }
    }
    return TRegionData::FromRows(top, std::move(rows));
}

TRegionData FilterShape(const TRegionData& shape, const std::function<bool(int, int)>& keep) {
    TPixelSetBuilder b;
    shape.ForEachRun([&](int y, int x0, int x1) {
        int start = x0;
        for (int x = x0; x < x1; ++x) {
            if (!keep(x, y)) {
                b.AddRun(y, start, x);
                start = x + 1;
            }
        }
        b.AddRun(y, start, x1);
    });
    return b.Build();
}

namespace {
double AngleOf(double dx, double dy) {  // y grows downwards; angles counter-clockwise on screen
    double t = std::atan2(-dy, dx);
    return t < 0 ? t + 2 * std::numbers::pi : t;
}
}  // namespace

TArcSweep::TArcSweep(const TRect& box, TPoint start, TPoint end) {
    TRect r = NormalizedRect(box);
    Cx = (double(r.Left) + r.Right - 1) / 2.0;
    Cy = (double(r.Top) + r.Bottom - 1) / 2.0;
    A = std::max((double(r.Right) - r.Left - 1) / 2.0, 0.5);
    B = std::max((double(r.Bottom) - r.Top - 1) / 2.0, 0.5);
    Start = AngleOf((start.x - Cx) / A, (start.y - Cy) / B);
    double e = AngleOf((end.x - Cx) / A, (end.y - Cy) / B);
    Sweep = e - Start;
    if (Sweep <= kEps) Sweep += 2 * std::numbers::pi;
}

bool TArcSweep::InSweep(int x, int y) const {
    double t = AngleOf((x - Cx) / A, (y - Cy) / B) - Start;
    if (t < 0) t += 2 * std::numbers::pi;
    return t <= Sweep + kEps;
}

TPoint TArcSweep::PointAt(double angle) const {
    return {int(std::lround(Cx + A * std::cos(angle))), int(std::lround(Cy - B * std::sin(angle)))};
}

void TPixelSetBuilder::AddRun(int y, int x0, int x1) {
    if (x1 <= x0) return;
    if (FRows.empty()) FTop = y;
    if (y < FTop) {
        FRows.insert(FRows.begin(), std::size_t(FTop - y), TSpanList{});
        FTop = y;
    }
    std::size_t i = std::size_t(y - FTop);
    if (i >= FRows.size()) FRows.resize(i + 1);
    TSpanList& row = FRows[i];
    if (!row.empty() && row.back().X1 >= x0 && row.back().X0 <= x0) {
        row.back().X1 = std::max(row.back().X1, x1);
        return;
    }
    row.push_back({x0, x1});
}

void TPixelSetBuilder::AddDisc(int cx, int cy, int width, const TRect& window) {
    if (width <= 1) {
        if (cx >= window.Left && cx < window.Right && cy >= window.Top && cy < window.Bottom) Add(cx, cy);
        return;
    }
    // Offsets measured in half pixels from the centre of the tip, which sits
    // between pixels for an even width: row j holds the columns i with
    // (2i - (w - 1))^2 + (2j - (w - 1))^2 <= w^2.
    const std::int64_t w = width, w2 = w * w, left = std::int64_t(cx) - w / 2, top = std::int64_t(cy) - w / 2;
    const std::int64_t firstRow = std::max<std::int64_t>(0, window.Top - top);
    const std::int64_t lastRow = std::min<std::int64_t>(w, std::int64_t(window.Bottom) - top);
    for (std::int64_t j = firstRow; j < lastRow; ++j) {
        const std::int64_t oy = 2 * j - (w - 1), room = w2 - oy * oy;
        if (room < 0) continue;
        std::int64_t reach = std::int64_t(std::sqrt(double(room)));  // the largest |ox| with ox^2 <= room
        while (reach * reach > room) --reach;
        while ((reach + 1) * (reach + 1) <= room) ++reach;
        const std::int64_t first = (w - 1 - reach + 1) / 2, last = (w - 1 + reach) / 2;  // ceil and floor of halves
        if (first > last) continue;
        const std::int64_t x0 = std::max<std::int64_t>(left + first, window.Left);
        const std::int64_t x1 = std::min<std::int64_t>(left + last + 1, window.Right);
        if (x0 < x1) AddRun(int(top + j), int(x0), int(x1));
    }
}

TRegionData TPixelSetBuilder::Build() {
    TRegionData d = TRegionData::FromRows(FTop, std::move(FRows));
    FRows.clear();
    return d;
}

}  // namespace tamarin
