/*
 * Wraps region data from the graphics layer as a value that is changed in place: each add,
 * subtract or intersect combines the held region with the operand and stores the result. The
 * rectangle forms convert to a region first and share that path.
 */
#pragma once
// The update region of a window: an exact pixel set in client coordinates.
#include "host/gdi/RegionData.h"
#include "host/user/Geometry.h"

namespace tamarin {

class TUpdateRegion {
public:
    bool Empty() const { return FData.Empty(); }
    // An empty region gives a default rectangle without asking the data for its box.
    TRect Box() const { return FData.Empty() ? TRect{} : FData.Box(); }
    bool Contains(TPoint p) const { return FData.Contains(p.x, p.y); }
    const TRegionData& Data() const { return FData; }
    void Clear() { FData = {}; }
    void Add(const TRegionData& r) { FData = TRegionData::Combine(FData, r, TRegionOp::Or); }
    void Subtract(const TRegionData& r) { FData = TRegionData::Combine(FData, r, TRegionOp::Diff); }
    void Intersect(const TRegionData& r) { FData = TRegionData::Combine(FData, r, TRegionOp::And); }
    void Add(const TRect& r) { Add(TRegionData::FromRect(r)); }
    void Subtract(const TRect& r) { Subtract(TRegionData::FromRect(r)); }
    void Intersect(const TRect& r) { Intersect(TRegionData::FromRect(r)); }

private:
    TRegionData FData;
};

}  // namespace tamarin
