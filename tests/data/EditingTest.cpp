/*
 * Follows a table through its editing states: from browsing into edit or insert, and back by Post,
 * Cancel, a move or a refresh. Most checks come in pairs: the field shows what the program sees,
 * while Query opens a connection of its own and shows what has reached the file. The failure cases
 * matter as much as the good ones, since a refused post must keep both the state and the typed
 * values for the user to correct.
 */
#include "tests/data/DataFixture.h"

namespace tamarin::testing {
namespace {

using Editing = DataTest;

TEST_F(Editing, PostStoresAndCancelRestores) {
    MakePeople(3);
    TTable& t = OpenPeople();
    t.Next();
    t.Edit();
    EXPECT_EQ(t.State(), dsEdit);
    t.FieldByName("NAME")->SetAsString("Bob");
    EXPECT_TRUE(t.Modified());
    t.Post();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "Bob");
    EXPECT_EQ(std::get<std::string>(Query("SELECT NAME FROM people WHERE ID = 2")[0][0]), "Bob");

    t.Edit();
    t.FieldByName("NAME")->SetAsString("Zed");
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "Zed");
    t.Cancel();
    // Cancel goes back to the last stored value, Bob, and not to P2, which the record held when
    // the table was opened.
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "Bob");
    EXPECT_EQ(std::get<std::string>(Query("SELECT NAME FROM people WHERE ID = 2")[0][0]), "Bob");
}

TEST_F(Editing, WritingOutsideAnEditStateRaises) {
    MakePeople(1);
    TTable& t = OpenPeople();
    EXPECT_THROW(t.FieldByName("NAME")->SetAsString("x"), EDatabaseError);
    EXPECT_THROW(t.Post(), EDatabaseError);
}

TEST_F(Editing, InsertPostsAtItsPlaceInTheOrderWithDefaults) {
    Sql("CREATE TABLE t (ID INTEGER PRIMARY KEY, NAME VARCHAR(10) NOT NULL, N INTEGER DEFAULT 7)");
    // These rows get the IDs 1 and 2, so the record appended below becomes 3.
    Sql("INSERT INTO t (NAME) VALUES ('b'), ('d')");
    FTable = std::make_unique<TTable>(nullptr);
    TTable& t = *FTable;
    t.SetDatabaseName(FPath);
    t.SetTableName("t");
    t.SetIndexFieldNames("NAME");
    t.Open();
    // Append says nothing about the final place: after the post the NAME order puts c between b
    // and d, which the step back to b confirms.
    t.Append();
    EXPECT_EQ(t.State(), dsInsert);
    EXPECT_TRUE(t.FieldByName("NAME")->IsNull());
    t.FieldByName("NAME")->SetAsString("c");
    t.Post();
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "c");
    // N was never set, so the 7 is the column's default, read back from the stored row.
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 7);
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 3);
    t.Prior();
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "b");
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST_F(Editing, FailingPostStaysInItsStateSoCancelWorks) {
    MakePeople(2);
    TTable& t = OpenPeople();
    t.Insert();
    t.FieldByName("AGE")->SetAsInteger(40);  // NAME is NOT NULL
    EXPECT_THROW(t.Post(), EDatabaseError);
    EXPECT_EQ(t.State(), dsInsert);
    // The value typed before the refusal is still there, so filling in NAME is enough for the
    // second post to succeed.
    EXPECT_EQ(t.FieldByName("AGE")->AsInteger(), 40);
    t.FieldByName("NAME")->SetAsString("Fixed");
    t.Post();
    EXPECT_EQ(t.RecordCount(), 3);

    t.Edit();
    t.FieldByName("NAME")->Clear();
    EXPECT_THROW(t.Post(), EDatabaseError);
    EXPECT_EQ(t.State(), dsEdit);
    // A failing post stops a move too.
    EXPECT_THROW(t.First(), EDatabaseError);
    EXPECT_EQ(t.State(), dsEdit);
    t.Cancel();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "Fixed");
}

TEST_F(Editing, MovingOrRefreshingWhileEditingPostsTheEdit) {
    MakePeople(3);
    TTable& t = OpenPeople();
    t.Edit();
    t.FieldByName("NAME")->SetAsString("Moved");
    t.Next();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(std::get<std::string>(Query("SELECT NAME FROM people WHERE ID = 1")[0][0]), "Moved");

    t.Edit();
    t.FieldByName("NAME")->SetAsString("Refreshed");
    // Posted before the rows are read again; otherwise the refresh would put the stored name back
    // over the typed one.
    t.Refresh();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "Refreshed");
    EXPECT_EQ(std::get<std::string>(Query("SELECT NAME FROM people WHERE ID = 2")[0][0]), "Refreshed");

    // An edit that changed nothing is cancelled, not posted.
    int posts = 0;
    t.BeforePost = [&](TDataSet*) { ++posts; };
    // Nothing is written between Edit and Next, so the move ends the edit without a post and the
    // counter stays at zero.
    t.Edit();
    t.Next();
    EXPECT_EQ(posts, 0);
}

