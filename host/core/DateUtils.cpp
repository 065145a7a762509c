/*
 * Converts between calendar fields, text and TDateTime, a double that counts days from 30 December
 * 1899 with the time of day as its fraction. For negative values the fraction still runs forward
 * from midnight, so -1.25 is 06:00 on day -1; encoding, composing and decoding all keep to this
 * rule. Calendar arithmetic goes through whole day serials, and decoding rounds to milliseconds
 * before it picks the day. Formatting walks a format string and decodes the value on demand, while
 * parsing moves a scanner over the text in the field order of the short date format. The parsers
 * and the formatting calls without explicit settings share the global FormatSettings and call
 * EnsureFormatSettings before reading it.
 */
#include "host/core/DateUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"

namespace tamarin {

// Not every compiler can build a std::string at compile time, so the order
// is set explicitly: before any other static object.
[[gnu::init_priority(101)]] TFormatSettings FormatSettings;

namespace {

constexpr std::int64_t kMSecsPerDay = 86400000;
// Days from 1 January 1970 back to 30 December 1899.
constexpr std::int64_t kUnixEpochSerial = 25569;
constexpr std::int64_t kMinSerial = -693593;  // 1 January 0001
constexpr std::int64_t kMaxSerial = 2958465;  // 31 December 9999

// Days since 1 January 1970 of a proleptic Gregorian date; any year.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // The year is counted from March, which puts the leap day at its very end. January and
    // February therefore belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down to their
    // 400-year era.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    // Day of the March-based year. (153 * mp + 2) / 5 gives the days before month mp, with March
    // as 0: April is (153 + 2) / 5 = 31.
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 is the count from 1 March of year 0 to 1 January 1970.
    // That date gives era 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, using the same March-based years and 400-year eras.
void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // The corrections take out the leap days so that the last day of a cycle stays in its year.
    // For the last day of an era, (146096 - 100 + 4 - 1) / 365 is 399, not 400.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year.
    y = yoe + era * 400 + (m <= 2);
}

// The milliseconds of the time of day, rounded; 86400000 when the time
// rounds up to the next midnight. value must be finite.
std::int64_t RoundedMSecs(double value) {
    // fabs makes the time run forward for negative values as well: -1.25 gives 0.25, or 21600000
    // ms, which is 06:00.
    double frac = std::fabs(value - std::trunc(value));
    return std::llround(frac * double(kMSecsPerDay));
}

// The day of value under the negative-value rule, with a time that rounds
// to midnight carried into the next day (away from zero).
bool DaySerial(double value, std::int64_t& serial, std::int64_t* msecs = nullptr) {
    // Converting a NaN or a huge double to an integer is undefined, so both are refused before the
    // cast. The margin of 2 is loose on purpose; the exact limits are tested after the carry.
    if (!std::isfinite(value) || std::fabs(value) > double(kMaxSerial) + 2.0) return false;
    std::int64_t day = std::int64_t(std::trunc(value));
    std::int64_t ms = RoundedMSecs(value);
    if (ms >= kMSecsPerDay) {
        ms -= kMSecsPerDay;
        // 1.999999999 rounds to 86400000 ms and becomes day 2 at 0 ms. Below zero the next day
        // lies further from zero in this notation, so -1.999999999 becomes day -2.
        day += value < 0 ? -1 : 1;
    }
    // Tested after the carry, because rounding up can push the last valid day out of range. The
    // outputs are written only on success.
    if (day < kMinSerial || day > kMaxSerial) return false;
    serial = day;
    if (msecs) *msecs = ms;
    return true;
}

[[noreturn]] void RaiseDateEncode() { throw EConvertError("Invalid argument to date encode"); }
[[noreturn]] void RaiseTimeEncode() { throw EConvertError("Invalid argument to time encode"); }
[[noreturn]] void RaiseDateDecode() { throw EConvertError("Invalid argument to date decode"); }

// Narrowing the year is lossless because the caller's serial has passed the range check of
// DaySerial.
void SerialToDate(std::int64_t serial, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
    std::int64_t y;
    int m, d;
    DaysToCivil(serial, y, m, d);
    year = std::uint16_t(y);
    month = std::uint16_t(m);
    day = std::uint16_t(d);
}

}  // namespace

