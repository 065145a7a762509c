// The colour and font combo boxes on "KEL Controls/2".
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTColorCombo.h"
#include "controls/KELTFontCombo.h"

namespace tamarin::gallery {
namespace {

// Each combo gets its selection through a property, so the picture is complete once the controls
// are built.
void BuildCombos(TForm& form, TWinControl& area) {
    area.SetClientWidth(420);
    area.SetClientHeight(80);
    Note(form, &area, 0, 0, "TKELColorCombo: Red, BtnFace without a swatch; TKELFontCombo");
    auto* red = Put<TKELColorCombo>(form, &area, 0, 18, 190, 0);
    red->SetColorSelected(clRed);
    auto* face = Put<TKELColorCombo>(form, &area, 0, 50, 190, 0);
    face->SetColorSelected(clBtnFace);
    // Width zero is what takes the swatch away; the combo above keeps its starting width for
    // comparison.
    face->SetColorDisplayWidth(0);
    auto* fonts = Put<TKELFontCombo>(form, &area, 210, 18, 200, 0);
    fonts->SetFontSelected("Liberation Sans");
}

// No pose function, as nothing here depends on focus or the mouse.
TGallerySectionRegistration combos({"kel-controls-2", "combos", BuildCombos, nullptr});

}  // namespace
}  // namespace tamarin::gallery
