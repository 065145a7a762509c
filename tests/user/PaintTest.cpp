// Painting into window buffers: erasing with the class brush, clipping to
// the update region, to children and to siblings, window DCs and the
// composed screen. Pixels are checked.
#include <functional>

#include "host/gdi/DeviceContext.h"
#include "host/gdi/GdiObjects.h"
#include "host/gdi/Regions.h"
#include "host/gdi/Shapes.h"
#include "tests/user/UserFixture.h"

namespace tamarin::testing {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

// Shared by all Painter windows: it holds the update rectangle of whichever painted last, in that
// window's client coordinates. Read it right after pumping a single window's paint.
TRect gLastPaint;

// Paints its whole client area in the colour kept in GWL_USERDATA.
LRESULT PainterProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // Logged before painting, as LoggingProc does, so Of and Names work for Painter windows too.
    Log().push_back({h, m, w, l});
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        HBRUSH b = CreateSolidBrush(COLORREF(GetWindowLongA(h, GWL_USERDATA)));
        // The fill covers the full client area on purpose. What limits it is the clipping of the
        // DC from BeginPaint, and the tests measure that clipping by counting pixels.
        TRect r = ClientRect(h);
        FillRect(dc, &r, b);
        DeleteObject(b);
        gLastPaint = ps.rcPaint;
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}

class PaintTest : public UserTest {
protected:
    // The RedBack class uses this brush as its background, so it has to outlive the windows of
    // that class.
    HBRUSH FRedBrush = nullptr;
    void SetUp() override {
        UserTest::SetUp();
        WNDCLASSA wc;
        wc.lpfnWndProc = PainterProc;
        wc.lpszClassName = "Painter";
        ASSERT_TRUE(RegisterClassA(&wc));
        FRedBrush = CreateSolidBrush(kRed);
        // The record is used again: procedure, name and background change, and the other fields
        // keep the values they had for Painter.
        wc.lpfnWndProc = LoggingProc;
        wc.lpszClassName = "RedBack";
        wc.hbrBackground = FRedBrush;
        ASSERT_TRUE(RegisterClassA(&wc));
    }
    void TearDown() override {
        // The window layer is reset before the brush goes, so no RedBack window is left that could
        // erase with a deleted brush.
        UserTest::TearDown();
        DeleteObject(FRedBrush);
    }
    // Makes a child when there is a parent and a popup otherwise. Child takes its style as given,
    // so WS_VISIBLE has to be passed along, while Popup adds it by itself.
    static HWND Painted(HWND parent, int x, int y, int w, int h, COLORREF c, DWORD style = 0) {
        HWND hw = parent ? Child(parent, x, y, w, h, WS_VISIBLE | style, 0, "Painter")
                         : Popup(x, y, w, h, style, "Painter");
        // PainterProc reads the colour when WM_PAINT arrives, so it is stored first and the window
        // then invalidated. Nothing shows until the test pumps messages or forces an update.
        SetWindowLongA(hw, GWL_USERDATA, LONG_PTR(c));
        InvalidateRect(hw, nullptr, TRUE);
        return hw;
    }
};

TEST_F(PaintTest, EraseFillsWithTheClassBrush) {
    HWND h = Popup(10, 10, 40, 30, 0, "RedBack");
    Pump();
    // The erase comes second because it is sent from within the default handling of WM_PAINT.
    EXPECT_EQ(Names(h, {WM_PAINT, WM_ERASEBKGND}), (Strings{"PAINT", "ERASEBKGND"}));
    TSurface px = CaptureWindowPixels(h, false);
    ASSERT_EQ(px.Width, 40);
    EXPECT_EQ(Count(px, kRed), 40 * 30);
}