// ---- calendar -------------------------------------------------------------

std::int64_t CivilToDays(std::int64_t year, int month, std::int64_t day) {
    // Starts from the first of the month and adds the day separately, so day may lie outside the
    // month: 2024, 3, 0 gives 29 February 2024.
    return DaysFromCivil(year, month, 1) + (day - 1) + kUnixEpochSerial;
}

void DaysToCivil(std::int64_t days, std::int64_t& year, int& month, int& day) {
    CivilFromDays(days - kUnixEpochSerial, year, month, day);
}

// 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month) {
    // Checked before the month is used as an index into MonthDays.
    if (month < 1 || month > 12) throw ERangeError("Month out of range: " + IntToStr(month));
    return MonthDays[IsLeapYear(year)][month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
    // The month test has to come before the MonthDays lookup, which short-circuiting then keeps
    // within the table. On failure date is left alone.
    if (year < MinDateTimeYear || year > MaxDateTimeYear || month < 1 || month > 12 || day < 1 ||
        day > MonthDays[IsLeapYear(year)][month - 1])
        return false;
    date = double(CivilToDays(year, month, day));
    return true;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time) {
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999) return false;
    // Summing whole milliseconds first leaves a single rounding, in the division: 18:00 is
    // 64800000 / 86400000 = 0.75. The largest input, 23:59:59.999, stays below 1.
    time = double(((hour * 60 + min) * 60 + sec) * 1000 + msec) / double(kMSecsPerDay);
    return true;
}

bool TryEncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec, TDateTime& value) {
    // Both parts go to locals, so value changes only when date and time are both valid.
    TDateTime date, time;
    if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, min, sec, msec, time)) return false;
    value = ComposeDateTime(date, time);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime result;
    if (!TryEncodeDate(year, month, day, result)) RaiseDateEncode();
    return result;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
    TDateTime result;
    if (!TryEncodeTime(hour, min, sec, msec, result)) RaiseTimeEncode();
    return result;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec) {
    return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, min, sec, msec));
}

// Joins the day of one value with the time of another, ignoring the fraction of date and the whole
// days of time. For negative days the time is subtracted: -2 and 0.25 give -2.25, which decodes as
// 06:00 on day -2.
TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
    double day = std::trunc(date);
    double t = std::fabs(time - std::trunc(time));
    return day < 0 ? day - t : day + t;
}

// Goes through DaySerial, so a value within half a millisecond of midnight already reports the
// next day. Raises EConvertError outside years 1 to 9999.
void DecodeDate(TDateTime value, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
    std::int64_t serial;
    if (!DaySerial(value, serial)) RaiseDateDecode();
    SerialToDate(serial, year, month, day);
}

void DecodeTime(TDateTime value, std::uint16_t& hour, std::uint16_t& min, std::uint16_t& sec,
                std::uint16_t& msec) {
    if (!std::isfinite(value)) throw EConvertError("Invalid argument to time decode");
    // A time that rounds up to midnight wraps to 00:00:00.000, matching the day carry in
    // DecodeDate. Only finiteness is required; the date range is not checked.
    std::int64_t ms = RoundedMSecs(value) % kMSecsPerDay;
    hour = std::uint16_t(ms / 3600000);
    min = std::uint16_t(ms / 60000 % 60);
    sec = std::uint16_t(ms / 1000 % 60);
    msec = std::uint16_t(ms % 1000);
}

void DecodeDateTime(TDateTime value, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day,
                    std::uint16_t& hour, std::uint16_t& min, std::uint16_t& sec, std::uint16_t& msec) {
    // Both calls round in the same way, so date and time agree around midnight.
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, min, sec, msec);
}

// Returns 1 for Sunday through 7 for Saturday. Serial 0 gives 693594 % 7 = 6 and so 7, a Saturday.
// DaySerial keeps the serial at or above kMinSerial, so the remainder is not negative.
int DayOfWeek(TDateTime value) {
    std::int64_t serial;
    if (!DaySerial(value, serial)) RaiseDateDecode();
    // 1 January 0001 (serial -693593) was a Monday.
    std::int64_t n = (serial - kMinSerial + 1) % 7;
    return int(n) + 1;
}

