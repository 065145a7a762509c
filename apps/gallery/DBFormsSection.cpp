// The index lookup, the data-aware spin edit and date picker, the search
// dialog's grid and the viewers' picture and memo, over the example
// database, on the "KEL DBControls" page.

#include <filesystem>
#include <string>

#include "apps/gallery/ExampleDatabaseFolder.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "data/KELTDBSearchForm.h"
#include "data/KELTDBDatePicker.h"
#include "data/KELTDBImageView.h"
#include "data/KELTDBIndexLookup.h"
#include "data/KELTDBMemoView.h"
#include "data/KELTDBSpinEdit.h"
#include "host/dbctrls/DBGrid.h"
#include "host/dbctrls/DBImage.h"
#include "host/dbctrls/DBMemo.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/data/ExampleDatabase.h"
#include "host/data/Table.h"

namespace tamarin::gallery {
namespace {

// The name goes to the table, not the source, and is how PoseDBForms finds the customers again.
// Both objects belong to the form. The source is connected before the table opens.
TDataSource* OpenTable(TForm& form, const std::string& path, const std::string& table, const std::string& name) {
    auto* data = new TTable(&form);
    data->SetName(name);
    data->SetDatabaseName(path);
    data->SetTableName(table);
    auto* source = new TDataSource(&form);
    source->SetDataSet(data);
    data->Open();
    return source;
}

void BuildDBForms(TForm& form, TWinControl& area) {
    area.SetClientWidth(560);
    area.SetClientHeight(330);
    // Declared before the tables, so freed after them.
    auto* file = new TExampleDatabaseFolder(&form);
    TDataSource* customers = OpenTable(form, file->Path(), "customers", "Customers");
    TDataSource* pictures = OpenTable(form, file->Path(), "pictures", "Pictures");

    Note(form, &area, 0, 0, "TKELDBIndexLookup");
    auto* lookup = Put<TKELDBIndexLookup>(form, &area, 0, 16, 220, 22);
    lookup->SetName("IndexLookup");
    // The text of the entry that stands for no index; the next line makes that entry available.
    lookup->SetNoIndexItem("(natural order)");
    lookup->SetEnableNoIndex(true);
    // The lookup works on the same source as the grid, spin edit, picker and memo, so an index
    // applied through it reorders what they all show.
    lookup->SetDataSource(customers);

    Note(form, &area, 240, 0, "TKELDBSpinEdit (ORDERS), TKELDBDatePicker (SINCE)");
    auto* spin = Put<TKELDBSpinEdit>(form, &area, 240, 16, 90, 0);
    spin->SetName("DBSpin");
    spin->SetMaxValue(1000);
    spin->SetDataSource(customers);
    spin->SetDataField("ORDERS");
    auto* picker = Put<TKELDBDatePicker>(form, &area, 340, 16, 130, 22);
    picker->SetDataSource(customers);
    picker->SetDataField("SINCE");

    Note(form, &area, 0, 48, "TKELDBSearchForm's grid of the table, by the chosen index");
    auto* grid = Put<TDBGrid>(form, &area, 0, 64, 470, 170);
    grid->SetName("SearchGrid");
    // The grid is shaped by the search dialog's own static function, so it looks as it does there
    // without a dialog being made.
    TSearchform::ShapeGrid(*grid);
    grid->SetDataSource(customers);

    Note(form, &area, 0, 244, "The viewers' picture and memo of the current record");
    auto* image = Put<TDBImage>(form, &area, 0, 262, 56, 56);
    // The picture comes from a second table, which the pose step does not move: only the
    // customers' controls follow the search.
    image->SetDataSource(pictures);
    image->SetDataField("PICTURE");
    image->SetBorderStyle(bsNone);
    image->SetReadOnly(true);
    auto* memo = Put<TDBMemo>(form, &area, 70, 262, 400, 56);
    memo->SetDataSource(customers);
    memo->SetDataField("NOTES");
}

// The table ordered by city, on a customer with notes of two lines.
void PoseDBForms(TForm& form, THeadlessBackend& backend) {
    auto* lookup = dynamic_cast<TKELDBIndexLookup*>(form.FindComponent("IndexLookup"));
    auto* table = dynamic_cast<TTable*>(form.FindComponent("Customers"));
    // Both are needed for the steps below, so if one is missing the form stays as it was built.
    if (!lookup || !table) return;
    // The entry is found by its text, the index's fields in order. IndexOf gives -1 when there is
    // no such entry, and the table's order is then left alone.
    const int byCity = lookup->Items()->IndexOf("CITY; NAME");
    if (byCity >= 0) {
        lookup->SetItemIndex(byCity);
        // Setting the item only chooses it in the list; this call puts the chosen index to work on
        // the table.
        lookup->ApplySelectedIndex();
    }
    // FindKey matches its values against the fields of the current index in turn, the first with
    // CITY and the second with NAME. That is why the index is applied first: under another order
    // the same values would be compared with other fields.
    table->FindKey({TFieldValue(std::string("Harwick")), TFieldValue(std::string("Carrow & Sons"))});
    // The focus goes to the spin edit once the record has been found, so it is shown focused with
    // that customer's number.
    if (auto* spin = dynamic_cast<TWinControl*>(form.FindComponent("DBSpin"))) spin->SetFocus();
    backend.Pump();
}

// Building and posing are separate functions, so the pose can count on all controls being there
// and finds them by name.
TGallerySectionRegistration dbFormsSection({"kel-dbcontrols", "dbforms", BuildDBForms, PoseDBForms});

}  // namespace
}  // namespace tamarin::gallery
