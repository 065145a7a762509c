#pragma once
// Forms with the library's controls on them: a form on a known colour, input
// that can be dispatched without the paints it causes (to see what a
// control drew at once), pixels in a control's own coordinates, a log of
// events and a temporary directory for form files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/user/User.h"
#include "render/KELTBackground.h"
#include "tests/vcl/VclFixture.h"

namespace tamarin::testing {

class ControlsTest : public VclTest {
protected:
    TForm* FForm = nullptr;
    std::vector<std::string> FLog;
    std::filesystem::path FDir;

    void SetUp() override {
        VclTest::SetUp();
        char tmpl[] = "/tmp/tamarin-controls-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        FDir = tmpl;
        FForm = NewForm(300, 200);
        FForm->SetName("Form1");
        FForm->SetColor(clLime);
    }
    void TearDown() override {
        VclTest::TearDown();
        std::filesystem::remove_all(FDir);
    }

    template <class T>
    T* Put(const std::string& name, int x, int y, int w, int h) {
        auto* c = new T(FForm);
        c->SetName(name);
        c->SetParent(FForm);
        c->SetBounds(x, y, w, h);
        return c;
    }
    void ShowForm() {
        FForm->Show();
        Pump();
    }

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

    // The pixel at (x, y) of control c as it shows on the form.
    TColor PixelAt(TControl* c, int x, int y) const {
        TSurface s = CaptureWindowPixels(FForm->Handle(), false);
        return TColor(s.At(c->Left() + x, c->Top() + y) & 0xFFFFFF);
    }
    static TColor RGBOf(TColor c) { return TColor(ColorToRGB(c)); }

    // The smallest rectangle of c's pixels in colour, margin pixels in from
    // its edges (empty when none).
    TRect BoundsOf(TControl* c, TColor colour, int margin = 0) const {
        TSurface s = CaptureWindowPixels(FForm->Handle(), false);
        const auto want = std::uint32_t(ColorToRGB(colour));
        TRect r{c->Width(), c->Height(), 0, 0};
        for (int y = margin; y < c->Height() - margin; ++y)
            for (int x = margin; x < c->Width() - margin; ++x)
                if ((s.At(c->Left() + x, c->Top() + y) & 0xFFFFFF) == want) {
                    r.Left = std::min(r.Left, x);
                    r.Top = std::min(r.Top, y);
                    r.Right = std::max(r.Right, x + 1);
                    r.Bottom = std::max(r.Bottom, y + 1);
                }
        return r;
    }
    // What back paints at (x, y) of a w x h area.
    static TColor BackgroundPixel(TKELBackground* back, int w, int h, int x, int y, bool forward = true) {
        TBitmap picture(w, h);
        back->Draw(picture.Canvas()->Handle(), w, h, forward);
        return TColor(picture.Surface().At(x, y) & 0xFFFFFF);
    }
    std::string FilePath(const std::string& name) const { return (FDir / name).string(); }
};

// A glyph of w x h in clRed whose corner pixel (0, 0), the transparent
// colour, is clFuchsia.
inline std::unique_ptr<TBitmap> RedGlyph(int w, int h) {
    auto glyph = std::make_unique<TBitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) glyph->MutableSurface().At(x, y) = std::uint32_t(ColorToRGB(clRed));
    glyph->MutableSurface().At(0, 0) = std::uint32_t(ColorToRGB(clFuchsia));
    return glyph;
}

}  // namespace tamarin::testing
