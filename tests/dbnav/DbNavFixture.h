#pragma once
// A form on a headless session with a scratch SQLite file: people(ID, NAME,
// AGE) holding P1..Pn, a table on it and a data source.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/data/DataSource.h"
#include "host/data/SqliteDriver.h"
#include "host/data/Table.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {

class DbFormTest : public FormTest {
protected:
    DbFormTest() : FormTest(400, 300) {}

    void Sql(const std::string& sql, const TFieldValues& params = {}) { CreateSqliteDatabase(FPath)->Execute(sql, params); }
    std::vector<TFieldValues> Query(const std::string& sql) { return CreateSqliteDatabase(FPath)->Execute(sql); }
    std::int64_t CountRows(const std::string& table = "people") {
        return std::get<std::int64_t>(Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }
    // The NAME column in ID order, comma-separated, read from the file.
    std::string NamesInFile() {
        std::string out;
        for (const TFieldValues& row : Query("SELECT NAME FROM people ORDER BY ID"))
            out += (out.empty() ? "" : ",") + (IsNullValue(row[0]) ? std::string("<null>") : std::get<std::string>(row[0]));
        return out;
    }
    void MakePeople(int rows) {
        Sql("CREATE TABLE people (ID INTEGER PRIMARY KEY, NAME VARCHAR(20) NOT NULL, AGE INTEGER)");
        auto db = CreateSqliteDatabase(FPath);
        db->StartTransaction();
        for (int i = 1; i <= rows; ++i)
            db->Execute("INSERT INTO people (ID, NAME, AGE) VALUES (?, ?, ?)",
                        {std::int64_t(i), "P" + std::to_string(i), std::int64_t(20 + i)});
        db->Commit();
    }
    // A table on the scratch file, owned by the form, and a source showing it.
    TTable* NewTable(const std::string& tableName = "people") {
        auto* table = new TTable(FForm);
        table->SetDatabaseName(FPath);
        table->SetTableName(tableName);
        FTable = table;
        FSource = new TDataSource(FForm);
        FSource->SetDataSet(table);
        return table;
    }

    TScratchFolder FFolder;
    std::string FPath = FFolder.File("test.db");
    TTable* FTable = nullptr;
    TDataSource* FSource = nullptr;
};

}  // namespace tamarin::testing
