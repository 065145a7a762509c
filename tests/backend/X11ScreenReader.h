/*
 * Reads root-window pixels and moves the pointer over an X connection of its own, so a test sees
 * what the server shows rather than what the program believes it drew. Grab fetches an image and
 * turns each pixel into the surface's colour layout through the channel masks. Opened must be true
 * before either is used.
 */
#pragma once
// Another client on the test's X display that reads what the screen shows
// (the root window's pixels, every window on it included) and moves the
// pointer, the way any other program could.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>

#include "host/gdi/PixelRect.h"
#include "host/gdi/Surface.h"

namespace tamarin::testing {

class TX11ScreenReader {
public:
    TX11ScreenReader() : FDisplay(XOpenDisplay(nullptr)) {}
    ~TX11ScreenReader() {
        if (FDisplay) XCloseDisplay(FDisplay);
    }
    TX11ScreenReader(const TX11ScreenReader&) = delete;
    TX11ScreenReader& operator=(const TX11ScreenReader&) = delete;
    bool Opened() const { return FDisplay != nullptr; }

    // The screen's pixels in r, as 0x00BBGGRR.
    TSurface Grab(const TPixelRect& r) {
        // Stays all zero when the server gives no image, so a failed grab looks black.
        TSurface out(r.Width(), r.Height(), 0);
        XImage* image = XGetImage(FDisplay, DefaultRootWindow(FDisplay), r.Left, r.Top, unsigned(r.Width()),
                                  unsigned(r.Height()), AllPlanes, ZPixmap);
        if (!image) return out;
        // With masks of zero Channel would turn every pixel black, so the default visual's masks
        // are used instead.
        if (!image->red_mask) {
            const Visual* v = DefaultVisual(FDisplay, DefaultScreen(FDisplay));
            image->red_mask = v->red_mask, image->green_mask = v->green_mask, image->blue_mask = v->blue_mask;
        }
        for (int y = 0; y < out.Height; ++y)
            for (int x = 0; x < out.Width; ++x) out.At(x, y) = ColourOf(*image, XGetPixel(image, x, y));
        XDestroyImage(image);
        return out;
    }
    std::uint32_t At(int x, int y) { return Grab({x, y, x + 1, y + 1}).At(0, 0); }

    void MovePointer(int x, int y) {
        XWarpPointer(FDisplay, None, DefaultRootWindow(FDisplay), 0, 0, 0, 0, x, y);
        // Waits until the server has carried out the move, so that whatever the test does next
        // finds the pointer there.
        XSync(FDisplay, False);
    }

private:
    // Scales a channel to 8 bits. With mask 0xF800, pixel 0xFFFF gives 31 in 5 bits, shifted up to
    // 248; a 10-bit 1023 is shifted down to 255. A zero mask returns early because its shift count
    // would be the full width of the type.
    static std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
        if (!mask) return 0;
        const unsigned long v = (pixel & mask) >> std::countr_zero(mask);
        const int bits = std::popcount(mask);
        return std::uint32_t(bits >= 8 ? v >> (bits - 8) : v << (8 - bits));
    }
    static std::uint32_t ColourOf(const XImage& image, unsigned long pixel) {
        return Channel(pixel, image.red_mask) | Channel(pixel, image.green_mask) << 8 |
               Channel(pixel, image.blue_mask) << 16;
    }

    Display* FDisplay;
};

}  // namespace tamarin::testing
