/*
 * Drives a month calendar on a form with simulated keys and clicks and checks its date, shown
 * month, events, pixels and stored text. The fixture gives each test the same start: 31 March 2024
 * selected, weeks beginning on Sunday and a clock set to noon on 21 December 2026. Both event
 * handlers append to one log, so a single comparison shows which events came and in what order.
 * Clicks aim at rectangles the calendar reports, so they follow its layout.
 */
#include "host/stdctrls/MonthCalendar.h"

#include <memory>

#include "host/core/DateUtils.h"
#include "host/core/FormFiles.h"
#include "tests/support/CodeHandlers.h"
#include "tests/support/FormFixture.h"
#include "tests/support/FormatSettingsScope.h"
#include "tests/support/PixelProbe.h"

namespace tamarin::testing {
namespace {

std::string Show(TDateTime v) { return FormatDateTime("yyyy-mm-dd", v); }

class MonthCalendarTest : public FormTest {
protected:
    MonthCalendarTest() : FormTest(400, 300) {}
    TCFormatSettingsScope FSettings;
    TMonthCalendar* FCal = nullptr;

    void SetUp() override {
        FormTest::SetUp();
        // StrToDate reads by these global settings, and the dates in the key table are written in
        // this form.
        ShortDateFormat = "yyyy-mm-dd";
        DateSeparator = '-';
        FClock.SetNow(EncodeDate(2026, 12, 21) + 0.5);
        FCal = Put<TMonthCalendar>("Cal", 10, 10, 0, 0);
        const TSize size = FCal->NaturalSize();
        FCal->SetBounds(10, 10, size.cx, size.cy);
        FCal->SetFirstDayOfWeek(dowSunday);
        FCal->SetDate(EncodeDate(2024, 3, 31));
        // Attached after the starting date is set, so that SetDate leaves nothing in the log.
        FCal->OnChange = [this](TObject*) { FLog.push_back("Change:" + Show(FCal->Date())); };
        FCal->OnClick = [this](TObject*) { FLog.push_back("Click"); };
        ShowForm();
    }
    void ClickCenter(const TRect& r) {
        ClickAt(FCal, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        // Time passes after each click, so two clicks on the same arrow do not fall at the same
        // moment.
        FClock.Advance(1000);
    }
    // Shifts a rectangle from the calendar's coordinates to the form's, which the pixel probe
    // reads.
    TRect InForm(const TRect& r) const {
        return {r.Left + FCal->Left(), r.Top + FCal->Top(), r.Right + FCal->Left(), r.Bottom + FCal->Top()};
    }
};

TEST_F(MonthCalendarTest, KeysMoveTheSelectionAndTellOnChange) {
    struct TCase {
        UINT Key;
        const char* Start;
        const char* Expected;
    };
    // The starts lie near month ends so that most moves cross one. Up and Down go by 7 days: 3
    // March less 7 is 25 February, and 26 February plus 7 is 4 March because 2024 has a 29th.
    const TCase cases[] = {
        {VK_LEFT, "2024-03-01", "2024-02-29"},  {VK_RIGHT, "2024-12-31", "2025-01-01"},
        {VK_UP, "2024-03-03", "2024-02-25"},    {VK_DOWN, "2024-02-26", "2024-03-04"},
        {VK_PRIOR, "2024-03-31", "2024-02-29"},  // the same day, cut to the shorter month
        {VK_NEXT, "2024-01-31", "2024-02-29"},  {VK_HOME, "2024-03-17", "2024-03-01"},
        {VK_END, "2023-02-10", "2023-02-28"},
    };
    FCal->SetFocus();
    Pump();
    for (const TCase& c : cases) {
        FCal->SetDate(StrToDate(c.Start));
        // Drops whatever SetDate may have logged, so the comparison below counts the key's own
        // event alone.
        FLog.clear();
        Key(c.Key);
        EXPECT_EQ(Show(FCal->Date()), c.Expected) << c.Start;
        std::uint16_t y, m, d;
        DecodeDate(FCal->Date(), y, m, d);
        EXPECT_EQ(FCal->ViewMonth(), m) << "the view follows the selection";
        EXPECT_EQ(FLog, Strings{std::string("Change:") + c.Expected});
    }
    // Return and Escape are not the calendar's on a form.
    FLog.clear();
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    EXPECT_TRUE(FLog.empty());
}

TEST_F(MonthCalendarTest, ClicksSelectDaysOfAnyShownMonthTheArrowsAndToday) {
    // March 2024 begins on a Friday: the grid starts on Sunday 25 February.
    EXPECT_EQ(Show(FCal->FirstVisibleDay()), "2024-02-25");
    ClickCenter(FCal->DayRect(EncodeDate(2024, 3, 12)));
    EXPECT_TRUE(FCal->Focused());
    EXPECT_EQ(FLog, (Strings{"Change:2024-03-12", "Click"}));

    FLog.clear();
    // 2 April is 37 days after 25 February, which puts it in the sixth week row, third column.
    ClickCenter(FCal->DayRect(EncodeDate(2024, 4, 2)));  // a trailing day goes to its month
    EXPECT_EQ(FCal->ViewMonth(), 4);
    ClickCenter(FCal->NextButtonRect());
    ClickCenter(FCal->NextButtonRect());
    EXPECT_EQ(FCal->ViewMonth(), 6);
    EXPECT_EQ(Show(FCal->Date()), "2024-04-02");  // browsing leaves the selection
    ClickCenter(FCal->TodayRect());
    EXPECT_EQ(Show(FCal->Date()), "2026-12-21");
    EXPECT_EQ(FCal->ViewMonth(), 12);
    // The two arrow clicks add a bare Click each, since browsing changes no date; choosing a day
    // or today logs Change before Click.
    EXPECT_EQ(FLog, (Strings{"Change:2024-04-02", "Click", "Click", "Click", "Change:2026-12-21", "Click"}));

    // The view stops at the last representable month.
    FCal->SetDate(EncodeDate(9999, 12, 1));
    ClickCenter(FCal->NextButtonRect());
    EXPECT_EQ(FCal->ViewYear(), 9999);
    EXPECT_EQ(FCal->ViewMonth(), 12);
}

TEST_F(MonthCalendarTest, FirstDayOfWeekShiftsTheColumns) {
    const TDateTime first = EncodeDate(2026, 12, 1);  // a Tuesday
    struct TCase {
        TCalDayOfWeek Dow;
        int Column;
        const char* Header;
    };
    // With Sunday as 0, Tuesday is 2 and its column is (2 - first day + 7) % 7: 2 from Sunday, 1
    // from Monday, 3 from Saturday. Header names the first column, not Tuesday's.
    for (const TCase& c : {TCase{dowSunday, 2, "Sun"}, TCase{dowMonday, 1, "Mon"}, TCase{dowSaturday, 3, "Sat"}}) {
        FCal->SetFirstDayOfWeek(c.Dow);
        FCal->SetDate(first);
        EXPECT_EQ(FCal->DayRect(first).Left, FCal->WeekdayRect(c.Column).Left) << c.Header;
        EXPECT_EQ(ShortDayNames[std::size_t(FCal->FirstWeekday())], c.Header);
    }
    const int locale = LocaleFirstDayOfWeek();
    // The value depends on the machine's locale, so only its range can be checked.
    EXPECT_TRUE(locale >= 0 && locale <= 6);
}

TEST_F(MonthCalendarTest, LimitsClampTheSelectionAndGrayTheDaysBeyondThem) {
    FCal->SetMinDate(EncodeDate(2024, 3, 10));
    FCal->SetMaxDate(EncodeDate(2024, 3, 20));
    // The starting 31 March lies past the new maximum and is pulled back to it.
    EXPECT_EQ(Show(FCal->Date()), "2024-03-20");
    FCal->SetFocus();
    Pump();
    FLog.clear();
    Key(VK_RIGHT);  // already at the maximum
    ClickCenter(FCal->DayRect(EncodeDate(2024, 3, 2)));  // grayed: not to be chosen
    EXPECT_EQ(Show(FCal->Date()), "2024-03-20");
    Key(VK_HOME);  // the first of the month, as near as the limit allows
    EXPECT_EQ(Show(FCal->Date()), "2024-03-10");
    // Right at the maximum logs nothing, while the grayed day still reports its Click without a
    // Change.
    EXPECT_EQ(FLog, (Strings{"Click", "Change:2024-03-10"}));

    Pump();
    TPixelProbe p(FForm);
    const TRect beyond = InForm(FCal->DayRect(EncodeDate(2024, 3, 25)));
    // Neither the 15th nor the 25th is selected, so both show their plain text colours.
    const TRect within = InForm(FCal->DayRect(EncodeDate(2024, 3, 15)));
    EXPECT_GT(p.Count(beyond, clGrayText), 0);
    EXPECT_EQ(p.Count(beyond, clWindowText), 0);
    EXPECT_GT(p.Count(within, clWindowText), 0);
    const TRect selected = InForm(FCal->DayRect(EncodeDate(2024, 3, 10)));
    // Two rows down, clear of the focus rectangle's top line, which runs one row below the cell's
    // edge.
    EXPECT_EQ(p.At(selected.Left + 3, selected.Top + 2), Rgb(clHighlight));
    // The focused calendar dots a focus rectangle just inside the selected cell.
    EXPECT_GT(p.Count({selected.Left + 1, selected.Top + 1, selected.Right - 1, selected.Top + 2}, clHighlight), 0);
    // Some but not all of that line's pixels keep the highlight colour, which tells dots from a
    // solid line or none.
    EXPECT_LT(p.Count({selected.Left + 1, selected.Top + 1, selected.Right - 1, selected.Top + 2}, clHighlight),
              selected.Right - selected.Left - 2);
    // The standalone calendar has a sunken edge.
    EXPECT_EQ(p.At(FCal->Left(), FCal->Top() + 20), Rgb(clBtnShadow));
}

TEST_F(MonthCalendarTest, FormFileRoundTrip) {
    FCal->SetDate(EncodeDate(2025, 7, 4));
    FCal->SetMaxDate(EncodeDate(2026, 1, 1));
    FCal->SetFirstDayOfWeek(dowMonday);
    FCal->SetShowTodayCircle(false);
    ClearHandlersAssignedInCode(*FForm);
    const std::string text = WriteComponentText(*FForm);
    // Dates are stored as day numbers counted from 30 December 1899; 4 July 2025 is day 45842.
    EXPECT_NE(text.find("    Date = 45842.0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    FirstDayOfWeek = dowMonday\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    ShowTodayCircle = False\n"), std::string::npos) << text;
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* cal = dynamic_cast<TMonthCalendar*>(again->FindComponent("Cal"));
    ASSERT_TRUE(cal);
    EXPECT_EQ(cal->Date(), EncodeDate(2025, 7, 4));
    EXPECT_EQ(cal->FirstDayOfWeek(), dowMonday);
    // Writing the loaded form again also covers what is not compared one by one, such as MaxDate.
    EXPECT_EQ(WriteComponentText(*again), text);
}

}  // namespace
}  // namespace tamarin::testing
