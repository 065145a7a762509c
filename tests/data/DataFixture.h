#pragma once
// A scratch database for the data layer's tests: people(ID, NAME, AGE,
// SCORE, MEMBER, BORN, NOTES) with indexes on NAME and on (AGE, NAME), and a
// table open on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/data/DataSource.h"
#include "host/data/FieldDataLink.h"
#include "host/data/SqliteDriver.h"
#include "host/data/Table.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {

class DataTest : public ::testing::Test {
protected:
    // Runs statements of the test's own text on the scratch database.
    void Sql(const std::string& sql, const TFieldValues& params = {}) {
        auto db = CreateSqliteDatabase(FPath);
        db->Execute(sql, params);
    }
    std::vector<TFieldValues> Query(const std::string& sql, const TFieldValues& params = {}) {
        return CreateSqliteDatabase(FPath)->Execute(sql, params);
    }
    void MakePeople(int rows = 5) {
        Sql("CREATE TABLE people (ID INTEGER PRIMARY KEY, NAME VARCHAR(20) NOT NULL, AGE INTEGER, SCORE REAL, "
            "MEMBER BOOLEAN, BORN DATE, NOTES MEMO)");
        Sql("CREATE INDEX people_name ON people (NAME)");
        Sql("CREATE INDEX people_age_name ON people (AGE, NAME)");
        auto db = CreateSqliteDatabase(FPath);
        db->StartTransaction();
        for (int i = 1; i <= rows; ++i)
            db->Execute("INSERT INTO people (ID, NAME, AGE, SCORE, MEMBER, BORN) VALUES (?, ?, ?, ?, ?, ?)",
                        {std::int64_t(i), "P" + std::to_string(i), std::int64_t(20 + (i * 7) % 5), i * 1.5,
                         std::int64_t(i % 2), "2000-01-0" + std::to_string(1 + i % 9)});
        db->Commit();
    }
    TTable& OpenPeople() {
        FTable = std::make_unique<TTable>(nullptr);
        FTable->SetDatabaseName(FPath);
        FTable->SetTableName("people");
        FTable->Open();
        return *FTable;
    }
    std::string Names() {
        std::string out;
        for (FTable->First(); !FTable->Eof(); FTable->Next())
            out += (out.empty() ? "" : ",") + FTable->FieldByName("NAME")->AsString();
        return out;
    }

    TScratchFolder FFolder;
    std::string FPath = FFolder.File("test.db");
    std::unique_ptr<TTable> FTable;
};

}  // namespace tamarin::testing