TEST_F(PaintTest, PaintIsClippedToTheUpdateRegion) {
    HWND h = Painted(nullptr, 0, 0, 50, 40, kBlue);
    Pump();
    EXPECT_EQ(gLastPaint, (TRect{0, 0, 50, 40}));
    SetWindowLongA(h, GWL_USERDATA, LONG_PTR(kGreen));
    TRect a{10, 10, 20, 20}, b{30, 5, 35, 8};
    // Two calls add up to one region of 10 x 10 and 5 x 3 pixels, 115 in all. Their bounding box
    // is 25 x 15, or 375, so the count tells clipping to the region from clipping to the box.
    InvalidateRect(h, &a, FALSE);
    InvalidateRect(h, &b, FALSE);
    Pump();
    EXPECT_EQ(gLastPaint, (TRect{10, 5, 35, 20})) << "the bounding box of both";
    TSurface px = CaptureWindowPixels(h, false);
    EXPECT_EQ(Count(px, kGreen), 100 + 15) << "only the two rectangles, not their box";
    EXPECT_EQ(Count(px, kGreen, a), 100);
    EXPECT_EQ(Count(px, kBlue), 50 * 40 - 115);
}

TEST_F(PaintTest, RegionsAndRedrawFlags) {
    HWND h = Painted(nullptr, 0, 0, 40, 40, kBlue);
    // The child sits in the bottom right corner, clear of the ellipse, so the pixel counts below
    // concern the parent alone.
    HWND c = Painted(h, 30, 30, 10, 10, kBlue);
    Pump();
    SetWindowLongA(h, GWL_USERDATA, LONG_PTR(kGreen));
    HRGN ellipse = CreateEllipticRgn(0, 0, 20, 20);
    ASSERT_TRUE(InvalidateRgn(h, ellipse, FALSE));
    // GetUpdateRgn writes into a region that must already exist, so an empty one is made first.
    // Reading doesn't validate anything, and the paint is still due at the next Pump.
    HRGN got = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(h, got, FALSE);
    EXPECT_TRUE(EqualRgn(got, ellipse));
    Pump();
    TSurface px = CaptureWindowPixels(h, false);
    // The expected count comes from asking the region about each of the 40 x 40 points, so the
    // test needs no formula for the ellipse. The region may be deleted only after this loop.
    int inEllipse = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) inEllipse += PtInRegion(ellipse, x, y) ? 1 : 0;
    EXPECT_EQ(Count(px, kGreen), inEllipse) << "exactly the region's pixels";
    EXPECT_EQ(px.At(0, 0), kBlue);
    EXPECT_EQ(px.At(10, 10), kGreen);
    DeleteObject(ellipse);
    DeleteObject(got);
    // RDW_NOCHILDREN keeps the child out; RDW_UPDATENOW paints at once.
    Log().clear();
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(Of(h, WM_PAINT).size(), 1u);
    EXPECT_FALSE(NeedsPaint(c));
    // Without RDW_UPDATENOW the request stays pending, so NeedsPaint can see it in the child and
    // the RDW_VALIDATE call after it can take it back.
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    EXPECT_TRUE(NeedsPaint(c));
    RedrawWindow(h, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
    EXPECT_FALSE(NeedsPaint(h));
    EXPECT_FALSE(NeedsPaint(c));
    RedrawWindow(h, nullptr, nullptr, RDW_INTERNALPAINT);
    TRect r;
    EXPECT_FALSE(GetUpdateRect(h, &r, FALSE)) << "an internal paint has no update region";
    Log().clear();
    Pump();
    // WM_PAINT still arrives although nothing is invalid, because RDW_INTERNALPAINT asks for the
    // message itself.
    EXPECT_EQ(Of(h, WM_PAINT).size(), 1u);
}

