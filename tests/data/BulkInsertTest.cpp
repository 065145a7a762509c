// New records posted inside a transaction go through an insert statement
// kept for the table: the program sees the same states, events and
// current records as without one, and the file the same rows.
#include "host/data/FieldConvert.h"
#include "tests/data/DataFixture.h"

namespace tamarin::testing {
namespace {

class BulkInsert : public DataTest {
protected:
    // SQLite numbers the two rows 1 and 2, so the first record a test appends gets ID 3.
    static void MakeItems(const std::string& path) {
        auto db = CreateSqliteDatabase(path);
        db->Execute("CREATE TABLE items (ID INTEGER PRIMARY KEY, NAME VARCHAR(20) NOT NULL, QTY INTEGER DEFAULT 7, "
                    "MADE DATE, PRICE REAL)");
        db->Execute("CREATE INDEX items_name ON items (NAME)");
        db->Execute("INSERT INTO items (NAME, QTY) VALUES ('Banana', 1), ('Melon', 2)");
    }
    static std::unique_ptr<TTable> OpenItems(const std::string& path) {
        auto t = std::make_unique<TTable>(nullptr);
        t->SetDatabaseName(path);
        t->SetTableName("items");
        t->SetIndexFieldNames("NAME");
        t->Open();
        return t;
    }
    // The BOF and EOF marks are part of the text, so two tables compare equal only if they also
    // agree on standing at an end.
    static std::string Shown(TTable& t) {
        std::string out;
        for (const auto& field : t.Fields()) out += field->FieldName() + "=" + field->DisplayText() + " ";
        return out + (t.Bof() ? "BOF " : "") + (t.Eof() ? "EOF " : "");
    }
    // Reads the file over a connection of its own, so it sees committed rows only. The typeof
    // columns tell a number from the same digits stored as text, which the plain values would not.
    static std::string Rows(const std::string& path) {
        std::string out;
        for (auto& row : OpenSqliteDatabase(path, TDriverOpenMode::ReadOnly)
                             ->Execute("SELECT ID, NAME, QTY, typeof(QTY), MADE, PRICE, typeof(PRICE) FROM items "
                                       "ORDER BY ID"))
            for (auto& value : row) out += ValueToText(value) + (&value == &row.back() ? "\n" : "|");
        return out;
    }

