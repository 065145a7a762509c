#include <gtest/gtest.h>

#include "tests/support/MemoryDC.h"

using namespace tamarin;
using namespace tamarin::testing;

namespace {
const COLORREF kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlack = 0, kBlue = 0xFF0000;

struct TPenBrush {
    TPenBrush(HDC dc, HPEN pen, HBRUSH brush) : Dc(dc), Pen(pen), Brush(brush) {
        OldPen = SelectObject(dc, pen);
        OldBrush = SelectObject(dc, brush);
    }
    ~TPenBrush() {
        SelectObject(Dc, OldPen);
        SelectObject(Dc, OldBrush);
        DeleteObject(Pen);
        DeleteObject(Brush);
    }
    HDC Dc;
    HPEN Pen;
    HBRUSH Brush;
    HGDIOBJ OldPen, OldBrush;
};
}  // namespace

TEST(Shapes, RectangleExcludesRightAndBottomAndNormalisesCorners) {
    TMemoryDC f(12, 10);
    TPenBrush pb(f.Dc, CreatePen(PS_SOLID, 1, kBlack), CreateSolidBrush(kRed));
    const char* want =
        "............\n"
        "............\n"
        "..######....\n"
        "..#RRRR#....\n"
        "..#RRRR#....\n"
        "..######....\n"
        "............\n";
    for (TRect r : {TRect{2, 2, 8, 6}, TRect{8, 6, 2, 2}, TRect{8, 2, 2, 6}}) {
        f.Fill(kWhite);
        Rectangle(f.Dc, r.Left, r.Top, r.Right, r.Bottom);
        std::string pic;
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 12; ++x) pic += f.Px(x, y) == kBlack ? '#' : f.Px(x, y) == kRed ? 'R' : '.';
            pic += '\n';
        }
        EXPECT_EQ(pic, want);
    }
    // With the null pen the fill is one pixel smaller to the right and below.
    f.Fill(kWhite);
    SelectObject(f.Dc, GetStockObject(NULL_PEN));
    Rectangle(f.Dc, 2, 2, 8, 6);
    EXPECT_EQ(f.PointsOf(kRed, {0, 0, 12, 10}).size(), 5u * 3u);
    EXPECT_EQ(f.Px(6, 4), kRed);
    EXPECT_EQ(f.Px(7, 4), kWhite);
}

TEST(Shapes, EllipseMatchesTheClassicTenPixelCircle) {
    // The body of a 10 x 10 ellipse and its one-pixel outline (the LED rim).
    TMemoryDC f(14, 14);
    f.Fill(kWhite);
    TPenBrush pb(f.Dc, CreatePen(PS_SOLID, 1, kBlack), CreateSolidBrush(kRed));
    Ellipse(f.Dc, 1, 1, 11, 11);
    std::vector<TPoint> rim = f.PointsOf(kBlack, {0, 0, 14, 14});
    std::vector<TPoint> want = {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {3, 2}, {8, 2}, {2, 3}, {9, 3},
                                {1, 4}, {10, 4}, {1, 5}, {10, 5}, {1, 6}, {10, 6}, {1, 7}, {10, 7},
                                {2, 8}, {9, 8}, {3, 9}, {8, 9}, {4, 10}, {5, 10}, {6, 10}, {7, 10}};
    EXPECT_EQ(rim, want);
    EXPECT_EQ(f.PointsOf(kRed, {0, 0, 14, 14}).size(), 76u - 24u);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(f.Px(i, 0), kWhite);
        EXPECT_EQ(f.Px(0, i), kWhite);
        EXPECT_EQ(f.Px(11, i), kWhite);
        EXPECT_EQ(f.Px(i, 11), kWhite);
    }
    // Swapped corners give the same ellipse.
    f.Fill(kWhite);
    Ellipse(f.Dc, 11, 11, 1, 1);
    EXPECT_EQ(f.PointsOf(kBlack, {0, 0, 14, 14}), want);
}

