#include <gtest/gtest.h>

#include "render/KELGradient.h"
#include "tests/support/MemoryDC.h"

using namespace tamarin;
using tamarin::testing::TPaperDC;

namespace {

constexpr COLORREF Gray(int v) { return RGB(v, v, v); }

struct TGradientSetup {
    TKELFillStyle Style = Horizontal;
    TColor Begin = clSilver, End = clGray;
    int Steps = 32;
    std::vector<std::string> Between;
    TGradientSetup& From(TColor begin, TColor end) { Begin = begin; End = end; return *this; }
    TGradientSetup& In(int steps) { Steps = steps; return *this; }
    TGradientSetup& Through(std::vector<std::string> lines) { Between = std::move(lines); return *this; }
};
TGradientSetup Gradient(TKELFillStyle style = Horizontal) {
    TGradientSetup s;
    s.Style = style;
    return s;
}

// Paints a W x H gradient onto paper of the same size.
void Paint(const TPaperDC& paper, const TGradientSetup& s, TColor background = clRed, bool forward = true) {
    TKELGradient g;
    g.SetFillStyle(s.Style);
    g.SetBeginColor(s.Begin);
    g.SetEndColor(s.End);
    g.SetNoOfColors(s.Steps);
    for (const auto& line : s.Between) g.ColorsInbetween()->Add(line);
    g.MultiDraw(paper.Dc, paper.Width, paper.Height, g.ColorsInbetween(), background, forward);
}

// Every pixel of row y (column x) has one colour, which is returned.
COLORREF RowColor(const TPaperDC& p, int y) {
    for (int x = 1; x < p.Width; ++x) EXPECT_EQ(p.Px(x, y), p.Px(0, y)) << "row " << y << " x " << x;
    return p.Px(0, y);
}
COLORREF ColumnColor(const TPaperDC& p, int x) {
    for (int y = 1; y < p.Height; ++y) EXPECT_EQ(p.Px(x, y), p.Px(x, 0)) << "column " << x << " y " << y;
    return p.Px(x, 0);
}

}  // namespace

TEST(Gradient, DefaultsPaintTwoRowBandsFromSilverToGray) {
    TPaperDC paper(100, 64);
    Paint(paper, Gradient());
    const std::vector<std::pair<int, int>> rows = {{0, 192},  {1, 192},  {2, 190},  {3, 190}, {4, 188},
                                                   {5, 188},  {61, 130}, {62, 130}, {63, 128}};
    for (auto [y, v] : rows) EXPECT_EQ(RowColor(paper, y), Gray(v)) << "row " << y;
    for (int y = 1; y < 64; ++y) EXPECT_LE(GetRValue(RowColor(paper, y)), GetRValue(RowColor(paper, y - 1)));
}

TEST(Gradient, BackwardsRunsFromEndToBeginColour) {
    TPaperDC paper(100, 64);
    Paint(paper, Gradient(), clRed, false);
    const std::vector<std::pair<int, int>> rows = {{0, 128}, {1, 128}, {2, 130}, {3, 130},
                                                   {61, 190}, {62, 190}, {63, 192}};
    for (auto [y, v] : rows) EXPECT_EQ(RowColor(paper, y), Gray(v)) << "row " << y;
}

TEST(Gradient, NoStepColourComponentIsZero) {
    TPaperDC paper(10, 64);
    Paint(paper, Gradient().From(clBlack, clGray));
    EXPECT_EQ(RowColor(paper, 0), Gray(1));
    EXPECT_EQ(RowColor(paper, 63), Gray(128));
    // Only the components that would be 0 are raised.
    Paint(paper, Gradient().From(clRed, clRed));
    EXPECT_EQ(RowColor(paper, 30), RGB(255, 1, 1));
}

TEST(Gradient, AnIntermediateColourStartsTheSecondPairAtItsShare) {
    // Black to white to black: each pair takes RoundEven(100 / 2) + 1 = 51
    // rows' worth of steps, the second pair starting at row 51.
    TPaperDC paper(6, 100);
    Paint(paper, Gradient().From(clBlack, clBlack).Through({"clWhite"}));
    const std::vector<std::pair<int, int>> rows = {{48, 247}, {49, 255}, {50, 255}, {51, 255}, {52, 255},
                                                   {53, 247}, {54, 239}, {55, 239}, {99, 8}};
    for (auto [y, v] : rows) EXPECT_EQ(RowColor(paper, y), Gray(v)) << "row " << y;
}

