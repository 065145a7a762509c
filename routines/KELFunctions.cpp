/*
 * Does calendar arithmetic by splitting a TDateTime into year, month and day, working on those
 * integers, and turning the result back into a day number. The date shifts all go through
 * KELIncDate and the time shifts through KELIncTime. The parsing functions share one small parser,
 * which takes its field order from KELGetDateOrder, as the default format and mask do. The
 * locale's format settings must be loaded before ShortDateFormat or DateSeparator is read, hence
 * the EnsureFormatSettings calls.
 */
#include "routines/KELFunctions.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <utility>

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"

namespace tamarin {

// This runs during static initialisation, where the order between source files is not fixed, so
// the settings are loaded explicitly before ShortDateFormat is searched.
bool FourDigitYear = [] {
    EnsureFormatSettings();
    return UpperCase(ShortDateFormat).find("YYYY") != std::string::npos;
}();

namespace {

constexpr std::int64_t kMinDay = std::int64_t(MinDateTime);  // 1 January 0001
constexpr std::int64_t kMaxDay = std::int64_t(MaxDateTime);  // 31 December 9999
constexpr std::int64_t kMSecsPerDay = 86400000;

struct TYMD {
    int Year, Month, Day;
};

// Widens the 16-bit fields to int, so that callers can subtract and go below zero without
// wrapping.
TYMD Decode(TDateTime date) {
    std::uint16_t y, m, d;
    DecodeDate(date, y, m, d);
    return {y, m, d};
}

int CurrentYear() { return Decode(Date()).Year; }

}  // namespace

bool KELIsLeapYear(int year) { return IsLeapYear(year); }

int KELDaysPerMonth(int year, int month) { return DaysInAMonth(year, month); }

// ---- months relative to today ---------------------------------------------

TDateTime KELFirstDayOfNextMonth() {
    TYMD t = Decode(Date());
    // December rolls over into January of the next year.
    if (t.Month < 12) ++t.Month;
    else { t.Month = 1; ++t.Year; }
    return EncodeDate(t.Year, t.Month, 1);
}

TDateTime KELFirstDayOfPrevMonth() {
    TYMD t = Decode(Date());
    if (t.Month > 1) --t.Month;
    else { t.Month = 12; --t.Year; }
    return EncodeDate(t.Year, t.Month, 1);
}

TDateTime KELLastDayOfPrevMonth() {
    // Starting from the 1st of that month leaves only the day to replace with the month's length,
    // which depends on the year for February.
    TYMD t = Decode(KELFirstDayOfPrevMonth());
    return EncodeDate(t.Year, t.Month, KELDaysPerMonth(t.Year, t.Month));
}

std::uint16_t KELExtractDay(TDateTime date) { return std::uint16_t(Decode(date).Day); }
std::uint16_t KELExtractMonth(TDateTime date) { return std::uint16_t(Decode(date).Month); }
std::uint16_t KELExtractYear(TDateTime date) { return std::uint16_t(Decode(date).Year); }

// ---- shifting dates -------------------------------------------------------

TDateTime KELIncDate(TDateTime date, int days, int months, int years) {
    TYMD d = Decode(date);
    // Whole years are taken out of months first. The remainder keeps the sign of months, so month
    // lands in -10..23 and a single correction by 12 is enough. January 2001 less 14 months gives
    // year 2000 and month -1, which becomes November 1999. The 64-bit year keeps extreme arguments
    // from overflowing.
    std::int64_t year = std::int64_t(d.Year) + years + months / 12;
    int month = d.Month + months % 12;
    if (month < 1) { month += 12; --year; }
    else if (month > 12) { month -= 12; ++year; }
    // Running the surplus days on month by month ends on the day that lies
    // day - 1 days after the 1st of the month: count there directly, so
    // that a count of millions costs no more than a count of one.
    std::int64_t serial = CivilToDays(year, month, std::int64_t(d.Day) + days);
    // The range is checked on the integer day number, so an out-of-range shift raises instead of
    // returning a date that cannot be decoded.
    if (serial < kMinDay || serial > kMaxDay) throw EConvertError("Invalid argument to date encode");
    return double(serial);
}

TDateTime KELIncDay(TDateTime date, int days) { return KELIncDate(date, days, 0, 0); }
TDateTime KELIncMonth(TDateTime date, int months) { return KELIncDate(date, 0, months, 0); }
TDateTime KELIncYear(TDateTime date, int years) { return KELIncDate(date, 0, 0, years); }

// ---- differences ----------------------------------------------------------

void KELDateDiff(TDateTime date1, TDateTime date2, std::uint16_t& days, std::uint16_t& months,
                 std::uint16_t& years) {
    // With the earlier date first, the month count and the remaining days cannot be negative.
    if (date1 > date2) std::swap(date1, date2);
    TYMD from = Decode(date1);
    TYMD to = Decode(date2);
    const std::int64_t toDay = CivilToDays(to.Year, to.Month, to.Day);
    // from moved forward by n months, its day clamped to the month's end.
    auto shifted = [&](std::int64_t n) {
        // Months are counted from January of the starting year: January plus 13 months is index
        // 13, so one year on and month 2.
        std::int64_t index = std::int64_t(from.Month - 1) + n;
        int year = from.Year + int(index / 12);
        int month = int(index % 12) + 1;
        return CivilToDays(year, month, std::min(from.Day, KELDaysPerMonth(year, month)));
    };
    // The plain month difference can be one too many when the later date falls earlier in its
    // month. For 31 January to 1 March 2001 it is 2, but that reaches 31 March, so it drops to 1;
    // from 28 February, 1 day remains.
    std::int64_t total = std::int64_t(to.Year - from.Year) * 12 + (to.Month - from.Month);
    if (shifted(total) > toDay) --total;
    days = std::uint16_t(toDay - shifted(total));
    months = std::uint16_t(total % 12);
    years = std::uint16_t(total / 12);
}

double KELMonthsBetween(TDateTime date1, TDateTime date2) {
    std::uint16_t days, months, years;
    KELDateDiff(date1, date2, days, months, years);
    // From 21 days on, the remainder counts as a full month. 31 January to 10 March 2001 is 1
    // month and 10 days, so the result is 1.5.
    double step = days <= 1 ? 0.0 : days <= 6 ? 0.25 : days <= 14 ? 0.5 : days <= 20 ? 0.75 : 1.0;
    return double(years) * 12.0 + double(months) + step;
}

// ---- validity and day counts ----------------------------------------------

bool KELValidDate(TDateTime date) {
    try {
        // The decoded fields are discarded; only whether decoding raises matters here.
        Decode(date);
    } catch (...) {
        return false;
    }
    // Day 0 is 30 December 1899, so that day and everything before it is refused even though it
    // may decode.
    return std::trunc(date) > 0;
}

int KELDaysInPeriod(TDateTime date1, TDateTime date2) {
    if (!KELValidDate(date1) || !KELValidDate(date2)) return 0;
    // Each date loses its time before the subtraction, so hours cannot shift the count: the 1st to
    // the 3rd of a month is 3 in either order.
    return int(std::fabs(std::trunc(date2) - std::trunc(date1))) + 1;
}

int KELDaysBetween(TDateTime start, TDateTime end) {
    double count = std::trunc(end) - std::trunc(start) + 1.0;
    if (!(count > 0)) return 0;  // also for a value that is not a number
    // Clamped while still a double, because converting a value too large for int is undefined.
    return count >= double(INT_MAX) ? INT_MAX : int(count);
}

TDateTime KELCutTime(TDateTime date) { return std::trunc(date); }

// ---- shifting times -------------------------------------------------------

TDateTime KELIncTime(TDateTime time, int hours, int minutes, int seconds, int msecs) {
    std::uint16_t h, m, s, ms;
    DecodeTime(time, h, m, s, ms);
    // The carries of one unit per step add up to a shift by the total, taken
    // modulo one day.
    std::int64_t total = ((std::int64_t(hours) + h) * 60 + (std::int64_t(minutes) + m)) * 60000 +
                         (std::int64_t(seconds) + s) * 1000 + std::int64_t(msecs) + ms;
    // The remainder keeps the sign of the total, so a negative one is moved up by a day: 00:30
    // less 1 hour is -1800000 ms, which becomes 84600000 ms, or 23:30.
    total %= kMSecsPerDay;
    if (total < 0) total += kMSecsPerDay;
    return double(total) / double(kMSecsPerDay);
}

TDateTime KELIncHour(TDateTime time, int hours) { return KELIncTime(time, hours, 0, 0, 0); }
TDateTime KELIncMinute(TDateTime time, int minutes) { return KELIncTime(time, 0, minutes, 0, 0); }
TDateTime KELIncSecond(TDateTime time, int seconds) { return KELIncTime(time, 0, 0, seconds, 0); }
TDateTime KELIncMSec(TDateTime time, int msecs) { return KELIncTime(time, 0, 0, 0, msecs); }

// ---- parsing --------------------------------------------------------------

TKELDateLayout KELGetDateOrder(std::string_view format) {
    // Only the first matching letter counts, so "yyyy-mm-dd" gives dlYMD. The cast is needed
    // because toupper is undefined for negative char values.
    for (char c : format) {
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'D': return dlDMY;
        case 'M': return dlMDY;
        case 'Y': return dlYMD;
        }
    }
    return dlDMY;
}