    // Appends the rows through the dataset and writes down everything the
    // program can see of it on the way.
    static std::string AppendRows(TTable& t) {
        std::string log;
        TDataSource source(nullptr);
        // Connected before the handlers are set, so that the connecting itself leaves nothing in
        // the log.
        source.SetDataSet(&t);
        source.OnDataChange = [&](TObject*, TField* field) {
            log += "DataChange(" + (field ? field->FieldName() : "") + ") ";
        };
        source.OnStateChange = [&](TObject*) { log += "State" + std::to_string(int(t.State())) + " "; };
        auto note = [&](const char* name) { return [&log, name](TDataSet*) { log += std::string(name) + " "; }; };
        t.BeforeInsert = note("BeforeInsert");
        t.AfterInsert = note("AfterInsert");
        t.BeforePost = note("BeforePost");
        t.AfterPost = note("AfterPost");
        t.BeforeCancel = note("BeforeCancel");
        t.AfterCancel = note("AfterCancel");
        t.BeforeScroll = note("BeforeScroll");
        t.AfterScroll = note("AfterScroll");
        const struct {
            const char *Name, *Qty, *Made, *Price;  // nullptr: not set
        } rows[] = {
            {"Pear", "3", "2001-02-03", "1.5"},
            {"Apple", nullptr, nullptr, "2"},  // QTY takes its default
            {nullptr, "4", nullptr, nullptr},  // refused: NAME is required
            {"Cherry", "", "2020-12-31", ""},
            {"Apple", "9", nullptr, nullptr},  // the same name: the row id orders it
        };
        for (const auto& row : rows) {
            t.Append();
            // A null text leaves the field untouched, which lets a column default apply; an empty
            // text is still written to the field. The two are different cases in the table above.
            for (auto [name, text] : {std::pair{"NAME", row.Name}, {"QTY", row.Qty}, {"MADE", row.Made},
                                      {"PRICE", row.Price}})
                if (text) t.FieldByName(name)->SetAsString(text);
            try {
                t.Post();
            } catch (const EDatabaseError&) {
                log += "refused in state " + std::to_string(int(t.State())) + ": " + Shown(t) + "\n";
                // A refused post leaves the dataset in its insert state with the values still
                // there. Cancel leaves that state, so the next Append starts afresh.
                t.Cancel();
                continue;
            }
            log += "\nposted: " + Shown(t) + "\n";
            // Walks around the new record to show that it sits at its place among its neighbours.
            // After the first post the order is Banana, Melon, Pear, so the steps back from Pear
            // pass over the rows that were there before.
            t.Next();
            log += "next: " + Shown(t) + "\n";
            t.Prior();
            t.Prior();
            log += "prior: " + Shown(t) + "\n";
            t.Next();
            log += "back: " + Shown(t) + "\n";
        }
        source.SetDataSet(nullptr);
        // The table outlives this function, while its handlers hold a reference to the local log,
        // so they are taken off before the return.
        t.BeforeInsert = t.AfterInsert = t.BeforePost = t.AfterPost = t.BeforeCancel = t.AfterCancel = nullptr;
        t.BeforeScroll = t.AfterScroll = nullptr;
        return log;
    }
};

TEST_F(BulkInsert, APostInsideABatchShowsAndStoresWhatOneOutsideDoes) {
    // Two files with the same start, because both runs must hand out the same row ids for their
    // logs to match.
    const std::string plainPath = FFolder.File("plain.db"), batchPath = FFolder.File("batch.db");
    MakeItems(plainPath);
    MakeItems(batchPath);
    auto plain = OpenItems(plainPath);
    const std::string expected = AppendRows(*plain);
    // These two checks make sure that the expected log holds real records; two empty or broken
    // logs would also be equal.
    ASSERT_NE(expected.find("posted: ID=3 NAME=Pear QTY=3 MADE="), std::string::npos) << expected;
    ASSERT_NE(expected.find("NAME=Apple QTY=7"), std::string::npos) << expected;

    auto batched = OpenItems(batchPath);
    {
        TDataBatch batch(*batched);
        EXPECT_EQ(AppendRows(*batched), expected);
        // Without Commit the end of the block would roll the rows back, and the comparison of the
        // files below would fail.
        batch.Commit();
    }
    EXPECT_EQ(Rows(batchPath), Rows(plainPath));
    EXPECT_EQ(Shown(*batched), Shown(*plain));
    // Two rows from the start and five appended, less the one that was refused.
    EXPECT_EQ(batched->RecordCount(), 6);
    // A second batch after a change of order stores its rows as well.
    batched->SetIndexFieldNames("");
    batched->StartTransaction();
    batched->Append();
    batched->FieldByName("NAME")->SetAsString("Zucchini");
    batched->Post();
    batched->Commit();
    // The four stored rows took the IDs 3 to 6 and the refused one used none up, so the next is 7.
    EXPECT_EQ(batched->FieldByName("ID")->AsInteger(), 7);
    // The leading line break ties the match to the start of a row, so an ID such as 17 could not
    // pass for 7. The empty places are MADE and PRICE, both null.
    EXPECT_NE(Rows(batchPath).find("\n7|Zucchini|7|integer|||null\n"), std::string::npos) << Rows(batchPath);
}

TEST_F(BulkInsert, TheNewRecordShowsAsStoredAfterTriggersRan) {
    MakeItems(FPath);
    // The trigger changes the row after the insert, so the values the program typed are no longer
    // those in the file: the dataset has to read the record back to show 300 for 3.
    Sql("CREATE TRIGGER items_qty AFTER INSERT ON items BEGIN UPDATE items SET QTY = QTY * 100 "
        "WHERE ID = NEW.ID; END");
    auto t = OpenItems(FPath);
    TDataBatch batch(*t);
    // The numbers serve twice: 3 and 4 are the quantities and also the IDs the two new rows get
    // after Banana and Melon.
    for (int qty : {3, 4}) {
        t->Append();
        t->FieldByName("NAME")->SetAsString("Plum");
        t->FieldByName("QTY")->SetAsInteger(qty);
        t->Post();
        EXPECT_EQ(t->FieldByName("QTY")->AsInteger(), qty * 100);
        EXPECT_EQ(t->FieldByName("ID")->AsInteger(), qty);
    }
    batch.Commit();
    EXPECT_EQ(t->FieldByName("QTY")->AsInteger(), 400);
    t->Prior();
    EXPECT_EQ(t->FieldByName("ID")->AsInteger(), 3) << "the rows in NAME order: Banana, Melon, Plum 3, Plum 4";
}

TEST_F(BulkInsert, ATableWithoutRowIdFindsItsNewRecordsByTheirKey) {
    // Without a row id the insert gives back nothing to find the record by, so the pair of CODE
    // and PART has to do it.
    Sql("CREATE TABLE codes (CODE VARCHAR(4) NOT NULL, PART INTEGER NOT NULL, TITLE VARCHAR(20), "
        "PRIMARY KEY (CODE, PART)) WITHOUT ROWID");
    auto t = std::make_unique<TTable>(nullptr);
    t->SetDatabaseName(FPath);
    t->SetTableName("codes");
    t->Open();
    TDataBatch batch(*t);
    // Posted out of key order, and with CODE B twice, so that a lookup by CODE alone could land on
    // the wrong record.
    for (auto [code, part, title] : {std::tuple{"B", "2", "second"}, {"A", "7", "first"}, {"B", "1", "third"}}) {
        t->Append();
        t->FieldByName("CODE")->SetAsString(code);
        t->FieldByName("PART")->SetAsString(part);
        t->FieldByName("TITLE")->SetAsString(title);
        t->Post();
        EXPECT_EQ(t->FieldByName("TITLE")->AsString(), title);
    }
    // The last post left the table on B 1, so one step back is A 7, and two steps on from there
    // pass B 1 and reach B 2.
    t->Prior();
    EXPECT_EQ(t->FieldByName("TITLE")->AsString(), "first") << "the key orders the rows: A 7, B 1, B 2";
    t->MoveBy(2);
    EXPECT_EQ(t->FieldByName("TITLE")->AsString(), "second");
    batch.Commit();
    EXPECT_EQ(Query("SELECT count(*) FROM codes")[0][0], TFieldValue(std::int64_t(3)));
}

}  // namespace
}  // namespace tamarin::testing
