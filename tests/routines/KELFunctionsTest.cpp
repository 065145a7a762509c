/*
 * Exercises date and time routines: calendar arithmetic, differences and counts, parsing by a
 * given field order, and the default format and mask. Most tests run a table of cases through a
 * routine, with edge dates, extreme int counts, NaN and huge doubles among them, while two sweep
 * many dates against a separate computation. Tests that set the clock or change the global format
 * settings use the KELDates fixture, which fixes today and puts the settings back afterwards.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "host/core/DateUtils.h"
#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"
#include "routines/KELFunctions.h"

using namespace tamarin;

namespace {

// A date is a whole number of days and the time of day is the fraction, so D(...) + 0.75 is 18:00
// on that date and + 1 is the next day.
TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
TDateTime T(int h, int m, int s, int ms = 0) { return EncodeTime(h, m, s, ms); }
// One millisecond as a fraction of a day; comparisons of times allow a tenth of it.
constexpr double kMs = 1.0 / 86400000.0;

// The month-by-month carrying of the surplus days, step by step, as the
// reference for the arithmetic in KELIncDate.
TDateTime SteppedIncDate(TDateTime date, int days, int months, int years) {
    std::uint16_t y0, m0, d0;
    DecodeDate(date, y0, m0, d0);
    // Division and remainder both keep the sign, so -13 months give -1 year and -1 month. m then
    // lies between -10 and 23, and a single carry either way brings it back to 1 to 12.
    int y = y0 + years + months / 12;
    int m = m0 + months % 12;
    if (m < 1) { m += 12; --y; }
    else if (m > 12) { m -= 12; ++y; }
    int d = d0 + days;
    // Borrows the length of the month before until the day is positive: 1 March 2001 less 30 days
    // starts at -29, February adds 28 for -1, and January adds 31 for 30 January.
    while (d < 1) {
        if (--m < 1) { m = 12; --y; }
        d = KELDaysPerMonth(y, m) + d;
    }
    // Days past the month's end run on and are not clamped: 31 January 2001 plus a month is day 31
    // of February, and 31 - 28 makes it 3 March.
    while (d > KELDaysPerMonth(y, m)) {
        d -= KELDaysPerMonth(y, m);
        if (++m > 12) { m = 1; ++y; }
    }
    return EncodeDate(y, m, d);
}

// Saves and restores the settings the routines read; today is fixed.
class KELDates : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before anything is set, so that TearDown brings back the values from before the
        // fixture.
        FSaved = FormatSettings;
        FSavedFourDigits = FourDigitYear;
        DateSeparator = '/';
        ShortDateFormat = "dd/mm/yyyy";
    }
    void TearDown() override {
        FormatSettings = FSaved;
        FourDigitYear = FSavedFourDigits;
    }

    // Declared before the scope that refers to it, so it is built first and destroyed last. Its
    // year, 2024, is what parsing fills in when a text has none.
    TManualClock FClock{EncodeDateTime(2024, 6, 15, 9, 0, 0, 0)};
    TClockScope FScope{FClock};

private:
    TFormatSettings FSaved;
    bool FSavedFourDigits = false;
};

}  // namespace

TEST(KELFunctions, LeapYearsAndMonthLengths) {
    // Negative years follow the same divisibility rule: -100 is a century that 400 does not
    // divide, while INT_MIN, -2147483648, divides by 4 but not by 100 and so is leap.
    struct Case { int year; bool leap; };
    for (Case c : {Case{2000, true}, {1900, false}, {2004, true}, {2001, false}, {0, true}, {-4, true},
                   {-100, false}, {-400, true}, {INT_MIN, true}, {INT_MAX, false}})
        EXPECT_EQ(KELIsLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(KELDaysPerMonth(2000, 2), 29);
    EXPECT_EQ(KELDaysPerMonth(1900, 2), 28);
    EXPECT_EQ(KELDaysPerMonth(2001, 12), 31);
    EXPECT_EQ(KELDaysPerMonth(2001, 4), 30);
    for (int month : {0, 13, -1, INT_MIN, INT_MAX}) EXPECT_THROW(KELDaysPerMonth(2001, month), ERangeError) << month;
}

TEST_F(KELDates, MonthsRelativeToToday) {
    struct Case { TDateTime today, next, firstPrev, lastPrev; };
    const Case cases[] = {
        {D(2023, 12, 15), D(2024, 1, 1), D(2023, 11, 1), D(2023, 11, 30)},
        {D(2024, 1, 10), D(2024, 2, 1), D(2023, 12, 1), D(2023, 12, 31)},
        {D(2024, 3, 31), D(2024, 4, 1), D(2024, 2, 1), D(2024, 2, 29)},
        {D(2023, 3, 1), D(2023, 4, 1), D(2023, 2, 1), D(2023, 2, 28)},
    };
    for (const Case& c : cases) {
        // The 0.7 gives the clock a time of day, which must not show in the results, as they are
        // compared with whole dates.
        FClock.SetNow(c.today + 0.7);
        EXPECT_EQ(KELFirstDayOfNextMonth(), c.next);
        EXPECT_EQ(KELFirstDayOfPrevMonth(), c.firstPrev);
        EXPECT_EQ(KELLastDayOfPrevMonth(), c.lastPrev);
    }
    // The next month would lie in year 10000, past the last date that can be encoded.
    FClock.SetNow(D(9999, 12, 5));
    EXPECT_THROW(KELFirstDayOfNextMonth(), EConvertError);
}

TEST(KELFunctions, ExtractParts) {
    TDateTime v = EncodeDateTime(2001, 3, 4, 23, 59, 0, 0);
    EXPECT_EQ(KELExtractDay(v), 4);
    EXPECT_EQ(KELExtractMonth(v), 3);
    EXPECT_EQ(KELExtractYear(v), 2001);
    // Day 0 is 30 December 1899, so day -1 is the 29th; the .25 is a time within that day and does
    // not move it back further.
    EXPECT_EQ(KELExtractDay(-1.25), 29);
    EXPECT_THROW(KELExtractYear(std::nan("")), EConvertError);
}

TEST(KELFunctions, IncDateRunsSurplusDaysOn) {
    struct Case { TDateTime date; int days, months, years; TDateTime expected; };
    // Months and years move first and the day is carried afterwards, without clamping: 29 February
    // 2000 plus a year is day 29 of February 2001, which runs on to 1 March. In the last row,
    // 59988 months are exactly 4999 years, from 5000 back to 1.
    const Case cases[] = {
        {D(2001, 1, 31), 0, 1, 0, D(2001, 3, 3)},
        {D(2000, 1, 31), 0, 1, 0, D(2000, 3, 2)},
        {D(2000, 2, 29), 0, 0, 1, D(2001, 3, 1)},
        {D(2000, 2, 29), 0, 0, 0, D(2000, 2, 29)},
        {D(2001, 1, 1), -1, 0, 0, D(2000, 12, 31)},
        {D(2001, 3, 1), -30, 0, 0, D(2001, 1, 30)},
        {D(2001, 1, 15), 0, -13, 0, D(1999, 12, 15)},
        {D(2001, 1, 15), 0, 13, 0, D(2002, 2, 15)},
        {D(2001, 12, 31), 1, 0, 0, D(2002, 1, 1)},
        {D(2001, 5, 31), 0, -1, 0, D(2001, 5, 1)},      // 31 April runs on to 1 May
        {D(2001, 3, 4) + 0.75, 1, 0, 0, D(2001, 3, 5)},  // the time of day is dropped
        {D(1899, 12, 29), 2, 0, 0, D(1899, 12, 31)},
        // Far past the calendar on the way, back inside at the end: 10000
        // Gregorian years are 3 652 425 days.
        {D(2000, 1, 1), -3652425, 0, 10000, D(2000, 1, 1)},
        {D(2000, 1, 1), 1000000, 0, 0, D(2000, 1, 1) + 1000000},
        {D(5000, 6, 1), 0, -59988, 0, D(1, 6, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date << " " << c.days << "d " << c.months << "m " << c.years << "y");
        EXPECT_EQ(KELIncDate(c.date, c.days, c.months, c.years), c.expected);
    }
    // The one-unit forms must let surplus days run on in the same way as the full routine.
    EXPECT_EQ(KELIncDay(D(2001, 1, 1), -1), D(2000, 12, 31));
    EXPECT_EQ(KELIncMonth(D(2001, 1, 31), 1), D(2001, 3, 3));
    EXPECT_EQ(KELIncYear(D(2000, 2, 29), 1), D(2001, 3, 1));
}

TEST(KELFunctions, IncDateMatchesTheStepwiseCarry) {
    const TDateTime starts[] = {D(2000, 1, 31), D(2000, 2, 29), D(2001, 3, 1), D(1999, 12, 31), D(1850, 8, 30)};
    // The sweep makes 5 * 44 * 12 * 4 = 10560 combinations, with days from -800 to 791 and months
    // from -40 to 37, so that carries cross year ends in both directions.
    for (TDateTime start : starts)
        for (int days = -800; days <= 800; days += 37)
            for (int months = -40; months <= 40; months += 7)
                for (int years : {-3, 0, 1, 4})
                    ASSERT_EQ(KELIncDate(start, days, months, years), SteppedIncDate(start, days, months, years))
                        << start << " " << days << " " << months << " " << years;
}

TEST(KELFunctions, IncDateOutsideTheCalendarRaisesQuickly) {
    struct Case { TDateTime date; int days, months, years; };
    // INT_MAX days are some 70 million months, too many to walk one by one, and with all counts at
    // their extremes the sums leave the range of int. The last four rows miss the calendar, 1
    // January 1 to 31 December 9999, by a single day or month.
    const Case cases[] = {
        {D(2000, 1, 1), INT_MAX, 0, 0},      {D(2000, 1, 1), INT_MIN, 0, 0},
        {D(2000, 1, 1), 0, INT_MAX, 0},      {D(2000, 1, 1), 0, INT_MIN, 0},
        {D(2000, 1, 1), 0, 0, INT_MAX},      {D(2000, 1, 1), 0, 0, INT_MIN},
        {D(2000, 1, 1), INT_MAX, INT_MAX, INT_MAX}, {D(2000, 1, 1), INT_MIN, INT_MIN, INT_MIN},
        {D(1, 1, 1), -1, 0, 0},              {D(9999, 12, 31), 1, 0, 0},
        {D(9999, 12, 1), 0, 1, 0},           {D(1, 1, 31), 0, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_THROW(KELIncDate(c.date, c.days, c.months, c.years), EConvertError)
            << c.date << " " << c.days << " " << c.months << " " << c.years;
    EXPECT_THROW(KELIncDay(std::nan(""), 1), EConvertError);
    EXPECT_THROW(KELIncDay(1e300, 1), EConvertError);
}

TEST(KELFunctions, DateDiffNeverGoesNegative) {
    struct Case { TDateTime a, b; int years, months, days; };
    // Whole years and months are counted on from the earlier date, clamped to the end of a shorter
    // month, and the days are the rest: 15 January 2000 plus 1 year and 1 month is 15 February
    // 2001, and 23 days more is 10 March.
    const Case cases[] = {
        {D(2000, 1, 15), D(2001, 3, 10), 1, 1, 23},
        {D(2001, 1, 31), D(2001, 3, 1), 0, 1, 1},   // the borrowed February is shorter than the 31st
        {D(2001, 1, 30), D(2001, 3, 1), 0, 1, 1},
        {D(2001, 1, 31), D(2001, 2, 28), 0, 1, 0},
        {D(2001, 3, 31), D(2001, 4, 30), 0, 1, 0},
        {D(2001, 3, 31), D(2001, 4, 29), 0, 0, 29},
        {D(2000, 2, 29), D(2001, 2, 28), 1, 0, 0},
        {D(2000, 2, 29), D(2004, 2, 29), 4, 0, 0},
        {D(2001, 1, 1), D(2001, 1, 1) + 0.9, 0, 0, 0},
        {D(2001, 12, 31), D(2002, 1, 1), 0, 0, 1},
        {D(1, 1, 1), D(9999, 12, 31), 9998, 11, 30},
    };
    for (const Case& c : cases) {
        // The order of the arguments must make no difference to the three counts.
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.a << " - " << c.b << (swapped ? " swapped" : ""));
            // No case expects 99, so an output that is never written would fail the comparison.
            std::uint16_t days = 99, months = 99, years = 99;
            KELDateDiff(swapped ? c.b : c.a, swapped ? c.a : c.b, days, months, years);
            EXPECT_EQ(years, c.years);
            EXPECT_EQ(months, c.months);
            EXPECT_EQ(days, c.days);
        }
    }
}

TEST(KELFunctions, DateDiffAddsBackUpToTheLaterDate) {
    // Moving the earlier date on by the months found (clamped to the end of a
    // shorter month) and then by the days must land on the later date, with
    // fewer days left over than one more month would take.
    for (TDateTime a = D(1999, 11, 25); a <= D(2000, 3, 5); a += 1)
        for (TDateTime b = a; b <= a + 430; b += 3) {
            std::uint16_t days, months, years;
            KELDateDiff(a, b, days, months, years);
            ASSERT_LE(days, 30);
            std::uint16_t y, m, d;
            DecodeDate(a, y, m, d);
            // Counts months from 0, so that division gives the years to add and the remainder the
            // month: November is 10, plus 3 is 13, which is February of the next year.
            int index = m - 1 + years * 12 + months;
            int ty = y + index / 12, tm = index % 12 + 1;
            TDateTime moved = EncodeDate(ty, tm, std::min<int>(d, KELDaysPerMonth(ty, tm)));
            ASSERT_EQ(moved + days, b) << a << " " << b;
            // One more month must go strictly past b, or else the routine has stopped a month too
            // early.
            int next = index + 1;
            int ny = y + next / 12, nm = next % 12 + 1;
            ASSERT_GT(EncodeDate(ny, nm, std::min<int>(d, KELDaysPerMonth(ny, nm))), b) << a << " " << b;
        }
}

TEST(KELFunctions, MonthsBetweenInQuarters) {
    // The dates lie 1 year, 1 month and 23 days apart; that is 13 months, and 23 days count as a
    // full month more.
    EXPECT_EQ(KELMonthsBetween(D(2000, 1, 15), D(2001, 3, 10)), 14.0);
    EXPECT_EQ(KELMonthsBetween(D(2001, 3, 10), D(2000, 1, 15)), 14.0);
    struct Case { int days; double expected; };
    // Left-over days are rounded in uneven steps: 2 to 6 give a quarter, 7 to 14 a half, 15 to 20
    // three quarters, and 21 a whole month.
    for (Case c : {Case{0, 0}, {1, 0}, {2, 0.25}, {6, 0.25}, {7, 0.5}, {14, 0.5}, {15, 0.75}, {20, 0.75}, {21, 1.0}})
        EXPECT_EQ(KELMonthsBetween(D(2001, 5, 1), D(2001, 5, 1) + c.days), c.expected) << c.days;
    // This is 1 month and 1 day, and a single day adds nothing.
    EXPECT_EQ(KELMonthsBetween(D(2001, 1, 31), D(2001, 3, 1)), 1.0);
}

TEST(KELFunctions, ValidDateNeverRaises) {
    struct Case { double value; bool valid; };
    // Valid values run from day 1 to the end of day 2958465, 31 December 9999, so 2958465.5 passes
    // and 2958466 does not; 0.5 is positive but still too early.
    const Case cases[] = {
        {0.5, false}, {1.0, true}, {0.0, false}, {-5.0, false}, {2958465.5, true}, {2958466.0, false},
        {std::nan(""), false}, {INFINITY, false}, {-INFINITY, false}, {1e300, false}, {DBL_MAX, false},
        {-DBL_MAX, false}, {DBL_MIN, false}, {45000.999999, true},
    };
    for (const Case& c : cases) {
        // Starts as the wrong answer, so the comparison also fails if the call throws before
        // assigning.
        bool valid = !c.valid;
        EXPECT_NO_THROW(valid = KELValidDate(c.value));
        EXPECT_EQ(valid, c.valid) << c.value;
    }
}

TEST(KELFunctions, DayCounts) {
    // Both end days count, so a date and itself make 1 and the 4th to the 14th make 11; a second
    // date before the first gives 0.
    EXPECT_EQ(KELDaysBetween(D(2001, 3, 4), D(2001, 3, 4)), 1);
    EXPECT_EQ(KELDaysBetween(D(2001, 3, 4), D(2001, 3, 14) + 0.9), 11);
    EXPECT_EQ(KELDaysBetween(D(2001, 3, 4), D(2001, 3, 3)), 0);
    EXPECT_EQ(KELDaysBetween(D(2001, 3, 4), D(1990, 1, 1)), 0);
    EXPECT_EQ(KELDaysBetween(std::nan(""), D(2001, 3, 4)), 0);
    // A span too large for int stops at INT_MAX instead of overflowing.
    EXPECT_EQ(KELDaysBetween(-1e300, 1e300), INT_MAX);
    EXPECT_EQ(KELDaysBetween(1e300, -1e300), 0);

    EXPECT_EQ(KELDaysInPeriod(D(2001, 3, 4), D(2001, 3, 14)), 11);
    // Here the order does not matter, unlike in KELDaysBetween, but a date that is not valid, such
    // as 0.5 or NaN, gives 0.
    EXPECT_EQ(KELDaysInPeriod(D(2001, 3, 14), D(2001, 3, 4)), 11);
    EXPECT_EQ(KELDaysInPeriod(D(2001, 3, 4), D(2001, 3, 4)), 1);
    EXPECT_EQ(KELDaysInPeriod(0.5, D(2001, 3, 4)), 0);
    EXPECT_EQ(KELDaysInPeriod(D(2001, 3, 4), std::nan("")), 0);
    EXPECT_EQ(KELDaysInPeriod(1.0, D(9999, 12, 31)), 2958465);

    EXPECT_EQ(KELCutTime(10.75), 10.0);
    // Cuts towards zero: rounding down would give -2.0.
    EXPECT_EQ(KELCutTime(-1.25), -1.0);
}

TEST(KELFunctions, IncTimeGivesATimeOfDay) {
    struct Case { TDateTime time; int h, m, s, ms; TDateTime expected; };
    // Results wrap at midnight in both directions. The row with four times -1 takes 3661001 ms
    // from midnight, which leaves 86400000 - 3661001 = 82738999 ms, that is 22:58:58.999.
    const Case cases[] = {
        {T(23, 59, 30), 0, 1, 0, 0, T(0, 0, 30)},
        {T(10, 0, 0), 0, 0, -1, 0, T(9, 59, 59)},
        {T(10, 0, 0), 25, 0, 0, 0, T(11, 0, 0)},
        {T(0, 0, 0), 0, 0, 0, -1, T(23, 59, 59, 999)},
        {T(0, 0, 0), -1, -1, -1, -1, T(22, 58, 58, 999)},
        {T(12, 0, 0), 0, 0, 0, 86400000, T(12, 0, 0)},
        {D(2001, 3, 4) + T(12, 0, 0), 1, 0, 0, 0, T(13, 0, 0)},  // the date part goes
        {T(0, 0, 0), INT_MAX, 0, 0, 0, T(7, 0, 0)},              // 2147483647 mod 24 = 7
        {T(0, 0, 0), 0, 0, 0, INT_MIN, T(3, 28, 36, 352)},       // -2147483648 mod 86400000 = 12516352
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " " << c.h << "h " << c.m << "m " << c.s << "s " << c.ms << "ms");
        TDateTime r = KELIncTime(c.time, c.h, c.m, c.s, c.ms);
        // Most times have no exact binary fraction, so the value is compared loosely, but the
        // range is strict: a full day must come back as 0 and not as 1.
        EXPECT_NEAR(r, c.expected, kMs / 10);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
    // Every count at its largest at once still adds up without overflow:
    // ((2^31-1)*(3600000+60000+1000+1) + 86399999) mod 86400000.
    const long long total = (2147483647LL * 3661001LL + 86399999LL) % 86400000LL;
    EXPECT_NEAR(KELIncTime(T(23, 59, 59, 999), INT_MAX, INT_MAX, INT_MAX, INT_MAX), double(total) * kMs, kMs / 10);
    EXPECT_NEAR(KELIncHour(T(1, 0, 0), -2), T(23, 0, 0), kMs / 10);
    EXPECT_NEAR(KELIncMinute(T(1, 0, 0), 90), T(2, 30, 0), kMs / 10);
    EXPECT_NEAR(KELIncSecond(T(1, 0, 0), 3600), T(2, 0, 0), kMs / 10);
    EXPECT_NEAR(KELIncMSec(T(1, 0, 0), 1500), T(1, 0, 1, 500), kMs / 10);
}

TEST(KELFunctions, DateOrderOfAFormat) {
    struct Case { const char* format; TKELDateLayout order; };
    // The first d, m or y, in either case, decides the order and other characters are skipped;
    // with none of them, as in "hh:nn", it is day, month, year.
    for (Case c : {Case{"yyyy/mm/dd", dlYMD}, {"d.m.y", dlDMY}, {"", dlDMY}, {"MM/DD/YY", dlMDY},
                   {"  -Y-", dlYMD}, {"hh:nn", dlDMY}, {"mm/dd", dlMDY}})
        EXPECT_EQ(KELGetDateOrder(c.format), c.order) << c.format;
}

TEST_F(KELDates, ParsingInAGivenOrder) {
    // No expected date means that the text must be refused.
    struct Case { const char* format; const char* text; std::optional<TDateTime> expected; };
    // Without a year, the two numbers are day and month in the order of the format, and the clock
    // gives 2024. Years below 100 land in 2000 to 2099, so 99 is 2099, while 100 is taken as it
    // stands.
    const Case cases[] = {
        {"dd/mm/yyyy", " 1 / 2 / 2000 ", D(2000, 2, 1)},
        {"dd/mm/yyyy", "1/2", D(2024, 2, 1)},
        {"dd/mm/yyyy", "1/2/5", D(2005, 2, 1)},
        {"dd/mm/yyyy", "1/2/99", D(2099, 2, 1)},
        {"dd/mm/yyyy", "1/2/100", D(100, 2, 1)},
        {"dd/mm/yyyy", "29/2/2024", D(2024, 2, 29)},
        {"mm/dd/yyyy", "2/1/2000", D(2000, 2, 1)},
        {"mm/dd/yyyy", "2/1", D(2024, 2, 1)},
        {"yyyy/mm/dd", "2000/2/1", D(2000, 2, 1)},
        {"yyyy/mm/dd", "2/1", D(2024, 2, 1)},
        {"", "1/2/2000", D(2000, 2, 1)},
        {"dd/mm/yyyy", "1/2/2000x", std::nullopt},
        {"dd/mm/yyyy", "1/2/", std::nullopt},
        {"dd/mm/yyyy", "1/2/12345", std::nullopt},
        {"dd/mm/yyyy", "31/2/2000", std::nullopt},
        {"dd/mm/yyyy", "0/2/2000", std::nullopt},
        {"dd/mm/yyyy", "1/2/0", D(2000, 2, 1)},
        {"dd/mm/yyyy", "", std::nullopt},
        {"dd/mm/yyyy", "1", std::nullopt},
        {"dd/mm/yyyy", "1-2-2000", std::nullopt},
        {"dd/mm/yyyy", "99999999999999999999/2/2000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " '" << c.text << "'");
        if (c.expected) {
            EXPECT_EQ(KELStrToDateFmt(c.format, c.text), *c.expected);
            EXPECT_EQ(KELStrToDateFmtDef(c.format, c.text, 10.75), *c.expected);
        } else {
            EXPECT_THROW(KELStrToDateFmt(c.format, c.text), EConvertError);
            // The default loses its time of day too: 10.75 comes back as 10.0.
            EXPECT_EQ(KELStrToDateFmtDef(c.format, c.text, 10.75), 10.0);
        }
    }
    // Caught by hand because EXPECT_THROW checks the type but not the message.
    try {
        KELStrToDateFmt("dd/mm/yyyy", "nonsense");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Invalid Date");
    }
}

TEST_F(KELDates, ParsingUsesTheCurrentSeparatorAndShortDateFormat) {
    // The separator expected in the text comes from this setting and not from the format, which
    // only gives the order; "dd.mm.yyyy" therefore does not matter to the refusal below.
    DateSeparator = '.';
    EXPECT_EQ(KELStrToDateFmt("dd/mm/yyyy", "1.2.2000"), D(2000, 2, 1));
    EXPECT_THROW(KELStrToDateFmt("dd.mm.yyyy", "1/2/2000"), EConvertError);
    DateSeparator = '/';
    // KELStrToDateDef takes no format and reads the order from here, so 2/1 is 1 February.
    ShortDateFormat = "m/d/yy";
    EXPECT_EQ(KELStrToDateDef("2/1/2000", 0), D(2000, 2, 1));
    EXPECT_EQ(KELStrToDateDef("junk", 10.75), 10.0);
    EXPECT_EQ(KELStrToDateDef("junk", -3.5), -3.0);
}

TEST_F(KELDates, DefaultFormatAndMaskFollowTheLocaleOrder) {
    struct Case { const char* shortDate; bool four; const char* format; const char* mask; };
    // The order comes from ShortDateFormat, but the dots and dashes written in it do not reach the
    // results; DateSeparator is still the slash set in SetUp. The mask ends with the blank
    // character passed in.
    const Case cases[] = {
        {"m/d/yyyy", true, "MM/DD/YYYY", "!99/99/9999;1;_"}, {"m/d/yy", false, "MM/DD/YY", "!99/99/99;1;_"},
        {"dd.mm.yyyy", true, "DD/MM/YYYY", "!99/99/9999;1;_"}, {"dd.mm.yy", false, "DD/MM/YY", "!99/99/99;1;_"},
        {"yyyy-mm-dd", true, "YYYY/MM/DD", "!9999/99/99;1;_"}, {"yy-mm-dd", false, "YY/MM/DD", "!99/99/99;1;_"},
    };
    for (const Case& c : cases) {
        ShortDateFormat = c.shortDate;
        FourDigitYear = c.four;
        EXPECT_EQ(KELDefDateFormat(), c.format) << c.shortDate;
        EXPECT_EQ(KELDefDateMask('_'), c.mask) << c.shortDate;
    }
    // The settings of the last case, two-digit years first, are still in force, so only the blank
    // character differs from its mask.
    EXPECT_EQ(KELDefDateMask(' '), "!99/99/99;1; ");
}

TEST(KELFunctions, FourDigitYearComesFromTheStartUpShortDateFormat) {
    // FourDigitYear is compared with a fresh reading of the locale, so tests that change it have
    // to put it back, as KELDates does. Upper case lets "yyyy" match in either spelling.
    bool expected = UpperCase(LocaleFormatSettings("").ShortDateFormat).find("YYYY") != std::string::npos;
    EXPECT_EQ(FourDigitYear, expected);
}
