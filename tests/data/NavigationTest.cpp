/*
 * Moves a TTable through its records and checks what it shows, how Bof and Eof change, and that no
 * row is lost or repeated. Forward walks run from First until Eof and backward walks from Last
 * until Bof, and both must visit the same records. The order comes from the primary key, from a
 * list of field names or from a named index, and tables larger than one page make the walks cross
 * page boundaries.
 */
#include "host/core/DateUtils.h"
#include "host/core/Strings.h"
#include "tests/data/DataFixture.h"

namespace tamarin::testing {
namespace {

using Navigation = DataTest;

TEST_F(Navigation, OpensAndReadsInNaturalOrder) {
    MakePeople(3);
    TTable& t = OpenPeople();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName("name")->AsString(), "P1");  // names ignore case
    EXPECT_EQ(t.FieldByName("AGE")->AsInteger(), 22);
    EXPECT_EQ(Names(), "P1,P2,P3");
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_THROW(t.FieldByName("NOPE"), EDatabaseError);
    ASSERT_EQ(t.FieldDefs().Count(), 7);
    EXPECT_EQ(t.FieldDefs()[0].Name, "ID");
    EXPECT_EQ(t.FieldDefs()[6].Name, "NOTES");
    EXPECT_EQ(t.Fields()[1]->DataType(), ftString);
    EXPECT_EQ(t.Fields()[1]->Size(), 20);

    // Closed, the names come from the database's catalogue.
    TTable closed(nullptr);
    // This table is never opened, and its name is given in capitals although the other tests write
    // it in small letters.
    closed.SetDatabaseName(FPath);
    closed.SetTableName("PEOPLE");
    TStringList names;
    closed.GetFieldNames(&names);
    EXPECT_EQ(names.CommaText(), "ID,NAME,AGE,SCORE,MEMBER,BORN,NOTES");
}

// Each step: the move, then the name shown, BOF and EOF.
struct TStep {
    const char* move;
    const char* name;
    bool bof, eof;
};

TEST_F(Navigation, BofAndEofFollowTheClassicRules) {
    MakePeople(3);
    TTable& t = OpenPeople();
    EXPECT_TRUE(t.Bof());
    EXPECT_FALSE(t.Eof());
    // Arriving at the last record does not set Eof. The second Next reaches P3 with Eof false, and
    // the third stays on P3 and sets it. Prior does the same with Bof at P1, while First and Last
    // set their flag at once.
    const TStep steps[] = {
        {"Next", "P2", false, false},  {"Next", "P3", false, false}, {"Next", "P3", false, true},
        {"Next", "P3", false, true},   {"Prior", "P2", false, false}, {"Prior", "P1", false, false},
        {"Prior", "P1", true, false},  {"Last", "P3", false, true},  {"First", "P1", true, false},
        {"MoveBy+5", "P3", false, true}, {"MoveBy-1", "P2", false, false}, {"MoveBy-5", "P1", true, false},
    };
    for (const TStep& s : steps) {
        std::string move = s.move;
        if (move == "Next") t.Next();
        else if (move == "Prior") t.Prior();
        else if (move == "Last") t.Last();
        else if (move == "First") t.First();
        else if (move == "MoveBy+5") {
            // MoveBy returns the steps really taken, with their sign: from P1 only two records lie
            // ahead, so 5 gives 2 and sets Eof. Later, -5 from P2 gives -1 and sets Bof.
            EXPECT_EQ(t.MoveBy(5), 2);
        } else if (move == "MoveBy-1") {
            EXPECT_EQ(t.MoveBy(-1), -1);
        } else if (move == "MoveBy-5") {
            EXPECT_EQ(t.MoveBy(-5), -1);
        }
        EXPECT_EQ(t.FieldByName("NAME")->AsString(), s.name) << s.move;
        EXPECT_EQ(t.Bof(), s.bof) << s.move;
        EXPECT_EQ(t.Eof(), s.eof) << s.move;
    }
}

TEST_F(Navigation, EmptyTableIsBothBofAndEof) {
    MakePeople(0);
    TTable& t = OpenPeople();
    EXPECT_TRUE(t.Bof() && t.Eof() && t.IsEmpty());
    t.Next();
    t.Last();
    EXPECT_TRUE(t.Bof() && t.Eof());
    // Reading a field without a current record gives null or zero, while Delete, which needs a
    // record, raises.
    EXPECT_TRUE(t.FieldByName("NAME")->IsNull());
    EXPECT_EQ(t.FieldByName("AGE")->AsInteger(), 0);
    EXPECT_TRUE(t.GetBookmark().Empty());
    EXPECT_THROW(t.Delete(), EDatabaseError);
}

TEST_F(Navigation, WalksPastManyPagesBothWays) {
    MakePeople(700);
    TTable& t = OpenPeople();
    int count = 0;
    std::int64_t last = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        // The IDs must rise strictly, so a row repeated or swapped at a page boundary fails here;
        // the count after the loop catches a skipped one.
        EXPECT_GT(t.FieldByName("ID")->AsLargeInt(), last);
        last = t.FieldByName("ID")->AsLargeInt();
        ++count;
    }
    EXPECT_EQ(count, 700);
    count = 0;
    for (t.Last(); !t.Bof(); t.Prior()) {
        // count is still 0 on the last record, which gives ID 700, and it is 699 on the first,
        // which gives ID 1.
        EXPECT_EQ(t.FieldByName("ID")->AsLargeInt(), 700 - count);
        ++count;
    }
    EXPECT_EQ(count, 700);
}

