#include "host/stdctrls/ScrollBox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"
#include "tests/support/PixelProbe.h"
#include "tests/vcl/TestControls.h"

namespace tamarin::testing {
namespace {

// A 150 x 100 box (146 x 96 inside its sunken edge) holding a red box near
// the top left and a blue one out at (200, 150): content 240 x 180, so both
// bars show and the client area is 130 x 80.
class ScrollBoxTest : public FormTest {
protected:
    ScrollBoxTest() : FormTest(320, 240) {}
    TScrollBox* FBox = nullptr;
    TTestBox* FNear = nullptr;
    TTestBox* FFar = nullptr;

    void SetUp() override {
        FormTest::SetUp();
        FForm->SetColor(clBtnFace);
        FBox = Put<TScrollBox>("Box", 10, 10, 150, 100);
        FNear = Add<TTestBox>(FBox, "Near", 10, 10, 50, 30);
        FNear->PaintColor = clRed;
        FFar = Add<TTestBox>(FBox, "Far", 200, 150, 40, 30);
        FFar->PaintColor = clBlue;
        ShowForm();
    }
    // A screen point at window coordinates of the box (its frame included).
    TPoint BoxPoint(int x, int y) {
        TRect wr;
        GetWindowRect(FBox->Handle(), &wr);
        return {wr.Left + x, wr.Top + y};
    }
    void PressBox(int x, int y) {
        TPoint p = BoxPoint(x, y);
        InjectMouseDown(TInputButton::Left, p.x, p.y);
        Pump();
    }
    void MoveBox(int x, int y) {
        TPoint p = BoxPoint(x, y);
        InjectMouseMove(p.x, p.y);
        Pump();
    }
    void ReleaseBox(int x, int y) {
        TPoint p = BoxPoint(x, y);
        InjectMouseUp(TInputButton::Left, p.x, p.y);
        Pump();
    }
    void ClickBox(int x, int y) {
        PressBox(x, y);
        ReleaseBox(x, y);
    }
    TPoint Pos() const { return {FBox->HorzScrollBar()->Position(), FBox->VertScrollBar()->Position()}; }
    static TPoint TopLeft(TControl* c) { return {c->Left(), c->Top()}; }
};

TEST_F(ScrollBoxTest, RangesFollowTheChildrenAndBarsTakeRoomFromEachOther) {
    EXPECT_EQ(FBox->HorzScrollBar()->Range(), 240);
    EXPECT_EQ(FBox->VertScrollBar()->Range(), 180);
    EXPECT_TRUE(FBox->HorzScrollBar()->IsScrollBarVisible());
    EXPECT_TRUE(FBox->VertScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(FBox->ClientWidth(), 130);
    EXPECT_EQ(FBox->ClientHeight(), 80);

    // Moved inside: no bars, the whole inside is client area.
    FFar->SetBounds(100, 50, 40, 30);
    EXPECT_FALSE(FBox->HorzScrollBar()->IsScrollBarVisible());
    EXPECT_FALSE(FBox->VertScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(FBox->ClientWidth(), 146);

    // A tall child needs the vertical bar, whose width then leaves too
    // little room for the 140 pixels across: both bars.
    auto* tall = Add<TTestBox>(FBox, "Tall", 0, 100, 20, 40);
    EXPECT_TRUE(FBox->VertScrollBar()->IsScrollBarVisible());
    EXPECT_TRUE(FBox->HorzScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(FBox->HorzScrollBar()->Range(), 140);
    delete tall;
    EXPECT_FALSE(FBox->VertScrollBar()->IsScrollBarVisible());
    EXPECT_FALSE(FBox->HorzScrollBar()->IsScrollBarVisible());

    // Growing and hiding children count too; Margin adds to the range.
    FFar->SetWidth(80);
    EXPECT_EQ(FBox->HorzScrollBar()->Range(), 180);
    FBox->HorzScrollBar()->SetMargin(6);
    EXPECT_EQ(FBox->HorzScrollBar()->Range(), 186);
    FFar->Hide();
    EXPECT_EQ(FBox->HorzScrollBar()->Range(), 66);

    // A set Range turns AutoScroll off and stays.
    FBox->VertScrollBar()->SetRange(500);
    EXPECT_FALSE(FBox->AutoScroll());
    FFar->Show();
    EXPECT_EQ(FBox->VertScrollBar()->Range(), 500);
}

TEST_F(ScrollBoxTest, ArrowsPageAreasAndThumbMoveTheChildren) {
    // Vertical bar in window coordinates: x 132..148, arrows 2..18 and
    // 66..82, the track between.
    ClickBox(140, 74);  // down arrow: one Increment
    EXPECT_EQ(Pos(), (TPoint{0, 8}));
    EXPECT_EQ(TopLeft(FNear), (TPoint{10, 2}));
    EXPECT_EQ(TopLeft(FFar), (TPoint{200, 142}));
    // The red box shows where it now is; the rows it left are empty.
    TSurface s = CaptureWindowPixels(FBox->Handle(), false);
    EXPECT_EQ(s.At(15, 3), Rgb(clRed));
    EXPECT_EQ(s.At(15, 31), Rgb(clRed));
    EXPECT_EQ(s.At(15, 36), Rgb(clBtnFace));

    ClickBox(140, 60);  // the track below the thumb: one page
    EXPECT_EQ(Pos(), (TPoint{0, 88}));
    EXPECT_EQ(TopLeft(FNear), (TPoint{10, -78}));

    ClickBox(140, 10);  // up arrow
    EXPECT_EQ(Pos().y, 80);
    // Held, the arrow repeats after the first delay and stops on release.
    PressBox(140, 10);
    EXPECT_EQ(Pos().y, 72);
    FClock.Advance(450);
    Pump();
    EXPECT_EQ(Pos().y, 64);
    ReleaseBox(140, 10);
    FClock.Advance(500);
    Pump();
    EXPECT_EQ(Pos().y, 64);
    EXPECT_EQ(TopLeft(FNear), (TPoint{10, -54}));

    // Horizontal bar: y 82..98, right arrow at x 116..132.
    ClickBox(124, 90);
    EXPECT_EQ(Pos(), (TPoint{8, 64}));
    EXPECT_EQ(TopLeft(FFar), (TPoint{192, 86}));

    // The thumb is drawn where the bar says (face inside its edge).
    TSurface w = CaptureWindowPixels(FBox->Handle(), true);
    const TRect thumb = FBox->VertScrollBar()->Part().ThumbRect();
    ASSERT_GT(thumb.Bottom, thumb.Top);
    EXPECT_EQ(w.At((thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2), Rgb(clBtnFace));
    EXPECT_NE(w.At(140, 20), Rgb(clBtnFace));  // the track above the thumb
}

TEST_F(ScrollBoxTest, ThumbDragScrollsOnReleaseUnlessTracking) {
    FBox->VertScrollBar()->SetPosition(100);  // the bottom
    const TRect thumb = FBox->VertScrollBar()->Part().ThumbRect();
    const int x = 140, y = (thumb.Top + thumb.Bottom) / 2;

    PressBox(x, y);
    MoveBox(x, y - 100);  // to the top, past the track
    EXPECT_EQ(FFar->Top(), 50);  // not yet
    EXPECT_LT(FBox->VertScrollBar()->Part().ThumbRect().Top, thumb.Top);  // the thumb follows the mouse
    ReleaseBox(x, y - 100);
    EXPECT_EQ(Pos().y, 0);
    EXPECT_EQ(FFar->Top(), 150);

    FBox->VertScrollBar()->SetTracking(true);
    const TRect top = FBox->VertScrollBar()->Part().ThumbRect();
    PressBox(x, top.Top + 2);
    MoveBox(x, top.Top + 2 + 14);  // 14 of the 27 free pixels: about half of 100
    const int mid = Pos().y;
    EXPECT_GT(mid, 40);
    EXPECT_LT(mid, 60);
    EXPECT_EQ(FFar->Top(), 150 - mid);
    ReleaseBox(x, top.Top + 16);
    EXPECT_EQ(Pos().y, mid);
}

TEST_F(ScrollBoxTest, WheelScrollsThreeIncrementsPerNotch) {
    TPoint p = At(FBox, 60, 60);
    FNear->SetFocus();
    InjectMouseWheel(-WHEEL_DELTA, p.x, p.y);  // reaches the box from the focused child
    Pump();
    EXPECT_EQ(Pos(), (TPoint{0, 24}));
    EXPECT_EQ(FNear->Top(), -14);
    InjectMouseWheel(WHEEL_DELTA * 2, p.x, p.y);
    Pump();
    EXPECT_EQ(Pos(), (TPoint{0, 0}));
}

TEST_F(ScrollBoxTest, FocusAndScrollInViewBringChildrenIntoView) {
    FNear->SetFocus();
    Key(VK_TAB);  // to the blue box, out of view
    ASSERT_TRUE(FFar->Focused());
    EXPECT_EQ(Pos(), (TPoint{240 - 130, 180 - 80}));
    EXPECT_EQ(TopLeft(FFar), (TPoint{90, 50}));

    FBox->ScrollInView(FNear);  // its top left corner comes to the client's
    EXPECT_EQ(Pos(), (TPoint{10, 10}));
    EXPECT_EQ(TopLeft(FNear), (TPoint{0, 0}));
    // With a margin the control keeps some room around it.
    FBox->HorzScrollBar()->SetMargin(4);
    FBox->VertScrollBar()->SetMargin(4);
    FBox->ScrollInView(FFar);
    EXPECT_EQ(Pos(), (TPoint{240 + 4 - 130, 180 + 4 - 80}));
}

TEST_F(ScrollBoxTest, ResizingKeepsThePositionWhilePossible) {
    FBox->HorzScrollBar()->SetPosition(50);
    FBox->VertScrollBar()->SetPosition(40);
    FBox->SetHeight(120);  // page 100 of 180: 40 still fits
    EXPECT_EQ(Pos(), (TPoint{50, 40}));
    EXPECT_EQ(TopLeft(FNear), (TPoint{-40, -30}));
    FBox->SetWidth(200);  // page 180 of 240: 50 still fits
    EXPECT_EQ(Pos().x, 50);
    FBox->SetWidth(170);  // page 150: at most 90 left, 50 stays
    EXPECT_EQ(Pos().x, 50);
    FBox->SetHeight(200);  // everything fits vertically: back to 0
    EXPECT_FALSE(FBox->VertScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(Pos().y, 0);
    EXPECT_EQ(FNear->Top(), 10);
    FBox->SetWidth(240);  // page 236 of 240: clamped to 4
    EXPECT_EQ(Pos().x, 4);
    EXPECT_EQ(FNear->Left(), 6);
}

TEST_F(ScrollBoxTest, BorderIsASunkenEdgeAndCanGo) {
    TSurface w = CaptureWindowPixels(FBox->Handle(), true);
    EXPECT_EQ(w.At(0, 0), Rgb(clBtnShadow));
    EXPECT_EQ(w.At(149, 99), Rgb(clBtnHighlight));
    FBox->SetColor(clWindow);
    FBox->SetBorderStyle(bsNone);
    Pump();
    EXPECT_EQ(FBox->ClientWidth(), 150 - 16);
    EXPECT_EQ(FNear->Left(), 10);
    // The bars are still drawn without a frame around them.
    TSurface bare = CaptureWindowPixels(FBox->Handle(), true);
    EXPECT_EQ(bare.At(0, 0), Rgb(clWindow));
    EXPECT_EQ(bare.At(137, 3), Rgb(clBtnFace));  // the up arrow's face
    EXPECT_EQ(bare.At(3, 87), Rgb(clBtnFace));  // the left arrow's face
}

// Edits scrolled half under the bars and the sunken edge: the box's frame
// shows exactly what an empty box with the same bars shows, and a press on
// a bar over an edit scrolls instead of reaching the edit.
TEST_F(ScrollBoxTest, ChildrenUnderTheBarsAndTheEdgeStayBehindThem) {
    auto* box = Put<TScrollBox>("Edits", 165, 10, 150, 100);
    std::vector<TEdit*> edits;
    for (int i = 0; i < 5; ++i) edits.push_back(Add<TEdit>(box, "Edit" + std::to_string(i), 0, i * 40, 300, 21));
    box->HorzScrollBar()->SetPosition(10);
    box->VertScrollBar()->SetPosition(10);
    auto* empty = Put<TScrollBox>("Empty", 165, 120, 150, 100);
    empty->HorzScrollBar()->SetRange(box->HorzScrollBar()->Range());
    empty->VertScrollBar()->SetRange(box->VertScrollBar()->Range());
    empty->HorzScrollBar()->SetPosition(10);
    empty->VertScrollBar()->SetPosition(10);
    Pump();
    // The first edit reaches under the top and left edge and the right bar,
    // the third under the bottom bar and its down arrow.
    ASSERT_EQ(TopLeft(edits[0]), (TPoint{-10, -10}));
    ASSERT_EQ(TopLeft(edits[2]), (TPoint{-10, 70}));
    ASSERT_EQ(box->ClientWidth(), 130);
    ASSERT_EQ(box->ClientHeight(), 80);

    auto frameMismatches = [&] {
        const TSurface withEdits = CaptureWindowPixels(box->Handle(), true);
        const TSurface bare = CaptureWindowPixels(empty->Handle(), true);
        const TRect client{2, 2, 2 + box->ClientWidth(), 2 + box->ClientHeight()};
        int differ = 0;
        for (int y = 0; y < withEdits.Height; ++y)
            for (int x = 0; x < withEdits.Width; ++x)
                if (!RectContains(client, {x, y})) differ += withEdits.At(x, y) != bare.At(x, y);
        return differ;
    };
    EXPECT_EQ(frameMismatches(), 0);
    // The edits do show inside the client area, right up to the bars.
    EXPECT_EQ(CaptureWindowPixels(box->Handle(), true).At(131, 80), Rgb(clWindow));
    EXPECT_EQ(CaptureWindowPixels(empty->Handle(), true).At(131, 80), Rgb(clBtnFace));

    auto press = [&](int x, int y) {
        TRect wr;
        GetWindowRect(box->Handle(), &wr);
        InjectMouseDown(TInputButton::Left, wr.Left + x, wr.Top + y);
        InjectMouseUp(TInputButton::Left, wr.Left + x, wr.Top + y);
        Pump();
    };
    auto anyEditFocused = [&] {
        return std::any_of(edits.begin(), edits.end(), [](TEdit* e) { return e->Focused(); });
    };
    FNear->SetFocus();
    press(140, 74);  // the down arrow, over the third edit
    EXPECT_EQ(box->VertScrollBar()->Position(), 18);
    press(124, 83);  // the right arrow, over the same edit
    EXPECT_EQ(box->HorzScrollBar()->Position(), 18);
    press(1, 3);  // the sunken edge, over the first edit
    EXPECT_EQ(TopLeft(edits[0]), (TPoint{-18, -18}));
    EXPECT_FALSE(anyEditFocused());
    EXPECT_TRUE(FNear->Focused());
    // After scrolling the bars were drawn again, still in front of the edits.
    empty->HorzScrollBar()->SetPosition(18);
    empty->VertScrollBar()->SetPosition(18);
    Pump();
    EXPECT_EQ(frameMismatches(), 0);
    // Inside the client area the same edit takes the press.
    press(60, 70);
    EXPECT_TRUE(edits[2]->Focused());
}

TEST_F(ScrollBoxTest, FormFileKeepsTheScrolledChildrenWhereTheyWere) {
    FBox->VertScrollBar()->SetPosition(40);
    FBox->HorzScrollBar()->SetIncrement(16);
    FBox->HorzScrollBar()->SetTracking(true);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("VertScrollBar.Position = 40"), std::string::npos);
    EXPECT_NE(text.find("HorzScrollBar.Increment = 16"), std::string::npos);
    EXPECT_EQ(text.find("Range"), std::string::npos);  // AutoScroll computes it

    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* form = static_cast<TForm*>(again.get());
    auto* box = static_cast<TScrollBox*>(form->FindComponent("Box"));
    ASSERT_NE(box, nullptr);
    auto* nearBox = static_cast<TControl*>(form->FindComponent("Near"));
    EXPECT_EQ(box->VertScrollBar()->Position(), 40);
    EXPECT_EQ(nearBox->Top(), -30);
    EXPECT_EQ(box->VertScrollBar()->Range(), 180);
    EXPECT_EQ(WriteComponentText(*again), text);
    // The restored box scrolls back to where the child was placed.
    box->VertScrollBar()->SetPosition(0);
    EXPECT_EQ(nearBox->Top(), 10);

    // A fixed range is stored and read back.
    FBox->VertScrollBar()->SetRange(400);
    const std::string fixed = WriteComponentText(*FForm);
    EXPECT_NE(fixed.find("VertScrollBar.Range = 400"), std::string::npos);
    EXPECT_NE(fixed.find("AutoScroll = False"), std::string::npos);
    std::unique_ptr<TComponent> third(ReadComponentText(fixed, nullptr));
    EXPECT_EQ(WriteComponentText(*third), fixed);
}

}  // namespace
}  // namespace tamarin::testing
