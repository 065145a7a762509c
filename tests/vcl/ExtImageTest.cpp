/*
 * Paints pictures through TImage on a shown form and reads pixels back to see where each part
 * landed. The fixture colours the form aqua, so an aqua pixel inside the image's bounds means that
 * the parent shows through there. Four of the five tests use a red and blue bitmap whose halves
 * tell left from right. Pump has to run between a change and the probe that reads it, because
 * painting happens when messages are handled. The last test writes the form as text and reads it
 * into a second form.
 */
#include "host/core/FormFiles.h"
#include "host/gdi/Icon.h"
#include "host/stdctrls/ExtImage.h"
#include "tests/support/FormFixture.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {
namespace {

class ExtImageTest : public FormTest {
protected:
    TScratchFolder FScratch;
    void SetUp() override {
        FForm->SetColor(clAqua);
        ShowForm();
    }
    // A w x h bitmap: left half red, right half blue, its bottom-left pixel fuchsia.
    static std::unique_ptr<TBitmap> TwoTone(int w, int h) {
        auto b = std::make_unique<TBitmap>(w, h);
        b->Canvas()->Brush()->SetColor(clRed);
        // The halves use integer division: a width of 33 gives red in columns 0 to 15 and blue in
        // 16 to 32.
        b->Canvas()->FillRect(Rect(0, 0, w / 2, h));
        b->Canvas()->Brush()->SetColor(clBlue);
        b->Canvas()->FillRect(Rect(w / 2, 0, w, h));
        // Set after the fills, which would otherwise paint over it.
        b->Canvas()->SetPixels(0, h - 1, clFuchsia);
        return b;
    }
};

TEST_F(ExtImageTest, PlacesThePictureAtTheCornerCentredOrStretched) {
    auto* image = Put<TImage>("Image1", 50, 40, 60, 40);
    auto bitmap = TwoTone(20, 10);
    image->Picture()->SetBitmap(bitmap.get());
    Pump();
    {
        TPixelProbe p(FForm);
        EXPECT_EQ(p.At(50 + 2, 40 + 2), Rgb(clRed));
        EXPECT_EQ(p.At(50 + 15, 40 + 2), Rgb(clBlue));
        EXPECT_EQ(p.At(50 + 25, 40 + 2), Rgb(clAqua));  // beyond the picture the parent shows
        EXPECT_EQ(p.At(50 + 2, 40 + 15), Rgb(clAqua));
    }
    image->SetCenter(true);
    Pump();
    {
        TPixelProbe p(FForm);  // picture at (20, 15) of the image
        EXPECT_EQ(p.At(50 + 2, 40 + 2), Rgb(clAqua));
        EXPECT_EQ(p.At(50 + 21, 40 + 16), Rgb(clRed));
        EXPECT_EQ(p.At(50 + 38, 40 + 16), Rgb(clBlue));
        EXPECT_EQ(p.At(50 + 41, 40 + 16), Rgb(clAqua));
    }
    // Center is still on here, so this also shows that stretching wins over centring. The 20 x 10
    // picture grows by 3 across and 4 down, which puts the seam between red and blue at column 30;
    // the probes at 28 and 31 stay just clear of it.
    image->SetStretch(true);
    EXPECT_TRUE(image->ControlStyle().Contains(csOpaque));
    Pump();
    {
        TPixelProbe p(FForm);
        EXPECT_EQ(p.At(50 + 1, 40 + 1), Rgb(clRed));
        EXPECT_EQ(p.At(50 + 28, 40 + 20), Rgb(clRed));
        EXPECT_EQ(p.At(50 + 31, 40 + 20), Rgb(clBlue));
        EXPECT_EQ(p.At(50 + 59, 40 + 1), Rgb(clBlue));
    }
}

TEST_F(ExtImageTest, TransparentLeavesOutThePicturesTransparentColour) {
    // The image has the bitmap's size, so bitmap pixel (0, 9) is form pixel (50, 49).
    auto* image = Put<TImage>("Image1", 50, 40, 20, 10);
    auto bitmap = TwoTone(20, 10);
    image->Picture()->SetBitmap(bitmap.get());
    Pump();
    EXPECT_EQ(TPixelProbe(FForm).At(50, 49), Rgb(clFuchsia));
    image->SetTransparent(true);
    EXPECT_TRUE(image->Picture()->Graphic()->Transparent());
    EXPECT_FALSE(image->ControlStyle().Contains(csOpaque));
    Pump();
    TPixelProbe p(FForm);
    EXPECT_EQ(p.At(50, 49), Rgb(clAqua));  // the bottom-left colour is the transparent one
    EXPECT_EQ(p.At(51, 49), Rgb(clRed));
    EXPECT_EQ(p.At(65, 45), Rgb(clBlue));
}

TEST_F(ExtImageTest, AutoSizeFollowsAPictureLoadedFromFile) {
    const std::string file = FScratch.File("pic.png");
    {
        TPicture picture;
        auto bitmap = TwoTone(33, 17);
        picture.SetBitmap(bitmap.get());
        picture.SaveToFile(file);
    }
    auto* image = Put<TImage>("Image1", 5, 6, 100, 100);
    // Turned on while the image is still 100 x 100 and empty, so it is the later load that must
    // resize it.
    image->SetAutoSize(true);
    image->Picture()->LoadFromFile(file);
    EXPECT_EQ(image->BoundsRect(), Bounds(5, 6, 33, 17));
    Pump();
    EXPECT_EQ(TPixelProbe(FForm).At(5 + 30, 6 + 3), Rgb(clBlue));
}

TEST_F(ExtImageTest, CanvasDrawsIntoThePictureBitmap) {
    auto* image = Put<TImage>("Image1", 10, 10, 40, 30);
    Pump();
    // The picture is empty at this point; asking for the canvas creates a bitmap of the image's
    // own 40 x 30 size.
    TCanvas* canvas = image->Canvas();
    ASSERT_NE(image->Picture()->Bitmap(), nullptr);
    EXPECT_EQ(image->Picture()->Width(), 40);
    EXPECT_EQ(image->Picture()->Height(), 30);
    canvas->Brush()->SetColor(clGreen);
    canvas->FillRect(Rect(0, 0, 40, 30));
    canvas->Brush()->SetColor(clYellow);
    canvas->FillRect(Rect(10, 10, 20, 20));
    Pump();  // the drawing asked for a repaint
    TPixelProbe p(FForm);
    EXPECT_EQ(p.At(10 + 1, 10 + 1), Rgb(clGreen));
    EXPECT_EQ(p.At(10 + 15, 10 + 15), Rgb(clYellow));
    EXPECT_EQ(image->Picture()->Bitmap()->Canvas()->Pixels(15, 15), clYellow);

    // A picture holding an icon has no canvas to draw on.
    TIcon icon;
    icon.SetSize(16, 16);
    image->Picture()->SetGraphic(&icon);
    EXPECT_THROW(image->Canvas(), EInvalidOperation);
}

TEST_F(ExtImageTest, FormFileRoundTripKeepsThePicture) {
    auto* image = Put<TImage>("Image1", 10, 10, 40, 30);
    auto bitmap = TwoTone(8, 4);
    image->Picture()->SetBitmap(bitmap.get());
    image->SetCenter(true);
    image->SetTransparent(true);
    // Hidden before writing, so that the text describes a form that is not showing, like the copy
    // it is read into.
    FForm->Hide();
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Picture.Data"), std::string::npos) << text;
    std::unique_ptr<TForm> copy(new TForm(nullptr));
    copy->SetName("Form1");
    ReadComponentTextInto(text, copy.get());
    auto* read = dynamic_cast<TImage*>(copy->FindComponent("Image1"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Center());
    EXPECT_TRUE(read->Transparent());
    ASSERT_EQ(read->Picture()->Width(), 8);
    // In the 8 x 4 bitmap blue starts at column 4, so column 6 proves that the pixels survived and
    // not just the size.
    EXPECT_EQ(read->Picture()->Bitmap()->Canvas()->Pixels(6, 1), clBlue);
    // Writing the copy again covers the properties that are not checked one by one.
    EXPECT_EQ(WriteComponentText(*copy), text);
}

}  // namespace
}  // namespace tamarin::testing
