#include "controls/KELTOfficeButton.h"

#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

// A 100 x 25 button: its LED cell starts at (7, 7) raised, (8, 8) pressed.
class KELOfficeButtonTest : public ControlsTest {
protected:
    TKELOfficeButton* FButton = nullptr;
    void SetUp() override {
        ControlsTest::SetUp();
        FButton = Put<TKELOfficeButton>("Office1", 20, 20, 100, 25);
        FButton->SetCaption("OK");
        FButton->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            FLog.push_back("MouseDown " + LedState());
        };
        FButton->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            FLog.push_back("MouseUp " + LedState());
        };
        FButton->OnClick = [this](TObject*) { FLog.push_back("Click " + LedState()); };
        FButton->OnDblClick = [this](TObject*) { FLog.push_back("DblClick"); };
    }
    // The LED as it shows: its body colour and whether it sits pressed.
    std::string LedState() const {
        auto name = [](TColor c) -> std::string {
            if (c == clNavy) return "navy";
            if (c == clTeal) return "teal";
            if (c == clAqua) return "aqua";
            return "?";
        };
        // The top rim starts at (cell + 4, cell + 1).
        if (PixelAt(FButton, 12, 9) == RGBOf(clSilver) && PixelAt(FButton, 11, 8) != RGBOf(clSilver))
            return name(PixelAt(FButton, 14, 14)) + " pressed";
        return name(PixelAt(FButton, 13, 13)) + " up";
    }
};

TEST_F(KELOfficeButtonTest, RaisedLookShowsTheParentThroughItsFace) {
    ShowForm();
    struct Spot {
        int x, y;
        TColor colour;
    } spots[] = {
        {0, 0, clLime},          // outside the rounded shape
        {2, 2, clLime},          // the rounded corner
        {50, 2, clGray},         // the border
        {50, 22, clGray},
        {2, 12, clGray},
        {97, 12, clGray},
        {50, 3, clBtnShadow},    // the inner outline kept inside the shape
        {50, 21, clLime},        // its highlight is white and lets the parent through
        {50, 23, clLime},
        {25, 12, clLime},        // the face
        {13, 13, clNavy},        // the LED body
        {11, 8, clSilver},       // its rim
        {7, 7, clLime},          // its cell's untouched corner
    };
    for (const Spot& s : spots) EXPECT_EQ(PixelAt(FButton, s.x, s.y), RGBOf(s.colour)) << s.x << "," << s.y;
    EXPECT_EQ(FButton->LedPosition(), (TPoint{7, 7}));
    // The caption, centred and moved right by the LED's place.
    const TRect text = Ink(FButton, clWindowText, 4).value();
    ASSERT_LT(text.Left, text.Right);
    const TSize extent = [&] {
        TBitmap b(1, 1);
        b.Canvas()->Font()->Assign(FButton->Font());
        return b.Canvas()->TextExtent("OK");
    }();
    EXPECT_NEAR(text.Left, (100 - extent.cx) / 2 + 7, 2);

    FButton->SetRoundSize(0);
    Pump();
    EXPECT_EQ(PixelAt(FButton, 2, 2), RGBOf(clGray));  // square outlines
}

TEST_F(KELOfficeButtonTest, HoverAndPressShowAtOnceOverTheParentNotThePreviousPicture) {
    ShowForm();
    MoveTo(FButton, 50, 12);
    EXPECT_TRUE(FButton->MouseInside());
    EXPECT_EQ(LedState(), "teal up");
    EXPECT_EQ(PixelAt(FButton, 50, 2), RGBOf(clLime));  // the hover border is white: the parent shows

    InjectPress(FButton, 50, 12);
    DispatchInput();  // no paint message: the press drew itself
    EXPECT_EQ(LedState(), "aqua pressed");
    // Where the raised LED's rim was and the pressed one does not reach.
    EXPECT_EQ(PixelAt(FButton, 11, 8), RGBOf(clLime));
    EXPECT_EQ(PixelAt(FButton, 18, 12), RGBOf(clGray));
    EXPECT_EQ(PixelAt(FButton, 50, 21), RGBOf(clBtnShadow));  // the pressed outline colours
    EXPECT_EQ(FButton->LedPosition(), (TPoint{8, 8}));

    InjectRelease(FButton, 50, 12);
    DispatchInput();
    // OnClick comes while the button still shows pressed.
    EXPECT_EQ(FLog, (Strings{"MouseDown aqua pressed", "Click aqua pressed", "MouseUp teal up"}));
    EXPECT_EQ(PixelAt(FButton, 18, 12), RGBOf(clLime));  // the pressed LED's right rim is gone again
    EXPECT_EQ(PixelAt(FButton, 11, 8), RGBOf(clSilver));

    MoveTo(FForm, 250, 150);
    EXPECT_EQ(LedState(), "navy up");
    EXPECT_EQ(PixelAt(FButton, 50, 2), RGBOf(clGray));
}

