/*
 * Drives a clock control from a settable test clock and checks it in two ways: through the digit
 * pairs it says it shows, and by sampling the pixels of its seven-segment digits. The control
 * redraws digits on its own timer, so a test first runs the clock until the expected pairs appear
 * and only then looks at pixels. Further tests cover switching to the date, the frame, the link to
 * a background component, and storing in a form file.
 */
#include "controls/KELTClock.h"

#include "host/core/DateUtils.h"
#include "tests/controls/IndicatorFixture.h"
#include "tests/controls/SevenSegments.h"
#include "tests/support/ThreadTesting.h"

namespace tamarin::testing {
namespace {

class ClockTest : public IndicatorTest {
protected:
    TKELClock* FClockControl = nullptr;
    void SetUp() override {
        IndicatorTest::SetUp();
        // Half a second past 7 leaves 500 ms in which the seconds still read 07, enough for
        // several 100 ms timer ticks.
        FClock.SetNow(EncodeDateTime(2024, 2, 3, 9, 5, 7, 500));
        FClockControl = Put<TKELClock>("Clock1", 20, 30);
    }
    // The clock's own client pixels.
    std::uint32_t Cx(int x, int y) { return CaptureWindowPixels(FClockControl->Handle(), false).At(x, y); }
    // Moves the test clock on until the control reports these pairs; the result tells whether that
    // happened, so callers assert on it.
    bool ShowsPairs(const std::array<std::string, 3>& pairs) {
        return RunUntil(FClock, 10, [&] { return FClockControl->ShownPairs() == pairs; });
    }
    // The six digits start at origin, 8 pixels apart in pairs 24 apart; the
    // origin of a 185 x 41 clock is (60, 16).
    void ExpectDigits(const std::string& six, TPoint origin = {60, 16}) {
        TSurface s = CaptureWindowPixels(FClockControl->Handle(), false);
        // Left edges of the six digits relative to the origin: the fourth digit of a clock with
        // its origin at x = 60 starts at 60 + 32 = 92.
        const int offsets[6] = {0, 8, 24, 32, 48, 56};
        for (int i = 0; i < 6; ++i) {
            // The string must hold six decimal digits, since each character becomes an index into
            // the segment table.
            const int d = six[std::size_t(i)] - '0';
            for (int seg = 0; seg < 7; ++seg) {
                // Unlit segments are checked too and must have the background colour, so remains
                // of an earlier digit make the test fail.
                const bool lit = kLit[d][seg] == '1';
                EXPECT_EQ(s.At(origin.x + offsets[i] + kBase[seg].x, origin.y + kBase[seg].y),
                          Rgb(lit ? clBlack : clTeal))
                    << "digit " << i << " (" << d << ") segment " << seg;
            }
        }
    }
    int CountIn(const TRect& r, std::uint32_t colour) {
        return CountOf(CaptureWindowPixels(FClockControl->Handle(), false), r, colour);
    }
};

TEST_F(ClockTest, PublishesItsPropertiesInOrder) {
    EXPECT_EQ(PublishedNames("TKELClock"),
              (Strings{"Left", "Top", "Width", "Height", "Cursor", "Hint", "DisplayType", "BackColor", "DigitColor",
                       "DigitShadowColor", "DialogFrame", "FrameBackground", "BevelInner", "BevelOuter",
                       "Borderwidth", "Enabled", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
                       "TabStop", "Visible", "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnMouseDown",
                       "OnMouseMove", "OnMouseUp", "OnResize", "About"}));
    EXPECT_EQ(FClockControl->BackColor(), clTeal);
    EXPECT_EQ(FClockControl->Borderwidth(), 4);
    EXPECT_EQ(FClockControl->BevelInner()->FrameStyle(), frameLowered);
    EXPECT_TRUE(FClockControl->Timer().Enabled());
    EXPECT_EQ(FClockControl->Timer().Interval(), 100);
}

TEST_F(ClockTest, ShowsTheTimeAndFollowsTheClock) {
    ShowForm();
    // A repaint shows the face and separators; the digits come with the next tick.
    EXPECT_EQ(FClockControl->ShownPairs(), (std::array<std::string, 3>{}));
    // This pixel lies within the first digit's place and still has the background colour, so no
    // digit has been drawn.
    EXPECT_EQ(Cx(60 + 2, 16 + 3), Rgb(clTeal));
    EXPECT_GT(CountIn({77, 10, 84, 28}, Rgb(clYellow)), 0);  // the separator
    EXPECT_GT(CountIn({77, 10, 85, 29}, Rgb(clBlack)), 0);   // and its shadow
    const std::uint64_t start = FClock.TickCount();
    ASSERT_TRUE(ShowsPairs({"09", "05", "07"}));
    // The first digits must come within one timer interval.
    EXPECT_LE(FClock.TickCount() - start, 100u);
    ExpectDigits("090507");
    ASSERT_TRUE(ShowsPairs({"09", "05", "08"}));
    ExpectDigits("090508");  // the old 7 is erased, not drawn over
    // The ring between the outer bevel and the display shows the panel's face.
    EXPECT_EQ(Cx(2, 20), Rgb(clBtnFace));
    EXPECT_EQ(Cx(5, 20), Rgb(clBtnShadow));  // the lowered display bevel
}

// The digits sit in the middle of the clock, whatever its height; at 50
// and 51 pixels their row is 20, where the number routine would add
// leading zeros.
TEST_F(ClockTest, PairsStayTwoDigitsAtEveryHeight) {
    struct TCase {
        int Height;
        TPoint Origin;
    } cases[] = {{41, {60, 16}}, {50, {60, 20}}, {51, {60, 20}}, {60, {60, 25}}};
    ShowForm();
    for (const TCase& c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.Height));
        // The previous case moved the clock on, so the time is set back; otherwise 07 might
        // already be over.
        FClock.SetNow(EncodeDateTime(2024, 2, 3, 9, 5, 7, 500));
        FClockControl->SetHeight(c.Height);
        Pump();
        ASSERT_TRUE(ShowsPairs({"09", "05", "07"}));
        ExpectDigits("090507", c.Origin);
    }
}

