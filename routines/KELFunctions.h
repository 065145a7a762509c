#pragma once
// Calendar arithmetic on TDateTime for application code: leap years and
// month lengths, shifting dates and times, differences between dates,
// parsing a date typed in a given field order, and a default date format
// and edit mask matching the locale's field order.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/DateUtils.h"
#include "host/core/TypInfo.h"
#include "host/gdi/GraphicsObjects.h"
#include "routines/KELFontHeight.h"
#include "routines/KELSystemInformation.h"
#include "routines/KELTriangle.h"

namespace tamarin {

TAMARIN_ENUM(TKELDateLayout, dlMDY, dlDMY, dlYMD)

// True when ShortDateFormat held "YYYY" (any case) at start-up; chooses the
// year width of KELDefDateFormat and KELDefDateMask. Application code may
// change it; a later change of the locale does not.
extern bool FourDigitYear;

bool KELIsLeapYear(int year);
// Raises ERangeError for a month outside 1..12.
int KELDaysPerMonth(int year, int month);

// Relative to today's date (Date()).
TDateTime KELFirstDayOfNextMonth();
TDateTime KELFirstDayOfPrevMonth();
TDateTime KELLastDayOfPrevMonth();

std::uint16_t KELExtractDay(TDateTime date);
std::uint16_t KELExtractMonth(TDateTime date);
std::uint16_t KELExtractYear(TDateTime date);

// Shifts date by years, months and days. A month shift keeps the day
// number; surplus days of a shorter month run on into the next (31 January
// + 1 month = 3 March 2001). The time of day is dropped. Raises
// EConvertError when the result lies outside years 1..9999.
TDateTime KELIncDate(TDateTime date, int days, int months, int years);
TDateTime KELIncDay(TDateTime date, int days);
TDateTime KELIncMonth(TDateTime date, int months);
TDateTime KELIncYear(TDateTime date, int years);

// The distance between two dates (either order, time of day ignored) as
// whole years and months plus days: the largest number of months by which
// the earlier date can be moved forward without passing the later one, a
// day past the end of a shorter month going to that month's last day
// (31 January + 1 month = 28 February 2001), and the days that remain
// (0..30). So 31 January to 1 March 2001 is 1 month and 1 day.
void KELDateDiff(TDateTime date1, TDateTime date2, std::uint16_t& days, std::uint16_t& months,
                 std::uint16_t& years);
// KELDateDiff in months, the remaining days rounded to quarter months.
double KELMonthsBetween(TDateTime date1, TDateTime date2);

// True for a date after 30 December 1899 that can be decoded; never raises.
bool KELValidDate(TDateTime date);
// Days from one date to the other counting both ends; 0 when one is invalid.
int KELDaysInPeriod(TDateTime date1, TDateTime date2);
// Days from start to end counting both ends; 0 when end lies before start.
// Values beyond the calendar saturate at the largest int.
int KELDaysBetween(TDateTime start, TDateTime end);

// Shifts a time of day; the result is a pure time of day (whole days that
// the shift produces are dropped).
TDateTime KELIncTime(TDateTime time, int hours, int minutes, int seconds, int msecs);
TDateTime KELIncHour(TDateTime time, int hours);
TDateTime KELIncMinute(TDateTime time, int minutes);
TDateTime KELIncSecond(TDateTime time, int seconds);
TDateTime KELIncMSec(TDateTime time, int msecs);

// The date without its time of day (truncated toward zero).
TDateTime KELCutTime(TDateTime date);

// The field order of a date format: the first of the letters D, M, Y (any
// case) decides; none of them gives dlDMY.
TKELDateLayout KELGetDateOrder(std::string_view format);

// Parse a date typed as day, month and year numbers separated by
// DateSeparator (blanks allowed around them) in the order of format. With
// two numbers the year is the current one; a year up to 99 is taken in the
// current century. The whole text must be used.
// KELStrToDateFmt raises EConvertError "Invalid Date"; the Def forms return
// the default's day (its time dropped). KELStrToDateDef uses ShortDateFormat.
TDateTime KELStrToDateFmt(std::string_view format, std::string_view text);
TDateTime KELStrToDateDef(std::string_view text, TDateTime defaultDate);
TDateTime KELStrToDateFmtDef(std::string_view format, std::string_view text, TDateTime defaultDate);

// "MM/DD/YYYY", "DD/MM/YY", "YYYY/MM/DD", ... after the order of
// ShortDateFormat and FourDigitYear; always with '/'.
std::string KELDefDateFormat();
// The matching edit mask, "!99/99/9999;1;" followed by blank.
std::string KELDefDateMask(char blank);


}  // namespace tamarin
