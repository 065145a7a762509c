// The library's styled controls, one page per palette page.
#include "apps/gallery/GalleryBuild.h"
#include "apps/gallery/Gallery.h"
#include "controls/KELTButton.h"
#include "controls/KELTClock.h"
#include "controls/KELTDigital.h"
#include "controls/KELTGauge.h"
#include "controls/KELTLabel.h"
#include "controls/KELTLed.h"
#include "controls/KELTOfficeButton.h"
#include "controls/KELTPanel.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "render/KELTFillBackground.h"

namespace tamarin::gallery {
namespace {

// A 16 x 16 two-colour tile for texture backgrounds.
void FillTile(TBitmap& tile) {
    // The light colour covers the whole tile first, then two darker 8 by 8 squares go on opposite
    // corners. The result is a checkerboard that continues without a seam when the tile repeats.
    tile.SetSize(16, 16);
    TCanvas* c = tile.Canvas();
    c->Brush()->SetColor(TColor(0xC0D8E8));
    c->FillRect({0, 0, 16, 16});
    c->Brush()->SetColor(TColor(0x90A8C0));
    c->FillRect({0, 0, 8, 8});
    c->FillRect({8, 8, 16, 16});
}

// The form owns the background, so it lives as long as the controls that are given it.
TKELBackground* Background(TForm& form, TKELBackStyle style) {
    auto* back = new TKELBackground(&form);
    back->SetBackgroundStyle(style);
    return back;
}

// Positions are fixed by hand within 620 by 370, with the rightmost controls ending at 610 and the
// lowest at 356. This client size also decides where the page's sections start, so widening it
// moves them.
void BuildControls1(TForm& form) {
    form.SetClientWidth(620);
    form.SetClientHeight(370);

    // One gradient serves the letters of a label, a button, a gauge and the fill background, so a
    // change of its colours shows in four places.
    auto* gradient = Background(form, bGradient);
    gradient->Gradient()->SetBeginColor(clNavy);
    gradient->Gradient()->SetEndColor(clAqua);
    gradient->Gradient()->SetFillStyle(Horizontal);
    auto* texture = Background(form, bTexture);
    TBitmap tile;
    FillTile(tile);
    texture->Texture()->SetImage(&tile);
    auto* brush = Background(form, bBrushFillSolidColor);
    brush->SetSolidColor(clSilver);
    brush->BrushFill()->SetBrushStyle(bsDiagCross);
    brush->BrushFill()->SetBrushColor(clMaroon);

    Note(form, 10, 8, "TKELLabel: plain, framed, gradient letters, on a texture");
    Captioned<TKELLabel>(form, 10, 26, 140, 30, "Raised text");
    auto* l2 = Captioned<TKELLabel>(form, 160, 26, 140, 30, "Framed");
    l2->Frame()->SetFrameStyle(frameLowered);
    l2->Frame()->SetFrameWidth(2);
    l2->Font3D()->SetStyle3D(fontInset);
    auto* l3 = Captioned<TKELLabel>(form, 310, 26, 140, 30, "Gradient");
    l3->Font()->SetSize(16);
    l3->SetFontBackground(gradient);
    auto* l4 = Captioned<TKELLabel>(form, 460, 26, 150, 30, "On texture");
    l4->SetBackground(texture);

    Note(form, 10, 66, "TKELPanel: default, border 4 with lowered inner frame, dialog frame, on a brush fill");
    Captioned<TKELPanel>(form, 10, 84, 140, 60, "Panel");
    auto* p2 = Captioned<TKELPanel>(form, 160, 84, 140, 60, "Border 4");
    p2->SetBorderwidth(4);
    p2->FrameInner()->SetFrameStyle(frameLowered);
    auto* p3 = Captioned<TKELPanel>(form, 310, 84, 140, 60, "Dialog frame");
    p3->SetDlgFrame(true);
    auto* p4 = Captioned<TKELPanel>(form, 460, 84, 150, 60, "Brush fill");
    p4->SetBackground(brush);

    Note(form, 10, 154, "TKELButton (up, pressed, disabled, on gradient) and TKELOfficeButton");
    Captioned<TKELButton>(form, 10, 172, 110, 30, "Up");
    auto* b2 = Captioned<TKELButton>(form, 130, 172, 110, 30, "Pressed");
    // The pose finds the button by this name. Controls of the page and its sections all belong to
    // the same form, so a name must be unique across them; the section with the flat buttons uses
    // "PressedIEButton" for that reason.
    b2->SetName("PressedButton");
    auto* b3 = Captioned<TKELButton>(form, 250, 172, 110, 30, "Disabled");
    b3->SetEnabled(false);
    auto* b4 = Captioned<TKELButton>(form, 370, 172, 110, 30, "Gradient");
    b4->SetBackground(gradient);
    auto* o1 = Captioned<TKELOfficeButton>(form, 490, 172, 120, 30, "Office");
    o1->SetBackground(texture);

    Note(form, 10, 212, "TKELGauge at 0, 35, 100 and 60/20 %; TKELFillBackground");
    const int percents[] = {0, 35, 100};
    // Tops at 230, 274 and 318; the third gauge ends at 356, level with the vertical gauges, the
    // fill and the lower clock.
    for (int i = 0; i < 3; ++i) {
        auto* g = Put<TKELGauge>(form, 10, 230 + i * 44, 180, 38);
        g->SetPercentage(percents[i]);
    }
    auto* v1 = Put<TKELGauge>(form, 200, 230, 40, 126);
    v1->SetKind(kVertical);
    // The kind is set separately from the bounds, which are made tall and narrow to suit it.
    v1->SetPercentage(60);
    auto* v2 = Put<TKELGauge>(form, 250, 230, 40, 126);
    v2->SetKind(kVertical);
    v2->SetPercentage(20);
    v2->SetSegmentColor(clGreen);
    v2->SetBackground(gradient);
    auto* fill = Put<TKELFillBackground>(form, 300, 230, 80, 126);
    fill->SetBackground(gradient);

    Note(form, 390, 212, "TKELClock: time and date");
    auto* c1 = Put<TKELClock>(form, 390, 230, 220, 60);
    (void)c1;
    // This clock is switched to the date, while the one above keeps the display type it was
    // constructed with.
    auto* c2 = Put<TKELClock>(form, 390, 296, 220, 60);
    c2->SetDisplayType(dtDate);
}

// The clocks show the time: their first ticks came while the form was shown.
void PoseControls1(TForm& form, THeadlessBackend& backend) {
    // Hold the mouse down on one button, so it shows pressed.
    if (auto* pressed = dynamic_cast<TControl*>(form.FindComponent("PressedButton"))) backend.PressMouse(pressed);
}

// A page of static samples: their states are set as properties here, so it needs no pose.
void BuildControls2(TForm& form) {
    form.SetClientWidth(420);
    form.SetClientHeight(170);
    Note(form, 10, 8, "TKELLed: on, off, other colours");
    auto* on = Put<TKELLed>(form, 10, 26, 20, 20);
    on->SetLedisOn(true);
    // Left as constructed, this is the unlit sample; the other three are switched on explicitly.
    Put<TKELLed>(form, 40, 26, 20, 20);
    auto* red = Put<TKELLed>(form, 70, 26, 20, 20);
    red->SetLedOnColor(clRed);
    red->SetLedisOn(true);
    auto* yellow = Put<TKELLed>(form, 100, 26, 20, 20);
    yellow->SetLedOnColor(clYellow);
    yellow->SetLedisOn(true);

    Note(form, 10, 60, "TKELDigital: 0, 42, 1234567890");
    auto* d0 = Put<TKELDigital>(form, 10, 78, 60, 40);
    d0->SetNumber(0);
    auto* d1 = Put<TKELDigital>(form, 80, 78, 80, 40);
    d1->SetNumber(42);
    auto* d2 = Put<TKELDigital>(form, 170, 78, 240, 40);
    // Ten digits, each digit once, and still below 2147483647, the largest 32-bit signed value.
    d2->SetNumber(1234567890);
    d2->SetDigitOnColor(clRed);
}

// Sections in other files attach themselves through the name "kel-controls-1". Renaming the page
// without them would drop them from the form with no error, since sections are matched by
// comparing that string.
TGalleryPageRegistration controls1({"kel-controls-1", "KEL Controls/1", BuildControls1, PoseControls1});
TGalleryPageRegistration controls2({"kel-controls-2", "KEL Controls/2", BuildControls2, nullptr});

}  // namespace
}  // namespace tamarin::gallery