TEST_F(ClockTest, AClickSwitchesBetweenTimeAndDate) {
    std::vector<TKELDateTime> seen;
    // Records the display type as the handler sees it. The expected dtTime shows that OnClick runs
    // before the click switches the display.
    FClockControl->OnClick = [&](TObject*) { seen.push_back(FClockControl->DisplayType()); };
    ShowForm();
    ClickAt(FClockControl, 10, 10);
    EXPECT_EQ(seen, (std::vector<TKELDateTime>{dtTime}));
    EXPECT_EQ(FClockControl->DisplayType(), dtDate);
    // The date reads day, month, two-digit year: 3 February 2024 gives 03, 02, 24.
    ASSERT_TRUE(ShowsPairs({"03", "02", "24"}));
    ExpectDigits("030224");
    ClickAt(FClockControl, 10, 10);
    EXPECT_EQ(FClockControl->DisplayType(), dtTime);
    ASSERT_TRUE(ShowsPairs({"09", "05", "07"}));
}

TEST_F(ClockTest, DialogFrameGivesABorderAndShrinksTheDisplay) {
    ShowForm();
    const int w = FClockControl->Width(), h = FClockControl->Height();
    // Mirrors the left edge at x = 5: the matching column on the right is w - 1 - 5.
    EXPECT_EQ(Cx(w - 6, 20), Rgb(clBtnHighlight));  // the display bevel's right edge
    FClockControl->SetDialogFrame(true);
    Pump();
    EXPECT_TRUE(GetWindowLongA(FClockControl->Handle(), GWL_STYLE) & WS_DLGFRAME);
    EXPECT_EQ(FClockControl->Caption(), "Clock");
    // With the dialog frame the same edge lies 4 pixels further in.
    EXPECT_EQ(Cx(w - 10, 20), Rgb(clBtnHighlight));
    EXPECT_EQ(Cx(w - 20, h - 10), Rgb(clBtnHighlight));  // and its bottom edge
}

