/*
 * Checks check boxes and radio buttons by comparing pixels, event logs and form file text with
 * literal expectations. A test puts its controls on the fixture's form, shows the form where
 * pixels or input matter, changes state through setters or injected input, and reads the result
 * back. The OnClick handlers that the two Put helpers install append to the shared FLog, so a test
 * comparing a whole log first clears what its own setup has logged. Pump has to come between a
 * change and the pixels or input results that depend on it.
 */
#include "controls/KELTBPButtons.h"

#include "host/core/FormFiles.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

class CheckRadioTest : public ControlsTest {
protected:
    // Logs each OnClick with the state it sees.
    TKELCheckbox* PutCheckbox(const std::string& name, int x, int y) {
        auto* box = Put<TKELCheckbox>(name, x, y);
        // The handler holds raw pointers to the fixture and the box, so both have to be alive
        // whenever a click can fire.
        box->OnClick = [this, box](TObject*) {
            // Indexed by the state's numeric value, so the order must stay that of cbUnchecked,
            // cbChecked, cbGrayed. A further state without an entry here would read past the end
            // of the array.
            static const char* const names[] = {"unchecked", "checked", "grayed"};
            FLog.push_back(box->Name() + ": " + names[box->State()]);
        };
        return box;
    }
    TKELRadiobutton* PutRadio(const std::string& name, int x, int y, int group = 0) {
        auto* radio = Put<TKELRadiobutton>(name, x, y);
        // The group is set before the handler is attached, so this setup step cannot leave an
        // entry in FLog.
        radio->SetGroupIndex(group);
        radio->OnClick = [this, radio](TObject*) {
            FLog.push_back(radio->Name() + (radio->Checked() ? ": checked" : ": unchecked"));
        };
        return radio;
    }
};

// ---- looks ------------------------------------------------------------------

TEST_F(CheckRadioTest, CheckBoxLooksCheckedUncheckedAndGreyed) {
    auto* box = PutCheckbox("Check1", 10, 10);
    // Without a caption, no text can cover a probed pixel such as (7, 10), which the push button
    // look expects in plain face colour.
    box->SetCaption("");
    ShowForm();
    // The y values in the table are absolute and hold only for this top: rows 4 to 16 have row 10
    // as their middle. A failure here stops the test before every probe below reports a misleading
    // pixel.
    ASSERT_EQ(box->IndicatorTop(), 4);  // y = 4 to 16 at the default height 20
    struct Spot {
        int x, y;
        TColor colour;
    };
    struct Case {
        TKELButtonTypeB look;
        TCheckBoxState state;
        // Probes are in the control's own coordinates, so x = 0 and x = 97 are the outermost
        // columns of a control 98 pixels wide.
        std::vector<Spot> spots;
    } cases[] = {
        // Flat: a raised one-pixel frame, a gap of face, the white box, a tick.
        {bCorvo, cbUnchecked, {{1, 10, clBtnHighlight}, {7, 4, clBtnHighlight}, {12, 10, clBtnShadow},
                               {7, 15, clBtnShadow}, {2, 10, clBtnFace}, {3, 10, clWhite}, {7, 10, clWhite}}},
        {bCorvo, cbChecked, {{3, 8, clBlack}, {3, 12, clBlack}, {4, 10, clBlack}, {6, 9, clBlack},
                             {10, 12, clWhite}, {7, 12, clWhite}, {1, 10, clBtnHighlight}}},
        // Greyed: a shadow square outlined in the frame's last colour.
        {bCorvo, cbGrayed, {{3, 6, clBtnShadow}, {7, 10, clBtnShadow}, {11, 14, clBtnShadow}, {12, 10, clBtnShadow}}},
        // Classic: the sunken two-ring box and a cross.
        {bNormal, cbUnchecked, {{1, 10, clBtnShadow}, {2, 10, clBlack}, {11, 10, clWhite}, {7, 10, clWhite}}},
        {bNormal, cbChecked, {{7, 10, clBlack}, {5, 7, clBlack}, {10, 7, clBlack}, {7, 7, clWhite}}},
        {bNormal, cbGrayed, {{3, 10, clWhite}, {7, 10, clBtnShadow}, {4, 7, clBtnShadow}}},
        // The whole control as a push button: raised, sunken while checked;
        // greyed has no mark of its own.
        {bButton, cbUnchecked, {{0, 10, clWhite}, {97, 10, clBlack}, {1, 10, clBtnHighlight}, {7, 10, clBtnFace}}},
        {bButton, cbChecked, {{0, 10, clBtnShadow}, {97, 10, clBtnHighlight}, {1, 10, clBlack}, {7, 10, clBtnFace}}},
        {bButton, cbGrayed, {{0, 10, clWhite}, {97, 10, clBlack}, {7, 10, clBtnFace}}},
    };
    // All cases run on the same box, so each one also checks that the previous look is fully
    // painted over. Both look and state are set every time, which keeps a row independent of the
    // row before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "look " << c.look << " state " << c.state);
        box->SetButtonType(c.look);
        box->SetState(c.state);
        Pump();
        // RGBOf turns system colours such as clBtnFace into the RGB value that is really on the
        // screen; the raw constant would not match a pixel.
        for (const Spot& s : c.spots) EXPECT_EQ(PixelAt(box, s.x, s.y), RGBOf(s.colour)) << s.x << "," << s.y;
    }
}

