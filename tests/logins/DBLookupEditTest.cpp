// The data-aware lookup edit over the example database's customers table.
#include <gtest/gtest.h>

#include "data/KELTDBLookupEdit.h"
#include "host/data/ExampleDatabase.h"
#include "host/data/Fields.h"
#include "host/data/Table.h"
#include "host/stdctrls/StdButtons.h"
#include "host/user/VirtualKeys.h"
#include "host/user/WindowStyles.h"
#include "host/user/Windows.h"
#include "host/vcl/Clipbrd.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {
namespace {

// Feeds simulated keys, clicks and focus changes to a data-aware edit bound to a live table, then
// checks what came out on both sides. Input enters through FBackend, the edit exchanges values
// with the table through FSource, and Name() reads the field back independently of the edit.
// Lookup clicks and exceptions that reach the application both land in FLog, so one comparison
// covers which events happened and in what order.
class DBLookupEditTest : public FormTest {
protected:
    DBLookupEditTest() : FormTest(320, 120) {
        MakeExampleDatabase(FPath);
        FTable = new TTable(FForm);
        FTable->SetDatabaseName(FPath);
        FTable->SetTableName("customers");
        FTable->Open();
        FSource = new TDataSource(FForm);
        FSource->SetDataSet(FTable);
        FEdit = Put<TKELDBLookupedit>("Lookup", 10, 10, 200, 24);
        FEdit->SetDataSource(FSource);
        FEdit->SetDataField("NAME");
        FEdit->OnButtonClick = [this](TObject*) { FLog.push_back("Lookup"); };
        FOther = Put<TEdit>("Other", 10, 60, 100, 24);
        FApp->OnException = [this](TObject*, const std::exception& e) { FLog.push_back(e.what()); };
        ShowForm();
    }
    void Enter(TWinControl* c) {
        c->SetFocus();
        Pump();
    }
    std::string Name() const { return FTable->FieldByName("NAME")->AsString(); }
    // Reads the style of the actual window rather than a property of the edit, so it follows
    // alignment that changes with focus.
    bool ShownRight() const { return (GetWindowLongA(FEdit->Handle(), GWL_STYLE) & ES_RIGHT) != 0; }

