// Frames drawn by the window manager: captions active and inactive, their
// text, frame edges, caption buttons and their pressed state, and floating
// tool child windows moved and sized inside their parent. Pixels are checked.
#include "tests/support/FontHome.h"
#include "tests/user/MenuScript.h"
#include "tests/user/UserFixture.h"

namespace tamarin::testing {
namespace {

// COLORREF keeps red in the lowest byte and blue in the third, so 0x800000 is half-strength blue,
// not red.
constexpr COLORREF kNavy = 0x800000, kGray = 0x808080, kSilver = 0xC0C0C0, kWhite = 0xFFFFFF, kBlack = 0x000000;

class NonClientTest : public UserTest {
protected:
    // The size is fixed at 300 x 200 because the pixel positions in the tests are worked out from
    // it. The style argument replaces WS_OVERLAPPEDWINDOW altogether, so popups and dialog frames
    // can be made here too; WS_VISIBLE is added in any case.
    static HWND Overlapped(int x, int y, const char* text, DWORD style = WS_OVERLAPPEDWINDOW, DWORD ex = 0) {
        return CreateWindowExA(ex, "Logged", text, style | WS_VISIBLE, x, y, 300, 200, nullptr, nullptr, nullptr,
                               nullptr);
    }
};

TEST_F(NonClientTest, CaptionsShowActivationAndText) {
    HWND a = Overlapped(10, 10, "First window");
    HWND b = Overlapped(400, 10, "Second window");
    Pump();
    ASSERT_EQ(GetActiveWindow(), b);
    EXPECT_FALSE(Of(a, WM_NCPAINT).empty());
    // Caption rows: frame 4, caption 18 (17 coloured rows and a BtnFace line).
    const TRect textArea{24, 4, 150, 21};
    // With true the capture covers the whole window including its frame, and positions count from
    // the window's corner, not the screen's.
    TSurface pa = CaptureWindowPixels(a, true), pb = CaptureWindowPixels(b, true);
    // Column 200 lies right of the title text and left of the first button at 244, so row 8 shows
    // the bare caption colour.
    EXPECT_EQ(pb.At(200, 8), kNavy);
    EXPECT_EQ(pa.At(200, 8), kGray);
    // The caption starts at row 4 and is 18 rows high, so row 21 is its last.
    EXPECT_EQ(pb.At(200, 21), kSilver) << "the caption's last row";
    EXPECT_GT(Count(pb, kWhite, textArea), 20) << "the active caption's text";
    EXPECT_GT(Count(pa, kSilver, textArea), 20) << "the inactive caption's text";
    EXPECT_EQ(Count(pb, kWhite, {200, 4, 230, 21}), 0) << "no text past its end";

    SetActiveWindow(a);
    Pump();
    EXPECT_EQ(CaptureWindowPixels(a, true).At(200, 8), kNavy);
    EXPECT_EQ(CaptureWindowPixels(b, true).At(200, 8), kGray);

    // New text repaints the caption.
    Log().clear();
    // The window is active at this point, so any text left over would be white on navy, and a
    // white count of 0 proves it was erased.
    SetWindowTextA(a, "");
    Pump();
    EXPECT_EQ(Of(a, WM_NCPAINT).size(), 1u);
    EXPECT_EQ(Count(CaptureWindowPixels(a, true), kWhite, textArea), 0);
}

TEST_F(NonClientTest, FrameEdgesAndButtonGlyphs) {
    // At counts from the window's corner. In a 300 x 200 window {299, 199} is the very last pixel,
    // and {298, 198} is one step inside it.
    struct TCase {
        DWORD Style, Ex;
        TPoint At;
        COLORREF Expected;
        const char* What;
    };
    const TCase cases[] = {
        {WS_OVERLAPPEDWINDOW, 0, {0, 0}, kSilver, "sizing frame: 3DLight outside"},
        {WS_OVERLAPPEDWINDOW, 0, {1, 1}, kWhite, "sizing frame: BtnHighlight inside"},
        {WS_OVERLAPPEDWINDOW, 0, {299, 199}, kBlack, "sizing frame: 3DDkShadow bottom right"},
        {WS_OVERLAPPEDWINDOW, 0, {298, 198}, kGray, "sizing frame: BtnShadow inside bottom right"},
        {WS_OVERLAPPEDWINDOW, 0, {3, 100}, kSilver, "sizing frame: the border colour"},
        {WS_POPUP | WS_BORDER, 0, {0, 50}, kBlack, "thin border"},
        {WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {1, 50}, kGray, "client edge: BtnShadow outside"},
        {WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {2, 50}, kBlack, "client edge: 3DDkShadow inside"},
        {WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {298, 50}, kWhite, "client edge: BtnHighlight right"},
        {WS_POPUP, WS_EX_DLGMODALFRAME, {2, 50}, kSilver, "dialog frame: BtnFace inside the edge"},
        {WS_POPUP, WS_EX_DLGMODALFRAME, {1, 50}, kWhite, "dialog frame: raised edge"},
    };
    for (const TCase& c : cases) {
        HWND h = Overlapped(20, 20, "Frame", c.Style, c.Ex);
        Pump();
        EXPECT_EQ(CaptureWindowPixels(h, true).At(c.At.x, c.At.y), c.Expected) << c.What;
        DestroyWindow(h);
    }

    // Caption buttons right to left: close, maximise, minimise, 16 x 14.
    HWND h = Overlapped(20, 20, "Buttons");
    Pump();
    TSurface px = CaptureWindowPixels(h, true);
    // From the right: 300 less the frame of 4 and a gap of 2 gives 294, and 16 less gives 278.
    // After another gap of 2 maximise ends at 276, and minimise touches it at 260. The top is
    // frame 4 plus 2.
    const TRect close{278, 6, 294, 20}, max{260, 6, 276, 20}, min{244, 6, 260, 20};
    EXPECT_EQ(px.At(close.Left, close.Top), kSilver) << "raised: 3DLight top left";
    EXPECT_EQ(px.At(close.Right - 1, close.Bottom - 1), kBlack);
    for (TRect r : {close, max, min}) {
        // Two pixels are taken off each side, because the button's own dark bottom and right edges
        // would otherwise count as glyph pixels.
        const TRect inner{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
        EXPECT_GT(Count(px, kBlack, inner), 3) << "a glyph at " << r.Left;
    }
    // A dialog caption without boxes has only the close button; the help
    // button comes with WS_EX_CONTEXTHELP.
    HWND d = Overlapped(20, 20, "Dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP);
    Pump();
    const TPoint o = WindowRect(d).TopLeft();
    // Hit testing takes screen coordinates, hence the window's origin. From the right edge come
    // the dialog frame 3, the gap 2 and half a button 8, which gives x 287, the middle of the
    // close button.
    EXPECT_EQ(SendMessageA(d, WM_NCHITTEST, 0, MAKELPARAM(o.x + 300 - 3 - 2 - 8, o.y + 10)), HTCLOSE);
    EXPECT_EQ(SendMessageA(d, WM_NCHITTEST, 0, MAKELPARAM(o.x + 300 - 3 - 2 - 16 - 2 - 8, o.y + 10)), HTHELP);
    // The help button spans columns 261 to 277. The rectangle from 263 to 275 stays clear of its
    // black edge.
    EXPECT_GT(Count(CaptureWindowPixels(d, true), kBlack, {300 - 3 - 2 - 16 - 2 - 14, 7, 300 - 3 - 2 - 16 - 4, 18}), 5)
        << "the question mark";
}

TEST_F(NonClientTest, CaptionButtonShowsPressedAndActsOnlyOnReleaseOverIt) {
    HWND h = Overlapped(100, 100, "Press");
    Pump();
    const TRect close{278, 6, 294, 20};
    // Both start as black, which neither expectation accepts, so a script step that never ran
    // makes the test fail.
    COLORREF pressedCorner = 0, movedAwayCorner = 0;
    {
        // The pressed look exists only between button down and button up, so it has to be read by
        // steps that run while the press is being handled. Each step captures first and then
        // injects the input that leads to the next state.
        TScript script({
            [&] {
                pressedCorner = CaptureWindowPixels(h, true).At(close.Left, close.Top);
                InjectMouseMove(150, 150);
            },
            [&] {
                movedAwayCorner = CaptureWindowPixels(h, true).At(close.Left, close.Top);
                InjectMouseUp(TInputButton::Left, 150, 150);
            },
        });
        // The window stands at (100, 100), so the offset (285, 12) falls inside the close button's
        // rectangle.
        InjectMouseMove(100 + 285, 100 + 12);
        InjectMouseDown(TInputButton::Left, 100 + 285, 100 + 12);
        Pump();
    }
    EXPECT_EQ(pressedCorner, kGray) << "sunken while pressed";
    EXPECT_EQ(movedAwayCorner, kSilver) << "raised again away from it";
    EXPECT_TRUE(IsWindow(h)) << "released elsewhere: nothing happens";
    EXPECT_EQ(GetCapture(), nullptr);

    // This passes the double-click time of 500, so the next press is a new click and doesn't pair
    // with the earlier one.
    FClock.Advance(1000);
    ClickAt(100 + 285, 100 + 12);
    Pump();
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(NonClientTest, ToolChildMovesAndSizesInsideItsParent) {
    HWND parent = Popup(100, 100, 400, 300);
    HWND tool = CreateWindowExA(WS_EX_TOOLWINDOW, "Logged", "Tools",
                                WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, 20, 20, 150, 100,
                                parent, nullptr, nullptr, nullptr);
    // Created after the tool window, this sibling starts above it and takes the focus. That gives
    // the later checks on z-order and caption colour something to change.
    HWND other = Child(parent, 300, 200, 50, 50);
    SetFocus(other);
    Pump();
    // A small caption (16) below the sizing frame (4), and only a close button.
    TPoint clientOrigin{0, 0};
    ClientToScreen(tool, &clientOrigin);
    EXPECT_EQ(clientOrigin, (TPoint{100 + 20 + 4, 100 + 20 + 4 + 16}));
    EXPECT_EQ(SendMessageA(tool, WM_NCHITTEST, 0, MAKELPARAM(120 + 150 - 4 - 2 - 5, 120 + 10)), HTCLOSE);
    // This is x 247, where a second button would be; the hit is plain caption, so there is none.
    EXPECT_EQ(SendMessageA(tool, WM_NCHITTEST, 0, MAKELPARAM(120 + 150 - 4 - 2 - 10 - 2 - 5, 120 + 10)), HTCAPTION);
    TSurface px = CaptureWindowPixels(parent, false);
    EXPECT_EQ(px.At(20 + 60, 20 + 4 + 7), kGray) << "inactive: the focus is elsewhere";
    EXPECT_EQ(px.At(20 + 60, 20 + 4 + 15), kSilver) << "the small caption's last row";

    // Dragged by its caption: it moves in parent coordinates, comes forward
    // and takes the focus, so its caption turns active.
    InjectMouseMove(180, 130);
    InjectMouseDown(TInputButton::Left, 180, 130);
    InjectMouseMove(200, 150);
    // The release carries the final position. From (180, 130) to (230, 170) is +50, +40, which
    // takes the window from (120, 120) to (170, 160); the move to (200, 150) in between doesn't
    // count.
    InjectMouseUp(TInputButton::Left, 230, 170);
    Pump();
    EXPECT_EQ(WindowRect(tool), (TRect{170, 160, 320, 260}));
    EXPECT_EQ(GetFocus(), tool);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), tool);
    EXPECT_EQ(CaptureWindowPixels(parent, false).At(70 + 60, 60 + 4 + 7), kNavy);

    // Sized by its bottom-right corner.
    FClock.Advance(1000);
    // (319, 259) is the last pixel inside the window's right and bottom edges. Dragging it by 30
    // each way moves those edges to 350 and 290, and the top left stays.
    InjectMouseDown(TInputButton::Left, 319, 259);
    InjectMouseUp(TInputButton::Left, 349, 289);
    Pump();
    EXPECT_EQ(WindowRect(tool), (TRect{170, 160, 350, 290}));

    // The pointer is held inside the parent's client area.
    FClock.Advance(1000);
    InjectMouseDown(TInputButton::Left, 200, 170);
    InjectMouseUp(TInputButton::Left, 900, 900);
    Pump();
    // The parent's client area ends at (500, 400), so the pointer stops at (499, 399). The move is
    // therefore 299 and 229, not 700 and 730, and the corner lands on (469, 389).
    EXPECT_EQ(WindowRect(tool).TopLeft(), (TPoint{170 + 499 - 200, 160 + 399 - 170}));
}

}  // namespace
}  // namespace tamarin::testing
