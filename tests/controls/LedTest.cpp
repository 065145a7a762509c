/*
 * Checks a small indicator light by driving it on a form and reading back pixels, properties and
 * the form file. SetUp places one light, Led1, and leaves the form hidden until a test calls
 * ShowForm, so a test decides whether drawing can happen. Time moves only through the fixture's
 * clock: LightBecomes runs it until a tick has switched the light, and the elapsed ticks are then
 * compared with the interval. Pixels are read either straight after a call, to show that the light
 * draws at once, or after Pump, to show that it waits for a paint message.
 */
#include "controls/KELTLed.h"

#include "tests/controls/IndicatorFixture.h"
#include "tests/support/ThreadTesting.h"

namespace tamarin::testing {
namespace {

class LedTest : public IndicatorTest {
protected:
    TKELLed* FLed = nullptr;
    void SetUp() override {
        IndicatorTest::SetUp();
        FLed = Put<TKELLed>("Led1", 30, 40);
    }
    // The point lies inside the ring and clear of the four highlight pixels, so it gives the plain
    // fill colour.
    std::uint32_t Body() const { return Px(FLed, 8, 10); }
    // Drives the manual clock until the light is in the given state.
    bool LightBecomes(bool on) {
        return RunUntil(FClock, 10, [&] { return FLed->LedisOn() == on; });
    }
};

TEST_F(LedTest, PublishesItsPropertiesInOrder) {
    EXPECT_EQ(PublishedNames("TKELLed"), (Strings{"Left", "Top", "Width", "Height", "Cursor", "Hint", "LedisOn",
                                                  "LedOnColor", "LedOffColor", "LedShadow", "Blinking", "Interval",
                                                  "ShowHint", "Visible", "OnClick", "OnDblClick", "About"}));
    EXPECT_EQ(FLed->Width(), 15);
    EXPECT_EQ(FLed->Height(), 15);
    EXPECT_FALSE(FLed->Timer().Enabled());
    EXPECT_EQ(FLed->Timer().Interval(), 200);
}

TEST_F(LedTest, DrawsARingedLightWithAHighlight) {
    ShowForm();
    EXPECT_EQ(Body(), Rgb(clGreen));
    EXPECT_EQ(Px(FLed, 8, 2), Rgb(clGray));    // top of the ring
    EXPECT_EQ(Px(FLed, 13, 8), Rgb(clGray));   // right of the ring
    EXPECT_EQ(Px(FLed, 1, 8), Rgb(clWhite));   // outside: the form
    for (TPoint p : {TPoint{6, 5}, TPoint{8, 5}, TPoint{5, 8}, TPoint{6, 7}})
        EXPECT_EQ(Px(FLed, p.x, p.y), Rgb(clWhite)) << p.x << "," << p.y;
    // LedShadow colours the highlight: (6, 5) turns blue with it while the fill around it turns
    // red.
    FLed->SetLedShadow(clBlue);
    FLed->SetLedisOn(true);
    Pump();
    EXPECT_EQ(Body(), Rgb(clRed));
    EXPECT_EQ(Px(FLed, 6, 5), Rgb(clBlue));
    EXPECT_EQ(Px(FLed, 7, 7), Rgb(clRed));  // not a highlight pixel
}

TEST_F(LedTest, KeepsItsSizeAndShowsOnlyTheOnColourAtOnce) {
    FLed->SetBounds(30, 40, 30, 30);
    ShowForm();
    EXPECT_EQ(FLed->Width(), 15);
    EXPECT_EQ(FLed->Height(), 15);
    FLed->LedOn();
    Pump();
    // The light is on and the setter draws by itself, so no Pump may stand between this line and
    // the pixel read.
    FLed->SetLedOnColor(clBlue);
    EXPECT_EQ(Body(), Rgb(clBlue));  // no paint message needed
    FLed->LedOff();
    Pump();
    FLed->SetLedOffColor(clYellow);
    EXPECT_EQ(Body(), Rgb(clGreen));  // waits for the paint
    Pump();
    EXPECT_EQ(Body(), Rgb(clYellow));
}

TEST_F(LedTest, BlinksWithItsTimer) {
    ShowForm();
    FLed->SetInterval(300);
    FLed->SetBlinking(true);
    // The interval counts from here: the first tick at 300 lights it, the second at 600 darkens
    // it.
    const std::uint64_t start = FClock.TickCount();
    ASSERT_TRUE(LightBecomes(true));
    EXPECT_EQ(FClock.TickCount() - start, 300u);
    EXPECT_EQ(Body(), Rgb(clRed));  // drawn by the tick itself
    ASSERT_TRUE(LightBecomes(false));
    EXPECT_EQ(FClock.TickCount() - start, 600u);
    EXPECT_EQ(Body(), Rgb(clGreen));

    // LedOn stops the blinking but leaves the property alone.
    FLed->LedOn();
    EXPECT_TRUE(FLed->Blinking());
    // Waits for the timer's worker to park first, so the advances below act on a stopped timer and
    // not on a tick still under way.
    ASSERT_TRUE(RunUntil(FClock, 10, [&] { return FLed->Timer().Worker().Parked(); }));
    for (int i = 0; i < 10; ++i) {
        FClock.Advance(300);
        CheckSynchronize(0);
    }
    EXPECT_TRUE(FLed->LedisOn());

    // Blink starts the timer again with the light off, and stops it the next time.
    FLed->Blink();
    EXPECT_FALSE(FLed->LedisOn());
    ASSERT_TRUE(LightBecomes(true));
    FLed->Blink();
    EXPECT_FALSE(FLed->Timer().Enabled());
    EXPECT_FALSE(FLed->LedisOn());
}

TEST_F(LedTest, BlinkingWhileHiddenOnlyInvalidates) {
    FLed->SetInterval(50);
    FLed->SetBlinking(true);
    ASSERT_TRUE(LightBecomes(true));  // no form shown: nothing drawn, nothing raised
    FLed->SetBlinking(false);
    ShowForm();
    // Switching Blinking off leaves the light as the last tick set it, which was on, so the first
    // paint is red.
    EXPECT_EQ(Body(), Rgb(clRed));
}

TEST_F(LedTest, IntervalOutsideAWordIsARangeError) {
    // Both bad values raise before anything is stored, so the property and the timer keep 200. The
    // largest accepted value is 65535.
    EXPECT_THROW(FLed->SetInterval(65536), ERangeError);
    EXPECT_THROW(FLed->SetInterval(-1), ERangeError);
    EXPECT_EQ(FLed->Interval(), 200);
    EXPECT_EQ(FLed->Timer().Interval(), 200);
    FLed->SetInterval(65535);
    EXPECT_EQ(FLed->Timer().Interval(), 65535);
}

TEST_F(LedTest, FormFileRoundTrip) {
    FLed->SetLedisOn(true);
    FLed->SetLedOnColor(clBlue);
    FLed->SetLedShadow(clYellow);
    FLed->SetInterval(500);
    FLed->SetBlinking(true);
    FLed->SetHint("Power");
    FLed->SetShowHint(true);
    // A second light with nothing but a name and a parent goes through the same file beside the
    // changed one.
    auto* plain = new TKELLed(FForm);
    plain->SetName("Led2");
    plain->SetParent(FForm);
    auto again = RoundTrip();
    auto* led = dynamic_cast<TKELLed*>(again->FindComponent("Led1"));
    ASSERT_TRUE(led);
    EXPECT_TRUE(led->Blinking());
    // Loading Blinking must also start the timer, not just set the flag.
    EXPECT_TRUE(led->Timer().Enabled());
    EXPECT_EQ(led->Timer().Interval(), 500);
    EXPECT_EQ(led->LedOnColor(), clBlue);
    EXPECT_EQ(led->Hint(), "Power");
}

}  // namespace
}  // namespace tamarin::testing
