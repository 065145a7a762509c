/*
 * Checks how data-aware components take up their source when a form is read from text, and how
 * they let go of it when it is freed. The first test builds a form file, reads it and follows the
 * current record through a lookup, a spin edit and a date picker. The second binds five components
 * to the fixture's one source and deletes that source under them.
 */
#include "data/KELTDBDatePicker.h"
#include "data/KELTDBImageView.h"
#include "data/KELTDBIndexLookup.h"
#include "data/KELTDBSearchForm.h"
#include "data/KELTDBSpinEdit.h"
#include "host/core/DateUtils.h"
#include "host/core/FormFiles.h"
#include "tests/dbforms/DBFormsFixture.h"

namespace tamarin::testing {
namespace {

using DBFormFileTest = DBFormsTest;

// A form file read as a program reads it: the table opens once everything
// is read, and every control then shows the first record in the stored order.
TEST_F(DBFormFileTest, ControlsShowTheOpenedTableOnceTheFormIsRead) {
    // Active = True stands before the source and the controls, and each control names Source2 by
    // text. Opening the table has to wait until those objects exist and their references are
    // resolved, otherwise the controls would miss the first record.
    const std::string text = "object Form2: TForm\n"
                             "  object Table2: TTable\n"
                             "    DatabaseName = " + FormQuoteString(FPath) + "\n"
                             "    TableName = 'people'\n"
                             "    IndexFieldNames = 'AGE;NAME'\n"
                             "    Active = True\n"
                             "  end\n"
                             "  object Source2: TDataSource\n"
                             "    DataSet = Table2\n"
                             "  end\n"
                             "  object Lookup2: TKELDBIndexLookup\n"
                             "    DataSource = Source2\n"
                             "    DisplayType = dtFieldName\n"
                             "  end\n"
                             "  object Spin2: TKELDBSpinEdit\n"
                             "    DataField = 'AGE'\n"
                             "    DataSource = Source2\n"
                             "    MaxValue = 120\n"
                             "  end\n"
                             "  object Picker2: TKELDBDatePicker\n"
                             "    DataField = 'BORN'\n"
                             "    DataSource = Source2\n"
                             "  end\n"
                             "end\n";
    std::unique_ptr<TComponent> form(ReadComponentText(text, nullptr));
    auto* lookup = dynamic_cast<TKELDBIndexLookup*>(form->FindComponent("Lookup2"));
    auto* spin = dynamic_cast<TKELDBSpinEdit*>(form->FindComponent("Spin2"));
    auto* picker = dynamic_cast<TKELDBDatePicker*>(form->FindComponent("Picker2"));
    // The casts give null for a missing or wrongly typed component, so the test stops here before
    // using them.
    ASSERT_TRUE(lookup && spin && picker);
    // The table's 'AGE;NAME' matches the index on (AGE, NAME), which the list spells with a space
    // after the semicolon.
    EXPECT_EQ(lookup->Text(), "AGE; NAME");
    EXPECT_EQ(spin->Text(), "25");  // Abel, the first by age and name
    EXPECT_EQ(spin->MaxValue(), 120);
    EXPECT_EQ(picker->DateTime(), 0.0);  // Abel has no date
    auto* table = dynamic_cast<TTable*>(form->FindComponent("Table2"));
    table->Next();
    // Abel and Bert are both 25, so the name decides between them and Bert comes second. In ID
    // order the second record would be Abel, without a date.
    EXPECT_EQ(picker->DateTime(), EncodeDate(2010, 7, 8));  // Bert
}

// Each component holds its source through its link, which the source leaves
// when it is freed.
TEST_F(DBFormFileTest, FreeingTheSourceClearsEveryComponentsReference) {
    FTable->Open();
    auto* lookup = Put<TKELDBIndexLookup>("Lookup1", 0, 0, 200, 22);
    auto* spin = Put<TKELDBSpinEdit>("Spin1", 0, 30, 80, 22);
    auto* picker = Put<TKELDBDatePicker>("Picker1", 0, 60, 120, 22);
    auto* search = new TKELDBSearchForm(FForm);
    auto* viewer = new TKELDBImageView(FForm);
    lookup->SetDataSource(FSource);
    spin->SetDataSource(FSource);
    spin->SetDataField("AGE");
    picker->SetDataSource(FSource);
    picker->SetDataField("BORN");
    search->SetDataSource(FSource);
    viewer->SetDataSource(FSource);
    ShowForm();
    // The form owns the source, but deleting it early is allowed for an owned component, which
    // leaves its owner as it goes. The table stays open.
    delete FSource;
    // The fixture's own pointer is not cleared by the delete, so it is reset by hand.
    FSource = nullptr;
    EXPECT_EQ(lookup->DataSource(), nullptr);
    EXPECT_EQ(spin->DataSource(), nullptr);
    EXPECT_EQ(picker->DataSource(), nullptr);
    EXPECT_EQ(search->DataSource(), nullptr);
    EXPECT_EQ(viewer->DataSource(), nullptr);
    // No answer is registered for a search dialog in this test, so Execute has to return before it
    // shows one.
    EXPECT_FALSE(search->Execute());  // no source: nothing shown
}

}  // namespace
}  // namespace tamarin::testing