TEST(Shapes, RoundRectCornersAndPie) {
    TMemoryDC f(24, 24);
    f.Fill(kWhite);
    TPenBrush pb(f.Dc, CreatePen(PS_SOLID, 1, kBlack), CreateSolidBrush(kRed));
    RoundRect(f.Dc, 0, 0, 20, 12, 10, 10);
    EXPECT_EQ(f.Px(0, 0), kWhite);      // rounded corners
    EXPECT_EQ(f.Px(19, 11), kWhite);
    EXPECT_EQ(f.Px(10, 0), kBlack);     // straight edges
    EXPECT_EQ(f.Px(0, 6), kBlack);
    EXPECT_EQ(f.Px(19, 6), kBlack);
    EXPECT_EQ(f.Px(10, 11), kBlack);
    EXPECT_EQ(f.Px(10, 6), kRed);
    // Pie from east to north (counter-clockwise): the upper right quarter.
    f.Fill(kWhite);
    Pie(f.Dc, 0, 0, 21, 21, 20, 10, 10, 0);
    EXPECT_EQ(f.Px(15, 5), kRed);
    EXPECT_EQ(f.Px(5, 5), kWhite);
    EXPECT_EQ(f.Px(5, 15), kWhite);
    EXPECT_EQ(f.Px(15, 15), kWhite);
    EXPECT_EQ(f.Px(10, 5), kBlack);  // the radius up to north is outlined
    EXPECT_EQ(f.Px(15, 10), kBlack); // and the radius to east
    // Chord: the cap cut off by the line from the east to the north point.
    f.Fill(kWhite);
    Chord(f.Dc, 0, 0, 21, 21, 20, 10, 10, 0);
    std::vector<TPoint> cap = f.PointsOf(kRed, {0, 0, 24, 24});
    EXPECT_GT(cap.size(), 10u);
    for (const TPoint& p : cap) EXPECT_LT(p.y - p.x + 10, 0) << p;
    EXPECT_EQ(f.Px(12, 8), kWhite);
    // Arc draws only the outline part.
    f.Fill(kWhite);
    Arc(f.Dc, 0, 0, 21, 21, 20, 10, 10, 0);
    EXPECT_TRUE(f.PointsOf(kRed, {0, 0, 24, 24}).empty());
    EXPECT_EQ(f.Px(17, 3), kBlack);
    EXPECT_EQ(f.Px(3, 17), kWhite);
}

TEST(Shapes, PolygonFillModes) {
    TMemoryDC f(24, 24);
    TPenBrush pb(f.Dc, static_cast<HPEN>(GetStockObject(NULL_PEN)), CreateSolidBrush(kRed));
    // Two overlapping squares drawn the same way round.
    TPoint pts[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {15, 5}, {15, 15}, {5, 15}};
    int counts[] = {4, 4};
    f.Fill(kWhite);
    SetPolyFillMode(f.Dc, ALTERNATE);
    PolyPolygon(f.Dc, pts, counts, 2);
    EXPECT_EQ(f.Px(2, 2), kRed);
    EXPECT_EQ(f.Px(7, 7), kWhite);  // covered twice: outside
    EXPECT_EQ(f.Px(12, 12), kRed);
    EXPECT_EQ(f.Px(9, 2), kRed);    // right and bottom edges left out
    EXPECT_EQ(f.Px(10, 2), kWhite);
    EXPECT_EQ(f.Px(2, 10), kWhite);
    f.Fill(kWhite);
    SetPolyFillMode(f.Dc, WINDING);
    PolyPolygon(f.Dc, pts, counts, 2);
    EXPECT_EQ(f.Px(7, 7), kRed);
    EXPECT_EQ(f.PointsOf(kRed, {0, 0, 24, 24}).size(), 100u + 100u - 25u);
}

