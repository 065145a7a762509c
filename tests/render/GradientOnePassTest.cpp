// MultiDraw's one-pass painter against the step-by-step reference, pixel
// for pixel, over the patterns, sizes, step counts and colour lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/KELGradient.h"
#include "tests/support/MemoryDC.h"
#include "tests/support/SamePixels.h"

using namespace tamarin;
using tamarin::testing::SamePixels;
using tamarin::testing::TMemoryDC;

namespace {

struct TCase {
    int Width, Height, Steps;
    std::vector<std::string> Between;  // one line: two colour pairs, two lines: three
};

std::string Describe(TKELFillStyle style, const TCase& c) {
    return TamarinTypeInfo(static_cast<TKELFillStyle*>(nullptr)).Names[std::size_t(style)] + " " +
           std::to_string(c.Width) + "x" + std::to_string(c.Height) + " steps " + std::to_string(c.Steps) +
           " pairs " + std::to_string(c.Between.size() + 1);
}

void Configure(TKELGradient& g, TKELFillStyle style, const TCase& c) {
    g.SetFillStyle(style);
    g.SetBeginColor(clNavy);
    g.SetEndColor(TColor(RGB(250, 240, 10)));
    g.SetNoOfColors(c.Steps);
    for (const std::string& line : c.Between) g.ColorsInbetween()->Add(line);
}

// Both painters on the same kind of DC; prepare sets it up (clip, origin).
template <class F>
::testing::AssertionResult BothPaintAlike(TKELFillStyle style, const TCase& c, bool forward, int dcWidth,
                                          int dcHeight, bool monochrome, F&& prepare) {
    TKELGradient g;
    Configure(g, style, c);
    TMemoryDC onePass(dcWidth, dcHeight, monochrome), byStep(dcWidth, dcHeight, monochrome);
    for (TMemoryDC* dc : {&onePass, &byStep}) {
        dc->Fill(RGB(1, 2, 3));
        prepare(dc->Dc);
    }
    g.MultiDraw(onePass.Dc, c.Width, c.Height, g.ColorsInbetween(), clRed, forward);
    g.MultiDrawByStep(byStep.Dc, c.Width, c.Height, g.ColorsInbetween(), forward);
    return SamePixels(onePass.Surface(), byStep.Surface()) << " in " << Describe(style, c);
}

::testing::AssertionResult BothPaintAlike(TKELFillStyle style, const TCase& c, bool forward = true) {
    return BothPaintAlike(style, c, forward, c.Width, c.Height, false, [](HDC) {});
}

const std::vector<std::string> kTwoPairs{"clLime"}, kThreePairs{"$000080FF", "clWhite"};

}  // namespace

TEST(GradientOnePass, EveryPatternPaintsTheStepByStepPictureAtEverySize) {
    std::vector<TCase> cases;
    for (auto [w, h] : {std::pair{1, 1}, {2, 17}, {13, 9}, {50, 100}, {301, 199}})
        for (int steps : {2, 3, 32, 255})
            for (const auto* between : {&kTwoPairs, &kThreePairs}) cases.push_back({w, h, steps, *between});
    for (int style = 0; style <= 12; ++style)
        for (const TCase& c : cases) EXPECT_TRUE(BothPaintAlike(TKELFillStyle(style), c));
}

// The full-screen size with few and with many steps: the shapes reach
// coordinates and counts the small cases do not.
TEST(GradientOnePass, EveryPatternPaintsTheStepByStepPictureAtScreenSize) {
    for (int style = 0; style <= 12; ++style)
        for (int steps : {3, 255}) {
            EXPECT_TRUE(BothPaintAlike(TKELFillStyle(style), {1920, 1080, steps, kTwoPairs}));
            if (steps == 3) EXPECT_TRUE(BothPaintAlike(TKELFillStyle(style), {1920, 1080, steps, kThreePairs}));
        }
}

TEST(GradientOnePass, BackwardsAndWithoutIntermediateColoursToo) {
    for (int style = 0; style <= 12; ++style)
        for (const TCase& c : {TCase{64, 48, 7, {}}, TCase{97, 31, 255, kThreePairs}})
            EXPECT_TRUE(BothPaintAlike(TKELFillStyle(style), c, false));
}

// The destination's origin, clip and kind: a moved origin and a clip
// rectangle take the pixels straight, a clip region, a monochrome bitmap
// and a DC smaller than the area take them through the copy.
TEST(GradientOnePass, DestinationsWithOriginClipOrMonochromeGetTheSamePixels) {
    struct TDestination {
        const char* Name;
        int Width, Height;
        bool Monochrome;
        void (*Prepare)(HDC);
    };
    const TDestination destinations[] = {
        {"moved origin", 120, 90, false, [](HDC dc) { SetViewportOrgEx(dc, 17, -9, nullptr); }},
        {"clip rectangle", 120, 90, false, [](HDC dc) { IntersectClipRect(dc, 11, 7, 70, 61); }},
        {"clip region", 120, 90, false,
         [](HDC dc) {
             HRGN a = CreateRectRgn(5, 5, 40, 40), b = CreateEllipticRgn(30, 20, 110, 85);
             CombineRgn(a, a, b, RGN_OR);
             SelectClipRgn(dc, a);
             DeleteObject(a);
             DeleteObject(b);
         }},
        {"monochrome", 120, 90, true, [](HDC) {}},
        {"smaller bitmap", 40, 30, false, [](HDC dc) { SetViewportOrgEx(dc, -6, -4, nullptr); }},
    };
    for (const TDestination& d : destinations)
        for (TKELFillStyle style : {Circle, Horizontal, Vertical, RoundMiddle, DoppelFlash, SquareMiddle})
            EXPECT_TRUE(BothPaintAlike(style, {100, 80, 32, kThreePairs}, true, d.Width, d.Height, d.Monochrome,
                                       d.Prepare))
                << d.Name;
}
