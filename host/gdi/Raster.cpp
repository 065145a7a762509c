/*
 * Paints sets of pixels onto a DC's surface, limited to its clip. A shape is cut into horizontal
 * runs by the clip, and each run is written straight into the surface row, so the clipped shape
 * must lie within the surface. Solid brushes are handed to the one-colour painter; others get
 * their pixels row by row from BrushRow. Without a target surface nothing is painted.
 */
#include "host/gdi/Raster.h"

#include <algorithm>
#include <vector>

namespace tamarin {

std::uint32_t ToPixel(COLORREF color, bool monochrome) {
    // A set top bit marks a system colour, whose index is the low byte.
    std::uint32_t c = (color & 0x80000000u) ? GetSysColor(int(color & 0xFF)) : (color & 0xFFFFFF);
    if (!monochrome) return c;
    // The weights add up to 1000, so lum stays within 0..255. Pure green gives 149 and becomes
    // white; pure red gives 76 and becomes black.
    unsigned lum = (GetRValue(c) * 299u + GetGValue(c) * 587u + GetBValue(c) * 114u) / 1000u;
    return lum >= 128 ? 0xFFFFFF : 0;
}

// The region is taken by value, so the caller's own region stays where it is.
TRegionData ToSurface(const TDeviceContext& dc, TRegionData logical) {
    TPoint o = dc.Offset();
    logical.Offset(o.x, o.y);
    return logical;
}

namespace {

template <class F>
void ForEachClippedRun(TDeviceContext& dc, const TRegionData& shape, F&& fn) {
    const TRegionData& clip = dc.Clip();
    // A rectangular clip can bound the runs directly, which saves building a combined region. An
    // empty clip is not a rectangle and ends in an empty intersection.
    if (clip.IsRect()) {
        shape.ForEachRun(clip.Box(), fn);
        return;
    }
    TRegionData::Combine(shape, clip, TRegionOp::And).ForEachRun(fn);
}

}  // namespace

void PaintSolid(TDeviceContext& dc, const TRegionData& shape, std::uint32_t pixel, int rop2) {
    TSurface* t = dc.Target();
    if (!t || rop2 == R2_NOP) return;
    bool mono = t->Monochrome;
    ForEachClippedRun(dc, shape, [&](int y, int x0, int x1) {
        std::uint32_t* row = t->Row(y);
        // Copying ignores the old pixel, so the run can be filled without reading it.
        if (rop2 == R2_COPYPEN) {
            std::fill(row + x0, row + x1, pixel);
            return;
        }
        for (int x = x0; x < x1; ++x) {
            std::uint32_t v = ApplyRop2(rop2, pixel, row[x]);
            // A monochrome surface holds only black and white, so any nonzero result becomes
            // white.
            row[x] = mono ? (v ? 0xFFFFFF : 0) : v;
        }
    });
}

void PaintBrush(TDeviceContext& dc, const TRegionData& shape, const TBrushObject& brush, int rop2) {
    TSurface* t = dc.Target();
    if (!t || rop2 == R2_NOP || brush.Style == BS_NULL) return;
    if (brush.Style == BS_SOLID) {
        PaintSolid(dc, shape, ToPixel(brush.Color, t->Monochrome), rop2);
        return;
    }
    // Kept outside the callback so that runs share the buffers instead of allocating their own.
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> paint;
    ForEachClippedRun(dc, shape, [&](int y, int x0, int x1) {
        colours.resize(std::size_t(x1 - x0));
        paint.resize(std::size_t(x1 - x0));
        bool uniform;
        if (!BrushRow(dc, brush, y, x0, x1, colours.data(), paint.data(), &uniform)) return;
        std::uint32_t* row = t->Row(y);
        for (int x = x0; x < x1; ++x) {
            std::size_t i = std::size_t(x - x0);
            // Transparent hatch background leaves the surface pixel as it was.
            if (!paint[i]) continue;
            std::uint32_t v = ApplyRop2(rop2, colours[i], row[x]);
            row[x] = t->Monochrome ? (v ? 0xFFFFFF : 0) : v;
        }
    });
}

void FillRectBrush(TDeviceContext& dc, const TRect& surfaceRect, const TBrushObject& brush) {
    TSurface* t = dc.Target();
    if (!t || brush.Style == BS_NULL) return;
    const TRegionData& clip = dc.Clip();
    if (brush.Style == BS_SOLID) {
        std::uint32_t pixel = ToPixel(brush.Color, t->Monochrome);
        // Walks the clip within the rectangle, so no region is built for the shape. A rectangle
        // with swapped edges paints nothing here.
        clip.ForEachRun(surfaceRect, [&](int y, int x0, int x1) {
            std::uint32_t* row = t->Row(y);
            std::fill(row + x0, row + x1, pixel);
        });
        return;
    }
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> paint;
    clip.ForEachRun(surfaceRect, [&](int y, int x0, int x1) {
        colours.resize(std::size_t(x1 - x0));
        paint.resize(std::size_t(x1 - x0));
        bool uniform;
        if (!BrushRow(dc, brush, y, x0, x1, colours.data(), paint.data(), &uniform)) return;
        std::uint32_t* row = t->Row(y);
        for (int x = x0; x < x1; ++x)
            if (paint[std::size_t(x - x0)]) row[x] = colours[std::size_t(x - x0)];
    });
}

}  // namespace tamarin