namespace {

class TDateTextParser {
public:
    explicit TDateTextParser(std::string_view text) : FText(text) {}

    // True when the text, from its start, reads as a date in the order of
    // format; Consumed() then tells how far.
    bool Parse(std::string_view format, TDateTime& date) {
        TKELDateLayout order = KELGetDateOrder(format);
        int n1, n2, n3;
        // Two numbers with a separator between them are the minimum; a second separator makes the
        // third number compulsory.
        if (!Number(n1) || !Separator() || !Number(n2)) return false;
        int year, month, day;
        if (Separator()) {
            if (!Number(n3)) return false;
            switch (order) {
            case dlMDY: month = n1; day = n2; year = n3; break;
            case dlDMY: day = n1; month = n2; year = n3; break;
            default: year = n1; month = n2; day = n3; break;
            }
            // There is no sliding window: in a year of the 2000s, 99 becomes 2099 and 5 becomes
            // 2005.
            if (year <= 99) year += CurrentYear() / 100 * 100;
        } else {
            year = CurrentYear();
            // Without a year, both dlMDY and dlYMD read the month before the day.
            if (order == dlDMY) { day = n1; month = n2; }
            else { month = n1; day = n2; }
        }
        // Trailing blanks are skipped so that they do not count as unread text in Consumed.
        SkipBlanks();
        // Impossible combinations such as 31 February fail here, since the numbers were not
        // range-checked earlier.
        return TryEncodeDate(year, month, day, date);
    }

