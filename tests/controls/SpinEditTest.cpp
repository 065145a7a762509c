/*
 * Checks the arrow triangle painter, the two-part spin button, the number edit that embeds such a
 * button, and how these controls and the plain edit go to form files and back. The control tests
 * build on a fixture that puts controls on a form, injects mouse and key input, pumps messages and
 * then reads back state, pixels, the event log or the count of beeps. Order matters in them: a
 * form must be shown before its pixels are read, and a change must be pumped before its painting
 * can be seen. The expected numbers follow from layout rules, so a change of geometry, rounding or
 * defaults in the controls shows up here as exact mismatches.
 */
#include <climits>
#include <fstream>
#include <sstream>

#include "controls/KELTEdit.h"
#include "controls/KELTSpinEdit.h"
#include "host/core/FormFiles.h"
#include "host/stdctrls/StdButtons.h"
#include "host/vcl/Clipbrd.h"
#include "routines/KELTriangle.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

// ---- the triangle ------------------------------------------------------------

TEST(KELGetTriangle, DrawsRowsNarrowingToTheTipAndNothingOutsideTheSizes) {
    // The reference corner is (2, 2) in each case, but it means different things by direction. A
    // down triangle starts its widest row there, so size 3 covers x 2 to 6, then 3 to 5, then 4.
    // An up triangle has its tip one pixel to the right, at x 3, and its base reaches back to x 1,
    // left of the corner. Sizes 1 and 16 draw nothing at all.
    struct Case {
        int size;
        bool down;
        std::vector<std::pair<int, int>> rows;  // first and last x of each row from y = 2
    };
    const Case cases[] = {
        {3, true, {{2, 6}, {3, 5}, {4, 4}}},
        {3, false, {{3, 3}, {2, 4}, {1, 5}}},
        {2, true, {{2, 4}, {3, 3}}},
        {1, true, {}},
        {16, false, {}},
    };
    for (const Case& c : cases) {
        TBitmap paper(40, 40);
        paper.Canvas()->Brush()->SetColor(clWhite);
        paper.Canvas()->FillRect({0, 0, 40, 40});
        KELGetTriangle(paper.Canvas(), 2, 2, c.size, clRed, c.down, true);
        // Counting over the whole bitmap is what catches stray pixels; the checks of row ends
        // below only prove that the right places are painted. Size 3 must give 5 + 3 + 1 = 9 reds
        // in either direction. The mask drops the top byte, so only the colour bits are compared.
        int reds = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) reds += (paper.Surface().At(x, y) & 0xFFFFFF) == Rgb(clRed);
        int expected = 0;
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const auto [first, last] = c.rows[k];
            const int y = 2 + int(k);
            expected += last - first + 1;
            EXPECT_EQ(paper.Surface().At(first, y) & 0xFFFFFF, Rgb(clRed)) << c.size << " row " << k;
            EXPECT_EQ(paper.Surface().At(last, y) & 0xFFFFFF, Rgb(clRed)) << c.size << " row " << k;
        }
        EXPECT_EQ(reds, expected) << "size " << c.size << (c.down ? " down" : " up");
    }
}

// ---- the spin button ---------------------------------------------------------

class SpinButtonTest : public ControlsTest {
protected:
    TKELSpinButton* FButton = nullptr;
    void SetUp() override {
        // The base fixture has to be set up first, because Put needs its form.
        ControlsTest::SetUp();
        FButton = Put<TKELSpinButton>("Spin1", 20, 20);
        // Both handlers write to the same log, so a test can check which part clicked, how often
        // and in what order by comparing one list.
        FButton->OnTopClick = [this](TObject*) { FLog.push_back("Top"); };
        FButton->OnBottomClick = [this](TObject*) { FLog.push_back("Bottom"); };
    }
    // Sets a look directly, without any mouse input, so that painting can be tested apart from
    // press handling. The pump is needed for the invalidated button to repaint before pixels are
    // read.
    void Show(TKELSpinButtonState s) {
        FButton->SetDown(s);
        FButton->Invalidate();
        Pump();
    }
    // The up arrow's tip is (tx, ty); the down arrow's top row starts at (dx, dy).
    void ExpectArrows(TColor colour, int tx, int ty, int dx, int dy, const std::string& what) {
        // Both arrows are three rows high, which gives the offsets: the up base starts two left of
        // and two below its tip, and the down tip lies two right of and two below the start of its
        // top row. The checks for other colours just outside pin the position, so an arrow shifted
        // by one pixel fails.
        const TColor ink = RGBOf(colour);
        EXPECT_EQ(PixelAt(FButton, tx, ty), ink) << what << ": up tip";
        EXPECT_NE(PixelAt(FButton, tx, ty - 1), ink) << what << ": above the up tip";
        EXPECT_NE(PixelAt(FButton, tx - 1, ty), ink) << what << ": beside the up tip";
        EXPECT_EQ(PixelAt(FButton, tx - 2, ty + 2), ink) << what << ": up base";
        EXPECT_EQ(PixelAt(FButton, dx, dy), ink) << what << ": down row";
        EXPECT_NE(PixelAt(FButton, dx - 1, dy), ink) << what << ": before the down row";
        EXPECT_EQ(PixelAt(FButton, dx + 2, dy + 2), ink) << what << ": down tip";
        EXPECT_NE(PixelAt(FButton, dx + 2, dy + 3), ink) << what << ": below the down tip";
    }
};

