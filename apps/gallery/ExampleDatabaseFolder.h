#pragma once
// The example database in a fresh temporary folder, removed with its owner
// (a component of the page's form), for sections that show data-aware
// controls.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/core/Classes.h"
#include "host/core/Exceptions.h"
#include "host/data/ExampleDatabase.h"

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

}  // namespace tamarin::gallery
