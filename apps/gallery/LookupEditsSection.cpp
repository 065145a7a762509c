// The lookup edits: plain ones on "KEL Controls/2", data-aware ones over the
// example database's customers on "KEL DBControls".
#include <cstdint>
#include <filesystem>
#include <string>

#include "apps/gallery/ExampleDatabaseFolder.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTLookupEdit.h"
#include "data/KELTDBLookupEdit.h"
#include "host/data/DataSource.h"
#include "host/data/ExampleDatabase.h"
#include "host/data/Table.h"

namespace tamarin::gallery {
namespace {

// Two columns 200 wide start at 0 and 210, with rows at 20, 54 and 86. The last row ends at 86 +
// 24 = 110, exactly the client height, so another row needs a taller area.
void BuildLookups(TForm& form, TWinControl& area) {
    area.SetClientWidth(420);
    area.SetClientHeight(110);
    Note(form, &area, 0, 0, "TKELLookupEdit: plain, caption on the button, read-only, right-aligned, disabled");
    auto* plain = Put<TKELLookupEdit>(form, &area, 0, 20, 200, 24);
    plain->SetText("Customer 1042");
    auto* dots = Put<TKELLookupEdit>(form, &area, 210, 20, 200, 24);
    dots->LookupButton()->SetCaption("...");
    dots->SetText("Berlin");
    auto* readonly = Put<TKELLookupEdit>(form, &area, 0, 54, 200, 24);
    // Read-only and the grey colour are set separately, because the colour is this section's
    // choice to make the state visible.
    readonly->SetReadonly(true);
    readonly->SetColor(clBtnFace);
    readonly->SetText("Read-only, still looks up");
    auto* right = Put<TKELLookupEdit>(form, &area, 210, 54, 200, 24);
    right->SetAlignment(taRightJustify);
    right->SetText("1,250.00");
    auto* off = Put<TKELLookupEdit>(form, &area, 0, 86, 200, 24);
    off->SetText("Disabled");
    off->SetEnabled(false);
}

// Binds three edits to one data source, so they show fields of the same record and move together
// when its cursor moves.
void BuildDBLookups(TForm& form, TWinControl& area) {
    area.SetClientWidth(420);
    area.SetClientHeight(80);
    TDataSource* source = OpenExampleTable(form, "customers");
    // Moves the shared cursor one record on before any edit is bound, so the edits show that
    // record from the start.
    source->DataSet()->Next();
    Note(form, &area, 0, 0, "TKELDBLookupedit over customers: NAME focused, CREDIT, CITY read-only");
    auto* name = Put<TKELDBLookupedit>(form, &area, 0, 20, 200, 24);
    // The name is the link to PoseDBLookups, which finds the edit by it; change both together.
    name->SetName("LookupName");
    name->SetDataSource(source);
    name->SetDataField("NAME");
    auto* credit = Put<TKELDBLookupedit>(form, &area, 210, 20, 200, 24);
    credit->SetDataSource(source);
    credit->SetDataField("CREDIT");
    auto* city = Put<TKELDBLookupedit>(form, &area, 0, 54, 200, 24);
    city->SetDataSource(source);
    city->SetDataField("CITY");
    city->SetReadonly(true);
    city->LookupButton()->SetCaption("...");
}

// Focus is given here and not while building, when the form is still being put together. If the
// name is not found, or is not a windowed control, the cast gives null and the form is left as it
// is.
void PoseDBLookups(TForm& form, THeadlessBackend&) {
    if (auto* name = dynamic_cast<TWinControl*>(form.FindComponent("LookupName"))) name->SetFocus();
}

// Both sections are called "lookup" but belong to different pages, the first string. The
// data-aware one also registers a pose, for its focus.
TGallerySectionRegistration lookupSection({"kel-controls-2", "lookup", BuildLookups, nullptr});
TGallerySectionRegistration dbLookupSection({"kel-dbcontrols", "lookup", BuildDBLookups, PoseDBLookups});

}  // namespace
}  // namespace tamarin::gallery