TEST_F(CheckRadioTest, ColoursAndATransparentBox) {
    auto* box = PutCheckbox("Check1", 10, 10);
    // Red, yellow, blue and aqua differ from the default mark and box colours and from each other,
    // so a mark painted with the fill colour, or a colour taken from the other control, is
    // noticed.
    box->SetCheckMarkColor(clRed);
    box->SetCheckBoxColor(clYellow);
    box->SetChecked(true);
    auto* radio = PutRadio("Radio1", 10, 40);
    radio->SetButtonType(bNormal);
    radio->SetCheckMarkColor(clBlue);
    radio->SetCheckBoxColor(clAqua);
    radio->SetChecked(true);
    ShowForm();
    // The first probe of each control lies on the mark and the second on the fill beside it. For
    // the radio these are the spots of the classic case in RadioDiamondsAndCircles: (7, 10) is in
    // the dot and (4, 10) in the white face.
    EXPECT_EQ(PixelAt(box, 3, 10), RGBOf(clRed));
    EXPECT_EQ(PixelAt(box, 7, 12), RGBOf(clYellow));
    EXPECT_EQ(PixelAt(radio, 7, 10), RGBOf(clBlue));
    EXPECT_EQ(PixelAt(radio, 4, 10), RGBOf(clAqua));

    // Transparent: the base shows inside the indicator.
    box->SetTransparentCheckbox(true);
    // The custom fill colours stay set, so yellow and aqua must now give way to the face colour.
    // The marks are probed again because transparency may remove only the fill, not the tick or
    // the dot.
    radio->SetTransparentCheckbox(true);
    Pump();
    EXPECT_EQ(PixelAt(box, 7, 12), RGBOf(clBtnFace));
    EXPECT_EQ(PixelAt(box, 3, 10), RGBOf(clRed));
    EXPECT_EQ(PixelAt(radio, 4, 10), RGBOf(clBtnFace));
    EXPECT_EQ(PixelAt(radio, 7, 10), RGBOf(clBlue));
}

