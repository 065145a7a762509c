/*
 * Drives push buttons, check boxes, radio buttons and radio groups with injected mouse and
 * keyboard input, then checks their states, the events they fire and the pixels they paint.
 * Handlers append to the shared list Events(), which a test clears between stages so that each
 * comparison starts empty. Most tests place controls, show the form, send input and compare; the
 * modal tests instead inject their input from inside the running modal loop. Pixel checks use the
 * control's own coordinates and are made with the focus deliberately placed, since focus changes
 * what is drawn.
 */
#include "host/stdctrls/StdButtons.h"

#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"
#include "tests/vcl/TestControls.h"

namespace tamarin::testing {
namespace {

class StdButtonsTest : public FormTest {
protected:
    StdButtonsTest() : FormTest(320, 240) {}
    // The box of the pixels of colour inside control c, frames left out.
    std::optional<TRect> TextInk(TControl* c, TColor color) const { return Ink(c, color, 4); }
    // The events Log recorded (the test boxes log their own too).
    static Strings Logged() {
        // Entries are picked by their suffix and keep the order in which they arrived, so the
        // result can be compared with an exact sequence.
        Strings out;
        for (const std::string& e : Events())
            if (e.find(":down") != e.npos || e.find(":up") != e.npos || e.find(":click") != e.npos) out.push_back(e);
        return out;
    }
    // The name is copied into the handlers when this is called, so a later rename would not show
    // in the log. Handlers already set on the control for these three events are replaced.
    void Log(TControl* c) {
        const std::string n = c->Name();
        c->OnMouseDown = [n](TObject*, TMouseButton, TShiftState, int, int) { Events().push_back(n + ":down"); };
        c->OnMouseUp = [n](TObject*, TMouseButton, TShiftState, int, int) { Events().push_back(n + ":up"); };
        c->OnClick = [n](TObject*) { Events().push_back(n + ":click"); };
    }
};

// ---- TButton ---------------------------------------------------------------

TEST_F(StdButtonsTest, ButtonClicksBetweenPressAndReleaseOnlyWhenReleasedInside) {
    auto* b = Put<TButton>("B", 20, 20, 75, 25);
    Log(b);
    ShowForm();
    ClickAt(b, 10, 10);
    EXPECT_EQ(Events(), (Strings{"B:down", "B:click", "B:up"}));
    // The click also moved the focus to the button, not just the press.
    EXPECT_TRUE(b->Focused());

    // Dragged out: the face comes back up and the release does not click.
    Events().clear();
    // A second passes on the test clock so that this press stands apart from the click above and
    // does not pair with it as a double click.
    FClock.Advance(1000);
    Press(b, 10, 10);
    EXPECT_TRUE(b->Pressed());
    // At x = 200 the pointer is far outside the 75 pixel wide button, yet the button still gets
    // the moves: the press holds the mouse until the release, and Pressed follows the pointer out
    // and in.
    MoveTo(b, 200, 10);
    EXPECT_FALSE(b->Pressed());
    MoveTo(b, 12, 12);
    EXPECT_TRUE(b->Pressed());
    MoveTo(b, 200, 10);
    Release(b, 200, 10);
    EXPECT_EQ(Events(), (Strings{"B:down", "B:up"}));
}

TEST_F(StdButtonsTest, ButtonFacesUpDefaultPressedAndFocused) {
    auto* box = Put<TTestBox>("Box", 200, 20, 50, 50);  // takes the focus: no button has it
    auto* b = Put<TButton>("B", 20, 20, 75, 25);
    b->SetCaption("X");
    ShowForm();
    box->SetFocus();
    Pump();
    const int w = b->Width(), h = b->Height();
    // Up: the raised edge.
    EXPECT_EQ(Px(b, 0, 0), Rgb(cl3DLight));
    EXPECT_EQ(Px(b, 1, 1), Rgb(clBtnHighlight));
    // The raised edge is two lines thick: 3D light then highlight at the top left, dark shadow
    // then shadow at the bottom right. Both corners are sampled from the outside in.
    EXPECT_EQ(Px(b, w - 1, h - 1), Rgb(cl3DDkShadow));
    EXPECT_EQ(Px(b, w - 2, h - 2), Rgb(clBtnShadow));
    EXPECT_EQ(Px(b, 5, 5), Rgb(clBtnFace));
    // The optional is unwrapped directly, so a button that painted no caption fails here rather
    // than in the later comparison.
    const TRect upText = TextInk(b, clBtnText).value();
    ASSERT_GT(upText.Right, upText.Left);

    // Default: a black frame outside the edge.
    b->SetDefault(true);
    Pump();
    EXPECT_EQ(Px(b, 0, 0), Rgb(clWindowFrame));
    EXPECT_EQ(Px(b, w - 1, 0), Rgb(clWindowFrame));
    // The black frame pushes the raised edge in by one pixel: the colours seen at 0, 0 and w - 1,
    // h - 1 before are now at 1, 1 and w - 2, h - 2.
    EXPECT_EQ(Px(b, 1, 1), Rgb(cl3DLight));
    EXPECT_EQ(Px(b, w - 2, h - 2), Rgb(cl3DDkShadow));

    // Held down: frame, a shadow line, the caption one pixel down-right.
    Press(b, 30, 10);
    EXPECT_EQ(Px(b, 0, 0), Rgb(clWindowFrame));
    EXPECT_EQ(Px(b, 1, 1), Rgb(clBtnShadow));
    EXPECT_EQ(Px(b, w - 2, h - 2), Rgb(clBtnShadow));
    EXPECT_EQ(Px(b, 2, 2), Rgb(clBtnFace));
    const TRect downText = TextInk(b, clBtnText).value();
    EXPECT_EQ(downText.Left, upText.Left + 1);
    EXPECT_EQ(downText.Top, upText.Top + 1);
    Release(b, 30, 10);

    // Focused: the dotted rectangle four pixels in, every other pixel inverted.
    ASSERT_TRUE(b->Focused());
    // Eight neighbouring pixels of the dotted line are counted, not matched one by one, so the
    // test does not depend on which pixel the pattern starts with. Four of each kind is what
    // alternation gives.
    int inverted = 0, plain = 0;
    for (int x = 6; x < 14; ++x) (Px(b, x, 4) == Rgb(clBtnFace) ? plain : inverted)++;
    EXPECT_EQ(inverted, 4);
    EXPECT_EQ(plain, 4);
    // The row just inside the line is still plain face, so the rectangle is one pixel thick here.
    EXPECT_EQ(Px(b, 10, 5), Rgb(clBtnFace));
}

TEST_F(StdButtonsTest, DisabledButtonIsEmbossedAndNeverClicks) {
    auto* b = Put<TButton>("B", 20, 20, 75, 25);
    b->SetCaption("Stop");
    b->SetDefault(true);
    Log(b);
    b->SetEnabled(false);
    ShowForm();
    EXPECT_FALSE(TextInk(b, clBtnText));  // no text in the normal colour
    // TextInk has to skip the outer pixels here, because the button's raised edge is drawn in
    // these same two colours and would be taken for part of the caption.
    const TRect light = TextInk(b, clBtnHighlight).value(), dark = TextInk(b, clBtnShadow).value();
    // The embossed caption: shadow letters with highlight one pixel lower right.
    ASSERT_GT(light.Right, light.Left);
    EXPECT_EQ(light.Left, dark.Left + 1);
    EXPECT_EQ(light.Bottom, dark.Bottom + 1);
    ClickAt(b, 10, 10);
    // The button is also the default one, so Return would reach it if it were enabled.
    Key(VK_RETURN);
    Key(VK_SPACE);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(b->Focused());
}

TEST_F(StdButtonsTest, SpaceOnAFocusedButtonPressesAndClicksOnRelease) {
    auto* b = Put<TButton>("B", 20, 20, 75, 25);
    Log(b);
    ShowForm();
    b->SetFocus();
    // Key down and key up are sent separately so that the held state between them can be checked.
    InjectKeyDown(VK_SPACE);
    Pump();
    EXPECT_TRUE(b->Pressed());
    EXPECT_EQ(Px(b, 1, 1), Rgb(clBtnShadow));
    EXPECT_TRUE(Events().empty());
    InjectKeyUp(VK_SPACE);
    Pump();
    EXPECT_FALSE(b->Pressed());
    // A press from the keyboard gives a click alone, with no mouse events around it.
    EXPECT_EQ(Events(), Strings{"B:click"});
}

TEST_F(StdButtonsTest, ReturnGoesToTheFocusedButtonElseTheDefaultEscapeToCancel) {
    auto* box = Put<TTestBox>("Box", 200, 20, 50, 50);
    auto* ok = Put<TButton>("Ok", 20, 20, 75, 25);
    auto* cancel = Put<TButton>("Cancel", 20, 50, 75, 25);
    auto* other = Put<TButton>("Other", 20, 80, 75, 25);
    ok->SetDefault(true);
    cancel->SetCancel(true);
    for (TControl* c : {static_cast<TControl*>(ok), static_cast<TControl*>(cancel), static_cast<TControl*>(other)})
        Log(c);
    ShowForm();
    box->SetFocus();
    Pump();
    // The default button counts as active while the focus is on a control that is not a button.
    EXPECT_TRUE(ok->IsActive());
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    // Logged is used in place of Events because the test box, which has the focus, writes entries
    // of its own.
    EXPECT_EQ(Logged(), (Strings{"Ok:click", "Cancel:click"}));

    // A focused button takes Return (and the default frame) from the default one.
    Events().clear();
    other->SetFocus();
    Pump();
    EXPECT_FALSE(ok->IsActive());
    EXPECT_EQ(Px(ok, 0, 0), Rgb(cl3DLight));
    EXPECT_EQ(Px(other, 0, 0), Rgb(clWindowFrame));
    Key(VK_RETURN);
    EXPECT_EQ(Logged(), Strings{"Other:click"});
    // Once the focus leaves the buttons, the default frame goes back to the button marked as
    // default.
    box->SetFocus();
    Pump();
    EXPECT_EQ(Px(ok, 0, 0), Rgb(clWindowFrame));
}

// One way of ending the modal loop and the result it must give. The text is compared literally in
// the idle hook to choose the input, and whatever is not "Return", "Escape" or "click Ok" ends in
// a click on Cancel, so a new way needs a branch there.
struct ModalCase {
    const char* what;
    TModalResult expected;
};

class ModalButtonsTest : public StdButtonsTest, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalButtonsTest, ButtonsEndTheModalLoopWithTheirModalResult) {
    const ModalCase& c = GetParam();
    Put<TTestBox>("Box", 200, 20, 50, 50);
    auto* ok = Put<TButton>("Ok", 20, 20, 75, 25);
    auto* cancel = Put<TButton>("Cancel", 20, 50, 75, 25);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    // The value -1 is neither mrOk nor mrCancel, so the check after the loop fails if OnClick did
    // not run.
    TModalResult seenInClick = -1;
    ok->OnClick = [&](TObject*) { seenInClick = FForm->ModalResult(); };
    // The copied handler refers to the same variable, so either button records its result there.
    cancel->OnClick = ok->OnClick;
    const std::string what = c.what;
    int turns = 0;
    // ShowModal does not return until the form closes, so the input cannot follow it in the test
    // body and is sent from this hook while the loop runs.
    SetModalIdleHook([&](TCustomForm*) {
        // Only the first idle turn sends input; without the count, each further turn would send it
        // again.
        if (++turns > 1) return;
        if (what == "Return") InjectKeyDown(VK_RETURN), InjectKeyUp(VK_RETURN);
        else if (what == "Escape") InjectKeyDown(VK_ESCAPE), InjectKeyUp(VK_ESCAPE);
        else {
            // Injected mouse input takes screen coordinates, so the point ten pixels into the
            // button is converted while the form is showing.
            TPoint p = (what == "click Ok" ? ok : cancel)->ClientToScreen({10, 10});
            InjectMouseDown(TInputButton::Left, p.x, p.y);
            InjectMouseUp(TInputButton::Left, p.x, p.y);
        }
    });
    EXPECT_EQ(FForm->ShowModal(), c.expected);
    EXPECT_EQ(seenInClick, c.expected);  // set before OnClick runs
    EXPECT_FALSE(FForm->Visible());
}

// Each result is reached twice: by the key that the Default or Cancel property answers, and by a
// click on the button itself.
INSTANTIATE_TEST_SUITE_P(Ways, ModalButtonsTest,
                         ::testing::Values(ModalCase{"Return", mrOk}, ModalCase{"Escape", mrCancel},
                                           ModalCase{"click Ok", mrOk}, ModalCase{"click Cancel", mrCancel}));

// ---- TCheckBox -------------------------------------------------------------

TEST_F(StdButtonsTest, CheckBoxCyclesByClickAndSpaceIncludingGrayed) {
    auto* cb = Put<TCheckBox>("Cb", 20, 20, 120, 17);
    cb->SetCaption("Check");
    int clicks = 0;
    cb->OnClick = [&](TObject*) { ++clicks; };
    ShowForm();
    ClickAt(cb, 5, 8);
    EXPECT_EQ(cb->State(), cbChecked);
    EXPECT_TRUE(cb->Checked());
    EXPECT_TRUE(cb->Focused());
    // The mouse click checked the box and gave it the focus, so Space now reaches it and takes the
    // check away again.
    Key(VK_SPACE);
    EXPECT_EQ(cb->State(), cbUnchecked);
    EXPECT_EQ(clicks, 2);

    cb->SetAllowGrayed(true);
    std::vector<TCheckBoxState> seen;
    // Three presses go once round the cycle: from unchecked to grayed, to checked and back to
    // unchecked. Each fires OnClick, so the count goes from 2 to 5.
    for (int i = 0; i < 3; ++i) {
        Key(VK_SPACE);
        seen.push_back(cb->State());
    }
    EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
    EXPECT_EQ(clicks, 5);

    // A change from code is a click too; setting the same state is not.
    cb->SetChecked(true);
    cb->SetChecked(true);
    // The first call raises the count from 5 to 6. The second finds the box already checked and
    // adds nothing.
    EXPECT_EQ(clicks, 6);
    // Released outside: no change.
    FClock.Advance(1000);
    Press(cb, 5, 8);
    // The box is 17 pixels high, so y = 100 is well below it.
    MoveTo(cb, 5, 100);
    Release(cb, 5, 100);
    EXPECT_EQ(cb->State(), cbChecked);
}

TEST_F(StdButtonsTest, CheckBoxDrawsTheMarkTheGrayedMarkAndTheFocusAroundTheCaption) {
    auto* cb = Put<TCheckBox>("Cb", 20, 20, 120, 17);
    auto* right = Put<TCheckBox>("Right", 20, 60, 120, 17);
    right->SetAlignment(taLeftJustify);
    right->SetChecked(true);
    cb->SetCaption("Check");
    ShowForm();
    // The 13 pixel box is centred in the 17 pixel control, which leaves (17 - 13) / 2 = 2 rows
    // above it.
    const int top = (17 - 13) / 2;
    // Coordinates are counted from the corner of the box. The left argument is where the box
    // starts in the control: 0 normally, 120 - 13 = 107 when it stands on the right.
    auto boxPx = [&](TControl* c, int left, int x, int y) { return Px(c, left + x, top + y); };
    EXPECT_EQ(boxPx(cb, 0, 0, 0), Rgb(clBtnShadow));
    EXPECT_EQ(boxPx(cb, 0, 1, 1), Rgb(cl3DDkShadow));
    EXPECT_EQ(boxPx(cb, 0, 12, 12), Rgb(clBtnHighlight));
    EXPECT_EQ(boxPx(cb, 0, 6, 6), Rgb(clWindow));
    cb->SetChecked(true);
    Pump();
    // These points lie on the tick and the next list lies just off it. In column 3, for example,
    // rows 5 and 7 are marked while rows 4 and 8 keep the window colour.
    for (auto [x, y] : {std::pair{3, 5}, {3, 7}, {5, 7}, {5, 9}, {6, 8}, {9, 3}, {9, 5}})
        EXPECT_EQ(boxPx(cb, 0, x, y), Rgb(clWindowText)) << x << "," << y;
    for (auto [x, y] : {std::pair{3, 4}, {3, 8}, {9, 6}, {2, 5}, {10, 3}})
        EXPECT_EQ(boxPx(cb, 0, x, y), Rgb(clWindow)) << x << "," << y;
    cb->SetAllowGrayed(true);
    cb->SetState(cbGrayed);
    Pump();
    // The same tick pixel is now shadow coloured, and a pixel beside the tick shows face in place
    // of window.
    EXPECT_EQ(boxPx(cb, 0, 6, 8), Rgb(clBtnShadow));
    EXPECT_EQ(boxPx(cb, 0, 3, 4), Rgb(clBtnFace));
    // The box on the right of a left-justified one.
    EXPECT_EQ(boxPx(right, 120 - 13, 6, 8), Rgb(clWindowText));
    EXPECT_EQ(boxPx(right, 120 - 13, 0, 0), Rgb(clBtnShadow));

    // The focus rectangle goes around the caption, not the box.
    const TRect text = cb->CaptionRect();
    EXPECT_GE(text.Left, 13);
    cb->SetFocus();
    Pump();
    int dots = 0;
    // Scans the row just above the caption, one pixel wider on both sides. Every other pixel
    // should differ from the face: a caption 30 wide gives 32 pixels, about 16 of them changed,
    // and at least 15 are asked for.
    for (int x = text.Left - 1; x < text.Right + 1; ++x) dots += Px(cb, x, text.Top - 1) != Rgb(clBtnFace);
    EXPECT_GE(dots, (text.Right - text.Left) / 2);
}

// ---- TRadioButton ----------------------------------------------------------

class RadioTest : public StdButtonsTest {
protected:
    // All three are placed directly on the form, and the shared parent is what makes them one
    // group.
    TRadioButton* FRadio[3] = {};
    // Records in order which buttons fired OnClick, whether from the mouse, the keyboard or code.
    Strings FClicks;
    void SetUp() override {
        StdButtonsTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            FRadio[i] = Put<TRadioButton>("R" + std::to_string(i), 20, 20 + 20 * i, 100, 17);
            FRadio[i]->SetCaption("Choice " + std::to_string(i));
            // The index is captured by value, since the loop variable is gone by the time a
            // handler runs.
            FRadio[i]->OnClick = [this, i](TObject*) { FClicks.push_back("R" + std::to_string(i)); };
        }
        ShowForm();
    }
    std::vector<bool> States() const { return {FRadio[0]->Checked(), FRadio[1]->Checked(), FRadio[2]->Checked()}; }
};