TDateTime Now() { return Clock().Now(); }
TDateTime Date() { return std::trunc(Clock().Now()); }
TDateTime Time() {
    // The clock is read once, so the whole part and the fraction belong to the same instant.
    TDateTime now = Clock().Now();
    return now - std::trunc(now);
}

// ---- formatting -----------------------------------------------------------

namespace {

// Tests whether word starts at pos, ignoring the case of text only: word must be given in lower
// case. pos must not exceed text.size(), or the unsigned subtraction wraps.
bool IEquals(std::string_view text, std::size_t pos, std::string_view word) {
    if (text.size() - pos < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[pos + i])) != word[i]) return false;
    return true;
}

// True when the format holds an am/pm marker outside quoted text.
bool HasAmPm(std::string_view format) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\'' || c == '"') {
            std::size_t close = format.find(c, i + 1);
            // An unclosed quote turns the rest of the format into text, as Append also treats it.
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (IEquals(format, i, "am/pm") || IEquals(format, i, "a/p") || IEquals(format, i, "ampm")) {
            return true;
        }
    }
    return false;
}

// Pads with zeros on the left; a number wider than width is not cut.
std::string Padded(int value, int width) {
    std::string s = std::to_string(value);
    if (int(s.size()) < width) s.insert(0, std::size_t(width) - s.size(), '0');
    return s;
}

// Builds the text for one value. Append handles one format string and calls itself for tokens that
// stand for a whole format from the settings; the results collect in FOut until Take moves them
// out. The settings are held by reference and must outlive the formatter.
class TDateFormatter {
public:
    TDateFormatter(TDateTime value, const TFormatSettings& settings) : FValue(value), FSettings(settings) {}

