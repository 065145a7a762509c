/*
 * Builds, searches and combines pixel sets stored as sorted bands of sorted spans. Rows and
 * combined strips enter through AppendBand, which drops empty ones and joins equal neighbours, so
 * that each set keeps a single representation. Combining sweeps down the band edges of both sets
 * and, within each strip, across their span edges. The binary searches and the equality test
 * depend on that order and on the joining.
 */
#include "host/gdi/RegionData.h"
#include "host/gdi/GdiTypes.h"

#include <algorithm>
#include <limits>

namespace tamarin {

std::optional<TRegionOp> RegionOpOfMode(int mode) {
    switch (mode) {
        case RGN_AND: return TRegionOp::And;
        case RGN_OR: return TRegionOp::Or;
        case RGN_XOR: return TRegionOp::Xor;
        case RGN_DIFF: return TRegionOp::Diff;
        // RGN_COPY also ends here, so a caller that allows it must handle it first.
        default: return std::nullopt;
    }
}

void NormalizeSpans(TSpanList& spans) {
    spans.erase(std::remove_if(spans.begin(), spans.end(), [](const TSpan& s) { return s.X1 <= s.X0; }),
                spans.end());
    // Also protects the final resize, which would otherwise turn an empty list into one zero span.
    if (spans.size() < 2) return;
    std::sort(spans.begin(), spans.end(), [](const TSpan& a, const TSpan& b) { return a.X0 < b.X0; });
    std::size_t out = 0;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        // Sorted {0,3}, {3,4}, {5,8} become {0,4}, {5,8}. The max keeps the outer end when a span
        // lies inside the one before it, as {2,4} does in {0,10}.
        if (spans[i].X0 <= spans[out].X1) spans[out].X1 = std::max(spans[out].X1, spans[i].X1);
        else spans[++out] = spans[i];
    }
    spans.resize(out + 1);
}

TRegionData TRegionData::FromRect(const TRect& r) {
    TRegionData d;
    // Swapped edges describe the same rectangle; zero width or height gives the empty set.
    TRect n = NormalizedRect(r);
    if (n.Left < n.Right && n.Top < n.Bottom) d.FBands.push_back({n.Top, n.Bottom, {{n.Left, n.Right}}});
    return d;
}

// Bands must arrive from top to bottom with normalised spans. A skipped empty band simply leaves a
// gap between its neighbours.
void TRegionData::AppendBand(int y0, int y1, TSpanList spans) {
    if (spans.empty() || y1 <= y0) return;
    if (!FBands.empty() && FBands.back().Y1 == y0 && FBands.back().Spans == spans) {
        FBands.back().Y1 = y1;
        return;
    }
    FBands.push_back({y0, y1, std::move(spans)});
}

TRegionData TRegionData::FromRows(int top, std::vector<TSpanList> rows) {
    TRegionData d;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        NormalizeSpans(rows[i]);
        int y = top + int(i);
        // Each row starts as a band one pixel high; AppendBand extends the previous band when the
        // spans are equal.
        d.AppendBand(y, y + 1, std::move(rows[i]));
    }
    return d;
}

TRect TRegionData::Box() const {
    if (FBands.empty()) return {};
    int x0 = std::numeric_limits<int>::max(), x1 = std::numeric_limits<int>::min();
    for (const TBand& b : FBands) {
        // No stored band is without spans, so front and back exist. Being sorted, they hold the
        // band's outermost edges.
        x0 = std::min(x0, b.Spans.front().X0);
        x1 = std::max(x1, b.Spans.back().X1);
    }
    return {x0, FBands.front().Y0, x1, FBands.back().Y1};
}

const TSpanList* TRegionData::RowSpans(int y) const {
    // Finds the first band ending below y, which may also start below it. With bands 0..5 and
    // 10..15, row 5 finds the second band, and the Y0 test then reports a gap.
    auto it = std::upper_bound(FBands.begin(), FBands.end(), y, [](int v, const TBand& b) { return v < b.Y1; });
    if (it == FBands.end() || it->Y0 > y) return nullptr;
    return &it->Spans;
}

