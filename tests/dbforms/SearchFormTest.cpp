/*
 * Runs the search component through its modal dialog and checks the record, the value and the
 * table state it leaves behind. Each test registers an answer with OnSearchDialog first, because
 * Execute and Return do not come back until the dialog has closed; the answer then types, clicks
 * and notes what it sees. Select, or a double click in the grid, ends the dialog with a pick and
 * raises OnSelect, while closing it picks nothing. The fixture's table starts closed, and some
 * tests open it to see that it stays open.
 */
#include "data/KELTDBSearchForm.h"
#include "host/core/FormFiles.h"
#include "host/dbctrls/DBGrid.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/StdEdit.h"
#include "tests/dbforms/DBFormsFixture.h"
#include "tests/support/DialogAnswers.h"

namespace tamarin::testing {
namespace {

class SearchFormTest : public DBFormsTest {
protected:
    TKELDBSearchForm* FSearch = nullptr;
    // Counts the OnSelect calls, so a test can tell a pick from a cancelled dialog.
    int FSelects = 0;
    void SetUp() override {
        FSearch = new TKELDBSearchForm(FForm);
        FSearch->SetName("Search1");
        FSearch->SetDataSource(FSource);
        FSearch->OnSelect = [this](TObject*) { ++FSelects; };
    }
    // Answers the search dialog (its caption is FormCaption) once with action.
    void OnSearchDialog(std::function<void(THeadlessDialog&, TSearchform&)> action) {
        // The answer is registered under the form's class name, which is what makes the cast hold.
        // The action is copied, but the tests' lambdas refer to their local variables, so the
        // dialog must run before the test returns.
        FBackend.OnDialog("TSearchform", [action](THeadlessDialog& d) {
            action(d, *static_cast<TSearchform*>(d.Form()));
        });
    }
};

TEST_F(SearchFormTest, SearchMovesToTheNearestRecordAndSelectReturnsItsValueFromAClosedTable) {
    // Filled in while the dialog is open and compared afterwards, when the table has been closed
    // again. The two flags start at the wrong answer, so an action that never ran would fail the
    // test.
    std::string orderShown, orderUsed;
    bool searchEnabledEmpty = true, searchEnabledTyped = false;
    OnSearchDialog([&](THeadlessDialog& d, TSearchform& form) {
        orderShown = form.IndexLookup->SelectedIndexFields();
        orderUsed = FTable->IndexFieldNames();
        searchEnabledEmpty = form.BtnSearch->Enabled();
        d.TypeInto("ValueEdit", "30");
        searchEnabledTyped = form.BtnSearch->Enabled();
        d.PressButton("Search");
        d.PressButton("Select");
    });
    // The table is closed here, so Return has to open it, show the dialog, read NAME from the
    // picked record and close it again.
    const TFieldValue name = FSearch->Return("NAME");
    // Sorted by text, "AGE; NAME" is the first entry, and the table is
    // ordered by it while the dialog shows it.
    EXPECT_EQ(orderShown, "AGE;NAME");
    EXPECT_EQ(orderUsed, "AGE;NAME");
    EXPECT_FALSE(searchEnabledEmpty);
    EXPECT_TRUE(searchEnabledTyped);
    // In the order AGE;NAME the ages run 25, 25, 31, 40. Searching for 30 finds no equal and stops
    // at 31, which is Dora.
    EXPECT_EQ(name, TFieldValue(std::string("Dora")));  // the first age not below 30
    EXPECT_EQ(FSelects, 1);
    EXPECT_FALSE(FTable->Active());  // closed again, as it was
}

TEST_F(SearchFormTest, EnterInTheValueFieldSearchesAndAGridDoubleClickPicks) {
    FTable->Open();
    OnSearchDialog([&](THeadlessDialog& d, TSearchform& form) {
        d.TypeInto("ValueEdit", "25");
        d.Keys("Enter");
        // Two people are 25, and the search stops at the first of them by name.
        EXPECT_EQ(Current(), "Abel");
        EXPECT_EQ(form.Grid->CellText(form.Grid->ActiveRecord(), 1), "Abel");
        // Bert, the row below the current one, is picked by a double click.
        const TRect row = form.Grid->CellRect(1, form.Grid->ActiveRecord() + 2);
        // CellRect counts the title row, so the active record is at ActiveRecord() + 1 and the one
        // below it at + 2. Three pixels in from the corner is inside the cell.
        d.Backend().DoubleClick({form.Grid, row.Left + 3, row.Top + 3});
    });
    EXPECT_TRUE(FSearch->Execute());
    EXPECT_EQ(Current(), "Bert");
    EXPECT_TRUE(FTable->Active());  // it was open before
}

// The NAME column of the rows the dialog's grid shows, the current one in brackets.
std::string Shown(const TDBGrid& grid) {
    std::string out;
    // Goes through the rows on display, not the table, so reading the grid does not move the
    // current record. Abel, Bert and a current Dora give "Abel,Bert,[Dora]".
    for (int i = 0; i < grid.RecordRows(); ++i) {
        const std::string name = grid.CellText(i, 1);
        out += (out.empty() ? "" : ",") + (i == grid.ActiveRecord() ? "[" + name + "]" : name);
    }
    return out;
}

TEST_F(SearchFormTest, TheGridShowsTheRowsInTheChosenOrderAndKeysAndClicksMoveButNeverEdit) {
    std::string first, afterUp, afterHome, afterClick, whileEdited;
    TDataSetState typedState = dsInactive, editedState = dsInactive;
    OnSearchDialog([&](THeadlessDialog& d, TSearchform& form) {
        TDBGrid& grid = *form.Grid;
        first = Shown(grid);
        grid.SetFocus();
        d.Backend().Pump();
        d.Keys("Up");
        afterUp = Shown(grid);
        // Typing a letter into a cell would normally start an edit; here the table must stay in
        // browse mode.
        d.Type("x");
        typedState = FTable->State();
        d.Keys("Home");  // row select: Home goes to the first record
        afterHome = Shown(grid);
        // TitleOffset() skips the title row, so adding 1 gives the second record, which is Bert in
        // this order.
        const TRect second = grid.CellRect(2, grid.TitleOffset() + 1);
        d.Backend().Click({&grid, second.Left + 3, second.Top + 3});
        afterClick = Current();
        // An edit from code shows in its row and is not posted by the grid.
        FTable->Edit();
        FTable->FieldByName("NAME")->SetAsString("Bertha");
        whileEdited = Shown(grid);
        // Read after Shown, so it also proves that painting and reading the row did not post the
        // edit.
        editedState = FTable->State();
        // Drops the new name before the dialog closes, so Bert must still be stored under the old
        // one.
        FTable->Cancel();
        d.Close();
    });
    EXPECT_FALSE(FSearch->Execute());
    // Ordered by AGE;NAME, the first entry of the list, on the record the
    // table was opened at.
    EXPECT_EQ(first, "Abel,Bert,Dora,[Cleo]");
    EXPECT_EQ(afterUp, "Abel,Bert,[Dora],Cleo");
    EXPECT_EQ(typedState, dsBrowse);
    EXPECT_EQ(afterHome, "[Abel],Bert,Dora,Cleo");
    EXPECT_EQ(afterClick, "Bert");
    EXPECT_EQ(whileEdited, "Abel,[Bertha],Dora,Cleo");
    EXPECT_EQ(editedState, dsEdit);
    EXPECT_EQ(Stored("NAME", 4), TFieldValue(std::string("Bert")));
}

TEST_F(SearchFormTest, AValueTheOrderCannotTakeIsReportedAndTheDialogStays) {
    Strings messages;
    // The error box opens while the search dialog is still running, so its answer has to be in
    // place before Execute.
    AcknowledgeMessages(FBackend, messages, MessageDialogCaption(mtError));
    bool searchEnabled = true, stillOpen = false;
    std::string selected;
    OnSearchDialog([&](THeadlessDialog& d, TSearchform& form) {
        d.TypeInto("ValueEdit", "abc");  // AGE is an integer
        d.PressButton("Search");
        // After the failed search the button is off although the field still holds text, so the
        // same value cannot be tried again unchanged.
        searchEnabled = form.BtnSearch->Enabled();
        // The rejected text is left selected, so the next key typed replaces it.
        selected = form.ValueEdit->SelText();
        // mrNone means that nothing has ended the dialog yet.
        stillOpen = form.Visible() && form.ModalResult() == mrNone;
        d.PressButton("Select");
    });
    // The failed search does not spoil the pick: Select still takes the current record.
    EXPECT_TRUE(FSearch->Execute());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Invalid Search Value"), std::string::npos) << messages[0];
    EXPECT_FALSE(searchEnabled);
    EXPECT_EQ(selected, "abc");
    EXPECT_TRUE(stillOpen);
}

TEST_F(SearchFormTest, TheCloseBoxPicksNothing) {
    OnSearchDialog([&](THeadlessDialog& d, TSearchform&) {
        d.TypeInto("ValueEdit", "30");
        d.PressButton("Search");
        d.Close();
    });
    const TFieldValue name = FSearch->Return("NAME");
    // The search had already moved to a record, but closing the dialog discards it, so Return
    // gives NULL and OnSelect is not raised.
    EXPECT_TRUE(IsNullValue(name));
    EXPECT_EQ(FSelects, 0);
    // An answer serves one dialog, so the second showing needs its own.
    OnSearchDialog([&](THeadlessDialog& d, TSearchform&) { d.Close(); });
    EXPECT_FALSE(FSearch->Execute());
    EXPECT_EQ(FSelects, 0);
}

TEST_F(SearchFormTest, TheDialogTakesTheComponentsSettings) {
    FSearch->SetFormCaption("Find a person");
    FSearch->SetBtnSelectName("Take");
    FSearch->SetBtnSearchName("Look");
    FSearch->SetIndexEditLabel("Order");
    FSearch->SetSearchEditLabel("Value");
    // Hides the panel that holds Select. The button still takes its caption, so "Take" is missing
    // from the visible text but found on the button itself.
    FSearch->SetButtonPanelVisible(false);
    FSearch->SetFormWidth(500);
    FSearch->SetFormHeight(320);
    FSearch->SetFormFonts("Liberation Serif");
    OnSearchDialog([&](THeadlessDialog& d, TSearchform& form) {
        const std::string text = d.Text();
        EXPECT_NE(text.find("Order"), std::string::npos) << text;
        EXPECT_NE(text.find("Value"), std::string::npos) << text;
        EXPECT_NE(text.find("Look"), std::string::npos) << text;
        EXPECT_EQ(text.find("Take"), std::string::npos) << text;  // its panel is hidden
        EXPECT_EQ(form.Width(), 500);
        EXPECT_EQ(form.Height(), 320);
        EXPECT_EQ(form.ValueEdit->Font()->Name(), "Liberation Serif");
        EXPECT_EQ(form.Grid->Font()->Name(), "Liberation Serif");
        EXPECT_EQ(d.Caption(), "Find a person");
        EXPECT_EQ(form.BtnSelect->Caption(), "Take");
        d.Close();
    });
    EXPECT_FALSE(FSearch->Execute());
}

TEST_F(SearchFormTest, NoDataSourceShowsNothingAndReturnsNull) {
    FSearch->SetDataSource(nullptr);
    EXPECT_FALSE(FSearch->Execute());
    // Neither call may show a dialog, as no answer is registered; without a source they give false
    // and NULL.
    EXPECT_TRUE(IsNullValue(FSearch->Return("NAME")));
}

TEST_F(SearchFormTest, FormFileRoundTrip) {
    // Removes the lambda that SetUp assigned, so the form is written without a handler.
    FSearch->OnSelect = nullptr;
    FSearch->SetFormCaption("Find");
    FSearch->SetFormTop(1);
    FSearch->SetFormLeft(40);
    FSearch->SetSearchEditVisible(false);
    FSearch->SetIndexDisplayType(dtFieldName);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_EQ(text.find("FormTop"), std::string::npos) << text;  // 1 is the default
    EXPECT_NE(text.find("FormLeft = 40"), std::string::npos) << text;
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* search = dynamic_cast<TKELDBSearchForm*>(again->FindComponent("Search1"));
    ASSERT_TRUE(search);
    EXPECT_EQ(search->FormTop(), 1);
    EXPECT_EQ(search->FormLeft(), 40);
    EXPECT_FALSE(search->SearchEditVisible());
    EXPECT_EQ(search->IndexDisplayType(), dtFieldName);
    EXPECT_EQ(search->FormCaption(), "Find");
    // Never set in this test, so it shows that an untouched caption comes back as its default.
    EXPECT_EQ(search->BtnSelectName(), "Select");
    // The reference must lead to the source in the copy, not to the one on the original form.
    EXPECT_EQ(search->DataSource(), again->FindComponent("Source1"));
    // Writing the copy again must give the same text, which would show a property lost or changed
    // in reading.
    EXPECT_EQ(WriteComponentText(*again), text);
}

}  // namespace
}  // namespace tamarin::testing