TEST(Gradient, PaintsOnlyItsAreaAndNothingOfTheBackground) {
    TPaperDC paper(12, 12);
    TKELGradient g;
    g.SetFillStyle(SquareMiddle);
    g.MultiDraw(paper.Dc, 10, 8, g.ColorsInbetween(), clRed, true);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            COLORREF c = paper.Px(x, y);
            if (x < 10 && y < 8) EXPECT_NE(c, TPaperDC::Paper);
            else EXPECT_EQ(c, TPaperDC::Paper) << x << "," << y;
            EXPECT_NE(c, 0x0000FFu);
        }
}

TEST(Gradient, EllipseCornersKeepTheFirstColourWhateverTheBackground) {
    for (TKELFillStyle style : {RoundMiddle, Singleflash, DoppelFlash})
        for (TColor background : {clRed, clBlue, clNone}) {
            TPaperDC paper(40, 30);
            Paint(paper, Gradient(style).From(clWhite, clBlack), background);
            // The flashes shrink into their corners, which their last ellipses paint.
            std::vector<TPoint> corners = {{39, 0}, {0, 29}};
            if (style != DoppelFlash) corners.push_back({0, 0});
            if (style == RoundMiddle) corners.push_back({39, 29});
            for (TPoint p : corners) EXPECT_EQ(paper.Px(p.x, p.y), Gray(255)) << style << " at " << p.x << "," << p.y;
            EXPECT_NE(paper.Px(20, 15), Gray(255)) << style;
        }
}

// ---- the other patterns, worked out by hand from their step formulas ------

TEST(Gradient, VerticalBandsRunLeftToRight) {
    // sW = 101: step i covers columns MulDiv(i, 101, 32) to MulDiv(i + 2, 101, 32).
    TPaperDC paper(100, 10);
    Paint(paper, Gradient(Vertical));
    const int expected[] = {192, 192, 192, 190, 190, 190, 188, 188, 188, 186};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(ColumnColor(paper, x), Gray(expected[x])) << "column " << x;
    const int last[] = {130, 130, 130, 128, 128};
    for (int x = 95; x < 100; ++x) EXPECT_EQ(ColumnColor(paper, x), Gray(last[x - 95])) << "column " << x;
}

TEST(Gradient, LeftBottomRectanglesReachToTheBottomRight) {
    // Two steps on 8 x 8: the second rectangle starts at MulDiv(1, 9, 2) = 5
    // (4.5 rounded away from zero).
    TPaperDC paper(8, 8);
    Paint(paper, Gradient(LeftBottom).From(clWhite, clBlack).In(2));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(paper.Px(x, y), x >= 5 && y >= 5 ? Gray(1) : Gray(255)) << x << "," << y;
}

TEST(Gradient, SquareMiddleOffsetsRoundHalvesToEven) {
    // White, gray, black in two steps each on 10 x 10. The second pair
    // starts at RoundEven(5 * 0.5) = 2, so its inner square is 3..6.
    TPaperDC paper(10, 10);
    Paint(paper, Gradient(SquareMiddle).From(clWhite, clBlack).In(2).Through({"clGray"}));
    auto ring = [](int x, int y) { return std::min(std::min(x, y), std::min(9 - x, 9 - y)); };
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            int k = ring(x, y);
            COLORREF want = k == 0 ? Gray(255) : k <= 2 ? Gray(128) : Gray(1);
            EXPECT_EQ(paper.Px(x, y), want) << x << "," << y;
        }
}

TEST(Gradient, RoundMiddleEllipsesShrinkToTheCentre) {
    // Three steps, white to black: ellipses (1,1,20,20), (5,5,16,16) in
    // 255 + MulDiv(1, -255, 2) = 127, and (9,9,12,12) in black raised to 1.
    TPaperDC paper(21, 21);
    Paint(paper, Gradient(RoundMiddle).From(clWhite, clBlack).In(3));
    EXPECT_EQ(paper.Px(10, 10), Gray(1));
    EXPECT_EQ(paper.Px(5, 10), Gray(127));
    EXPECT_EQ(paper.Px(10, 5), Gray(127));
    EXPECT_EQ(paper.Px(8, 10), Gray(127));
    EXPECT_EQ(paper.Px(4, 10), Gray(255));
    EXPECT_EQ(paper.Px(10, 4), Gray(255));
}

