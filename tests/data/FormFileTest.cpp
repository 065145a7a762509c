/*
 * Loads tables and data sources from form-file text and checks that properties, links and events
 * take effect, and that the components can be written out and loaded again. The text holds event
 * handlers only as names; a TEventTable maps those names to lambdas, and its resolver is handed to
 * each load that needs them. The remaining tests cover how a database name is turned into a path,
 * including one that leads to no file.
 */
#include "host/core/FormFiles.h"
#include "tests/data/DataFixture.h"

namespace tamarin::testing {
namespace {

using DataFormFiles = DataTest;

TEST_F(DataFormFiles, TableAndSourceRoundTripAndActiveOpensAfterLoading) {
    MakePeople(3);
    // Active comes before DatabaseName and TableName here, so a table that opened as soon as this
    // property was read would not yet know what to open. The load has to hold the opening back
    // until the other properties are set.
    const std::string text = "object Data1: TDataModule\n"
                             "  object Table1: TTable\n"
                             "    Active = True\n"
                             "    DatabaseName = " + FormQuoteString(FPath) + "\n"
                             "    TableName = 'people'\n"
                             "    IndexFieldNames = 'NAME'\n"
                             "    ReadOnly = True\n"
                             "    AfterOpen = Data1Opened\n"
                             "  end\n"
                             "  object Source1: TDataSource\n"
                             "    AutoEdit = False\n"
                             "    DataSet = Table1\n"
                             "    OnStateChange = Data1State\n"
                             "  end\n"
                             "end\n";
    int opened = 0, states = 0;
    TEventTable events;
    events.Add("Data1Opened", TDataSetNotifyEvent([&](TDataSet*) { ++opened; }));
    events.Add("Data1State", TNotifyEvent([&](TObject*) { ++states; }));
    std::unique_ptr<TComponent> root(ReadComponentText(text, nullptr, {events.Resolver()}));
    auto* table = dynamic_cast<TTable*>(root->FindComponent("Table1"));
    auto* source = dynamic_cast<TDataSource*>(root->FindComponent("Source1"));
    ASSERT_TRUE(table && source);
    EXPECT_TRUE(table->Active());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(states, 1);
    EXPECT_EQ(source->DataSet(), table);
    EXPECT_EQ(source->State(), dsBrowse);
    EXPECT_FALSE(source->AutoEdit());
    EXPECT_FALSE(table->CanModify());
    table->Last();
    EXPECT_EQ(table->FieldByName("NAME")->AsString(), "P3");

    const std::string written = WriteComponentText(*root);
    EXPECT_NE(written.find("Active = True"), std::string::npos);
    EXPECT_NE(written.find("DataSet = Table1"), std::string::npos);
    EXPECT_EQ(written.find("Exclusive"), std::string::npos);  // the default is left out
    // root still has its table open at this point, so this load opens a second table on the same
    // file.
    std::unique_ptr<TComponent> again(ReadComponentText(written, nullptr, {events.Resolver()}));
    // The second writing is compared with the first and not with the hand-written text, so the
    // writer may choose its own property order and leave out defaults as long as its output is
    // stable.
    EXPECT_EQ(WriteComponentText(*again), written);
    EXPECT_TRUE(dynamic_cast<TTable*>(again->FindComponent("Table1"))->Active());
}

TEST_F(DataFormFiles, MissingDatabaseFailsTheLoad) {
    const std::string text = "object Data1: TDataModule\n"
                             "  object Table1: TTable\n"
                             "    Active = True\n"
                             "    DatabaseName = " + FormQuoteString(FFolder.File("none.db")) + "\n"
                             "    TableName = 'people'\n"
                             "  end\n"
                             "end\n";
    EXPECT_THROW(ReadComponentText(text, nullptr), Exception);
    // SQLite's plain open creates a missing file, so the exception alone would not show that the
    // folder was left as it was.
    EXPECT_FALSE(std::filesystem::exists(FFolder.File("none.db")));
}

TEST_F(DataFormFiles, RelativeDatabaseNameIsTakenFromTheCurrentFolder) {
    MakePeople(1);
    // The current folder belongs to the whole process, so it must be put back even if the test
    // leaves early. The member initializer saves it before the constructor body changes it, and
    // the destructor restores it. Since here is declared before t, the table is destroyed first.
    struct TCurrentFolder {
        std::filesystem::path saved = std::filesystem::current_path();
        explicit TCurrentFolder(const std::filesystem::path& to) { std::filesystem::current_path(to); }
        ~TCurrentFolder() { std::filesystem::current_path(saved); }
    } here(FFolder.Path());
    TTable t(nullptr);
    t.SetDatabaseName("test.db");
    t.SetTableName("people");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 1);
}

}  // namespace
}  // namespace tamarin::testing