TEST_F(SpinButtonTest, StartsTwentySquareUpWithItsColours) {
    EXPECT_EQ(FButton->Width(), 20);
    EXPECT_EQ(FButton->Height(), 20);
    EXPECT_EQ(FButton->State(), sbUp);
    EXPECT_EQ(FButton->Color(), clBtnFace);
    EXPECT_EQ(FButton->ArrowColor(), clBlack);
}

TEST_F(SpinButtonTest, EachLookHasItsEdgesAndArrows) {
    FButton->SetArrowColor(clRed);
    ShowForm();
    // The edge colours are sampled away from the corners, and the diagonals on either side of the
    // frame-coloured line. On a 20 by 20 button that line runs where x + y = 19, so (9, 9) belongs
    // to the top part and (11, 9) to the bottom part. The shifts say how far the pressed part's
    // arrow moves, right and down alike.
    struct Look {
        TKELSpinButtonState state;
        TColor topLeftEdge, bottomRightEdge, topDiagonal, bottomDiagonal;
        int upShift, downShift;
    };
    const Look looks[] = {
        {sbUp, clBtnHighlight, clBtnShadow, clBtnShadow, clBtnHighlight, 0, 0},
        {sbTopDown, clBtnShadow, clBtnShadow, clBtnFace, clBtnHighlight, 1, 0},
        {sbBottomDown, clBtnHighlight, clBtnHighlight, clBtnShadow, clBtnShadow, 0, 1},
    };
    for (const Look& l : looks) {
        Show(l.state);
        const std::string what = "state " + std::to_string(int(l.state));
        EXPECT_EQ(PixelAt(FButton, 0, 0), RGBOf(clWindowFrame)) << what;
        EXPECT_EQ(PixelAt(FButton, 19, 19), RGBOf(clWindowFrame)) << what;
        EXPECT_EQ(PixelAt(FButton, 10, 9), RGBOf(clWindowFrame)) << what << ": the dividing diagonal";
        EXPECT_EQ(PixelAt(FButton, 1, 8), RGBOf(l.topLeftEdge)) << what;
        EXPECT_EQ(PixelAt(FButton, 8, 1), RGBOf(l.topLeftEdge)) << what;
        EXPECT_EQ(PixelAt(FButton, 18, 12), RGBOf(l.bottomRightEdge)) << what;
        EXPECT_EQ(PixelAt(FButton, 12, 18), RGBOf(l.bottomRightEdge)) << what;
        EXPECT_EQ(PixelAt(FButton, 9, 9), RGBOf(l.topDiagonal)) << what << ": top part's diagonal edge";
        EXPECT_EQ(PixelAt(FButton, 11, 9), RGBOf(l.bottomDiagonal)) << what << ": bottom part's diagonal edge";
        // One pixel further into the bottom part than the check before it: its diagonal shadow is
        // two pixels thick while it is pressed, and in the other looks the plain face begins here.
        EXPECT_EQ(PixelAt(FButton, 11, 10), RGBOf(l.state == sbBottomDown ? clBtnShadow : clBtnFace)) << what;
        // 20 wide: the up arrow at (RoundEven(3) + 1) = 4, tip at x 5; the
        // down arrow at RoundEven(13) - 1 = 12. A pressed part's arrow moves.
        ExpectArrows(clRed, 5 + l.upShift, 4 + l.upShift, 12 + l.downShift, 12 + l.downShift, what);
    }
}

TEST_F(SpinButtonTest, ADisabledButtonShowsGreyArrowsOnALightEmbossAndIgnoresPresses) {
    ShowForm();
    FButton->SetEnabled(false);
    Pump();
    EXPECT_EQ(FButton->State(), sbDisabled);
    // Same arrow places as in the up state: disabling changes the ink but does not shift anything.
    ExpectArrows(clGrayText, 5, 4, 12, 12, "disabled");
    // The emboss shows one pixel right of and below the grey rows' ends.
    EXPECT_EQ(PixelAt(FButton, 8, 7), RGBOf(clHighlightText));
    // The down arrow's grey top row covers x 12 to 16 at y 12, so its copy moved by (1, 1) ends at
    // (17, 13). Likewise the up arrow's base ends at (7, 6) and its copy at (8, 7).
    EXPECT_EQ(PixelAt(FButton, 17, 13), RGBOf(clHighlightText));
    // One click in each part, since a disabled button must refuse both.
    ClickAt(FButton, 5, 5);
    ClickAt(FButton, 15, 15);
    EXPECT_EQ(FButton->State(), sbDisabled);
    EXPECT_TRUE(FLog.empty());
    FButton->SetEnabled(true);
    Pump();
    EXPECT_EQ(FButton->State(), sbUp);
    ExpectArrows(clBlack, 5, 4, 12, 12, "enabled again");
}

