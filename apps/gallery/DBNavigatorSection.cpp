// Database navigators over the example database, in the states a dataset
// puts them in.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/gallery/ExampleDatabaseFolder.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "data/KELTDBNavigator.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/Exceptions.h"
#include "host/data/ExampleDatabase.h"
#include "host/data/Table.h"
#include "render/KELTBackground.h"

namespace tamarin::gallery {
namespace {

// Every call opens a table of its own. The navigators can thus stand on different records and in
// different states, though they read the same customers; with a shared table, editing for one
// would change the buttons of all.
TDataSource* CustomersSource(TForm& form, const std::string& path) {
    auto* table = new TTable(&form);
    table->SetDatabaseName(path);
    table->SetTableName("customers");
    table->Open();
    auto* source = new TDataSource(&form);
    source->SetDataSet(table);
    return source;
}

// Only the position is set, so a navigator keeps its starting size unless the caller gives it
// bounds. A null source is accepted and leaves it without a dataset.
TKELDBNavigator* Navigator(TForm& form, TWinControl& area, int x, int y, TDataSource* source) {
    auto* nav = new TKELDBNavigator(&form);
    nav->SetParent(&area);
    nav->SetLeft(x);
    nav->SetTop(y);
    nav->SetDataSource(source);
    return nav;
}

void BuildNavigators(TForm& form, TWinControl& area) {
    area.SetClientWidth(560);
    area.SetClientHeight(270);
    // The folder is created before the tables and owned by the form, so it outlives them; only its
    // path is kept here, for the four tables below.
    const std::string path = (new TExampleDatabaseFolder(&form))->Path();

    Note(form, &area, 10, 8, "TKELDBNavigator on the first customer: first and prior disabled");
    Navigator(form, area, 10, 26, CustomersSource(form, path));

    Note(form, &area, 10, 62, "Flat, editing a customer: post and cancel enabled");
    TDataSource* editing = CustomersSource(form, path);
    editing->DataSet()->Next();
    // Edit puts the dataset into its edit state, and it is that state, not a changed value, which
    // enables post and cancel. Nothing is posted here.
    editing->DataSet()->Edit();
    Navigator(form, area, 10, 80, editing)->SetFlat(true);

    Note(form, &area, 10, 116, "Four buttons, on the last customer, first held down");
    TDataSource* last = CustomersSource(form, path);
    // On the last record next and last are disabled while first is enabled, so the pose step has a
    // live button to press.
    last->DataSet()->Last();
    auto* four = Navigator(form, area, 10, 134, last);
    four->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    // Left and top are repeated because SetBounds takes all four values; the new part is the size
    // for four buttons.
    four->SetBounds(10, 134, 160, 30);
    four->SetName("GalleryHeldNavigator");

    Note(form, &area, 10, 178, "No data source: every button disabled");
    Navigator(form, area, 10, 196, nullptr);

    Note(form, &area, 320, 8, "Vertical, flat, on a gradient");
    // The background gets no parent or bounds here: it is owned by the form and only supplies the
    // gradient to the navigator linked to it below.
    auto* back = new TKELBackground(&form);
    back->SetBackgroundStyle(bGradient);
    back->Gradient()->SetBeginColor(clNavy);
    back->Gradient()->SetEndColor(clAqua);
    auto* vertical = Navigator(form, area, 320, 26, CustomersSource(form, path));
    vertical->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    vertical->SetDirection(kVertical);
    // The bounds are turned as well, 34 wide and 140 high, to give the five buttons a column.
    vertical->SetBounds(320, 26, 34, 140);
    vertical->SetBackground(back);
    vertical->SetFlat(true);
    // Without the outer bevel no raised edge separates the navigator from the gradient.
    vertical->SetBevelOuter(bvNone);
}

void PoseNavigators(TForm& form, THeadlessBackend& backend) {
    auto* nav = dynamic_cast<TKELDBNavigator*>(form.FindComponent("GalleryHeldNavigator"));
    // The mouse is pressed and not released, so the button is still down when the pose ends.
    if (nav) backend.PressMouse(nav->Button(nbFirst));
}

TGallerySectionRegistration navigators({"kel-dbcontrols", "navigator", BuildNavigators, PoseNavigators});

}  // namespace
}  // namespace tamarin::gallery
