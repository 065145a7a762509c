#include "controls/KELTImage3D.h"

#include <climits>

#include "tests/controls/IndicatorFixture.h"

namespace tamarin::testing {
namespace {

std::uint32_t Grey(int level) { return std::uint32_t(level) * 0x010101u; }

class Image3DTest : public IndicatorTest {
protected:
    TKELImage* FImage = nullptr;
    void SetUp() override {
        IndicatorTest::SetUp();
        FImage = Put<TKELImage>("Image1", 20, 30);
    }
    // A w x h picture of one colour.
    static std::unique_ptr<TBitmap> Plain(int w, int h, std::uint32_t colour) {
        auto b = std::make_unique<TBitmap>();
        b->AssignSurface(TSurface(w, h, colour));
        return b;
    }
    std::uint32_t Embossed(int x, int y) const { return FImage->Embossed().Surface().At(x, y); }
    struct TPixel {
        int X, Y, Level;
    };
    void ExpectLevels(std::initializer_list<TPixel> pixels, const char* what) {
        for (const TPixel& p : pixels)
            EXPECT_EQ(Embossed(p.X, p.Y), Grey(p.Level)) << what << " at " << p.X << "," << p.Y;
    }
};

TEST_F(Image3DTest, PublishesItsPropertiesInOrder) {
    EXPECT_EQ(PublishedNames("TKELImage"),
              (Strings{"Left", "Top", "Width", "Height", "Cursor", "Hint", "Picture", "Intensity", "Borderwidth",
                       "Center", "Border3DIn", "Align", "Visible", "OnClick", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp", "About"}));
    EXPECT_EQ(FImage->Width(), 20);
    EXPECT_EQ(FImage->Height(), 20);
    EXPECT_EQ(FImage->Intensity(), 70);
    EXPECT_EQ(FImage->Borderwidth(), 4);
    EXPECT_TRUE(FImage->Picture()->Empty());
    EXPECT_TRUE(FImage->Embossed().Empty());
}

// A 10 x 8 grey picture (level 128) with a border of width 1: the rings 0
// and 1 of each edge, the corners worked by two or more passes.
TEST_F(Image3DTest, EmbossesRaisedAndSunkenBorders) {
    auto grey = Plain(10, 8, Grey(128));
    FImage->SetBorderwidth(1);
    FImage->SetPicture(grey.get());
    ExpectLevels({{5, 4, 128}, {5, 0, 198}, {0, 4, 198}, {0, 0, 255}, {1, 1, 255}, {5, 7, 58}, {9, 4, 58},
                  {9, 7, 0}, {9, 1, 128}, {1, 7, 128}, {9, 0, 198}, {0, 7, 198}},
                 "raised");
    FImage->SetBorder3DIn(true);
    ExpectLevels({{5, 4, 128}, {5, 0, 58}, {0, 4, 58}, {0, 0, 0}, {1, 1, 0}, {5, 7, 198}, {9, 4, 198},
                  {9, 7, 255}, {9, 1, 128}, {1, 7, 128}, {9, 0, 58}, {0, 7, 58}},
                 "sunken");
    EXPECT_EQ(FImage->Picture()->Surface().At(0, 0), Grey(128));  // the picture itself is left alone

    // The grey level comes from the green component alone.
    auto coloured = Plain(10, 8, 0x20A040);
    FImage->SetBorder3DIn(false);
    FImage->SetPicture(coloured.get());
    EXPECT_EQ(Embossed(5, 0), Grey(230));
    EXPECT_EQ(Embossed(5, 7), Grey(90));
    EXPECT_EQ(Embossed(5, 4), 0x20A040u);
}

TEST_F(Image3DTest, IgnoresValuesOutOfRange) {
    auto grey = Plain(10, 8, Grey(128));
    FImage->SetPicture(grey.get());
    for (int bad : {250, 201, -1}) FImage->SetIntensity(bad);
    EXPECT_EQ(FImage->Intensity(), 70);
    FImage->SetBorderwidth(0);
    FImage->SetBorderwidth(-3);
    EXPECT_EQ(FImage->Borderwidth(), 4);
    FImage->SetIntensity(200);
    EXPECT_EQ(Embossed(5, 0), Grey(255));
    EXPECT_EQ(Embossed(5, 7), Grey(0));
    FImage->SetIntensity(0);
    EXPECT_EQ(Embossed(5, 0), Grey(128));

    // A border wider than the picture covers it and costs no more than its pixels.
    FImage->SetIntensity(70);
    FImage->SetBorderwidth(INT_MAX);
    EXPECT_EQ(FImage->Borderwidth(), INT_MAX);
    EXPECT_EQ(Embossed(6, 4), Grey(70));  // reached by the rings 3 and 4 of every edge
}

TEST_F(Image3DTest, PaintsAtTheCornerOrCentred) {
    auto grey = Plain(10, 8, Grey(128));
    FImage->SetPicture(grey.get());
    FImage->SetBounds(20, 30, 30, 20);
    ShowForm();
    EXPECT_EQ(Px(FImage, 5, 4), Grey(128));
    EXPECT_EQ(Px(FImage, 0, 4), Grey(198));
    EXPECT_EQ(Px(FImage, 12, 4), Rgb(clWhite));  // the form beside the picture
    FImage->SetCenter(true);
    Pump();
    EXPECT_EQ(Px(FImage, 15, 10), Grey(128));  // picture at (10, 6)
    EXPECT_EQ(Px(FImage, 15, 6), Grey(198));
    EXPECT_EQ(Px(FImage, 10, 10), Grey(198));
    EXPECT_EQ(Px(FImage, 5, 4), Rgb(clWhite));

    // A picture edited in place is embossed anew.
    FImage->Picture()->AssignSurface(TSurface(4, 4, Grey(10)));
    Pump();
    EXPECT_EQ(Px(FImage, 16, 11), Grey(0));  // picture at (13, 8), its darkened bottom-right corner

    int clicks = 0;
    FImage->OnClick = [&](TObject*) { ++clicks; };
    ClickAt(FImage, 15, 10);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Image3DTest, FormFileRoundTrip) {
    auto grey = Plain(10, 8, Grey(128));
    FImage->SetPicture(grey.get());
    FImage->SetIntensity(30);
    FImage->SetBorderwidth(2);
    FImage->SetCenter(true);
    FImage->SetBorder3DIn(true);
    auto* plain = new TKELImage(FForm);
    plain->SetName("Image2");
    plain->SetParent(FForm);
    auto again = RoundTrip();
    auto* image = dynamic_cast<TKELImage*>(again->FindComponent("Image1"));
    auto* plain2 = dynamic_cast<TKELImage*>(again->FindComponent("Image2"));
    ASSERT_TRUE(image && plain2);
    EXPECT_EQ(image->Intensity(), 30);
    EXPECT_EQ(image->Borderwidth(), 2);
    EXPECT_TRUE(image->Center());
    EXPECT_TRUE(image->Border3DIn());
    EXPECT_EQ(image->Picture()->Surface().At(0, 0), Grey(128));
    EXPECT_EQ(image->Embossed().Surface().At(5, 0), Grey(98));  // rebuilt with the loaded settings
    EXPECT_EQ(plain2->Intensity(), 70);
    EXPECT_EQ(plain2->Borderwidth(), 4);
    EXPECT_TRUE(plain2->Picture()->Empty());
}

}  // namespace
}  // namespace tamarin::testing