TEST_F(SpinButtonTest, ArrowsSitAtQuartersRoundedHalfToEven) {
    FButton->SetArrowColor(clRed);
    ShowForm();
    // Width and height are rounded separately, which the 26 by 18 case shows by mixing the results
    // of two sizes. For width 18 the up corner is RoundEven(2.5) + 1 = 3 and the down corner
    // RoundEven(11.5) - 1 = 11. Rounding halves upwards would give 4 for the first, so these sizes
    // tell the two rules apart.
    struct Case {
        int w, h, upX, upY, downX, downY;  // the triangles' reference corners
    };
    // W x 0.25 - 2 and W x 0.75 - 2 fall on halves for these sizes:
    // 2.5 -> 2, 3.5 -> 4, 4.5 -> 4; 11.5 -> 12, 14.5 -> 14, 17.5 -> 18.
    const Case cases[] = {
        {18, 18, 3, 3, 11, 11},
        {22, 22, 5, 5, 13, 13},
        {26, 18, 5, 3, 17, 11},
    };
    for (const Case& c : cases) {
        FButton->SetBounds(20, 20, c.w, c.h);
        Pump();
        // The up arrow's tip lies one pixel right of its reference corner, while the down arrow's
        // top row starts exactly at its own; hence the + 1 on one side only.
        ExpectArrows(clRed, c.upX + 1, c.upY, c.downX, c.downY, std::to_string(c.w) + "x" + std::to_string(c.h));
    }
}

TEST_F(SpinButtonTest, ThePressShowsThePartAtOnce) {
    ShowForm();
    // Only input is dispatched in this test after the form is shown. Using Pump here would also
    // let a pending paint message run and hide a button that merely invalidates itself.
    InjectPress(FButton, 5, 5);
    DispatchInput();  // no paint message: the press drew itself
    EXPECT_EQ(FButton->State(), sbTopDown);
    EXPECT_EQ(PixelAt(FButton, 1, 8), RGBOf(clBtnShadow));
    InjectRelease(FButton, 5, 5);
    DispatchInput();
    EXPECT_EQ(PixelAt(FButton, 1, 8), RGBOf(clBtnHighlight));
    EXPECT_EQ(FLog, Strings{"Top"});
}

TEST_F(SpinButtonTest, OnlyALeftReleaseOverThePressedPartClicksIt) {
    ShowForm();
    // Each step gives the state expected straight after it, so a wrong transition is reported
    // where it happens and not just by a wrong click list at the end.
    struct Step {
        char what;  // 'p' press, 'm' move, 'r' release, 'u' release without a move first, 'P'/'R' right button
        int x, y;
        TKELSpinButtonState after;
    };
    struct Case {
        const char* name;
        int w, h;
        std::vector<Step> steps;
        Strings clicks;
    };
    // A press captures the part it started on: moving off it shows the button up, moving back
    // shows it down again, and the other part does not light up in its place. The 'u' step matters
    // because no move announces the new position, so the release must test its own coordinates. A
    // right release leaves a left press in force, and the later left release still clicks.
    const Case cases[] = {
        {"top", 20, 20, {{'p', 5, 5, sbTopDown}, {'r', 5, 5, sbUp}}, {"Top"}},
        {"bottom", 20, 20, {{'p', 15, 15, sbBottomDown}, {'r', 15, 15, sbUp}}, {"Bottom"}},
        {"near the down arrow of a tall one", 20, 40, {{'p', 15, 30, sbBottomDown}, {'r', 15, 30, sbUp}}, {"Bottom"}},
        {"out and back", 20, 20,
         {{'p', 5, 5, sbTopDown}, {'m', 40, 5, sbUp}, {'m', 4, 4, sbTopDown}, {'r', 4, 4, sbUp}}, {"Top"}},
        {"onto the other part", 20, 20, {{'p', 5, 5, sbTopDown}, {'m', 15, 15, sbUp}, {'r', 15, 15, sbUp}}, {}},
        {"released outside", 20, 20, {{'p', 15, 15, sbBottomDown}, {'m', 15, 40, sbUp}, {'r', 15, 40, sbUp}}, {}},
        {"released over the other part at once", 20, 20, {{'p', 5, 5, sbTopDown}, {'u', 15, 15, sbUp}}, {}},
        {"right button", 20, 20, {{'P', 5, 5, sbUp}, {'R', 5, 5, sbUp}}, {}},
        {"right release during a left press", 20, 20,
         {{'p', 5, 5, sbTopDown}, {'R', 5, 5, sbTopDown}, {'r', 5, 5, sbUp}}, {"Top"}},
    };
    for (const Case& c : cases) {
        FButton->SetBounds(20, 20, c.w, c.h);
        // The button is shared by all the cases, so the log is emptied for each. Each list of
        // steps also ends in sbUp, which lets the next case start from a released button.
        FLog.clear();
        for (const Step& s : c.steps) {
            switch (s.what) {
                case 'p': InjectPress(FButton, s.x, s.y); break;
                case 'P': InjectPress(FButton, s.x, s.y, TInputButton::Right); break;
                case 'm': InjectMouseMove(At(FButton, s.x, s.y).x, At(FButton, s.x, s.y).y); break;
                case 'r': InjectRelease(FButton, s.x, s.y); break;
                case 'u': InjectMouseUp(TInputButton::Left, At(FButton, s.x, s.y).x, At(FButton, s.x, s.y).y); break;
                default: InjectRelease(FButton, s.x, s.y, TInputButton::Right); break;
            }
            Pump();
            EXPECT_EQ(FButton->State(), s.after) << c.name << ": after " << s.what << " at " << s.x << "," << s.y;
        }
        EXPECT_EQ(FLog, c.clicks) << c.name;
    }
}

