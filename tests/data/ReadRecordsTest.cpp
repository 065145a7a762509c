// Reading the records around the current one without moving: from the
// table's keyset window and pages past it, and by the dataset's own
// stepping (what a dataset without a window of its own gets).
#include <limits>

#include "tests/data/DataFixture.h"

namespace tamarin::testing {
namespace {

// A table that reads around by the base class's stepping.
class TSteppingTable : public TTable {
public:
    using TTable::TTable;

protected:
    std::vector<TFieldValues> InternalReadAround(std::size_t before, std::size_t after, std::size_t& first) override {
        return TDataSet::InternalReadAround(before, after, first);
    }
};

class ReadRecords : public DataTest, public ::testing::WithParamInterface<bool> {
protected:
    TTable& Open(const std::string& order) {
        FTable = GetParam() ? std::make_unique<TSteppingTable>(nullptr) : std::make_unique<TTable>(nullptr);
        FTable->SetDatabaseName(FPath);
        FTable->SetTableName("people");
        FTable->SetIndexFieldNames(order);
        FTable->Open();
        return *FTable;
    }
    // The names of a block, with where it starts: "-2:P5,P6,P7".
    std::string Shown(const TRecordBlock& block) {
        TField* name = FTable->FieldByName("NAME");
        std::string out = std::to_string(block.From) + ":";
        for (std::size_t i = 0; i < block.Records.size(); ++i)
            out += (i ? "," : "") + FTable->DisplayTextOf(*name, block.Records[i]);
        return out;
    }
    // What the block must hold, from the names in order and the current index.
    static std::string Expected(const std::vector<std::string>& names, int current, int from, int count) {
        const int begin = std::max(0, current + from);
        const int end = int(std::min(std::int64_t(names.size()), std::int64_t(current) + from + std::max(0, count)));
        std::string out = std::to_string(begin < end ? begin - current : 0) + ":";
        for (int i = begin; i < end; ++i) out += (i > begin ? "," : "") + names[std::size_t(i)];
        return out;
    }
};

TEST_P(ReadRecords, ReadsAroundTheCurrentRecordWithoutMovingOrTelling) {
    MakePeople(400);
    for (const std::string order : {"", "NAME"}) {
        SCOPED_TRACE("order '" + order + "'");
        TTable& t = Open(order);
        std::vector<std::string> names;
        for (t.First(); !t.Eof(); t.Next()) names.push_back(t.FieldByName("NAME")->AsString());
        ASSERT_EQ(names.size(), 400u);

        int events = 0;
        TDataSource source(nullptr);
        source.SetDataSet(&t);
        source.OnDataChange = [&](TObject*, TField*) { ++events; };
        t.BeforeScroll = t.AfterScroll = [&](TDataSet*) { ++events; };
        // Far from the window's pages in both directions, at both ends, and
        // ranges that are not around the current record at all.
        const struct {
            int Current, From, Count;
        } cases[] = {{0, -3, 7},    {0, 0, 1},     {0, 2, 3},     {0, 0, 0},   {150, -3, 7}, {150, -150, 400},
                     {150, -140, 5}, {150, 200, 70}, {150, 300, 5}, {399, -5, 10}, {399, 1, 4},  {250, -249, 1},
                     {150, 0, std::numeric_limits<int>::max()}, {150, std::numeric_limits<int>::min(), 2}};
        for (const auto& c : cases) {
            SCOPED_TRACE("at " + std::to_string(c.Current) + " from " + std::to_string(c.From) + " count " +
                         std::to_string(c.Count));
            t.BeforeScroll = t.AfterScroll = nullptr;
            t.First();
            t.MoveBy(c.Current);
            t.BeforeScroll = t.AfterScroll = [&](TDataSet*) { ++events; };
            const bool bof = t.Bof(), eof = t.Eof();
            events = 0;
            EXPECT_EQ(Shown(t.ReadRecords(c.From, c.Count)), Expected(names, c.Current, c.From, c.Count));
            EXPECT_EQ(events, 0);
            EXPECT_EQ(t.FieldByName("NAME")->AsString(), names[std::size_t(c.Current)]);
            EXPECT_EQ(t.Bof(), bof);
            EXPECT_EQ(t.Eof(), eof);
            // The window still steps from where it was.
            t.BeforeScroll = t.AfterScroll = nullptr;
            if (c.Current + 1 < 400) {
                t.Next();
                EXPECT_EQ(t.FieldByName("NAME")->AsString(), names[std::size_t(c.Current + 1)]);
            }
        }
        source.SetDataSet(nullptr);
    }
}

TEST_P(ReadRecords, AnEmptySetReadsNothingAndAnEditReadsAsStored) {
    MakePeople(3);
    TTable& t = Open("");
    t.Next();
    t.Edit();
    t.FieldByName("NAME")->SetAsString("Changed");
    EXPECT_EQ(Shown(t.ReadRecords(-1, 3)), "-1:P1,P2,P3");
    EXPECT_EQ(t.FieldByName("NAME")->AsString(), "Changed") << "the pending edit stays";
    EXPECT_EQ(t.State(), dsEdit);
    t.Cancel();
    Sql("DELETE FROM people");
    t.Refresh();
    EXPECT_TRUE(t.ReadRecords(-5, 10).Records.empty());
    t.Close();
    EXPECT_THROW(t.ReadRecords(0, 1), EDatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Window, ReadRecords, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Stepping, ReadRecords, ::testing::Values(true));

}  // namespace
}  // namespace tamarin::testing
