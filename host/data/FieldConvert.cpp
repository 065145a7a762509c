/*
 * Converts between the variant a dataset stores (TFieldValue) and text, numbers, Booleans and
 * dates. ValueToInteger and ValueToFloat look at which alternative the variant holds and pass text
 * on to the strict parsers, which trim blanks, must consume the whole remainder and raise an
 * exception otherwise. Date text goes through ParseIsoDateTime first, which walks one index along
 * the text with ReadNumber and ReadTime and reports failure by returning false instead of raising.
 * Nothing here keeps state between calls.
 */
#include "host/data/FieldConvert.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "host/core/DateUtils.h"
#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"

namespace tamarin {

std::string FloatToText(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end comes from result.ptr. Its shortest form
    // still reads back to the same double: 0.1 gives "0.1", not a long run of digits.
    return std::string(buffer, result.ptr);
}

std::string ValueToText(const TFieldValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* n = std::get_if<std::int64_t>(&value)) return IntToStr(*n);
    if (auto* d = std::get_if<double>(&value)) return FloatToText(*d);
    if (auto* b = std::get_if<TBytes>(&value)) return std::string(b->begin(), b->end());
    return "";
}

std::int64_t TextToInteger(const std::string& text) {
    std::string t = Trim(text);
    const char* begin = t.data();
    const char* end = begin + t.size();
    // from_chars takes a minus sign but no plus, so a leading "+" is stepped over by hand.
    if (begin != end && *begin == '+') ++begin;
    std::int64_t value = 0;
    auto result = std::from_chars(begin, end, value);
    // Overflow is tested before the general failure so that it raises ERangeError; the check below
    // would turn it into EConvertError.
    if (result.ec == std::errc::result_out_of_range) throw ERangeError("'" + text + "' is out of the integer range");
    // result.ptr stops at the first character that is not a digit, so "12a" parses as 12 and is
    // refused here because the end was not reached.
    if (t.empty() || result.ec != std::errc() || result.ptr != end || (begin != end && *begin == '+'))
        throw EConvertError("'" + text + "' is not a valid integer value");
    return value;
}

double CheckFinite(double value) {
    if (!std::isfinite(value)) throw EConvertError("Not a finite number");
    return value;
}

double TextToFloat(const std::string& text) {
    std::string t = Trim(text);
    const char* begin = t.data();
    const char* end = begin + t.size();
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", hence the isfinite test. An exponent too large for a
    // double, as in "1e999", sets ec and so raises EConvertError, not ERangeError.
    if (t.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value) ||
        (begin != end && *begin == '+'))
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return value;
}

bool TextToBoolean(const std::string& text) {
    std::string t = Trim(text);
    for (const char* yes : {"True", "T", "Yes", "1"})
        if (SameText(t, yes)) return true;
    for (const char* no : {"False", "F", "No", "0"})
        if (SameText(t, no)) return false;
    throw EConvertError("'" + text + "' is not a valid Boolean value");
}

std::int64_t FloatToInteger(double value) {
    CheckFinite(value);
    // A whole number equals its truncation: 3.0 passes and 2.5 raises.
    if (value != std::trunc(value)) throw EConvertError("'" + FloatToText(value) + "' is not a valid integer value");
    // 2^63 is the first double outside the range.
    if (value >= 9223372036854775808.0 || value < -9223372036854775808.0)
        throw ERangeError("'" + FloatToText(value) + "' is out of the integer range");
    // The range test has to come first, because converting an out-of-range double to an integer is
    // undefined behaviour. -2^63 is itself a double and a valid result, so the lower bound is
    // compared with "<".
    return std::int64_t(value);
}

std::int64_t ValueToInteger(const TFieldValue& value) {
    if (auto* n = std::get_if<std::int64_t>(&value)) return *n;
    if (auto* d = std::get_if<double>(&value)) return FloatToInteger(*d);
    if (auto* s = std::get_if<std::string>(&value)) return TextToInteger(*s);
    if (IsNullValue(value)) return 0;
    // Text, numbers and NULL have returned by now, which leaves bytes.
    throw EConvertError("A blob is not a valid integer value");
}

double ValueToFloat(const TFieldValue& value) {
    if (auto* d = std::get_if<double>(&value)) return *d;
    // A double holds whole numbers exactly up to 2^53; beyond that the result is rounded, so
    // 9007199254740993 becomes 9007199254740992.
    if (auto* n = std::get_if<std::int64_t>(&value)) return double(*n);
    if (auto* s = std::get_if<std::string>(&value)) return TextToFloat(*s);
    if (IsNullValue(value)) return 0;
    throw EConvertError("A blob is not a valid floating point value");
}