bool TRegionData::Contains(int x, int y) const {
    const TSpanList* spans = RowSpans(y);
    if (!spans) return false;
    // The same search as in RowSpans, on the right edges of the spans.
    auto it = std::upper_bound(spans->begin(), spans->end(), x, [](int v, const TSpan& s) { return v < s.X1; });
    return it != spans->end() && it->X0 <= x;
}

// Moving everything by the same amount keeps order and gaps, so nothing needs normalising again.
void TRegionData::Offset(int dx, int dy) {
    for (TBand& b : FBands) {
        b.Y0 += dy;
        b.Y1 += dy;
        for (TSpan& s : b.Spans) {
            s.X0 += dx;
            s.X1 += dx;
        }
    }
}

namespace {

// No operation yields true when both inputs are false, so the sweep's output is closed once both
// lists have ended.
bool Apply(TRegionOp op, bool a, bool b) {
    switch (op) {
        case TRegionOp::And: return a && b;
        case TRegionOp::Or: return a || b;
        case TRegionOp::Xor: return a != b;
        case TRegionOp::Diff: return a && !b;
    }
    return false;
}

// A null list stands for a row without pixels. For Diff, {0,10} and {4,6} give a start at 0, an
// end at 4, a start at 6 and an end at 10: {0,4}, {6,10}.
TSpanList CombineSpans(const TSpanList* a, const TSpanList* b, TRegionOp op) {
    static const TSpanList kNone;
    const TSpanList& sa = a ? *a : kNone;
    const TSpanList& sb = b ? *b : kNone;
    TSpanList out;
    std::size_t ia = 0, ib = 0;
    bool inA = false, inB = false;
    int start = 0;
    bool inOut = false;
    // Sweep over the span edges of both lists in order.
    while (ia < sa.size() * 2 || ib < sb.size() * 2) {
        // ia counts edges, not spans: even values are left edges, odd ones right edges.
        int xa = ia < sa.size() * 2 ? ((ia & 1) ? sa[ia / 2].X1 : sa[ia / 2].X0) : std::numeric_limits<int>::max();
        int xb = ib < sb.size() * 2 ? ((ib & 1) ? sb[ib / 2].X1 : sb[ib / 2].X0) : std::numeric_limits<int>::max();
        int x = std::min(xa, xb);
        // Edges at the same x are both taken before the operation is evaluated. For Or, {0,5} and
        // {5,9} therefore never leave the set at 5 and give {0,9}.
        if (xa == x) { inA = !inA; ++ia; }
        if (xb == x) { inB = !inB; ++ib; }
        bool now = Apply(op, inA, inB);
        if (now != inOut) {
            if (now) start = x;
            else if (!out.empty() && out.back().X1 == start) out.back().X1 = x;
            else out.push_back({start, x});
            inOut = now;
        }
    }
    return out;
}

}  // namespace

TRegionData TRegionData::Combine(const TRegionData& a, const TRegionData& b, TRegionOp op) {
    TRegionData out;
    // Between neighbouring band edges neither set changes from row to row, so one span combination
    // serves the whole strip. Bands 0..10 and 5..15 give the strips 0..5, 5..10 and 10..15.
    std::vector<int> ys;
    ys.reserve((a.FBands.size() + b.FBands.size()) * 2);
    for (const TBand& band : a.FBands) { ys.push_back(band.Y0); ys.push_back(band.Y1); }
    for (const TBand& band : b.FBands) { ys.push_back(band.Y0); ys.push_back(band.Y1); }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // The strips go downwards, so both indices only move forward.
    std::size_t ia = 0, ib = 0;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        int y0 = ys[i], y1 = ys[i + 1];
        while (ia < a.FBands.size() && a.FBands[ia].Y1 <= y0) ++ia;
        while (ib < b.FBands.size() && b.FBands[ib].Y1 <= y0) ++ib;
        // A band that has begun by y0 covers the whole strip, because its own end is among the
        // edges.
        const TSpanList* sa = ia < a.FBands.size() && a.FBands[ia].Y0 <= y0 ? &a.FBands[ia].Spans : nullptr;
        const TSpanList* sb = ib < b.FBands.size() && b.FBands[ib].Y0 <= y0 ? &b.FBands[ib].Spans : nullptr;
        if (!sa && !sb) continue;
        out.AppendBand(y0, y1, CombineSpans(sa, sb, op));
    }
    return out;
}

}  // namespace tamarin
