// The data-aware label and the host's data-aware controls over the example
// database, made for the page in a folder of its own that goes with the form.
#include <cstdlib>
#include <filesystem>

#include "apps/gallery/ExampleDatabaseFolder.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "data/KELTDBLabel.h"
#include "host/data/ExampleDatabase.h"
#include "host/data/Table.h"
#include "host/dbctrls/DBEdit.h"
#include "host/dbctrls/DBGrid.h"
#include "host/dbctrls/DBImage.h"
#include "host/dbctrls/DBMemo.h"

namespace tamarin::gallery {
namespace {

// Table and source both belong to the form, so callers keep the pointer but never free it. The
// table is already open on return, which BuildDBControls relies on when it asks for fields.
TDataSource* OpenTable(TForm& form, const std::string& path, const std::string& table) {
    auto* t = new TTable(&form);
    t->SetDatabaseName(path);
    t->SetTableName(table);
    t->Open();
    auto* source = new TDataSource(&form);
    source->SetDataSet(t);
    return source;
}

void BuildDBControls(TForm& form, TWinControl& area) {
    area.SetClientWidth(720);
    area.SetClientHeight(330);
    // Made before the tables, so the form frees it after them, when their files are no longer in
    // use.
    auto* folder = new TExampleDatabaseFolder(&form);
    TDataSource* customers = OpenTable(form, folder->Path(), "customers");
    TDataSource* pictures = OpenTable(form, folder->Path(), "pictures");
    TDataSet* table = customers->DataSet();
    // The fields are hidden in the dataset, not in the grid: the grid leaves their columns out,
    // while the record still holds them.
    for (const char* hidden : {"ID", "SINCE", "ACTIVE"}) table->FieldByName(hidden)->SetVisible(false);
    // The display labels become the grid's column titles; the controls still bind by field name.
    table->FieldByName("NAME")->SetDisplayLabel("Customer");
    table->FieldByName("CREDIT")->SetDisplayLabel("Credit");

    Note(form, &area, 10, 8, "TKELDBLabel: the current customer, framed");
    auto* label = Put<TKELDBLabel>(form, &area, 10, 26, 300, 34);
    label->Frame()->SetFrameStyle(frameLowered);
    label->Frame()->SetFrameWidth(2);
    label->Font3D()->SetStyle3D(fontInset);
    label->SetDataField("NAME");
    // The label, the edit, the memo and the grid share this source, so they all follow one current
    // record.
    label->SetDataSource(customers);

    Note(form, &area, 330, 8, "TDBEdit and TDBMemo: the city and the notes");
    auto* city = Put<TDBEdit>(form, &area, 330, 26, 150, 24);
    city->SetDataField("CITY");
    city->SetDataSource(customers);
    auto* notes = Put<TDBMemo>(form, &area, 490, 26, 220, 40);
    notes->SetDataField("NOTES");
    notes->SetDataSource(customers);

    Note(form, &area, 10, 76, "TDBGrid over the customers: titles, the record indicator, the current row selected");
    auto* grid = Put<TDBGrid>(form, &area, 10, 94, 560, 226);
    // Added to the options the grid starts with, so the titles and the indicator remain.
    // dgAlwaysShowSelection keeps the row marked even though the grid has no focus.
    grid->SetOptions(grid->Options() + TDBGridOptions{dgRowSelect, dgAlwaysShowSelection});
    grid->SetDataSource(customers);
    // From the first record to the third. As the source is shared, this changes the label, the
    // city and the notes too, not just the grid's row.
    table->MoveBy(2);

    Note(form, &area, 590, 76, "TDBImage: a PNG blob");
    auto* image = Put<TDBImage>(form, &area, 590, 94, 120, 100);
    image->SetDataField("PICTURE");
    image->SetDataSource(pictures);
    // The pictures have a table and a cursor of their own, so the move above does not reach them
    // and they need this one.
    pictures->DataSet()->MoveBy(2);
}

// No pose function: the cursors are already moved while building.
TGallerySectionRegistration dbControls({"kel-dbcontrols", "dbcontrols", BuildDBControls, nullptr});

}  // namespace
}  // namespace tamarin::gallery
