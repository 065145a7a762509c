#pragma once
// Reading what a form shows: its client pixels, captured once, and the ink
// of an area (the box of the pixels of a colour, or not of a background).
#include <cstdint>
#include <optional>

#include "host/gdi/Colors.h"
#include "host/user/Paint.h"
#include "host/vcl/Forms.h"
#include "tests/support/InkBox.h"

namespace tamarin::testing {

inline std::uint32_t Rgb(TColor c) { return std::uint32_t(ColorToRGB(c)); }

struct TPixelProbe {
    TSurface Pixels;
    explicit TPixelProbe(TForm* form) : Pixels(CaptureWindowPixels(form->Handle(), false)) {}
    std::uint32_t At(int x, int y) const { return Pixels.At(x, y); }
    // The box of the pixels of area not of background; nullopt when none.
    std::optional<TRect> Ink(const TRect& area, TColor background) const { return InkOn(Pixels, area, Rgb(background)); }
    // The box of the pixels of area in colour; nullopt when none.
    std::optional<TRect> InkOf(const TRect& area, TColor colour) const {
        return testing::InkOf(Pixels, area, Rgb(colour));
    }
    int Count(const TRect& area, TColor color) const { return CountOf(Pixels, area, Rgb(color)); }
};

inline bool Inside(const TRect& inner, const TRect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace tamarin::testing
