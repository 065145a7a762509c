#pragma once
// Reading what a form shows: its client pixels, and the box of the pixels
// inside an area that differ from a background colour (the "ink" of text).
#include <cstdint>
#include <optional>

#include "host/gdi/Colors.h"
#include "host/user/Paint.h"
#include "host/vcl/Forms.h"

namespace tamarin::testing {

inline std::uint32_t Rgb(TColor c) { return std::uint32_t(ColorToRGB(c)); }

struct TPixelProbe {
    TSurface Pixels;
    explicit TPixelProbe(TForm* form) : Pixels(CaptureWindowPixels(form->Handle(), false)) {}
    std::uint32_t At(int x, int y) const { return Pixels.At(x, y); }
    // The smallest rectangle holding every pixel of area not equal to
    // background; nullopt when there is none.
    std::optional<TRect> Ink(const TRect& area, TColor background) const {
        const std::uint32_t bg = Rgb(background);
        std::optional<TRect> box;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) {
                if (Pixels.At(x, y) == bg) continue;
                if (!box) box = TRect{x, y, x + 1, y + 1};
                box->Left = std::min(box->Left, x);
                box->Top = std::min(box->Top, y);
                box->Right = std::max(box->Right, x + 1);
                box->Bottom = std::max(box->Bottom, y + 1);
            }
        return box;
    }
    int Count(const TRect& area, TColor color) const {
        int n = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) n += Pixels.At(x, y) == Rgb(color);
        return n;
    }
};

inline bool Inside(const TRect& inner, const TRect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace tamarin::testing