TEST_F(CheckRadioTest, RadioDiamondsAndCircles) {
    auto* radio = PutRadio("Radio1", 10, 10);
    radio->SetCaption("");
    ShowForm();
    struct Spot {
        int x, y;
        TColor colour;
    };
    // The four edge probes are the midpoints of the diamond's sides: (7, 4) to (1, 10) gives (4,
    // 7), and the others give (4, 13), (10, 7) and (10, 13). The probe at (0, 10) is one pixel
    // left of the left corner and must stay untouched.
    struct Case {
        TKELButtonTypeB look;
        // The pressed look is forced through SetDown, so these cases need no mouse input.
        bool checked, down;
        std::vector<Spot> spots;
    } cases[] = {
        // The diamond (7, 4), (1, 10), (7, 16), (13, 10): lit upper left when
        // up, lit lower right when checked, black while held down.
        {bCorvo, false, false, {{4, 7, clBtnHighlight}, {4, 13, clBtnHighlight}, {10, 7, clBtnShadow},
                                {10, 13, clBtnShadow}, {7, 10, clWhite}, {5, 10, clWhite}, {0, 10, clBtnFace}}},
        {bCorvo, true, false, {{4, 7, clBtnShadow}, {10, 13, clBtnHighlight}, {7, 10, clBlack}, {5, 10, clBlack},
                               {7, 8, clBlack}, {6, 11, clBlack}, {5, 8, clWhite}}},
        {bCorvo, false, true, {{4, 7, clBlack}, {5, 7, clBlack}, {10, 13, clBlack}, {7, 10, clBtnFace}}},
        // The circle drawn line by line: a black upper-left arc, a white face,
        // a black dot when checked.
        {bNormal, false, false, {{4, 7, clBlack}, {7, 6, clBlack}, {3, 10, clBlack}, {7, 5, clBtnShadow},
                                 {2, 10, clBtnShadow}, {7, 16, clBtnShadow}, {7, 10, clWhite}, {9, 12, clWhite}}},
        {bNormal, true, false, {{7, 10, clBlack}, {9, 12, clBlack}, {8, 8, clBlack}, {4, 10, clWhite}}},
        {bButton, false, false, {{0, 10, clWhite}, {97, 10, clBlack}, {7, 10, clBtnFace}}},
        {bButton, true, false, {{0, 10, clBtnShadow}, {97, 10, clBtnHighlight}, {7, 10, clBtnFace}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "look " << c.look << " checked " << c.checked << " down " << c.down);
        radio->SetButtonType(c.look);
        radio->SetChecked(c.checked);
        // Set in every row, also when false: the third row leaves the button down, and the classic
        // rows after it expect the released look.
        radio->SetDown(c.down);
        Pump();
        for (const Spot& s : c.spots) EXPECT_EQ(PixelAt(radio, s.x, s.y), RGBOf(s.colour)) << s.x << "," << s.y;
    }
}

TEST_F(CheckRadioTest, CaptionStartsRightOfTheIndicatorAndTheFocusRectangleGoesAroundIt) {
    auto* box = PutCheckbox("Check1", 10, 10);
    box->SetCaption("Hx");
    // Exists to take the focus away from the first box, so that its focus rectangle has to
    // disappear.
    auto* other = PutCheckbox("Check2", 10, 40);
    ShowForm();
    // Pixels of the caption area not in the face colour, in the box's coordinates.
    auto inkIn = [&](const TRect& r) {
        std::optional<TRect> ink = TPixelProbe(FForm).Ink(Rect(box->Left() + r.Left, box->Top() + r.Top,
                                                               box->Left() + r.Right, box->Top() + r.Bottom),
                                                          clBtnFace);
        if (ink) OffsetRect(*ink, -box->Left(), -box->Top());
        return ink;
    };
    // Right and bottom are exclusive, so this covers columns 14 to 97, everything right of the
    // indicator. With no caption painted, value() throws and the test fails here.
    const TRect text = inkIn(Rect(14, 0, 98, 20)).value();
    // Columns 14 to 17 are the gap between indicator and caption. It is checked again with the
    // focus rectangle showing, which must not reach into it either.
    EXPECT_EQ(inkIn(Rect(14, 4, 18, 17)), std::nullopt);

    // Focused: a dotted rectangle from x = 18 along the indicator's top,
    // around the caption.
    box->SetFocus();
    Pump();
    EXPECT_TRUE(box->FocusShown());
    // The ink now covers caption and focus rectangle together, so its left and top edges are those
    // of the rectangle as long as the caption lies inside it.
    const TRect focused = inkIn(Rect(14, 0, 98, 20)).value();
    EXPECT_EQ(focused.Left, 18);
    EXPECT_EQ(focused.Top, 4);
    EXPECT_TRUE(Inside(text, focused));
    EXPECT_LT(text.Left, focused.Right);
    EXPECT_EQ(inkIn(Rect(14, 4, 18, 17)), std::nullopt);
    other->SetFocus();
    Pump();
    EXPECT_FALSE(box->FocusShown());
    // The bounds must be exactly those from before the focus came, so no dot of the rectangle may
    // remain outside the caption.
    EXPECT_EQ(inkIn(Rect(14, 0, 98, 20)), text);

    // As a push button: the caption centred, the focus rectangle 3 pixels in.
    box->SetButtonType(bButton);
    box->SetFocus();
    Pump();
    // Only the inside is searched, columns 5 to 92 and rows 5 to 14, because the focus rectangle
    // would otherwise set the bounds. The middle of a 98 pixel control is 49; the tolerance of 2
    // allows for rounding and for blank columns beside the letters.
    const TRect centred = inkIn(Rect(5, 5, 93, 15)).value();
    EXPECT_NEAR((centred.Left + centred.Right) / 2, 49, 2);
    // Strips one pixel wide pin the rectangle's sides: column 3 has ink and column 4 has none, and
    // on the right 94 has ink and 93 has none. Column 94 is 3 pixels in from the last column, 97.
    EXPECT_TRUE(inkIn(Rect(3, 4, 4, 16)).has_value());
    EXPECT_FALSE(inkIn(Rect(4, 4, 5, 16)).has_value());
    EXPECT_TRUE(inkIn(Rect(94, 4, 95, 16)).has_value());
    EXPECT_FALSE(inkIn(Rect(93, 4, 94, 16)).has_value());
    other->SetFocus();
    Pump();
    EXPECT_FALSE(inkIn(Rect(3, 4, 4, 16)).has_value());
}

// ---- input ------------------------------------------------------------------

TEST_F(CheckRadioTest, ClickRaisesOnClickOnceAfterTheChange) {
    auto* box = PutCheckbox("Check1", 10, 10);
    // Logs the state as the mouse-up handler sees it, so the order of the entries shows that the
    // change and OnClick both come before OnMouseUp.
    box->OnMouseUp = [this, box](TObject*, TMouseButton, TShiftState, int, int) {
        FLog.push_back(std::string("MouseUp: ") + (box->Checked() ? "checked" : "unchecked"));
    };
    ShowForm();
    struct Case {
        const char* name;
        TInputButton button;
        // In the box's coordinates; x = 150 lies beyond its width of 98, so that release is
        // outside.
        TPoint release;
        Strings log;
    } cases[] = {
        {"left", TInputButton::Left, {50, 10}, {"Check1: checked", "MouseUp: checked"}},
        {"left again", TInputButton::Left, {50, 10}, {"Check1: unchecked", "MouseUp: unchecked"}},
        {"right", TInputButton::Right, {50, 10}, {"Check1: checked", "MouseUp: checked"}},
        {"released outside", TInputButton::Left, {150, 10}, {"MouseUp: checked"}},
    };
    // The state carries over from row to row: unchecked, checked, unchecked, then checked by the
    // right button. The last row therefore expects "MouseUp: checked" although its own click was
    // abandoned. Reordering the rows changes the expected logs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FLog.clear();
        InjectPress(box, 50, 10, c.button);
        Pump();
        // Read between press and release: the press alone must set Down and take the focus, while
        // the log shows a change only for a release inside.
        EXPECT_TRUE(box->Down());
        EXPECT_TRUE(box->Focused());
        InjectRelease(box, c.release.x, c.release.y, c.button);
        Pump();
        EXPECT_FALSE(box->Down());
        EXPECT_EQ(FLog, c.log);
    }

    // Greyed: a click changes nothing and tells nothing.
    box->SetState(cbGrayed);
    // SetState itself raises OnClick, as StateAndCheckedSetters shows, so its entry is dropped
    // before the click.
    FLog.clear();
    ClickAt(box, 50, 10);
    EXPECT_EQ(box->State(), cbGrayed);
    // The handler asks Checked(), which is false for the greyed state, hence "unchecked" here
    // while State() is still cbGrayed.
    EXPECT_EQ(FLog, Strings{"MouseUp: unchecked"});
}