    bool Consumed() const { return FPos >= FText.size(); }

private:
    void SkipBlanks() {
        while (FPos < FText.size() && FText[FPos] == ' ') ++FPos;
    }
    // Digits while the value is below 1000, so at most four.
    bool Number(int& value) {
        SkipBlanks();
        value = 0;
        // Taken after the blanks, so blanks alone do not pass for a number. Of "20245" the loop
        // takes 2024 and leaves the 5, which then fails as a separator or as unread text.
        std::size_t start = FPos;
        while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9' && value < 1000)
            value = value * 10 + (FText[FPos++] - '0');
        return FPos > start;
    }
    bool Separator() {
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == DateSeparator) {
            ++FPos;
            return true;
        }
        return false;
    }

    std::string_view FText;
    std::size_t FPos = 0;
};

bool TryParseDate(std::string_view format, std::string_view text, TDateTime& date) {
    // The parser compares against DateSeparator, so the settings must be loaded first.
    EnsureFormatSettings();
    TDateTextParser parser(text);
    return parser.Parse(format, date) && parser.Consumed();
}

}  // namespace

TDateTime KELStrToDateFmt(std::string_view format, std::string_view text) {
    TDateTime date;
    if (!TryParseDate(format, text, date)) throw EConvertError("Invalid Date");
    return date;
}

TDateTime KELStrToDateFmtDef(std::string_view format, std::string_view text, TDateTime defaultDate) {
    TDateTime date;
    return TryParseDate(format, text, date) ? date : std::trunc(defaultDate);
}

TDateTime KELStrToDateDef(std::string_view text, TDateTime defaultDate) {
    // Needed here as well, because ShortDateFormat is read before TryParseDate gets to load the
    // settings.
    EnsureFormatSettings();
    return KELStrToDateFmtDef(ShortDateFormat, text, defaultDate);
}

// ---- default format and mask ----------------------------------------------

std::string KELDefDateFormat() {
    switch (KELGetDateOrder(ShortDateFormat)) {
    case dlMDY: return FourDigitYear ? "MM/DD/YYYY" : "MM/DD/YY";
    case dlDMY: return FourDigitYear ? "DD/MM/YYYY" : "DD/MM/YY";
    default: return FourDigitYear ? "YYYY/MM/DD" : "YY/MM/DD";
    }
}

std::string KELDefDateMask(char blank) {
    // With two-digit years the three field orders share one mask; with four digits, only the
    // year-first order needs its wide field in front.
    std::string mask = !FourDigitYear                              ? "!99/99/99;1;"
                       : KELGetDateOrder(ShortDateFormat) == dlYMD ? "!9999/99/99;1;"
                                                                   : "!99/99/9999;1;";
    return mask + blank;
}

}  // namespace tamarin