TEST(Shapes, PolygonOutlineRunsThroughTheVertices) {
    TMemoryDC f(16, 16);
    f.Fill(kWhite);
    TPenBrush pb(f.Dc, CreatePen(PS_SOLID, 1, kBlack), CreateSolidBrush(kRed));
    TPoint pts[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
    Polygon(f.Dc, pts, 4);
    EXPECT_EQ(f.Px(10, 10), kBlack);
    EXPECT_EQ(f.Px(10, 5), kBlack);
    EXPECT_EQ(f.Px(2, 10), kBlack);
    EXPECT_EQ(f.Px(5, 5), kRed);
    EXPECT_EQ(f.Px(11, 5), kWhite);
}

TEST(Shapes, FillFrameInvertAndSystemColourBrushes) {
    TMemoryDC f(10, 10);
    f.Fill(kWhite);
    TRect r{1, 1, 6, 5};
    FillRect(f.Dc, &r, reinterpret_cast<HBRUSH>(std::uintptr_t(COLOR_BTNFACE + 1)));
    EXPECT_EQ(f.PointsOf(0xC0C0C0, {0, 0, 10, 10}).size(), 20u);
    HBRUSH blue = CreateSolidBrush(kBlue);
    FrameRect(f.Dc, &r, blue);
    EXPECT_EQ(f.PointsOf(kBlue, {0, 0, 10, 10}).size(), 14u);
    EXPECT_EQ(f.Px(3, 3), 0xC0C0C0u);
    InvertRect(f.Dc, &r);
    EXPECT_EQ(f.Px(3, 3), 0x3F3F3Fu);
    EXPECT_EQ(f.Px(1, 1), 0x00FFFFu);
    EXPECT_EQ(f.Px(6, 5), kWhite);
    // FillRect ignores the ROP2 mode.
    SetROP2(f.Dc, R2_XORPEN);
    FillRect(f.Dc, &r, blue);
    EXPECT_EQ(f.Px(3, 3), kBlue);
    DeleteObject(blue);
}

TEST(Shapes, PixelsAndFloodFill) {
    TMemoryDC f(10, 10);
    f.Fill(kWhite);
    EXPECT_EQ(SetPixel(f.Dc, 3, 3, kRed), kRed);
    EXPECT_EQ(GetPixel(f.Dc, 3, 3), kRed);
    EXPECT_EQ(SetPixel(f.Dc, 10, 3, kRed), CLR_INVALID);
    EXPECT_EQ(SetPixel(f.Dc, -1, 0, kRed), CLR_INVALID);
    EXPECT_EQ(GetPixel(f.Dc, 0, 10), CLR_INVALID);
    EXPECT_EQ(SetPixel(f.Dc, 2, 2, clBtnShadow), 0x808080u);  // system colours resolved

    // A black box from (2,2) to (7,7) with a diagonal gap: 4-connected fills
    // do not leak through diagonal neighbours.
    f.Fill(kWhite);
    HPEN pen = CreatePen(PS_SOLID, 1, kBlack);
    HGDIOBJ oldPen = SelectObject(f.Dc, pen);
    HBRUSH none = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    HGDIOBJ oldBrush = SelectObject(f.Dc, none);
    Rectangle(f.Dc, 2, 2, 8, 8);
    SetPixel(f.Dc, 7, 7, kWhite);  // corner gone: only a diagonal link to the outside
    HBRUSH red = CreateSolidBrush(kRed);
    SelectObject(f.Dc, red);
    EXPECT_TRUE(FloodFill(f.Dc, 4, 4, kBlack));
    EXPECT_EQ(f.PointsOf(kRed, {0, 0, 10, 10}).size(), 16u);
    EXPECT_EQ(f.Px(0, 0), kWhite);
    EXPECT_FALSE(FloodFill(f.Dc, 2, 2, kBlack));  // starting on the border
    // Surface fill: the red pixels only.
    HBRUSH blue = CreateSolidBrush(kBlue);
    SelectObject(f.Dc, blue);
    EXPECT_TRUE(ExtFloodFill(f.Dc, 3, 3, kRed, FLOODFILLSURFACE));
    EXPECT_EQ(f.PointsOf(kBlue, {0, 0, 10, 10}).size(), 16u);
    EXPECT_FALSE(ExtFloodFill(f.Dc, 0, 0, kRed, FLOODFILLSURFACE));
    SelectObject(f.Dc, oldPen);
    SelectObject(f.Dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(red);
    DeleteObject(blue);
}
