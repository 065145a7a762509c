// The example form files stay readable as the library changes: each loads,
// writes back byte for byte, and a form among them shows something.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/FormFiles.h"
#include "data/KELTDBLabel.h"
#include "host/data/ExampleDatabase.h"
#include "host/data/Table.h"
#include "host/gdi/Colors.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin {
namespace {

namespace fs = std::filesystem;

// The data-aware examples name examples/data/example.db relative to the
// folder they run in (the build folder in the main job): here a scratch
// folder with the example database made in it.
class TExampleDatabaseFolder {
public:
    TExampleDatabaseFolder() : FPrevious(fs::current_path()) {
        fs::create_directories(FScratch.Path() / "examples" / "data");
        MakeExampleDatabase(FScratch.File("examples/data/example.db"));
        fs::current_path(FScratch.Path());
    }
    ~TExampleDatabaseFolder() { fs::current_path(FPrevious); }

private:
    testing::TScratchFolder FScratch;
    fs::path FPrevious;
};

TEST(Examples, EveryExampleFormLoadsWritesBackAndShows) {
    const TExampleDatabaseFolder data;
    // The test's own application (the global one would outlive the test).
    TApplication app(nullptr);
    int forms = 0, files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TAMARIN_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".tfm") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        THeadlessBackend backend;
        TFormReadOptions options;
        options.Resolver = AcceptAnyHandler();
        std::unique_ptr<TComponent> root(LoadFormFile(entry.path().string(), &app, options));
        EXPECT_EQ(WriteComponentText(*root), text);
        auto* form = dynamic_cast<TCustomForm*>(root.get());
        if (!form) continue;
        ++forms;
        form->Show();
        const TSurface shown = backend.CaptureForm(form);
        const auto face = std::uint32_t(ColorToRGB(form->Color()));
        int other = 0;
        for (std::uint32_t px : shown.Pixels) other += (px & 0xFFFFFF) != face;
        EXPECT_GT(other, int(shown.Pixels.size()) / 20) << "the form's controls cover part of it";
    }
    EXPECT_GE(files, 4);
    EXPECT_GE(forms, 3);
}

// The customers example shows rows of the example database: the label the
// first name in name order, the grid the table's rows.
TEST(Examples, TheCustomersFormShowsTheExampleDatabase) {
    const TExampleDatabaseFolder data;
    TApplication app(nullptr);
    THeadlessBackend backend;
    TFormReadOptions options;
    options.Resolver = AcceptAnyHandler();
    std::unique_ptr<TComponent> root(
        LoadFormFile((fs::path(TAMARIN_SOURCE_DIR) / "examples" / "Customers.tfm").string(), &app, options));
    auto* table = dynamic_cast<TTable*>(root->FindComponent("CustomersTable"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->Active());
    EXPECT_GT(table->RecordCount(), 3);
    const std::string first = table->FieldByName("NAME")->AsString();
    EXPECT_FALSE(first.empty());
    auto* label = dynamic_cast<TKELDBLabel*>(root->FindComponent("NameLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), first);
    table->Next();
    EXPECT_NE(label->Caption(), first) << "the label follows the table";
}

}  // namespace
}  // namespace tamarin
