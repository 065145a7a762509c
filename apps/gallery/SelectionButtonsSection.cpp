// Check boxes and radio buttons in their three looks, and the round and
// arrow buttons, on the "KEL Controls/1" page.
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTArrowButton.h"
#include "controls/KELTBPButtons.h"
#include "controls/KELTRoundButton.h"
#include "host/backend/headless/HeadlessBackend.h"

namespace tamarin::gallery {
namespace {

// Runs parallel to kLookNames: both are read with the same index, so a look added or moved here
// needs the same change there, and the loops below count to 3.
const TKELButtonTypeB kLooks[] = {bCorvo, bNormal, bButton};
const char* const kLookNames[] = {"bCorvo", "bNormal", "bButton"};

// A small glyph: a dark disc on a fuchsia (transparent) ground.
void FillGlyph(TBitmap& glyph) {
    // The ground is painted over the full 11 by 11 square first, since filling it later would
    // cover the disc. Pen and brush share one colour so the disc has no outline of its own, and
    // its box from 1 to 10 leaves a fuchsia edge all round.
    glyph.SetSize(11, 11);
    TCanvas* c = glyph.Canvas();
    c->Brush()->SetColor(clFuchsia);
    c->FillRect({0, 0, 11, 11});
    c->Brush()->SetColor(clNavy);
    c->Pen()->SetColor(clNavy);
    c->Ellipse(1, 1, 10, 10);
}

// Draws a grid with a column for each look and a row for each state, then a row of special cases.
// The gradient belongs to the caller and is used by one box here.
void BuildCheckboxes(TForm& form, TWinControl& area, TKELBackground* gradient) {
    Note(form, &area, 10, 8, "TKELCheckbox: unchecked, checked, greyed in each look");
    const TCheckBoxState states[] = {cbUnchecked, cbChecked, cbGrayed};
    const char* const stateNames[] = {"unchecked", "checked", "greyed"};
    for (int look = 0; look < 3; ++look)
        for (int s = 0; s < 3; ++s) {
            // Columns are 124 apart and rows 26. Look 2 with state 1 lands at x = 10 + 248 = 258,
            // y = 26 + 26 = 52, and reads "bButton checked".
            auto* box = Captioned<TKELCheckbox>(form, &area, 10 + look * 124, 26 + s * 26, 120, 22,
                                                std::string(kLookNames[look]) + " " + stateNames[s]);
            box->SetButtonType(kLooks[look]);
            box->SetState(states[s]);
        }
    auto* focused = Captioned<TKELCheckbox>(form, &area, 10, 106, 112, 20, "Focused");
    // Pose finds the box by this name to give it the focus.
    focused->SetName("FocusedCheckbox");
    focused->SetChecked(true);
    auto* disabled = Captioned<TKELCheckbox>(form, &area, 134, 106, 112, 20, "Disabled");
    disabled->SetEnabled(false);
    auto* coloured = Captioned<TKELCheckbox>(form, &area, 258, 106, 120, 20, "On gradient");
    coloured->SetBackground(gradient);
    coloured->SetCheckMarkColor(clRed);
    coloured->SetChecked(true);
    coloured->Font()->SetColor(clWhite);
    coloured->Font3D()->SetThreeDimensional(false);
}

// Continues to the right of the check boxes, from x = 392, with the same column and row steps, so
// the two grids line up.
void BuildRadios(TForm& form, TWinControl& area) {
    Note(form, &area, 392, 8, "TKELRadiobutton: three groups by GroupIndex");
    for (int look = 0; look < 3; ++look)
        for (int i = 0; i < 3; ++i) {
            auto* radio = Captioned<TKELRadiobutton>(form, &area, 392 + look * 124, 26 + i * 26, 120, 22,
                                                     std::string(kLookNames[look]) + " " + std::to_string(i + 1));
            radio->SetButtonType(kLooks[look]);
            // The look's index doubles as the group, so a button checked in one column does not
            // clear the others.
            radio->SetGroupIndex(look);
            // Checks the diagonal: button 1 of bCorvo, 2 of bNormal and 3 of bButton, one in each
            // group.
            if (i == look) radio->SetChecked(true);
        }
    auto* transparent = Captioned<TKELRadiobutton>(form, &area, 392, 106, 112, 20, "Transparent");
    // Groups 3 and 4 keep the two loose buttons apart from the grid's groups 0 to 2 and from each
    // other, so checking the coloured one leaves the rest as they are.
    transparent->SetGroupIndex(3);
    transparent->SetTransparentCheckbox(true);
    auto* coloured = Captioned<TKELRadiobutton>(form, &area, 516, 106, 112, 20, "Coloured");
    coloured->SetGroupIndex(4);
    coloured->SetCheckMarkColor(clRed);
    coloured->SetCheckBoxColor(clYellow);
    coloured->SetChecked(true);
}

// Sets out a row of round buttons and a row of arrow buttons. Those to be shown pressed or hovered
// just get a name here; Pose brings them into that state later.
void BuildShapedButtons(TForm& form, TWinControl& area, TKELBackground* gradient) {
    Note(form, &area, 10, 140, "TKELRoundButton: normal, inset, glyph on a background, pressed, hovered");
    TBitmap glyph;
    FillGlyph(glyph);
    Put<TKELRoundButton>(form, &area, 10, 160, 25, 25);
    auto* inset = Put<TKELRoundButton>(form, &area, 45, 160, 25, 25);
    inset->SetButtonType(btInset);
    // Larger than its neighbours, so it starts 4 pixels higher: 156 + 16 and 160 + 12 both put the
    // middle at 172.
    auto* backed = Put<TKELRoundButton>(form, &area, 80, 156, 33, 33);
    backed->SetBackground(gradient);
    backed->SetBitmap(&glyph);
    auto* pressed = Put<TKELRoundButton>(form, &area, 123, 160, 25, 25);
    pressed->SetName("PressedRoundButton");
    auto* hovered = Put<TKELRoundButton>(form, &area, 158, 160, 25, 25);
    hovered->SetName("HoveredRoundButton");
    hovered->SetBitmap(&glyph);

    Note(form, &area, 10, 200, "TKELArrowButton: up, right, left, down, raise 3 on a background, pressed");
    const TKELDirection directions[] = {dUp, dRight, dLeft, dDown};
    // Steps of 62 put the four directions at 10, 72, 134 and 196; the two buttons after them carry
    // on at 258 and 320.
    for (int i = 0; i < 4; ++i) Put<TKELArrowButton>(form, &area, 10 + i * 62, 220, 52, 28)->SetButtonType(directions[i]);
    auto* raised = Put<TKELArrowButton>(form, &area, 258, 220, 52, 28);
    raised->SetButtonRaise(3);
    raised->SetBackground(gradient);
    raised->SetBitmap(&glyph);
    auto* down = Put<TKELArrowButton>(form, &area, 320, 220, 52, 28);
    down->SetName("PressedArrowButton");
    down->SetButtonType(dRight);
}

// Creates the gradient before the builders run, because two of them take a pointer to it. The
// width leaves a margin of 10 after the last radio column, which ends at 392 + 248 + 120 = 760.
void Build(TForm& form, TWinControl& area) {
    area.SetClientWidth(770);
    area.SetClientHeight(262);
    // Owned by the form and not a local, since the controls that draw with it remain after this
    // function returns.
    auto* gradient = new TKELBackground(&form);
    gradient->SetBackgroundStyle(bGradient);
    gradient->Gradient()->SetBeginColor(clMaroon);
    gradient->Gradient()->SetEndColor(clYellow);
    gradient->Gradient()->SetFillStyle(Horizontal);
    BuildCheckboxes(form, area, gradient);
    BuildRadios(form, area);
    BuildShapedButtons(form, area, gradient);
}

// Gives null both for an unknown name and for a component that is not a control, so the callers
// test the result and skip that step.
TControl* Named(TForm& form, const char* name) { return dynamic_cast<TControl*>(form.FindComponent(name)); }

// The page's own pose holds the mouse down on one of its buttons, which
// keeps the capture: the presses here go to the controls directly.
void Pose(TForm& form, THeadlessBackend& backend) {
    if (auto* focused = dynamic_cast<TWinControl*>(Named(form, "FocusedCheckbox"))) focused->SetFocus();
    // The press is sent without a matching release, so the button stays down for the picture. The
    // point 12, 12 is the middle of the 25 by 25 button.
    if (TControl* round = Named(form, "PressedRoundButton"))
        round->Perform(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(12, 12));
    if (TControl* arrow = Named(form, "PressedArrowButton"))
        arrow->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 14));
    // The shaped buttons have no look of their own under the pointer.
    if (TControl* hovered = Named(form, "HoveredRoundButton")) backend.MoveMouse(hovered);
    // Comes after the focus, the presses and the pointer move, so that messages they have queued
    // are handled before the picture.
    backend.Pump();
}

TGallerySectionRegistration section({"kel-controls-1", "20-selection-buttons", Build, Pose});

}  // namespace
}  // namespace tamarin::gallery
