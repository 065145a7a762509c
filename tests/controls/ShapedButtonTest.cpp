#include "controls/KELTArrowButton.h"
#include "controls/KELTRoundButton.h"

#include "host/core/FormFiles.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

class ShapedButtonTest : public ControlsTest {
protected:
    TKELBackground* SolidBackground(TColor colour) {
        auto* back = new TKELBackground(FForm);
        back->SetName("Back1");
        back->SetBackgroundStyle(bSolidcolor);
        back->SetSolidColor(colour);
        return back;
    }
    template <class T>
    T* PutLogged(const std::string& name, int x, int y) {
        T* b = Put<T>(name, x, y);
        b->OnClick = [this](TObject*) { FLog.push_back("Click"); };
        b->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { FLog.push_back("MouseDown"); };
        b->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { FLog.push_back("MouseUp"); };
        return b;
    }
};

// ---- the round button ---------------------------------------------------------

TEST_F(ShapedButtonTest, RoundButtonReactsInsideItsCircleOnly) {
    TKELRoundButton round(nullptr);
    ASSERT_EQ(round.Width(), 25);
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {
        {12, 1, true},  {12, 0, false},  {1, 1, false},  {12, 12, true}, {23, 12, true},
        {24, 12, false}, {4, 4, true},   {3, 3, false},  {20, 20, true}, {21, 21, false},
    };
    for (const Case& c : cases) EXPECT_EQ(round.IsInsideButton(c.x, c.y), c.inside) << c.x << "," << c.y;
    // The radius comes from the width alone.
    round.SetBounds(0, 0, 25, 61);
    EXPECT_TRUE(round.IsInsideButton(12, 30 - 11));
    EXPECT_FALSE(round.IsInsideButton(12, 30 - 12));
}

TEST_F(ShapedButtonTest, RoundButtonLooks) {
    FForm->SetColor(clTeal);  // not the key colour clLime
    auto* round = Put<TKELRoundButton>("Round1", 20, 20);
    auto* inset = Put<TKELRoundButton>("Round2", 60, 20);
    inset->SetButtonType(btInset);
    auto* backed = Put<TKELRoundButton>("Round3", 100, 20);
    backed->SetBackground(SolidBackground(clYellow));
    ShowForm();
    // Corners show the parent, the outline is black, the face white, the
    // bevel lit at the upper left and shaded at the lower right.
    EXPECT_EQ(PixelAt(round, 0, 0), RGBOf(clTeal));
    EXPECT_EQ(PixelAt(round, 24, 24), RGBOf(clTeal));
    EXPECT_EQ(PixelAt(round, 12, 0), RGBOf(clBlack));
    EXPECT_EQ(PixelAt(round, 0, 12), RGBOf(clBlack));
    EXPECT_EQ(PixelAt(round, 12, 12), RGBOf(clWhite));
    EXPECT_EQ(PixelAt(round, 12, 1), RGBOf(clBtnHighlight));
    EXPECT_EQ(PixelAt(round, 1, 12), RGBOf(clBtnHighlight));
    EXPECT_EQ(PixelAt(round, 12, 22), RGBOf(clBtnShadow));
    EXPECT_EQ(PixelAt(round, 22, 12), RGBOf(clBtnShadow));
    // Inset: a sunken ring in place of the black outline.
    EXPECT_EQ(PixelAt(inset, 12, 0), RGBOf(clBtnShadow));
    EXPECT_EQ(PixelAt(inset, 12, 23), RGBOf(clBtnHighlight));
    EXPECT_EQ(PixelAt(inset, 0, 0), RGBOf(clTeal));
    // A background fills the circle only.
    EXPECT_EQ(PixelAt(backed, 12, 12), RGBOf(clYellow));
    EXPECT_EQ(PixelAt(backed, 1, 1), RGBOf(clTeal));

    // The glyph sits in the middle, one pixel up; its corner colour is transparent.
    round->SetBitmap(RedGlyph(9, 7).get());
    Pump();
    EXPECT_EQ(Ink(round, clRed), Rect(8, 8, 17, 15));
    EXPECT_EQ(PixelAt(round, 8, 8), RGBOf(clWhite));

    // The key colour in the parent's pixels lets the face through them.
    round->SetUnUsedColor(clTeal);
    Pump();
    EXPECT_EQ(PixelAt(round, 0, 0), RGBOf(clWhite));
}

