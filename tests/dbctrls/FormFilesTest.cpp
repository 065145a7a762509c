// The data-aware controls in form files: what is read back binds to the
// same source and field and shows the record.
#include <memory>

#include "data/KELTDBLabel.h"
#include "host/core/FormFiles.h"
#include "host/data/FieldDataLink.h"
#include "host/dbctrls/DBEdit.h"
#include "host/dbctrls/DBGrid.h"
#include "host/dbctrls/DBImage.h"
#include "host/dbctrls/DBListBox.h"
#include "host/dbctrls/DBMemo.h"
#include "host/dbctrls/DBText.h"
#include "tests/dbctrls/DBControlsFixture.h"

namespace tamarin::testing {
namespace {

using DBFormFiles = DBControlsTest;

// Puts one control of each kind on the form, writes it as text and compares what is read back by
// link, by content and by the text it writes again.
TEST_F(DBFormFiles, ControlsReadBackBoundToTheirSourceAndField) {
    Bound<TDBEdit>("Edit1", "NAME", 10, 10, 100, 24)->SetReadOnly(true);
    Bound<TDBText>("Text1", "AGE", 10, 40, 100, 20);
    Bound<TDBMemo>("Memo1", "NOTES", 10, 70, 100, 50);
    auto* list = Put<TDBListBox>("List1", 120, 10, 100, 60);
    // Harwick is the city of P1 and the only item here, so the copy is expected to select index 0.
    list->Items()->Add("Harwick");
    list->SetDataField("CITY");
    list->SetDataSource(FSource);
    // NOTES holds plain text, which is enough here: the image is checked for its binding and
    // Stretch, not for a picture.
    Bound<TDBImage>("Image1", "NOTES", 120, 80, 60, 60)->SetStretch(true);
    auto* grid = Put<TDBGrid>("Grid1", 10, 150, 380, 120);
    // Adding to the set keeps the grid's own options. The text lists dgRowSelect between dgTabs
    // and dgConfirmDelete, so it does not go by the order in which options were added.
    grid->SetOptions(grid->Options() + TDBGridOptions{dgRowSelect});
    grid->SetDataSource(FSource);
    Bound<TKELDBLabel>("Label1", "NAME", 230, 10, 100, 30);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Options = [dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, "
                        "dgTabs, dgRowSelect, dgConfirmDelete, dgCancelOnExit]"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ReadOnly = True"), std::string::npos);

    // Renamed after writing, so the text keeps the first name and the copy can take it.
    FForm->SetName("Original");
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    // Each control with the field its link should name. The grid shows the whole dataset and has
    // no field, hence the empty name.
    const std::pair<const char*, const char*> bound[] = {
        {"Edit1", "NAME"}, {"Text1", "AGE"}, {"Memo1", "NOTES"}, {"List1", "CITY"},
        {"Image1", "NOTES"}, {"Grid1", ""}, {"Label1", "NAME"},
    };
    auto* source = read->FindComponent("Source1");
    for (const auto& [name, field] : bound) {
        auto* control = dynamic_cast<TControl*>(read->FindComponent(name));
        ASSERT_TRUE(control) << name;
        TDataLink* link = DataLinkOfControl(control);
        ASSERT_TRUE(link) << name;
        EXPECT_EQ(link->DataSource(), source) << name;
        // An active link means that the table read from the text was opened again, not just that
        // source and field were found.
        EXPECT_TRUE(link->Active()) << name;
        // The field name is compared only where the control has a field link; a link of another
        // kind passes with the checks above.
        if (auto* fieldLink = dynamic_cast<TFieldDataLink*>(link)) {
            EXPECT_EQ(fieldLink->FieldName(), field) << name;
        }
    }
    EXPECT_EQ(dynamic_cast<TDBEdit*>(read->FindComponent("Edit1"))->Text(), "P1");
    EXPECT_TRUE(dynamic_cast<TDBEdit*>(read->FindComponent("Edit1"))->ReadOnly());
    EXPECT_EQ(dynamic_cast<TDBListBox*>(read->FindComponent("List1"))->ItemIndex(), 0);
    auto* gridCopy = dynamic_cast<TDBGrid*>(read->FindComponent("Grid1"));
    EXPECT_EQ(gridCopy->Options(), grid->Options());
    // Row 0 is the first record, and column 1 is NAME, after ID.
    EXPECT_EQ(gridCopy->CellText(0, 1), "P1");
    EXPECT_TRUE(dynamic_cast<TDBImage*>(read->FindComponent("Image1"))->Stretch());
    // Comparing the whole text also covers the properties that have no check of their own above.
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing
