// The data-aware sticky label on the "KEL DBControls" page: a customer's
// name and city, each label held to the side of its edit box.
#include "apps/gallery/ExampleDatabaseFolder.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "data/KELTDBStickyLabel.h"
#include "host/data/DataSource.h"
#include "host/stdctrls/StdEdit.h"

namespace tamarin::gallery {
namespace {

void BuildDBStickyLabels(TForm& form, TWinControl& area) {
    area.SetClientWidth(420);
    area.SetClientHeight(90);
    TDataSource* source = OpenExampleTable(form, "customers");
    Note(form, &area, 0, 0, "TKELDBStickyLabel: the record's name left of, its city above an edit");
    auto* left = Put<TEdit>(form, &area, 150, 22, 120, 0);
    left->SetText("left of me");
    auto* name = Put<TKELDBStickyLabel>(form, &area, 0, 0, 130, 16);
    name->SetDataSource(source);
    name->SetDataField("NAME");
    name->SetAttachToControl(left);
    auto* below = Put<TEdit>(form, &area, 150, 66, 120, 0);
    below->SetText("below the city");
    auto* city = Put<TKELDBStickyLabel>(form, &area, 0, 0, 120, 16);
    city->SetDataSource(source);
    city->SetDataField("CITY");
    city->SetPosition(pTop);
    city->SetSpace(2);
    city->SetAttachToControl(below);
}

TGallerySectionRegistration dbStickySection({"kel-dbcontrols", "sticky-label", BuildDBStickyLabels, nullptr});

}  // namespace
}  // namespace tamarin::gallery
