#include "render/KELGradientRows.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <tuple>

#include "host/gdi/Raster.h"
#include "host/gdi/ShapeGeometry.h"

namespace tamarin {

namespace {

// [a, b) of the row within lo..hi.
struct TRowSpan {
    int X0 = 0, X1 = 0;
};

TRowSpan Within(std::int64_t a, std::int64_t b, int lo, int hi) {
    return {int(std::clamp<std::int64_t>(a, lo, hi)), int(std::clamp<std::int64_t>(b, lo, hi))};
}

// The covered parts of one row, as sorted disjoint intervals (touching
// ones merged), and the painting of what a new span adds to them.
class TRowCover {
public:
    void Reset() { FCovered.clear(); }
    bool Whole(int lo, int hi) const {
        return FCovered.size() == 1 && FCovered[0].X0 <= lo && FCovered[0].X1 >= hi;
    }
    // Calls paint(x0, x1) for each part of [a, b) not yet covered, then
    // counts it covered.
    template <class F>
    void Cover(int a, int b, F&& paint) {
        if (a >= b) return;
        int x = a;
        std::size_t first = FCovered.size(), last = 0;  // the intervals that meet or touch [a, b)
        for (std::size_t i = 0; i < FCovered.size(); ++i) {
            const TRowSpan& c = FCovered[i];
            if (c.X1 < a) continue;
            if (c.X0 > b) break;
            first = std::min(first, i);
            last = i + 1;
            if (c.X0 > x) paint(x, std::min(c.X0, b));
            x = std::max(x, c.X1);
        }
        if (x < b) paint(x, b);
        if (first >= last) {
            auto at = std::lower_bound(FCovered.begin(), FCovered.end(), a,
                                       [](const TRowSpan& c, int v) { return c.X1 < v; });
            FCovered.insert(at, {a, b});
            return;
        }
        TRowSpan merged{std::min(a, FCovered[first].X0), std::max(b, FCovered[last - 1].X1)};
        FCovered[first] = merged;
        FCovered.erase(FCovered.begin() + std::ptrdiff_t(first) + 1, FCovered.begin() + std::ptrdiff_t(last));
    }
    // Calls paint(x0, x1) for each uncovered part of [lo, hi).
    template <class F>
    void Gaps(int lo, int hi, F&& paint) const {
        int x = lo;
        for (const TRowSpan& c : FCovered) {
            if (c.X0 > x) paint(x, std::min(c.X0, hi));
            x = std::max(x, c.X1);
            if (x >= hi) return;
        }
        if (x < hi) paint(x, hi);
    }

private:
    std::vector<TRowSpan> FCovered;
};

}  // namespace

void TGradientRowPainter::AddRect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    if (x0 == x1 || y0 == y1) return;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    FShapes.push_back({TKind::Rect, FColor, x0, y0, x1, y1});
}

void TGradientRowPainter::FillRows(int y, int h) {
    FOnlyColumns = false;
    AddRect(0, y, FWidth, std::int64_t(y) + h);
}

void TGradientRowPainter::FillColumns(int x, int w) {
    FOnlyRows = false;
    AddRect(x, 0, std::int64_t(x) + w, FHeight);
}

void TGradientRowPainter::Fill(int x, int y, int w, int h) {
    FOnlyRows = FOnlyColumns = false;
    AddRect(x, y, std::int64_t(x) + w, std::int64_t(y) + h);
}

void TGradientRowPainter::Ellipse(int l, int t, int r, int b) {
    FOnlyRows = FOnlyColumns = false;
    const TRect box = NormalizedRect({l, t, r, b});
    FShapes.push_back({TKind::Ellipse, FColor, box.Left, box.Top, box.Right, box.Bottom});
}

void TGradientRowPainter::Line(int x0, int y0, int x1, int y1, bool mirrored) {
    FOnlyRows = FOnlyColumns = false;
    FAnyLine = true;
    FShapes.push_back({TKind::Line, mirrored ? FMirror : FColor, x0, y0, x1, y1});
}