TEST_F(Editing, RefreshShowsChangesMadeElsewhereAndStaysOnTheRecord) {
    MakePeople(3);
    TTable& t = OpenPeople();
    t.Next();
    // Both changes go through another connection, so the open table knows nothing of them and
    // shows P2 until it is refreshed.
    Sql("UPDATE people SET NAME = 'Other' WHERE ID = 2");
    Sql("DELETE FROM people WHERE ID = 1");
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P2");
    t.Refresh();
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "Other");
    EXPECT_EQ(Names(), "Other,P3");
}

TEST_F(Editing, DeleteMovesToTheNextOrAtTheEndToThePrior) {
    MakePeople(3);
    TTable& t = OpenPeople();
    t.Next();
    t.Delete();
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P3");
    // P3 is now the last record, but Eof stays false: being on the last row is not the same as
    // having run past it.
    EXPECT_FALSE(t.Eof());
    t.Delete();
    // There is no row after P3, so the table falls back to P1 and sets Eof, which lets a loop that
    // deletes until Eof come to an end.
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P1");
    EXPECT_TRUE(t.Eof());
    t.Delete();
    EXPECT_TRUE(t.Bof() && t.Eof());
    EXPECT_EQ(t.RecordCount(), 0);
    // Edit on an empty set inserts.
    t.Edit();
    EXPECT_EQ(t.State(), dsInsert);
    t.Cancel();
}

TEST_F(Editing, ReadOnlyTableCannotModify) {
    MakePeople(1);
    FTable = std::make_unique<TTable>(nullptr);
    TTable& t = *FTable;
    t.SetDatabaseName(FPath);
    t.SetTableName("people");
    t.SetReadOnly(true);
    t.Open();
    EXPECT_FALSE(t.CanModify());
    EXPECT_FALSE(t.FieldByName("NAME")->CanModify());
    EXPECT_THROW(t.Edit(), EDatabaseError);
    EXPECT_THROW(t.Insert(), EDatabaseError);
    // The setting cannot be changed while the table is open.
    EXPECT_THROW(t.SetReadOnly(false), EDatabaseError);
}

TEST_F(Editing, EventsComeInOrder) {
    MakePeople(2);
    TTable& t = OpenPeople();
    std::string log;
    auto note = [&](const char* what) { return [&log, what](TDataSet*) { log += std::string(what) + " "; }; };
    t.BeforeEdit = note("BeforeEdit");
    t.AfterEdit = note("AfterEdit");
    t.BeforePost = note("BeforePost");
    t.AfterPost = note("AfterPost");
    t.BeforeScroll = note("BeforeScroll");
    t.AfterScroll = note("AfterScroll");
    t.OnNewRecord = [&](TDataSet* ds) {
        log += "OnNewRecord ";
        ds->FieldByName("NAME")->SetAsString("New");
    };
    t.Edit();
    t.FieldByName("AGE")->SetAsInteger(1);
    // The move first posts the pending edit, so both post events come before the scroll events.
    t.Next();
    EXPECT_EQ(log, "BeforeEdit AfterEdit BeforePost AfterPost BeforeScroll AfterScroll ");
    log.clear();
    t.Insert();
    EXPECT_FALSE(t.Modified());  // values of OnNewRecord do not count
    t.Cancel();
    // The handlers for posting and scrolling are still set, so their absence here shows that a
    // cancelled insert triggers neither.
    EXPECT_EQ(log, "OnNewRecord ");
}

TEST_F(Editing, BatchRollsBackWithoutCommit) {
    MakePeople(1);
    TTable& t = OpenPeople();
    try {
        // Declared inside the try block, so the exception destroys the batch on its way out, and a
        // batch destroyed without Commit rolls back.
        TDataBatch batch(t);
        for (int i = 0; i < 3; ++i) {
            t.Append();
            t.FieldByName("NAME")->SetAsString("B" + std::to_string(i));
            t.Post();
        }
        t.Edit();
        t.FieldByName("NAME")->SetAsString("Pending");
        throw EAbort("stop");
    } catch (const EAbort&) {
    }
    EXPECT_FALSE(t.InTransaction());
    EXPECT_EQ(t.State(), dsBrowse);  // the pending edit went with the rest
    // The three posted rows are gone as well, which leaves the one from MakePeople.
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(std::get<std::int64_t>(Query("SELECT count(*) FROM people WHERE NAME = 'Pending'")[0][0]), 0);
    {
        TDataBatch batch(t);
        t.Append();
        t.FieldByName("NAME")->SetAsString("Kept");
        t.Post();
        batch.Commit();
    }
    // One row from the start and the one from the committed batch; the rolled back batch left
    // nothing behind that could disturb the second.
    EXPECT_EQ(std::get<std::int64_t>(Query("SELECT count(*) FROM people")[0][0]), 2);
}

}  // namespace
}  // namespace tamarin::testing
