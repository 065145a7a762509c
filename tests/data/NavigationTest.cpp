#include "tests/data/DataFixture.h"

namespace tamarin::testing {
namespace {

using Navigation = DataTest;

TEST_F(Navigation, OpensAndReadsInNaturalOrder) {
    MakePeople(3);
    TTable& t = OpenPeople();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_TRUE(t.Bof());
    EXPECT_FALSE(t.Eof());
    EXPECT_EQ(t.FieldByName("name")->AsString(), "P1");
    EXPECT_EQ(t.FieldByName("AGE")->AsInteger(), 22);
    EXPECT_EQ(Names(), "P1,P2,P3");
    EXPECT_EQ(t.RecordCount(), 3);
}

}  // namespace
}  // namespace tamarin::testing