TEST_F(ShapedButtonTest, RoundButtonFollowsThePointerWhileHeld) {
    auto* round = PutLogged<TKELRoundButton>("Round1", 20, 20);
    ShowForm();
    auto pushedIn = [&] { return PixelAt(round, 12, 1) == RGBOf(clBtnShadow); };

    InjectPress(round, 12, 12);
    DispatchInput();  // the bevel shows at once
    EXPECT_TRUE(round->Pressed());
    EXPECT_TRUE(pushedIn());
    InjectMouseMove(At(round, 1, 1).x, At(round, 1, 1).y);
    DispatchInput();
    EXPECT_FALSE(round->Pressed());
    EXPECT_FALSE(pushedIn());
    InjectMouseMove(At(round, 10, 10).x, At(round, 10, 10).y);
    DispatchInput();
    EXPECT_TRUE(pushedIn());
    InjectRelease(round, 10, 10);
    DispatchInput();
    EXPECT_FALSE(pushedIn());
    // Its own click, from the release; the mouse events are its own business.
    EXPECT_EQ(FLog, Strings{"Click"});

    struct Case {
        const char* name;
        TInputButton button;
        TPoint press, release;
        bool clicks;
    } cases[] = {
        {"right button inside", TInputButton::Right, {12, 12}, {12, 12}, true},
        {"released in a corner", TInputButton::Left, {12, 12}, {1, 1}, false},
        {"pressed in a corner, released inside", TInputButton::Left, {1, 1}, {12, 12}, true},
        {"pressed and released in a corner", TInputButton::Left, {1, 1}, {2, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FLog.clear();
        InjectPress(round, c.press.x, c.press.y, c.button);
        DispatchInput();
        EXPECT_EQ(round->Pressed(), round->IsInsideButton(c.press.x, c.press.y));
        EXPECT_TRUE(round->Tracking());
        InjectRelease(round, c.release.x, c.release.y, c.button);
        DispatchInput();
        EXPECT_FALSE(round->Tracking());
        EXPECT_FALSE(round->Pressed());
        EXPECT_EQ(FLog, c.clicks ? Strings{"Click"} : Strings{});
    }
}

// ---- the arrow button ---------------------------------------------------------

TEST_F(ShapedButtonTest, ArrowCornersByDirection) {
    auto* arrow = Put<TKELArrowButton>("Arrow1", 20, 20);
    ShowForm();
    struct Case {
        TKELDirection direction;
        TPoint p1, p2, p3;
    } cases[] = {
        {dUp, {26, 2}, {50, 26}, {2, 26}},
        {dRight, {2, 2}, {50, 14}, {2, 26}},
        {dDown, {50, 2}, {26, 26}, {2, 2}},
        {dLeft, {50, 2}, {50, 26}, {2, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        arrow->SetButtonType(c.direction);
        Pump();
        EXPECT_EQ(arrow->P1(), c.p1);
        EXPECT_EQ(arrow->P2(), c.p2);
        EXPECT_EQ(arrow->P3(), c.p3);
    }
}

TEST_F(ShapedButtonTest, ArrowLooks) {
    auto* up = Put<TKELArrowButton>("Up", 20, 20);
    auto* backed = Put<TKELArrowButton>("Backed", 100, 20);
    backed->SetButtonType(dDown);
    backed->SetBackground(SolidBackground(clYellow));
    ShowForm();
    // Outside the triangle the parent; a white face; the bevel shaded on the
    // right and at the base, lit on the left; a black shadow two pixels down.
    EXPECT_EQ(PixelAt(up, 0, 0), RGBOf(clLime));
    EXPECT_EQ(PixelAt(up, 5, 5), RGBOf(clLime));
    EXPECT_EQ(PixelAt(up, 26, 18), RGBOf(clWhite));
    EXPECT_EQ(PixelAt(up, 26, 26), RGBOf(clBtnShadow));
    EXPECT_EQ(PixelAt(up, 38, 14), RGBOf(clBtnShadow));
    EXPECT_EQ(PixelAt(up, 14, 14), RGBOf(clBtnHighlight));
    EXPECT_EQ(PixelAt(up, 26, 27), RGBOf(clBlack));
    // A background replaces the white face.
    EXPECT_EQ(PixelAt(backed, 26, 8), RGBOf(clYellow));
    EXPECT_EQ(PixelAt(backed, 26, 1), RGBOf(clLime));

    // A thicker bevel; values past 4 are ignored.
    up->SetButtonRaise(3);
    up->SetButtonRaise(7);
    EXPECT_EQ(up->ButtonRaise(), 3);
    up->SetButtonRaise(0);
    EXPECT_EQ(up->ButtonRaise(), 3);
    Pump();
    EXPECT_EQ(PixelAt(up, 26, 25), RGBOf(clBtnShadow));

    // The glyph sits at its base, under the bevel.
    up->SetButtonRaise(1);
    up->SetBitmap(RedGlyph(8, 6).get());
    Pump();
    EXPECT_EQ(Ink(up, clRed), Rect(23, 21, 31, 26));
}

TEST_F(ShapedButtonTest, ArrowTakesPressesInsideItsTriangleOnly) {
    auto* arrow = PutLogged<TKELArrowButton>("Arrow1", 20, 20);
    arrow->SetButtonType(dLeft);
    // Before the first paint it has no triangle and takes no press.
    arrow->Perform(WM_LBUTTONDOWN, 0, MAKELPARAM(48, 14));
    EXPECT_FALSE(arrow->Pressed());
    EXPECT_EQ(arrow->Region(), nullptr);
    ShowForm();
    ASSERT_NE(arrow->Region(), nullptr);
    FLog.clear();

    // Pressed: only the bevel changes; the base line (P1 to P2) turns lit.
    EXPECT_EQ(PixelAt(arrow, 50, 14), RGBOf(clBtnShadow));
    InjectPress(arrow, 48, 14);
    DispatchInput();
    EXPECT_TRUE(arrow->Pressed());
    EXPECT_EQ(PixelAt(arrow, 50, 14), RGBOf(clBtnHighlight));
    InjectRelease(arrow, 48, 14);
    DispatchInput();
    EXPECT_FALSE(arrow->Pressed());
    EXPECT_EQ(PixelAt(arrow, 50, 14), RGBOf(clBtnShadow));
    EXPECT_EQ(FLog, (Strings{"MouseDown", "Click", "MouseUp"}));

    // In the bounds, outside the triangle: nothing at all.
    FLog.clear();
    InjectPress(arrow, 5, 3);
    InjectRelease(arrow, 5, 3);
    DispatchInput();
    EXPECT_FALSE(arrow->Pressed());
    EXPECT_TRUE(FLog.empty());
    // A right press does not push it either.
    InjectPress(arrow, 48, 14, TInputButton::Right);
    DispatchInput();
    EXPECT_FALSE(arrow->Pressed());
    InjectRelease(arrow, 48, 14, TInputButton::Right);
    Pump();

    // Pressed inside and released outside the bounds: the bevel comes back
    // without a click.
    FLog.clear();
    InjectPress(arrow, 48, 14);
    InjectRelease(arrow, 100, 14);
    DispatchInput();
    EXPECT_FALSE(arrow->Pressed());
    EXPECT_EQ(FLog, (Strings{"MouseDown", "MouseUp"}));
}

// ---- form files ---------------------------------------------------------------

TEST_F(ShapedButtonTest, PublishedInTheirOrderAndRoundTripThroughAFormFile) {
    auto names = [](const TClassInfo& cls) {
        Strings n;
        for (const TPropInfo* p : cls.Properties()) n.push_back(p->Name);
        return n;
    };
    const Strings common{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint"};
    auto with = [&](Strings own) {
        Strings all = common;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    EXPECT_EQ(names(TKELRoundButton::StaticClass()),
              with({"ButtonType", "Bitmap", "UnUsedColor", "Background", "About", "Enabled", "ParentShowHint",
                    "ShowHint", "Visible", "OnClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnMouseEnter",
                    "OnMouseExit"}));
    EXPECT_EQ(names(TKELArrowButton::StaticClass()),
              with({"ButtonType", "ButtonRaise", "Bitmap", "Background", "About", "Enabled", "ParentShowHint",
                    "ShowHint", "Visible", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnClick"}));
    TKELArrowButton fresh(nullptr);
    EXPECT_EQ(WriteComponentText(fresh),
              "object TKELArrowButton\n  Left = 0\n  Top = 0\n  Width = 52\n  Height = 28\nend\n");
    // The round button declares no defaults: its type and key colour are always stored.
    TKELRoundButton freshRound(nullptr);
    EXPECT_EQ(WriteComponentText(freshRound), "object TKELRoundButton\n  Left = 0\n  Top = 0\n  Width = 25\n"
                                              "  Height = 25\n  ButtonType = btNormal\n  UnUsedColor = clLime\nend\n");

    auto* back = SolidBackground(clYellow);
    auto* round = Put<TKELRoundButton>("Round1", 20, 20);
    round->SetButtonType(btInset);
    round->SetUnUsedColor(clFuchsia);
    round->SetBitmap(RedGlyph(5, 5).get());
    round->SetBackground(back);
    auto* arrow = Put<TKELArrowButton>("Arrow1", 60, 20);
    arrow->SetButtonType(dRight);
    arrow->SetButtonRaise(2);
    arrow->SetBackground(back);

    const std::string written = WriteComponentText(*FForm);
    for (const char* line : {"    ButtonType = btInset\n", "    UnUsedColor = clFuchsia\n", "    Bitmap.Data = {",
                             "    ButtonType = dRight\n", "    ButtonRaise = 2\n", "    Background = Back1\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << "in\n" << written;

    FForm->SetName("Original");
    std::unique_ptr<TComponent> loaded(ReadComponentText(written, FApp.get()));
    auto* form = dynamic_cast<TForm*>(loaded.get());
    ASSERT_NE(form, nullptr);
    auto* round2 = dynamic_cast<TKELRoundButton*>(form->FindComponent("Round1"));
    auto* arrow2 = dynamic_cast<TKELArrowButton*>(form->FindComponent("Arrow1"));
    auto* back2 = dynamic_cast<TKELBackground*>(form->FindComponent("Back1"));
    ASSERT_TRUE(round2 && arrow2 && back2);
    EXPECT_EQ(round2->ButtonType(), btInset);
    EXPECT_EQ(round2->UnUsedColor(), clFuchsia);
    EXPECT_EQ(round2->Bitmap()->Surface().Pixels, round->Bitmap()->Surface().Pixels);
    EXPECT_EQ(round2->Background(), back2);
    EXPECT_EQ(arrow2->ButtonType(), dRight);
    EXPECT_EQ(arrow2->ButtonRaise(), 2);
    EXPECT_EQ(arrow2->Background(), back2);
    EXPECT_EQ(WriteComponentText(*form), written);

    // Freeing the background clears both references.
    delete back2;
    EXPECT_EQ(round2->Background(), nullptr);
    EXPECT_EQ(arrow2->Background(), nullptr);
}

}  // namespace
}  // namespace tamarin::testing
