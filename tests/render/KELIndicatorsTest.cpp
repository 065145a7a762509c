#include "render/KELIndicators.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/MemoryDC.h"

using namespace tamarin;
using namespace tamarin::testing;

namespace {

constexpr std::uint32_t Ground = RGB(0, 100, 0);
constexpr TColor First = clRed, Second = clBlue;

std::unique_ptr<TBitmap> Board(int w = 120, int h = 40) {
    auto b = std::make_unique<TBitmap>();
    b->AssignSurface(TSurface(w, h, Ground));
    return b;
}

// Lit segments per digit: top, upper left, upper right, middle, lower left,
// lower right, bottom.
const char* const kLit[10] = {"1110111", "0010010", "1011101", "1011011", "0111010",
                              "1101011", "1101111", "1010010", "1111111", "1111011"};
// The two pixels of each segment at its base place, in the same order.
constexpr int kPixels[7][4] = {{2, -1, 3, -1}, {0, 0, 0, 1}, {6, 0, 6, 1}, {2, 3, 3, 3},
                               {0, 4, 0, 5},   {6, 4, 6, 5}, {2, 7, 3, 7}};

// Paints one digit into s as it must look: offset pixels in the first
// colour, then base pixels in the second.
void PaintDigit(TSurface& s, int x, int y, int digit, TColor first = First, TColor second = Second) {
    for (int pass = 0; pass < 2; ++pass) {
        int dx = pass == 0 ? -1 : 0, dy = pass == 0 ? 1 : 0;
        for (int seg = 0; seg < 7; ++seg) {
            if (kLit[digit][seg] != '1') continue;
            for (int p = 0; p < 2; ++p) {
                int px = x + kPixels[seg][p * 2] + dx, py = y + kPixels[seg][p * 2 + 1] + dy;
                if (s.Contains(px, py)) s.At(px, py) = ColorToRGB(pass == 0 ? first : second);
            }
        }
    }
}

}  // namespace

// 18 at (1, 1): each segment two pixels, the first colour's copy one pixel
// left of and below the second colour's, digits nine pixels apart.
TEST(KELDrawDigital, DigitsAsSevenSegmentPictures) {
    TPaperDC paper(18, 10);
    TCanvas canvas;
    canvas.SetHandle(paper.Dc);
    KELDrawDigital(&canvas, 1, 1, 18, clRed, clBlue);
    canvas.SetHandle(nullptr);
    EXPECT_EQ(paper.Picture({{'.', TPaperDC::Paper}, {'R', 0x0000FF}, {'B', 0xFF0000}}),
              (std::vector<std::string>{
                  "............BB....",
                  ".......B..BRR...B.",
                  "......RB.RB....RB.",
                  "......R..R.....R..",
                  "............BB....",
                  ".......B..BRR...B.",
                  "......RB.RB....RB.",
                  "......R..R.....R..",
                  "............BB....",
                  "...........RR.....",
              }));
}

TEST(KELDrawDigital, EveryDigitLightsItsSegmentsInBothPasses) {
    for (int d = 0; d <= 9; ++d) {
        auto board = Board(20, 16);
        KELDrawDigital(board->Canvas(), 5, 4, d, First, Second);
        TSurface expected(20, 16, Ground);
        PaintDigit(expected, 5, 4, d);
        EXPECT_EQ(board->Surface().Pixels, expected.Pixels) << "digit " << d;
    }
    // Zero: six segments of two pixels each, nothing in the middle row.
    auto board = Board(20, 16);
    KELDrawDigital(board->Canvas(), 5, 4, 0, First, Second);
    int blue = 0;
    for (std::uint32_t p : board->Surface().Pixels) blue += p == ColorToRGB(Second);
    EXPECT_EQ(blue, 12);
    EXPECT_EQ(board->Surface().At(7, 7), Ground);
}

TEST(KELDrawDigital, NumbersLeadingZeroAndSpacing) {
    struct TCase {
        int value, x, y;
        std::vector<std::pair<int, int>> digits;  // digit, its x
    } cases[] = {
        {7, 10, 20, {{0, 10}, {7, 18}}},
        {7, 10, 21, {{7, 10}}},
        {9, 3, 20, {{0, 3}, {9, 11}}},
        {10, 10, 20, {{1, 10}, {0, 19}}},
        {123, 10, 5, {{1, 10}, {2, 19}, {3, 28}}},
        {2147483647, 4, 5, {{2, 4}, {1, 13}, {4, 22}, {7, 31}, {4, 40}, {8, 49}, {3, 58}, {6, 67}, {4, 76}, {7, 85}}},
    };
    for (const TCase& c : cases) {
        auto board = Board();
        KELDrawDigital(board->Canvas(), c.x, c.y, c.value, First, Second);
        TSurface expected(120, 40, Ground);
        for (auto [digit, x] : c.digits) PaintDigit(expected, x, c.y, digit);
        EXPECT_EQ(board->Surface().Pixels, expected.Pixels) << c.value << " at y " << c.y;
    }
}