TEST_F(Navigation, IndexFieldNamesOrdersWithNullsFirstAndKeepsTheRecord) {
    Sql("CREATE TABLE t (ID INTEGER PRIMARY KEY, K VARCHAR(5), V INTEGER)");
    Sql("INSERT INTO t VALUES (1, 'b', 1), (2, NULL, 2), (3, 'a', 3), (4, 'b', 0), (5, NULL, 9)");
    FTable = std::make_unique<TTable>(nullptr);
    TTable& t = *FTable;
    t.SetDatabaseName(FPath);
    t.SetTableName("T");
    t.Open();
    t.MoveBy(2);  // ID 3
    t.SetIndexFieldNames("k");
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 3);
    // Collects the IDs forward and then backward, putting each one in front on the way back so
    // that the two strings should be equal. EXPECT is used because ASSERT needs a function that
    // returns void.
    auto ids = [&] {
        std::string out;
        for (t.First(); !t.Eof(); t.Next()) out += t.FieldByName("ID")->AsString();
        std::string back;
        for (t.Last(); !t.Bof(); t.Prior()) back = t.FieldByName("ID")->AsString() + back;
        EXPECT_EQ(out, back);
        return out;
    };
    // The nulls 2 and 5 come first, then 3 with 'a', then 1 and 4 with 'b'; rows with equal K
    // follow their ID.
    EXPECT_EQ(ids(), "25314");
    t.SetIndexFieldNames("K;V");
    // V now decides among equal K: 4 has V 0 and passes 1, which has V 1.
    EXPECT_EQ(ids(), "25341");
    EXPECT_EQ(t.IndexName(), "");
    t.SetIndexFieldNames("");
    EXPECT_EQ(ids(), "12345");
    Sql("CREATE INDEX t_down ON t (K DESC, V)");
    t.Close();
    t.SetIndexName("t_down");
    t.Open();
    // K DESC turns the groups round, so the nulls come last. V still rises within each group: 4
    // and 1 for 'b', then 3, then 2 and 5.
    EXPECT_EQ(ids(), "41325");
}

// Dates another program wrote in other forms (shorter text, numbers) still
// page in order both ways: the keys go back to the database as they were
// stored, not as this layer would write them.
TEST_F(Navigation, PagesThroughDatesStoredInAnotherForm) {
    Sql("CREATE TABLE d (ID INTEGER PRIMARY KEY, DT DATETIME)");
    // Every third row gets the long text, 50 in all. Of the others, the multiples of five get the
    // number, which is 20 rows, and the remaining 80 get the short text.
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
        "INSERT INTO d (DT) SELECT CASE WHEN i % 3 = 0 THEN '2024-05-01 00:00:00' WHEN i % 5 = 0 THEN 45413.0 "
        "ELSE '2024-05-01' END FROM n");
    FTable = std::make_unique<TTable>(nullptr);
    TTable& t = *FTable;
    t.SetDatabaseName(FPath);
    t.SetTableName("d");
    t.SetIndexFieldNames("DT");
    t.Open();
    EXPECT_EQ(t.FieldByName("DT")->AsDateTime(), 45413.0);  // numbers sort first
    t.Last();
    EXPECT_EQ(t.FieldByName("DT")->AsDateTime(), EncodeDate(2024, 5, 1));
    int forward = 0, backward = 0;
    // DT has only three distinct stored values here, so the table needs more than DT to tell where
    // a page ended. Otherwise rows of the same value would be skipped or read twice, and the
    // counts would miss 150.
    for (t.First(); !t.Eof(); t.Next()) ++forward;
    for (t.Last(); !t.Bof(); t.Prior()) ++backward;
    EXPECT_EQ(forward, 150);
    EXPECT_EQ(backward, 150);
}

}  // namespace
}  // namespace tamarin::testing