    void Append(std::string_view format, int depth) {
        // Decided for each format string by itself, since a marker may come after the hour it
        // affects. A nested format follows its own markers, not those of the outer one.
        bool twelveHour = HasAmPm(format);
        char lastToken = ' ';
        std::size_t i = 0;
        while (i < format.size()) {
            char c = format[i];
            char token = char(std::toupper(static_cast<unsigned char>(c)));
            bool letter = token >= 'A' && token <= 'Z';
            if (letter) {
                // An 'm' directly after an hour token means minutes, so "hh:mm" prints hours and
                // minutes. Separators and quoted text do not update lastToken and so do not break
                // the link; any other letter does.
                if (token == 'M' && lastToken == 'H') token = 'N';
                lastToken = token;
            }
            std::size_t count = 1;
            // Counts repeats of the current letter regardless of case, so "Mm" is a run of two.
            auto takeRun = [&] {
                while (i + count < format.size() &&
                       std::toupper(static_cast<unsigned char>(format[i + count])) == std::toupper(static_cast<unsigned char>(c)))
                    ++count;
            };
            switch (token) {
            case 'Y': {
                takeRun();
                int year = DateParts().year;
                // One or two letters give the last two digits (2024 as "24"), three or more at
                // least four digits.
                FOut += count <= 2 ? Padded(year % 100, 2) : Padded(year, 4);
                break;
            }
            case 'M': {
                takeRun();
                int month = DateParts().month;
                if (count == 1) FOut += std::to_string(month);
                else if (count == 2) FOut += Padded(month, 2);
                else if (count == 3) FOut += FSettings.ShortMonthNames[month - 1];
                else FOut += FSettings.LongMonthNames[month - 1];
                break;
            }
            case 'D': {
                // Runs of one or two give the day number, three and four the day name, five the
                // short date format and more than five the long one. The depth limit stops a
                // settings format that refers to itself; beyond it the token prints nothing.
                takeRun();
                if (count <= 2) FOut += Padded(DateParts().day, int(count));
                else if (count == 3) FOut += FSettings.ShortDayNames[DayOfWeek(FValue) - 1];
                else if (count == 4) FOut += FSettings.LongDayNames[DayOfWeek(FValue) - 1];
                else if (depth < 2) Append(count == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat, depth + 1);
                break;
            }
            case 'H': {
                takeRun();
                int hour = TimeParts().hour;
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
                FOut += Padded(hour, count >= 2 ? 2 : 1);
                break;
            }
            case 'N':
                takeRun();
                FOut += Padded(TimeParts().min, count >= 2 ? 2 : 1);
                break;
            case 'S':
                takeRun();
                FOut += Padded(TimeParts().sec, count >= 2 ? 2 : 1);
                break;
            case 'Z':
                takeRun();
                FOut += Padded(TimeParts().msec, count >= 3 ? 3 : 1);
                break;
            case 'T':
                takeRun();
                if (depth < 2) Append(count == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, depth + 1);
                break;
            case 'C':
                takeRun();
                if (depth < 2) {
                    Append(FSettings.ShortDateFormat, depth + 1);
                    const TParts& t = TimeParts();
                    // The time is left out when hour, minute and second are all zero; milliseconds
                    // do not count, so half a second past midnight prints the date alone.
                    if (t.hour != 0 || t.min != 0 || t.sec != 0) {
                        FOut += ' ';
                        Append(FSettings.LongTimeFormat, depth + 1);
                    }
                }
                break;
            case 'A': {
                bool pm = TimeParts().hour >= 12;
                if (IEquals(format, i, "am/pm")) {
                    // The letters are copied from the format, so "AM/PM" prints capitals and
                    // "am/pm" small letters. count steps over the whole marker.
                    FOut += format.substr(pm ? i + 3 : i, 2);
                    count = 5;
                } else if (IEquals(format, i, "a/p")) {
                    FOut += format[pm ? i + 2 : i];
                    count = 3;
                } else if (IEquals(format, i, "ampm")) {
                    // Unlike the two markers above, this one prints the strings from the settings.
                    FOut += pm ? FSettings.TimePMString : FSettings.TimeAMString;
                    count = 4;
                } else {
                    // An 'a' that starts no marker is plain text.
                    FOut += c;
                }
                break;
            }
            case '/':
                // '/' and ':' are placeholders for the configured separators; a literal one has to
                // be quoted in the format.
                FOut += FSettings.DateSeparator;
                break;
            case ':':
                FOut += FSettings.TimeSeparator;
                break;
            case '\'':
            case '"': {
                std::size_t close = format.find(c, i + 1);
                // Without a closing quote the text runs to the end of the format. count then steps
                // one past the end, which simply finishes the loop.
                if (close == std::string_view::npos) close = format.size();
                FOut += format.substr(i + 1, close - i - 1);
                count = close - i + 1;
                break;
            }
            default:
                FOut += c;
                break;
            }
            i += count;
        }
    }

    std::string Take() { return std::move(FOut); }

private:
    struct TParts {
        int year = 0, month = 0, day = 0;
        int hour = 0, min = 0, sec = 0, msec = 0;
    };

    // Decoded at first use and then kept. A format with time tokens only never decodes the date,
    // so it also works for values outside the date range.
    const TParts& DateParts() {
        if (!FDate) {
            std::uint16_t y, m, d;
            DecodeDate(FValue, y, m, d);
            FDate = TParts{y, m, d};
        }
        return *FDate;
    }
    const TParts& TimeParts() {
        if (!FTime) {
            std::uint16_t h, n, s, z;
            DecodeTime(FValue, h, n, s, z);
            FTime = TParts{0, 0, 0, h, n, s, z};
        }
        return *FTime;
    }

    TDateTime FValue;
    const TFormatSettings& FSettings;
    std::string FOut;
    std::optional<TParts> FDate, FTime;
};

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& settings) {
    TDateFormatter formatter(value, settings);
    // An empty format means "c": the short date, followed by the long time unless that is
    // midnight.
    formatter.Append(format.empty() ? std::string_view("c") : format, 0);
    return formatter.Take();
}

std::string FormatDateTime(std::string_view format, TDateTime value) {
    // Static objects in other files may format a date before the locale has been read at program
    // start.
    EnsureFormatSettings();
    return FormatDateTime(format, value, FormatSettings);
}

std::string DateToStr(TDateTime value) { return FormatDateTime("ddddd", value); }
std::string TimeToStr(TDateTime value) { return FormatDateTime("tt", value); }
std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

// ---- parsing --------------------------------------------------------------

