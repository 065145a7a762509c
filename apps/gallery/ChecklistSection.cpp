// The check list, the bevel and the office edit on "KEL Controls/2"; the
// data-aware office edit over the example database's customers on
// "KEL DBControls". One office edit of each kind is shown under the mouse.
#include "apps/gallery/ExampleDatabaseFolder.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTBevel.h"
#include "controls/KELTChecklist.h"
#include "controls/KELTOfficeEdit.h"
#include "data/KELTDBOfficeEdit.h"
#include "host/data/DataSource.h"
#include "host/data/Table.h"

namespace tamarin::gallery {
namespace {

void BuildChecklists(TForm& form, TWinControl& area) {
    area.SetClientWidth(640);
    area.SetClientHeight(250);
    Note(form, &area, 0, 0, "TKELChecklist: floating (the default), embedded with a 3D font");
    auto* floating = Put<TKELChecklist>(form, &area, 0, 20, 170, 110);
    floating->SetCaption("Packing list");
    // The items come first, since the checks and states below are set by item index.
    for (const char* s : {"Tent", "Sleeping bag", "Stove", "Map"}) floating->Items()->Add(s);
    floating->SetChecked(0, true);
    // The third state needs SetState; SetChecked only tells checked from unchecked.
    floating->SetState(2, cbGrayed);
    auto* embedded = Put<TKELChecklist>(form, &area, 180, 20, 170, 110);
    embedded->Setfloat(false);
    embedded->Font()->SetSize(11);
    embedded->Font3D()->SetStyle3D(fontInset);
    for (const char* s : {"Unchecked", "Checked", "Grayed"}) embedded->Items()->Add(s);
    embedded->SetState(1, cbChecked);
    embedded->SetState(2, cbGrayed);

    Note(form, &area, 370, 0, "TKELBevel: box, frame, lines; raised in red and navy");
    const TBevelShape shapes[] = {bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine};
    // Each shape is placed twice, in two blocks of three columns and two rows, 90 pixels down from
    // one block to the other. For i = 4, bsLeftLine, the column is 1 and the row 1, so the pair
    // stands at x 460, with y 65 and 155.
    for (int i = 0; i < 6; ++i) {
        // This one keeps the style and colours a new bevel starts with; only its partner below is
        // changed.
        auto* lowered = Put<TKELBevel>(form, &area, 370 + (i % 3) * 90, 20 + (i / 3) * 45, 80, 38);
        lowered->SetShape(shapes[i]);
        auto* raised = Put<TKELBevel>(form, &area, 370 + (i % 3) * 90, 110 + (i / 3) * 45, 80, 38);
        raised->SetShape(shapes[i]);
        raised->SetStyle(bsRaised);
        raised->SetHighlight(clRed);
        raised->SetShadow(clNavy);
    }

    Note(form, &area, 0, 150, "TKELOfficeEdit: idle, under the mouse, focused, disabled");
    const char* const texts[] = {"Idle", "Under the mouse", "Focused", "Disabled"};
    // Two columns and two rows: i = 3 lands at x 180, y 202.
    for (int i = 0; i < 4; ++i) {
        auto* edit = Put<TKELOfficeEdit>(form, &area, (i % 2) * 180, 170 + (i / 2) * 32, 170, 19);
        edit->SetText(texts[i]);
        // Only the two edits that PoseChecklists has to find again are named. The idle one needs
        // nothing more, and the disabled one is finished here.
        if (i == 1) edit->SetName("HoveredOfficeEdit");
        if (i == 2) edit->SetName("FocusedOfficeEdit");
        if (i == 3) edit->SetEnabled(false);
    }
}

// Focus and hover are given to the built form, not set while building. The hover is a
// CM_MOUSEENTER message handed straight to the control, so the picture does not depend on where a
// pointer is. An edit that is not found is skipped.
void PoseChecklists(TForm& form, THeadlessBackend&) {
    if (auto* e = dynamic_cast<TWinControl*>(form.FindComponent("FocusedOfficeEdit"))) e->SetFocus();
    if (auto* e = dynamic_cast<TControl*>(form.FindComponent("HoveredOfficeEdit"))) e->Perform(CM_MOUSEENTER, 0, 0);
}

void BuildDBOfficeEdits(TForm& form, TWinControl& area) {
    area.SetClientWidth(420);
    area.SetClientHeight(50);
    // Both edits share this one source, so they show two fields of the same customer.
    TDataSource* source = OpenExampleTable(form, "customers");
    Note(form, &area, 0, 0, "TKELDBOfficeEdit over customers: NAME idle, CITY under the mouse");
    auto* name = Put<TKELDBOfficeEdit>(form, &area, 0, 20, 200, 19);
    name->SetDataSource(source);
    name->SetDataField("NAME");
    auto* city = Put<TKELDBOfficeEdit>(form, &area, 210, 20, 200, 19);
    // PoseDBOfficeEdits finds the edit by this name.
    city->SetName("HoveredDBOfficeEdit");
    city->SetDataSource(source);
    city->SetDataField("CITY");
}

void PoseDBOfficeEdits(TForm& form, THeadlessBackend&) {
    // Only the CITY edit gets the message; the NAME edit beside it stays idle for comparison.
    if (auto* e = dynamic_cast<TControl*>(form.FindComponent("HoveredDBOfficeEdit"))) e->Perform(CM_MOUSEENTER, 0, 0);
}

// Registration happens in the constructor of this namespace-scope object, so no call is needed to
// add the section. The first string is the key of the page it belongs to.
TGallerySectionRegistration checklistSection({"kel-controls-2", "checklist", BuildChecklists, PoseChecklists});
TGallerySectionRegistration dbOfficeSection({"kel-dbcontrols", "office-edit", BuildDBOfficeEdits, PoseDBOfficeEdits});

}  // namespace
}  // namespace tamarin::gallery
