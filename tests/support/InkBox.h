#pragma once
// The ink of a picture: the smallest rectangle holding the pixels of an area
// that are of a colour, or that are not of the background's (text on a
// face, a glyph on a button), and how many pixels of a colour an area holds.
// Areas are clipped to the surface; colours compare by red, green and blue.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "host/gdi/Rects.h"
#include "host/gdi/Surface.h"

namespace tamarin::testing {

// Calls visit(x, y, rgb) for each pixel of area inside the surface.
template <class TVisit>
void ForEachPixel(const TSurface& s, const TRect& area, TVisit visit) {
    for (int y = std::max(area.Top, 0); y < std::min(area.Bottom, s.Height); ++y)
        for (int x = std::max(area.Left, 0); x < std::min(area.Right, s.Width); ++x) visit(x, y, s.At(x, y) & 0xFFFFFFu);
}

// The box of the pixels of area for which inked(rgb) holds; nullopt when
// there is none.
template <class TInked>
std::optional<TRect> InkBox(const TSurface& s, const TRect& area, TInked inked) {
    std::optional<TRect> box;
    ForEachPixel(s, area, [&](int x, int y, std::uint32_t rgb) {
        if (!inked(rgb)) return;
        if (!box) box = TRect{x, y, x + 1, y + 1};
        box->Left = std::min(box->Left, x);
        box->Top = std::min(box->Top, y);
        box->Right = std::max(box->Right, x + 1);
        box->Bottom = std::max(box->Bottom, y + 1);
    });
    return box;
}

// The box of the pixels of colour rgb (0x00BBGGRR).
inline std::optional<TRect> InkOf(const TSurface& s, const TRect& area, std::uint32_t rgb) {
    return InkBox(s, area, [rgb](std::uint32_t p) { return p == (rgb & 0xFFFFFFu); });
}

// The box of the pixels not of the background rgb.
inline std::optional<TRect> InkOn(const TSurface& s, const TRect& area, std::uint32_t backgroundRgb) {
    return InkBox(s, area, [backgroundRgb](std::uint32_t p) { return p != (backgroundRgb & 0xFFFFFFu); });
}

// How many pixels of area are of colour rgb.
inline int CountOf(const TSurface& s, const TRect& area, std::uint32_t rgb) {
    int n = 0;
    ForEachPixel(s, area, [&](int, int, std::uint32_t p) { n += p == (rgb & 0xFFFFFFu); });
    return n;
}

}  // namespace tamarin::testing