namespace {

// A cursor over the text being parsed. Char and Word consume nothing but blanks when they fail, so
// callers can try alternatives; a failed Number may have consumed digits. Only a view is held, so
// the text must outlive the scanner.
class TScanner {
public:
    explicit TScanner(std::string_view text) : FText(text) {}

    void SkipBlanks() {
        while (FPos < FText.size() && FText[FPos] == ' ') ++FPos;
    }
    bool AtEnd() const { return FPos >= FText.size(); }
    std::size_t Pos() const { return FPos; }
    void SetPos(std::size_t pos) { FPos = pos; }

    // Up to four digits after blanks; digits gives how many were read.
    bool Number(int& value, int& digits) {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') {
            // A fifth digit fails the whole number, which also keeps value at 9999 or less.
            if (++digits > 4) return false;
            value = value * 10 + (FText[FPos++] - '0');
        }
        return digits > 0;
    }
    bool Number(int& value) {
        int digits;
        return Number(value, digits);
    }
    bool Char(char c) {
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }
    // Takes word ignoring case; an empty word never matches.
    bool Word(std::string_view word) {
        SkipBlanks();
        if (word.empty() || FText.size() - FPos < word.size()) return false;
        if (CompareText(FText.substr(FPos, word.size()), word) != 0) return false;
        FPos += word.size();
        return true;
    }

private:
    std::string_view FText;
    std::size_t FPos = 0;
};

enum class TFieldOrder { MDY, DMY, YMD };

// Only the first d, m or y counts: "yyyy-mm-dd" gives YMD. A format with none of them is read as
// month first.
TFieldOrder OrderOf(std::string_view format) {
    for (char c : format) {
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'D': return TFieldOrder::DMY;
        case 'M': return TFieldOrder::MDY;
        case 'Y': return TFieldOrder::YMD;
        }
    }
    return TFieldOrder::MDY;
}

int CurrentYear() {
    std::uint16_t y, m, d;
    DecodeDate(Date(), y, m, d);
    return y;
}

bool ScanDate(TScanner& scan, TDateTime& value) {
    const TFormatSettings& fs = FormatSettings;
    int n1, n2, n3 = 0, digits1, digits3 = 0;
    if (!scan.Number(n1, digits1) || !scan.Char(fs.DateSeparator) || !scan.Number(n2)) return false;
    int year, month, day;
    // The second separator decides whether a year follows. "12/25" is complete without one, while
    // "12/25/" fails for want of a number.
    bool withYear = scan.Char(fs.DateSeparator);
    if (withYear && !scan.Number(n3, digits3)) return false;
    TFieldOrder order = OrderOf(fs.ShortDateFormat);
    // Without a year, a year-first format leaves month then day, the same as month-first.
    if (!withYear) {
        year = CurrentYear();
        if (order == TFieldOrder::DMY) { day = n1; month = n2; }
        else { month = n1; day = n2; }
    } else {
        // The width is taken from whichever field holds the year, so "0030" stays year 30 while
        // "30" is given a century.
        int yearDigits = digits3;
        switch (order) {
        case TFieldOrder::MDY: month = n1; day = n2; year = n3; break;
        case TFieldOrder::DMY: day = n1; month = n2; year = n3; break;
        default:
            year = n1; month = n2; day = n3;
            yearDigits = digits1;
            break;
        }
        if (yearDigits <= 2) {
            // Places short years in the hundred years that start at base. With a window of 50 in
            // 2024 base is 1974: "80" becomes 1980, and "30" first becomes 1930, then 2030. A
            // window of zero or less uses the current century unchanged.
            int base = CurrentYear() - std::max(fs.TwoDigitYearCenturyWindow, 0);
            year += base / 100 * 100;
            if (fs.TwoDigitYearCenturyWindow > 0 && year < base) year += 100;
        }
    }
    // Month and day ranges are checked here, including 29 February.
    return TryEncodeDate(year, month, day, value);
}

// 0: none, 1: AM, 2: PM.
int ScanAmPm(TScanner& scan) {
    const TFormatSettings& fs = FormatSettings;
    // The locale's own marker is tried first, then the English one, which is accepted under any
    // locale.
    if (scan.Word(fs.TimeAMString) || scan.Word("AM")) return 1;
    if (scan.Word(fs.TimePMString) || scan.Word("PM")) return 2;
    return 0;
}