TEST_F(CheckRadioTest, StateAndCheckedSetters) {
    auto* box = PutCheckbox("Check1", 10, 10);
    // Six setter calls leave three log entries, because only a real change raises OnClick.
    // SetChecked(true) on a greyed box, SetState to the current state and SetChecked(true) on a
    // checked box all stay silent.
    box->SetState(cbGrayed);
    box->SetChecked(true);  // greyed stays greyed
    box->SetState(cbGrayed);
    EXPECT_EQ(box->State(), cbGrayed);
    EXPECT_FALSE(box->Checked());
    box->SetState(cbChecked);
    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_EQ(FLog, (Strings{"Check1: grayed", "Check1: checked", "Check1: unchecked"}));
}

TEST_F(CheckRadioTest, SpaceBarTogglesTheFocusedBox) {
    auto* box = PutCheckbox("Check1", 10, 10);
    box->OnKeyDown = [this, box](TObject*, WORD& key, TShiftState) {
        // Records whether Down was already set when the handler ran; the expected "KeyDown(down)"
        // means the box goes down before the handler is called.
        if (key == VK_SPACE) FLog.push_back(box->Down() ? "KeyDown(down)" : "KeyDown");
    };
    box->OnKeyUp = [this](TObject*, WORD& key, TShiftState) {
        if (key == VK_SPACE) FLog.push_back("KeyUp");
    };
    ShowForm();
    box->SetFocus();
    Key(VK_SPACE);
    Key(VK_SPACE);
    // Each Key call is a full press and release, with the change logged between the two key
    // handlers. The second round shows that nothing from the first press sticks and that the box
    // toggles back.
    EXPECT_EQ(FLog, (Strings{"KeyDown(down)", "Check1: checked", "KeyUp", "KeyDown(down)", "Check1: unchecked",
                             "KeyUp"}));
    EXPECT_FALSE(box->Down());
}