TEST_F(ClockTest, FrameBackgroundClientProtocol) {
    auto* back = new TKELBackground(FForm);
    back->SetBackgroundStyle(bSolidcolor);
    back->SetSolidColor(clRed);
    FClockControl->SetFrameBackground(back);
    // Setting the property also enters the clock in the background's client list, which is how
    // each side learns that the other has gone.
    EXPECT_EQ(back->Clients(), (std::vector<TComponent*>{FClockControl}));
    ShowForm();
    EXPECT_EQ(Cx(2, 20), Rgb(clRed));
    // Deleting the background first must clear the clock's reference to it; after the next paint
    // the ring has the normal face colour again.
    delete back;
    EXPECT_EQ(FClockControl->FrameBackground(), nullptr);
    Pump();
    EXPECT_EQ(Cx(2, 20), Rgb(clBtnFace));

    auto* other = new TKELBackground(FForm);
    FClockControl->SetFrameBackground(other);
    // The opposite order: a clock that is deleted must take itself off the background's list.
    delete FClockControl;
    EXPECT_TRUE(other->Clients().empty());
}

TEST_F(ClockTest, HiddenClockTicksWithoutDrawing) {
    // The form is not shown yet. 300 ms covers several ticks, none of which may record digits as
    // shown; about 200 ms of second 07 remain for the check after ShowForm.
    ASSERT_TRUE(RunUntil(FClock, 10, [&] { return FClock.TickCount() >= 300; }));
    EXPECT_EQ(FClockControl->ShownPairs(), (std::array<std::string, 3>{}));
    ShowForm();
    ASSERT_TRUE(ShowsPairs({"09", "05", "07"}));
}

TEST_F(ClockTest, FormFileRoundTrip) {
    auto* back = new TKELBackground(FForm);
    back->SetName("Back1");
    FClockControl->SetDisplayType(dtDate);
    FClockControl->SetBackColor(clSilver);  // values a plain panel would not store
    FClockControl->SetDigitColor(clBlack);
    FClockControl->SetDigitShadowColor(clGray);
    FClockControl->SetBorderwidth(0);
    FClockControl->SetFrameBackground(back);
    FClockControl->BevelInner()->SetFrameStyle(frameRaised);
    FClockControl->SetTabStop(true);
    // A second clock with nothing changed shows that defaults survive the file next to one whose
    // values all differ.
    auto* plain = new TKELClock(FForm);
    plain->SetName("Clock2");
    plain->SetParent(FForm);
    auto again = RoundTrip();
    auto* clock = dynamic_cast<TKELClock*>(again->FindComponent("Clock1"));
    auto* plain2 = dynamic_cast<TKELClock*>(again->FindComponent("Clock2"));
    ASSERT_TRUE(clock && plain2);
    EXPECT_EQ(clock->DisplayType(), dtDate);
    EXPECT_EQ(clock->BackColor(), clSilver);
    EXPECT_EQ(clock->DigitColor(), clBlack);
    EXPECT_EQ(clock->DigitShadowColor(), clGray);
    EXPECT_EQ(clock->Borderwidth(), 0);
    // The reference must lead to the background in the copied form, not to the original one.
    EXPECT_EQ(clock->FrameBackground(), again->FindComponent("Back1"));
    EXPECT_EQ(clock->BevelInner()->FrameStyle(), frameRaised);
    EXPECT_EQ(plain2->BevelInner()->FrameStyle(), frameLowered);
    EXPECT_EQ(plain2->BackColor(), clTeal);
    EXPECT_EQ(plain2->Borderwidth(), 4);
}

}  // namespace
}  // namespace tamarin::testing