    TScratchFolder FFolder;
    // Needs FFolder declared above it, because members initialise in declaration order and this
    // calls FFolder.File().
    std::string FPath = FFolder.File("example.db");
    TTable* FTable;
    TDataSource* FSource;
    TKELDBLookupedit* FEdit;
    TEdit* FOther;
};

TEST_F(DBLookupEditTest, ShowsTheFieldOfTheCurrentRecord) {
    EXPECT_EQ(FEdit->Text(), Name());
    FTable->Next();
    EXPECT_EQ(FEdit->Text(), Name());
    EXPECT_EQ(FEdit->MaxLength(), 30);
    FEdit->SetDataField("");
    EXPECT_EQ(FEdit->Text(), "");
    EXPECT_EQ(FEdit->Perform(CM_GETDATALINK, 0, 0), reinterpret_cast<LRESULT>(FEdit->DataLink()));
}

TEST_F(DBLookupEditTest, TypingAnyCharacterEditsAndLeavingWritesBack) {
    Enter(FEdit);
    FBackend.Keys("End");
    FBackend.Type("é");
    // Checked after a single non-ASCII character, so that keystroke alone must have started the
    // edit.
    EXPECT_EQ(FTable->State(), dsEdit);
    FBackend.Type("x€");
    const std::string typed = FEdit->Text();
    // Counts UTF-8 bytes: é takes 2, x takes 1 and € takes 3, which makes 6.
    EXPECT_EQ(typed.substr(typed.size() - 6), "éx€");
    Enter(FOther);
    FTable->Post();
    EXPECT_EQ(Name(), typed);
}

TEST_F(DBLookupEditTest, ANumberFieldRefusesLettersWithABeep) {
    FEdit->SetDataField("ORDERS");
    Enter(FEdit);
    FBackend.Keys("End");
    const std::string before = FEdit->Text();
    const std::size_t beeps = FBackend.Sounds().size();
    FBackend.Type("aé");
    EXPECT_EQ(FEdit->Text(), before);
    // One beep per refused character, not per byte: é is two bytes but adds one beep, so "aé" adds
    // two.
    EXPECT_EQ(FBackend.Sounds().size(), beeps + 2);
    FBackend.Type("7");
    EXPECT_EQ(FEdit->Text(), before + "7");
}

TEST_F(DBLookupEditTest, AFailingWriteKeepsTheFocus) {
    FEdit->SetDataField("ORDERS");
    Enter(FEdit);
    // Typed letters are refused in this field, so the invalid text has to arrive by pasting.
    Clipboard()->SetAsText("12x");
    FBackend.Keys("Ctrl+A");
    FBackend.Keys("Ctrl+V");
    EXPECT_EQ(FEdit->Text(), "12x");
    FBackend.Key(VK_TAB);
    EXPECT_TRUE(FEdit->Focused());
    EXPECT_TRUE(FEdit->FocusedState());
    // All three characters of "12x" are selected again, ready to be overtyped.
    EXPECT_EQ(FEdit->SelLength(), 3);
    ASSERT_EQ(FLog.size(), 1u);
    EXPECT_EQ(FTable->State(), dsEdit);
}

TEST_F(DBLookupEditTest, EscapeUndoesTheFieldAndReachesTheForm) {
    auto* cancel = Put<TButton>("No", 220, 90, 80, 24);
    // Escape clicks this button only if the edit passes the key on after restoring its text, so
    // "Cancel" in FLog proves the second half.
    cancel->SetCancel(true);
    cancel->OnClick = [this](TObject*) { FLog.push_back("Cancel"); };
    const std::string before = Name();
    Enter(FEdit);
    FBackend.Type("zz");
    EXPECT_NE(FEdit->Text(), before);
    FBackend.Keys("Escape");
    EXPECT_EQ(FEdit->Text(), before);
    EXPECT_EQ(FLog, (Strings{"Cancel"}));
}

TEST_F(DBLookupEditTest, ReadOnlyLinkStillLooksUp) {
    FEdit->SetReadonly(true);
    EXPECT_TRUE(FEdit->DataLink()->ReadOnly());
    const std::string before = FEdit->Text();
    Enter(FEdit);
    FBackend.Type("q");
    EXPECT_EQ(FEdit->Text(), before);
    EXPECT_EQ(FTable->State(), dsBrowse);
    FBackend.Click(FEdit->Button());
    FEdit->SetClickKey(ShortCut(VK_F4, {}));
    FBackend.Key(VK_F4);
    // One entry comes from the mouse click and one from F4, which share OnButtonClick.
    EXPECT_EQ(FLog, (Strings{"Lookup", "Lookup"}));
    FEdit->SetDirectInput(false);
    FBackend.Click(FEdit->Button());
    EXPECT_EQ(FLog.size(), 2u);
}

TEST_F(DBLookupEditTest, ARightAlignedFieldShowsRightOnlyWhileUnfocused) {
    FEdit->SetDataField("CREDIT");
    // Focus is moved explicitly, so the result doesn't depend on which control had it when the
    // form was shown.
    Enter(FOther);
    EXPECT_TRUE(ShownRight());
    Enter(FEdit);
    EXPECT_FALSE(ShownRight());
    Enter(FOther);
    EXPECT_TRUE(ShownRight());
    // Changing the field must update the alignment at once, with no focus change to trigger it.
    FEdit->SetDataField("NAME");
    EXPECT_FALSE(ShownRight());
    // Coming and going without typing writes nothing and raises nothing.
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(FLog, Strings{});
}

}  // namespace
}  // namespace tamarin::testing
