/*
 * Checks region arithmetic and painting, the classic 3D edges and focus rectangle, Frame3D on a
 * TCanvas, and hatch brushes. Tests draw into a small TMemoryDC or TBitmap and compare single
 * pixels, pixel counts or a text picture with values worked out by hand. Rectangles leave out
 * their right and bottom edges, so {0, 0, 10, 10} covers 0 to 9. DC state such as clip, origin and
 * background mode carries over from call to call, so tests set or reset it before the next drawing
 * step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "host/gdi/Graphics.h"
#include "tests/support/MemoryDC.h"

using namespace tamarin;
using namespace tamarin::testing;

TEST(Regions, CombineOffsetAndHitTests) {
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), d = CreateRectRgn(0, 0, 0, 0);
    struct Case { int mode, kind; TPoint in, out; TRect box; };
    // a covers 0 to 9 and b covers 5 to 14 on both axes. The OR result is not a rectangle: (12, 2)
    // lies inside its box but in neither source. XOR drops (7, 7), which both hold. DIFF cuts one
    // corner off a, so its box stays that of a.
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {5, 5}, {4, 4}, {5, 5, 10, 10}},
        {RGN_OR, COMPLEXREGION, {14, 14}, {12, 2}, {0, 0, 15, 15}},
        {RGN_XOR, COMPLEXREGION, {2, 2}, {7, 7}, {0, 0, 15, 15}},
        {RGN_DIFF, COMPLEXREGION, {9, 4}, {9, 5}, {0, 0, 10, 10}},
        {RGN_COPY, SIMPLEREGION, {9, 9}, {10, 9}, {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.kind) << c.mode;
        EXPECT_TRUE(PtInRegion(d, c.in.x, c.in.y)) << c.mode;
        EXPECT_FALSE(PtInRegion(d, c.out.x, c.out.y)) << c.mode;
        TRect box;
        GetRgnBox(d, &box);
        EXPECT_EQ(box, c.box) << c.mode;
    }
    EXPECT_EQ(CombineRgn(d, a, a, RGN_DIFF), NULLREGION);
    // a now covers x from 3 to 12 and y from -2 to 7, so (12, -2) is its top right pixel.
    EXPECT_EQ(OffsetRgn(a, 3, -2), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(a, 12, -2));
    EXPECT_FALSE(PtInRegion(a, 2, 8));
    // The same pixels built two ways are equal.
    HRGN left = CreateRectRgn(0, 0, 5, 8), right = CreateRectRgn(5, 0, 10, 8), whole = CreateRectRgn(0, 0, 10, 8);
    CombineRgn(d, left, right, RGN_OR);
    EXPECT_TRUE(EqualRgn(d, whole));
    // Two halves that meet at x = 5 must merge into one rectangle, not stay a complex region of
    // two.
    EXPECT_EQ(CombineRgn(d, left, right, RGN_OR), SIMPLEREGION);
    for (HRGN r : {a, b, d, left, right, whole}) EXPECT_TRUE(DeleteObject(r));
}

TEST(Regions, ShapesAndPainting) {
    // A pixel belongs to the polygon by its centre: (7, 1) has centre (7.5, 1.5), and 7.5 + 1.5 =
    // 9 is less than 10, so it is inside.
    TPoint tri[] = {{0, 0}, {10, 0}, {0, 10}};
    HRGN t = CreatePolygonRgn(tri, 3, ALTERNATE);
    EXPECT_TRUE(PtInRegion(t, 1, 1));
    EXPECT_TRUE(PtInRegion(t, 7, 1));
    EXPECT_FALSE(PtInRegion(t, 8, 1));  // centre (8.5, 1.5) lies on the slanted right edge
    EXPECT_FALSE(PtInRegion(t, 5, 5));
    HRGN e = CreateEllipticRgn(1, 1, 11, 11);
    EXPECT_FALSE(PtInRegion(e, 1, 1));
    EXPECT_TRUE(PtInRegion(e, 4, 1));
    EXPECT_TRUE(PtInRegion(e, 1, 4));
    HRGN rr = CreateRoundRectRgn(0, 0, 20, 20, 8, 8);
    EXPECT_FALSE(PtInRegion(rr, 0, 0));
    EXPECT_TRUE(PtInRegion(rr, 10, 0));
    EXPECT_FALSE(PtInRegion(rr, 20, 10));

    TMemoryDC f(24, 24);
    f.Fill(0xFFFFFF);
    HRGN box = CreateRectRgn(2, 2, 8, 7);
    HBRUSH red = CreateSolidBrush(0x0000FF), black = CreateSolidBrush(0);
    FillRgn(f.Dc, box, red);
    // 6 columns by 5 rows.
    EXPECT_EQ(f.PointsOf(0x0000FF, {0, 0, 24, 24}).size(), 30u);
    FrameRgn(f.Dc, box, black, 1, 1);
    // The 30 pixels less the 4 x 3 left inside the frame.
    EXPECT_EQ(f.PointsOf(0, {0, 0, 24, 24}).size(), 18u);
    EXPECT_EQ(f.Px(2, 2), 0u);
    EXPECT_EQ(f.Px(3, 3), 0x0000FFu);
    InvertRgn(f.Dc, box);
    // Red 0x0000FF with its 24 colour bits flipped.
    EXPECT_EQ(f.Px(3, 3), 0xFFFF00u);
    // Regions paint in logical coordinates: the viewport origin moves them.
    SetViewportOrgEx(f.Dc, 10, 10, nullptr);
    FillRgn(f.Dc, box, black);
    // GetPixel also takes logical coordinates, so (3, 3) here is the device pixel (13, 13) read
    // below once the origin is back at 0.
    EXPECT_EQ(GetPixel(f.Dc, 3, 3), 0u);
    SetViewportOrgEx(f.Dc, 0, 0, nullptr);
    EXPECT_EQ(f.Px(13, 13), 0u);
    // A clip region from an ellipse.
    f.Fill(0xFFFFFF);
    SelectClipRgn(f.Dc, e);
    TRect all{0, 0, 24, 24};
    FillRect(f.Dc, &all, red);
    TRect clipBox;
    // The clip box encloses the whole ellipse, but the region type still tells that the clip is
    // not a rectangle.
    EXPECT_EQ(GetClipBox(f.Dc, &clipBox), COMPLEXREGION);
    EXPECT_EQ(clipBox, (TRect{1, 1, 11, 11}));
    SelectClipRgn(f.Dc, nullptr);
    // Although the whole surface was filled, only the 76 pixels of the ellipse, out of the 100 in
    // its box, turned red.
    EXPECT_EQ(f.PointsOf(0x0000FF, {0, 0, 24, 24}).size(), 76u);
    EXPECT_EQ(IntersectClipRect(f.Dc, 0, 0, 5, 5), SIMPLEREGION);
    // Taking the 2 x 2 corner out of the 5 x 5 clip leaves an L shape, hence COMPLEXREGION.
    EXPECT_EQ(ExcludeClipRect(f.Dc, 0, 0, 2, 2), COMPLEXREGION);
    EXPECT_FALSE(PtVisible(f.Dc, 1, 1));
    EXPECT_TRUE(PtVisible(f.Dc, 3, 1));
    EXPECT_FALSE(PtVisible(f.Dc, 6, 1));
    for (HGDIOBJ o : {HGDIOBJ(t), HGDIOBJ(e), HGDIOBJ(rr), HGDIOBJ(box), HGDIOBJ(red), HGDIOBJ(black)}) DeleteObject(o);
}

TEST(Regions, FrameRgnPaintsThePixelsWithinItsWidthsOfTheOutside) {
    // A pixel of the region is framed when a pixel up to width away in its
    // row, or up to height away in its column, lies outside the region.
    TMemoryDC f(40, 30);
    HRGN ring = CreateEllipticRgn(2, 1, 36, 27), hole = CreateEllipticRgn(12, 8, 24, 18);
    CombineRgn(ring, ring, hole, RGN_DIFF);
    HBRUSH black = CreateSolidBrush(0);
    // Finds the framed pixels by brute force, straight from the rule above, as an independent
    // answer for FrameRgn. It walks row by row because PointsOf is compared in that order.
    auto framedByHand = [&](int w, int h) {
        std::vector<TPoint> framed;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                if (!PtInRegion(ring, x, y)) continue;
                bool edge = false;
                // The loop runs to the larger width, so k <= w and k <= h keep each direction
                // within its own reach. With w = 5 and h = 0 only the row is searched.
                for (int k = 1; k <= std::max(w, h) && !edge; ++k)
                    edge = (k <= w && (!PtInRegion(ring, x - k, y) || !PtInRegion(ring, x + k, y))) ||
                           (k <= h && (!PtInRegion(ring, x, y - k) || !PtInRegion(ring, x, y + k)));
                if (edge) framed.push_back({x, y});
            }
        return framed;
    };
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {5, 0}, {0, 4}, {7, 7}, {40, 1}, {1000000000, 1000000000}}) {
        f.Fill(0xFFFFFF);
        FrameRgn(f.Dc, ring, black, w, h);
        // Capping the widths for the brute-force check changes nothing: the outer ellipse spans at
        // most 34 columns and 26 rows, so a reach of 40 or 30 already leaves it from each pixel.
        EXPECT_EQ(f.PointsOf(0, {0, 0, 40, 30}), framedByHand(std::min(w, 40), std::min(h, 30))) << w << " x " << h;
    }
    DeleteObject(black);
    DeleteObject(hole);
    DeleteObject(ring);
}

TEST(Edges, DrawEdgeRingsInClassicColours) {
    TMemoryDC f(10, 10);
    // A colour that none of the edges uses, so untouched pixels can be told from painted ones.
    f.Fill(0x123456);
    TRect r{0, 0, 10, 10};
    EXPECT_TRUE(DrawEdge(f.Dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST | BF_MIDDLE));
    // BF_ADJUST shrinks the rectangle by the two rings just drawn, leaving the area inside them.
    EXPECT_EQ(r, (TRect{2, 2, 8, 8}));
    EXPECT_EQ(f.Px(0, 5), 0xC0C0C0u);  // outer top/left: 3D light
    EXPECT_EQ(f.Px(5, 0), 0xC0C0C0u);
    EXPECT_EQ(f.Px(9, 5), 0u);         // outer bottom/right: dark shadow
    EXPECT_EQ(f.Px(5, 9), 0u);
    EXPECT_EQ(f.Px(0, 9), 0u);         // corners below/right belong to bottom/right
    EXPECT_EQ(f.Px(9, 0), 0u);
    EXPECT_EQ(f.Px(0, 0), 0xC0C0C0u);
    EXPECT_EQ(f.Px(1, 5), 0xFFFFFFu);  // inner top/left: highlight
    EXPECT_EQ(f.Px(8, 5), 0x808080u);  // inner bottom/right: shadow
    EXPECT_EQ(f.Px(5, 5), 0xC0C0C0u);  // middle: button face
    f.Fill(0x123456);
    r = {0, 0, 10, 10};
    DrawEdge(f.Dc, &r, BDR_SUNKENOUTER, BF_TOPLEFT);
    EXPECT_EQ(r, (TRect{0, 0, 10, 10}));  // without BF_ADJUST
    EXPECT_EQ(f.Px(0, 9), 0x808080u);     // left edge reaches the bottom without a bottom edge
    EXPECT_EQ(f.Px(9, 0), 0x808080u);
    EXPECT_EQ(f.Px(9, 9), 0x123456u);
    EXPECT_EQ(f.Px(1, 1), 0x123456u);
    f.Fill(0x123456);
    r = {0, 0, 10, 10};
    DrawEdge(f.Dc, &r, EDGE_SUNKEN, BF_RECT | BF_FLAT);
    EXPECT_EQ(f.Px(0, 0), 0x808080u);
    EXPECT_EQ(f.Px(9, 9), 0x808080u);
    EXPECT_EQ(f.Px(1, 1), 0xC0C0C0u);
}

TEST(Edges, FocusRectIsDottedAndUndoesItself) {
    TMemoryDC f(10, 10);
    f.Fill(0xFFFFFF);
    TRect r{1, 1, 7, 5};
    DrawFocusRect(f.Dc, &r);
    // Dots fall on the border where x + y is even: (1, 1), (3, 1) and (5, 1) along the top, then
    // (6, 2) on the right and (1, 3) on the left.
    EXPECT_EQ(f.Picture(0, {0, 0, 8, 6}),
              "........\n"
              ".#.#.#..\n"
              "......#.\n"
              ".#......\n"
              "..#.#.#.\n"
              "........\n");
    // Drawing the same rectangle again must give back each pixel, so callers erase a focus
    // rectangle by repeating the call.
    DrawFocusRect(f.Dc, &r);
    EXPECT_EQ(f.PointsOf(0xFFFFFF, {0, 0, 10, 10}).size(), 100u);
}

TEST(Edges, Frame3DRings) {
    TBitmap bmp(8, 8);
    TCanvas* c = bmp.Canvas();
    c->Brush()->SetColor(clYellow);
    c->FillRect({0, 0, 8, 8});
    TRect r{0, 0, 8, 8};
    Frame3D(c, r, clWhite, clGray, 2);
    EXPECT_EQ(r, (TRect{2, 2, 6, 6}));
    auto at = [&](int x, int y) { return COLORREF(c->Pixels(x, y)); };
    for (int k = 0; k < 2; ++k) {
        // Ring k runs from k to 7 - k. Its edges are sampled at their middle, (lo + hi) / 2 = 3,
        // and at the corners.
        int lo = k, hi = 7 - k;
        EXPECT_EQ(at(lo, lo), 0xFFFFFFu) << k;          // top-left corner: top colour
        EXPECT_EQ(at(lo, hi), 0x808080u) << k;          // bottom-left: bottom colour
        EXPECT_EQ(at(hi, lo), 0x808080u) << k;          // top-right: bottom colour
        EXPECT_EQ(at(hi, hi), 0x808080u) << k;
        EXPECT_EQ(at(lo, (lo + hi) / 2), 0xFFFFFFu) << k;
        EXPECT_EQ(at((lo + hi) / 2, lo), 0xFFFFFFu) << k;
        EXPECT_EQ(at(hi, (lo + hi) / 2), 0x808080u) << k;
        EXPECT_EQ(at((lo + hi) / 2, hi), 0x808080u) << k;
    }
    // The first pixel inside both rings keeps the yellow fill.
    EXPECT_EQ(at(2, 2), 0x00FFFFu);
    // Frame3D leaves the canvas pen in the bottom colour with width 1, and these checks hold it to
    // that.
    EXPECT_EQ(c->Pen()->Color(), clGray);
    EXPECT_EQ(c->Pen()->Width(), 1);
}

TEST(Edges, Frame3DWiderThanItsRectangleStopsWhereTheRectangleEnds) {
    // A 10 x 6 rectangle holds three rings; any wider frame paints the same
    // and still hands the rectangle back shrunk by its width.
    auto paint = [](int width, TRect& r) {
        // The bitmap is one pixel larger than the rectangle on each side, so painting outside it
        // would show up in the comparison.
        auto bmp = std::make_unique<TBitmap>(12, 8);
        bmp->Canvas()->Brush()->SetColor(clYellow);
        bmp->Canvas()->FillRect({0, 0, 12, 8});
        Frame3D(bmp->Canvas(), r, clWhite, clGray, width);
        return bmp;
    };
    TRect three{1, 1, 11, 7}, wide{1, 1, 11, 7};
    auto expected = paint(3, three);
    auto got = paint(INT_MAX, wide);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(got->Canvas()->Pixels(x, y), expected->Canvas()->Pixels(x, y)) << x << "," << y;
    // 1 + INT_MAX would overflow, so left and top stop at INT_MAX, while 11 - INT_MAX and 7 -
    // INT_MAX still fit.
    EXPECT_EQ(wide, (TRect{INT_MAX, INT_MAX, 11 - INT_MAX, 7 - INT_MAX}));  // the left and top edges saturate
}

TEST(Brushes, HatchGeometryFromTheBrushOrigin) {
    TMemoryDC f(16, 16);
    struct Case { int hatch; const char* rows; };
    // 8 x 8 cells with the origin at (0, 0).
    const Case cases[] = {
        {HS_HORIZONTAL, "########\n........\n........\n........\n........\n........\n........\n........\n"},
        {HS_VERTICAL, "#.......\n#.......\n#.......\n#.......\n#.......\n#.......\n#.......\n#.......\n"},
        {HS_FDIAGONAL, "#.......\n.#......\n..#.....\n...#....\n....#...\n.....#..\n......#.\n.......#\n"},
        {HS_BDIAGONAL, ".......#\n......#.\n.....#..\n....#...\n...#....\n..#.....\n.#......\n#.......\n"},
        {HS_CROSS, "########\n#.......\n#.......\n#.......\n#.......\n#.......\n#.......\n#.......\n"},
        {HS_DIAGCROSS, "#......#\n.#....#.\n..#..#..\n...##...\n...##...\n..#..#..\n.#....#.\n#......#\n"},
    };
    for (const Case& c : cases) {
        f.Fill(0x00FF00);
        HBRUSH b = CreateHatchBrush(c.hatch, 0);
        SetBkMode(f.Dc, TRANSPARENT);
        TRect all{0, 0, 16, 16};
        FillRect(f.Dc, &all, b);
        EXPECT_EQ(f.Picture(0, {0, 0, 8, 8}), c.rows) << c.hatch;
        EXPECT_EQ(f.Picture(0, {8, 8, 16, 16}), c.rows) << c.hatch;  // repeats every 8 pixels
        // In transparent mode the gaps keep the green fill and must not take the background
        // colour.
        EXPECT_EQ(f.PointsOf(0xFFFFFF, all).size(), 0u);             // transparent background stays
        DeleteObject(b);
    }
    // Opaque mode paints the background colour; the origin moves the pattern.
    HBRUSH b = CreateHatchBrush(HS_CROSS, 0);
    SetBkMode(f.Dc, OPAQUE);
    SetBkColor(f.Dc, 0xFFFFFF);
    // Set before the fill so that the cross lines move to columns 3 and 11 and rows 2 and 10. That
    // puts (3, 5) and (7, 2) on a line and (4, 3) and (0, 0) between them.
    SetBrushOrgEx(f.Dc, 3, 2, nullptr);
    TRect all{0, 0, 16, 16};
    FillRect(f.Dc, &all, b);
    EXPECT_EQ(f.Px(3, 5), 0u);
    EXPECT_EQ(f.Px(7, 2), 0u);
    EXPECT_EQ(f.Px(4, 3), 0xFFFFFFu);
    EXPECT_EQ(f.Px(0, 0), 0xFFFFFFu);
    // Opaque mode covers each pixel with either the hatch or the background colour, so no green
    // remains.
    EXPECT_TRUE(f.PointsOf(0x00FF00, all).empty());
    DeleteObject(b);
}
