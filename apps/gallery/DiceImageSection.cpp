// Dice on the "KEL Controls/1" page; embossed images and image scrollers on
// "KEL Controls/2".
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTDice.h"
#include "controls/KELTImage3D.h"
#include "controls/KELTImageScroller.h"
#include "render/KELTBackground.h"

namespace tamarin::gallery {
namespace {

// Makes a background that form owns, so callers use the pointer without freeing it.
TKELBackground* Gradient(TForm& form, TColor from, TColor to) {
    auto* back = new TKELBackground(&form);
    back->SetBackgroundStyle(bGradient);
    back->Gradient()->SetBeginColor(from);
    back->Gradient()->SetEndColor(to);
    return back;
}

void BuildDice(TForm& form, TWinControl& area) {
    area.SetClientWidth(330);
    area.SetClientHeight(110);
    Note(form, &area, 0, 0, "TKELDice: the faces 0 to 6");
    // Each die is 32 wide with a gap of 12, so face 6 runs from 264 to 296, inside the area's 330.
    for (int face = 0; face <= 6; ++face) {
        auto* dice = Put<TKELDice>(form, &area, face * 44, 18, 32, 32);
        dice->SetValue(face);
    }
    Note(form, &area, 0, 58, "Normal and held backgrounds, white dots");
    // Both dice below share this pair of backgrounds, so a change to either background concerns
    // both dice.
    auto* normal = Gradient(form, clNavy, clBlue);
    auto* held = Gradient(form, clMaroon, clRed);
    for (int i = 0; i < 2; ++i) {
        auto* dice = Put<TKELDice>(form, &area, i * 44, 76, 32, 32);
        dice->SetNormalBackground(normal);
        dice->SetHoldBackground(held);
        dice->SetDotColor(clWhite);
        dice->SetValue(i == 0 ? 5 : 3);
        // The first die shows 5 and is not held; the second shows 3 and is held, so each
        // background has a die to appear on.
        dice->SetHold(i == 1);
    }
}

// A 64 x 48 picture of soft colour bands with a darker square in its middle.
void FillPicture(TBitmap& picture) {
    TSurface s(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            // Red goes in the low byte, green in the next and blue above them. The largest values,
            // at (63, 47), are red 246 and green 244, so neither spills into its neighbour's byte.
            // A larger picture would need smaller steps.
            const std::uint32_t r = 120 + std::uint32_t(x) * 2, g = 150 + std::uint32_t(y) * 2, b = 200;
            s.At(x, y) = r | g << 8 | b << 16;
        }
    // The square covers columns 24 to 39 and rows 16 to 31, leaving 24 pixels on either side and
    // 16 above and below. Its colour has the same byte order: red 0x40, green 0x60, blue 0x80.
    for (int y = 16; y < 32; ++y)
        for (int x = 24; x < 40; ++x) s.At(x, y) = 0x806040;
    picture.AssignSurface(std::move(s));
}

// A 24 x 24 tile: a yellow ball on teal.
void FillTile(TBitmap& tile) {
    tile.SetSize(24, 24);
    TCanvas* c = tile.Canvas();
    c->Brush()->SetColor(clTeal);
    c->FillRect({0, 0, 24, 24});
    c->Brush()->SetColor(clYellow);
    c->Pen()->SetColor(clOlive);
    // The ball's box runs from 4 to 20 in a tile of 24, which leaves a teal margin of 4 all round,
    // so balls in neighbouring tiles do not touch.
    c->Ellipse(4, 4, 20, 20);
}

void BuildImagesAndScrollers(TForm& form, TWinControl& area) {
    area.SetClientWidth(460);
    area.SetClientHeight(190);
    Note(form, &area, 0, 0, "TKELImage: raised, sunken, wide border centred");
    TBitmap picture;
    FillPicture(picture);
    auto* raised = Put<TKELImage>(form, &area, 0, 18, 64, 48);
    raised->SetPicture(&picture);
    auto* sunken = Put<TKELImage>(form, &area, 74, 18, 64, 48);
    sunken->SetPicture(&picture);
    sunken->SetBorder3DIn(true);
    // The box is 84 x 60 for a 64 x 48 picture, which leaves 20 pixels of width and 12 of height
    // for the border and the centring.
    auto* wide = Put<TKELImage>(form, &area, 148, 18, 84, 60);
    wide->SetPicture(&picture);
    wide->SetBorderwidth(8);
    wide->SetIntensity(40);
    wide->SetCenter(true);

    Note(form, &area, 0, 86, "TKELImageScroller: tiles across, tiles upwards, 3D text");
    TBitmap tile;
    FillTile(tile);
    auto* across = Put<TKELImageScroller>(form, &area, 0, 104, 130, 80);
    across->SetBitmap(&tile);
    across->SetScrolling(true);
    auto* upwards = Put<TKELImageScroller>(form, &area, 140, 104, 80, 80);
    upwards->SetBitmap(&tile);
    // Direction, sense and step are all set before scrolling is switched on.
    upwards->SetScrollDirection(kVertical);
    upwards->SetScrollInverse(true);
    upwards->SetScrollStep(2);
    upwards->SetScrolling(true);
    // This scroller gets no bitmap; its text stands on plain navy instead.
    auto* text = Put<TKELImageScroller>(form, &area, 230, 104, 220, 80);
    text->SetColor(clNavy);
    text->Font()->SetColor(clYellow);
    text->Font()->SetSize(20);
    text->Font()->SetStyle({fsBold});
    text->Font3D()->SetRepetition(repeatOnShadow);
    text->Font3D()->SetRepetitionwidth(3);
    text->Font3D()->SetRepetitionColor(clBlack);
    text->SetText("Scrolling text");
    text->SetScrollStep(3);
    text->SetScrolling(true);
}

// The two sections go to different pages. The null at the end means that neither has a posing step
// after it is built.
TGallerySectionRegistration diceSection({"kel-controls-1", "dice", BuildDice, nullptr});
TGallerySectionRegistration imageSection({"kel-controls-2", "image-scroller", BuildImagesAndScrollers, nullptr});

}  // namespace
}  // namespace tamarin::gallery
