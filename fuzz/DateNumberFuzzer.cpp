// Dates, times and numbers from text under the format settings in force:
// the first byte picks one of a few settings, the rest is the text. A value
// that parses is written with the same settings and must parse back to
// itself; the text is also used as a FormatDateTime format.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/core/DateUtils.h"
#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"

using namespace tamarin;

namespace {

struct TSettingsCase {
    const char* ShortDateFormat;
    char DateSeparator;
    char TimeSeparator;
    int CenturyWindow;
};

// The C locale's settings, then settings as applications set them.
constexpr TSettingsCase kSettings[] = {
    {nullptr, 0, 0, 50},  // LocaleFormatSettings("C")
    {"dd/mm/yyyy", '/', ':', 50},
    {"dd.mm.yyyy", '.', ':', 0},
    {"yyyy-mm-dd", '-', '.', 50},
    {"m/d/yy", '/', ':', 30},
};

void Apply(const TSettingsCase& c) {
    FormatSettings = LocaleFormatSettings("C");
    if (c.ShortDateFormat) {
        FormatSettings.ShortDateFormat = c.ShortDateFormat;
        FormatSettings.DateSeparator = c.DateSeparator;
        FormatSettings.TimeSeparator = c.TimeSeparator;
    }
    FormatSettings.TwoDigitYearCenturyWindow = c.CenturyWindow;
}

void Numbers(std::string_view text) {
    std::int64_t i64 = 0;
    if (TryStrToInt64(text, i64)) fuzz::Require(StrToInt64(IntToStr(i64)) == i64, "an integer reads back");
    std::int32_t i32 = 0;
    if (TryStrToInt(text, i32)) {
        fuzz::Require(StrToInt(IntToStr(i32)) == i32, "an Integer reads back");
        // Hexadecimal Integers wrap ($FFFFFFFF is -1); the low 32 bits agree.
        fuzz::Require(TryStrToInt64(text, i64) && std::int32_t(std::uint32_t(i64)) == i32, "an Integer is also an Int64");
    }
    StrToIntDef(text, 0);
    double d = 0;
    if (TryStrToFloat(text, d) && std::isfinite(d)) {
        double again = 0;
        fuzz::Require(TryStrToFloat(FloatToStr(d), again), "a float written reads back");
    }
    try {
        StrToFloat(text);
    } catch (const EConvertError&) {
    }
}

void Dates(std::string_view text, bool fourDigitYears) {
    TDateTime date = 0;
    if (TryStrToDate(text, date) && fourDigitYears) {
        fuzz::Require(StrToDate(DateToStr(date)) == date, "a date written reads back");
    }
    TDateTime time = 0;
    if (TryStrToTime(text, time)) {
        fuzz::Require(StrToTime(FormatDateTime("hh:nn:ss.zzz", time)) == time, "a time written reads back");
    }
    TDateTime both = 0;
    if (TryStrToDateTime(text, both)) {
        std::uint16_t y, m, d, h, n, s, ms;
        DecodeDateTime(both, y, m, d, h, n, s, ms);
        FormatDateTime("c", both);
    }
    StrToDateDef(text, 0);
    StrToTimeDef(text, 0);
    StrToDateTimeDef(text, 0);
    try {
        StrToDateTime(text);
    } catch (const EConvertError&) {
    }
    // The text as a format: every specifier, on a date before 1899 and one after.
    FormatDateTime(text, -693593.75);
    FormatDateTime(text, 45000.5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const TSettingsCase& settings = kSettings[data[0] % std::size(kSettings)];
    Apply(settings);
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    Numbers(text);
    Dates(text, settings.ShortDateFormat && std::string_view(settings.ShortDateFormat).find("yyyy") != std::string_view::npos);
    return 0;
}
