/*
 * Checks which pixels the GDI line calls paint: slopes, end points, wide and dashed pens, and
 * raster operations. A test fills a TMemoryDC, draws through its Dc and reads pixels back with Px
 * or PointsOf. Pens and modes set on the DC stay in force for later calls, so the order of calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "tests/support/MemoryDC.h"

using namespace tamarin;
using namespace tamarin::testing;

namespace {
const COLORREF kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlack = 0;

// Draws one line on a freshly whitened surface with the pen the DC holds, which must be black for
// the result to find it.
std::vector<TPoint> DrawLine(TMemoryDC& f, TPoint a, TPoint b) {
    f.Fill(kWhite);
    MoveToEx(f.Dc, a.x, a.y, nullptr);
    LineTo(f.Dc, b.x, b.y);
    return f.PointsOf(kBlack, {0, 0, 40, 40});
}
}  // namespace

TEST(Lines, EndPointExcludedAtEverySlope) {
    TMemoryDC f(40, 40);
    struct Case { TPoint a, b; std::vector<TPoint> pixels; };
    // On the way to (4, 2) the line has y = 0.5 at x = 1 and takes 0; drawn back from (4, 2) it
    // takes 1 there. The same segment therefore covers different pixels in each direction. Equal
    // end points paint nothing.
    const Case cases[] = {
        {{2, 3}, {7, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {{7, 3}, {2, 3}, {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
        {{4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}}},
        {{0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        // an exact half rounds towards the start point
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {{4, 2}, {0, 0}, {{2, 1}, {3, 2}, {4, 2}, {1, 1}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        {{1, 0}, {2, 5}, {{1, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
        {{5, 5}, {5, 5}, {}},
    };
    for (const Case& c : cases) {
        std::vector<TPoint> got = DrawLine(f, c.a, c.b);
        std::vector<TPoint> want = c.pixels;
        // Matches the order in which PointsOf must return its points, since the vectors are
        // compared element by element.
        auto byRow = [](const TPoint& p, const TPoint& q) { return p.y != q.y ? p.y < q.y : p.x < q.x; };
        std::sort(want.begin(), want.end(), byRow);
        EXPECT_EQ(got, want) << c.a << " -> " << c.b;
    }
}

TEST(Lines, PolylineAndCurrentPosition) {
    TMemoryDC f(20, 20);
    f.Fill(kWhite);
    TPoint path[] = {{2, 10}, {2, 2}, {10, 2}};
    Polyline(f.Dc, path, 3);
    EXPECT_EQ(f.Px(2, 10), kBlack);  // start painted
    EXPECT_EQ(f.Px(2, 2), kBlack);   // joint painted by the second segment
    EXPECT_EQ(f.Px(9, 2), kBlack);
    EXPECT_EQ(f.Px(10, 2), kWhite);  // end left out
    TPoint pos;
    GetCurrentPositionEx(f.Dc, &pos);
    EXPECT_EQ(pos, (TPoint{0, 0}));  // Polyline leaves the current position alone
    MoveToEx(f.Dc, 5, 5, nullptr);
    LineTo(f.Dc, 8, 5);
    GetCurrentPositionEx(f.Dc, &pos);
    EXPECT_EQ(pos, (TPoint{8, 5}));
}

TEST(Lines, WidePenIsRoundCappedAndCentred) {
    TMemoryDC f(40, 40);
    f.Fill(kWhite);
    HPEN pen = CreatePen(PS_SOLID, 5, kRed);
    HGDIOBJ old = SelectObject(f.Dc, pen);
    MoveToEx(f.Dc, 10, 10, nullptr);
    LineTo(f.Dc, 20, 10);
    for (int x = 10; x <= 20; ++x)
        for (int y = 8; y <= 12; ++y) EXPECT_EQ(f.Px(x, y), kRed) << x << "," << y;
    EXPECT_EQ(f.Px(15, 7), kWhite);  // centred: two rows above and below
    EXPECT_EQ(f.Px(15, 13), kWhite);
    EXPECT_EQ(f.Px(8, 10), kRed);    // caps reach half the width past both ends
    EXPECT_EQ(f.Px(22, 10), kRed);
    EXPECT_EQ(f.Px(7, 10), kWhite);
    EXPECT_EQ(f.Px(23, 10), kWhite);
    EXPECT_EQ(f.Px(8, 8), kWhite);   // rounded, not square
    EXPECT_EQ(f.Px(22, 12), kWhite);
    EXPECT_EQ(f.Px(8, 9), kRed);
    // XOR with a wide pen paints each pixel once per call.
    SetROP2(f.Dc, R2_XORPEN);
    TPoint path[] = {{5, 30}, {15, 30}, {15, 20}};
    Polyline(f.Dc, path, 3);
    // Both segments cover the joint. Painted twice, the XOR would cancel out and leave white.
    EXPECT_EQ(f.Px(15, 30), kWhite ^ kRed);
    EXPECT_EQ(f.Px(14, 29), kWhite ^ kRed);
    // The old pen goes back first because GDI does not delete a pen that is still selected into a
    // DC.
    SelectObject(f.Dc, old);
    DeleteObject(pen);
}

TEST(Lines, DashedPenGapsTakeBackgroundWhenOpaque) {
    TMemoryDC f(40, 4);
    f.Fill(kWhite);
    HPEN pen = CreatePen(PS_DASH, 1, kBlack);
    HGDIOBJ old = SelectObject(f.Dc, pen);
    SetBkColor(f.Dc, kRed);
    MoveToEx(f.Dc, 0, 1, nullptr);
    LineTo(f.Dc, 30, 1);
    // x = 30 is excluded, so 0 to 17 are black, 18 to 23 the gap and 24 to 29 black.
    EXPECT_EQ(f.PointsOf(kBlack, {0, 1, 40, 2}).size(), 18u + 6u);  // 18 on, 6 off, 6 on
    EXPECT_EQ(f.Px(17, 1), kBlack);
    EXPECT_EQ(f.Px(18, 1), kRed);
    EXPECT_EQ(f.Px(23, 1), kRed);
    EXPECT_EQ(f.Px(24, 1), kBlack);
    SetBkMode(f.Dc, TRANSPARENT);
    MoveToEx(f.Dc, 0, 2, nullptr);
    LineTo(f.Dc, 30, 2);
    EXPECT_EQ(f.Px(20, 2), kWhite);
    SelectObject(f.Dc, old);
    DeleteObject(pen);
}

TEST(Lines, NotXorTwiceRestoresAndNullPenDrawsNothing) {
    TMemoryDC f(20, 20);
    f.Fill(0x123456);
    SetROP2(f.Dc, R2_NOTXORPEN);
    for (int i = 0; i < 2; ++i) Rectangle(f.Dc, 2, 2, 15, 15);
    // NOTXOR turns d into ~(d ^ p), and a second pass gives d again, for the outline and the
    // brush-filled interior alike.
    EXPECT_TRUE(f.PointsOf(0x123456, {0, 0, 20, 20}).size() == 400);
    SetROP2(f.Dc, R2_COPYPEN);
    SelectObject(f.Dc, GetStockObject(NULL_PEN));
    MoveToEx(f.Dc, 0, 0, nullptr);
    LineTo(f.Dc, 19, 19);
    // This pixel lies on the diagonal, so a visible pen would have changed it.
    EXPECT_EQ(f.Px(3, 3), 0x123456u);
}
