// Spin buttons in their looks and spin edits, on the "KEL Controls/2" page.
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTEdit.h"
#include "controls/KELTSpinEdit.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "render/KELTBackground.h"
#include "render/KELTFillBackground.h"

namespace tamarin::gallery {
namespace {

// Builds three blocks from top to bottom: spin buttons, spin edits on a filled strip, and a plain
// edit. The names given to controls are what PoseSpin searches for.
void BuildSpin(TForm& form, TWinControl& area) {
    area.SetClientWidth(400);
    area.SetClientHeight(200);
    Note(form, &area, 0, 0, "TKELSpinButton: up, top held, disabled, 20 x 40, 40 x 24 in silver");
    auto* plain = Put<TKELSpinButton>(form, &area, 0, 20, 20, 20);
    plain->SetName("SpinPlain");
    auto* held = Put<TKELSpinButton>(form, &area, 30, 20, 20, 20);
    held->SetName("SpinHeld");
    auto* disabled = Put<TKELSpinButton>(form, &area, 60, 20, 20, 20);
    disabled->SetEnabled(false);
    auto* tall = Put<TKELSpinButton>(form, &area, 90, 20, 20, 40);
    tall->SetArrowColor(clNavy);
    auto* wide = Put<TKELSpinButton>(form, &area, 120, 20, 40, 24);
    wide->SetColor(clSilver);

    Note(form, &area, 0, 72, "TKELSpinEdit on a background: focused, 3D off, disabled");
    // Owned by the form because two controls share it: the strip behind the spin edits and the
    // text edit at the bottom.
    auto* back = new TKELBackground(&form);
    back->SetBackgroundStyle(bGradient);
    back->Gradient()->SetBeginColor(clYellow);
    back->Gradient()->SetEndColor(clWhite);
    // Created before the spin edits so that it lies behind them. It covers 330 by 32 from 0, 86,
    // and the edits from x = 4 to 324 sit inside it.
    auto* fill = Put<TKELFillBackground>(form, &area, 0, 86, 330, 32);
    fill->SetBackground(back);
    auto* focused = Put<TKELSpinEdit>(form, &area, 4, 90, 100, 0);
    focused->SetName("SpinFocused");
    focused->SetValue(42);
    auto* flat = Put<TKELSpinEdit>(form, &area, 114, 90, 100, 0);
    flat->SetCtl3D(false);
    // The minimum is lowered before the value is set, so that -7 is already within the range when
    // it is assigned.
    flat->SetMinValue(-50);
    flat->SetValue(-7);
    auto* off = Put<TKELSpinEdit>(form, &area, 224, 90, 100, 0);
    off->SetValue(5);
    off->SetEnabled(false);

    Note(form, &area, 0, 130, "TKELEdit drawing its text over the same background");
    auto* edit = Put<TKELEdit>(form, &area, 0, 148, 200, 0);
    edit->SetText("Text over the background");
    // This edit lies below the strip, so it is given the background itself.
    edit->SetBackground(back);
}

// The top part of one button held down; the focus in the first spin edit.
void PoseSpin(TForm& form, THeadlessBackend& backend) {
    // In a button 20 high, y = 5 is above the middle at 10, hence the upper part. No release
    // follows, so it stays held.
    if (auto* held = dynamic_cast<TControl*>(form.FindComponent("SpinHeld"))) backend.PressMouse({held, 5, 5});
    if (auto* edit = dynamic_cast<TWinControl*>(form.FindComponent("SpinFocused"))) {
        // Focus is set after the press, so the edit is the last to ask for it.
        edit->SetFocus();
        backend.Pump();
    }
}

// The pose is registered with the section because the held button and the focus are not set up by
// BuildSpin.
TGallerySectionRegistration spinSection({"kel-controls-2", "spin", BuildSpin, PoseSpin});

}  // namespace
}  // namespace tamarin::gallery