// ---- the spin edit -----------------------------------------------------------

class SpinEditTest : public ControlsTest {
protected:
    TKELSpinEdit* FSpin = nullptr;
    // Takes the focus when a test needs FSpin to lose it, and keeps its automatic height as a
    // measure for the size test.
    TKELSpinEdit* FOther = nullptr;
    void SetUp() override {
        ControlsTest::SetUp();
        FSpin = Put<TKELSpinEdit>("Spin1", 20, 20);
        FOther = Put<TKELSpinEdit>("Spin2", 20, 80);
        ShowForm();
    }
    void FocusSpin() {
        FSpin->SetFocus();
        Pump();
    }
    TKELCustomSpinButton* Arrows() const { return FSpin->Button(); }
    // A running total for the whole test, not reset between checks. An unchanged number after
    // further input therefore means that the input was silent.
    std::size_t Beeps() const { return FBackend.Sounds().size(); }
};

TEST_F(SpinEditTest, StartsAtZeroWithTheButtonInsideItsRightEdge) {
    EXPECT_EQ(FSpin->Text(), "0");
    EXPECT_EQ(FSpin->Value(), 0);
    EXPECT_EQ(FSpin->MinValue(), 0);
    EXPECT_EQ(FSpin->MaxValue(), 100);
    EXPECT_EQ(FSpin->LineSize(), 1);
    EXPECT_EQ(FSpin->MultipleLineSize(), 10);
    EXPECT_TRUE(FSpin->CutandPaste());
    const TRect panel = FSpin->ButtonPanel()->BoundsRect();
    EXPECT_EQ(panel.Right, FSpin->Width() - 2);
    EXPECT_EQ(panel.Top, 2);
    EXPECT_EQ(panel.Bottom, FSpin->Height() - 2);
    EXPECT_EQ(Arrows()->Width(), panel.Right - panel.Left);
    EXPECT_EQ(Arrows()->Height(), panel.Bottom - panel.Top);
    // The button shows at the right edge; the text area stops before it.
    EXPECT_EQ(PixelAt(FSpin, panel.Left, panel.Top), RGBOf(clWindowFrame));
    // EM_GETRECT fills in the rectangle the edit formats its text in. It has to end at least two
    // pixels before the button panel, or long numbers would run under the arrows.
    TRect text{};
    FSpin->Perform(EM_GETRECT, 0, LPARAM(&text));
    EXPECT_LE(text.Right, panel.Left - 2);
}

TEST_F(SpinEditTest, TheButtonFollowsTheSizeAndTheBorder) {
    // With auto-sizing on, the edit would pick its own height and the heights below would not
    // hold.
    FSpin->SetAutoSize(false);
    struct Case {
        bool ctl3D;
        int height;
        int border;
    };
    // The button is a square as high as the space between the borders. Height 40 with 3D borders
    // gives a side of 40 - 4 = 36 and a panel from x 112 to 148; flat borders give 38 and x 111 to
    // 149. The third case returns to 3D to show that the change works in both directions.
    const Case cases[] = {{true, 40, 2}, {false, 40, 1}, {true, 30, 2}};
    for (const Case& c : cases) {
        FSpin->SetCtl3D(c.ctl3D);
        FSpin->SetBounds(20, 20, 150, c.height);
        Pump();
        const int side = c.height - 2 * c.border;
        EXPECT_EQ(FSpin->ButtonPanel()->BoundsRect(), (TRect{150 - c.border - side, c.border, 150 - c.border, c.border + side}))
            << c.height << (c.ctl3D ? " 3D" : " flat");
        EXPECT_EQ(Arrows()->BoundsRect(), (TRect{0, 0, side, side}));
    }
    // Lower than its text needs, it grows to at least the text's height
    // (an auto-sized edit's less 8) and four borders; the button stays square.
    FSpin->SetHeight(6);
    Pump();
    // The 8 taken off is the auto-sized edit's surplus over its text, the 4 added is four borders
    // of one pixel. Only a lower bound is checked, as the exact height depends on the font.
    EXPECT_GE(FSpin->Height(), FOther->Height() - 8 + 4);
    EXPECT_EQ(Arrows()->Height(), FSpin->Height() - 4);
    EXPECT_EQ(Arrows()->Width(), Arrows()->Height());
}

