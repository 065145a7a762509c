/*
 * Draws textures into a small in-memory device context and compares single pixels, for the tiled,
 * stretched and centred styles, for monochrome and empty pictures and for a replaced transparent
 * colour. Most source pictures carry their coordinates in their colours, so a wrong offset or
 * scale shows as a wrong value, and places the drawing must leave alone are compared with the
 * paper colour. The remaining tests count the change notifications of the texture and the brush
 * fill, and check that a texture keeps its own copy of a picture.
 */
#include "render/KELTexture.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/MemoryDC.h"

using namespace tamarin;
using tamarin::testing::TPaperDC;

namespace {

// A picture whose every pixel tells where it lies: red = 8 x, green = 8 y.
COLORREF Marked(int x, int y) { return RGB(8 * x, 8 * y, 77); }

// Sides of up to 32 keep all pixels distinct: 8 * 31 = 248 still fits in a colour byte, while 8 *
// 32 = 256 would wrap to 0.
std::unique_ptr<TBitmap> MarkedPicture(int w, int h) {
    auto b = std::make_unique<TBitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->MutableSurface().At(x, y) = Marked(x, y);
    return b;
}

// The handler holds the address of this object, so an instance has to stay where it was built.
struct TCountedTexture {
    TCountedTexture() {
        texture.OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, &texture);
            ++changes;
        };
    }
    TKELTexture texture;
    int changes = 0;
};

}  // namespace

TEST(KELTexture, TilesFromTheCornerWithTheLastTilesRunningPastTheEdges) {
    TKELTexture texture;
    // The temporary picture is gone at the end of this statement, so Draw can only work from the
    // texture's own copy.
    texture.SetImage(MarkedPicture(32, 32).get());
    // 100 is three tiles of 32 and 4 pixels more, 50 is one tile and 18 more, so the last tiles
    // are cut on both axes.
    TPaperDC paper(100, 50);
    texture.Draw(paper.Dc, 100, 50, clBlack);
    // Tiles at x = 0, 32, 64, 96 and y = 0, 32: every pixel is the picture's
    // pixel at its place within its tile, up to the last column and row.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(paper.Px(x, y), Marked(x % 32, y % 32)) << x << "," << y;
    for (int x : {0, 32, 64, 96}) {
        EXPECT_EQ(paper.Px(x, 0), Marked(0, 0));
        EXPECT_EQ(paper.Px(x, 32), Marked(0, 0));
    }
}

TEST(KELTexture, StretchesOneCopyOverTheArea) {
    TKELTexture texture;
    texture.SetImage(MarkedPicture(2, 2).get());
    texture.SetImageStyle(isStretched);
    // Larger than the 10 by 6 area drawn, so the last two checks can see that nothing lands
    // outside it.
    TPaperDC paper(12, 8);
    texture.Draw(paper.Dc, 10, 6, clBlack);
    // Each source pixel covers 5 by 3: x from 0 to 4 shows column 0 and from 5 to 9 column 1, y
    // from 0 to 2 row 0 and from 3 to 5 row 1.
    EXPECT_EQ(paper.Px(0, 0), Marked(0, 0));
    EXPECT_EQ(paper.Px(4, 2), Marked(0, 0));
    EXPECT_EQ(paper.Px(5, 0), Marked(1, 0));
    EXPECT_EQ(paper.Px(0, 3), Marked(0, 1));
    EXPECT_EQ(paper.Px(9, 5), Marked(1, 1));
    EXPECT_EQ(paper.Px(10, 0), TPaperDC::Paper);
    EXPECT_EQ(paper.Px(0, 6), TPaperDC::Paper);
}

TEST(KELTexture, CentresASmallerPictureAndLeavesTheRestAlone) {
    TKELTexture texture;
    texture.SetImage(MarkedPicture(10, 6).get());
    texture.SetImageStyle(isCenter);
    // 31 - 10 = 21 is odd, so the division rounds down and leaves 10 free columns on the left and
    // 11 on the right.
    TPaperDC paper(31, 20);
    texture.Draw(paper.Dc, 31, 20, clBlack);
    // x = (31 - 10) div 2 = 10, y = (20 - 6) div 2 = 7.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 31; ++x) {
            bool inside = x >= 10 && x < 20 && y >= 7 && y < 13;
            ASSERT_EQ(paper.Px(x, y), inside ? Marked(x - 10, y - 7) : TPaperDC::Paper) << x << "," << y;
        }
}