TEST_F(CheckRadioTest, RadioGroupsByGroupIndex) {
    auto* a = PutRadio("A", 10, 10, 0);
    auto* b = PutRadio("B", 10, 40, 0);
    auto* c = PutRadio("C", 10, 70, 1);
    ShowForm();
    // A and C can both be checked because their group indexes differ. Within group 0 the tab stop
    // belongs to the checked button, so B has none yet.
    a->SetChecked(true);
    c->SetChecked(true);
    EXPECT_TRUE(a->Checked());
    EXPECT_TRUE(c->Checked());
    EXPECT_TRUE(a->TabStop());
    EXPECT_FALSE(b->TabStop());

    // Clicking B checks it once and unchecks A without an event of A's.
    FLog.clear();
    ClickAt(b, 50, 10);
    // The exact comparison also proves the silent part: A loses its check without an "A:
    // unchecked" entry.
    EXPECT_EQ(FLog, Strings{"B: checked"});
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(c->Checked());
    EXPECT_FALSE(a->TabStop());
    EXPECT_TRUE(b->TabStop());

    // Clicking the checked one again tells nothing.
    FLog.clear();
    ClickAt(b, 50, 10);
    EXPECT_TRUE(FLog.empty());

    // A space bar press on a focused, unchecked one checks it.
    b->SetChecked(false);
    FLog.clear();
    Key(VK_SPACE);
    EXPECT_EQ(FLog, Strings{"B: checked"});
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(b->Down());
}

TEST_F(CheckRadioTest, TabIntoAGroupAndArrowsWithinIt) {
    auto* box = PutCheckbox("Check1", 10, 10);
    // The check box needs a tab stop so that Tab can leave the group and land on it later in the
    // test.
    box->SetTabStop(true);
    auto* r1 = PutRadio("R1", 10, 40);
    auto* r2 = PutRadio("R2", 10, 70);
    auto* r3 = PutRadio("R3", 10, 100);
    r2->SetChecked(true);
    ShowForm();
    box->SetFocus();
    FLog.clear();
    // R1 comes first in the group but is passed over, because R2 is checked and so holds the tab
    // stop. Arriving on a checked button logs nothing.
    Key(VK_TAB);  // onto the group's checked button, its tab stop
    EXPECT_TRUE(r2->Focused());
    EXPECT_TRUE(FLog.empty());

    Key(VK_DOWN);  // the focus checks the button it moves onto
    EXPECT_TRUE(r3->Focused());
    EXPECT_TRUE(r3->Checked());
    EXPECT_FALSE(r2->Checked());
    // From R3 the first press checks R2 and the second R1. Each move adds one entry for the button
    // reached and none for the button left.
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_TRUE(r1->Focused());
    EXPECT_TRUE(r1->Checked());
    EXPECT_FALSE(r3->Checked());
    EXPECT_EQ(FLog, (Strings{"R3: checked", "R2: checked", "R1: checked"}));
    EXPECT_TRUE(r1->TabStop());
    EXPECT_FALSE(r2->TabStop());
    EXPECT_FALSE(r3->TabStop());

    Key(VK_TAB);  // out of the group and back onto its checked button
    EXPECT_TRUE(box->Focused());
    Key(VK_TAB);
    EXPECT_TRUE(r1->Focused());
}

// ---- form files ---------------------------------------------------------------

