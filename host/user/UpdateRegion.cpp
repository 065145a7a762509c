/*
 * Does region arithmetic on plain rectangles: a set is a list of disjoint rectangles, and adding
 * or subtracting cuts them into smaller ones. SubtractRectInto does the cutting for both.
 */
#include "host/user/UpdateRegion.h"

namespace tamarin {

// Appends a minus b as up to four disjoint strips: full-width ones above and below the cut, then
// left and right at the cut's height. Example: {0,0,10,10} minus {2,3,5,6} gives {0,0,10,3},
// {0,6,10,10}, {0,3,2,6} and {5,3,10,6}.
void SubtractRectInto(const TRect& a, const TRect& b, std::vector<TRect>& out) {
    TRect cut = RectIntersection(a, b);
    if (RectIsEmpty(cut)) {
        if (!RectIsEmpty(a)) out.push_back(a);
        return;
    }
    if (a.Top < cut.Top) out.push_back({a.Left, a.Top, a.Right, cut.Top});
    if (cut.Bottom < a.Bottom) out.push_back({a.Left, cut.Bottom, a.Right, a.Bottom});
    if (a.Left < cut.Left) out.push_back({a.Left, cut.Top, cut.Left, cut.Bottom});
    if (cut.Right < a.Right) out.push_back({cut.Right, cut.Top, a.Right, cut.Bottom});
}

TRect TRectSet::Box() const {
    TRect box;
    for (const TRect& r : FRects) box = RectUnion(box, r);
    return box;
}

bool TRectSet::Contains(TPoint p) const {
    for (const TRect& r : FRects)
        if (RectContains(r, p)) return true;
    return false;
}

void TRectSet::Add(const TRect& r) {
    if (RectIsEmpty(r)) return;
    // Keep the rectangles disjoint: add only what no rectangle covers yet.
    std::vector<TRect> pieces{r};
    // Each pass leaves the parts of r outside the rectangles seen so far; when none are left, r
    // was already covered.
    for (const TRect& have : FRects) {
        std::vector<TRect> next;
        for (const TRect& p : pieces) SubtractRectInto(p, have, next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    FRects.insert(FRects.end(), pieces.begin(), pieces.end());
}

void TRectSet::Subtract(const TRect& r) {
    if (RectIsEmpty(r)) return;
    std::vector<TRect> next;
    for (const TRect& have : FRects) SubtractRectInto(have, r, next);
    FRects.swap(next);
}

// Each cut lies inside its source rectangle, so the results stay disjoint.
void TRectSet::Intersect(const TRect& r) {
    std::vector<TRect> next;
    for (const TRect& have : FRects) {
        TRect cut = RectIntersection(have, r);
        if (!RectIsEmpty(cut)) next.push_back(cut);
    }
    FRects.swap(next);
}

void TRectSet::Offset(int dx, int dy) {
    for (TRect& r : FRects) r = RectOffset(r, dx, dy);
}

}  // namespace tamarin
