#pragma once
// The example database in a fresh temporary folder, removed with its owner
// (a component of the page's form), for sections that show data-aware
// controls.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/core/Classes.h"
#include "host/core/Exceptions.h"
#include "host/data/DataSource.h"
#include "host/data/ExampleDatabase.h"
#include "host/data/Table.h"

namespace tamarin::gallery {

class TExampleDatabaseFolder : public TComponent {
public:
    explicit TExampleDatabaseFolder(TComponent* AOwner) : TComponent(AOwner) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamarin-example-db-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw EInOutError("Cannot make a folder for the example database");
        FFolder = pattern;
        MakeExampleDatabase(Path());
    }
    ~TExampleDatabaseFolder() override {
        std::error_code ignored;
        std::filesystem::remove_all(FFolder, ignored);
    }
    std::string Path() const { return (FFolder / "example.db").string(); }

private:
    std::filesystem::path FFolder;
};

// A table of the example database, open, and a data source on it, both
// owned by form; the database's temporary folder goes with the table.
inline TDataSource* OpenExampleTable(TComponent& form, const std::string& tableName) {
    auto* table = new TTable(&form);
    auto* database = new TExampleDatabaseFolder(table);
    table->SetDatabaseName(database->Path());
    table->SetTableName(tableName);
    table->Open();
    auto* source = new TDataSource(&form);
    source->SetDataSet(table);
    return source;
}

}  // namespace tamarin::gallery