TEST(Gradient, FlashesShrinkIntoTheirCorners) {
    {
        // Ellipses (0,0,20,20) and (10,10,20,20).
        TPaperDC paper(20, 20);
        Paint(paper, Gradient(Singleflash).From(clWhite, clBlack).In(2));
        EXPECT_EQ(paper.Px(15, 15), Gray(1));
        EXPECT_EQ(paper.Px(9, 15), Gray(255));
        EXPECT_EQ(paper.Px(4, 4), Gray(255));
        EXPECT_EQ(paper.Px(19, 19), Gray(255));
    }
    {
        // Second step: (12,12,20,20) and the ellipse from (0,0) to (8,8).
        TPaperDC paper(20, 20);
        Paint(paper, Gradient(DoppelFlash).From(clWhite, clBlack).In(2));
        EXPECT_EQ(paper.Px(16, 16), Gray(1));
        EXPECT_EQ(paper.Px(4, 4), Gray(1));
        EXPECT_EQ(paper.Px(10, 10), Gray(255));
        EXPECT_EQ(paper.Px(11, 16), Gray(255));
    }
}

TEST(Gradient, MiddleBarsMeetInTheMiddle) {
    // Height 20, two steps: h1 = RoundEven(10.5) + 1 = 11, h0 = 10, oY = 1.
    // Step 0 paints rows 7..17 and 1..11 white, step 1 rows 1..11 and 6..16.
    std::vector<int> expected(20, 255);
    for (int k = 1; k <= 16; ++k) expected[std::size_t(k)] = 1;
    TPaperDC rows(4, 20);
    Paint(rows, Gradient(MiddleHBar).From(clWhite, clBlack).In(2));
    TPaperDC columns(20, 4);
    Paint(columns, Gradient(MiddleVBar).From(clWhite, clBlack).In(2));
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(RowColor(rows, k), Gray(expected[std::size_t(k)])) << "row " << k;
        EXPECT_EQ(ColumnColor(columns, k), Gray(expected[std::size_t(k)])) << "column " << k;
    }
}

TEST(Gradient, DoppelBarsRunFromTheEdgeAndFromTwoThirds) {
    // Width 30, two steps: w = RoundEven(31 / 3) + 1 = 11, T = 20, oX = 1.
    // Step 1 paints columns 7..11, 8..12 and 27..31.
    std::vector<int> expected(30, 255);
    for (int k = 7; k <= 12; ++k) expected[std::size_t(k)] = 1;
    for (int k = 27; k <= 29; ++k) expected[std::size_t(k)] = 1;
    TPaperDC columns(30, 3);
    Paint(columns, Gradient(VerticalDoppelBar).From(clWhite, clBlack).In(2));
    TPaperDC rows(3, 30);
    Paint(rows, Gradient(HorizontalDoppelBar).From(clWhite, clBlack).In(2));
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(ColumnColor(columns, k), Gray(expected[std::size_t(k)])) << "column " << k;
        EXPECT_EQ(RowColor(rows, k), Gray(expected[std::size_t(k)])) << "row " << k;
    }
}

TEST(Gradient, LineFansEndInTheCentreWithTheirLastPen) {
    // 4 x 4, two steps, white to black: the last line of both fans runs from
    // (0, 8) to (4, -4) through the centre, y = 8 being even: Circle draws
    // it in the step colour, Spectral in the mirrored colour (white).
    TPaperDC circle(4, 4), spectral(4, 4);
    Paint(circle, Gradient(Circle).From(clWhite, clBlack).In(2));
    Paint(spectral, Gradient(Spectral).From(clWhite, clBlack).In(2));
    EXPECT_EQ(circle.Px(2, 2), Gray(1));
    EXPECT_EQ(spectral.Px(2, 2), Gray(255));
    // Step 1's line from (4, 0) to (0, 4) paints the anti-diagonal.
    EXPECT_EQ(circle.Px(3, 1), Gray(1));
    EXPECT_EQ(circle.Px(1, 3), Gray(1));
}

// ---- failures and settings ---------------------------------------------------

