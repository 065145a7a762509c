/*
 * Writes and reads single fields of a one-row table with columns of different declared types, and
 * checks conversions, refusals and display text. SetUp leaves the table in edit state on that row,
 * so a test can assign through F() at once. Tests that look at what reached the file post first
 * and then read the row with a plain SELECT, apart from the field's own conversions.
 */
#include <cmath>

#include "host/core/DateUtils.h"
#include "tests/data/DataFixture.h"
#include "tests/support/FormatSettingsScope.h"

namespace tamarin::testing {
namespace {

class Fields : public DataTest {
protected:
    void SetUp() override {
        Sql("CREATE TABLE kinds (ID INTEGER PRIMARY KEY, S VARCHAR(5), I INTEGER, F REAL, B BOOLEAN, D DATE, "
            "T TIME, DT DATETIME, M MEMO, G GRAPHIC)");
        // Only ID gets a value, so the other columns start out null, which NullReadsAsEmptyOrZero
        // relies on.
        Sql("INSERT INTO kinds (ID) VALUES (1)");
        FTable = std::make_unique<TTable>(nullptr);
        FTable->SetDatabaseName(FPath);
        FTable->SetTableName("kinds");
        FTable->Open();
        // A test that changes the row with SQL has to cancel this edit first, as
        // StoredTextTheAffinityAllowedStillReadsStrictly does.
        FTable->Edit();
    }
    TField* F(const char* name) { return FTable->FieldByName(name); }
};

TEST_F(Fields, KindsComeFromTheDeclaredTypes) {
    // D and DT share one class, so the class name alone does not tell a date from a date with
    // time; the data types checked after the loop do that for D and T.
    const std::pair<const char*, const char*> kinds[] = {
        {"S", "TStringField"},  {"I", "TIntegerField"},  {"F", "TFloatField"},
        {"B", "TBooleanField"}, {"D", "TDateTimeField"}, {"DT", "TDateTimeField"},
        {"M", "TMemoField"},    {"G", "TGraphicField"},
    };
    for (auto [name, cls] : kinds) EXPECT_EQ(F(name)->ClassName(), cls) << name;
    EXPECT_EQ(F("D")->DataType(), ftDate);
    EXPECT_EQ(F("T")->DataType(), ftTime);
    EXPECT_EQ(F("I")->Alignment(), taRightJustify);
    EXPECT_EQ(F("S")->Alignment(), taLeftJustify);
    EXPECT_EQ(F("S")->DisplayLabel(), "S");
    F("S")->SetDisplayLabel("Short");
    EXPECT_EQ(F("S")->DisplayLabel(), "Short");
}

TEST_F(Fields, NullReadsAsEmptyOrZero) {
    for (const char* name : {"S", "I", "F", "B", "D", "DT", "M"}) {
        EXPECT_TRUE(F(name)->IsNull()) << name;
        EXPECT_EQ(F(name)->AsString(), "") << name;
    }
    EXPECT_EQ(F("I")->AsInteger(), 0);
    EXPECT_EQ(F("F")->AsFloat(), 0.0);
    EXPECT_FALSE(F("B")->AsBoolean());
    EXPECT_EQ(F("D")->AsDateTime(), 0.0);
    EXPECT_EQ(F("M")->DisplayText(), "(memo)");
}

// A text written to a field, and what the field reads back as text, or
// that the write raises EConvertError.
struct TTextCase {
    const char* field;
    const char* written;
    const char* read;  // nullptr: the write is refused
};

TEST_F(Fields, TextConversionsAreStrict) {
    const TTextCase cases[] = {
        {"I", "42", "42"},         {"I", " -7 ", "-7"},      {"I", "abc", nullptr},   {"I", "1.5", nullptr},
        {"I", "12abc", nullptr},   {"I", "0x10", nullptr},   {"I", "+5", "5"},        {"F", "2.5", "2.5"},
        {"F", "1e3", "1000"},      {"F", "abc", nullptr},    {"F", "nan", nullptr},   {"F", "inf", nullptr},
        {"F", "1,5", nullptr},     {"B", "true", "True"},    {"B", "F", "False"},     {"B", "yes", "True"},
        {"B", "maybe", nullptr},   {"S", "hello", "hello"},
    };
    for (const TTextCase& c : cases) {
        if (c.read) {
            F(c.field)->SetAsString(c.written);
            EXPECT_EQ(F(c.field)->AsString(), c.read) << c.field << " " << c.written;
        } else {
            F(c.field)->SetAsString("");
            EXPECT_THROW(F(c.field)->SetAsString(c.written), EConvertError) << c.field << " " << c.written;
            EXPECT_TRUE(F(c.field)->IsNull()) << "a refused write changed " << c.field;
        }
    }
}

TEST_F(Fields, NumbersOutOfRangeAndWrongKindsRaise) {
    // Twenty digits go past the 64-bit range, so the text is a well-formed number and fails on its
    // size, not on its form.
    EXPECT_THROW(F("I")->SetAsString("99999999999999999999"), ERangeError);
    // 2^40 is 1099511627776, which fits a 64-bit value but not a 32-bit one. The write is
    // therefore accepted and only the narrower AsInteger raises.
    F("I")->SetAsLargeInt(std::int64_t(1) << 40);
    EXPECT_THROW(F("I")->AsInteger(), ERangeError);
    // An integer field takes a float only when it is whole: 2.5 is refused, while 3.0 is stored as
    // 3.
    EXPECT_THROW(F("I")->SetAsFloat(2.5), EConvertError);
    F("I")->SetAsFloat(3.0);
    EXPECT_EQ(F("I")->AsInteger(), 3);
    EXPECT_THROW(F("F")->SetAsFloat(std::nan("")), EConvertError);
    EXPECT_THROW(F("B")->SetAsInteger(2), EConvertError);
    EXPECT_THROW(F("G")->AsFloat(), EDatabaseError);
    EXPECT_THROW(F("I")->AsDateTime(), EDatabaseError);
    // Seven characters against the five that VARCHAR(5) declares.
    EXPECT_THROW(F("S")->SetAsString("toolong"), EDatabaseError);
    F("S")->SetAsString("fünf!");  // five characters, more bytes
    EXPECT_EQ(F("S")->AsString(), "fünf!");
}

TEST_F(Fields, StoredTextTheAffinityAllowedStillReadsStrictly) {
    // The edit begun in SetUp is dropped first, so that the values read after Refresh are those
    // the UPDATE stored and not a pending edit.
    FTable->Cancel();
    // SQLite's column affinity converts text only when it looks like a number, so 'abc' stays text
    // even in an INTEGER column. AsString returns such text as it is, while the typed reads raise.
    Sql("UPDATE kinds SET I = 'abc', B = 'x', D = 'someday'");
    FTable->Refresh();
    EXPECT_EQ(F("I")->AsString(), "abc");
    EXPECT_THROW(F("I")->AsInteger(), EConvertError);
    EXPECT_THROW(F("B")->AsBoolean(), EConvertError);
    EXPECT_EQ(F("D")->AsString(), "someday");
    EXPECT_THROW(F("D")->AsDateTime(), EConvertError);
}

TEST_F(Fields, DatesAreStoredAsIsoTextAndReadBack) {
    TCFormatSettingsScope scope;
    FormatSettings.ShortDateFormat = "yyyy/mm/dd";
    FormatSettings.DateSeparator = '/';
    // The value carries 13:00 as well, but a DATE column keeps only the day: the stored text is
    // 2024-02-29, and reading it back gives midnight of that day.
    F("D")->SetAsDateTime(EncodeDateTime(2024, 2, 29, 13, 0, 0, 0));
    F("T")->SetAsDateTime(EncodeTime(13, 45, 30, 250));
    // Text in ISO form is accepted here although ShortDateFormat has just been set to slashes;
    // further down, D accepts the slash form too.
    F("DT")->SetAsString("2001-12-31 23:59:58");
    FTable->Post();
    auto row = Query("SELECT D, T, DT FROM kinds")[0];
    EXPECT_EQ(std::get<std::string>(row[0]), "2024-02-29");
    EXPECT_EQ(std::get<std::string>(row[1]), "13:45:30.250");
    EXPECT_EQ(std::get<std::string>(row[2]), "2001-12-31 23:59:58");
    EXPECT_EQ(F("D")->AsDateTime(), EncodeDate(2024, 2, 29));
    EXPECT_EQ(F("D")->AsString(), "2024/02/29");  // shown in the locale's format
    FTable->Edit();
    F("D")->SetAsString("2023/01/05");
    EXPECT_EQ(F("D")->AsDateTime(), EncodeDate(2023, 1, 5));
    // February 2024 ends on the 29th, so this text names no existing day.
    EXPECT_THROW(F("D")->SetAsString("2024-02-30"), EConvertError);
}

TEST_F(Fields, BlobsAndMemosKeepTheirBytes) {
    // The zero byte in the middle would cut the data short wherever it was handled as a C string;
    // the size of 8 checked below counts the bytes after it too.
    TBytes png = {0x89, 'P', 'N', 'G', 0, 1, 2, 0xFF};
    F("G")->SetAsBytes(png);
    F("M")->SetAsString("line 1\r\nline 2");
    FTable->Post();
    EXPECT_EQ(F("G")->AsBytes(), png);
    EXPECT_EQ(static_cast<TBlobField*>(F("G"))->BlobSize(), 8);
    EXPECT_EQ(F("G")->DisplayText(), "(GRAPHIC)");
    EXPECT_EQ(F("M")->AsString(), "line 1\r\nline 2");
    // A memo with content shows its kind in capitals; the null memo in NullReadsAsEmptyOrZero
    // shows "(memo)".
    EXPECT_EQ(F("M")->DisplayText(), "(MEMO)");
    // typeof reports the storage class of the value itself, not the declared column type, so this
    // shows that the memo was bound as text and the graphic as a blob.
    auto stored = Query("SELECT typeof(G), typeof(M) FROM kinds")[0];
    EXPECT_EQ(std::get<std::string>(stored[0]), "blob");
    EXPECT_EQ(std::get<std::string>(stored[1]), "text");
}

TEST_F(Fields, ValidCharactersFollowTheKind) {
    EXPECT_TRUE(F("I")->IsValidChar('7'));
    EXPECT_TRUE(F("I")->IsValidChar('-'));
    EXPECT_FALSE(F("I")->IsValidChar('a'));
    EXPECT_FALSE(F("I")->IsValidChar('.'));
    EXPECT_TRUE(F("F")->IsValidChar('.'));
    EXPECT_TRUE(F("F")->IsValidChar('e'));
    EXPECT_FALSE(F("F")->IsValidChar('x'));
    EXPECT_TRUE(F("S")->IsValidChar('x'));
    EXPECT_FALSE(F("S")->IsValidChar('\n'));
    EXPECT_TRUE(F("M")->IsValidChar('\n'));
    // Code points as typed: text takes any character, numbers only ASCII.
    const struct {
        const char* Field;
        char32_t Ch;
        bool Valid;
    } points[] = {
        {"I", U'7', true},       {"I", U'\u0663', false}, {"F", U'e', true},      {"F", U'\u03C0', false},
        {"S", U'\u00E9', true},  {"S", U'\u20AC', true},  {"S", U'\U0001F600', true}, {"S", U'\n', false},
        {"S", 0x7F, false},      {"S", 0xD800, false},    {"S", 0x110000, false}, {"M", U'\t', true},
        {"M", U'\u4E2D', true},
    };
    // The code point is printed in hex because some cases have no character to show, such as
    // 0xD800, a lone surrogate, and 0x110000, one past the last code point.
    for (const auto& p : points)
        EXPECT_EQ(F(p.Field)->IsValidChar(p.Ch), p.Valid) << p.Field << " U+" << std::hex << std::uint32_t(p.Ch);
}

}  // namespace
}  // namespace tamarin::testing
