/*
 * Presses a push button by injected mouse and keyboard input or by direct messages, then checks
 * the state it reports, the pixels on the form and the order of its events in FLog. DispatchInput
 * delivers input without painting, so pixels read after it show what the press itself drew; Pump
 * lets pending paints run as well. Event handlers look at the button while they run, which is how
 * the log tells whether it was captured, raised or pressed at that moment. A second fixture adds a
 * shared TKELBackground and records which controls are invalidated.
 */
#include "controls/KELTButton.h"

#include "foundation/KELOwner.h"
#include "host/core/FormFiles.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

class KELButtonTest : public ControlsTest {
protected:
    TKELButton* FButton = nullptr;
    void SetUp() override {
        ControlsTest::SetUp();
        FButton = Put<TKELButton>("Button1", 20, 20, 100, 30);
        FButton->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            // Capture is looked up inside the handler, so "(captured)" means the button held the
            // mouse before OnMouseDown was told.
            FLog.push_back(GetCaptureControl() == FButton ? "MouseDown(captured)" : "MouseDown");
        };
        FButton->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { FLog.push_back("MouseUp"); };
        FButton->OnClick = [this](TObject*) {
            // The button pops up before its click is told.
            FLog.push_back(IsRaised() ? "Click" : "Click(still pressed)");
        };
        FButton->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
            // Other keys are left out of the log. The plain form means the handler ran before the
            // button went down; "(pressed)" appears when a repeat arrives while it is held.
            if (key == VK_SPACE) FLog.push_back(FButton->Pressed() ? "KeyDown(pressed)" : "KeyDown");
        };
        FButton->OnKeyUp = [this](TObject*, WORD& key, TShiftState) {
            if (key == VK_SPACE) FLog.push_back("KeyUp");
        };
    }
    // One corner pixel tells the two states apart: highlight when up, black when pushed. It is
    // read from the window, so it shows what has been drawn and not what Pressed() says.
    bool IsRaised() const { return PixelAt(FButton, 0, 0) == RGBOf(clBtnHighlight); }
    bool IsPushed() const { return PixelAt(FButton, 0, 0) == RGBOf(clBlack); }

    // The first and last pixel of colour in (2, 2)-(Width - 2, Height - 2),
    // in reading order.
    std::pair<TPoint, TPoint> FirstAndLast(TColor colour) const {
        // Leaves out the two-pixel border, whose highlight, shadow and black could be mistaken for
        // text. The result is no bounding box: first is the leftmost match in the topmost matching
        // row, last the rightmost in the lowest. Both stay (-1, -1) when the colour is absent.
        TSurface s = CaptureWindowPixels(FForm->Handle(), false);
        const auto want = std::uint32_t(ColorToRGB(colour));
        TPoint first{-1, -1}, last{-1, -1};
        for (int y = 2; y < FButton->Height() - 2; ++y)
            for (int x = 2; x < FButton->Width() - 2; ++x)
                if ((s.At(FButton->Left() + x, FButton->Top() + y) & 0xFFFFFF) == want) {
                    if (first.x < 0) first = {x, y};
                    last = {x, y};
                }
        return {first, last};
    }
};

