/*
 * Checks how GDI handles live and die: what calls on deleted, null or wrong handles return, what a
 * new memory DC contains, and which objects may be selected or deleted when. Bitmaps follow
 * stricter rules than pens: a bitmap can be in one DC at a time and cannot be deleted while
 * selected. Cleanup therefore deselects the bitmap or deletes its DC first. The last test repeats
 * the create, draw and delete cycle on several threads that share the handle table.
 */
#include <gtest/gtest.h>

#include <thread>

#include "host/gdi/Gdi.h"

using namespace tamarin;

TEST(Handles, StaleAndNullHandlesAreNoOps) {
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    HBITMAP bmp = CreateBitmap(4, 4, 1, 32, nullptr);
    EXPECT_TRUE(DeleteObject(pen));
    // Deleting twice is reported as a failure and does no harm to other objects.
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(SelectObject(dc, pen), nullptr);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    // Every call on the deleted DC fails quietly.
    EXPECT_EQ(SelectObject(dc, bmp), nullptr);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(dc, 0, 0, 0), CLR_INVALID);
    EXPECT_FALSE(LineTo(dc, 5, 5));
    EXPECT_FALSE(BitBlt(dc, 0, 0, 2, 2, dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(PatBlt(dc, 0, 0, 2, 2, PATCOPY));
    EXPECT_FALSE(Rectangle(dc, 0, 0, 2, 2));
    EXPECT_EQ(SetBkColor(dc, 0), CLR_INVALID);
    EXPECT_EQ(SaveDC(dc), 0);
    TRect r{0, 0, 1, 1};
    // The result is 0 although the rectangle is valid, because the DC is gone.
    EXPECT_EQ(FillRect(dc, &r, nullptr), 0);
    EXPECT_EQ(GetClipBox(dc, &r), ERROR);
    // Null handles alike.
    EXPECT_EQ(GetObjectType(nullptr), 0u);
    EXPECT_EQ(GetObject(nullptr, 0, nullptr), 0);
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_EQ(CombineRgn(nullptr, nullptr, nullptr, RGN_OR), ERROR);
    EXPECT_FALSE(PtInRegion(nullptr, 0, 0));
    // A handle from another kind is not taken for this one.
    EXPECT_FALSE(DeleteDC(reinterpret_cast<HDC>(bmp)));
    // The refused DeleteDC has left the bitmap alive and of its own kind.
    EXPECT_EQ(GetObjectType(bmp), DWORD(OBJ_BITMAP));
    EXPECT_TRUE(DeleteObject(bmp));
    // A recycled slot does not answer to the old handle.
    HBRUSH fresh = CreateSolidBrush(0);
    // The new brush may occupy the place the pen had, yet the pen's old handle must not lead to
    // it.
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(GetObjectType(fresh), DWORD(OBJ_BRUSH));
    DeleteObject(fresh);
}

TEST(Handles, NewMemoryDcDefaults) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetTextColor(dc), 0u);
    EXPECT_EQ(GetBkColor(dc), 0xFFFFFFu);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    // Mapping mode 2 is refused, which the return value 0 shows.
    EXPECT_EQ(SetMapMode(dc, 2), 0);
    BITMAP bm;
    ASSERT_EQ(GetObject(GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm), int(sizeof bm));
    // A new memory DC holds a monochrome bitmap of one pixel, so a larger bitmap has to be
    // selected before any useful drawing.
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    LOGPEN lp;
    GetObject(GetCurrentObject(dc, OBJ_PEN), sizeof lp, &lp);
    EXPECT_EQ(lp.lopnColor, 0u);
    LOGBRUSH lb;
    GetObject(GetCurrentObject(dc, OBJ_BRUSH), sizeof lb, &lb);
    EXPECT_EQ(lb.lbColor, 0xFFFFFFu);
    // A bitmap compatible with a fresh memory DC is monochrome; one
    // compatible with the screen has colour, and starts white.
    HBITMAP mono = CreateCompatibleBitmap(dc, 3, 3);
    GetObject(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1024);
    EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 768);
    EXPECT_EQ(GetPixel(screen, 5, 5), 0xFFFFFFu);
    HBITMAP colour = CreateCompatibleBitmap(screen, 3, 3);
    GetObject(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    SelectObject(dc, colour);
    EXPECT_EQ(GetPixel(dc, 2, 2), 0xFFFFFFu);
    // The colour bitmap is still selected here. Deleting the DC first releases it, so that it can
    // be deleted afterwards.
    DeleteDC(dc);
    DeleteObject(mono);
    DeleteObject(colour);
}