TEST(KELTexture, CentresALargerPictureAtTheOriginCutAtTheFarEdges) {
    TKELTexture texture;
    texture.SetImage(MarkedPicture(30, 25).get());
    texture.SetImageStyle(isCenter);
    // Halving 20 - 30 and 12 - 25 would give negative offsets; the picture starts at 0 instead, so
    // its top left part shows and not its middle.
    TPaperDC paper(20, 12);
    texture.Draw(paper.Dc, 20, 12, clBlack);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(paper.Px(x, y), Marked(x, y));

    // Larger on one axis only: centred on the other.
    texture.SetImage(MarkedPicture(30, 4).get());
    // x is 0 because 30 is wider than 20, and y = (12 - 4) div 2 = 4, so rows 4 to 7 are painted
    // while rows 3 and 8 stay paper.
    TPaperDC wide(20, 12);
    texture.Draw(wide.Dc, 20, 12, clBlack);
    EXPECT_EQ(wide.Px(0, 4), Marked(0, 0));
    EXPECT_EQ(wide.Px(19, 7), Marked(19, 3));
    EXPECT_EQ(wide.Px(0, 3), TPaperDC::Paper);
    EXPECT_EQ(wide.Px(0, 8), TPaperDC::Paper);
}

TEST(KELTexture, CentredMonochromePictureTakesTheBackgroundColour) {
    TBitmap mono(4, 4);
    mono.MutableSurface().At(1, 1) = 0x000000;
    mono.Canvas()->Brush()->SetColor(clWhite);
    mono.SetMonochrome(true);
    TKELTexture texture;
    texture.SetImage(&mono);
    texture.SetImageStyle(isCenter);
    // The picture starts at (8 - 4) div 2 = 2, so paper pixel (2, 2) shows its (0, 0) and (3, 3)
    // shows its (1, 1), the one made black above.
    TPaperDC paper(8, 8);
    texture.Draw(paper.Dc, 8, 8, clYellow);
    EXPECT_EQ(paper.Px(2, 2), 0x00FFFF);  // set bits: the colour given (a system colour would be resolved)
    EXPECT_EQ(paper.Px(3, 3), 0x000000);  // clear bits: the DC's text colour
    EXPECT_EQ(paper.Px(1, 1), TPaperDC::Paper);
}

TEST(KELTexture, TransparentColourIsReplacedOnlyWhenSet) {
    TBitmap picture(3, 1);
    picture.MutableSurface().At(0, 0) = 0xFFFFFF;
    // A COLORREF holds red in its lowest byte, so this pixel is red, and it must come through
    // unchanged in each case.
    picture.MutableSurface().At(1, 0) = 0x0000FF;
    picture.MutableSurface().At(2, 0) = 0xFFFFFF;
    struct TCase {
        TColor transparent;
        COLORREF white;  // what the white pixels become
    } cases[] = {
        {clNone, 0xFFFFFF},
        {clWhite, ColorToRGB(clBtnFace)},
        {clWindow, ColorToRGB(clBtnFace)},  // a system colour that resolves to white
    };
    for (const TCase& c : cases) {
        TKELTexture texture;
        texture.SetImage(&picture);
        // No replacement colour is given, so the cases expect the initial one, clBtnFace; the
        // clBlack passed to Draw plays no part in it.
        texture.SetTransparentColor(c.transparent);
        TPaperDC paper(3, 1);
        texture.Draw(paper.Dc, 3, 1, clBlack);
        EXPECT_EQ(paper.Px(0, 0), c.white) << c.transparent;
        EXPECT_EQ(paper.Px(1, 0), 0x0000FFu) << c.transparent;
        EXPECT_EQ(paper.Px(2, 0), c.white) << c.transparent;
    }
    // The picture itself keeps its white.
    EXPECT_EQ(picture.Surface().At(0, 0), 0xFFFFFFu);
}