// The single digit has no leading-zero rule: at row 20 too it is the digit
// alone, where KELDrawDigital would put a zero before it.
TEST(KELDrawDigit, OneDigitAtAnyRow) {
    for (int y : {5, 20}) {
        for (int d = 0; d <= 9; ++d) {
            auto board = Board();
            KELDrawDigit(board->Canvas(), 10, y, d, First, Second);
            TSurface expected(120, 40, Ground);
            PaintDigit(expected, 10, y, d);
            EXPECT_EQ(board->Surface().Pixels, expected.Pixels) << d << " at y " << y;
        }
    }
    auto board = Board();
    EXPECT_THROW(KELDrawDigit(board->Canvas(), 10, 10, 10, First, Second), ERangeError);
    EXPECT_THROW(KELDrawDigit(board->Canvas(), 10, 10, -1, First, Second), ERangeError);
    EXPECT_EQ(board->Surface().Pixels, TSurface(120, 40, Ground).Pixels);
}

TEST(KELDrawDigital, DrawingInTheBackgroundColourErasesTheNumber) {
    auto board = Board();
    board->Canvas()->Pen()->SetWidth(1);
    KELDrawDigital(board->Canvas(), 10, 20, 4, First, Second);
    KELDrawDigital(board->Canvas(), 30, 8, 4711, First, Second);
    EXPECT_NE(board->Surface().Pixels, TSurface(120, 40, Ground).Pixels);
    KELDrawDigital(board->Canvas(), 10, 20, 4, TColor(Ground), TColor(Ground));
    KELDrawDigital(board->Canvas(), 30, 8, 4711, TColor(Ground), TColor(Ground));
    EXPECT_EQ(board->Surface().Pixels, TSurface(120, 40, Ground).Pixels);
    EXPECT_EQ(board->Canvas()->Pen()->Color(), TColor(Ground));
    EXPECT_EQ(board->Canvas()->Pen()->Width(), 1);
}

TEST(KELDrawDigital, NegativeValueRaisesBeforeDrawing) {
    auto board = Board();
    EXPECT_THROW(KELDrawDigital(board->Canvas(), 10, 10, -5, First, Second), EConvertError);
    EXPECT_EQ(board->Surface().Pixels, TSurface(120, 40, Ground).Pixels);
}

TEST(KELDrawDigital, DigitsAtTheEdgeArePartlyDrawn) {
    auto board = Board(10, 10);
    KELDrawDigital(board->Canvas(), -3, -2, 8, First, Second);
    TSurface expected(10, 10, Ground);
    PaintDigit(expected, -3, -2, 8);
    EXPECT_EQ(board->Surface().Pixels, expected.Pixels);
}

// The LED in its 12 x 12 cell at (2, 1): a round body ten pixels across,
// its outline lit from the upper left (silver on the upper-left half, gray
// on the lower-right half, split along the other diagonal) and a small
// silver cross as the shine, up and left of the middle.
TEST(KELDrawLed, RoundBodyLitRimAndShine) {
    TPaperDC paper(15, 14);
    TCanvas canvas;
    canvas.SetHandle(paper.Dc);
    KELDrawLed(&canvas, 2, 1, clRed);
    EXPECT_EQ(canvas.Pen()->Color(), clRed);
    EXPECT_EQ(canvas.Brush()->Color(), clRed);
    canvas.SetHandle(nullptr);
    EXPECT_EQ(paper.Picture({{'.', TPaperDC::Paper}, {'R', 0x0000FF}, {'s', 0xC0C0C0}, {'g', 0x808080}}),
              (std::vector<std::string>{
                  "...............",
                  "...............",
                  "......ssss.....",
                  ".....sRRRRs....",
                  "....sRsRRRRg...",
                  "...sRsssRRRRg..",
                  "...sRRsRRRRRg..",
                  "...sRRRRRRRRg..",
                  "...sRRRRRRRRg..",
                  "....sRRRRRRg...",
                  ".....gRRRRg....",
                  "......gggg.....",
                  "...............",
                  "...............",
              }));
}