TEST_F(KELOfficeButtonTest, CapturedPressesAndOtherButtons) {
    ShowForm();
    MoveTo(FButton, 50, 12);
    Press(FButton, 50, 12);
    // Leaving while captured: raised offset and the normal LED, pressed outlines.
    MoveTo(FForm, 250, 150);
    EXPECT_EQ(LedState(), "navy up");
    EXPECT_EQ(PixelAt(FButton, 50, 21), RGBOf(clBtnShadow));
    MoveTo(FButton, 50, 12);
    EXPECT_EQ(LedState(), "aqua pressed");
    Release(FButton, 50, 12);
    FLog.clear();

    // The right button shows the pressed look until let go, without a click.
    TPoint p = At(FButton, 50, 12);
    InjectMouseDown(TInputButton::Right, p.x, p.y);
    Pump();
    EXPECT_TRUE(FButton->Pressed());
    InjectMouseUp(TInputButton::Right, p.x, p.y);
    Pump();
    EXPECT_EQ(FLog, (Strings{"MouseDown aqua pressed", "MouseUp teal up"}));

    // Without double clicks a quick second click is just another click.
    FLog.clear();
    ClickAt(FButton, 50, 12);
    ClickAt(FButton, 50, 12);
    EXPECT_EQ(FLog.size(), 6u);
    EXPECT_EQ(std::count(FLog.begin(), FLog.end(), "Click aqua pressed"), 2);
}

TEST_F(KELOfficeButtonTest, BackgroundFillsTheFaceAndRunsBackwardsWhilePressed) {
    auto* back = new TKELBackground(FForm);
    back->SetName("Back1");
    back->Gradient()->SetBeginColor(clRed);
    back->Gradient()->SetEndColor(clBlue);
    FButton->SetBackground(back);
    EXPECT_EQ(back->Clients(), (std::vector<TComponent*>{FButton}));
    ShowForm();
    const TColor forward = BackgroundPixel(back, 100, 25, 25, 5, true);
    const TColor backward = BackgroundPixel(back, 100, 25, 25, 5, false);
    ASSERT_NE(forward, backward);
    EXPECT_EQ(PixelAt(FButton, 25, 5), forward);
    EXPECT_EQ(PixelAt(FButton, 0, 0), RGBOf(clLime));
    MoveTo(FButton, 50, 12);
    Press(FButton, 50, 12);
    EXPECT_EQ(PixelAt(FButton, 25, 5), backward);
    Release(FButton, 50, 12);
    EXPECT_EQ(PixelAt(FButton, 25, 5), forward);

    delete back;
    EXPECT_EQ(FButton->Background(), nullptr);
    Pump();
    EXPECT_EQ(PixelAt(FButton, 25, 5), RGBOf(clLime));
}

TEST_F(KELOfficeButtonTest, OnlyInvalidatesWhileLoadingOrHidden) {
    ShowForm();
    FButton->SetLoadingState(true);
    FButton->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(FButton->MouseInside());
    EXPECT_EQ(LedState(), "navy up");
    Pump();
    EXPECT_EQ(LedState(), "teal up");
    FButton->SetLoadingState(false);

    auto* loose = new TKELOfficeButton(FForm);
    loose->Perform(CM_MOUSEENTER, 0, 0);  // no parent: nothing to draw on
    EXPECT_TRUE(loose->MouseInside());
}

}  // namespace
}  // namespace tamarin::testing
