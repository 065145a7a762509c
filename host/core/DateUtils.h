#pragma once
// Calendar and clock routines on TDateTime, formatting and parsing of dates
// and times, and the locale's date and time formats.
//
// TDateTime counts days since 30 December 1899; the fraction is the time of
// day. Before that day the value is negative, and the classic rule applies:
// the integral part is the day and the absolute value of the fraction is the
// time, so -1.25 is 29 December 1899, 06:00. The calendar is the proleptic
// Gregorian one; years 1 to 9999 are representable.
//
// The format settings are process-wide, like the classic globals they stand
// for: they are read from the user's locale (LC_TIME of the environment) when
// the program starts, may be set by application code at any time, and are
// not guarded against concurrent change.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/Clock.h"

namespace tamarin {

struct TFormatSettings {
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat;
    std::string LongDateFormat;
    std::string ShortTimeFormat;
    std::string LongTimeFormat;
    std::string TimeAMString;
    std::string TimePMString;
    std::array<std::string, 12> ShortMonthNames;  // [0] is January
    std::array<std::string, 12> LongMonthNames;
    std::array<std::string, 7> ShortDayNames;     // [0] is Sunday
    std::array<std::string, 7> LongDayNames;
    // A two-digit year is placed in the 100 years that begin this many years
    // before the current year; 0 puts it in the current century.
    int TwoDigitYearCenturyWindow = 50;
};

// The process-wide settings, and the classic names for their fields
// (ShortDateFormat = "dd/mm/yyyy"; works as it always did). The settings are
// built before every other static object of the program, so the references
// below and EnsureFormatSettings are safe from any unit's start-up code.
extern TFormatSettings FormatSettings;
inline constinit char& DateSeparator = FormatSettings.DateSeparator;
inline constinit char& TimeSeparator = FormatSettings.TimeSeparator;
inline constinit std::string& ShortDateFormat = FormatSettings.ShortDateFormat;
inline constinit std::string& LongDateFormat = FormatSettings.LongDateFormat;
inline constinit std::string& ShortTimeFormat = FormatSettings.ShortTimeFormat;
inline constinit std::string& LongTimeFormat = FormatSettings.LongTimeFormat;
inline constinit std::string& TimeAMString = FormatSettings.TimeAMString;
inline constinit std::string& TimePMString = FormatSettings.TimePMString;
inline constinit std::array<std::string, 12>& ShortMonthNames = FormatSettings.ShortMonthNames;
inline constinit std::array<std::string, 12>& LongMonthNames = FormatSettings.LongMonthNames;
inline constinit std::array<std::string, 7>& ShortDayNames = FormatSettings.ShortDayNames;
inline constinit std::array<std::string, 7>& LongDayNames = FormatSettings.LongDayNames;
inline constinit int& TwoDigitYearCenturyWindow = FormatSettings.TwoDigitYearCenturyWindow;

// The settings of a named locale ("" names the environment's locale, "C" the
// C locale: "mm/dd/yy", '/', "hh:nn:ss"). An unknown locale gives the C
// locale's settings.
TFormatSettings LocaleFormatSettings(const char* localeName = "");
// Re-reads FormatSettings from the environment's locale, dropping whatever
// application code set.
void ReloadFormatSettings();
// Makes sure FormatSettings has been read from the locale. Code that reads
// the settings while the program's static objects are being built calls it
// first; everything later finds it done.
void EnsureFormatSettings();

// The conversions used for the locale: a strftime date or time format (as
// nl_langinfo gives it) into a format of FormatDateTime. The first separator
// between date fields becomes *separator and is written as '/'; likewise ':'
// for times.
std::string DateFormatFromStrftime(std::string_view format, char* separator);
std::string TimeFormatFromStrftime(std::string_view format, char* separator);

// ---- calendar -------------------------------------------------------------

constexpr int MinDateTimeYear = 1;
constexpr int MaxDateTimeYear = 9999;
constexpr double MinDateTime = -693593.0;  // 1 January 0001
constexpr double MaxDateTime = 2958465.99999999;  // 31 December 9999, 23:59:59.999

// Gregorian, for any year (0 and negative years too, counted astronomically).
bool IsLeapYear(int year);
// Days in month 1..12 of year; raises ERangeError for another month.
int DaysInAMonth(int year, int month);
// The month lengths, [IsLeapYear(y)][month - 1].
inline constexpr std::array<std::array<std::uint16_t, 12>, 2> MonthDays = {{
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
}};

// Day numbers (days since 30 December 1899) of proleptic Gregorian dates of
// any year, for arithmetic that passes beyond years 1..9999 on its way.
// month is 1..12, day may be any number (day 0 is the last of the month before).
std::int64_t CivilToDays(std::int64_t year, int month, std::int64_t day);
void DaysToCivil(std::int64_t days, std::int64_t& year, int& month, int& day);

// Raise EConvertError "Invalid argument to date encode" / "... time encode".
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
// Date and time together, following the rule for negative values.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time);
bool TryEncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec, TDateTime& value);
// Joins a whole-day date and a time of day into one value.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

