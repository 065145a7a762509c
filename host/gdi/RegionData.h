#pragma once
#include <optional>
// The exact pixel set behind regions, clip regions and the coverage of
// every drawn shape: bands of rows, each band a sorted list of disjoint,
// non-touching horizontal spans [X0, X1). Bands are sorted, do not overlap,
// hold at least one span, and two touching bands never hold equal spans, so
// equal pixel sets have equal representations.
#include <cstdint>
#include <vector>

#include "host/gdi/Rects.h"

namespace tamarin {

struct TSpan {
    int X0 = 0;
    int X1 = 0;
    bool operator==(const TSpan&) const = default;
};
using TSpanList = std::vector<TSpan>;

struct TBand {
    int Y0 = 0;
    int Y1 = 0;
    TSpanList Spans;
    bool operator==(const TBand&) const = default;
};

enum class TRegionOp { And, Or, Xor, Diff };

// The operation of an RGN_AND/OR/XOR/DIFF mode; nullopt for any other.
std::optional<TRegionOp> RegionOpOfMode(int mode);

class TRegionData {
public:
    TRegionData() = default;
    static TRegionData FromRect(const TRect& r);
    // rows[i] holds the spans of row top + i in any order; overlaps are merged.
    static TRegionData FromRows(int top, std::vector<TSpanList> rows);
    static TRegionData Combine(const TRegionData& a, const TRegionData& b, TRegionOp op);

    bool Empty() const { return FBands.empty(); }
    TRect Box() const;
    bool Contains(int x, int y) const;
    bool IsRect() const { return FBands.size() == 1 && FBands[0].Spans.size() == 1; }
    void Offset(int dx, int dy);
    const std::vector<TBand>& Bands() const { return FBands; }
    // The spans of row y (empty when the row holds no pixel).
    const TSpanList* RowSpans(int y) const;
    bool operator==(const TRegionData&) const = default;

    // Calls fn(y, x0, x1) for every run of row y that lies in both this set
    // and the rectangle r.
    template <class F>
    void ForEachRun(const TRect& r, F&& fn) const {
        if (r.Left >= r.Right || r.Top >= r.Bottom) return;
        for (const TBand& b : FBands) {
            if (b.Y1 <= r.Top) continue;
            if (b.Y0 >= r.Bottom) break;
            int y0 = b.Y0 > r.Top ? b.Y0 : r.Top;
            int y1 = b.Y1 < r.Bottom ? b.Y1 : r.Bottom;
            for (const TSpan& s : b.Spans) {
                if (s.X1 <= r.Left) continue;
                if (s.X0 >= r.Right) break;
                int x0 = s.X0 > r.Left ? s.X0 : r.Left;
                int x1 = s.X1 < r.Right ? s.X1 : r.Right;
                for (int y = y0; y < y1; ++y) fn(y, x0, x1);
            }
        }
    }
    template <class F>
    void ForEachRun(F&& fn) const {
        for (const TBand& b : FBands)
            for (int y = b.Y0; y < b.Y1; ++y)
                for (const TSpan& s : b.Spans) fn(y, s.X0, s.X1);
    }

private:
    void AppendBand(int y0, int y1, TSpanList spans);
    std::vector<TBand> FBands;
};

// Sorts and merges overlapping or touching spans.
void NormalizeSpans(TSpanList& spans);

}  // namespace tamarin
