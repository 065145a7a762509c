/*
 * Checks drawing through a DC by reading the resulting pixels back. One test paints on a surface
 * it made itself, at an offset and through a clip; one swaps the shared screen surface and puts
 * the old one back; one draws wide outlines and a tiled brush on a memory DC. GDI objects are
 * deselected or their DC is deleted as the tests finish with them.
 */
#include <gtest/gtest.h>

#include "tests/support/MemoryDC.h"

using namespace tamarin;
using namespace tamarin::testing;

TEST(SurfaceDc, WindowDcPaintsAtItsOriginInsideItsClip) {
    auto surface = std::make_shared<TSurface>(40, 30, 0xFFFFFF);
    TRegionData clip = TRegionData::FromRect({0, 0, 10, 8});  // device coordinates
    // The DC's (0,0) is surface pixel (5,4), and the 10 x 8 clip counts from there, so columns 5
    // to 14 and rows 4 to 11 can be painted.
    HDC dc = CreateSurfaceDC(surface, {5, 4}, &clip);
    TRect box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (TRect{0, 0, 10, 8}));
    HBRUSH red = CreateSolidBrush(0x0000FF);
    TRect all{-100, -100, 100, 100};
    FillRect(dc, &all, red);
    EXPECT_EQ(surface->At(5, 4), 0x0000FFu);
    EXPECT_EQ(surface->At(14, 11), 0x0000FFu);
    EXPECT_EQ(surface->At(15, 11), 0xFFFFFFu);
    EXPECT_EQ(surface->At(4, 4), 0xFFFFFFu);
    // The viewport origin moves logical coordinates further.
    OffsetViewportOrgEx(dc, 2, 1, nullptr);
    EXPECT_EQ(SetPixel(dc, 0, 0, 0x00FF00), 0x00FF00u);
    // Both origins add up: 0 + 2 + 5 = 7 and 0 + 1 + 4 = 5.
    EXPECT_EQ(surface->At(7, 5), 0x00FF00u);
    GetClipBox(dc, &box);
    // The clip stays put on the device, so in logical coordinates it shifts by (-2, -1).
    EXPECT_EQ(box, (TRect{-2, -1, 8, 7}));
    DeleteDC(dc);
    DeleteObject(red);
}

TEST(SurfaceDc, ScreenCanBeReplaced) {
    // The screen surface is shared state; keep it so that SetScreenSurface can restore it for
    // later tests.
    auto old = GetScreenSurface();
    SetScreenSize(64, 48);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 64);
    SetPixel(screen, 3, 3, 0x0000FF);
    EXPECT_EQ(GetScreenSurface()->At(3, 3), 0x0000FFu);
    ReleaseDC(nullptr, screen);
    SetScreenSurface(old);
}

TEST(SurfaceDc, WidePenShapesAndPatternBrushes) {
    TMemoryDC f(20, 20);
    f.Fill(0xFFFFFF);
    HPEN wide = CreatePen(PS_SOLID, 3, 0);
    HGDIOBJ oldPen = SelectObject(f.Dc, wide);
    SelectObject(f.Dc, GetStockObject(NULL_BRUSH));
    Rectangle(f.Dc, 5, 5, 15, 15);
    // Centred on the one-pixel outline: one pixel outside, one inside.
    for (int x : {4, 5, 6}) EXPECT_EQ(f.Px(x, 10), 0u) << x;
    EXPECT_EQ(f.Px(3, 10), 0xFFFFFFu);
    EXPECT_EQ(f.Px(7, 10), 0xFFFFFFu);
    // The right edge is exclusive, so the outline column is 14 and the wide pen covers 13 to 15.
    EXPECT_EQ(f.Px(15, 10), 0u);
    EXPECT_EQ(f.Px(16, 10), 0xFFFFFFu);
    // An inside-frame pen keeps within the box.
    f.Fill(0xFFFFFF);
    HPEN inside = CreatePen(PS_INSIDEFRAME, 3, 0);
    SelectObject(f.Dc, inside);
    Rectangle(f.Dc, 5, 5, 15, 15);
    EXPECT_EQ(f.Px(4, 10), 0xFFFFFFu);
    for (int x : {5, 6, 7}) EXPECT_EQ(f.Px(x, 10), 0u) << x;
    EXPECT_EQ(f.Px(8, 10), 0xFFFFFFu);
    EXPECT_EQ(f.Px(14, 10), 0u);
    EXPECT_EQ(f.Px(15, 10), 0xFFFFFFu);
    SelectObject(f.Dc, oldPen);
    DeleteObject(wide);
    DeleteObject(inside);

    // A 2 x 1 monochrome pattern: 0 bits in the text colour, 1 bits in the background colour.
    const unsigned char bits[] = {0x40, 0x00};  // 0 1
    HBITMAP pattern = CreateBitmap(2, 1, 1, 1, bits);
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);  // the brush keeps its own copy
    SetTextColor(f.Dc, 0x0000FF);
    SetBkColor(f.Dc, 0x00FF00);
    // Four pixels wide, so the two-pixel pattern has to repeat.
    TRect r{0, 0, 4, 1};
    FillRect(f.Dc, &r, brush);
    EXPECT_EQ(f.Px(0, 0), 0x0000FFu);
    EXPECT_EQ(f.Px(1, 0), 0x00FF00u);
    EXPECT_EQ(f.Px(2, 0), 0x0000FFu);
    EXPECT_EQ(f.Px(3, 0), 0x00FF00u);
    DeleteObject(brush);
}