TEST_F(RadioTest, CheckingOneUnchecksItsSiblings) {
    auto* other = Put<TTestBox>("Other", 200, 0, 100, 100);
    // This one is a child of the test box rather than of the form, which keeps it out of the group
    // of three.
    auto* foreign = Add<TRadioButton>(other, "Foreign", 5, 5, 80, 17);
    foreign->SetChecked(true);
    ClickAt(FRadio[1], 5, 8);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    FRadio[2]->SetChecked(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(foreign->Checked());  // another parent, another group
    // R1 comes from the mouse and R2 from code. The buttons that lose their check on the way add
    // no entry.
    EXPECT_EQ(FClicks, (Strings{"R1", "R2"}));
    // Only the checked one is a tab stop.
    EXPECT_FALSE(FRadio[1]->TabStop());
    EXPECT_TRUE(FRadio[2]->TabStop());
    // Clicking the checked one again changes nothing.
    FClock.Advance(1000);
    // A radio button cannot be unchecked by clicking it, so neither the state nor the click list
    // changes.
    ClickAt(FRadio[2], 5, 8);
    EXPECT_EQ(FClicks.size(), 2u);
}

TEST_F(RadioTest, ArrowKeysMoveWithinTheGroupAndCheck) {
    FRadio[0]->SetChecked(true);
    FRadio[0]->SetFocus();
    Pump();
    Key(VK_DOWN);
    EXPECT_TRUE(FRadio[1]->Focused());
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    // Right moves forward just as Down does, here from the second button to the third, so the next
    // Down has to wrap to the first.
    Key(VK_RIGHT);
    Key(VK_DOWN);  // wraps
    EXPECT_TRUE(FRadio[0]->Focused());
    // Up wraps too, from the first button back to the last.
    Key(VK_UP);
    EXPECT_TRUE(FRadio[2]->Focused());
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    FRadio[1]->SetEnabled(false);  // skipped
    Key(VK_UP);
    EXPECT_TRUE(FRadio[0]->Focused());
    // The first R0 is the SetChecked call above. The rest are one entry for each key: Down, Right,
    // Down, Up, and the Up that passes over the disabled button.
    EXPECT_EQ(FClicks, (Strings{"R0", "R1", "R2", "R0", "R2", "R0"}));
}

TEST_F(RadioTest, RoundBoxAndDotPixels) {
    FRadio[1]->SetChecked(true);
    Pump();
    const int top = (17 - 13) / 2;
    auto boxPx = [&](int i, int x, int y) { return Px(FRadio[i], x, top + y); };
    EXPECT_EQ(boxPx(0, 0, 4), Rgb(clBtnShadow));
    EXPECT_EQ(boxPx(0, 4, 0), Rgb(clBtnShadow));
    // The ring is lit from the top left: its left and top are shadow, while the lower right is
    // highlight outside and 3D light inside.
    EXPECT_EQ(boxPx(0, 11, 7), Rgb(clBtnHighlight));
    EXPECT_EQ(boxPx(0, 1, 4), Rgb(cl3DDkShadow));
    EXPECT_EQ(boxPx(0, 10, 7), Rgb(cl3DLight));
    EXPECT_EQ(boxPx(0, 0, 0), Rgb(clBtnFace));  // outside the circle
    EXPECT_EQ(boxPx(0, 5, 5), Rgb(clWindow));
    // One pixel from each side of a dot that spans columns and rows 4 to 7.
    for (auto [x, y] : {std::pair{5, 4}, {4, 5}, {7, 6}, {6, 7}}) EXPECT_EQ(boxPx(1, x, y), Rgb(clWindowText));
    EXPECT_EQ(boxPx(1, 4, 4), Rgb(clWindow));  // the dot's corners are cut
    EXPECT_EQ(boxPx(1, 3, 5), Rgb(clWindow));
}

// ---- TRadioGroup -----------------------------------------------------------

TEST_F(StdButtonsTest, RadioGroupItemIndexFollowsClicksAndItems) {
    auto* g = Put<TRadioGroup>("Group", 10, 10, 200, 100);
    g->SetCaption("Size");
    for (const char* s : {"Small", "Medium", "Large"}) g->Items()->Add(s);
    int clicks = 0;
    g->OnClick = [&](TObject*) { ++clicks; };
    ShowForm();
    ASSERT_EQ(g->ButtonCount(), 3);
    EXPECT_EQ(g->ItemIndex(), -1);
    TRadioButton* medium = g->Buttons(1);
    EXPECT_EQ(medium->Caption(), "Medium");
    // The group owns its buttons, so they are not components of the form. The round trip test at
    // the end depends on this.
    EXPECT_EQ(medium->Owner(), g);
    ClickAt(medium, 5, medium->Height() / 2);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // The click left the focus on the middle button, so the arrow key moves the choice on inside
    // the group, and this counts as a click of the group.
    Key(VK_DOWN);
    EXPECT_EQ(g->ItemIndex(), 2);
    EXPECT_EQ(clicks, 2);

    // From code: the buttons follow, OnClick does not.
    g->SetItemIndex(0);
    EXPECT_TRUE(g->Buttons(0)->Checked());
    EXPECT_FALSE(g->Buttons(2)->Checked());
    // This differs from the check box and the single radio button, where a change from code does
    // fire OnClick.
    EXPECT_EQ(clicks, 2);
    // An index past the end is cut back to the last item, so 7 becomes 2 with three items.
    g->SetItemIndex(7);
    EXPECT_EQ(g->ItemIndex(), 2);
    // The deleted item was the chosen one and the last, so the index falls back to the new last
    // item, 1.
    g->Items()->Delete(2);
    EXPECT_EQ(g->ButtonCount(), 2);
    EXPECT_EQ(g->ItemIndex(), 1);

    // Two columns: the second starts half way across.
    g->Items()->Add("Huge");
    g->SetColumns(2);
    EXPECT_EQ(g->Buttons(0)->Left(), 8);
    // The second column starts at 8 + 95 = 103. Three items in two columns need two rows and fill
    // downwards, so items 0 and 1 share the first column and item 2 tops the second.
    EXPECT_EQ(g->Buttons(2)->Left(), 8 + (200 - 10) / 2);
    EXPECT_EQ(g->Buttons(2)->Top(), g->Buttons(0)->Top());
    EXPECT_GT(g->Buttons(1)->Top(), g->Buttons(0)->Top());
    // The frame: shadow then highlight on the left edge below the caption.
    EXPECT_EQ(Px(g, 0, 50), Rgb(clBtnShadow));
    EXPECT_EQ(Px(g, 1, 50), Rgb(clBtnHighlight));
}

// ---- form files ------------------------------------------------------------

TEST_F(StdButtonsTest, FormFileRoundTrip) {
    auto* b = Put<TButton>("OkButton", 10, 10, 75, 25);
    b->SetCaption("&OK");
    b->SetDefault(true);
    b->SetModalResult(mrOk);
    auto* cb = Put<TCheckBox>("Check", 10, 40, 100, 17);
    cb->SetCaption("Maybe");
    cb->SetAllowGrayed(true);
    cb->SetState(cbGrayed);
    cb->SetAlignment(taLeftJustify);
    auto* rb = Put<TRadioButton>("Radio", 10, 60, 100, 17);
    rb->SetChecked(true);
    auto* g = Put<TRadioGroup>("Group", 120, 10, 150, 90);
    g->Items()->Add("One");
    g->Items()->Add("Two");
    // The items have to be there first: an index is held within the number of items, so setting it
    // on an empty group would not keep 1.
    g->SetItemIndex(1);
    g->SetColumns(2);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Default = True"), std::string::npos) << text;
    EXPECT_NE(text.find("State = cbGrayed"), std::string::npos) << text;
    // The group's own buttons are not streamed: one radio button object only.
    EXPECT_EQ(text.find(": TRadioButton"), text.rfind(": TRadioButton")) << text;
    // The reader creates the root component itself here, and the unique pointer deletes it
    // together with the components it owns.
    std::unique_ptr<TComponent> back(ReadComponentText(text, nullptr));
    EXPECT_EQ(WriteComponentText(*back), text);
    auto* g2 = dynamic_cast<TRadioGroup*>(back->FindComponent("Group"));
    ASSERT_TRUE(g2);
    EXPECT_EQ(g2->ItemIndex(), 1);
    // The buttons were not in the text, so reading has to build them again from the items and
    // check the one that the item index names.
    ASSERT_EQ(g2->ButtonCount(), 2);
    EXPECT_TRUE(g2->Buttons(1)->Checked());
    auto* cb2 = dynamic_cast<TCheckBox*>(back->FindComponent("Check"));
    ASSERT_TRUE(cb2);
    EXPECT_EQ(cb2->State(), cbGrayed);
}

}  // namespace
}  // namespace tamarin::testing