TEST(Handles, SelectionRulesAndSaveRestore) {
    HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateBitmap(4, 4, 1, 32, nullptr);
    // SelectObject returns the object it replaces. Keeping the default bitmap is what makes it
    // possible to take bmp out of the DC again.
    HGDIOBJ defaultBitmap = SelectObject(a, bmp);
    EXPECT_NE(defaultBitmap, nullptr);
    EXPECT_EQ(SelectObject(b, bmp), nullptr);  // already in a
    EXPECT_FALSE(DeleteObject(bmp));           // still selected
    EXPECT_EQ(SelectObject(a, defaultBitmap), bmp);
    // Works now because bmp left the first DC on the line before.
    EXPECT_NE(SelectObject(b, bmp), nullptr);

    HPEN red = CreatePen(PS_SOLID, 1, 0x0000FF);
    HGDIOBJ oldPen = SelectObject(b, red);
    // A pen deleted while selected keeps drawing until it is replaced.
    EXPECT_TRUE(DeleteObject(red));
    MoveToEx(b, 0, 0, nullptr);
    LineTo(b, 3, 0);
    // Colours are stored as 0x00BBGGRR, so 0x0000FF is red.
    EXPECT_EQ(GetPixel(b, 1, 0), 0x0000FFu);

    // Returns the number of the saved level, counted from 1.
    int depth = SaveDC(b);
    EXPECT_EQ(depth, 1);
    SetTextColor(b, 0x00FF00);
    SetViewportOrgEx(b, 1, 1, nullptr);
    SelectObject(b, oldPen);
    // A negative number counts back from the latest save, so -1 undoes that one. The text colour
    // returns to 0 and the origin to (0, 0), and the level is used up, so a second restore fails.
    EXPECT_TRUE(RestoreDC(b, -1));
    EXPECT_EQ(GetTextColor(b), 0u);
    TPoint org;
    GetViewportOrgEx(b, &org);
    EXPECT_EQ(org, (TPoint{0, 0}));
    EXPECT_FALSE(RestoreDC(b, 1));  // nothing saved any more
    EXPECT_TRUE(DeleteDC(b));
    EXPECT_TRUE(DeleteObject(bmp));  // freed with its DC
    DeleteDC(a);
}

TEST(Handles, TableIsSafeAcrossThreads) {
    std::vector<std::thread> threads;
    // The threads only count failures; the expectation is checked once, after all of them have
    // ended. The counter is atomic because they share it.
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&failures, t] {
            for (int i = 0; i < 500; ++i) {
                HDC dc = CreateCompatibleDC(nullptr);
                HBITMAP bmp = CreateBitmap(4, 4, 1, 32, nullptr);
                HGDIOBJ old = SelectObject(dc, bmp);
                // SetPixel returns the colour it set. Each thread uses its own number, 0 to 3, as
                // the colour, so a bitmap mixed up between threads can show up as a wrong value.
                if (SetPixel(dc, 1, 1, COLORREF(t)) != COLORREF(t)) ++failures;
                // The bitmap has to leave the DC before it can be deleted on its own.
                SelectObject(dc, old);
                if (!DeleteDC(dc) || !DeleteObject(bmp)) ++failures;
                // Other threads may be creating DCs at this moment, and the dead handle must not
                // reach one of theirs.
                if (GetPixel(dc, 1, 1) != CLR_INVALID) ++failures;
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
}
