/*
 * Drives a data-bound spin edit on the AGE field with keys, clicks and pastes, and checks when the
 * dataset enters edit state, what text is shown and what reaches the table. The tests open the
 * table, move to a record, focus the control and pump messages before sending input. An accepted
 * change goes from the control into the field and is stored by Post, while refused input is
 * counted through the backend's sounds.
 */
#include "data/KELTDBSpinEdit.h"
#include "host/core/FormFiles.h"
#include "host/stdctrls/StdEdit.h"
#include "host/user/VirtualKeys.h"
#include "host/vcl/Clipbrd.h"
#include "tests/dbforms/DBFormsFixture.h"

namespace tamarin::testing {
namespace {

class DBSpinEditTest : public DBFormsTest {
protected:
    TKELDBSpinEdit* FSpin = nullptr;
    TEdit* FOther = nullptr;
    void SetUp() override {
        // Record 2 gets its NULL before any test opens the table, so the dataset reads it from the
        // start.
        Sql("UPDATE people SET AGE = NULL WHERE ID = 2");
        FSpin = Put<TKELDBSpinEdit>("Spin1", 10, 10, 120, 24);
        FSpin->SetDataSource(FSource);
        FSpin->SetDataField("AGE");
        // Gives Tab another control to move to, which is how the tests make the spin edit lose
        // focus.
        FOther = Put<TEdit>("Other", 10, 50, 120, 24);
    }
    void Open(bool readOnly = false) {
        FTable->SetReadOnly(readOnly);
        FTable->Open();
        ShowForm();
    }
    std::size_t Beeps() { return FBackend.Sounds().size(); }
    void ClickUpPart() { ClickAt(FSpin->Button(), 3, 3); }
};

TEST_F(DBSpinEditTest, ANullFieldTabbedThroughStaysNullAndUnedited) {
    Open();
    GoTo(2);
    EXPECT_EQ(FSpin->Text(), "");
    EXPECT_EQ(FSpin->Value(), 0);  // reads as MinValue...
    EXPECT_EQ(FSpin->Text(), "");  // ...and writes nothing
    FSpin->SetFocus();
    Pump();
    Key(VK_TAB);
    EXPECT_TRUE(FOther->Focused());
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_TRUE(FTable->FieldByName("AGE")->IsNull());
    EXPECT_EQ(FSpin->Text(), "");
    FTable->Next();
    EXPECT_TRUE(IsNullValue(Stored("AGE", 2)));
}

// Arrow keys and the button do not start an edit themselves: in browse state each is refused with
// one beep, so two inputs give before + 2. Typing 7 starts the edit, then the click makes 8 and
// the key 9, with no further beep.
TEST_F(DBSpinEditTest, TheButtonStepsOnlyOnceTypingHasStartedTheEdit) {
    Open();
    GoTo(1);
    EXPECT_EQ(FSpin->Text(), "40");
    FSpin->SetFocus();
    Pump();
    const std::size_t before = Beeps();
    ClickUpPart();
    Key(VK_UP);
    EXPECT_EQ(Beeps(), before + 2);
    EXPECT_EQ(FSpin->Text(), "40");
    EXPECT_EQ(FTable->State(), dsBrowse);

    FSpin->SelectAll();
    Type("7");
    EXPECT_EQ(FTable->State(), dsEdit);
    ClickUpPart();
    Key(VK_UP);
    EXPECT_EQ(FSpin->Text(), "9");
    EXPECT_EQ(Beeps(), before + 2);
    Key(VK_TAB);  // leaving writes the text into the field
    FTable->Post();
    EXPECT_EQ(Stored("AGE", 1), TFieldValue(std::int64_t(9)));
}

// Unlike the arrows, a page key puts the dataset into edit state itself. The step is 10: 40 goes
// to 50, then two steps down give 30. Post stores 30 although the control never lost focus.
TEST_F(DBSpinEditTest, PageKeysAskForAnEditFirstAndBeepWhereThereIsNone) {
    Open();
    GoTo(1);
    FSpin->SetFocus();
    Pump();
    Key(VK_PRIOR);
    EXPECT_EQ(FTable->State(), dsEdit);
    EXPECT_EQ(FSpin->Text(), "50");
    Key(VK_NEXT);
    Key(VK_NEXT);
    EXPECT_EQ(FSpin->Text(), "30");
    FTable->Post();
    EXPECT_EQ(Stored("AGE", 1), TFieldValue(std::int64_t(30)));
}

TEST_F(DBSpinEditTest, AReadOnlyDataSetOrNoSourceOnlyBeeps) {
    Open(true);
    GoTo(1);
    FSpin->SetFocus();
    Pump();
    // Counts are compared with this starting value, so earlier sounds do not matter. The page key,
    // the typed character and the click add one beep each.
    const std::size_t before = Beeps();
    Key(VK_PRIOR);
    Type("5");
    ClickUpPart();
    EXPECT_EQ(Beeps(), before + 3);
    EXPECT_EQ(FSpin->Text(), "40");
    EXPECT_EQ(FTable->State(), dsBrowse);

    FSpin->SetDataSource(nullptr);
    // Without a source, code can still set the value, but the click and the key are refused, which
    // brings the total from 3 to 5.
    FSpin->SetValue(12);
    ClickUpPart();
    Key(VK_DOWN);
    EXPECT_EQ(Beeps(), before + 5);
    EXPECT_EQ(FSpin->Value(), 12);
}

// The upper limit is 100 here without being set. Leaving clamps only what was edited: 150 survives
// a Tab in browse state, while a typed 250 becomes 100.
TEST_F(DBSpinEditTest, LeavingAnEditPutsTheValueIntoTheRangeButABrowsedValueStays) {
    Sql("UPDATE people SET AGE = 150 WHERE ID = 3");
    Open();
    GoTo(3);
    FSpin->SetFocus();
    Pump();
    Key(VK_TAB);
    EXPECT_EQ(FSpin->Text(), "150");  // browsing: the field's value as it is
    EXPECT_EQ(FTable->State(), dsBrowse);

    GoTo(1);
    FSpin->SetFocus();
    Pump();
    FSpin->SelectAll();
    Type("250");
    Key(VK_TAB);
    EXPECT_EQ(FSpin->Text(), "100");
    FTable->Post();
    EXPECT_EQ(Stored("AGE", 1), TFieldValue(std::int64_t(100)));
}

TEST_F(DBSpinEditTest, EscapeGivesTheFieldsValueBack) {
    Open();
    GoTo(1);
    FSpin->SetFocus();
    Pump();
    FSpin->SelectAll();
    Type("12");
    Key(VK_ESCAPE);
    EXPECT_EQ(FSpin->Text(), "40");
    // Posting after Escape must still store 40, which shows that the typed 12 did not stay behind
    // in the field.
    FTable->Post();
    EXPECT_EQ(Stored("AGE", 1), TFieldValue(std::int64_t(40)));
}

TEST_F(DBSpinEditTest, PastingStartsTheEditAndANonNumberIsWrittenAsMinValue) {
    Open();
    GoTo(1);
    FSpin->SetMinValue(3);
    FSpin->SetFocus();
    Pump();
    FSpin->SelectAll();
    Clipboard()->SetAsText("abc");
    FSpin->PasteFromClipboard();
    EXPECT_EQ(FTable->State(), dsEdit);
    EXPECT_EQ(FSpin->Value(), 3);
    Key(VK_TAB);
    EXPECT_EQ(FSpin->Text(), "3");
    FTable->Post();
    EXPECT_EQ(Stored("AGE", 1), TFieldValue(std::int64_t(3)));

    // Record 1 now holds 3 from the Post above, so 3 is also the text that the refused paste has
    // to leave in place.
    FTable->Close();
    FTable->SetReadOnly(true);
    FTable->Open();
    GoTo(1);
    FSpin->SetFocus();
    Pump();
    FSpin->SelectAll();
    Clipboard()->SetAsText("12");
    FSpin->PasteFromClipboard();
    EXPECT_EQ(FSpin->Text(), "3");  // nothing to edit: the paste is refused
    EXPECT_EQ(FTable->State(), dsBrowse);
}

TEST_F(DBSpinEditTest, FormFileRoundTrip) {
    FSpin->SetMaxValue(60);
    FSpin->SetMinValue(-5);
    FSpin->SetLineSize(3);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("DataField = 'AGE'"), std::string::npos) << text;
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* spin = dynamic_cast<TKELDBSpinEdit*>(again->FindComponent("Spin1"));
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->DataField(), "AGE");
    EXPECT_EQ(spin->DataSource(), again->FindComponent("Source1"));
    EXPECT_EQ(spin->MaxValue(), 60);
    EXPECT_EQ(spin->MinValue(), -5);
    EXPECT_EQ(spin->LineSize(), 3);
    // Writing the copy again must give identical text, which catches a property lost or altered on
    // reading even if it has no check of its own.
    EXPECT_EQ(WriteComponentText(*again), text);
}

}  // namespace
}  // namespace tamarin::testing