TEST_F(PaintTest, ChildrenClipAndRepaintAfterTheirParent) {
    HWND clipping = Painted(nullptr, 0, 0, 100, 100, kGreen, WS_CLIPCHILDREN);
    HWND c1 = Painted(clipping, 10, 10, 20, 20, kBlue);
    HWND plain = Painted(nullptr, 200, 0, 100, 100, kGreen);
    HWND c2 = Painted(plain, 10, 10, 20, 20, kBlue);
    Pump();
    // After the first paint both pairs look alike, with 20 x 20 blue pixels on green. The style
    // makes a difference only when the parent repaints, which follows.
    for (HWND p : {clipping, plain}) {
        TSurface px = CaptureWindowPixels(p, false);
        EXPECT_EQ(Count(px, kBlue, {10, 10, 30, 30}), 400);
        EXPECT_EQ(Count(px, kGreen), 100 * 100 - 400);
    }
    // With WS_CLIPCHILDREN the parent's repaint leaves the child alone.
    Log().clear();
    InvalidateRect(clipping, nullptr, TRUE);
    Pump();
    EXPECT_TRUE(Of(c1, WM_PAINT).empty());
    EXPECT_EQ(Count(CaptureWindowPixels(clipping, false), kBlue), 400);
    // Without it the parent paints over the child, which then paints again.
    Log().clear();
    InvalidateRect(plain, nullptr, TRUE);
    Pump();
    // A null window counts the paints of all windows: exactly the parent and its child, with the
    // parent first. In the other order the child's pixels would end up covered.
    EXPECT_EQ(Names(nullptr, {WM_PAINT}).size(), 2u);
    EXPECT_EQ(Log().front().Window, plain);
    EXPECT_EQ(Of(c2, WM_PAINT).size(), 1u);
    EXPECT_EQ(Count(CaptureWindowPixels(plain, false), kBlue), 400);
    // Its painting covers the children of a child that clips its own
    // children as well: they repaint too.
    HWND middle = Painted(plain, 40, 40, 50, 50, kRed, WS_CLIPCHILDREN);
    HWND grandchild = Painted(middle, 10, 10, 20, 20, kBlue);
    Pump();
    Log().clear();
    InvalidateRect(plain, nullptr, TRUE);
    Pump();
    EXPECT_EQ(Of(grandchild, WM_PAINT).size(), 1u);
    const TSurface px = CaptureWindowPixels(plain, false);
    // The grandchild is at 40 + 10 = 50 in both directions from the outer window. Its 400 pixels
    // are missing from the 50 x 50 red ones of the window between.
    EXPECT_EQ(Count(px, kBlue, {50, 50, 70, 70}), 400);
    EXPECT_EQ(Count(px, kRed), 50 * 50 - 400);
}

TEST_F(PaintTest, ClipSiblingsKeepsTheSiblingAbove) {
    HWND p = Painted(nullptr, 0, 0, 100, 100, kGreen, WS_CLIPCHILDREN);
    HWND below = Painted(p, 0, 0, 40, 40, kRed, WS_CLIPSIBLINGS);
    // Created later, so it lies on top. The two overlap in (20, 20)-(40, 40), which is 400 pixels.
    HWND above = Painted(p, 20, 20, 40, 40, kBlue, WS_CLIPSIBLINGS);
    Pump();
    // Just the lower sibling is repainted. If its DC weren't clipped to siblings, it would turn
    // the overlap red, and the upper one wouldn't be due to repair it.
    InvalidateRect(below, nullptr, TRUE);
    Pump();
    TSurface px = CaptureWindowPixels(p, false);
    EXPECT_EQ(Count(px, kBlue, {20, 20, 40, 40}), 400) << "the overlap belongs to the sibling above";
    EXPECT_EQ(Count(px, kRed), 40 * 40 - 400);
    EXPECT_EQ(Count(CaptureWindowPixels(above, false), kBlue), 1600);
}

TEST_F(PaintTest, WindowDCsDrawAtTheWindowsPlace) {
    HWND h = CreateWindowExA(0, "Plain", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 150, nullptr, nullptr,
                             nullptr, nullptr);
    HWND c = Child(h, 10, 20, 30, 30, WS_VISIBLE, 0, "Plain");
    Pump();
    HBRUSH blue = CreateSolidBrush(kBlue);
    HDC dc = GetDC(c);
    ASSERT_TRUE(dc);
    // The rectangle reaches past the child on all sides, so a count of 30 x 30 = 900 proves that
    // the DC did the limiting.
    TRect big{-100, -100, 500, 500};
    FillRect(dc, &big, blue);  // clipped to the child
    ReleaseDC(c, dc);
    TSurface client = CaptureWindowPixels(h, false);
    EXPECT_EQ(Count(client, kBlue), 900);
    EXPECT_EQ(Count(client, kBlue, {10, 20, 40, 50}), 900);
    HDC wdc = GetWindowDC(h);
    // In a window DC the origin is the window's corner, so these four pixels belong to the sizing
    // frame.
    TRect corner{0, 0, 2, 2};
    FillRect(wdc, &corner, blue);
    ReleaseDC(h, wdc);
    TSurface whole = CaptureWindowPixels(h, true);
    EXPECT_EQ(whole.Width, 200);
    EXPECT_EQ(Count(whole, kBlue, {0, 0, 2, 2}), 4) << "the frame is in the window DC";
    // The sizing frame is 4 and the caption 18, so the client area starts at (4, 22) and ends at
    // (196, 146). It still holds the child's 900 pixels.
    EXPECT_EQ(Count(whole, kBlue, {4, 22, 196, 146}), 900) << "the client area lies under the caption";
    DeleteObject(blue);
}

