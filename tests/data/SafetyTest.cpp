/*
 * Gives a TTable names and values that contain quotes or SQL text. A name that matches nothing in
 * the catalogue must raise EDatabaseError, while a value must be stored or searched for as plain
 * text. The other tests check that opening a missing file leaves none behind, and that an
 * exclusive table keeps others out until it is closed.
 */
#include "host/core/Strings.h"
#include "tests/data/DataFixture.h"

namespace tamarin::testing {
namespace {

using Safety = DataTest;

// Names from properties reach SQL only after matching the catalogue, and
// typed values only as bound parameters: none of these changes the file.
TEST_F(Safety, NamesAndValuesWithQuotesOrSqlChangeNoSql) {
    MakePeople(2);
    // A doubled quote inside a quoted SQL name stands for one quote, so the table is called we"ird
    // and its second column c"d.
    Sql("CREATE TABLE \"we\"\"ird\" (\"a b\" VARCHAR(10), \"c\"\"d\" INTEGER)");
    Sql("INSERT INTO \"we\"\"ird\" VALUES ('x', 1)");
    FTable = std::make_unique<TTable>(nullptr);
    TTable& t = *FTable;
    t.SetDatabaseName(FPath);
    for (const char* name : {"people; DROP TABLE people", "people\" --", "'people'", "people WHERE 1=0"}) {
        t.SetTableName(name);
        EXPECT_THROW(t.Open(), EDatabaseError) << name;
    }
    t.SetTableName("people");
    // "NAME,AGE" fails although both columns exist, because fields in this list are separated by
    // semicolons.
    for (const char* fields : {"NAME; DROP TABLE people", "NAME\" DESC --", "(SELECT 1)", "NAME,AGE"}) {
        t.SetIndexFieldNames(fields);
        EXPECT_THROW(t.Open(), EDatabaseError) << fields;
    }
    t.SetIndexFieldNames("NAME");
    t.Open();
    // On an open table the refusal comes from the setter itself and not from a later Open, and the
    // order in use is kept.
    EXPECT_THROW(t.SetIndexFieldNames("AGE); DELETE FROM people; --"), EDatabaseError);
    EXPECT_EQ(t.IndexFieldNames(), "NAME");
    const std::string typed = "x'); DELETE FROM people; --";
    t.Edit();
    // NAME holds 20 characters, so the text is cut to "x'); DELETE FROM peo", which still has the
    // quote, the bracket and the semicolon.
    t.FieldByName("NAME")->SetAsString(typed.substr(0, 20));
    t.Post();
    EXPECT_FALSE(t.FindKey({"' OR '1'='1"}));
    t.FindNearest({"\"; DROP TABLE people; --"});
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(std::get<std::string>(Query("SELECT NAME FROM people WHERE ID = 1")[0][0]), typed.substr(0, 20));
    t.Close();

    // Names that need quoting work as the catalogue spells them.
    t.SetTableName("WE\"IRD");
    t.SetIndexFieldNames("c\"d;A B");
    t.Open();
    EXPECT_EQ(t.FieldByName("a b")->AsString(), "x");
    t.Edit();
    t.FieldByName("c\"d")->SetAsInteger(5);
    t.Post();
    // c"d is the first field of the order, so a single value is enough to search by it.
    EXPECT_TRUE(t.FindKey({std::int64_t(5)}));
    TStringList tables;
    t.GetTableNames(&tables);
    EXPECT_EQ(tables.Count(), 2);
    EXPECT_EQ(std::get<std::int64_t>(Query("SELECT count(*) FROM sqlite_schema WHERE type = 'table'")[0][0]), 2);
}

TEST_F(Safety, MissingFileIsNeverCreated) {
    FTable = std::make_unique<TTable>(nullptr);
    FTable->SetDatabaseName(FFolder.File("absent.db"));
    FTable->SetTableName("people");
    EXPECT_THROW(FTable->Open(), EDatabaseError);
    EXPECT_FALSE(std::filesystem::exists(FFolder.File("absent.db")));
    EXPECT_FALSE(FTable->Active());
}

TEST_F(Safety, ExclusiveShutsOtherConnectionsOut) {
    MakePeople(1);
    TTable& t = OpenPeople();
    t.Close();
    t.SetExclusive(true);
    t.Open();
    TTable other(nullptr);
    other.SetDatabaseName(FPath);
    other.SetTableName("people");
    EXPECT_THROW(other.Open(), EDatabaseError);
    // Closing gives up the exclusive hold, so the same Open that has just failed now succeeds.
    t.Close();
    other.Open();
    EXPECT_EQ(other.RecordCount(), 1);
    EXPECT_THROW(other.SetDatabaseName("x"), EDatabaseError);  // not while open
}

}  // namespace
}  // namespace tamarin::testing
