#pragma once
// Data-aware controls on Form1 over a scratch database: people(ID, NAME,
// AGE, BORN, SEEN, NOTES) with indexes on NAME, on (AGE, NAME) and on an
// expression, and Table1 / Source1 owned by the form.
#include <memory>
#include <string>

#include "host/data/DataSource.h"
#include "host/data/SqliteDriver.h"
#include "host/data/Table.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {

class DBFormsTest : public FormTest {
protected:
    DBFormsTest() : FormTest(400, 300) {
        Sql("CREATE TABLE people (ID INTEGER PRIMARY KEY, NAME VARCHAR(20) NOT NULL, AGE INTEGER, BORN DATE, "
            "SEEN DATETIME, NOTES MEMO)");
        Sql("CREATE INDEX people_name ON people (NAME)");
        Sql("CREATE INDEX people_age_name ON people (AGE, NAME)");
        Sql("CREATE INDEX people_lower ON people (lower(NAME))");
        Sql("INSERT INTO people VALUES (1, 'Cleo', 40, '2001-02-03', '2020-05-06T18:30:00', 'first')");
        Sql("INSERT INTO people VALUES (2, 'Abel', 25, NULL, NULL, NULL)");
        Sql("INSERT INTO people VALUES (3, 'Dora', 31, '1999-12-31', '2021-01-01T06:00:00', 'third')");
        Sql("INSERT INTO people VALUES (4, 'Bert', 25, '2010-07-08', NULL, 'fourth')");
        FTable = new TTable(FForm);
        FTable->SetName("Table1");
        FTable->SetDatabaseName(FPath);
        FTable->SetTableName("people");
        FSource = new TDataSource(FForm);
        FSource->SetName("Source1");
        FSource->SetDataSet(FTable);
    }
    void Sql(const std::string& sql, const TFieldValues& params = {}) {
        CreateSqliteDatabase(FPath)->Execute(sql, params);
    }
    TFieldValue Stored(const std::string& column, int id) {
        auto rows = CreateSqliteDatabase(FPath)->Execute("SELECT " + column + " FROM people WHERE ID = ?",
                                                         {std::int64_t(id)});
        return rows.empty() || rows[0].empty() ? TFieldValue() : rows[0][0];
    }
    std::string Current(const std::string& field = "NAME") { return FTable->FieldByName(field)->AsString(); }
    // Moves to the record of that ID in whatever order the table has.
    void GoTo(int id) {
        for (FTable->First(); !FTable->Eof(); FTable->Next())
            if (FTable->FieldByName("ID")->AsInteger() == id) return;
        ADD_FAILURE() << "no record " << id;
    }

    TScratchFolder FFolder;
    std::string FPath = FFolder.File("people.db");
    TTable* FTable = nullptr;
    TDataSource* FSource = nullptr;
};

}  // namespace tamarin::testing
