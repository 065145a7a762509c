#include "host/gdi/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamarin {

namespace {

constexpr double kEps = 1e-9;

// Per row of a w x h ellipse (pixel centres 0..w-1, 0..h-1), the number of
// pixels left out at each end. A pixel belongs to the ellipse when it lies
// inside the curve or is the pixel nearest to the curve in its row or in
// its column, so the shape is symmetric and closed at every size.
std::vector<int> EllipseInsets(int w, int h) {
    std::vector<int> insets(std::size_t(std::max(h, 0)), 0);
    if (w < 2 || h < 2) return insets;
    double a = (w - 1) / 2.0, b = (h - 1) / 2.0;
    int half = (w + 1) / 2;
    // First row reached by each column of the left half.
    std::vector<int> colTop(static_cast<std::size_t>(half));
    for (int i = 0; i < half; ++i) {
        double dx = (i - a) / a;
        double vh = b * std::sqrt(std::max(0.0, 1.0 - dx * dx));
        colTop[std::size_t(i)] = int(std::ceil(b - vh - 0.5 - kEps));
    }
    for (int j = 0; j < h; ++j) {
        int jj = std::min(j, h - 1 - j);
        double dy = (jj - b) / b;
        double hw = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        int byRow = int(std::ceil(a - hw - 0.5 - kEps));
        auto it = std::partition_point(colTop.begin(), colTop.end(), [jj](int top) { return top > jj; });
        int byCol = it == colTop.end() ? half : int(it - colTop.begin());
        insets[std::size_t(j)] = std::clamp(std::min(byRow, byCol), 0, (w - 1) / 2);
    }
    return insets;
}

}  // namespace

TRegionData RoundRectShape(const TRect& box, int ew, int eh) {
    TRect r = NormalizedRect(box);
    int w = r.Width(), h = r.Height();
    if (w <= 0 || h <= 0) return {};
    ew = std::clamp(std::abs(ew), 0, w);
    eh = std::clamp(std::abs(eh), 0, h);
    if (ew < 2 || eh < 2) return TRegionData::FromRect(r);
    std::vector<int> corner = EllipseInsets(ew, eh);
    std::vector<TSpanList> rows(static_cast<std::size_t>(h));
    int topRows = eh / 2, bottomFrom = h - (eh - eh / 2);
    for (int j = 0; j < h; ++j) {
        int inset = 0;
        if (j < topRows) inset = corner[std::size_t(j)];
        else if (j >= bottomFrom) inset = corner[std::size_t(j - (h - eh))];
        rows[std::size_t(j)].push_back({r.Left + inset, r.Right - inset});
    }
    return TRegionData::FromRows(r.Top, std::move(rows));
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

TRegionData FrameOf(const TRegionData& shape, int width, int height) {
    TRegionData inner = shape;
    for (int k = 1; k <= std::max(width, 0); ++k)
        for (int sign : {1, -1}) {
            TRegionData moved = shape;
            moved.Offset(sign * k, 0);
            inner = TRegionData::Combine(inner, moved, TRegionOp::And);
        }
    for (int k = 1; k <= std::max(height, 0); ++k)
        for (int sign : {1, -1}) {
            TRegionData moved = shape;
            moved.Offset(0, sign * k);
            inner = TRegionData::Combine(inner, moved, TRegionOp::And);
        }
    return TRegionData::Combine(shape, inner, TRegionOp::Diff);
}

TRegionData PolygonShape(const TPoint* points, const int* counts, int polyCount, int fillMode) {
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
    if (edges.empty()) return {};
    std::vector<TSpanList> rows(static_cast<std::size_t>(ymax - ymin));
    std::vector<std::pair<double, int>> xs;
    for (int y = ymin; y < ymax; ++y) {
        double yc = y + 0.5;
        xs.clear();
        for (const TEdge& e : edges) {
            double lo = std::min(e.Y0, e.Y1), hi = std::max(e.Y0, e.Y1);
            if (yc < lo || yc >= hi) continue;
            xs.push_back({e.X0 + (yc - e.Y0) * (e.X1 - e.X0) / (e.Y1 - e.Y0), e.Dir});
        }
        std::sort(xs.begin(), xs.end());
        TSpanList& row = rows[std::size_t(y - ymin)];
        auto span = [&row](double xa, double xb) {
            int x0 = int(std::ceil(xa - 0.5)), x1 = int(std::ceil(xb - 0.5));
            if (x1 > x0) row.push_back({x0, x1});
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
    return TRegionData::FromRows(ymin, std::move(rows));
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
    Cx = (r.Left + r.Right - 1) / 2.0;
    Cy = (r.Top + r.Bottom - 1) / 2.0;
    A = std::max((r.Width() - 1) / 2.0, 0.5);
    B = std::max((r.Height() - 1) / 2.0, 0.5);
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

void TPixelSetBuilder::AddDisc(int cx, int cy, int width) {
    if (width <= 1) {
        Add(cx, cy);
        return;
    }
    // Offsets measured in half pixels from the centre of the tip, which sits
    // between pixels for an even width.
    long long w2 = (long long)width * width;
    for (int j = 0; j < width; ++j) {
        long long oy = 2LL * j - (width - 1);
        int first = -1, last = -1;
        for (int i = 0; i < width; ++i) {
            long long ox = 2LL * i - (width - 1);
            if (ox * ox + oy * oy <= w2) {
                if (first < 0) first = i;
                last = i;
            }
        }
        if (first >= 0) AddRun(cy + j - width / 2, cx + first - width / 2, cx + last + 1 - width / 2);
    }
}

TRegionData TPixelSetBuilder::Build() {
    TRegionData d = TRegionData::FromRows(FTop, std::move(FRows));
    FRows.clear();
    return d;
}

}  // namespace tamarin
