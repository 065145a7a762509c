/*
 * Shows the pixels in which one surface differs from another in a borderless window on top of the
 * X screen that lets all input through. Show compares the two surfaces row by row, uploads the
 * bounding box of the differences into a pixmap, cuts the window to the differing runs and maps or
 * raises it. Hide unmaps it. Both return the rectangle where earlier overlay pixels may have been
 * uncovered, for the caller to deal with. The previous runs are kept between calls for that
 * comparison, and nothing here locks, so calls must not overlap.
 */
#include "host/backend/sdl/X11ScreenOverlay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace tamarin {

namespace {

// One colour channel of the display's visual: where its bits stand.
struct TChannel {
    int Shift = 0;
    int Bits = 0;
};

// For a mask of 0xF800 this gives Shift 11 and Bits 5. An empty mask gives no bits, and Place then
// yields 0; countr_zero would otherwise return the full width as a shift.
TChannel ChannelOf(unsigned long mask) {
    if (!mask) return {};
    return {std::countr_zero(mask), std::popcount(mask)};
}

// Scales an 8-bit value to the channel's width, then moves it into position. With 5 bits at shift
// 11, 255 becomes 31 and then 0xF800; with 10 bits it becomes 1020 before the shift.
unsigned long Place(std::uint32_t value8, TChannel c) {
    if (c.Bits <= 0) return 0;
    const unsigned long v = c.Bits >= 8 ? (unsigned long)value8 << (c.Bits - 8) : value8 >> (8 - c.Bits);
    return v << c.Shift;
}

// XRectangle holds 16-bit coordinates.
constexpr int MaxSide = 32767;

}  // namespace

struct TX11ScreenOverlay::TImpl {
    Display* D = nullptr;
    Window W = 0;
    Pixmap Content = 0;
    GC Gc = nullptr;
    Visual* V = nullptr;
    int Depth = 0;
    int Width = 0, Height = 0;
    TChannel Red, Green, Blue;
    bool Mapped = false;
    std::vector<XRectangle> Runs;       // what shows, rows from the top
    // Scratch list for Show, swapped with Runs once filled, so both vectors keep their capacity
    // from one call to the next.
    std::vector<XRectangle> NextRuns;
    TPixelRect Shown;                   // the runs' bounding box

    // The surface has red in the lowest byte. 0x00FF8040 is red 0x40, green 0x80, blue 0xFF, and
    // becomes 0x004080FF on a visual with red at bit 16 and blue at bit 0.
    unsigned long PixelOf(std::uint32_t bgr) const {
        return Place(bgr & 0xFF, Red) | Place((bgr >> 8) & 0xFF, Green) | Place((bgr >> 16) & 0xFF, Blue);
    }

    // The screen's pixels in the rectangle into the content pixmap.
    void Upload(const TSurface& screen, int left, int top, int width, int height) {
        XImage* image = XCreateImage(D, V, unsigned(Depth), ZPixmap, 0, nullptr, unsigned(width), unsigned(height), 32, 0);
        if (!image) return;
        // Must come from malloc, because XDestroyImage releases the data with free. Xlib worked
        // out bytes_per_line itself, as 0 was passed for it.
        image->data = static_cast<char*>(std::malloc(std::size_t(image->bytes_per_line) * std::size_t(height)));
        if (!image->data) {
            XDestroyImage(image);
            return;
        }
        // Whole words can be stored directly only when the image has 32 bits per pixel in this
        // machine's byte order; otherwise XPutPixel handles the layout, more slowly.
        const bool nativeWords = image->bits_per_pixel == 32 &&
                                 image->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* from = screen.Row(top + y) + left;
            if (nativeWords) {
                auto* to = reinterpret_cast<std::uint32_t*>(image->data + std::size_t(y) * std::size_t(image->bytes_per_line));
                for (int x = 0; x < width; ++x) to[x] = std::uint32_t(PixelOf(from[x]));
            } else {
                for (int x = 0; x < width; ++x) XPutPixel(image, x, y, PixelOf(from[x]));
            }
        }
        XPutImage(D, Content, Gc, image, 0, 0, left, top, unsigned(width), unsigned(height));
        XDestroyImage(image);  // frees the pixels too
    }
};

TX11ScreenOverlay::TX11ScreenOverlay(std::unique_ptr<TImpl> impl) : F(std::move(impl)) {}