TEST(KELTexture, PicturesWithoutPixelsPaintNothingInEveryStyle) {
    // 0 by 8 and 8 by 0 are tried besides 0 by 0 because one zero side is enough to leave no
    // pixels. The transparent colour is set so that its replacement meets an empty picture too.
    for (TKELImageStyle style : {isTile, isCenter, isStretched})
        for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 8}, std::pair{8, 0}}) {
            TKELTexture texture;
            texture.Image()->SetSize(w, h);
            texture.SetImageStyle(style);
            texture.SetTransparentColor(clWhite);
            TPaperDC paper(16, 16);
            texture.Draw(paper.Dc, 16, 16, clBlack);
            for (std::uint32_t p : paper.Pixels()) ASSERT_EQ(p, TPaperDC::Paper) << style << " " << w << "x" << h;
        }
}

TEST(KELTexture, SetImageCopiesAnyPictureIncludingItsOwn) {
    TCountedTexture t;
    auto picture = MarkedPicture(5, 3);
    t.texture.SetImage(picture.get());
    EXPECT_EQ(t.changes, 1);
    EXPECT_NE(t.texture.Image(), picture.get());
    picture->MutableSurface().At(0, 0) = 0;  // a copy: the texture keeps its pixels
    EXPECT_EQ(t.texture.Image()->Surface().At(0, 0), Marked(0, 0));

    // Its own bitmap: the copy is taken before the old picture goes.
    t.texture.SetImage(t.texture.Image());
    EXPECT_EQ(t.changes, 2);
    ASSERT_EQ(t.texture.Image()->Width(), 5);
    ASSERT_EQ(t.texture.Image()->Height(), 3);
    EXPECT_EQ(t.texture.Image()->Surface().At(4, 2), Marked(4, 2));

    // Edits of the picture notify too; null empties it.
    t.texture.Image()->SetSize(6, 3);
    // The texture must still be listening to its bitmap after the picture has been set twice.
    EXPECT_EQ(t.changes, 3);
    t.texture.SetImage(nullptr);
    // Null leaves an empty bitmap behind, not a null pointer, so Image() can still be used.
    EXPECT_TRUE(t.texture.Image()->Empty());
    EXPECT_EQ(t.changes, 4);
}

TEST(KELTexture, SettersAndAssignNotifyOnceEach) {
    TCountedTexture t;
    t.texture.SetImageStyle(isStretched);
    t.texture.SetTransparentColor(clRed);
    t.texture.SetTransparentBackground(clLime);
    EXPECT_EQ(t.changes, 3);
    t.texture.SetImage(MarkedPicture(2, 2).get());

    TCountedTexture copy;
    copy.texture.Assign(&t.texture);
    // Assign carries over the style, both colours and the picture, yet listeners hear of it once.
    EXPECT_EQ(copy.changes, 1);
    EXPECT_EQ(copy.texture.ImageStyle(), isStretched);
    EXPECT_EQ(copy.texture.TransparentColor(), clRed);
    EXPECT_EQ(copy.texture.TransparentBackground(), clLime);
    EXPECT_EQ(copy.texture.Image()->Surface().Pixels, t.texture.Image()->Surface().Pixels);
    EXPECT_NE(copy.texture.Image(), t.texture.Image());
    copy.texture.Image()->SetSize(1, 1);  // the copy's picture is its own
    EXPECT_EQ(t.texture.Image()->Width(), 2);
    EXPECT_EQ(copy.changes, 2);

    TKELBrushFill fill;
    // A brush fill is no source for a texture, and Assign must refuse it.
    EXPECT_THROW(copy.texture.Assign(&fill), EConvertError);
}

TEST(KELBrushFill, SettersAndAssignNotifyOnceEach) {
    TKELBrushFill fill, copy;
    int changes = 0, copyChanges = 0;
    fill.OnChange = [&](TObject*) { ++changes; };
    copy.OnChange = [&](TObject*) { ++copyChanges; };
    EXPECT_EQ(fill.BrushStyle(), bsSolid);
    EXPECT_EQ(fill.BrushColor(), clBtnFace);
    fill.SetBrushStyle(bsDiagCross);
    fill.SetBrushColor(clRed);
    // Setting the colour it already has notifies as well, hence three changes and not two.
    fill.SetBrushColor(clRed);
    EXPECT_EQ(changes, 3);
    copy.Assign(&fill);
    EXPECT_EQ(copyChanges, 1);
    EXPECT_EQ(copy.BrushStyle(), bsDiagCross);
    EXPECT_EQ(copy.BrushColor(), clRed);
}