// A bordered popup P holds a bordered child A (with WS_CLIPCHILDREN) that
// reaches past P's client area, and A a child G that reaches under A's border
// and out of P altogether. Whatever way G is drawn, only the part of it inside
// both A's and P's client areas changes; A's own frame is not cut by G.
TEST_F(PaintTest, ChildrenAreClippedToEveryAncestorsClientArea) {
    HWND p = Popup(0, 0, 120, 100, WS_BORDER, "Plain");              // client (1, 1)-(119, 99)
    HWND a = Child(p, 60, 50, 80, 60, WS_VISIBLE | WS_BORDER | WS_CLIPCHILDREN, 0, "Plain");  // (61, 51)-(141, 111)
    HWND g = Child(a, -5, -5, 70, 30, WS_VISIBLE | WS_BORDER, 0, "Painter");  // (57, 47)-(127, 77)
    HBRUSH blue = CreateSolidBrush(kBlue);
    // Fills far beyond any window, then gives the DC back. Taking the DC is left to the caller, so
    // each case can choose its own kind.
    auto fill = [&](HWND h, HDC dc) {
        TRect all{-500, -500, 500, 500};
        FillRect(dc, &all, blue);
        ReleaseDC(h, dc);
    };
    struct TWay {
        const char* Name;
        std::function<void()> Draw;
        TRect Changed;  // in P's window; less Hole
        TRect Hole;
    };
    // A's client area is (62, 52)-(140, 110) and G's is (58, 48)-(126, 76). Cut to both A and P,
    // G's client leaves (62, 52)-(119, 76). G's window DC adds the bottom border row, hence 77,
    // while its left and top borders lie outside A's client area. The entry for A has to stay
    // last, because the checks after the loop read what it drew.
    const TWay ways[] = {
        {"GetDC of G", [&] { fill(g, GetDC(g)); }, {62, 52, 119, 76}, {}},
        {"GetWindowDC of G", [&] { fill(g, GetWindowDC(g)); }, {62, 52, 119, 77}, {}},
        {"BeginPaint of G",
         [&] {
             SetWindowLongA(g, GWL_USERDATA, LONG_PTR(kBlue));
             InvalidateRect(g, nullptr, FALSE);
             UpdateWindow(g);
         },
         {62, 52, 119, 76}, {}},
        {"GetWindowDC of A", [&] { fill(a, GetWindowDC(a)); }, {61, 51, 119, 99}, {62, 52, 119, 77}},
    };
    for (const TWay& way : ways) {
        SCOPED_TRACE(way.Name);
        // G is set to white and everything repainted at once, so no blue from the previous way is
        // left; the assertion after it checks that.
        SetWindowLongA(g, GWL_USERDATA, LONG_PTR(RGB(255, 255, 255)));
        RedrawWindow(p, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ASSERT_EQ(Count(CaptureWindowPixels(p, true), kBlue), 0);
        way.Draw();
        const TSurface px = CaptureWindowPixels(p, true);
        // An empty hole has to be told apart here, since Count takes an empty rectangle to mean
        // the whole surface. For A the sum is 58 x 48 - 57 x 25 = 2784 - 1425 = 1359.
        const int hole = RectIsEmpty(way.Hole) ? 0 : way.Hole.Width() * way.Hole.Height();
        EXPECT_EQ(Count(px, kBlue, way.Changed), way.Changed.Width() * way.Changed.Height() - hole);
        // The same total over the whole window as inside the rectangle means that no blue pixel
        // lies elsewhere.
        EXPECT_EQ(Count(px, kBlue), way.Changed.Width() * way.Changed.Height() - hole) << "nothing outside";
        if (hole) EXPECT_EQ(Count(px, kBlue, way.Hole), 0);
    }
    // A's top border row lies under G and is A's all the same; the screen
    // shows P's border where G reaches over it.
    EXPECT_EQ(Count(CaptureWindowPixels(p, true), kBlue, {61, 51, 119, 52}), 58);
    ComposeScreen();
    auto screen = GetScreenSurface();
    // P stands at (0, 0), so screen and window positions agree. Along row 60 come A's left border,
    // G in white, P's right border at 119 and the desktop.
    EXPECT_EQ(screen->At(61, 60), kBlue);
    EXPECT_EQ(screen->At(80, 60), RGB(255, 255, 255));
    EXPECT_EQ(screen->At(119, 60), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(screen->At(124, 60), GetSysColor(COLOR_BACKGROUND));
    DeleteObject(blue);

    // The mouse finds the window whose pixels it is over.
    EXPECT_EQ(WindowFromPoint({61, 60}), a) << "A's border over G";
    EXPECT_EQ(WindowFromPoint({119, 60}), p) << "P's border over G";
    EXPECT_EQ(WindowFromPoint({80, 60}), g);
    EXPECT_EQ(WindowFromPoint({124, 60}), nullptr) << "G outside P";

    // Invalidating A reaches only the part of G inside A's client area.
    RedrawWindow(a, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    TRect due;
    ASSERT_TRUE(GetUpdateRect(g, &due, FALSE));
    // In G's client coordinates: A's client starts at (62, 52) and G's at (58, 48), which gives 4,
    // 4. A reaches beyond G on the right and at the bottom, so G's full size of 68 x 28 remains
    // there. P's edge doesn't cut the update region.
    EXPECT_EQ(due, (TRect{4, 4, 68, 28}));
}

TEST_F(PaintTest, ScreenIsComposedInZOrder) {
    HWND a = Painted(nullptr, 0, 0, 100, 100, kRed);
    HWND b = Painted(nullptr, 50, 50, 100, 100, kBlue);
    Pump();
    ComposeScreen();
    // The surface is fetched once and read again after each ComposeScreen, which draws into the
    // same one.
    auto screen = GetScreenSurface();
    ASSERT_EQ(screen->Width, 1024);
    // (75, 75) lies in the overlap of both windows and (25, 25) in the first alone, so the two
    // points show the order and then the hiding.
    EXPECT_EQ(screen->At(75, 75), kBlue);
    EXPECT_EQ(screen->At(25, 25), kRed);
    EXPECT_EQ(screen->At(500, 500), GetSysColor(COLOR_BACKGROUND));
    BringWindowToTop(a);
    ComposeScreen();
    EXPECT_EQ(screen->At(75, 75), kRed) << "no repaint needed: each window keeps its pixels";
    ShowWindow(a, SW_HIDE);
    ComposeScreen();
    EXPECT_EQ(screen->At(75, 75), kBlue);
    EXPECT_EQ(screen->At(25, 25), GetSysColor(COLOR_BACKGROUND));
    (void)b;
}

TEST_F(PaintTest, TheDisplayDCReadsTheScreenAsItShowsNow) {
    HWND a = Painted(nullptr, 0, 0, 100, 100, kRed);
    Pump();
    // No one composed the screen since A was painted: the display DC does.
    HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(GetPixel(display, 50, 50), kRed);
    EXPECT_EQ(GetPixel(display, 500, 500), GetSysColor(COLOR_BACKGROUND));
    DeleteDC(display);
    ShowWindow(a, SW_HIDE);
    // A new display DC is made after hiding, with no ComposeScreen call in between, so its pixels
    // show that creating it brings the screen up to date.
    display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(GetPixel(display, 50, 50), GetSysColor(COLOR_BACKGROUND));
    DeleteDC(display);
    // Another driver name or none at all gives no DC.
    EXPECT_EQ(CreateDC("WINSPOOL", nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateDC(nullptr, nullptr, nullptr, nullptr), nullptr);
}

}  // namespace
}  // namespace tamarin::testing