TEST_F(CheckRadioTest, PublishedInTheirOrderAndFreshOnesStoreOnlyTheirPlace) {
    // Collects the names in published order, so the comparisons below fail on a reordered property
    // as well as on a missing or extra one.
    auto names = [](const TClassInfo& cls) {
        Strings n;
        for (const TPropInfo* p : cls.Properties()) n.push_back(p->Name);
        return n;
    };
    const Strings common{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint"};
    const Strings tail{"About", "Background", "DragCursor", "DragMode", "Font", "ParentFont", "PopupMenu", "ShowHint",
                       "TabOrder", "TabStop", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnKeyDown",
                       "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"};
    // The class's own properties stand between the placement properties and the shared tail, so a
    // test case lists only that middle part.
    auto with = [&](Strings own) {
        Strings all = common;
        all.insert(all.end(), own.begin(), own.end());
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    EXPECT_EQ(names(TKELCheckbox::StaticClass()),
              with({"State", "Checked", "Down", "ButtonType", "CheckMarkColor", "CheckBoxColor", "TransparentCheckbox",
                    "Font3D", "Caption"}));
    EXPECT_EQ(names(TKELRadiobutton::StaticClass()),
              with({"Checked", "GroupIndex", "Down", "ButtonType", "CheckMarkColor", "CheckBoxColor",
                    "TransparentCheckbox", "Font3D", "Caption"}));

    // Every declared default is the value the constructor gives.
    TKELCheckbox box(nullptr);
    EXPECT_EQ(WriteComponentText(box), "object TKELCheckbox\n  Left = 0\n  Top = 0\n  Width = 98\n  Height = 20\nend\n");
    TKELRadiobutton radio(nullptr);
    EXPECT_EQ(WriteComponentText(radio),
              "object TKELRadiobutton\n  Left = 0\n  Top = 0\n  Width = 98\n  Height = 20\nend\n");
}

TEST_F(CheckRadioTest, FormFileRoundTrip) {
    // Made with Put rather than the helpers, so no OnClick handler is attached when the form is
    // written.
    auto* box = Put<TKELCheckbox>("Check1", 10, 10);
    box->SetCaption("Remember me");
    box->SetState(cbGrayed);
    box->SetButtonType(bNormal);
    box->SetCheckMarkColor(clRed);
    box->SetTransparentCheckbox(true);
    box->Font3D()->SetOffset(2);
    auto* r1 = Put<TKELRadiobutton>("Radio1", 10, 40);
    r1->SetGroupIndex(3);
    r1->SetChecked(true);
    r1->SetCheckBoxColor(clYellow);
    auto* r2 = Put<TKELRadiobutton>("Radio2", 10, 70);
    r2->SetGroupIndex(3);
    r2->SetButtonType(bButton);

    const std::string written = WriteComponentText(*FForm);
    // The four leading spaces fit a property of a control directly on the form. The search shows
    // only that a line occurs somewhere; the checks after loading show which control it belongs
    // to.
    for (const char* line : {"    Caption = 'Remember me'\n", "    State = cbGrayed\n", "    ButtonType = bNormal\n",
                             "    CheckMarkColor = clRed\n", "    TransparentCheckbox = True\n",
                             "    Font3D.Offset = 2\n", "    Checked = True\n", "    GroupIndex = 3\n",
                             "    CheckBoxColor = clYellow\n", "    ButtonType = bButton\n", "    TabStop = True\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << "in\n" << written;

    // The text was written under the old name, so the loaded form takes that name. Renaming the
    // first form keeps two forms of one name from meeting under the same application.
    FForm->SetName("Original");
    std::unique_ptr<TComponent> loaded(ReadComponentText(written, FApp.get()));
    auto* form = dynamic_cast<TForm*>(loaded.get());
    ASSERT_NE(form, nullptr);
    auto* box2 = dynamic_cast<TKELCheckbox*>(form->FindComponent("Check1"));
    auto* r1b = dynamic_cast<TKELRadiobutton*>(form->FindComponent("Radio1"));
    auto* r2b = dynamic_cast<TKELRadiobutton*>(form->FindComponent("Radio2"));
    ASSERT_TRUE(box2 && r1b && r2b);
    EXPECT_EQ(box2->Caption(), "Remember me");
    EXPECT_EQ(box2->State(), cbGrayed);
    EXPECT_EQ(box2->ButtonType(), bNormal);
    EXPECT_EQ(box2->CheckMarkColor(), clRed);
    EXPECT_TRUE(box2->TransparentCheckbox());
    EXPECT_EQ(box2->Font3D()->Offset(), 2);
    EXPECT_TRUE(r1b->Checked());
    EXPECT_TRUE(r1b->TabStop());
    EXPECT_EQ(r1b->GroupIndex(), 3);
    EXPECT_EQ(r1b->CheckBoxColor(), clYellow);
    // Radio2 shares group 3 with the checked Radio1, so loading must leave it unchecked.
    EXPECT_FALSE(r2b->Checked());
    EXPECT_EQ(r2b->ButtonType(), bButton);
    // Writing the loaded form again must give the identical text, which also covers stored
    // properties that are not compared one by one above.
    EXPECT_EQ(WriteComponentText(*form), written);
}

}  // namespace
}  // namespace tamarin::testing