void TGradientRowPainter::Render(const TGradientWindow& window) const {
    if (window.Empty()) return;
    if (FOnlyRows || FOnlyColumns) RenderBands(window);
    else if (FAnyLine) RenderMasked(window);
    else RenderSpans(window);
}

// One colour per row (or column): the bands painted in order along their
// axis, then every row written from them.
void TGradientRowPainter::RenderBands(const TGradientWindow& window) const {
    const bool rows = FOnlyRows;
    std::vector<std::uint32_t> bands(std::size_t(rows ? FHeight : FWidth), FBackground);
    const int size = int(bands.size());
    for (const TShape& s : FShapes) {
        const TRowSpan span = rows ? Within(s.Y0, s.Y1, 0, size) : Within(s.X0, s.X1, 0, size);
        std::fill(bands.begin() + span.X0, bands.begin() + std::max(span.X0, span.X1), s.Color);
    }
    const std::size_t width = std::size_t(window.Right - window.Left);
    for (int y = window.Top; y < window.Bottom; ++y) {
        std::uint32_t* out = window.Row(y) + (window.Left + window.Dx);
        if (rows) FillPixels(out, width, bands[std::size_t(y)]);
        else std::memcpy(out, bands.data() + window.Left, width * sizeof(std::uint32_t));
    }
}

// Rectangles and ellipses cover one span of each row they reach.
void TGradientRowPainter::RenderSpans(const TGradientWindow& window) const {
    const TRect area{window.Left, window.Top, window.Right, window.Bottom};
    // The rows of each shape within the window: [Top, Bottom), and for an
    // ellipse its spans from Top on in one shared store.
    struct TRows {
        int Top = 0, Bottom = 0;
        std::size_t First = 0;
    };
    std::vector<TRows> rows(FShapes.size());
    std::vector<TRowSpan> spans;
    for (std::size_t i = 0; i < FShapes.size(); ++i) {
        const TShape& s = FShapes[i];
        TRows& r = rows[i];
        if (s.Kind == TKind::Rect) {
            const TRowSpan v = Within(s.Y0, s.Y1, window.Top, window.Bottom);
            r.Top = v.X0;
            r.Bottom = v.X1;
            continue;
        }
        const TRect box{int(s.X0), int(s.Y0), int(s.X1), int(s.Y1)};
        // Rows inside the window but outside the ellipse keep empty spans.
        r.Top = std::clamp(box.Top, window.Top, window.Bottom);
        r.Bottom = std::clamp(box.Bottom, window.Top, window.Bottom);
        r.First = spans.size();
        spans.resize(spans.size() + std::size_t(std::max(0, r.Bottom - r.Top)));
        ForEachEllipseRow(box, area,
                          [&](int y, int x0, int x1) { spans[r.First + std::size_t(y - r.Top)] = {x0, x1}; });
    }

    // Rectangles only: a row differs from the one above only where a
    // rectangle starts or ends, the other rows are copies.
    const bool onlyRects =
        std::all_of(FShapes.begin(), FShapes.end(), [](const TShape& s) { return s.Kind == TKind::Rect; });
    std::vector<int> edges;
    if (onlyRects) {
        for (const TRows& r : rows) {
            edges.push_back(r.Top);
            edges.push_back(r.Bottom);
        }
        std::sort(edges.begin(), edges.end());
    }
    const std::size_t width = std::size_t(window.Right - window.Left);

    TRowCover cover;
    for (int y = window.Top; y < window.Bottom; ++y) {
        std::uint32_t* out = window.Row(y);
        if (onlyRects && y > window.Top && !std::binary_search(edges.begin(), edges.end(), y)) {
            std::memcpy(out + (window.Left + window.Dx), window.Row(y - 1) + (window.Left + window.Dx),
                        width * sizeof(std::uint32_t));
            continue;
        }
        auto paint = [&](int x0, int x1, std::uint32_t color) {
            FillPixels(out + (x0 + window.Dx), std::size_t(x1 - x0), color);
        };
        cover.Reset();
        for (std::size_t i = FShapes.size(); i-- > 0;) {
            const TRows& r = rows[i];
            if (y < r.Top || y >= r.Bottom) continue;
            const TShape& s = FShapes[i];
            const TRowSpan span = s.Kind == TKind::Rect ? Within(s.X0, s.X1, window.Left, window.Right)
                                                        : spans[r.First + std::size_t(y - r.Top)];
            cover.Cover(span.X0, span.X1, [&](int x0, int x1) { paint(x0, x1, s.Color); });
            if (cover.Whole(window.Left, window.Right)) break;
        }
        cover.Gaps(window.Left, window.Right, [&](int x0, int x1) { paint(x0, x1, FBackground); });
    }
}