TEST(Gradient, BadColourTextRaisesAndLeavesTheDestinationUntouched) {
    for (TKELFillStyle style : {Horizontal, Circle, RoundMiddle}) {
        TPaperDC paper(30, 20);
        const auto before = paper.Pixels();
        TKELGradient g;
        g.SetFillStyle(style);
        g.ColorsInbetween()->Add("clLime");
        g.ColorsInbetween()->Add("no colour");
        EXPECT_THROW(g.MultiDraw(paper.Dc, 30, 20, g.ColorsInbetween(), clRed, true), EConvertError);
        EXPECT_EQ(paper.Pixels(), before);
        // The painter stays usable afterwards.
        g.ColorsInbetween()->Delete(1);
        g.MultiDraw(paper.Dc, 30, 20, g.ColorsInbetween(), clRed, true);
        EXPECT_NE(paper.Pixels(), before);
    }
}

TEST(Gradient, ColourTextTakesNamesHexAndSystemColours) {
    TPaperDC paper(4, 64);
    Paint(paper, Gradient().From(clBtnFace, clBtnFace).Through({"$00FF8000", "clbtnshadow"}));
    EXPECT_EQ(RowColor(paper, 0), RGB(192, 192, 192));
    // The second pair starts at row RoundEven(64 / 3) + 1 = 22 with $00FF8000.
    EXPECT_EQ(RowColor(paper, 22), RGB(1, 128, 255));
    // The third pair starts at row 44; row 63 is its step 28, 128 + MulDiv(28, 64, 31).
    EXPECT_EQ(RowColor(paper, 63), Gray(186));
}

TEST(Gradient, SettersNotifyAndNoOfColorsKeepsOnlyTwoTo255) {
    TKELGradient g;
    int changes = 0;
    g.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &g);
        ++changes;
    };
    g.SetNoOfColors(1);
    g.SetNoOfColors(256);
    EXPECT_EQ(g.NoOfColors(), 32);
    EXPECT_EQ(changes, 2);
    g.SetNoOfColors(2);
    g.SetNoOfColors(255);
    EXPECT_EQ(g.NoOfColors(), 255);
    g.SetFillStyle(Circle);
    g.SetBeginColor(clRed);
    g.SetEndColor(clRed);
    EXPECT_EQ(changes, 7);

    // Every edit of the owned list notifies; assigning a list notifies once.
    g.ColorsInbetween()->Add("clLime");
    g.ColorsInbetween()->Delete(0);
    EXPECT_EQ(changes, 9);
    TStringList lines;
    lines.Add("clAqua");
    lines.Add("$00102030");
    g.SetColorsInbetween(&lines);
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(g.ColorsInbetween()->Text(), "clAqua\r\n$00102030\r\n");
}

TEST(Gradient, AssignCopiesTheFiveSettingsAndNotifiesOnce) {
    TKELGradient source;
    source.SetFillStyle(DoppelFlash);
    source.SetBeginColor(clYellow);
    source.SetEndColor(clNavy);
    source.SetNoOfColors(7);
    source.ColorsInbetween()->Add("clRed");
    source.ColorsInbetween()->Add("clLime");
    TKELGradient g;
    g.ColorsInbetween()->Add("clBlue");
    int changes = 0;
    g.OnChange = [&](TObject*) { ++changes; };
    g.Assign(&source);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(g.FillStyle(), DoppelFlash);
    EXPECT_EQ(g.BeginColor(), clYellow);
    EXPECT_EQ(g.EndColor(), clNavy);
    EXPECT_EQ(g.NoOfColors(), 7);
    EXPECT_EQ(g.ColorsInbetween()->Text(), "clRed\r\nclLime\r\n");
    EXPECT_NE(g.ColorsInbetween(), source.ColorsInbetween());
}

TEST(Gradient, EmptyOrInvalidTargetsPaintNothing) {
    TPaperDC paper(5, 5);
    const auto before = paper.Pixels();
    TKELGradient g;
    g.MultiDraw(paper.Dc, 0, 5, g.ColorsInbetween(), clRed, true);
    g.MultiDraw(paper.Dc, 5, -3, g.ColorsInbetween(), clRed, true);
    g.MultiDraw(nullptr, 5, 5, nullptr, clRed, true);
    EXPECT_EQ(paper.Pixels(), before);
}
