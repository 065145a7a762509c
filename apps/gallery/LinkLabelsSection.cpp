// Hyperlink and sticky labels on "KEL Controls/3", the fading label on
// "KEL Controls/2".
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTCommandLabel.h"
#include "controls/KELTFadingLabel.h"
#include "controls/KELTStickyLabel.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/stdctrls/StdEdit.h"

namespace tamarin::gallery {
namespace {

// Fills the section in two blocks: link labels in rows at 18 and 44, then sticky labels around two
// edit boxes. Coordinates count from the corner of area, so a new row needs the client height
// above raised with it.
void BuildLinkLabels(TForm& form, TWinControl& area) {
    area.SetClientWidth(420);
    area.SetClientHeight(190);
    Note(form, &area, 0, 0, "TKELCommandLabel: a web link, a mail link, a followed link");
    Captioned<TKELCommandLabel>(form, &area, 0, 18, 200, 22, "www.example.org");
    auto* mail = Captioned<TKELCommandLabel>(form, &area, 210, 18, 200, 22, "someone@example.org");
    // The caption is an address in both cases, so the command has to say that this one is mail;
    // the web link above keeps the label's default.
    mail->SetCommand(runMAIL);
    auto* followed = Captioned<TKELCommandLabel>(form, &area, 0, 44, 200, 22, "Followed link");
    // The followed look is imitated by giving the font the label's own FollowedColor. No link is
    // run while the section is built.
    followed->Font()->SetColor(followed->FollowedColor());

    Note(form, &area, 0, 80, "TKELStickyLabel: left of, above and below edit boxes");
    auto* name = Put<TEdit>(form, &area, 60, 100, 120, 0);
    name->SetText("Ada");
    // Sticky labels are created at 0, 0 without a size because their place comes from the edit box
    // they are attached to. This one sets no position and relies on the default, left of the box.
    auto* nameLabel = Captioned<TKELStickyLabel>(form, &area, 0, 0, 0, 0, "Name:");
    nameLabel->SetAttachToControl(name);
    // Set 22 pixels lower than the name box at 100, which leaves room for the label above it under
    // the heading at 80.
    auto* city = Put<TEdit>(form, &area, 250, 122, 140, 0);
    city->SetText("Harwick");
    auto* cityLabel = Captioned<TKELStickyLabel>(form, &area, 0, 0, 0, 0, "City (above)");
    cityLabel->SetPosition(pTop);
    cityLabel->SetSpace(2);
    cityLabel->SetAttachToControl(city);
    // A second label on the name box: one edit can carry several, here one at its left and one
    // below. Position and space are set before attaching, as for the city label.
    auto* belowLabel = Captioned<TKELStickyLabel>(form, &area, 0, 0, 0, 0, "Below, 4 pixels");
    belowLabel->SetPosition(pBottom);
    belowLabel->SetSpace(4);
    belowLabel->SetAttachToControl(name);
}

// Brings three labels to a standstill in different states, since the gallery shows a still
// picture. Fading is therefore off on each of them by the end.
void BuildFading(TForm& form, TWinControl& area) {
    area.SetClientWidth(330);
    area.SetClientHeight(70);
    Note(form, &area, 0, 0, "TKELFadingLabel: fully shown, half faded, disabled");
    auto* shown = Captioned<TKELFadingLabel>(form, &area, 0, 18, 100, 24, "Shown");
    shown->SetFadeAlltheTime(false);
    shown->SetShowing(true);
    shown->SetFade(false);
    auto* half = Captioned<TKELFadingLabel>(form, &area, 110, 18, 100, 24, "Half faded");
    half->SetFade(false);
    half->SetBetweenColors(3);
    half->SetShowing(false);
    // Fading is on just for the single step made by hand and goes off straight after it, so the
    // label rests at that step. The number of colours has to be set before, because it decides how
    // far one step goes.
    half->SetFade(true);
    half->FadeStep();  // step 1 of 0..2: half way from the background to the font colour
    half->SetFade(false);
    auto* off = Captioned<TKELFadingLabel>(form, &area, 220, 18, 100, 24, "Disabled");
    off->SetFade(false);
    off->SetEnabled(false);
    for (auto* label : {shown, half, off}) label->Font()->SetSize(12);
}

// The objects register their sections from their constructors during static initialisation. The
// last field, the pose, is null because both sections are finished once built.
TGallerySectionRegistration linkLabels({"kel-controls-3", "labels", BuildLinkLabels, nullptr});
TGallerySectionRegistration fadingLabels({"kel-controls-2", "fading", BuildFading, nullptr});

}  // namespace
}  // namespace tamarin::gallery
