/*
 * Tests the combo box that lists a table's indexes and orders the table by the one chosen. The
 * fixture supplies a primary key, indexes on NAME and on (AGE, NAME), and one on an expression
 * that must stay out of the list. SetUp connects the lookup while the table is closed, so the list
 * starts empty and fills when a test opens the table. Selection is checked in both directions:
 * from the table's order to the entry, and from a key press to the table's order.
 */
#include "data/KELTDBIndexLookup.h"
#include "host/core/FormFiles.h"
#include "host/user/VirtualKeys.h"
#include "tests/dbforms/DBFormsFixture.h"

namespace tamarin::testing {
namespace {

class IndexLookupTest : public DBFormsTest {
protected:
    TKELDBIndexLookup* FLookup = nullptr;
    void SetUp() override {
        FLookup = Put<TKELDBIndexLookup>("Lookup1", 10, 10, 200, 22);
        FLookup->SetDataSource(FSource);
    }
    // Copies the item texts in list order, so a test can compare the whole list at once, order
    // included.
    Strings Entries() const {
        Strings out;
        for (int i = 0; i < FLookup->Items()->Count(); ++i) out.push_back(FLookup->Items()->Strings(i));
        return out;
    }
};

TEST_F(IndexLookupTest, ListsEachIndexOnceInTheChosenNamingAndLeavesExpressionIndexesOut) {
    FTable->Open();
    // The labels differ from the field names in case alone, which is enough to tell the two
    // namings apart. ID gets no label and shows its field name in both.
    FTable->FieldByName("AGE")->SetDisplayLabel("Age");
    FTable->FieldByName("NAME")->SetDisplayLabel("Name");
    struct Case {
        TKELDBDisplayType type;
        Strings entries;
    };
    // The primary key comes first, then the indexes in the order the fixture made them.
    // people_lower appears in none of the three.
    const Case cases[] = {
        {dtFieldName, {"ID", "NAME", "AGE; NAME"}},
        {dtDisplayLabel, {"ID", "Name", "Age; Name"}},
        {dtIndexName, {"PRIMARY", "people_name", "people_age_name"}},
    };
    for (const Case& c : cases) {
        FLookup->SetDisplayType(c.type);
        EXPECT_EQ(Entries(), c.entries) << int(c.type);
    }
}

TEST_F(IndexLookupTest, ClosedOrDisabledShowsNothingAndOpeningFillsTheList) {
    EXPECT_EQ(FLookup->Items()->Count(), 0);
    FTable->Open();
    // Three entries: the primary key, NAME and AGE; NAME.
    EXPECT_EQ(FLookup->Items()->Count(), 3);
    FLookup->SetEnabled(false);
    EXPECT_EQ(FLookup->Items()->Count(), 0);
    EXPECT_EQ(FLookup->ItemIndex(), -1);
    FLookup->SetEnabled(true);
    EXPECT_EQ(FLookup->Items()->Count(), 3);
    FTable->Close();
    EXPECT_EQ(FLookup->Items()->Count(), 0);
}

// The no-index entry has no definition: matching the current order skips
// it, and with no order set it is the one selected.
TEST_F(IndexLookupTest, NoIndexEntryComesLastAndIsChosenForTheNaturalOrder) {
    FLookup->SetNoIndexItem("(natural order)");
    FLookup->SetEnableNoIndex(true);
    // Written in lower case, the order must still match the entry for AGE and NAME, at position 2.
    FTable->SetIndexFieldNames("age;name");
    FTable->Open();
    EXPECT_EQ(Entries(), (Strings{"ID", "NAME", "AGE; NAME", "(natural order)"}));
    EXPECT_EQ(FLookup->ItemIndex(), 2);

    FTable->SetIndexFieldNames("");
    // The order was changed from code, so the test asks the lookup to match its selection to the
    // table again.
    FLookup->UpdateList();
    EXPECT_EQ(FLookup->ItemIndex(), 3);
    EXPECT_EQ(FLookup->SelectedIndexFields(), "");

    FTable->SetIndexFieldNames("NAME");
    FLookup->UpdateList();
    // Position 1 is NAME; the no-index entry sits at 3 and must not get in the way of the match.
    EXPECT_EQ(FLookup->ItemIndex(), 1);
}

TEST_F(IndexLookupTest, ChoosingAnEntryOrdersTheTableAndStaysOnTheRecord) {
    FLookup->SetNoIndexItem("(none)");
    FLookup->SetEnableNoIndex(true);
    FTable->Open();
    int changes = 0;
    FLookup->OnChange = [&](TObject*) { ++changes; };
    ShowForm();
    GoTo(3);  // Dora
    FLookup->SetFocus();
    // Starts the selection at the first entry, so each Down below moves on by one: NAME, AGE;
    // NAME, then the no-index entry.
    FLookup->SetItemIndex(0);
    Key(VK_DOWN);  // the user picks "NAME"
    EXPECT_EQ(FLookup->ItemIndex(), 1);
    EXPECT_EQ(FTable->IndexFieldNames(), "NAME");
    // Changing the order must not lose the record: the table stays on Dora, though her position
    // among the rows may change.
    EXPECT_EQ(Current(), "Dora");
    // Setting the index from code and pressing the key together raise one change.
    EXPECT_EQ(changes, 1);
    FTable->Next();
    EXPECT_TRUE(FTable->Eof());  // Dora is last by name

    Key(VK_DOWN);  // "AGE; NAME"
    EXPECT_EQ(FTable->IndexFieldNames(), "AGE;NAME");
    EXPECT_EQ(Current(), "Dora");
    FTable->First();
    EXPECT_EQ(Current(), "Abel");

    Key(VK_DOWN);  // the no-index entry: natural order
    EXPECT_EQ(FTable->IndexFieldNames(), "");
    FTable->First();
    // Without an index the rows come in ID order, so Cleo with ID 1 is first again.
    EXPECT_EQ(Current(), "Cleo");
}

TEST_F(IndexLookupTest, OnSelectInPlaceOfOnChangeStillOrdersTheTable) {
    FTable->Open();
    int selects = 0;
    FLookup->OnSelect = [&](TObject*) { ++selects; };
    ShowForm();
    FLookup->SetFocus();
    Key(VK_DOWN);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(FTable->IndexFieldNames(), FLookup->SelectedIndexFields());
    // Two empty strings would pass the comparison above, so this makes sure that an index was
    // really chosen.
    EXPECT_FALSE(FTable->IndexFieldNames().empty());
}

TEST_F(IndexLookupTest, TableReadingItsIndexesAgainLeavesTheEntriesValid) {
    FTable->Open();
    FTable->IndexDefs().Update();  // frees the definitions the list was made from
    FLookup->SetItemIndex(2);
    // The answer must come from what the lookup keeps itself, since the definitions it was filled
    // from are gone.
    EXPECT_EQ(FLookup->SelectedIndexFields(), "AGE;NAME");
}

TEST_F(IndexLookupTest, FormFileRoundTripKeepsTheSettingsAndTheSource) {
    FLookup->SetNoIndexItem("(none)");
    FLookup->SetEnableNoIndex(true);
    FLookup->SetDisplayType(dtIndexName);
    // The open state goes into the form text as well, so the copy opens its own table when it is
    // read.
    FTable->SetActive(true);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("DisplayType = dtIndexName"), std::string::npos) << text;
    EXPECT_NE(text.find("DataSource = Source1"), std::string::npos);
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* lookup = dynamic_cast<TKELDBIndexLookup*>(again->FindComponent("Lookup1"));
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup->NoIndexItemName(), "(none)");
    EXPECT_TRUE(lookup->NoIndexEnabled());
    EXPECT_EQ(lookup->DisplayType(), dtIndexName);
    // Three indexes and the no-index entry.
    EXPECT_EQ(lookup->Items()->Count(), 4);  // filled once loaded, the table open
    EXPECT_EQ(WriteComponentText(*again), text);
}

}  // namespace
}  // namespace tamarin::testing
