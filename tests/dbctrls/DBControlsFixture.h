#pragma once
// Data-aware controls on Form1 over a scratch SQLite file: people(ID, NAME,
// AGE, CITY, NOTES) with rows P1.. and a table and a data source owned by
// the form (Table1, Source1), so that form files see them. Query reads the
// file itself, past the controls and the dataset.
#include <string>
#include <vector>

#include "host/data/DataSource.h"
#include "host/data/SqliteDriver.h"
#include "host/data/Table.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {

inline const char* const kCities[] = {"Eastby", "Harwick", "Lowmoor", "Marrow"};

class DBControlsTest : public FormTest {
protected:
    explicit DBControlsTest(int rows = 5) : FormTest(420, 320) {
        auto db = CreateSqliteDatabase(FPath);
        db->Execute("CREATE TABLE people (ID INTEGER PRIMARY KEY, NAME VARCHAR(8) NOT NULL, AGE INTEGER, "
                    "CITY VARCHAR(20), NOTES MEMO)");
        db->StartTransaction();
        for (int i = 1; i <= rows; ++i)
            db->Execute("INSERT INTO people VALUES (?, ?, ?, ?, ?)",
                        {std::int64_t(i), "P" + std::to_string(i), std::int64_t(20 + i), kCities[i % 4],
                         "Note " + std::to_string(i) + "\r\nsecond line"});
        db->Commit();
        FTable = new TTable(FForm);
        FTable->SetName("Table1");
        FTable->SetDatabaseName(FPath);
        FTable->SetTableName("people");
        FSource = new TDataSource(FForm);
        FSource->SetName("Source1");
        FSource->SetDataSet(FTable);
        FTable->Open();
    }

    // A column of the file's row with that ID.
    TFieldValue Stored(int id, const std::string& column) {
        auto rows = CreateSqliteDatabase(FPath)->Execute("SELECT " + column + " FROM people WHERE ID = ?",
                                                         {std::int64_t(id)});
        return rows.empty() ? TFieldValue() : rows[0][0];
    }
    std::string StoredText(int id, const std::string& column) {
        const TFieldValue v = Stored(id, column);
        return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "(not text)";
    }
    std::string Name() { return FTable->FieldByName("NAME")->AsString(); }

    // A control bound to Source1 and field.
    template <class T>
    T* Bound(const std::string& name, const std::string& field, int x, int y, int w, int h) {
        auto* c = Put<T>(name, x, y, w, h);
        c->SetDataSource(FSource);
        if (!field.empty()) c->SetDataField(field);
        return c;
    }

    TScratchFolder FFolder;
    std::string FPath = FFolder.File("people.db");
    TTable* FTable = nullptr;
    TDataSource* FSource = nullptr;
};

}  // namespace tamarin::testing
