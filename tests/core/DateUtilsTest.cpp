/*
 * Pins down how a date and time behaves as one floating-point number, whose integral part counts
 * days from 30 December 1899 and whose fraction is the time of day. The checks go from encoding,
 * decoding and rounding, through the limits of the calendar, to formatting, parsing and the
 * formats taken from a locale. Formats, separators and the clock are process-wide, so a test that
 * changes them runs in the DateGlobals fixture; the remaining tests pass their settings explicitly
 * or need none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "host/core/DateUtils.h"
#include "host/core/Exceptions.h"
#include "tests/support/EnvScope.h"
#include "tests/support/FormatSettingsScope.h"

using namespace tamarin;

namespace {

// One millisecond as a fraction of a day of 24 * 60 * 60 * 1000 = 86400000. Tolerances are parts
// of it, so a result one millisecond off still fails.
constexpr double kMs = 1.0 / 86400000.0;

struct TYmdHms {
    int y, mo, d, h, mi, s, ms;
};

TYmdHms Split(TDateTime v) {
    std::uint16_t y, mo, d, h, mi, s, ms;
    DecodeDateTime(v, y, mo, d, h, mi, s, ms);
    return {y, mo, d, h, mi, s, ms};
}

// English settings independent of the machine's locale.
TFormatSettings EnglishSettings() {
    // The C locale's own short date ends in a two-digit year, so it is replaced; separators and
    // names stay.
    TFormatSettings fs = LocaleFormatSettings("C");
    fs.ShortDateFormat = "m/d/yyyy";
    fs.LongDateFormat = "dddd, mmmm d, yyyy";
    return fs;
}

// Restores the process-wide settings and the clock after each test.
class DateGlobals : public ::testing::Test {
protected:
    tamarin::testing::TCFormatSettingsScope FSettings;
    TManualClock FClock{EncodeDateTime(2024, 6, 15, 10, 30, 0, 0)};
    // Built from FClock, so it has to be declared after it. Members are destroyed in reverse
    // order, which ends the scope while the clock still exists.
    TClockScope FScope{FClock};
};

}  // namespace

TEST(DateUtils, EncodeDateKnownDays) {
    struct Case { int y, m, d; double serial; };
    const Case cases[] = {
        {1899, 12, 30, 0},     {1900, 1, 1, 2},        {2000, 1, 1, 36526}, {2001, 3, 4, 36954},
        {2024, 2, 29, 45351},  {1899, 12, 29, -1},     {1, 1, 1, -693593},  {9999, 12, 31, 2958465},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial);
        std::uint16_t y, m, d;
        DecodeDate(c.serial, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
    }
}

TEST(DateUtils, EveryDayRoundTripsAndFollowsTheLast) {
    TDateTime previous = EncodeDate(1, 1, 1) - 1;
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= DaysInAMonth(y, m); ++d) {
                TDateTime v = EncodeDate(y, m, d);
                // Being exactly one more than the day before rules out gaps and overlaps at month
                // ends, leap days and century years.
                ASSERT_EQ(v, previous + 1) << y << "-" << m << "-" << d;
                previous = v;
                if (d == 1 || d == 28) {
                    TYmdHms p = Split(v);
                    ASSERT_TRUE(p.y == y && p.mo == m && p.d == d) << y << "-" << m << "-" << d;
                }
            }
}

TEST(DateUtils, ImpossibleDatesAndTimesRaise) {
    struct Case { int y, m, d; };
    // Each row breaks one rule. 1900 has no 29 February because a century year is a leap year only
    // when 400 divides it, which is why the same day in 2000 has to pass below.
    const Case dates[] = {{0, 1, 1},    {10000, 1, 1}, {2001, 2, 29}, {1900, 2, 29}, {2000, 13, 1},
                          {2000, 0, 1}, {2000, 1, 0},  {2000, 4, 31}, {-5, 1, 1}};
    for (const Case& c : dates) {
        // A marker value, to show that a failed TryEncodeDate leaves its output alone.
        TDateTime v = 123;
        EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, v)) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(v, 123);
        EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
    }
    EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
    const int times[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}, {0, 0, 0, -1}};
    for (const auto& t : times) EXPECT_THROW(EncodeTime(t[0], t[1], t[2], t[3]), EConvertError);
    EXPECT_DOUBLE_EQ(EncodeTime(23, 59, 59, 999), 1.0 - kMs);
}

TEST(DateUtils, NegativeValuesKeepTheDayInTheIntegralPart) {
    // Below zero the time still counts forward from midnight, but its fraction is subtracted: day
    // -1 at 06:00 is -1 - 0.25 = -1.25. The difference between two such values is therefore not
    // the time elapsed between them.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    TYmdHms p = Split(-1.25);
    EXPECT_EQ(p.y, 1899);
    EXPECT_EQ(p.d, 29);
    EXPECT_EQ(p.h, 6);
    p = Split(-0.5);  // still 30 December 1899, at noon
    EXPECT_EQ(p.d, 30);
    EXPECT_EQ(p.h, 12);
    // The time takes the sign of the day: -2 - 0.75 = -2.75. Plain addition would give -1.25,
    // which is 06:00 on day -1.
    EXPECT_EQ(ComposeDateTime(-2, 0.75), -2.75);
    EXPECT_EQ(ComposeDateTime(3, 0.75), 3.75);
}

TEST(DateUtils, TimeRoundingToMidnightMovesTheDateToo) {
    // The fraction is less than 9 microseconds short of midnight, so to the nearest millisecond it
    // is 24:00. That has to carry into the date, or the result would be 1 January at 00:00, a
    // whole day early.
    TYmdHms p = Split(EncodeDate(2000, 1, 1) + 0.9999999999);
    EXPECT_EQ(p.d, 2);
    EXPECT_EQ(p.h + p.mi + p.s + p.ms, 0);
    p = Split(-1.9999999999);  // rounds to the start of 28 December
    EXPECT_EQ(p.d, 28);
    EXPECT_EQ(p.h, 0);
}

TEST(DateUtils, DecodingValuesOutsideTheCalendarRaises) {
    // The last two values are one day past either end of the calendar. NaN compares false with
    // every number, so a range check has to be written to refuse it, and 1e300 fits no integer
    // type, so the check has to come before any conversion to one.
    const double bad[] = {std::nan(""), INFINITY, -INFINITY, 1e300, -1e300, 2958466.0, -693594.0};
    for (double v : bad) {
        std::uint16_t y, m, d;
        EXPECT_THROW(DecodeDate(v, y, m, d), EConvertError) << v;
        EXPECT_THROW(DayOfWeek(v), EConvertError) << v;
    }
    std::uint16_t h, n, s, z;
    EXPECT_THROW(DecodeTime(std::nan(""), h, n, s, z), EConvertError);
}

TEST(DateUtils, DayOfWeekSundayIsOne) {
    EXPECT_EQ(DayOfWeek(0), 7);                          // Saturday
    EXPECT_EQ(DayOfWeek(EncodeDate(2001, 3, 4)), 1);     // Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);        // Monday
    EXPECT_EQ(DayOfWeek(EncodeDate(9999, 12, 31)), 6);   // Friday
    // This value is -1.75. The day is its integral part, -1, the Friday before day 0; rounding
    // down to -2 would give Thursday.
    EXPECT_EQ(DayOfWeek(EncodeDateTime(1899, 12, 29, 18, 0, 0, 0)), 6);
}

TEST(DateUtils, MonthLengths) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2023, 2), 28);
    // The first index is 1 for a leap year and the second is the month counted from 0, so this is
    // February.
    EXPECT_EQ(MonthDays[1][1], 29);
    EXPECT_THROW(DaysInAMonth(2024, 13), ERangeError);
}

TEST_F(DateGlobals, NowDateAndTimeFollowTheClock) {
    FClock.SetNow(EncodeDateTime(2024, 2, 29, 13, 45, 30, 250));
    EXPECT_EQ(Date(), EncodeDate(2024, 2, 29));
    EXPECT_NEAR(Time(), EncodeTime(13, 45, 30, 250), kMs / 2);
    EXPECT_NEAR(Now(), EncodeDateTime(2024, 2, 29, 13, 45, 30, 250), kMs / 2);
    // Eleven hours on from 13:45:30 is 00:45:30 the next day, which after 29 February is 1 March.
    FClock.Advance(11 * 3600 * 1000);
    EXPECT_EQ(Date(), EncodeDate(2024, 3, 1));
}

TEST(DateUtils, FormatSpecifiers) {
    const TFormatSettings fs = EnglishSettings();
    const TDateTime v = EncodeDateTime(2001, 3, 4, 5, 6, 7, 89);       // a Sunday morning
    const TDateTime pm = EncodeDateTime(2001, 3, 4, 17, 6, 7, 89);
    struct Case { const char* format; TDateTime value; const char* expected; };
    // m and mm mean minutes straight after an hour and the month elsewhere: hh:mm gives 05:06,
    // dd/mm/yyyy gives 04/03/2001. An am/pm marker puts the hour on the twelve-hour clock although
    // it comes later in the format: 17 prints as 5, and 0:30 as 12 am. A missing end quote takes
    // the rest as text. An empty format works like c, and c leaves out the time of a value without
    // a fraction. Letters without a meaning, such as x and q, print as they are.
    const Case cases[] = {
        {"d", v, "4"},          {"dd", v, "04"},        {"ddd", v, "Sun"},      {"dddd", v, "Sunday"},
        {"m", v, "3"},          {"mm", v, "03"},        {"mmm", v, "Mar"},      {"mmmm", v, "March"},
        {"yy", v, "01"},        {"yyyy", v, "2001"},    {"h", v, "5"},          {"hh", v, "05"},
        {"n", v, "6"},          {"nn", v, "06"},        {"s", v, "7"},          {"ss", v, "07"},
        {"z", v, "89"},         {"zzz", v, "089"},      {"hh:mm", v, "05:06"},  {"HH:MM:SS", v, "05:06:07"},
        {"dd/mm/yyyy", v, "04/03/2001"},                {"hh:nn dd/mm", v, "05:06 04/03"},
        {"h:nn am/pm", v, "5:06 am"},                   {"h:nn AM/PM", pm, "5:06 PM"},
        {"h a/p", pm, "5 p"},   {"hh ampm", pm, "05 PM"}, {"h am/pm", EncodeTime(0, 30, 0, 0), "12 am"},
        {"h am/pm", EncodeTime(12, 30, 0, 0), "12 pm"},  {"hh", pm, "17"},
        {"'d m' \"yyyy\" d", v, "d m yyyy 4"},          {"'unterminated d", v, "unterminated d"},
        {"ddddd", v, "3/4/2001"},                        {"dddddd", v, "Sunday, March 4, 2001"},
        {"t", v, "05:06"},      {"tt", v, "05:06:07"},   {"c", v, "3/4/2001 05:06:07"},
        {"c", EncodeDate(2001, 3, 4), "3/4/2001"},       {"", v, "3/4/2001 05:06:07"},
        {"[yyyy]", EncodeDate(9, 1, 1), "[0009]"},       {"x-q", v, "x-q"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, c.value, fs), c.expected) << c.format;
}

TEST_F(DateGlobals, ClassicGlobalsDriveFormatting) {
    const TDateTime v = EncodeDateTime(2001, 3, 4, 5, 6, 7, 0);
    ShortDateFormat = "dd/mm/yyyy";
    // In a format, / and : stand for the current separators, so dd/mm/yyyy prints 04.03.2001 and
    // hh:nn prints 05h06.
    DateSeparator = '.';
    TimeSeparator = 'h';
    LongTimeFormat = "hh:nn";
    LongMonthNames[2] = "Maerz";
    EXPECT_EQ(DateToStr(v), "04.03.2001");
    EXPECT_EQ(TimeToStr(v), "05h06");
    EXPECT_EQ(DateTimeToStr(v), "04.03.2001 05h06");
    EXPECT_EQ(FormatDateTime("mmmm", v), "Maerz");
    EXPECT_EQ(FormatSettings.ShortDateFormat, "dd/mm/yyyy");
}

TEST_F(DateGlobals, SelfReferringFormatsDoNotRecurseForever) {
    // ddddd stands for ShortDateFormat, tt for LongTimeFormat and t for ShortTimeFormat, so each
    // format here contains itself. The test asks only that the calls return, not for a certain
    // text.
    ShortDateFormat = "ddddd c";
    LongTimeFormat = "tt";
    ShortTimeFormat = "t";
    EXPECT_NO_THROW(DateTimeToStr(EncodeDateTime(2001, 3, 4, 5, 6, 7, 0)));
    EXPECT_NO_THROW(FormatDateTime("ttt", 0.5));
}

TEST_F(DateGlobals, StrToDateInShortDateFormatOrder) {
    // A missing or two-digit year is worked out from the clock. In 2024 the window opens 50 years
    // back, in 1974: 99 becomes 1999, whereas 1970 would lie before the window, so 70 becomes
    // 2070.
    FClock.SetNow(EncodeDate(2024, 6, 15));
    struct Case { const char* format; char sep; const char* text; std::optional<TDateTime> expected; };
    const Case cases[] = {
        {"m/d/yyyy", '/', "3/4/2001", EncodeDate(2001, 3, 4)},
        {"m/d/yyyy", '/', " 3 / 4 / 2001 ", EncodeDate(2001, 3, 4)},
        {"m/d/yyyy", '/', "3/4", EncodeDate(2024, 3, 4)},
        {"m/d/yyyy", '/', "3/4/01", EncodeDate(2001, 3, 4)},
        {"m/d/yyyy", '/', "3/4/99", EncodeDate(1999, 3, 4)},   // within 50 years back
        {"m/d/yyyy", '/', "3/4/70", EncodeDate(2070, 3, 4)},
        {"m/d/yyyy", '/', "3/4/0070", EncodeDate(70, 3, 4)},   // four digits are taken as written
        {"dd.mm.yyyy", '.', "4.3.2001", EncodeDate(2001, 3, 4)},
        {"dd.mm.yyyy", '.', "4.3", EncodeDate(2024, 3, 4)},
        {"yyyy-mm-dd", '-', "2001-3-4", EncodeDate(2001, 3, 4)},
        {"m/d/yyyy", '/', "12/29/1899", -1.0},
        {"m/d/yyyy", '/', "3/4/2001x", std::nullopt},
        {"m/d/yyyy", '/', "13/1/2001", std::nullopt},
        {"m/d/yyyy", '/', "2/30/2001", std::nullopt},
        {"m/d/yyyy", '/', "3-4-2001", std::nullopt},
        {"m/d/yyyy", '/', "3/4/12345", std::nullopt},
        {"m/d/yyyy", '/', "3/4/", std::nullopt},
        {"m/d/yyyy", '/', "", std::nullopt},
        {"m/d/yyyy", '/', "3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShortDateFormat = c.format;
        DateSeparator = c.sep;
        TDateTime v = -7;
        bool ok = TryStrToDate(c.text, v);
        EXPECT_EQ(ok, c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(v, *c.expected);
            EXPECT_EQ(StrToDate(c.text), *c.expected);
        } else {
            EXPECT_EQ(v, -7);
            EXPECT_THROW(StrToDate(c.text), EConvertError);
            EXPECT_EQ(StrToDateDef(c.text, 7.5), 7.5);
        }
    }
    try {
        StrToDate("nope");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'nope' is not a valid date");
    }
}

TEST_F(DateGlobals, StrToTimeWithAmPm) {
    struct Case { const char* text; std::optional<TDateTime> expected; };
    // A lone number is the hour. With a marker the hour has to fit the twelve-hour clock: 12 am is
    // 0, 12 PM stays 12 and 13 pm is refused.
    const Case cases[] = {
        {"5:06:07", EncodeTime(5, 6, 7, 0)},      {" 5 : 06 ", EncodeTime(5, 6, 0, 0)},
        {"5", EncodeTime(5, 0, 0, 0)},            {"5:06:07.089", EncodeTime(5, 6, 7, 89)},
        {"5:06 pm", EncodeTime(17, 6, 0, 0)},     {"PM 5:06", EncodeTime(17, 6, 0, 0)},
        {"12:00 am", EncodeTime(0, 0, 0, 0)},     {"12:30 PM", EncodeTime(12, 30, 0, 0)},
        {"23:59:59.999", EncodeTime(23, 59, 59, 999)},
        {"24:00", std::nullopt},  {"13:00 pm", std::nullopt}, {"5:60", std::nullopt},
        {"5:06:07:08", std::nullopt}, {"abc", std::nullopt}, {"5:", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TDateTime v = -7;
        EXPECT_EQ(TryStrToTime(c.text, v), c.expected.has_value());
        if (c.expected) EXPECT_NEAR(v, *c.expected, kMs / 10);
        else EXPECT_THROW(StrToTime(c.text), EConvertError);
    }
    EXPECT_EQ(StrToTimeDef("x", 0.25), 0.25);
}

TEST_F(DateGlobals, StrToDateTimeReadsWhatDateTimeToStrWrites) {
    ShortDateFormat = "m/d/yyyy";
    EXPECT_EQ(StrToDateTime("3/4/2001 5:06:07"), EncodeDateTime(2001, 3, 4, 5, 6, 7, 0));
    EXPECT_EQ(StrToDateTime("3/4/2001"), EncodeDate(2001, 3, 4));
    EXPECT_NEAR(StrToDateTime("5:06"), EncodeTime(5, 6, 0, 0), kMs / 10);
    EXPECT_EQ(StrToDateTime("12/29/1899 6:00"), -1.25);
    EXPECT_THROW(StrToDateTime("3/4/2001 5:06 x"), EConvertError);
    EXPECT_EQ(StrToDateTimeDef("3/4/2001 25:00", 1.5), 1.5);
    // Covers a day before day 0, the last day of the calendar and a date without a time. Near
    // 2958465 neighbouring doubles are about 40 microseconds apart, still inside the tolerance of
    // 100.
    for (TDateTime v : {EncodeDateTime(2001, 3, 4, 5, 6, 7, 0), EncodeDateTime(1850, 7, 1, 23, 59, 59, 0),
                        EncodeDateTime(9999, 12, 31, 12, 0, 0, 0), EncodeDate(2024, 2, 29)})
        EXPECT_NEAR(StrToDateTime(DateTimeToStr(v)), v, kMs / 10) << DateTimeToStr(v);
}

TEST(DateLocale, CLocaleSettings) {
    TFormatSettings fs = LocaleFormatSettings("C");
    EXPECT_EQ(fs.ShortDateFormat, "mm/dd/yy");
    EXPECT_EQ(fs.DateSeparator, '/');
    EXPECT_EQ(fs.TimeSeparator, ':');
    EXPECT_EQ(fs.LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(fs.ShortTimeFormat, "hh:nn");
    EXPECT_EQ(fs.TimeAMString, "AM");
    EXPECT_EQ(fs.TimePMString, "PM");
    EXPECT_EQ(fs.LongMonthNames[0], "January");
    EXPECT_EQ(fs.ShortMonthNames[11], "Dec");
    EXPECT_EQ(fs.LongDayNames[0], "Sunday");
    EXPECT_EQ(fs.ShortDayNames[6], "Sat");
    EXPECT_EQ(FormatDateTime("dddddd", EncodeDate(2001, 3, 4), fs), "Sunday, March 4, 2001");

    TFormatSettings unknown = LocaleFormatSettings("xx_NOWHERE.UTF-8");
    EXPECT_EQ(unknown.ShortDateFormat, "mm/dd/yy");
    EXPECT_EQ(unknown.LongMonthNames[2], "March");
}

TEST(DateLocale, StrftimeFormatsConvert) {
    struct Case { const char* strftime; bool time; const char* expected; char sep; };
    // The separator between the fields is reported and written as / or :, so %d.%m.%Y gives
    // dd/mm/yyyy and '.'. Literal text that formatting would read as a specifier is quoted, such
    // as de, the h in %Hh%M and a slash at the end. One expected string is split before dd because
    // d is a hexadecimal digit and would become part of the escape in front of it.
    const Case cases[] = {
        {"%d.%m.%Y", false, "dd/mm/yyyy", '.'},
        {"%Y-%m-%d", false, "yyyy/mm/dd", '-'},
        {"%D", false, "mm/dd/yy", '/'},
        {"%F", false, "yyyy/mm/dd", '-'},
        {"%e/%-m/%y", false, "d/m/yy", '/'},
        {"%d %b %Y", false, "dd mmm yyyy", '?'},
        {"%d de %B de %Y", false, "dd 'de' mmmm 'de' yyyy", '?'},
        {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", false, "yyyy\xE5\xB9\xB4mm\xE6\x9C\x88" "dd\xE6\x97\xA5", '?'},
        {"%d.%m.%Y/", false, "dd/mm/yyyy'/'", '.'},
        {"%H:%M:%S", true, "hh:nn:ss", ':'},
        {"%H.%M.%S", true, "hh:nn:ss", '.'},
        {"%T", true, "hh:nn:ss", ':'},
        {"%r", true, "hh:nn:ss ampm", ':'},
        {"%l:%M %p", true, "h:nn ampm", ':'},
        {"%Hh%M", true, "hh'h'nn", '?'},
    };
    for (const Case& c : cases) {
        // Still '?' afterwards when there is no separator to report, as for dates joined by spaces
        // or words.
        char sep = '?';
        std::string out = c.time ? TimeFormatFromStrftime(c.strftime, &sep) : DateFormatFromStrftime(c.strftime, &sep);
        EXPECT_EQ(out, c.expected) << c.strftime;
        EXPECT_EQ(sep, c.sep) << c.strftime;
    }
    // A converted format prints the literal text as text.
    EXPECT_EQ(FormatDateTime("dd 'de' mmmm 'de' yyyy", EncodeDate(2001, 3, 4), EnglishSettings()),
              "04 de March de 2001");
}

TEST_F(DateGlobals, ReloadReadsTheEnvironmentsLocale) {
    const tamarin::testing::TEnvScope locale("LC_ALL", "C");
    ShortDateFormat = "changed";
    ReloadFormatSettings();
    EXPECT_EQ(ShortDateFormat, "mm/dd/yy");
    EXPECT_EQ(LongTimeFormat, "hh:nn:ss");
}
