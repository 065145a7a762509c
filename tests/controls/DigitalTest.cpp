#include "controls/KELTDigital.h"

#include <climits>

#include "tests/controls/IndicatorFixture.h"
#include "tests/support/PixelProbe.h"
#include "tests/controls/SevenSegments.h"

namespace tamarin::testing {
namespace {

class DigitalTest : public IndicatorTest {
protected:
    TKELDigital* FDigital = nullptr;
    void SetUp() override {
        IndicatorTest::SetUp();
        FDigital = Put<TKELDigital>("Digital1", 20, 30);
    }
    // Checks that digit d stands at (x, y) of the display: its lit segments
    // in the shadow colour, the others in the background.
    void ExpectDigit(int x, int y, int d) {
        for (int s = 0; s < 7; ++s) {
            const bool lit = kLit[d][s] == '1';
            EXPECT_EQ(Px(FDigital, x + kBase[s].x, y + kBase[s].y),
                      Rgb(lit ? FDigital->DigitShadow() : FDigital->DigitBackground()))
                << "digit " << d << " at " << x << " segment " << s;
        }
        // The offset copy of a lit segment, one pixel left and below.
        for (int s = 0; s < 7; ++s)
            if (kLit[d][s] == '1') {
                EXPECT_EQ(Px(FDigital, x + kBase[s].x - 1, y + kBase[s].y + 1), Rgb(FDigital->DigitOnColor()));
                break;
            }
    }
};

TEST_F(DigitalTest, PublishesItsPropertiesInOrder) {
    EXPECT_EQ(PublishedNames("TKELDigital"),
              (Strings{"Left", "Top", "Width", "Height", "Cursor", "Hint", "Number", "DigitOnColor", "DigitShadow",
                       "DigitBackground", "OutsideBorder", "InsideBorder", "Border3D", "Visible", "OnClick",
                       "OnDblClick", "OnNewNumber", "About"}));
    EXPECT_EQ(FDigital->Number(), 123456789);
    EXPECT_EQ(FDigital->Width(), 100);
    EXPECT_EQ(FDigital->Height(), 33);
}

TEST_F(DigitalTest, ShowsTheNumberCentredInItsFrames) {
    ShowForm();
    // Nine digits: x = 50 - 36, y = round(11.5) = 12.
    for (int i = 0; i < 9; ++i) ExpectDigit(14 + 9 * i, 12, i + 1);
    EXPECT_EQ(Px(FDigital, 0, 10), Rgb(clBtnHighlight));
    EXPECT_EQ(Px(FDigital, 99, 10), Rgb(clBtnShadow));
    EXPECT_EQ(Px(FDigital, 1, 10), Rgb(clBtnHighlight));
    EXPECT_EQ(Px(FDigital, 98, 10), Rgb(clBtnShadow));
    EXPECT_EQ(Px(FDigital, 5, 5), Rgb(clOlive));
}

TEST_F(DigitalTest, ASingleDigitAtRowTwentyGetsALeadingZero) {
    FDigital->SetHeight(50);
    FDigital->SetNumber(7);
    ShowForm();
    ExpectDigit(46, 20, 0);
    ExpectDigit(54, 20, 7);
    FDigital->SetHeight(33);
    Pump();
    ExpectDigit(46, 12, 7);
}

TEST_F(DigitalTest, ANewNumberIsDrawnAtOnceAndAnnouncedOncePerChange) {
    int announced = 0;
    FDigital->OnNewNumber = [&](TObject* sender) {
        EXPECT_EQ(sender, FDigital);
        ++announced;
    };
    ShowForm();
    EXPECT_EQ(announced, 0);  // painting is no new number
    FDigital->Invalidate();
    Pump();
    EXPECT_EQ(announced, 0);

    FDigital->SetNumber(5);
    EXPECT_EQ(announced, 1);
    // Without a paint: the old number is gone, the new one is there.
    ExpectDigit(46, 12, 5);
    EXPECT_EQ(Px(FDigital, 14 + 6, 12), Rgb(clOlive));  // the old 1's upper right
    FDigital->SetNumber(5);
    FDigital->SetNumber(-3);  // ignored
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(FDigital->Number(), 5);
    FDigital->SetNumber(0);
    EXPECT_EQ(announced, 2);
    ExpectDigit(46, 12, 0);

    // Hidden: announced, drawn with the next paint.
    FForm->Hide();
    FDigital->SetNumber(42);
    EXPECT_EQ(announced, 3);
    ShowForm();
    ExpectDigit(42, 12, 4);
    ExpectDigit(51, 12, 2);
}

TEST_F(DigitalTest, AnInsideBorderFarWiderThanTheDisplayPaintsAsOneThatFillsIt) {
    // A form file may give any width: 65535 rings on an 80 x 30 display
    // paint what the 80 rings that can reach its pixels paint.
    auto pixels = [&](int frameWidth) {
        FDigital->InsideBorder()->SetFrameWidth(frameWidth);
        Pump();
        const TPixelProbe screen(FForm);
        std::vector<std::uint32_t> shown;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x) shown.push_back(screen.At(FDigital->Left() + x, FDigital->Top() + y));
        return shown;
    };
    FDigital->SetBounds(20, 30, 80, 30);
    FDigital->InsideBorder()->SetFrameStyle(frameLowered);
    ShowForm();
    const std::vector<std::uint32_t> filled = pixels(80);
    EXPECT_NE(filled, pixels(1));
    EXPECT_EQ(pixels(65535), filled);
    EXPECT_EQ(pixels(INT_MAX), filled);
}

TEST_F(DigitalTest, FormFileRoundTrip) {
    FDigital->SetNumber(2024);
    FDigital->SetDigitOnColor(clLime);
    FDigital->SetDigitBackground(clBlack);
    FDigital->OutsideBorder()->SetFrameStyle(frameNone);
    FDigital->InsideBorder()->SetFrameWidth(2);
    FDigital->SetBorder3D(false);
    auto* plain = new TKELDigital(FForm);
    plain->SetName("Digital2");
    plain->SetParent(FForm);
    auto again = RoundTrip();
    auto* digital = dynamic_cast<TKELDigital*>(again->FindComponent("Digital1"));
    auto* plain2 = dynamic_cast<TKELDigital*>(again->FindComponent("Digital2"));
    ASSERT_TRUE(digital && plain2);
    EXPECT_EQ(digital->Number(), 2024);
    EXPECT_EQ(digital->OutsideBorder()->FrameStyle(), frameNone);
    EXPECT_EQ(digital->InsideBorder()->FrameWidth(), 2);
    EXPECT_EQ(plain2->Number(), 123456789);
}

}  // namespace
}  // namespace tamarin::testing
