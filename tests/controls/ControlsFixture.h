#pragma once
// Forms with the library's controls on them: Form1 on a known colour
// (clLime), input that can be dispatched without the paints it causes (to
// see what a control drew at once), pixels in a control's own coordinates
// and a scratch folder for form files.
#include <string>

#include "render/KELTBackground.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {

class ControlsTest : public FormTest {
protected:
    TScratchFolder FScratch;

    ControlsTest() { FForm->SetColor(clLime); }

    // Makes messages of the injected input and dispatches them, but no
    // WM_PAINT: whatever shows afterwards was drawn at once.
    static void DispatchInput() {
        MSG m;
        while (PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_MOUSELAST, PM_REMOVE)) DispatchMessageA(&m);
    }
    void InjectPress(TControl* c, int x, int y, TInputButton b = TInputButton::Left) {
        TPoint p = At(c, x, y);
        InjectMouseMove(p.x, p.y);
        InjectMouseDown(b, p.x, p.y);
    }
    void InjectRelease(TControl* c, int x, int y, TInputButton b = TInputButton::Left) {
        TPoint p = At(c, x, y);
        InjectMouseMove(p.x, p.y);
        InjectMouseUp(b, p.x, p.y);
    }

    // Px and ColorToRGB as colours, for comparing with the library's.
    TColor PixelAt(TControl* c, int x, int y) const { return TColor(Px(c, x, y)); }
    static TColor RGBOf(TColor c) { return TColor(ColorToRGB(c)); }

    // What back paints at (x, y) of a w x h area.
    static TColor BackgroundPixel(TKELBackground* back, int w, int h, int x, int y, bool forward = true) {
        TBitmap picture(w, h);
        back->Draw(picture.Canvas()->Handle(), w, h, forward);
        return TColor(picture.Surface().At(x, y) & 0xFFFFFF);
    }
    std::string FilePath(const std::string& name) const { return FScratch.File(name); }
};

// A glyph of w x h in clRed whose corner pixel (0, 0), the transparent
// colour, is clFuchsia.
inline std::unique_ptr<TBitmap> RedGlyph(int w, int h) {
    auto glyph = std::make_unique<TBitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) glyph->MutableSurface().At(x, y) = Rgb(clRed);
    glyph->MutableSurface().At(0, 0) = Rgb(clFuchsia);
    return glyph;
}

}  // namespace tamarin::testing
