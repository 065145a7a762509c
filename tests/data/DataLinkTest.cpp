/*
 * Checks what a dataset tells the links attached to it through a data source, and in which order.
 * A recording link writes each notification to a log; the tests act on the table, take the log and
 * compare it as one string, so a missing, extra or misplaced notification fails alike. The later
 * tests put a field link in the place of an edit control and follow the typed text the other way,
 * from the link into the record and the file. The last one asks controls for their link by
 * message.
 */
#include "host/vcl/GraphicControl.h"
#include "tests/data/DataFixture.h"

namespace tamarin::testing {
namespace {

// Writes down every notification it gets, in order.
class TRecordingLink : public TDataLink {
public:
    std::string Log;
    // Empties the log as it hands it over, so each expectation covers just what has happened since
    // the last one.
    std::string Take() { return std::exchange(Log, ""); }

protected:
    // Asks for the state at the moment of the notification, so the log also shows that the state
    // has changed before the link is told.
    void ActiveChanged() override { Log += Active() ? "Active " : "Inactive "; }
    void EditingChanged() override { Log += Editing() ? "Editing " : "NotEditing "; }
    void DataSetChanged() override { Log += "DataSetChanged "; }
    void DataSetScrolled(int distance) override { Log += "Scrolled(" + std::to_string(distance) + ") "; }
    void LayoutChanged() override { Log += "Layout "; }
    // A null field means that the whole record changed and shows as empty brackets.
    void RecordChanged(TField* field) override { Log += "RecordChanged(" + (field ? field->FieldName() : "") + ") "; }
    void UpdateData() override { Log += "UpdateData "; }
    void CheckBrowseMode() override { Log += "CheckBrowseMode "; }
};

class DataLinks : public DataTest {
protected:
    // Links everything up but leaves the table closed, so that a test can also see what opening it
    // sends.
    void SetUp() override {
        MakePeople(3);
        FTable = std::make_unique<TTable>(nullptr);
        FTable->SetDatabaseName(FPath);
        FTable->SetTableName("people");
        FSource.SetDataSet(FTable.get());
        FLink.SetDataSource(&FSource);
    }
    // FTable belongs to the base class and would otherwise outlive the source and the link, which
    // are destroyed first as members of this class.
    void TearDown() override { FTable.reset(); }
    TDataSource FSource{nullptr};
    TRecordingLink FLink;
};

TEST_F(DataLinks, NotificationsComeInOrder) {
    FTable->Open();
    EXPECT_EQ(FLink.Take(), "Active ");
    FTable->Next();
    // CheckBrowseMode comes before the move, while the old record is still current. A step within
    // reach is told as a distance; the jump of Last below is told as a change of the whole
    // dataset.
    EXPECT_EQ(FLink.Take(), "CheckBrowseMode Scrolled(1) ");
    FTable->Edit();
    EXPECT_EQ(FLink.Take(), "Editing RecordChanged() ");
    FTable->FieldByName("NAME")->SetAsString("x");
    EXPECT_EQ(FLink.Take(), "RecordChanged(NAME) ");
    FTable->Post();
    // UpdateData comes first, so a link can still write its text into the record before it is
    // stored.
    EXPECT_EQ(FLink.Take(), "UpdateData NotEditing DataSetChanged ");
    FTable->Last();
    EXPECT_EQ(FLink.Take(), "CheckBrowseMode DataSetChanged ");
    FTable->Close();
    EXPECT_EQ(FLink.Take(), "Inactive ");
    EXPECT_FALSE(FLink.Active());
}

TEST_F(DataLinks, ALabelOrVisibilityChangeIsALayoutChange) {
    FTable->Open();
    FLink.Take();
    TField* name = FTable->FieldByName("NAME");
    name->SetDisplayLabel("Name");
    name->SetDisplayLabel("Name");
    name->SetVisible(false);
    name->SetVisible(false);
    name->SetVisible(true);
    // Five calls but three changes: the new label, hiding and showing. Repeating a value tells
    // nothing.
    EXPECT_EQ(FLink.Take(), "Layout Layout Layout ") << "only changes are told";
    FTable->DisableControls();
    name->SetDisplayLabel("");
    EXPECT_EQ(FLink.Take(), "");
    FTable->EnableControls();
    // The change held back is not lost: it is told on enabling, ahead of the general
    // DataSetChanged.
    EXPECT_EQ(FLink.Take(), "Layout DataSetChanged ");
    EXPECT_EQ(name->DisplayLabel(), "NAME");
}

TEST_F(DataLinks, DisableControlsHoldsBackAllButTheWriteBack) {
    FTable->Open();
    FLink.Take();
    // The calls nest. With two of them, the first EnableControls below still tells nothing and the
    // second sends a single DataSetChanged for all that went on.
    FTable->DisableControls();
    FTable->DisableControls();
    FTable->Next();
    FTable->Edit();
    FTable->FieldByName("NAME")->SetAsString("x");
    FTable->Post();
    // The write-back cannot wait until controls are enabled again: by then the record would be
    // stored without the text typed into the control.
    EXPECT_EQ(FLink.Take(), "UpdateData ");
    FTable->EnableControls();
    EXPECT_EQ(FLink.Take(), "");
    FTable->EnableControls();
    EXPECT_EQ(FLink.Take(), "DataSetChanged ");
    FTable->DisableControls();
    FTable->Close();  // goes through, or a link would keep a freed field
    EXPECT_EQ(FLink.Take(), "Inactive ");
    FTable->EnableControls();
    EXPECT_EQ(FLink.Take(), "");
}

TEST_F(DataLinks, SourceDisabledOrGoneTellsLinksInactive) {
    FTable->Open();
    FLink.Take();
    FSource.SetEnabled(false);
    EXPECT_EQ(FSource.State(), dsInactive);
    // The table itself stays open and moves on; only the links behind the disabled source hear
    // nothing of it.
    FTable->Next();
    EXPECT_EQ(FLink.Take(), "Inactive ");
    FSource.SetEnabled(true);
    EXPECT_EQ(FLink.Take(), "Active ");
    FTable.reset();
    EXPECT_EQ(FSource.DataSet(), nullptr);
    EXPECT_EQ(FLink.Take(), "Inactive ");
}

TEST_F(DataLinks, DataSourceEventsAndAutoEdit) {
    // The link and the source's events write to the same log, so that their order relative to each
    // other can be seen.
    std::string& log = FLink.Log;
    FSource.OnStateChange = [&](TObject*) { log += "State" + std::to_string(int(FSource.State())) + " "; };
    FSource.OnDataChange = [&](TObject*, TField* f) { log += "Data(" + (f ? f->FieldName() : "") + ") "; };
    FTable->Open();
    FTable->Next();
    EXPECT_TRUE(FLink.Edit());
    FTable->FieldByName("AGE")->SetAsInteger(3);
    FTable->Cancel();
    // For each change the link is told before the source's own event runs, as in Scrolled(1) and
    // then Data(). There is no UpdateData, because Cancel stores nothing.
    EXPECT_EQ(FLink.Take(),
              "Active State1 CheckBrowseMode Scrolled(1) Data() Editing State2 RecordChanged() Data() "
              "RecordChanged(AGE) Data(AGE) NotEditing State1 DataSetChanged Data() ");
    FSource.SetAutoEdit(false);
    EXPECT_FALSE(FLink.Edit());
    EXPECT_EQ(FTable->State(), dsBrowse);
    FSource.SetAutoEdit(true);
    // Auto-edit is on again here, so the refusal comes from the link being read-only alone.
    FLink.SetReadOnly(true);
    EXPECT_FALSE(FLink.Edit());
}

// A field link as an edit control uses it: it shows the field, marks its
// text changed, and writes it back when the record is posted.
class FieldLinks : public DataLinks {
protected:
    void SetUp() override {
        DataLinks::SetUp();
        FField.SetDataSource(&FSource);
        FField.SetFieldName("NAME");
        FField.OnDataChange = [this](TObject*) {
            FShown = FField.Field() ? FField.Field()->DisplayText() : "<none>";
            FLog += "Data ";
        };
        FField.OnEditingChange = [this](TObject*) { FLog += FField.Editing() ? "Editing " : "NotEditing "; };
        FField.OnActiveChange = [this](TObject*) { FLog += FField.Active() ? "Active " : "Inactive "; };
        // FTyped stands for the text in the control. The handler runs only when the link asks for
        // that text, not while the user types.
        FField.OnUpdateData = [this](TObject*) {
            FLog += "Update ";
            FField.Field()->SetAsString(FTyped);
        };
    }
    TFieldDataLink FField;
    std::string FShown, FTyped, FLog;
};

TEST_F(FieldLinks, ShowsTheFieldAndWritesTheTypedTextBackOnPost) {
    FTable->Open();
    EXPECT_EQ(FField.Field(), FTable->FieldByName("NAME"));
    EXPECT_EQ(FShown, "P1");
    EXPECT_EQ(FLog, "Data Active ");
    FLog.clear();
    FTable->Next();
    EXPECT_EQ(FShown, "P2");
    ASSERT_TRUE(FField.Edit());
    EXPECT_EQ(FLog, "Data Editing Data ");
    FLog.clear();
    FTyped = "Typed";
    // Marks the text as pending. The test below shows that a post after Reset, which takes the
    // mark away, writes nothing back.
    FField.Modified();
    FTable->Post();
    // Its own write-back does not come back to it as a change.
    EXPECT_EQ(FLog, "Update NotEditing Data ");
    EXPECT_EQ(FShown, "Typed");
    EXPECT_EQ(std::get<std::string>(Query("SELECT NAME FROM people WHERE ID = 2")[0][0]), "Typed");
    EXPECT_FALSE(FField.IsModified());
}

TEST_F(FieldLinks, MovingWritesThePendingTextAndResetDropsIt) {
    FTable->Open();
    FField.Edit();
    FTyped = "Kept";
    FField.Modified();
    FTable->Next();  // posts, asking the link first
    // Read over a connection of its own, so this is what the file holds and not what the table
    // shows.
    EXPECT_EQ(std::get<std::string>(Query("SELECT NAME FROM people WHERE ID = 1")[0][0]), "Kept");

    FField.Edit();
    FTyped = "Dropped";
    FField.Modified();
    // Takes the mark away and shows the field again, so FShown goes back to P2 and the post that
    // follows leaves the row as it was.
    FField.Reset();
    EXPECT_FALSE(FField.IsModified());
    EXPECT_EQ(FShown, "P2");
    FTable->Post();
    EXPECT_EQ(std::get<std::string>(Query("SELECT NAME FROM people WHERE ID = 2")[0][0]), "P2");
}

TEST_F(FieldLinks, UnknownFieldOrReadOnlyFieldCannotModify) {
    FTable->Open();
    // A name the table does not have leaves the link without a field instead of raising.
    FField.SetFieldName("NOSUCH");
    EXPECT_EQ(FField.Field(), nullptr);
    EXPECT_EQ(FShown, "<none>");
    EXPECT_FALSE(FField.CanModify());
    EXPECT_FALSE(FField.Edit());
    FField.SetFieldName("NAME");
    FTable->FieldByName("NAME")->SetReadOnly(true);
    EXPECT_FALSE(FField.Edit());
    EXPECT_EQ(FTable->State(), dsBrowse);
    // Even with controls disabled, closing must make the link let go of its field, which does not
    // outlive the open table.
    FTable->DisableControls();
    FTable->Close();
    EXPECT_EQ(FField.Field(), nullptr);
    FTable->EnableControls();
}

}  // namespace
}  // namespace tamarin::testing

namespace tamarin::testing {
namespace {

class TBoundControl : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    TFieldDataLink Link;

protected:
    // The answer is the address of a member, so it holds only as long as the control lives. Other
    // messages go on to the base class, which for a plain control leaves no link to return.
    void Dispatch(TMessage& message) override {
        if (message.Msg == CM_GETDATALINK) message.Result = reinterpret_cast<LRESULT>(&Link);
        else TGraphicControl::Dispatch(message);
    }
};

TEST(ControlDataLink, AControlAnswersWithItsLink) {
    TBoundControl bound(nullptr);
    TGraphicControl plain(nullptr);
    EXPECT_EQ(DataLinkOfControl(&bound), &bound.Link);
    EXPECT_EQ(DataLinkOfControl(&plain), nullptr);
}

}  // namespace
}  // namespace tamarin::testing