// Lines (and whatever else): the window in bands of rows, each band painted
// from the last shape to the first over a mask of the pixels written. A
// line drawn again later shows only as its last drawing, so earlier ones
// are not walked.
void TGradientRowPainter::RenderMasked(const TGradientWindow& window) const {
    std::vector<std::size_t> order(FShapes.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    auto coords = [&](std::size_t i) {
        const TShape& s = FShapes[i];
        return std::tuple(int(s.Kind), s.X0, s.Y0, s.X1, s.Y1);
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return coords(a) < coords(b); });
    std::vector<std::size_t> drawn;  // the last drawing of each distinct shape
    for (std::size_t k = 0; k < order.size(); ++k)
        if (k + 1 == order.size() || coords(order[k]) != coords(order[k + 1])) drawn.push_back(order[k]);
    std::sort(drawn.begin(), drawn.end(), std::greater<>());

    constexpr int kBandRows = 16;
    const int width = window.Right - window.Left;
    std::vector<std::uint8_t> written;
    for (int top = window.Top; top < window.Bottom; top += kBandRows) {
        const int bottom = std::min(window.Bottom, top + kBandRows);
        written.assign(std::size_t(width) * std::size_t(bottom - top), 0);
        // Once every pixel of the band is written, earlier shapes are hidden.
        std::size_t unwritten = written.size();
        auto plot = [&](int x, int y, std::uint32_t color) {
            std::uint8_t& w = written[std::size_t(y - top) * std::size_t(width) + std::size_t(x - window.Left)];
            if (w) return;
            w = 1;
            --unwritten;
            window.Row(y)[x + window.Dx] = color;
        };
        const TRect band{window.Left, top, window.Right, bottom};
        for (std::size_t i : drawn) {
            if (unwritten == 0) break;
            const TShape& s = FShapes[i];
            if (s.Kind == TKind::Line) {
                WalkLine({s.X0, s.Y0}, {s.X1, s.Y1}, band,
                         [&](std::int64_t, int x, int y) { plot(x, y, s.Color); });
                continue;
            }
            TRegionData shape = s.Kind == TKind::Rect
                                    ? TRegionData::FromRect(IntersectRects(
                                          band, {int(std::clamp<std::int64_t>(s.X0, band.Left, band.Right)),
                                                 int(std::clamp<std::int64_t>(s.Y0, band.Top, band.Bottom)),
                                                 int(std::clamp<std::int64_t>(s.X1, band.Left, band.Right)),
                                                 int(std::clamp<std::int64_t>(s.Y1, band.Top, band.Bottom))}))
                                    : EllipseShape({int(s.X0), int(s.Y0), int(s.X1), int(s.Y1)}, band);
            shape.ForEachRun(band, [&](int y, int x0, int x1) {
                for (int x = x0; x < x1; ++x) plot(x, y, s.Color);
            });
        }
        for (int y = top; y < bottom; ++y) {
            const std::uint8_t* mask = written.data() + std::size_t(y - top) * std::size_t(width);
            std::uint32_t* out = window.Row(y) + (window.Left + window.Dx);
            for (int x = 0; x < width; ++x)
                if (!mask[x]) out[x] = FBackground;
        }
    }
}

}  // namespace tamarin
