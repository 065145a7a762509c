/*
 * Exercises a date picker bound to a column of the people table: it shows each record's date,
 * writes a picked day back and leaves a read-only table alone. SetUp binds the picker to BORN
 * while the table is closed, so each test opens the table itself after setting what it needs.
 * Picking goes through key presses on a shown form, and what was posted is read back over a
 * separate connection.
 */
#include "data/KELTDBDatePicker.h"
#include "host/core/DateUtils.h"
#include "host/core/FormFiles.h"
#include "host/user/VirtualKeys.h"
#include "tests/dbforms/DBFormsFixture.h"

namespace tamarin::testing {
namespace {

class DBDatePickerTest : public DBFormsTest {
protected:
    TKELDBDatePicker* FPicker = nullptr;
    void SetUp() override {
        FPicker = Put<TKELDBDatePicker>("Picker1", 10, 10, 150, 24);
        FPicker->SetDataSource(FSource);
        FPicker->SetDataField("BORN");
    }
    // The user opens the calendar, moves a day on and takes it.
    void PickNextDay() {
        FPicker->SetFocus();
        Pump();
        Key(VK_F4);
        Key(VK_RIGHT);
        Key(VK_RETURN);
    }
};

TEST_F(DBDatePickerTest, ShowsEachRecordsDateAlsoOverAReadOnlyTable) {
    for (bool readOnly : {false, true}) {
        // The table is closed while its read-only flag changes; on the first pass it is closed
        // already.
        FTable->Close();
        FTable->SetReadOnly(readOnly);
        FTable->Open();
        GoTo(1);
        EXPECT_EQ(FPicker->DateTime(), EncodeDate(2001, 2, 3)) << readOnly;
        GoTo(2);  // NULL
        EXPECT_EQ(FPicker->DateTime(), 0.0) << readOnly;
        GoTo(3);
        EXPECT_EQ(FPicker->DateTime(), EncodeDate(1999, 12, 31)) << readOnly;
    }
    FPicker->SetDataField("");
    // Record 3 was showing its date, so taking the field away must clear the picker to 0.0, the
    // value a NULL also gives.
    EXPECT_EQ(FPicker->DateTime(), 0.0);
}

TEST_F(DBDatePickerTest, PickingInBrowseModeEditsTheRecordAndKeepsThePickedDate) {
    FTable->Open();
    ShowForm();
    GoTo(1);
    PickNextDay();
    EXPECT_EQ(FTable->State(), dsEdit);
    EXPECT_EQ(FPicker->DateTime(), EncodeDate(2001, 2, 4));
    EXPECT_EQ(FTable->FieldByName("BORN")->AsDateTime(), EncodeDate(2001, 2, 4));
    Key(VK_TAB);
    FTable->Post();
    EXPECT_EQ(Stored("BORN", 1), TFieldValue(std::string("2001-02-04")));
}

TEST_F(DBDatePickerTest, ADateTimeFieldKeepsItsTimeOfDay) {
    FPicker->SetDataField("SEEN");
    FTable->Open();
    ShowForm();
    GoTo(1);
    EXPECT_EQ(FPicker->DateTime(), EncodeDateTime(2020, 5, 6, 18, 30, 0, 0));
    PickNextDay();
    // Only the day moves, from the 6th to the 7th; 18:30 comes from the field's old value.
    EXPECT_EQ(FTable->FieldByName("SEEN")->AsDateTime(), EncodeDateTime(2020, 5, 7, 18, 30, 0, 0));
    FTable->Post();
    // The row was inserted with a T between date and time, but Post writes a space.
    EXPECT_EQ(Stored("SEEN", 1), TFieldValue(std::string("2020-05-07 18:30:00")));
}

TEST_F(DBDatePickerTest, AReadOnlyTableIsNotWritten) {
    FTable->SetReadOnly(true);
    FTable->Open();
    ShowForm();
    GoTo(1);
    PickNextDay();
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(FTable->FieldByName("BORN")->AsDateTime(), EncodeDate(2001, 2, 3));
}

TEST_F(DBDatePickerTest, FormFileRoundTripLeavesTheValueToTheField) {
    FTable->Open();
    GoTo(1);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("DataField = 'BORN'"), std::string::npos) << text;
    // The date belongs to the current record, so it must not be saved as a property of the picker.
    EXPECT_EQ(text.find("DateTime ="), std::string::npos) << text;
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* picker = dynamic_cast<TKELDBDatePicker*>(again->FindComponent("Picker1"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->DataSource(), again->FindComponent("Source1"));
    EXPECT_EQ(picker->DataField(), "BORN");
    EXPECT_EQ(WriteComponentText(*again), text);
}

}  // namespace
}  // namespace tamarin::testing
