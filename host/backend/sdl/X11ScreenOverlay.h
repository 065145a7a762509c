#pragma once
// What was drawn on the screen's DC, shown over the real windows of an X11
// display.
//
// One override-redirect window covers the screen. Its bounding shape is
// exactly the pixels where the screen surface differs from the windows as
// they were composed when the drawing began, its content is the screen
// surface's pixels there, and its input shape is empty, so the pointer and
// clicks go to the windows below. No compositor is needed: nothing is
// transparent, the shape cuts the window. With nothing drawn it is unmapped.
//
// The content lives in a pixmap that is the window's background, so the
// server repaints exposed parts itself and no events are read.
#include <memory>

#include "host/gdi/PixelRect.h"
#include "host/gdi/Surface.h"

namespace tamarin {

class TX11ScreenOverlay {
public:
    // Nullptr when no X11 display opens or it has no shape extension.
    static std::unique_ptr<TX11ScreenOverlay> Open();
    ~TX11ScreenOverlay();
    TX11ScreenOverlay(const TX11ScreenOverlay&) = delete;
    TX11ScreenOverlay& operator=(const TX11ScreenOverlay&) = delete;

    // Shows screen's pixels where they differ from composed (both in screen
    // coordinates, from the top-left of the display) and nothing elsewhere;
    // the overlay goes above every window. Surfaces of different sizes
    // show nothing. Returns a rectangle holding every pixel that showed and
    // shows no more (empty when none): windows keep no pixels of their own
    // under it, so the ones there are to be drawn again.
    TPixelRect Show(const TSurface& screen, const TSurface& composed);
    TPixelRect Hide();
    // Whether some pixels show.
    bool Showing() const;
    // Back above every window, when showing (after a window was raised).
    void Raise();

    struct TImpl;

private:
    explicit TX11ScreenOverlay(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> F;
};

}  // namespace tamarin
