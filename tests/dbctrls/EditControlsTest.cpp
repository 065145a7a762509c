// The edit, the memo, the text label and the list box over a table: what
// they show as the dataset moves, typing that puts the dataset into dsEdit,
// and the write-back that Post and leaving the control make.
#include "host/data/FieldDataLink.h"
#include "host/dbctrls/DBEdit.h"
#include "host/dbctrls/DBListBox.h"
#include "host/dbctrls/DBMemo.h"
#include "host/dbctrls/DBText.h"
#include "host/user/Input.h"
#include "tests/dbctrls/DBControlsFixture.h"

namespace tamarin::testing {
namespace {

// The text a TDBText shows, read as its painting reads it.
class TShownDBText : public TDBText {
public:
    using TDBText::TDBText;
    std::string Shown() const { return GetLabelText(); }
};

class EditControls : public DBControlsTest {
protected:
    // The list picks its item when the record changes, so the items come first.
    TDBListBox* CityList(int x, int y) {
        auto* list = Put<TDBListBox>("List1", x, y, 120, 90);
        for (const char* city : kCities) list->Items()->Add(city);
        list->SetDataField("CITY");
        list->SetDataSource(FSource);
        return list;
    }
};

TEST_F(EditControls, EachControlShowsTheCurrentRecordAndFollowsTheDataSet) {
    auto* edit = Bound<TDBEdit>("Edit1", "NAME", 10, 10, 120, 24);
    auto* text = Bound<TShownDBText>("Text1", "AGE", 140, 10, 60, 20);
    auto* memo = Bound<TDBMemo>("Memo1", "NOTES", 10, 40, 200, 60);
    auto* list = CityList(220, 40);
    ShowForm();
    auto expect = [&](int id) {
        SCOPED_TRACE("record " + std::to_string(id));
        EXPECT_EQ(edit->Text(), "P" + std::to_string(id));
        EXPECT_EQ(text->Shown(), std::to_string(20 + id));
        EXPECT_EQ(memo->Text(), "Note " + std::to_string(id) + "\r\nsecond line");
        EXPECT_EQ(list->ItemIndex(), id % 4);
    };
    expect(1);
    FTable->Next();
    expect(2);
    FTable->Last();
    expect(5);
    FTable->MoveBy(-2);
    expect(3);

    // A list item the field does not match selects nothing; closing empties all.
    list->Items()->Delete(3);
    FTable->First();
    EXPECT_EQ(list->ItemIndex(), 1);
    FTable->MoveBy(2);
    EXPECT_EQ(list->ItemIndex(), -1);
    FTable->Close();
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(text->Shown(), "");
    EXPECT_EQ(memo->Text(), "");
    EXPECT_TRUE(edit->ReadOnly() == false && edit->Field() == nullptr);
}

TEST_F(EditControls, EveryControlAnswersWithItsLink) {
    std::vector<TControl*> controls = {Bound<TDBEdit>("Edit1", "NAME", 0, 0, 50, 20),
                                       Bound<TDBText>("Text1", "NAME", 0, 0, 50, 20),
                                       Bound<TDBMemo>("Memo1", "NAME", 0, 0, 50, 20),
                                       Bound<TDBListBox>("List1", "NAME", 0, 0, 50, 20)};
    for (TControl* c : controls) {
        TDataLink* link = DataLinkOfControl(c);
        ASSERT_NE(link, nullptr) << c->Name();
        EXPECT_EQ(link->DataSource(), FSource) << c->Name();
        auto* fieldLink = dynamic_cast<TFieldDataLink*>(link);
        ASSERT_NE(fieldLink, nullptr) << c->Name();
        EXPECT_EQ(fieldLink->Control(), c);
        EXPECT_EQ(fieldLink->Field(), FTable->FieldByName("NAME"));
    }
}

TEST_F(EditControls, TypingIntoTheEditEditsTheRecordAndPostWritesTheRow) {
    auto* edit = Bound<TDBEdit>("Edit1", "NAME", 10, 10, 120, 24);
    ShowForm();
    edit->SetFocus();
    Pump();
    Key(VK_END);
    EXPECT_EQ(FTable->State(), dsBrowse) << "moving the caret edits nothing";
    Type("x");
    EXPECT_EQ(FTable->State(), dsEdit);
    EXPECT_EQ(edit->Text(), "P1x") << "the key lands where the caret was";
    Key(VK_BACK);
    Type("yz");
    EXPECT_EQ(edit->Text(), "P1yz");
    EXPECT_EQ(StoredText(1, "NAME"), "P1") << "nothing is written before Post";
    FTable->Post();
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(StoredText(1, "NAME"), "P1yz");
    EXPECT_EQ(edit->Text(), "P1yz");

    // Moving to another record posts what was typed, and shows the next one.
    Key(VK_HOME);
    Type("A");
    FTable->Next();
    EXPECT_EQ(StoredText(1, "NAME"), "AP1yz");
    EXPECT_EQ(edit->Text(), "P2");
}

TEST_F(EditControls, LeavingTheEditWritesItsTextIntoTheField) {
    auto* edit = Bound<TDBEdit>("Edit1", "NAME", 10, 10, 120, 24);
    auto* other = Put<TEdit>("Other", 10, 50, 120, 24);
    ShowForm();
    edit->SetFocus();
    Pump();
    Chord(VK_CONTROL, 'A');
    Type("Q");
    EXPECT_EQ(FTable->FieldByName("NAME")->AsString(), "P1") << "the field waits for the write-back";
    other->SetFocus();
    Pump();
    EXPECT_EQ(FTable->FieldByName("NAME")->AsString(), "Q");
    EXPECT_EQ(FTable->State(), dsEdit);
    FTable->Post();
    EXPECT_EQ(StoredText(1, "NAME"), "Q");
}

TEST_F(EditControls, KeysTheRecordCannotTakeAreRefused) {
    auto* name = Bound<TDBEdit>("Edit1", "NAME", 10, 10, 120, 24);
    auto* age = Bound<TDBEdit>("Edit2", "AGE", 10, 40, 120, 24);
    ShowForm();

    // A number field takes digits only.
    age->SetFocus();
    Pump();
    Key(VK_END);
    Type("a");
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(age->Text(), "21");
    Type("7");
    EXPECT_EQ(age->Text(), "217");
    // Escape gives the field's value back; the record stays in edit.
    Key(VK_ESCAPE);
    EXPECT_EQ(age->Text(), "21");
    FTable->Cancel();

    // Read-only edits and a source without AutoEdit never start an edit.
    name->SetReadOnly(true);
    name->SetFocus();
    Pump();
    Type("x");
    Key(VK_DELETE);
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(name->Text(), "P1");
    name->SetReadOnly(false);
    FSource->SetAutoEdit(false);
    Type("x");
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(name->Text(), "P1");
    // Once the program puts the dataset into dsEdit, typing is taken.
    FTable->Edit();
    Key(VK_END);
    Type("x");
    EXPECT_EQ(name->Text(), "P1x");
}

TEST_F(EditControls, AFieldThatRefusesTheTextFailsThePostAndKeepsTheEdit) {
    auto* edit = Bound<TDBEdit>("Edit1", "NAME", 10, 10, 120, 24);
    ShowForm();
    FTable->FieldByName("NAME")->SetSize(8);
    edit->SetFocus();
    Pump();
    Key(VK_END);
    Type("123456789");
    EXPECT_THROW(FTable->Post(), EDatabaseError);
    EXPECT_EQ(FTable->State(), dsEdit);
    EXPECT_EQ(edit->Text(), "P1123456789") << "the text is never cut";
    EXPECT_EQ(StoredText(1, "NAME"), "P1");
}

TEST_F(EditControls, TypingIntoTheMemoEditsTheMemoField) {
    auto* memo = Bound<TDBMemo>("Memo1", "NOTES", 10, 10, 200, 80);
    ShowForm();
    memo->SetFocus();
    Pump();
    Chord(VK_CONTROL, VK_END);
    Key(VK_RETURN);
    EXPECT_EQ(FTable->State(), dsEdit) << "Return breaks the line, a change";
    Type("third");
    FTable->Post();
    EXPECT_EQ(StoredText(1, "NOTES"), "Note 1\r\nsecond line\r\nthird");
}

TEST_F(EditControls, ChoosingAListItemStoresItsText) {
    auto* list = CityList(10, 10);
    ShowForm();
    ASSERT_EQ(list->ItemIndex(), 1);
    const TRect item = list->ItemRect(3);
    ClickAt(list, item.Left + 5, item.Top + 3);
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_EQ(FTable->State(), dsEdit);
    Key(VK_UP);
    EXPECT_EQ(list->ItemIndex(), 2);
    FTable->Post();
    EXPECT_EQ(StoredText(1, "CITY"), "Lowmoor");

    // Without AutoEdit the list keeps the field's item.
    FSource->SetAutoEdit(false);
    ClickAt(list, item.Left + 5, item.Top + 3);
    Key(VK_DOWN);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(FTable->State(), dsBrowse);
}

}  // namespace
}  // namespace tamarin::testing