TEST_F(KELButtonTest, RaisedAndPushedBordersAreDrawnAtOnceByThePress) {
    ShowForm();
    struct Spot {
        int x, y;
        TColor up, pushed;
    };
    // Raised, the outer line is highlight at top and left and black at bottom and right, with a
    // shadow line inside the latter two. Pushed, top and left turn black with shadow inside, and
    // the bottom and right keep a single shadow line. The middle stays face in both.
    const Spot spots[] = {
        {0, 0, clBtnHighlight, clBlack},      {50, 0, clBtnHighlight, clBlack},     {0, 15, clBtnHighlight, clBlack},
        {99, 15, clBlack, clBtnShadow},       {50, 29, clBlack, clBtnShadow},       {98, 15, clBtnShadow, clBtnFace},
        {50, 28, clBtnShadow, clBtnFace},     {1, 1, clBtnFace, clBtnShadow},       {50, 1, clBtnFace, clBtnShadow},
        {1, 15, clBtnFace, clBtnShadow},      {50, 15, clBtnFace, clBtnFace},
    };
    for (const Spot& s : spots) EXPECT_EQ(PixelAt(FButton, s.x, s.y), RGBOf(s.up)) << s.x << "," << s.y;

    InjectPress(FButton, 50, 15);
    DispatchInput();  // no paint message runs: the press drew itself
    EXPECT_TRUE(FButton->Pressed());
    for (const Spot& s : spots) EXPECT_EQ(PixelAt(FButton, s.x, s.y), RGBOf(s.pushed)) << s.x << "," << s.y;

    InjectRelease(FButton, 50, 15);
    DispatchInput();
    EXPECT_FALSE(FButton->Pressed());
    for (const Spot& s : spots) EXPECT_EQ(PixelAt(FButton, s.x, s.y), RGBOf(s.up)) << s.x << "," << s.y;
    // Released inside, the click comes before OnMouseUp, and "Click" without a suffix shows the
    // button was already drawn raised.
    EXPECT_EQ(FLog, (Strings{"MouseDown(captured)", "Click", "MouseUp"}));
}

TEST_F(KELButtonTest, GlyphsSitAtHalvesRoundedToEven) {
    // The expected x is the rounded half plus one, the expected y the rounded half itself: (100 -
    // 15) / 2 = 42.5 gives 42, then 43, while (30 - 15) / 2 = 7.5 gives 8. Being pushed adds 2 to
    // y. Beside a caption x starts at 1 instead, and being pushed adds 4 to it.
    struct Case {
        int w, h, gw, gh;
        const char* caption;
        bool pushed;
        int gx, gy;
    } cases[] = {
        {100, 30, 15, 15, "", false, 43, 8},    // 42.5 -> 42, 7.5 -> 8
        {100, 30, 13, 13, "", false, 45, 8},    // 43.5 -> 44, 8.5 -> 8
        {101, 31, 16, 14, "", false, 43, 8},    // 42.5 -> 42, 8.5 -> 8
        {100, 30, 15, 15, "", true, 43, 10},    // pushed: down, not sideways
        {100, 30, 13, 13, "Go", false, 1, 8},   // left of the caption
        {100, 30, 13, 13, "Go", true, 5, 10},
    };
    ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " glyph " << c.gw << "x" << c.gh << " '"
                                          << c.caption << "' " << c.pushed);
        FButton->SetBounds(20, 20, c.w, c.h);
        FButton->SetCaption(c.caption);
        // The glyph is a temporary that dies at the end of this statement, so the Pump below
        // paints from what the button keeps itself.
        FButton->SetBitmap(RedGlyph(c.gw, c.gh).get());
        Pump();
        if (c.pushed) {
            InjectPress(FButton, 2, 2);
            DispatchInput();
        }
        // The transparent corner is missing from the red ink, but the box still spans the whole
        // glyph because other pixels of its top row and left column are red. value() throws if no
        // red is found at all.
        const TRect glyph = Ink(FButton, clRed).value();
        EXPECT_EQ(glyph, Rect(c.gx, c.gy, c.gx + c.gw, c.gy + c.gh));
        // Its corner colour is transparent: the face shows there.
        EXPECT_EQ(PixelAt(FButton, c.gx, c.gy), RGBOf(clBtnFace));
        // Without the release the next case would start with the button still down.
        if (c.pushed) {
            InjectRelease(FButton, 2, 2);
            Pump();
        }
    }
}