std::unique_ptr<TX11ScreenOverlay> TX11ScreenOverlay::Open() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return nullptr;
    int eventBase = 0, errorBase = 0;
    const int screen = DefaultScreen(d);
    Visual* visual = DefaultVisual(d, screen);
    // The window is cut out with the Shape extension and pixels are built from channel masks,
    // which needs a TrueColor visual. Without either there is no overlay, and the caller gets
    // null.
    if (!XShapeQueryExtension(d, &eventBase, &errorBase) || !visual || visual->c_class != TrueColor) {
        XCloseDisplay(d);
        return nullptr;
    }
    auto impl = std::make_unique<TImpl>();
    TImpl& f = *impl;
    f.D = d;
    f.V = visual;
    f.Depth = DefaultDepth(d, screen);
    f.Width = std::min(DisplayWidth(d, screen), MaxSide);
    f.Height = std::min(DisplayHeight(d, screen), MaxSide);
    f.Red = ChannelOf(visual->red_mask);
    f.Green = ChannelOf(visual->green_mask);
    f.Blue = ChannelOf(visual->blue_mask);
    const Window root = RootWindow(d, screen);
    f.Content = XCreatePixmap(d, root, unsigned(f.Width), unsigned(f.Height), unsigned(f.Depth));
    f.Gc = XCreateGC(d, f.Content, 0, nullptr);
    XSetWindowAttributes attributes{};
    // Keeps the window manager from placing or decorating the window, so it stays at the root's
    // origin and window coordinates equal screen coordinates.
    attributes.override_redirect = True;
    attributes.background_pixmap = f.Content;
    attributes.border_pixel = 0;
    f.W = XCreateWindow(d, root, 0, 0, unsigned(f.Width), unsigned(f.Height), 0, f.Depth, InputOutput, visual,
                        CWOverrideRedirect | CWBackPixmap | CWBorderPixel, &attributes);
    XStoreName(d, f.W, "Tamarin screen overlay");
    // An empty input shape lets mouse events through to the windows below. The empty bounding
    // shape after it means nothing shows until Show sets the runs.
    XShapeCombineRectangles(d, f.W, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    XShapeCombineRectangles(d, f.W, ShapeBounding, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    XSync(d, False);
    return std::unique_ptr<TX11ScreenOverlay>(new TX11ScreenOverlay(std::move(impl)));
}

TX11ScreenOverlay::~TX11ScreenOverlay() {
    XFreeGC(F->D, F->Gc);
    XDestroyWindow(F->D, F->W);
    XFreePixmap(F->D, F->Content);
    XCloseDisplay(F->D);
}

bool TX11ScreenOverlay::Showing() const { return F->Mapped; }

// Returns the box that was showing, or an empty one when already hidden. Clearing Runs matters:
// the next Show then has nothing to count as uncovered.
TPixelRect TX11ScreenOverlay::Hide() {
    if (!F->Mapped) return {};
    XUnmapWindow(F->D, F->W);
    F->Mapped = false;
    F->Runs.clear();
    XSync(F->D, False);
    return std::exchange(F->Shown, {});
}

void TX11ScreenOverlay::Raise() {
    if (!F->Mapped) return;
    XRaiseWindow(F->D, F->W);
    XFlush(F->D);
}

namespace {

// Whether every run of before lies within a run of after, both rows from
// the top and runs in a row from the left.
bool Covers(const std::vector<XRectangle>& after, const std::vector<XRectangle>& before) {
    // Both lists are sorted, so this index only moves forward and the check is linear. On one row,
    // a run from 10 to 20 covers one from 12 to 15 but not one from 15 to 25. Testing against a
    // single run is enough, since Show's runs are maximal and have a gap between them.
    std::size_t a = 0;
    for (const XRectangle& b : before) {
        while (a < after.size() && (after[a].y < b.y || (after[a].y == b.y && after[a].x + after[a].width <= b.x))) ++a;
        if (a == after.size() || after[a].y != b.y || after[a].x > b.x || after[a].x + after[a].width < b.x + b.width)
            return false;
    }
    return true;
}

}  // namespace

// The shape is one rectangle per run of differing pixels in a row, rows from
// the top: that is the YX-banded order the server combines fastest.
TPixelRect TX11ScreenOverlay::Show(const TSurface& screen, const TSurface& composed) {
    // Surfaces of different sizes cannot be compared pixel by pixel, so the overlay is taken down
    // instead.
    if (screen.Width != composed.Width || screen.Height != composed.Height) return Hide();
    const int width = std::min(screen.Width, F->Width), height = std::min(screen.Height, F->Height);
    std::vector<XRectangle>& runs = F->NextRuns;
    runs.clear();
    // Starts inside out, so the first run sets every edge. The values are used only when at least
    // one run was found.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* now = screen.Row(y);
        const std::uint32_t* before = composed.Row(y);
        if (std::memcmp(now, before, std::size_t(width) * sizeof(std::uint32_t)) == 0) continue;
        for (int x = 0; x < width;) {
            if (now[x] == before[x]) {
                ++x;
                continue;
            }
            // The run is half-open: if pixels 4, 5 and 6 differ, start is 4, x stops at 7 and the
            // width is 3.
            const int start = x;
            while (x < width && now[x] != before[x]) ++x;
            runs.push_back({short(start), short(y), (unsigned short)(x - start), 1});
            left = std::min(left, start);
            right = std::max(right, x);
        }
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (runs.empty()) return Hide();
    // Must come before the swap, while F->Runs and F->Shown still describe the old shape. The
    // whole old box is returned even if only a single pixel was uncovered.
    const TPixelRect uncovered = Covers(runs, F->Runs) ? TPixelRect{} : F->Shown;
    std::swap(F->Runs, runs);
    F->Shown = {left, top, right, bottom};
    // The pixels go into the pixmap before the shape changes, so newly opened parts don't appear
    // with old contents.
    F->Upload(screen, left, top, right - left, bottom - top);
    XShapeCombineRectangles(F->D, F->W, ShapeBounding, 0, 0, F->Runs.data(), int(F->Runs.size()), ShapeSet, YXBanded);
    if (F->Mapped) {
        // Repaints the box from the window's background. False asks for no Expose events, which
        // nothing here would read.
        XClearArea(F->D, F->W, left, top, unsigned(right - left), unsigned(bottom - top), False);
        XRaiseWindow(F->D, F->W);
    } else {
        XMapRaised(F->D, F->W);
        F->Mapped = true;
    }
    // Done by the server before drawing goes on, so other clients see it.
    XSync(F->D, False);
    return uncovered;
}

}  // namespace tamarin