TEST_F(SpinEditTest, TheButtonAndTheKeysStepTheValue) {
    FocusSpin();
    // (4, 4) lies in the top part and the mirrored point near the lower right corner in the bottom
    // part, whatever side the square button has.
    ClickAt(Arrows(), 4, 4);
    ClickAt(Arrows(), 4, 4);
    EXPECT_EQ(FSpin->Value(), 2);
    ClickAt(Arrows(), Arrows()->Width() - 4, Arrows()->Height() - 4);
    EXPECT_EQ(FSpin->Text(), "1");
    Key(VK_UP);
    EXPECT_EQ(FSpin->Value(), 2);
    // The page keys step by MultipleLineSize, the arrow keys by LineSize: 2 goes to 12, then back
    // to 2 and down to 1.
    Key(VK_PRIOR);
    EXPECT_EQ(FSpin->Value(), 12);
    Key(VK_NEXT);
    Key(VK_DOWN);
    EXPECT_EQ(FSpin->Value(), 1);
    // Twelve pages from 1 would reach 121, so the value stops at the maximum of 100.
    for (int i = 0; i < 12; ++i) Key(VK_PRIOR);
    EXPECT_EQ(FSpin->Value(), 100);
    Key(VK_NEXT);
    Key(VK_NEXT);
    // The two pages down left 80, and 80 + 25 = 105 is again held at 100. A step that does not fit
    // is cut to the limit rather than refused, and running into a limit makes no sound.
    FSpin->SetLineSize(25);
    Key(VK_UP);
    EXPECT_EQ(FSpin->Value(), 100);
    EXPECT_EQ(Beeps(), 0u);
}

TEST_F(SpinEditTest, ReadOnlyBeepsAtTheArrowsAndIgnoresThePageKeys) {
    // The value is set before the edit becomes read-only, and 50 lies far enough from both limits
    // that any step which slipped through would show.
    FSpin->SetValue(50);
    FSpin->SetReadOnly(true);
    FocusSpin();
    ClickAt(Arrows(), 4, 4);
    Key(VK_UP);
    Key(VK_DOWN);
    // One beep for the click on the button and one for each arrow key. The page keys that follow
    // must leave this total as it is.
    EXPECT_EQ(Beeps(), 3u);
    Key(VK_PRIOR);
    Key(VK_NEXT);
    EXPECT_EQ(Beeps(), 3u);
    EXPECT_EQ(FSpin->Value(), 50);
}

TEST_F(SpinEditTest, TypedLettersAreRefusedWithABeep) {
    FocusSpin();  // selects all: typing replaces the 0
    Type("1a-b5");
    // The filter works on single characters: digits and the minus sign pass even where they form
    // no number, as in 1-5. Such text is dealt with when the edit loses the focus.
    EXPECT_EQ(FSpin->Text(), "1-5");
    EXPECT_EQ(Beeps(), 2u);
}

TEST_F(SpinEditTest, WithoutCutAndPasteNothingCanBeTypedCutOrPasted) {
    FSpin->SetValue(42);
    FSpin->SetCutandPaste(false);
    FocusSpin();
    Type("7x");
    Key(VK_BACK);
    // One beep each for the digit, the letter and the backspace; with CutandPaste off even a digit
    // is refused.
    EXPECT_EQ(Beeps(), 3u);
    // The clipboard text differs from the edit's, so one value reveals both failures: a paste
    // would change 42, and a cut would replace 99.
    Clipboard()->SetAsText("99");
    Chord(VK_CONTROL, 'V');
    Chord(VK_CONTROL, 'X');
    FSpin->PasteFromClipboard();
    FSpin->CutToClipboard();
    EXPECT_EQ(FSpin->Text(), "42");
    EXPECT_EQ(Clipboard()->AsText(), "99");
    // The switch blocks editing of the text, not stepping, so the arrow key still works.
    Key(VK_UP);
    EXPECT_EQ(FSpin->Value(), 43);
}

TEST_F(SpinEditTest, LeavingPutsTheTextBackIntoTheRange) {
    struct Case {
        const char* typed;
        const char* left;
    };
    // A number outside the range goes to the nearer limit, 150 to 100 and -3 to 0. Text that is no
    // number counts as 0, and so does one too large for an int, which is why 99999999999 ends at 0
    // and not at the maximum. Text that already reads as a value in range is left exactly as
    // typed, so +7 keeps its sign.
    const Case cases[] = {
        {"150", "100"}, {"-3", "0"}, {"", "0"}, {"--", "0"}, {"5-", "0"}, {"99999999999", "0"}, {"+7", "+7"},
        {"42", "42"},
    };
    for (const Case& c : cases) {
        FocusSpin();
        FSpin->SetText(c.typed);
        FOther->SetFocus();
        Pump();
        EXPECT_EQ(FSpin->Text(), c.left) << "typed '" << c.typed << "'";
    }
    // Through the keyboard, as a user leaves by Tab.
    FocusSpin();
    // Focusing selected the whole text, so these digits replace it.
    Type("250");
    Key(VK_TAB);
    EXPECT_TRUE(FOther->Focused());
    EXPECT_EQ(FSpin->Text(), "100");
}

