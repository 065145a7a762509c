/*
 * Checks index definitions, key searches and bookmarks of a TTable on tables that the tests create
 * with SQL. The order is chosen by an index name or by a list of fields, and FindKey and
 * FindNearest search whichever order is current. A bookmark names a record and not a position, so
 * it outlasts a change of order but not the deletion of its record.
 */
#include "host/core/Strings.h"
#include "tests/data/DataFixture.h"

namespace tamarin::testing {
namespace {

using Indexes = DataTest;

TEST_F(Indexes, IndexDefsListPrimaryFirstThenInDefinitionOrder) {
    // CODE and MAIL get their indexes from the constraints, and the three CREATE INDEX statements
    // below add the rest, which makes the five definitions expected.
    Sql("CREATE TABLE c (CODE VARCHAR(4) PRIMARY KEY, LAST VARCHAR(20), FIRST VARCHAR(20), MAIL VARCHAR(40) UNIQUE)");
    Sql("CREATE INDEX c_name ON c (LAST, FIRST)");
    Sql("CREATE INDEX c_lower ON c (lower(LAST))");
    Sql("CREATE INDEX c_down ON c (FIRST DESC)");
    FTable = std::make_unique<TTable>(nullptr);
    TTable& t = *FTable;
    t.SetDatabaseName(FPath);
    t.SetTableName("c");
    t.IndexDefs().Update();  // also while closed
    TIndexDefs& defs = t.IndexDefs();
    ASSERT_EQ(defs.Count(), 5);
    EXPECT_EQ(defs[0].Name, "PRIMARY");
    EXPECT_EQ(defs[0].Fields, "CODE");
    EXPECT_TRUE(defs[0].Options.Contains(ixPrimary));
    EXPECT_EQ(defs[1].Fields, "MAIL");
    EXPECT_TRUE(defs[1].Options.Contains(ixUnique));
    EXPECT_EQ(defs[2].Name, "c_name");
    EXPECT_EQ(defs[2].Fields, "LAST;FIRST");
    EXPECT_FALSE(defs[2].Options.Contains(ixUnique));
    EXPECT_EQ(defs[3].Name, "c_lower");
    EXPECT_TRUE(defs[3].Options.Contains(ixExpression));
    // lower(LAST) is an expression and not a column, so there is no field to list, and
    // SetIndexName refuses this index as an order further down.
    EXPECT_EQ(defs[3].Fields, "");
    EXPECT_TRUE(defs[4].Options.Contains(ixDescending));
    EXPECT_EQ(defs[4].DescFields, "FIRST");
    // The search ignores case and the comparison is by address, so the result must be the entry
    // inside defs and not a copy of it.
    EXPECT_EQ(defs.FindIndexForFields("last;first"), &defs[2]);
    t.Open();
    EXPECT_THROW(t.SetIndexName("c_lower"), EDatabaseError);
    EXPECT_THROW(t.SetIndexName("nope"), EDatabaseError);
    // A refused name leaves the earlier setting in place, here the empty one.
    EXPECT_EQ(t.IndexName(), "");

    // An INTEGER PRIMARY KEY has no index of its own, but a primary index.
    MakePeople(1);
    OpenPeople();
    EXPECT_EQ(FTable->IndexDefs()[0].Name, "PRIMARY");
    EXPECT_EQ(FTable->IndexDefs()[0].Fields, "ID");
    EXPECT_EQ(FTable->IndexDefs()[1].Name, "people_name");
}

TEST_F(Indexes, FindKeyAndFindNearestSearchTheCurrentOrder) {
    MakePeople(9);
    TTable& t = OpenPeople();
    t.SetIndexFieldNames("NAME");
    EXPECT_TRUE(t.FindKey({"P7"}));
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 7);
    t.Next();
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P8");
    EXPECT_FALSE(t.FindKey({"P77"}));
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P8");  // stays

    // There is no P55. As text it falls between P5 and P6, so the search stops at P6, the first
    // name not below it.
    t.FindNearest({"P55"});
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P6");
    // Z sorts after all the names, so the search ends on the last record with Eof set.
    t.FindNearest({"Z"});
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P9");
    EXPECT_TRUE(t.Eof());

    t.SetIndexName("people_age_name");
    EXPECT_EQ(t.IndexFields(), "AGE;NAME");
    EXPECT_TRUE(t.FindKey({"22"}));  // a prefix of the key, converted as the field converts
    EXPECT_EQ(t.FieldByName("AGE")->AsInteger(), 22);
    // P1 and P6 both have age 22; a key of AGE alone lands on the first of them in AGE;NAME order.
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P1");
    EXPECT_TRUE(t.FindKey({std::int64_t(22), "P6"}));
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 6);
    EXPECT_THROW(t.FindKey({"abc"}), EConvertError);
    // Three values against a key of two fields is a misuse of the key and not a failed conversion,
    // hence the other exception type.
    EXPECT_THROW(t.FindKey({"1", "2", "3"}), EDatabaseError);

    t.SetIndexFieldNames("");  // natural order: the INTEGER PRIMARY KEY
    EXPECT_TRUE(t.FindKey({std::int64_t(4)}));
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P4");
}

TEST_F(Indexes, BookmarksFindTheRecordAgain) {
    MakePeople(200);
    TTable& t = OpenPeople();
    // The table opens on ID 1, so 150 steps lead to ID 151.
    t.MoveBy(150);
    TBookmark mark = t.GetBookmark();
    EXPECT_FALSE(mark.Empty());
    t.First();
    EXPECT_TRUE(t.BookmarkValid(mark));
    t.GotoBookmark(mark);
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 151);
    t.Prior();
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 150);

    // Across a change of order the bookmark still names the record.
    t.SetIndexFieldNames("NAME");
    t.GotoBookmark(mark);
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P151");

    // The row is removed by SQL and no Refresh follows, so BookmarkValid has to give the right
    // answer even though the table itself did not delete the record.
    Sql("DELETE FROM people WHERE ID = 151");
    EXPECT_FALSE(t.BookmarkValid(mark));
    t.First();
    EXPECT_THROW(t.GotoBookmark(mark), EDatabaseError);
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "P1");  // unchanged
}

TEST_F(Indexes, TableWithoutRowIdIsIdentifiedByItsPrimaryKey) {
    Sql("CREATE TABLE k (A VARCHAR(5), B INTEGER, V VARCHAR(5), PRIMARY KEY (A, B)) WITHOUT ROWID");
    Sql("INSERT INTO k VALUES ('x', 2, 'one'), ('x', 1, 'two'), ('a', 9, 'three')");
    FTable = std::make_unique<TTable>(nullptr);
    TTable& t = *FTable;
    t.SetDatabaseName(FPath);
    t.SetTableName("k");
    t.Open();
    std::string order;
    for (t.First(); !t.Eof(); t.Next()) order += t.FieldByName("V")->AsString() + " ";
    // Rows come in key order and not in the order of the INSERT: (a, 9), (x, 1), (x, 2).
    EXPECT_EQ(order, "three two one ");
    EXPECT_TRUE(t.FindKey({"x", "2"}));
    t.Edit();
    // The record moves from (x, 2) to (x, 0) and so ahead of (x, 1). After Post the table must
    // find it under its new key: it still shows "one", and Next now leads to "two", which used to
    // come before it.
    t.FieldByName("B")->SetAsInteger(0);  // the key itself changes
    t.Post();
    EXPECT_EQ(t.FieldByName("V")->AsString(), "one");
    t.Next();
    EXPECT_EQ(t.FieldByName("V")->AsString(), "two");
}

}  // namespace
}  // namespace tamarin::testing
