// The colour and font combo boxes on "KEL Controls/2", the font list open.
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTColorCombo.h"
#include "controls/KELTFontCombo.h"
#include "host/backend/headless/HeadlessBackend.h"

namespace tamarin::gallery {
namespace {

void BuildCombos(TForm& form, TWinControl& area) {
    area.SetClientWidth(420);
    area.SetClientHeight(230);
    Note(form, &area, 0, 0, "TKELColorCombo: Red, BtnFace without a swatch; TKELFontCombo open");
    auto* red = Put<TKELColorCombo>(form, &area, 0, 18, 190, 0);
    red->SetColorSelected(clRed);
    auto* face = Put<TKELColorCombo>(form, &area, 0, 50, 190, 0);
    face->SetColorSelected(clBtnFace);
    face->SetColorDisplayWidth(0);
    auto* fonts = Put<TKELFontCombo>(form, &area, 210, 18, 200, 0);
    fonts->SetName("FontComboOpen");
    fonts->SetDropDownCount(6);
    fonts->SetFontSelected("Liberation Sans");
}

void PoseCombos(TForm& form, THeadlessBackend& backend) {
    if (auto* fonts = dynamic_cast<TKELFontCombo*>(form.FindComponent("FontComboOpen"))) {
        fonts->SetDroppedDown(true);
        backend.Pump();
    }
}

TGallerySectionRegistration combos({"kel-controls-2", "combos", BuildCombos, PoseCombos});

}  // namespace
}  // namespace tamarin::gallery
