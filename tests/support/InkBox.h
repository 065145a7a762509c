#pragma once
// The ink of a picture: the smallest rectangle holding the pixels of an area
// that are of a colour, or that are not of the background's (text on a
// face, a glyph on a button). Colours compare by red, green and blue.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "host/gdi/Rects.h"
#include "host/gdi/Surface.h"

namespace tamarin::testing {

// The box of the pixels of area (clipped to the surface) for which inked
// holds; nullopt when there is none.
template <class TInked>
std::optional<TRect> InkBox(const TSurface& s, const TRect& area, TInked inked) {
    std::optional<TRect> box;
    for (int y = std::max(area.Top, 0); y < std::min(area.Bottom, s.Height); ++y)
        for (int x = std::max(area.Left, 0); x < std::min(area.Right, s.Width); ++x) {
            if (!inked(s.At(x, y) & 0xFFFFFFu)) continue;
            if (!box) box = TRect{x, y, x + 1, y + 1};
            box->Left = std::min(box->Left, x);
            box->Top = std::min(box->Top, y);
            box->Right = std::max(box->Right, x + 1);
            box->Bottom = std::max(box->Bottom, y + 1);
        }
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

}  // namespace tamarin::testing