std::string DateTimeToText(double value, TFieldType kind) {
    if (kind == ftDate) return DateToStr(value);
    if (kind == ftTime) return TimeToStr(value);
    return DateTimeToStr(value);
}

double TextToDateTime(const std::string& text, TFieldType kind) {
    std::string t = Trim(text);
    double value = 0;
    // ISO text is accepted whatever the locale; only when it does not match does kind choose the
    // locale's reader and the wording of the error.
    if (ParseIsoDateTime(t, value)) return value;
    TDateTime parsed;
    bool ok = kind == ftDate ? TryStrToDate(t, parsed) : kind == ftTime ? TryStrToTime(t, parsed)
                                                                        : TryStrToDateTime(t, parsed);
    if (!ok) throw EConvertError("'" + text + "' is not a valid " + (kind == ftDate ? "date" : kind == ftTime ? "time"
                                                                                                           : "date and time"));
    return parsed;
}

// Counts characters by skipping UTF-8 continuation bytes, which have the form 10xxxxxx. "é" is C3
// A9: C3 counts, A9 does not, giving 1.
std::size_t Utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string IsoDateTimeText(double value, TFieldType kind) {
    std::uint16_t y, mo, d, h, mi, s, ms;
    DecodeDateTime(value, y, mo, d, h, mi, s, ms);
    // Large enough even if each part printed five digits, the most a 16-bit number needs: the time
    // with milliseconds then takes 23 characters and the terminating zero.
    char date[24], time[24];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u", unsigned(y), unsigned(mo), unsigned(d));
    if (ms) std::snprintf(time, sizeof time, "%02u:%02u:%02u.%03u", unsigned(h), unsigned(mi), unsigned(s), unsigned(ms));
    else std::snprintf(time, sizeof time, "%02u:%02u:%02u", unsigned(h), unsigned(mi), unsigned(s));
    if (kind == ftDate) return date;
    if (kind == ftTime) return time;
    return std::string(date) + " " + time;
}

namespace {

// Reads exactly the given count of digits and moves i past them. On failure i stays at the
// character that did not fit, so callers give up rather than try again from there.
bool ReadNumber(const std::string& text, std::size_t& i, int digits, int& out) {
    out = 0;
    for (int n = 0; n < digits; ++n, ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Reads hh:mm with optional :ss and, only after seconds, an optional fraction. It stops at the
// first character it cannot use; the caller checks whether the text ends there.
bool ReadTime(const std::string& text, std::size_t& i, double& value) {
    int h, mi, s = 0, ms = 0;
    if (!ReadNumber(text, i, 2, h) || i >= text.size() || text[i++] != ':' || !ReadNumber(text, i, 2, mi)) return false;
    if (i < text.size() && text[i] == ':') {
        ++i;
        if (!ReadNumber(text, i, 2, s)) return false;
        if (i < text.size() && text[i] == '.') {
            ++i;
            int scale = 100;
            std::size_t start = i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                // The scale runs 100, 10, 1, 0, so digits after the third are read but add
                // nothing: ".5" gives 500 and ".2509" gives 200 + 50 + 0 + 0 = 250.
                ms += (text[i] - '0') * scale;
                scale /= 10;
                ++i;
            }
            if (i == start) return false;
        }
    }
    TDateTime t;
    if (!TryEncodeTime(h, mi, s, ms, t)) return false;
    value = t;
    return true;
}

}  // namespace

bool ParseIsoDateTime(const std::string& text, double& value) {
    std::size_t i = 0;
    // A colon in third place marks a time alone, since a date has a year digit there; five
    // characters is the length of "hh:mm". The value counts only when the result is true: for
    // "10:30x" it is already written when the trailing character is found.
    if (text.size() >= 5 && text[2] == ':') {
        if (!ReadTime(text, i, value)) return false;
        return i == text.size();
    }
    int y, mo, d;
    if (!ReadNumber(text, i, 4, y) || i >= text.size() || text[i++] != '-' || !ReadNumber(text, i, 2, mo) ||
        i >= text.size() || text[i++] != '-' || !ReadNumber(text, i, 2, d))
        return false;
    TDateTime date;
    if (!TryEncodeDate(y, mo, d, date)) return false;
    double time = 0;
    // A date may end here. For "2024-05-01 13:45" i is 10, at the separator; the time is then read
    // from 11 to 16, the length of the text.
    if (i < text.size()) {
        if (text[i] != ' ' && text[i] != 'T') return false;
        ++i;
        if (!ReadTime(text, i, time) || i != text.size()) return false;
    }
    value = ComposeDateTime(date, time);
    return true;
}

}  // namespace tamarin
