#pragma once
// The update region of a window: a set of pixels kept as disjoint
// rectangles in client coordinates.
#include <vector>

#include "host/user/Geometry.h"

namespace tamarin {

class TRectSet {
public:
    bool Empty() const { return FRects.empty(); }
    TRect Box() const;
    const std::vector<TRect>& Rects() const { return FRects; }
    bool Contains(TPoint p) const;
    void Clear() { FRects.clear(); }
    void Add(const TRect& r);
    void Subtract(const TRect& r);
    void Intersect(const TRect& r);
    void Offset(int dx, int dy);

private:
    std::vector<TRect> FRects;
};

// The parts of a that lie outside b (at most four rectangles), appended to out.
void SubtractRectInto(const TRect& a, const TRect& b, std::vector<TRect>& out);

}  // namespace tamarin
