// Positions and sizes far outside any screen: the window layer clamps what
// places a window and saturates what it derives, so nothing overflows.
#include <climits>

#include "UserFixture.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/GdiObjects.h"
#include "host/gdi/Shapes.h"
#include "host/user/Geometry.h"

namespace tamarin::testing {
namespace {

using GeometryRangeTest = UserTest;

// Each row goes through four routes: creating a hidden top-level window, creating a child,
// SetWindowPos on a top-level window and MoveWindow on a child. They must agree on one rectangle,
// so clamping cannot differ between creation and a later move.
TEST_F(GeometryRangeTest, PlacingAWindowClampsItsPositionAndSize) {
    struct {
        int x, y, cx, cy;
        // Position and size are clamped first and the far edges are their sums, so right can reach
        // 2 * kMaxCoord. In the first row y becomes -kMaxCoord and the height kMaxCoord, which
        // puts bottom at 0. In the second the negative width becomes 0, so right equals left.
        TRect placed;  // in the parent's client coordinates
    } cases[] = {
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX, {kMaxCoord, -kMaxCoord, 2 * kMaxCoord, 0}},
        {INT_MIN + 1, INT_MAX, INT_MIN + 1, 5, {-kMaxCoord, kMaxCoord, -kMaxCoord, kMaxCoord + 5}},  // INT_MIN: CW_USEDEFAULT
        {kMaxCoord - 1, 3, kMaxCoord + 1, 4, {kMaxCoord - 1, 3, 2 * kMaxCoord - 1, 7}},
    };
    // Hidden: a window never shown needs no back buffer.
    auto hidden = [](int x, int y, int cx, int cy) {
        return CreateWindowExA(0, "Logged", "", WS_POPUP, x, y, cx, cy, nullptr, nullptr, nullptr, nullptr);
    };
    HWND parent = Popup(0, 0, 100, 100);
    for (auto& c : cases) {
        HWND top = hidden(c.x, c.y, c.cx, c.cy);
        HWND child = Child(parent, c.x, c.y, c.cx, c.cy);
        EXPECT_EQ(WindowRect(top), c.placed) << c.x << "," << c.y;
        TRect r = WindowRect(child);
        // WindowRect answers in screen coordinates; mapping its two corners as two points gives
        // the client coordinates the row states.
        MapWindowPoints(nullptr, parent, reinterpret_cast<TPoint*>(&r), 2);
        EXPECT_EQ(r, c.placed) << c.x << "," << c.y;

        // Starts from a small ordinary rectangle, so the clamped one has to come from
        // SetWindowPos.
        HWND moved = hidden(1, 2, 3, 4);
        ASSERT_TRUE(SetWindowPos(moved, nullptr, c.x, c.y, c.cx, c.cy, SWP_NOZORDER | SWP_NOACTIVATE));
        EXPECT_EQ(WindowRect(moved), c.placed);
        ASSERT_TRUE(MoveWindow(child, c.x, c.y, c.cx, c.cy, TRUE));
        r = WindowRect(child);
        MapWindowPoints(nullptr, parent, reinterpret_cast<TPoint*>(&r), 2);
        EXPECT_EQ(r, c.placed);
    }
}

// Pushes every move far away while its user data is 1.
LRESULT PushesFarAway(HWND h, UINT m, WPARAM w, LPARAM l) {
    // Rewrites x and cx in place and leaves y and cy alone, so the test can tell clamped values
    // from ones that pass unchanged.
    if (m == WM_WINDOWPOSCHANGING && GetWindowLongA(h, GWL_USERDATA) == 1) {
        auto* pos = reinterpret_cast<WINDOWPOS*>(l);
        pos->x = INT_MIN;
        pos->cx = INT_MAX;
        return 0;
    }
    // Answered whatever the user data is. The height of 30 must come through as it is, beside a
    // position and width that must be clamped.
    if (m == WM_GETMINMAXINFO) {
        auto* mmi = reinterpret_cast<MINMAXINFO*>(l);
        mmi->ptMaxPosition = {INT_MAX, INT_MAX};
        mmi->ptMaxSize = {INT_MAX, 30};
        mmi->ptMaxTrackSize = {INT_MAX, INT_MAX};
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}

TEST_F(GeometryRangeTest, WhatAProcedureAnswersIsClampedToo) {
    WNDCLASSA wc;
    wc.lpszClassName = "FarAway";
    wc.lpfnWndProc = PushesFarAway;
    ASSERT_TRUE(RegisterClassA(&wc));
    HWND h = CreateWindowExA(0, "FarAway", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50, 60, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_TRUE(h);
    SetWindowLongA(h, GWL_USERDATA, 1);
    SetWindowPos(h, nullptr, 5, 5, 70, 80, SWP_NOZORDER);
    // x becomes -kMaxCoord and the width kMaxCoord, so right is 0; y stays 5 and the height 80, so
    // bottom is 85.
    EXPECT_EQ(WindowRect(h), (TRect{-kMaxCoord, 5, 0, 85}));
    SetWindowLongA(h, GWL_USERDATA, 0);
    ShowWindow(h, SW_MAXIMIZE);
    EXPECT_EQ(WindowRect(h), (TRect{kMaxCoord, kMaxCoord, 2 * kMaxCoord, kMaxCoord + 30}));
}

TEST_F(GeometryRangeTest, OriginsDownADeepTreeSaturate) {
    HWND top = Popup(kMaxCoord, kMaxCoord, 10, 10);
    HWND w = top;
    // Counting the top window, the exact origin would be 41 * kMaxCoord; the sum has to stop at
    // kMaxScreenCoord instead.
    for (int depth = 0; depth < 40; ++depth) w = Child(w, kMaxCoord, kMaxCoord, 10, 10);
    TPoint p{0, 0};
    ClientToScreen(w, &p);
    EXPECT_EQ(p, (TPoint{kMaxScreenCoord, kMaxScreenCoord}));
    // The origin saturates and the size of 10 is added after that, so the far edges may pass
    // kMaxScreenCoord.
    EXPECT_EQ(WindowRect(w), (TRect{kMaxScreenCoord, kMaxScreenCoord, kMaxScreenCoord + 10, kMaxScreenCoord + 10}));

    // Shallow trees stay exact, and a conversion there and back is the identity.
    HWND first = GetWindow(top, GW_CHILD);
    p = {7, -7};
    ClientToScreen(first, &p);
    EXPECT_EQ(p, (TPoint{2 * kMaxCoord + 7, 2 * kMaxCoord - 7}));
    ScreenToClient(first, &p);
    EXPECT_EQ(p, (TPoint{7, -7}));
}

TEST_F(GeometryRangeTest, ConvertingExtremePointsSaturates) {
    HWND h = Popup(-kMaxCoord, kMaxCoord, 10, 10);
    TPoint p{INT_MIN, INT_MAX};
    ClientToScreen(h, &p);
    EXPECT_EQ(p, (TPoint{-kMaxScreenCoord, kMaxScreenCoord}));
    p = {INT_MAX, INT_MIN};
    ScreenToClient(h, &p);
    EXPECT_EQ(p, (TPoint{kMaxScreenCoord, -kMaxScreenCoord}));
    TPoint pts[2] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
    MapWindowPoints(h, nullptr, pts, 2);
    EXPECT_EQ(pts[0], (TPoint{-kMaxScreenCoord, -kMaxScreenCoord}));
    EXPECT_EQ(pts[1], (TPoint{kMaxScreenCoord, kMaxScreenCoord}));

    TRect r{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    ASSERT_TRUE(AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, TRUE, 0));
    // The corners are held to the screen limit before the frame is added: 4 on each side, and at
    // the top another 18 for the caption and 19 for the menu.
    EXPECT_EQ(r, (TRect{-kMaxScreenCoord - 4, -kMaxScreenCoord - 4 - 18 - 19, kMaxScreenCoord + 4,
                        kMaxScreenCoord + 4}));
}

TEST_F(GeometryRangeTest, ThePointerStaysInRange) {
    HWND h = Popup(0, 0, 100, 100);
    InjectMouseMove(INT_MIN, INT_MAX);
    InjectMouseDown(TInputButton::Left, INT_MAX, INT_MIN);
    InjectMouseUp(TInputButton::Left, INT_MIN, INT_MIN);
    InjectMouseDown(TInputButton::Left, INT_MIN, INT_MAX);  // as far from the first press as can be
    InjectMouseUp(TInputButton::Left, INT_MIN, INT_MAX);
    InjectMouseWheel(WHEEL_DELTA, INT_MAX, INT_MAX);
    Pump();
    TPoint p;
    GetCursorPos(&p);
    // The wheel event came last, so its clamped position is where the pointer rests.
    EXPECT_EQ(p, (TPoint{kMaxScreenCoord, kMaxScreenCoord}));
    SetCursorPos(INT_MIN, 3);
    Pump();
    GetCursorPos(&p);
    EXPECT_EQ(p, (TPoint{-kMaxScreenCoord, 3}));
    EXPECT_TRUE(Of(h, WM_LBUTTONDOWN).empty()) << "nothing lies out there";
}

TEST_F(GeometryRangeTest, AHugeWindowKeepsABoundedBuffer) {
    HWND h = Popup(0, 0, INT_MAX, 20);
    EXPECT_EQ(WindowRect(h).Width(), kMaxCoord);
    HDC dc = GetDC(h);
    ASSERT_TRUE(dc);
    TRect all{0, 0, kMaxCoord, 20};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &all, red);
    DeleteObject(red);
    ReleaseDC(h, dc);
    const TSurface pixels = CaptureWindowPixels(h, true);
    // The window reports its clamped width, but its pixels stop at 8192 columns; the fill across
    // the whole width must still reach the last of them.
    EXPECT_EQ(pixels.Width, 8192);
    EXPECT_EQ(pixels.Height, 20);
    EXPECT_EQ(pixels.At(pixels.Width - 1, 19), RGB(255, 0, 0));
    ComposeScreen();
    EXPECT_EQ(GetScreenSurface()->At(1023, 19), RGB(255, 0, 0));
}

}  // namespace
}  // namespace tamarin::testing
