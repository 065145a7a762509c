/*
 * Shifts logical points by the DC's offset in 64 bits and clamps to int, so 2147483647 plus 10
 * stays 2147483647 instead of wrapping; rectangles go corner by corner, which keeps their edges in
 * order.
 */
#include "host/gdi/PageDevice.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "host/gdi/GdiObjects.h"

namespace tamarin {

namespace {
int Within(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

TPoint PagePoint(const TDeviceContext& dc, TPoint p) {
    const TPoint o = dc.Offset();
    return {Within(std::int64_t(p.x) + o.x), Within(std::int64_t(p.y) + o.y)};
}

TRect PageRect(const TDeviceContext& dc, const TRect& r) {
    const TPoint a = PagePoint(dc, {r.Left, r.Top}), b = PagePoint(dc, {r.Right, r.Bottom});
    return {a.x, a.y, b.x, b.y};
}

}  // namespace tamarin