TEST_F(SpinEditTest, TheRangeRefusesAnEmptyOrReversedChangeAndTheValueFollows) {
    FSpin->SetValue(80);
    // A limit that would meet or cross the other one is ignored without an error: with a minimum
    // of 0, neither 0 nor -5 can become the maximum. The value of 80 must survive all four refused
    // changes.
    FSpin->SetMaxValue(0);
    FSpin->SetMaxValue(-5);
    EXPECT_EQ(FSpin->MaxValue(), 100);
    FSpin->SetMinValue(100);
    FSpin->SetMinValue(120);
    EXPECT_EQ(FSpin->MinValue(), 0);
    EXPECT_EQ(FSpin->Value(), 80);
    // An accepted change pulls the value along at once, here from 80 to 60; raising the minimum to
    // 10 later lifts -20 in the same way, and the text with it.
    FSpin->SetMaxValue(60);
    EXPECT_EQ(FSpin->Value(), 60);
    FSpin->SetMinValue(-20);
    FSpin->SetValue(-30);
    EXPECT_EQ(FSpin->Value(), -20);
    FSpin->SetMinValue(10);
    EXPECT_EQ(FSpin->Text(), "10");
}

TEST_F(SpinEditTest, StepsSaturateAtTheIntegerLimits) {
    // The full int range takes the limits out of play, so what is tested is the arithmetic of a
    // step itself.
    FSpin->SetMaxValue(INT_MAX);
    FSpin->SetMinValue(INT_MIN);
    FSpin->SetLineSize(INT_MAX);
    FSpin->SetMultipleLineSize(1000);
    FocusSpin();
    struct Case {
        int start;
        UINT key;
        int after;
    };
    // With a line size of INT_MAX, -1 minus the step is exactly INT_MIN and 0 minus it is
    // -INT_MAX, so both must come out unclamped. 1 plus the step is one too many and stays at
    // INT_MAX. Computed in plain int, the overflowing cases would be undefined behaviour.
    const Case cases[] = {
        {INT_MAX, VK_UP, INT_MAX},           {INT_MAX - 5, VK_PRIOR, INT_MAX}, {INT_MIN, VK_DOWN, INT_MIN},
        {INT_MIN + 5, VK_NEXT, INT_MIN},     {-1, VK_DOWN, INT_MIN},           {1, VK_UP, INT_MAX},
        {0, VK_DOWN, -INT_MAX},
    };
    for (const Case& c : cases) {
        FSpin->SetValue(c.start);
        Key(c.key);
        EXPECT_EQ(FSpin->Value(), c.after) << c.start << " key " << c.key;
    }
    // Stepping down subtracts the size, and 0 - INT_MIN is one more than INT_MAX, so the negation
    // must not be done in int.
    FSpin->SetLineSize(INT_MIN);
    FSpin->SetValue(0);
    Key(VK_DOWN);  // minus INT_MIN does not wrap either
    EXPECT_EQ(FSpin->Value(), INT_MAX);
}

TEST_F(SpinEditTest, EnterPressesTheDefaultButtonOnceAndIsNotTyped) {
    auto* ok = Put<TButton>("Ok", 150, 150, 75, 25);
    ok->SetDefault(true);
    ok->OnClick = [this](TObject*) { FLog.push_back("Ok"); };
    auto* cancel = Put<TButton>("Cancel", 230, 150, 60, 25);
    cancel->SetCancel(true);
    cancel->OnClick = [this](TObject*) { FLog.push_back("Cancel"); };
    Pump();
    FocusSpin();
    Type("12");
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    // One entry for each key shows that Enter and Escape reach the form's default and cancel
    // buttons, and that neither click is fired twice.
    EXPECT_EQ(FLog, (Strings{"Ok", "Cancel"}));
    EXPECT_EQ(FSpin->Text(), "12");
    // The edit's character filter must not see the two keys either, since it would beep at them as
    // it does at letters.
    EXPECT_EQ(Beeps(), 0u);
}

TEST_F(SpinEditTest, DisablingTheEditDisablesItsButton) {
    FSpin->SetEnabled(false);
    // Read without a pump: the button takes over the edit's enabled state immediately.
    EXPECT_EQ(Arrows()->State(), sbDisabled);
    FSpin->SetEnabled(true);
    EXPECT_EQ(Arrows()->State(), sbUp);
}

// ---- form files --------------------------------------------------------------

Strings Names(const TClassInfo& cls) {
    Strings names;
    for (const TPropInfo* p : cls.Properties()) names.push_back(p->Name);
    return names;
}

