/*
 * Builds the example database twice at one path, then reads its customers, pictures and users
 * tables back through a single TTable, which is closed each time before it is pointed at the next
 * table.
 */
#include "host/data/ExampleDatabase.h"
#include "host/gdi/ImageCodecs.h"
#include "tests/data/DataFixture.h"

namespace tamarin::testing {
namespace {

using ExampleDatabase = DataTest;

TEST_F(ExampleDatabase, HoldsCustomersPicturesAndUsers) {
    MakeExampleDatabase(FPath);
    MakeExampleDatabase(FPath);  // made again over the old file
    TTable t(nullptr);
    t.SetDatabaseName(FPath);
    t.SetTableName("customers");
    t.SetIndexName("customers_city");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 24);
    EXPECT_EQ(t.FieldByName("CITY")->AsString(), "Eastby");
    EXPECT_EQ(t.FieldByName("SINCE")->DataType(), ftDate);
    EXPECT_EQ(t.FieldByName("ACTIVE")->DataType(), ftBoolean);
    EXPECT_EQ(t.FieldByName("NOTES")->DataType(), ftMemo);
    EXPECT_EQ(t.IndexDefs().Count(), 4);
    t.Close();

    // This index name was set for customers, so it is cleared before the table name changes and is
    // not carried over to pictures.
    t.SetIndexName("");
    t.SetTableName("pictures");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 4);
    TBytes png = t.FieldByName("PICTURE")->AsBytes();
    TDecodedImage image = DecodePng(TImageBytes(png.data(), png.size()));
    EXPECT_EQ(image.Surface.Width, 48);
    EXPECT_EQ(image.Surface.At(24, 24), 0x0000C0u);
    t.Close();

    t.SetTableName("users");
    t.SetIndexFieldNames("USERNAME");
    t.Open();
    // ASSERT ends the test if the key is not found, since the password read next means something
    // only on the found record.
    ASSERT_TRUE(t.FindKey({"ADMIN"}));
    EXPECT_EQ(t.FieldByName("PASSWORD")->AsString(), "SECRET");
}

}  // namespace
}  // namespace tamarin::testing
