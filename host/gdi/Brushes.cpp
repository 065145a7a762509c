// Brush pixels: solid, null, hatched and pattern brushes.
//
// Hatch geometry. Each hatch is a fixed 8 x 8 cell repeated from the DC's
// brush origin (SetBrushOrgEx, device coordinates); with (x, y) the pixel's
// offset from the origin reduced to 0..7, the line pixels are:
//   HS_HORIZONTAL  y == 0                 one row per cell
//   HS_VERTICAL    x == 0                 one column per cell
//   HS_FDIAGONAL   x == y                 "\": down to the right
//   HS_BDIAGONAL   x + y == 7             "/": up to the right
//   HS_CROSS       x == 0 or y == 0
//   HS_DIAGCROSS   x == y or x + y == 7
// Line pixels take the brush colour; the other pixels take the DC's
// background colour in OPAQUE mode and are left alone in TRANSPARENT mode.
// Pattern brushes repeat their bitmap from the brush origin; a monochrome
// pattern paints 0 bits in the text colour and 1 bits in the background
// colour.
#include "host/gdi/Brushes.h"

#include "host/gdi/Raster.h"

namespace tamarin {

bool HatchBit(int hatch, int x, int y) {
    switch (hatch) {
        case HS_HORIZONTAL: return y == 0;
        case HS_VERTICAL: return x == 0;
        case HS_FDIAGONAL: return x == y;
        case HS_BDIAGONAL: return x + y == 7;
        case HS_CROSS: return x == 0 || y == 0;
        case HS_DIAGCROSS: return x == y || x + y == 7;
        default: return false;
    }
}

namespace {
inline int Mod(int v, int m) {
    int r = v % m;
    return r < 0 ? r + m : r;
}
}  // namespace

bool BrushRow(const TDeviceContext& dc, const TBrushObject& brush, int y, int x0, int x1,
              std::uint32_t* colours, std::uint8_t* paint, bool* uniform) {
    const TSurface* target = dc.Target();
    bool mono = target && target->Monochrome;
    int n = x1 - x0;
    *uniform = false;
    // Brush origin in surface coordinates.
    int ox = dc.SurfaceOrigin.x + dc.S.BrushOrg.x, oy = dc.SurfaceOrigin.y + dc.S.BrushOrg.y;
    switch (brush.Style) {
        case BS_NULL: return false;
        case BS_SOLID: {
            std::uint32_t c = ToPixel(brush.Color, mono);
            for (int i = 0; i < n; ++i) { colours[i] = c; paint[i] = 1; }
            *uniform = true;
            return true;
        }
        case BS_HATCHED: {
            std::uint32_t fg = ToPixel(brush.Color, mono), bg = ToPixel(dc.S.BkColor, mono);
            bool opaque = dc.S.BkMode == OPAQUE;
            int hy = Mod(y - oy, 8);
            for (int i = 0; i < n; ++i) {
                bool line = HatchBit(brush.Hatch, Mod(x0 + i - ox, 8), hy);
                colours[i] = line ? fg : bg;
                paint[i] = line || opaque;
            }
            return true;
        }
        case BS_PATTERN: {
            const TSurface& p = *brush.Pattern;
            const std::uint32_t* row = p.Row(Mod(y - oy, p.Height));
            std::uint32_t zero = ToPixel(dc.S.TextColor, mono), one = ToPixel(dc.S.BkColor, mono);
            for (int i = 0; i < n; ++i) {
                std::uint32_t v = row[Mod(x0 + i - ox, p.Width)];
                if (p.Monochrome) colours[i] = v ? one : zero;
                else colours[i] = mono ? ToPixel(v, true) : v;
                paint[i] = 1;
            }
            return true;
        }
        default: return false;
    }
}

}  // namespace tamarin