TEST_F(KELButtonTest, CaptionGetsItsThreeDimensionalCopiesAndMovesWhenPushed) {
    FButton->SetCaption("HX");
    ShowForm();
    const auto [first, last] = FirstAndLast(clWindowText);
    // Stops here if no letter was drawn, since the offsets below would then be taken from (-1,
    // -1).
    ASSERT_GE(first.x, 0);
    // Raised: the highlight copy up and left, the shadow copy down and right,
    // the letters last.
    EXPECT_EQ(PixelAt(FButton, first.x - 1, first.y - 1), RGBOf(clBtnHighlight));
    EXPECT_EQ(PixelAt(FButton, last.x + 1, last.y + 1), RGBOf(clBtnShadow));

    InjectPress(FButton, 50, 15);
    DispatchInput();
    // The text rectangle (4, 4, W, H) against (0, 0, W - 2, H - 2): centred
    // three pixels further right and down.
    const auto [pfirst, plast] = FirstAndLast(clWindowText);
    // Across, the centre moves from (0 + 98) / 2 = 49 to (4 + 100) / 2 = 52; down, from (0 + 28) /
    // 2 = 14 to (4 + 30) / 2 = 17.
    EXPECT_EQ(pfirst.x, first.x + 3);
    EXPECT_EQ(pfirst.y, first.y + 3);
    EXPECT_EQ(plast.x, last.x + 3);
    EXPECT_EQ(plast.y, last.y + 3);
    InjectRelease(FButton, 50, 15);
    Pump();

    FButton->Font3D()->SetThreeDimensional(false);  // the painter repaints its button
    Pump();
    EXPECT_NE(PixelAt(FButton, first.x - 1, first.y - 1), RGBOf(clBtnHighlight));
    // Dropping the copies leaves the letters where they were.
    EXPECT_EQ(FirstAndLast(clWindowText).first, first);
}

TEST_F(KELButtonTest, DisabledCaptionAndGlyphAreEmbossedAndALeftPressIsIgnored) {
    auto glyph = std::make_unique<TBitmap>(10, 10);
    glyph->Canvas()->Brush()->SetColor(clBlack);
    glyph->Canvas()->FillRect({0, 0, 10, 10});
    // The corner pixel sets the transparent colour. Were it black like the rest, the whole glyph
    // would vanish.
    glyph->MutableSurface().At(0, 0) = std::uint32_t(ColorToRGB(clWhite));
    FButton->SetBitmap(glyph.get());
    FButton->SetCaption("HX");
    ShowForm();
    EXPECT_GT(FirstAndLast(clBlack).first.x, 0);

    FButton->SetEnabled(false);
    Pump();
    EXPECT_TRUE(IsWindowEnabled(FButton->Handle()));  // only the drawing and the press change
    // No black is left inside the border, so neither the glyph nor the caption is drawn in its
    // normal way any more.
    EXPECT_EQ(FirstAndLast(clBlack).first.x, -1);
    const auto [first, last] = FirstAndLast(clBtnShadow);
    ASSERT_GE(first.x, 0);
    EXPECT_EQ(PixelAt(FButton, last.x + 1, last.y + 1), RGBOf(clBtnHighlight));
    // The glyph's black pixels: shadow at its place, highlight one step down and right.
    EXPECT_EQ(PixelAt(FButton, 1 + 3, 10 + 3), RGBOf(clBtnShadow));
    // Beside a caption the 10 x 10 glyph sits at (1, 10), so its last pixel is at (10, 19). One
    // step down and right is (11, 20), where the highlight shows uncovered by the shadow.
    EXPECT_EQ(PixelAt(FButton, 1 + 10, 10 + 10), RGBOf(clBtnHighlight));

    ClickAt(FButton, 50, 15);
    EXPECT_EQ(FLog, (Strings{"MouseDown(captured)", "MouseUp"}));  // and no click
    EXPECT_FALSE(FButton->Pressed());
}

TEST_F(KELButtonTest, WordWrapBreaksTheCaptionOverLinesWithoutAnEllipsis) {
    FButton->SetBounds(20, 20, 44, 60);  // one word a line
    FButton->SetCaption("Alpha Beta Gamma");
    // Without the copies, the ink measured below is the letters alone.
    FButton->Font3D()->SetThreeDimensional(false);
    EXPECT_EQ(FButton->TextFormat(), 0x8025u);
    ShowForm();
    const TRect single = Ink(FButton, clWindowText, 2).value();
    // Guards the comparison further down: against an empty box, almost any wrapped text would
    // count as taller.
    ASSERT_LT(single.Top, single.Bottom);
    FButton->SetWordWrap(true);
    EXPECT_EQ(FButton->TextFormat(), 0x15u);
    Pump();
    const TRect wrapped = Ink(FButton, clWindowText, 2).value();
    // Three words on three lines span two line steps plus the last line's ink, which is more than
    // twice the ink of one line.
    EXPECT_GT(wrapped.Bottom - wrapped.Top, 2 * (single.Bottom - single.Top));
    FButton->SetWordWrap(false);
    Pump();
    // Switching the wrap off must bring back exactly the first picture, not just a single line.
    EXPECT_EQ(Ink(FButton, clWindowText, 2), single);
}