TEST(SpinEditClasses, PublishInTheirOrder) {
    // The properties that open each of the three lists; with() puts them before a class's own
    // names.
    const Strings common{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint"};
    auto with = [&](Strings own) {
        Strings all = common;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    // The comparison is by position, so adding, renaming or moving a published property means
    // changing the list here too. Names are compared exactly, including the spelling Readonly.
    EXPECT_EQ(Names(TKELSpinButton::StaticClass()),
              with({"About", "Enabled", "ShowHint", "OnBottomClick", "OnTopClick", "Color", "ArrowColor"}));
    EXPECT_EQ(Names(TKELSpinEdit::StaticClass()),
              with({"AutoSelect", "AutoSize", "Color", "Ctl3D", "ButtonColor", "ArrowColor", "DragCursor", "DragMode",
                    "CutandPaste", "Enabled", "Font", "ImeMode", "ImeName", "LineSize", "MaxLength", "MaxValue",
                    "MinValue", "MultipleLineSize", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint",
                    "PopupMenu", "Readonly", "ShowHint", "TabOrder", "TabStop", "Value", "Visible", "OnChange",
                    "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                    "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "About"}));
    EXPECT_EQ(Names(TKELEdit::StaticClass()),
              with({"AutoSelect", "AutoSize", "Background", "BorderStyle", "CharCase", "Color", "Ctl3D", "DragCursor",
                    "DragMode", "Enabled", "Font", "HideSelection", "ImeMode", "ImeName", "MaxLength", "OEMConvert",
                    "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PasswordChar", "PopupMenu",
                    "Readonly", "ShowHint", "TabOrder", "TabStop", "Text", "Visible", "About", "OnChange", "OnClick",
                    "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                    "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"}));
}

class SpinFormFileTest : public ControlsTest {
protected:
    // The caller owns the whole component tree that was read, and freeing the root frees what is
    // in it.
    std::unique_ptr<TComponent> Read(const std::string& text) {
        return std::unique_ptr<TComponent>(ReadComponentText(text, FApp.get()));
    }
    template <class T>
    static T* Find(TComponent* root, const char* name) {
        return dynamic_cast<T*>(root->FindComponent(name));
    }
};

TEST_F(SpinFormFileTest, ANegativeRangeSurvivesReading) {
    struct Case {
        const char* values;
        int min, max, value;
    };
    // The live setters would refuse several of these lines in the order they stand: a maximum of
    // -10 while the minimum is still 0, or a minimum of 200 while the maximum is still 100.
    // Reading must therefore end with the range as a whole and not depend on that order. In the
    // last case the limits are exchanged to -50 and -10, and -99 is then raised to -50.
    const Case cases[] = {
        {"MaxValue = -10\n MinValue = -50\n Value = -30\n", -50, -10, -30},
        {"MaxValue = -10\n MinValue = -50\n", -50, -10, -10},  // the value 0 comes into the range
        {"MinValue = 200\n MaxValue = 300\n Value = 250\n", 200, 300, 250},
        {"MaxValue = -50\n MinValue = -10\n Value = -99\n", -50, -10, -50},  // reversed: turned round
    };
    for (const Case& c : cases) {
        std::unique_ptr<TComponent> form = Read(std::string("object Read1: TForm\n object Spin1: TKELSpinEdit\n") +
                                                c.values + " end\nend\n");
        auto* spin = Find<TKELSpinEdit>(form.get(), "Spin1");
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->MinValue(), c.min) << c.values;
        EXPECT_EQ(spin->MaxValue(), c.max) << c.values;
        EXPECT_EQ(spin->Value(), c.value) << c.values;
        // The text must agree with the value after loading, not only after a later change.
        EXPECT_EQ(spin->Text(), std::to_string(c.value)) << c.values;
    }
}

TEST_F(SpinFormFileTest, SpinControlsAndTheEditRoundTripThroughAFile) {
    auto* back = new TKELBackground(FForm);
    back->SetName("Back1");
    auto* spin = Put<TKELSpinEdit>("Spin1", 10, 10, 90, 0);
    // The minimum has to go first: on a live control a maximum of -10 would be refused while the
    // minimum is 0. The value comes last, when -20 is within the range.
    spin->SetMinValue(-50);
    spin->SetMaxValue(-10);
    spin->SetValue(-20);
    spin->SetLineSize(5);
    spin->SetButtonColor(clSilver);
    spin->SetArrowColor(clNavy);
    spin->SetCutandPaste(false);
    spin->SetImeMode(imDisable);
    // Left at its defaults, to show which properties are then not written.
    Put<TKELSpinEdit>("Spin2", 10, 40, 90, 0);
    auto* button = Put<TKELSpinButton>("Arrows1", 120, 10, 20, 40);
    button->SetColor(clYellow);
    button->SetEnabled(false);
    auto* edit = Put<TKELEdit>("Edit1", 10, 80, 150, 0);
    edit->SetText("Hello");
    edit->SetBackground(back);
    auto* quiet = Put<TKELEdit>("Edit2", 10, 120, 150, 0);
    quiet->SetHideSelection(true);

    const std::string file = FilePath("spin.tfm");
    SaveFormFile(file, *FForm);
    // Binary mode keeps the line ends as they are in the file, which the search for block ends and
    // the final comparison rely on.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string written = text.str();
    // Cuts out one object of the form, from its head to the next end line indented by exactly two
    // spaces. The end of a nested object is indented deeper and does not stop the search, so
    // nested objects would stay visible in the block. A missing head fails the check and gives an
    // empty string, so that the checks after it can still run.
    auto block = [&](const std::string& head) {
        const std::size_t at = written.find(head);
        EXPECT_NE(at, std::string::npos) << head << " in\n" << written;
        return at == std::string::npos ? std::string() : written.substr(at, written.find("\n  end\n", at) - at);
    };
    const std::string spinBlock = block("  object Spin1: TKELSpinEdit\n");
    for (const char* line : {"ButtonColor = clSilver", "ArrowColor = clNavy", "CutandPaste = False",
                             "ImeMode = imDisable", "LineSize = 5", "MaxValue = -10", "MinValue = -50", "Value = -20"})
        EXPECT_NE(spinBlock.find(line), std::string::npos) << line << " in\n" << spinBlock;
    // Its button and the button's holder belong to the spin edit, not the form.
    EXPECT_EQ(spinBlock.find("object", 4), std::string::npos) << spinBlock;
    const std::string plainBlock = block("  object Spin2: TKELSpinEdit\n");
    // These are searched as plain substrings, so Value alone also rules out both limits.
    for (const char* line : {"Value", "MaxValue", "MinValue", "ButtonColor", "CutandPaste"})
        EXPECT_EQ(plainBlock.find(line), std::string::npos) << line << " in\n" << plainBlock;
    // False is this edit's default for HideSelection, so only the edit that was set to True writes
    // the line.
    EXPECT_EQ(block("  object Edit1: TKELEdit\n").find("HideSelection"), std::string::npos);
    EXPECT_NE(block("  object Edit2: TKELEdit\n").find("HideSelection = True"), std::string::npos);

    // The loaded form brings the saved name with it. Renaming the live form first keeps the two
    // from claiming the same name, as names must be unique within an owner.
    FForm->SetName("Original");
    std::unique_ptr<TComponent> loaded(LoadFormFile(file, FApp.get()));
    ASSERT_NE(loaded, nullptr);
    auto* spin2 = Find<TKELSpinEdit>(loaded.get(), "Spin1");
    auto* button2 = Find<TKELSpinButton>(loaded.get(), "Arrows1");
    auto* edit2 = Find<TKELEdit>(loaded.get(), "Edit1");
    auto* quiet2 = Find<TKELEdit>(loaded.get(), "Edit2");
    ASSERT_TRUE(spin2 && button2 && edit2 && quiet2);
    EXPECT_EQ(spin2->MinValue(), -50);
    EXPECT_EQ(spin2->MaxValue(), -10);
    EXPECT_EQ(spin2->Value(), -20);
    EXPECT_EQ(spin2->LineSize(), 5);
    EXPECT_EQ(spin2->ButtonColor(), clSilver);
    EXPECT_EQ(spin2->ArrowColor(), clNavy);
    EXPECT_FALSE(spin2->CutandPaste());
    EXPECT_EQ(spin2->ImeMode(), imDisable);
    EXPECT_EQ(button2->Color(), clYellow);
    // Enabled was stored as False, and after loading the button must also be in the matching
    // state, not just hold the property.
    EXPECT_EQ(button2->State(), sbDisabled);
    EXPECT_EQ(edit2->Text(), "Hello");
    // The reference is stored by name and has to be resolved within the loaded form, to its own
    // Back1 and not to the one on the live form.
    EXPECT_EQ(edit2->Background(), loaded->FindComponent("Back1"));
    EXPECT_FALSE(edit2->HideSelection());
    EXPECT_TRUE(quiet2->HideSelection());
    // Writing the loaded form again must give the same text byte for byte, which also covers the
    // properties not checked one by one.
    EXPECT_EQ(WriteComponentText(*loaded), written);
}

// ---- the library's edit ------------------------------------------------------

TEST_F(SpinFormFileTest, TheEditsTextStandsOnItsBackground) {
    auto* back = new TKELBackground(FForm);
    back->SetBackgroundStyle(bGradient);
    back->Gradient()->SetBeginColor(clRed);
    back->Gradient()->SetEndColor(clYellow);
    auto* edit = Put<TKELEdit>("Edit1", 10, 10, 150, 0);
    edit->SetText("WWW");
    auto* bare = Put<TKELEdit>("Edit2", 10, 60, 150, 0);
    bare->SetText("WWW");
    edit->SetBackground(back);
    ShowForm();
    // The gradient depends on the size it is painted in, so each expected pixel is computed for
    // this width and height.
    const int w = edit->Width(), h = edit->Height();
    // Past the text, inside the border: the background as it paints there.
    for (int x : {100, 140})
        EXPECT_EQ(PixelAt(edit, x, h / 2), BackgroundPixel(back, w, h, x, h / 2)) << x;
    EXPECT_EQ(PixelAt(bare, 100, h / 2), RGBOf(clWindow));
    // The text is drawn over it, and the sunken border around it.
    int inked = 0;
    // Starts three pixels in to stay clear of the border, and covers the area where the first
    // letters stand. Any difference from the pure gradient counts as ink; the low threshold leaves
    // room for differences between fonts.
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < 30; ++x) inked += PixelAt(edit, x, y) != BackgroundPixel(back, w, h, x, y);
    EXPECT_GT(inked, 20);
    EXPECT_EQ(PixelAt(edit, 0, 0), PixelAt(bare, 0, 0));
    // Typing repaints text and background together.
    edit->SetFocus();
    // Moves the caret behind the text, so that the W is appended and does not replace a selection
    // made on focusing.
    Key(VK_END);
    Type("W");
    EXPECT_EQ(edit->Text(), "WWWW");
    EXPECT_EQ(PixelAt(edit, 140, h / 2), BackgroundPixel(back, w, h, 140, h / 2));
    // The background's removal leaves the edit on its own colour.
    delete back;
    Pump();
    // The edit must drop its pointer when the background is freed, or the next paint would use a
    // dead object.
    EXPECT_EQ(edit->Background(), nullptr);
    EXPECT_EQ(PixelAt(edit, 140, h / 2), RGBOf(clWindow));
}

}  // namespace
}  // namespace tamarin::testing