bool ScanTime(TScanner& scan, TDateTime& value) {
    const char sep = FormatSettings.TimeSeparator;
    // The marker may stand before or after the time, as in "PM 3:30" and "3:30 PM"; the second
    // place is tried only if the first had none.
    int ampm = ScanAmPm(scan);
    int hour, min = 0, sec = 0, msec = 0;
    // Only the hour is required, so "15" is 15:00.
    if (!scan.Number(hour)) return false;
    if (scan.Char(sep)) {
        if (!scan.Number(min)) return false;
        if (scan.Char(sep)) {
            if (!scan.Number(sec)) return false;
            if (scan.Char('.') && !scan.Number(msec)) return false;
        }
    }
    if (ampm == 0) ampm = ScanAmPm(scan);
    scan.SkipBlanks();
    if (ampm != 0) {
        // With a marker the hour is on a 12-hour clock: 12 AM becomes 0, 12 PM stays 12, 3 PM
        // becomes 15 and 13 PM is refused.
        if (hour > 12) return false;
        if (hour == 12) hour = 0;
        if (ampm == 2) hour += 12;
    }
    return TryEncodeTime(hour, min, sec, msec, value);
}

// Runs one scanner and accepts the text only if nothing but blanks is left over. The result goes
// through a local, so value is unchanged on failure.
bool ScanWhole(std::string_view text, bool (*scanner)(TScanner&, TDateTime&), TDateTime& value) {
    EnsureFormatSettings();
    TScanner scan(text);
    TDateTime v;
    if (!scanner(scan, v)) return false;
    scan.SkipBlanks();
    if (!scan.AtEnd()) return false;
    value = v;
    return true;
}

[[noreturn]] void RaiseNotValid(std::string_view text, const char* what) {
    throw EConvertError("'" + std::string(text) + "' is not a valid " + what);
}

}  // namespace

bool TryStrToDate(std::string_view text, TDateTime& value) { return ScanWhole(text, ScanDate, value); }
bool TryStrToTime(std::string_view text, TDateTime& value) { return ScanWhole(text, ScanTime, value); }

bool TryStrToDateTime(std::string_view text, TDateTime& value) {
    EnsureFormatSettings();
    TScanner scan(text);
    TDateTime date, time = 0;
    // Text that does not start with a date is tried again from its beginning as a time alone,
    // which leaves the day at 0.
    if (!ScanDate(scan, date)) return TryStrToTime(text, value);
    scan.SkipBlanks();
    if (!scan.AtEnd()) {
        // Once a date has been read, whatever follows must be a valid time. With nothing after it,
        // time keeps its initial 0, which is midnight.
        if (!ScanTime(scan, time)) return false;
        scan.SkipBlanks();
        if (!scan.AtEnd()) return false;
    }
    value = ComposeDateTime(date, time);
    return true;
}

TDateTime StrToDate(std::string_view text) {
    TDateTime v;
    // v has no value until the parse succeeds; RaiseNotValid does not return, so it is never read
    // unset.
    if (!TryStrToDate(text, v)) RaiseNotValid(text, "date");
    return v;
}

TDateTime StrToTime(std::string_view text) {
    TDateTime v;
    if (!TryStrToTime(text, v)) RaiseNotValid(text, "time");
    return v;
}

TDateTime StrToDateTime(std::string_view text) {
    TDateTime v;
    if (!TryStrToDateTime(text, v)) RaiseNotValid(text, "date and time");
    return v;
}

TDateTime StrToDateDef(std::string_view text, TDateTime defaultValue) {
    TDateTime v;
    // Unparsable text yields defaultValue instead of an exception.
    return TryStrToDate(text, v) ? v : defaultValue;
}

TDateTime StrToTimeDef(std::string_view text, TDateTime defaultValue) {
    TDateTime v;
    return TryStrToTime(text, v) ? v : defaultValue;
}

TDateTime StrToDateTimeDef(std::string_view text, TDateTime defaultValue) {
    TDateTime v;
    return TryStrToDateTime(text, v) ? v : defaultValue;
}

}  // namespace tamarin
