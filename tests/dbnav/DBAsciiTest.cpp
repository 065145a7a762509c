// The dataset text export and import over real SQLite files: exact bytes
// written, how lines are split when read, events, errors mid-file and
// names that must not reach SQL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/KELTDBAscii.h"
#include "host/core/FormFiles.h"
#include "tests/dbnav/DbNavFixture.h"

namespace tamarin::testing {
namespace {

// Builds a table and a text exporter for each test and gives access to both ends: the raw bytes of
// the file and the rows in the database. Tests that need other columns change the item list after
// AsciiOnPeople, or build their own exporter on another table.
class DBAsciiTest : public DbFormTest {
protected:
    // people(ID, NAME, AGE) with P1..Pn, and an exporter on NAME and AGE.
    TKELDBAscii* AsciiOnPeople(int rows, char delimiter = ';') {
        // P1 has AGE 21, P2 has 22 and so on. Import tests pass 0 to start with an empty table.
        MakePeople(rows);
        NewTable();
        FAscii = new TKELDBAscii(FForm);
        FAscii->SetName("Ascii");
        FAscii->SetDataSource(FSource);
        FAscii->SetFilename(FFolder.File("people.txt"));
        FAscii->SetDelimiter(delimiter);
        AddItem("Name", "NAME");
        AddItem("Age", "AGE");
        return FAscii;
    }
    void AddItem(const std::string& csvName, const std::string& dataField) {
        TKELADField* item = FAscii->Fields()->Add();
        item->SetCSVName(csvName);
        item->SetDataField(dataField);
    }
    std::string FileText() const {
        // Binary mode keeps CR LF and NUL as they are in the file, which the exact comparisons
        // rely on.
        std::ifstream in(FAscii->Filename(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void WriteFile(const std::string& bytes) const {
        // Truncating matters when a test writes several files in turn: nothing of a longer earlier
        // one may remain.
        std::ofstream out(FAscii->Filename(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // NAME=AGE of every row in ID order, read from the file.
    std::string RowsInFile() {
        std::string out;
        for (const TFieldValues& row : Query("SELECT NAME, AGE FROM people ORDER BY ID")) {
            out += out.empty() ? "" : ",";
            out += IsNullValue(row[0]) ? "<null>" : std::get<std::string>(row[0]);
            // std::get throws if the column holds another type, so an AGE stored as text would
            // fail the test instead of looking right.
            out += "=" + (IsNullValue(row[1]) ? std::string("<null>") : std::to_string(std::get<std::int64_t>(row[1])));
        }
        return out;
    }
    // How many of this process's open files are the export file.
    int OpenHandlesOfFile() const {
        int count = 0;
        // On Linux this directory holds one link per open descriptor, pointing at the opened file.
        // The error code overload returns an empty path for a link that cannot be read, so such an
        // entry is not counted and does not throw.
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            if (std::filesystem::read_symlink(entry.path(), ec) == FAscii->Filename()) ++count;
        }
        return count;
    }

    // Owned by the form it is created on, so the tests do not delete it.
    TKELDBAscii* FAscii = nullptr;
};

TEST_F(DBAsciiTest, ExportWritesExactBytes) {
    struct Case {
        const char* what;
        char delimiter;
        bool header;
        std::string bytes;
    };
    // The NUL literals are split after \0 because "\021" would be read as one octal escape. The
    // explicit length is needed because a string built from a plain literal ends at its first NUL:
    // two lines of 2 + 1 + 2 + 2 bytes make 14.
    const Case cases[] = {
        {"';' with a header", ';', true, "(Name)(Age)\r\nP1;21\r\nP2;22\r\n"},
        {"';' without a header", ';', false, "P1;21\r\nP2;22\r\n"},
        {"NUL, the initial delimiter", '\0', false, std::string("P1\0" "21\r\nP2\0" "22\r\n", 14)},
    };
    AsciiOnPeople(2);
    for (const Case& c : cases) {
        FAscii->SetDelimiter(c.delimiter);
        FAscii->SetPrintHeader(c.header);
        FAscii->DoExport();
        EXPECT_EQ(FileText(), c.bytes) << c.what;
    }
    EXPECT_EQ(TKELDBAscii(nullptr).Delimiter(), '\0');

    // Values are written as they are; an item without a CSVName gives ().
    Sql("UPDATE people SET NAME = 'a;b' WHERE ID = 2");
    FAscii->Fields()->Items(1)->SetCSVName("");
    FAscii->SetDelimiter(';');
    FAscii->SetPrintHeader(true);
    FAscii->DoExport();
    // The delimiter inside a value is neither quoted nor escaped. Read back with these two items,
    // "a;b;22" would split into "a" and "b;22", so such values do not survive a round trip.
    EXPECT_EQ(FileText(), "(Name)()\r\nP1;21\r\na;b;22\r\n");

    // No items: an empty header and one empty line a record.
    FAscii->Fields()->Clear();
    FAscii->DoExport();
    // One CR LF comes from the empty header and one from each of the two records.
    EXPECT_EQ(FileText(), "\r\n\r\n\r\n");
}

TEST_F(DBAsciiTest, ExportLeavesTheDatasetAsItFoundIt) {
    AsciiOnPeople(3);
    Strings written;
    // The event gets the line without its line end, as the expected strings below show.
    FAscii->ExportBeforeWrite = [&](TObject* sender, std::string line) {
        EXPECT_EQ(sender, FAscii);
        written.push_back(line);
    };
    FAscii->DoExport();
    // The table was closed before the export, so it has to be closed again afterwards.
    EXPECT_FALSE(FTable->Active());
    EXPECT_EQ(written, (Strings{"P1;21", "P2;22", "P3;23"}));

    FTable->Open();
    FTable->Last();
    FAscii->DoExport();  // from the first record, whatever the position
    EXPECT_TRUE(FTable->Active());
    // Last had left the dataset at its end. The export walks all the records and must then bring
    // back this position, not just the open state.
    EXPECT_TRUE(FTable->Eof());
    EXPECT_EQ(FileText(), "P1;21\r\nP2;22\r\nP3;23\r\n");

    // Nothing happens without a dataset.
    std::filesystem::remove(FAscii->Filename());
    // With the file deleted, an export that went ahead would create it again and an import would
    // fail to open it, so both calls must return before touching the file.
    FSource->SetDataSet(nullptr);
    FAscii->DoExport();
    FAscii->DoImport();
    EXPECT_FALSE(std::filesystem::exists(FAscii->Filename()));
}

TEST_F(DBAsciiTest, ImportSplitsLinesAndValues) {
    struct Case {
        const char* what;
        char delimiter;
        bool header;
        std::string bytes;
        const char* rows;  // what the table holds afterwards
    };
    // A line ends at LF, and a CR directly before it is dropped; a CR elsewhere belongs to the
    // value, as the last case shows. Lines with nothing in them insert no record, wherever they
    // stand in the file.
    const Case cases[] = {
        {"CR LF", ';', false, "Ann;30\r\nBob;40\r\n", "Ann=30,Bob=40"},
        {"LF alone", ';', false, "Ann;30\nBob;40\n", "Ann=30,Bob=40"},
        {"a last line without an end", ';', false, "Ann;30\r\nBob;40", "Ann=30,Bob=40"},
        {"empty lines make nothing", ';', false, "\r\nAnn;30\r\n\n\r\nBob;40\r\n\r\n", "Ann=30,Bob=40"},
        {"the header is skipped unread", ';', true, "Cid;99\r\nAnn;30\r\n", "Ann=30"},
        {"an empty value is NULL", ';', false, "Ann;\r\n", "Ann=<null>"},
        {"NUL between values", '\0', false, std::string("Ann\0" "30\r\nBob\0" "40\r\n", 14), "Ann=30,Bob=40"},
        {"a CR inside a line stays", ';', false, "A\rB;1\r\n", "A\rB=1"},
    };
    AsciiOnPeople(0);
    for (const Case& c : cases) {
        // An import adds to the rows already there, so each case starts with an empty table.
        Sql("DELETE FROM people");
        FAscii->SetDelimiter(c.delimiter);
        FAscii->SetPrintHeader(c.header);
        WriteFile(c.bytes);
        FAscii->DoImport();
        EXPECT_EQ(RowsInFile(), c.rows) << c.what;
    }
}

TEST_F(DBAsciiTest, ImportGivesTheLastFieldTheRestOfTheLine) {
    AsciiOnPeople(0);
    // The new items have no CSVName. An import assigns values by the order of the items and their
    // DataField, so the empty names make no difference.
    FAscii->Fields()->Clear();
    AddItem("", "NAME");
    AddItem("", "AGE");
    // The column can still be added here because the table is not open yet; the import opens it.
    Sql("ALTER TABLE people ADD COLUMN NOTE VARCHAR(40)");
    AddItem("", "NOTE");
    WriteFile("Ann;30;x;y;z\r\nBob;the rest\r\n");
    FAscii->DoImport();
    std::string out;
    for (const TFieldValues& row : Query("SELECT NAME, AGE, NOTE FROM people ORDER BY ID")) {
        // The values are joined without a separator, so "Ann", 30 and "x;y;z" appear as
        // "Ann30x;y;z".
        for (const TFieldValue& v : row)
            out += IsNullValue(v) ? std::string("<null>")
                   : std::holds_alternative<std::string>(v) ? std::get<std::string>(v)
                                                             : std::to_string(std::get<std::int64_t>(v));
        out += "|";
    }
    // More delimiters: the surplus goes to the last field. Fewer: the middle
    // fields are empty and the last takes what is left.
    EXPECT_EQ(out, "Ann30x;y;z|Bob<null>the rest|");
}

// The second line has an empty name, which becomes NULL and is rejected when the record is posted.
// That failure goes to OnImportException instead of leaving DoImport, and Bob on the next line is
// still stored.
TEST_F(DBAsciiTest, FailedPostIsReportedAndTheImportGoesOn) {
    AsciiOnPeople(0);
    Strings events;
    auto note = [&](const char* what) {
        // The label is captured by value because the handler outlives this call, while the list is
        // captured by reference so that all four handlers add to one sequence and their order can
        // be compared.
        return [&events, what](TObject*, std::string text) { events.push_back(std::string(what) + " " + text); };
    };
    FAscii->ImportBeforeInsert = note("insert");
    FAscii->ImportBeforePost = note("post");
    FAscii->OnImportSuccess = note("success");
    FAscii->OnImportException = note("exception");
    WriteFile("Ann;30\r\n;31\r\nBob;40\r\n");  // NAME is NOT NULL
    FAscii->DoImport();
    EXPECT_EQ(events, (Strings{"insert Ann;30", "post Ann;30", "success Ann;30", "insert ;31", "post ;31",
                               "exception ;31", "insert Bob;40", "post Bob;40", "success Bob;40"}));
    EXPECT_EQ(RowsInFile(), "Ann=30,Bob=40");
    EXPECT_FALSE(FTable->Active());
}

// "forty" cannot be converted for AGE, and unlike a failed post this error ends the import. Ann
// and Bob, posted before it, are kept; Cid is dropped and Dan is never reached.
TEST_F(DBAsciiTest, AnErrorMidFileCancelsTheRecordAndRestoresEverything) {
    AsciiOnPeople(0);
    // Runs with the table closed and then open, because the import has to put back whichever state
    // it found.
    for (const bool wasOpen : {false, true}) {
        Sql("DELETE FROM people");
        if (wasOpen) FTable->Open();
        WriteFile("Ann;30\r\nBob;40\r\nCid;forty\r\nDan;50\r\n");
        EXPECT_THROW(FAscii->DoImport(), EConvertError);
        EXPECT_EQ(RowsInFile(), "Ann=30,Bob=40") << wasOpen;
        EXPECT_EQ(FTable->Active(), wasOpen);
        if (wasOpen) EXPECT_EQ(FTable->State(), dsBrowse);
        // The transaction must be finished although an exception left DoImport, and the rows
        // checked above show that it was committed rather than rolled back.
        EXPECT_FALSE(FTable->InTransaction());
        EXPECT_EQ(OpenHandlesOfFile(), 0);
        // The first pass has to end closed as well, since the second opens the table itself.
        FTable->Close();
    }

    // A field the dataset lacks fails before any record.
    AddItem("", "MISSING");
    WriteFile("Ann;30\r\n");
    Sql("DELETE FROM people");
    EXPECT_THROW(FAscii->DoImport(), EDatabaseError);
    EXPECT_EQ(RowsInFile(), "");
    EXPECT_FALSE(FTable->Active());

    // A missing file.
    FAscii->SetFilename(FFolder.File("none.txt"));
    // The item for the missing field is still in the list, yet the error is about the file: it is
    // opened before the fields are looked up.
    EXPECT_THROW(FAscii->DoImport(), EFOpenError);
    EXPECT_FALSE(FTable->Active());
}

TEST_F(DBAsciiTest, ImportRunsInOneTransaction) {
    AsciiOnPeople(0);
    std::vector<std::int64_t> seenOutside;
    // Runs before each insert and counts the rows visible outside the import. If every record were
    // committed by itself, the counts would be 0, 1, 2.
    FAscii->ImportBeforeInsert = [&](TObject*, std::string) { seenOutside.push_back(CountRows()); };
    WriteFile("Ann;30\r\nBob;40\r\nCid;50\r\n");
    FAscii->DoImport();
    // Another connection sees nothing until the whole file is in.
    EXPECT_EQ(seenOutside, (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(CountRows(), 3);
}

TEST_F(DBAsciiTest, NamesWithQuotesOrSqlChangeNoStatement) {
    // Quotes are doubled here only because this is SQL text. The real names are odd "table, it's
    // "x" and a); DROP TABLE keep; --, and those plain forms are what the table and the items get
    // below.
    Sql("CREATE TABLE \"odd \"\"table\" (ID INTEGER PRIMARY KEY, \"it's \"\"x\"\"\" VARCHAR(40), "
        "\"a); DROP TABLE keep; --\" INTEGER)");
    Sql("CREATE TABLE keep (ID INTEGER)");
    Sql("INSERT INTO keep VALUES (1)");
    NewTable("odd \"table");
    FAscii = new TKELDBAscii(FForm);
    FAscii->SetDataSource(FSource);
    FAscii->SetFilename(FFolder.File("odd.txt"));
    // A comma is used because the second name in the data contains a semicolon.
    FAscii->SetDelimiter(',');
    AddItem("", "it's \"x\"");
    AddItem("", "a); DROP TABLE keep; --");
    WriteFile("O'Brien,7\r\n\"quoted\"; DELETE FROM keep,8\r\n");
    FAscii->DoImport();
    FAscii->DoExport();
    // Exporting what was just imported must give back the same bytes, so quotes and SQL inside
    // values are stored as plain text.
    EXPECT_EQ(FileText(), "O'Brien,7\r\n\"quoted\"; DELETE FROM keep,8\r\n");
    EXPECT_EQ(CountRows("keep"), 1);

    // A field name that is SQL names no field.
    AddItem("", "ID FROM keep; --");
    // The item's name is looked up among the dataset's fields and fails there, so the one row in
    // keep must remain.
    EXPECT_THROW(FAscii->DoExport(), EDatabaseError);
    EXPECT_EQ(CountRows("keep"), 1);
}

TEST_F(DBAsciiTest, FieldItemsCopyBothNamesAndRefreshFromTheDataset) {
    AsciiOnPeople(1);
    TKELADFields copy(nullptr);
    copy.Assign(FAscii->Fields());
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Items(0)->CSVName(), "Name");
    EXPECT_EQ(copy.Items(1)->DataField(), "AGE");

    // Replaces the two items by one for each dataset field, in the order ID, NAME, AGE. The CSV
    // names set before are lost, so AGE now has an empty one, and the closed table is closed again
    // afterwards.
    FAscii->Refreshfields();
    ASSERT_EQ(FAscii->Fields()->Count(), 3);
    EXPECT_EQ(FAscii->Fields()->Items(0)->DataField(), "ID");
    EXPECT_EQ(FAscii->Fields()->Items(2)->DataField(), "AGE");
    EXPECT_EQ(FAscii->Fields()->Items(2)->CSVName(), "");
    EXPECT_FALSE(FTable->Active());
    EXPECT_EQ(FAscii->Fields()->Items(0)->DBAscii(), FAscii);

    // In the designer, choosing a data source fills the list from it.
    TKELDBAscii designed(nullptr);
    designed.SetDesigning(true);
    designed.SetDataSource(FSource);
    ASSERT_EQ(designed.Fields()->Count(), 3);
    EXPECT_EQ(designed.Fields()->Items(1)->DataField(), "NAME");
    designed.SetDataSource(nullptr);
}

TEST_F(DBAsciiTest, FormFileKeepsTheSelectionAndTheDelimiter) {
    AsciiOnPeople(1, ';');
    // The source needs a name for the exporter's reference to be written and found again in the
    // copy.
    FSource->SetName("Source1");
    FTable->SetName("Table1");
    FAscii->SetPrintHeader(true);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Delimiter = ';'"), std::string::npos) << text;
    EXPECT_NE(text.find("CSVName = 'Name'"), std::string::npos) << text;

    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* ascii = dynamic_cast<TKELDBAscii*>(read->FindComponent("Ascii"));
    ASSERT_NE(ascii, nullptr);
    EXPECT_EQ(ascii->Delimiter(), ';');
    EXPECT_TRUE(ascii->PrintHeader());
    ASSERT_EQ(ascii->Fields()->Count(), 2);
    EXPECT_EQ(ascii->Fields()->Items(1)->CSVName(), "Age");
    EXPECT_EQ(ascii->DataSource(), read->FindComponent("Source1"));
    EXPECT_EQ(WriteComponentText(*read), text);

    // The NUL delimiter is the default and is not written.
    FAscii->SetDelimiter('\0');
    EXPECT_EQ(WriteComponentText(*FForm).find("Delimiter"), std::string::npos);
}

}  // namespace
}  // namespace tamarin::testing