// The time is rounded to the nearest millisecond; a time that rounds up to
// midnight belongs to the next day. Raise EConvertError for a value that is
// not a number or lies outside years 1..9999 (DecodeTime: not finite).
void DecodeDate(TDateTime value, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day);
void DecodeTime(TDateTime value, std::uint16_t& hour, std::uint16_t& min, std::uint16_t& sec,
                std::uint16_t& msec);
void DecodeDateTime(TDateTime value, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day,
                    std::uint16_t& hour, std::uint16_t& min, std::uint16_t& sec, std::uint16_t& msec);

// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);

// Today and now, from the clock service.
TDateTime Now();
TDateTime Date();
TDateTime Time();

// ---- formatting -----------------------------------------------------------

// The classic specifiers, letters in either case:
//   d dd ddd dddd ddddd dddddd   day, two-digit day, short/long day name, short/long date
//   m mm mmm mmmm                month, two-digit month, short/long month name
//                                (m and mm right after an h or hh give the minute)
//   yy yyyy                      two- and four-digit year
//   h hh n nn s ss z zzz         hour, minute, second, millisecond
//   am/pm a/p                    12-hour clock for h, and the marker as written in the format
//   ampm                         12-hour clock, TimeAMString / TimePMString
//   c                            short date, then the long time unless it is midnight
//   t tt                         short / long time
//   /  :                         DateSeparator / TimeSeparator
//   'text' "text"                literal text
// Any other character stands for itself. An empty format means "c".
std::string FormatDateTime(std::string_view format, TDateTime value);
std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& settings);

std::string DateToStr(TDateTime value);       // ShortDateFormat
std::string TimeToStr(TDateTime value);       // LongTimeFormat
std::string DateTimeToStr(TDateTime value);   // "c"

// ---- parsing --------------------------------------------------------------

// Dates: up to three numbers separated by DateSeparator, in the order of
// ShortDateFormat; with two numbers the year is the current one; a year of
// one or two digits goes through TwoDigitYearCenturyWindow. Times: hours,
// then optionally minutes, seconds and milliseconds (after '.'), separated by
// TimeSeparator, with an AM/PM marker before or after. Blanks around the
// parts are allowed. The plain forms raise EConvertError.
bool TryStrToDate(std::string_view text, TDateTime& value);
bool TryStrToTime(std::string_view text, TDateTime& value);
bool TryStrToDateTime(std::string_view text, TDateTime& value);
TDateTime StrToDate(std::string_view text);
TDateTime StrToTime(std::string_view text);
TDateTime StrToDateTime(std::string_view text);
TDateTime StrToDateDef(std::string_view text, TDateTime defaultValue);
TDateTime StrToTimeDef(std::string_view text, TDateTime defaultValue);
TDateTime StrToDateTimeDef(std::string_view text, TDateTime defaultValue);

}  // namespace tamarin
