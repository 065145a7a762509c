// The balloon hints on the "KEL Controls/1" page: a few controls with hints
// and a TKELHint with a speech bubble on a gradient; the pose rests the mouse
// on one control until its balloon shows.
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTButton.h"
#include "controls/KELTHint.h"
#include "controls/KELTLed.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/vcl/Application.h"

namespace tamarin::gallery {
namespace {

void BuildHints(TForm& form, TWinControl& area) {
    area.SetWidth(330);
    area.SetHeight(150);
    Note(form, &area, 10, 8, "TKELHint: a speech bubble over a gradient");

    auto* back = new TKELBackground(&form);
    back->SetBackgroundStyle(bGradient);
    back->Gradient()->SetBeginColor(clWhite);
    back->Gradient()->SetEndColor(TColor(0xF0C080));
    auto* hint = new TKELHint(&form);
    hint->SetName("GalleryHint");
    hint->SetSpeechbubble(true);
    hint->SetBackground(back);
    hint->HintFont()->SetStyle({fsBold});
    hint->HintFont()->SetColor(clNavy);

    auto* button = Captioned<TKELButton>(form, &area, 10, 100, 120, 30, "Rest here");
    button->SetName("HintedButton");
    button->SetHint("A balloon hint with a pointer and a shadow");
    button->SetShowHint(true);
    auto* led = Put<TKELLed>(form, &area, 150, 108, 15, 15);
    led->SetLedisOn(true);
    led->SetHint("The LED is on");
    led->SetShowHint(true);
}

// The balloon takes its settings from the main form: the page's form is it
// while the hint opens, and the window keeps them for its paints.
void PoseHints(TForm& form, THeadlessBackend& backend) {
    auto* button = dynamic_cast<TControl*>(form.FindComponent("HintedButton"));
    if (!button) return;
    TCustomForm* main = Application->MainForm();
    Application->SetMainForm(&form);
    backend.MoveMouse(TMouseTarget(button, 20, 6));
    backend.RunClock(std::uint32_t(Application->HintPause()) + 100);
    Application->SetMainForm(main);
}

TGallerySectionRegistration hints({"kel-controls-1", "hints", BuildHints, PoseHints});

}  // namespace
}  // namespace tamarin::gallery