TEST_F(KELButtonTest, MouseInputOrder) {
    ShowForm();
    struct Case {
        const char* name;
        TInputButton button;
        bool enabled;
        TPoint release;
        Strings log;
        bool pushedWhileDown;
    } cases[] = {
        {"left, released inside", TInputButton::Left, true, {50, 15}, {"MouseDown(captured)", "Click", "MouseUp"}, true},
        // Released outside, the press still clicks, after OnMouseUp.
        {"left, released outside", TInputButton::Left, true, {250, 15}, {"MouseDown(captured)", "MouseUp", "Click"}, true},
        {"right", TInputButton::Right, true, {50, 15}, {"MouseDown(captured)", "MouseUp"}, false},
        {"left, disabled", TInputButton::Left, false, {50, 15}, {"MouseDown(captured)", "MouseUp"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FButton->SetEnabled(c.enabled);
        // Paints the enabled or disabled look before the press, so that IsPushed below reflects
        // the press alone.
        Pump();
        FLog.clear();
        InjectPress(FButton, 50, 15, c.button);
        DispatchInput();
        EXPECT_EQ(FButton->Pressed(), c.pushedWhileDown);
        EXPECT_EQ(IsPushed(), c.pushedWhileDown);
        // Capture is taken for a right or a disabled press too, although neither pushes the
        // button. It is what brings the release at x = 250, outside the 100-pixel width, back to
        // this button.
        EXPECT_EQ(GetCaptureControl(), FButton);
        InjectRelease(FButton, c.release.x, c.release.y, c.button);
        DispatchInput();
        EXPECT_EQ(FLog, c.log);
        EXPECT_FALSE(FButton->Pressed());
        // The release gives the capture back in each case, including the one let go outside.
        EXPECT_EQ(GetCaptureControl(), nullptr);
        Pump();
        EXPECT_TRUE(IsRaised());
    }

    // Without double clicks, a quick second press is just another press.
    FButton->SetEnabled(true);
    FLog.clear();
    ClickAt(FButton, 50, 15);
    ClickAt(FButton, 50, 15);
    // Two complete sequences: the second press pushes and clicks like the first, with nothing
    // swallowed or merged.
    EXPECT_EQ(FLog, (Strings{"MouseDown(captured)", "Click", "MouseUp", "MouseDown(captured)", "Click", "MouseUp"}));
}

TEST_F(KELButtonTest, SpaceBarPushesAndClicksOnlyWhileEnabled) {
    ShowForm();
    FButton->SetFocus();
    InjectKeyDown(VK_SPACE);
    // No paint runs here either, so IsPushed shows that the key press draws at once, as a mouse
    // press does.
    DispatchInput();
    EXPECT_EQ(FLog, Strings{"KeyDown"});  // told before it pushes
    EXPECT_TRUE(IsPushed());
    InjectKeyDown(VK_SPACE, true);  // held: repeats change nothing
    InjectKeyUp(VK_SPACE);
    DispatchInput();
    // The repeat finds the button already down and adds no click. On release the click comes
    // before OnKeyUp, just as it precedes OnMouseUp after a release inside.
    EXPECT_EQ(FLog, (Strings{"KeyDown", "KeyDown(pressed)", "Click", "KeyUp"}));
    EXPECT_TRUE(IsRaised());

    // Disabled, the space bar neither pushes nor clicks.
    FButton->SetEnabled(false);
    Pump();
    FLog.clear();
    // The key events still reach the handlers of a disabled button; pushing and clicking are what
    // it skips.
    Key(VK_SPACE);
    EXPECT_EQ(FLog, (Strings{"KeyDown", "KeyUp"}));
    EXPECT_FALSE(FButton->Pressed());

    // Pushed, then disabled: letting go pops it up without a click.
    FButton->SetEnabled(true);
    InjectKeyDown(VK_SPACE);
    Pump();
    // Disabling does not pop the button up by itself. The state lasts until the key is released,
    // and only then is it decided that no click follows.
    FButton->SetEnabled(false);
    EXPECT_TRUE(FButton->Pressed());
    FLog.clear();
    InjectKeyUp(VK_SPACE);
    Pump();
    EXPECT_EQ(FLog, Strings{"KeyUp"});
    EXPECT_FALSE(FButton->Pressed());
    EXPECT_TRUE(IsRaised());
}

TEST_F(KELButtonTest, DrawsAtOnceOnlyWhileShowingWithAParentAndNotLoading) {
    ShowForm();
    FButton->SetLoadingState(true);
    // Perform hands the message straight to the control, so no focus or input queue is needed and
    // nothing is painted on the way.
    FButton->Perform(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(FButton->Pressed());
    EXPECT_TRUE(IsRaised());  // only invalidated ...
    Pump();
    EXPECT_TRUE(IsPushed());  // ... and painted by the paint message
    FButton->Perform(WM_KEYUP, VK_SPACE, 0);
    // Ended after the release, so the button is back to normal before the next part.
    FButton->SetLoadingState(false);
    Pump();

    auto* loose = new TKELButton(FForm);  // no parent
    loose->Perform(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(loose->Pressed());
    // The press changes the state but must not create a window just to draw on.
    EXPECT_FALSE(loose->HandleAllocated());

    auto* hidden = Put<TKELButton>("Hidden", 150, 20, 100, 30);
    hidden->Hide();
    Pump();
    const TColor before = PixelAt(hidden, 0, 0);
    hidden->Perform(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(hidden->Pressed());
    EXPECT_EQ(PixelAt(hidden, 0, 0), before);
    // Lime is none of the button's border colours: the spot shows what lies behind the hidden
    // button, so drawing the press there would have changed it.
    EXPECT_EQ(before, RGBOf(clLime));
}

// ---- the shared background -----------------------------------------------------

class KELButtonBackgroundTest : public KELButtonTest {
protected:
    TKELBackground* FBack = nullptr;
    // One list for both the invalidated controls and OnChanged, so that their order relative to
    // each other can be checked.
    Strings FRepaints;
    void SetUp() override {
        KELButtonTest::SetUp();
        FBack = new TKELBackground(FForm);
        FBack->SetName("Back1");
        FBack->SetBackgroundStyle(bSolidcolor);
        FBack->SetSolidColor(clYellow);
        FBack->OnChanged = [this](TObject*) { FRepaints.push_back("OnChanged"); };
        KELInvalidateObserver = [this](TComponent* c) { FRepaints.push_back(c->Name()); };
    }
    void TearDown() override {
        // The observer is global and its lambda holds this fixture; left in place, it would be
        // called after the fixture is gone. Clearing it first also keeps the tear-down itself out
        // of the list.
        KELInvalidateObserver = nullptr;
        KELButtonTest::TearDown();
    }
};

TEST_F(KELButtonBackgroundTest, ButtonsShareOneBackgroundAndFollowItsChanges) {
    auto* b2 = Put<TKELButton>("Button2", 20, 60, 100, 30);
    auto* b3 = Put<TKELButton>("Button3", 20, 100, 100, 30);
    for (TKELButton* b : {FButton, b2, b3}) b->SetBackground(FBack);
    b2->SetBackground(FBack);  // again: still one entry
    // Setting the same background again moves the button to the end instead of adding it twice:
    // Button1, Button2, Button3 becomes Button1, Button3, Button2.
    EXPECT_EQ(FBack->Clients(), (std::vector<TComponent*>{FButton, b3, b2}));
    ShowForm();
    for (TKELButton* b : {FButton, b2, b3}) {
        EXPECT_EQ(PixelAt(b, 50, 15), RGBOf(clYellow)) << b->Name();
        EXPECT_EQ(PixelAt(b, 0, 0), RGBOf(clBtnHighlight)) << b->Name();  // the border over it
    }

    // A painter's change reaches every client in list order, then OnChanged.
    FBack->SetBackgroundStyle(bGradient);
    FBack->Gradient()->SetEndColor(clBlue);
    // Drops what the style and end colour changes recorded, so the list below comes from one
    // change alone.
    FRepaints.clear();
    FBack->Gradient()->SetBeginColor(clBlue);
    EXPECT_EQ(FRepaints, (Strings{"Button1", "Button3", "Button2", "OnChanged"}));
    Pump();
    const TColor blue = BackgroundPixel(FBack, 100, 30, 50, 15);
    // A TColor keeps red in its low byte and blue in the third, so the shift by 16 reads blue.
    // With both ends blue the gradient has one colour, and the expected pixel does not depend on
    // its place.
    EXPECT_GT((blue >> 16) & 0xFF, 250);  // blue from end to end
    EXPECT_LT(blue & 0xFFFF, 0x0404);
    for (TKELButton* b : {FButton, b2, b3}) EXPECT_EQ(PixelAt(b, 50, 15), blue) << b->Name();

    // Cleared: out of the list and back to the button face.
    b3->SetBackground(nullptr);
    EXPECT_EQ(FBack->Clients(), (std::vector<TComponent*>{FButton, b2}));
    Pump();
    EXPECT_EQ(PixelAt(b3, 50, 15), RGBOf(clBtnFace));

    // Destroyed: a later change reaches only the others.
    delete b2;
    // The destructor takes the button out of the list; otherwise the next change would reach a
    // deleted object.
    EXPECT_EQ(FBack->Clients(), (std::vector<TComponent*>{FButton}));
    FRepaints.clear();
    // The style is still bGradient, yet changing the solid colour notifies clients too:
    // notification does not depend on which colour is in use.
    FBack->SetSolidColor(clRed);
    EXPECT_EQ(FRepaints, (Strings{"Button1", "OnChanged"}));

    // The background freed: the button forgets it and paints the face.
    delete FBack;
    EXPECT_EQ(FButton->Background(), nullptr);
    Pump();
    EXPECT_EQ(PixelAt(FButton, 50, 15), RGBOf(clBtnFace));
}

TEST_F(KELButtonBackgroundTest, TheBasePaintsTheBackgroundOverTheWholeClientAreaInItsNormalOrder) {
    FBack->SetBackgroundStyle(bGradient);
    FBack->Gradient()->SetBeginColor(clRed);
    FBack->Gradient()->SetEndColor(clBlue);
    // A plain base control, placed clear of Button1, which ends at x = 120. It draws no border or
    // caption, so the full client area can be compared.
    auto* base = Put<TKELCustomControl>("Base1", 130, 20, 64, 40);
    base->SetBackground(FBack);
    ShowForm();
    TBitmap expected(64, 40);
    // Draws the same gradient off screen at the control's size, as the reference for the window's
    // pixels.
    FBack->Draw(expected.Canvas()->Handle(), 64, 40, true);
    TSurface shown = CaptureWindowPixels(FForm->Handle(), false);
    // Counts the mismatches instead of checking pixel by pixel, so a failure gives one number and
    // not up to 2560 messages.
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            differing += (shown.At(130 + x, 20 + y) & 0xFFFFFF) != (expected.Surface().At(x, y) & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
    // Rules out an empty success: two flat pictures would match as well, but the top and bottom of
    // column 32 have to differ.
    EXPECT_NE(expected.Surface().At(32, 0), expected.Surface().At(32, 39));  // a real gradient

    base->SetBackground(nullptr);
    // Button1 was never given the background in this test, so the base control was its one client.
    EXPECT_TRUE(FBack->Clients().empty());
    Pump();
    EXPECT_EQ(PixelAt(base, 0, 0), RGBOf(clBtnFace));
    EXPECT_EQ(PixelAt(base, 63, 39), RGBOf(clBtnFace));
}

}  // namespace
}  // namespace tamarin::testing
