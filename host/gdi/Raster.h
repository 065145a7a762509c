#pragma once
// The pixel engine under the drawing calls: colour to pixel, the binary
// (ROP2) and ternary (ROP3) raster operations, brush pixels, and painting a
// set of pixels through a DC's clip. Used by the GDI units and the text layer.
#include <cstdint>

#include "host/gdi/DeviceContext.h"

namespace tamarin {

// The pixel a colour gives on a surface: system colours resolved, the top
// byte dropped; on a monochrome surface the nearer of black and white
// (luminance 0.299 R + 0.587 G + 0.114 B of 128 or more is white).
std::uint32_t ToPixel(COLORREF color, bool monochrome);

// ROP2 code r (1..16): result bit for pen bit P and destination bit D is
// bit (P * 2 + D) of r - 1; applied to every bit of the 24 colour bits.
inline std::uint32_t ApplyRop2(int r, std::uint32_t p, std::uint32_t d) {
    unsigned t = unsigned(r - 1);
    std::uint32_t out = 0;
    if (t & 1) out |= ~p & ~d;
    if (t & 2) out |= ~p & d;
    if (t & 4) out |= p & ~d;
    if (t & 8) out |= p & d;
    return out & 0xFFFFFF;
}

// ROP3 index (third byte of the code): result bit for pattern P, source S
// and destination D is bit (P * 4 + S * 2 + D) of the index.
inline std::uint32_t ApplyRop3(unsigned index, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    std::uint32_t out = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!((index >> i) & 1)) continue;
        std::uint32_t term = (i & 4) ? p : ~p;
        term &= (i & 2) ? s : ~s;
        term &= (i & 1) ? d : ~d;
        out |= term;
    }
    return out & 0xFFFFFF;
}
inline bool RopUsesSource(unsigned index) { return ((index >> 2) & 0x33) != (index & 0x33); }
inline bool RopUsesPattern(unsigned index) { return ((index >> 4) & 0x0F) != (index & 0x0F); }

// The brush's pixels for surface row y, columns x0..x1-1: colours[i] and
// paint[i] (0 where a hatch background is transparent). Returns false for
// the null brush. *uniform is set when every pixel is painted in colours[0].
bool BrushRow(const TDeviceContext& dc, const TBrushObject& brush, int y, int x0, int x1,
              std::uint32_t* colours, std::uint8_t* paint, bool* uniform);

// Paints shape (surface coordinates) through the DC's clip: in one colour
// with the DC's ROP2 mode, or with a brush and a ROP2 mode.
void PaintSolid(TDeviceContext& dc, const TRegionData& shape, std::uint32_t pixel, int rop2);
void PaintBrush(TDeviceContext& dc, const TRegionData& shape, const TBrushObject& brush, int rop2);
// Paints one rectangle (surface coordinates) with the brush, PATCOPY: the
// fast path of FillRect and friends.
void FillRectBrush(TDeviceContext& dc, const TRect& surfaceRect, const TBrushObject& brush);

// A logical region moved to surface coordinates.
TRegionData ToSurface(const TDeviceContext& dc, TRegionData logical);

}  // namespace tamarin
