// The locale's date and time formats and names, read through nl_langinfo
// and turned into the settings of FormatDateTime.
#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <mutex>
#include <vector>

#include "host/core/DateUtils.h"
#include "host/core/StrUtils.h"

namespace tamarin {

namespace {

// English fallbacks for ReadNames, which picks a name by position. Entry i here must therefore
// mean the same month or day as entry i of the matching nl_item table below.
constexpr const char* kShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kLongMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kShortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kLongDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The langinfo item numbers are listed one by one, so nothing relies on the constants being
// consecutive.
constexpr nl_item kShortMonthItems[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                          ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
constexpr nl_item kLongMonthItems[12] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                         MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
// ABDAY_1 and DAY_1 are Sunday, the same start as the fallback tables. The formatter indexes day
// names with DayOfWeek - 1, where Sunday is 0, so this order must stay.
constexpr nl_item kShortDayItems[7] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7};
constexpr nl_item kLongDayItems[7] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};

// One piece of a strftime format. With Conversion set, Conv holds the letter after the '%' and
// Literal is unused. Otherwise Literal holds a single byte, so a multibyte UTF-8 character spans
// several tokens.
struct TStrftimeToken {
    bool Conversion = false;
    bool NoPad = false;  // the '-' flag
    char Conv = 0;
    char Literal = 0;
};

// Splits a strftime format, with the composite conversions spelt out.
std::vector<TStrftimeToken> Tokenise(std::string_view format, int depth = 0) {
    std::vector<TStrftimeToken> tokens;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A lone '%' as the last character has no conversion letter and is kept as plain text.
        if (format[i] != '%' || i + 1 >= format.size()) {
            tokens.push_back({false, false, 0, format[i]});
            continue;
        }
        bool noPad = false;
        ++i;
        // Of these flags only '-' has an effect; the others are skipped so that the conversion
        // letter behind them is still found. "%-d" yields Conv 'd' with NoPad set.
        while (i < format.size() && std::string_view("-_0^#").find(format[i]) != std::string_view::npos) {
            noPad = noPad || format[i] == '-';
            ++i;
        }
        // Field widths and the E and O modifiers are dropped, so "%Ey" is handled as "%y".
        while (i < format.size() && (std::isdigit(static_cast<unsigned char>(format[i])) || format[i] == 'E' || format[i] == 'O'))
            ++i;
        // The format ended inside a conversion, such as "%-": the unfinished piece is dropped.
        if (i >= format.size()) break;
        char conv = format[i];
        const char* composite = nullptr;
        switch (conv) {
        case 'D': composite = "%m/%d/%y"; break;
        case 'F': composite = "%Y-%m-%d"; break;
        case 'T': composite = "%H:%M:%S"; break;
        case 'R': composite = "%H:%M"; break;
        case 'r': composite = "%I:%M:%S %p"; break;
        // These three cases become literals. Their continue belongs to the for loop and skips the
        // push of a conversion token below.
        case '%': tokens.push_back({false, false, 0, '%'}); continue;
        case 'n': tokens.push_back({false, false, 0, ' '}); continue;
        case 't': tokens.push_back({false, false, 0, ' '}); continue;
        }
        if (composite) {
            // The expansions above hold only simple conversions, so one level of recursion is
            // enough; the depth test bounds it if a nested composite is ever added.
            if (depth < 2)
                for (const TStrftimeToken& t : Tokenise(composite, depth + 1)) tokens.push_back(t);
        } else {
            tokens.push_back({true, noPad, conv, 0});
        }
    }
    return tokens;
}

const char* ConversionFormat(const TStrftimeToken& t) {
    switch (t.Conv) {
    case 'd': return t.NoPad ? "d" : "dd";
    case 'e': return "d";
    case 'm': return t.NoPad ? "m" : "mm";
    case 'y': return "yy";
    case 'Y': return "yyyy";
    case 'b':
    case 'h': return "mmm";
    case 'B': return "mmmm";
    case 'a': return "ddd";
    case 'A': return "dddd";
    case 'H':
    case 'I': return t.NoPad ? "h" : "hh";
    case 'k':
    case 'l': return "h";
    case 'M': return t.NoPad ? "n" : "nn";
    case 'S': return t.NoPad ? "s" : "ss";
    case 'p':
    case 'P': return "ampm";
    default: return "";  // time zones, week numbers, eras: not carried over
    }
}

// ASCII punctuation that may serve as the date or time separator. Quotes are left out because they
// delimit literal text in the target format, and bytes from 0x80 up because they are parts of
// multibyte characters.
bool IsSeparatorCandidate(char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 0x80 && std::ispunct(u) && c != '\'' && c != '"' && c != '%';
}

// Turns a strftime format into a FormatDateTime one. The first punctuation literal is taken as the
// separator and written as placeholder wherever it occurs: "%d.%m.%Y" with '/' gives "dd/mm/yyyy"
// and separator '.'. Text that the formatter would interpret is quoted, so "%H h %M" gives "hh 'h'
// nn".
std::string Convert(std::string_view format, char* separator, char placeholder, bool dropSeconds) {
    std::vector<TStrftimeToken> tokens = Tokenise(format);
    if (dropSeconds) {
        // Removes the first seconds conversion with the literals directly before it: "%H:%M:%S %p"
        // loses ":%S" and keeps " %p". This must run before the separator search and the output
        // loop, which both read the shortened list.
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (!tokens[i].Conversion || tokens[i].Conv != 'S') continue;
            std::size_t from = i;
            while (from > 0 && !tokens[from - 1].Conversion) --from;
            if (from == 0) from = i;  // nothing before the seconds but text: keep the text
            tokens.erase(tokens.begin() + std::ptrdiff_t(from), tokens.begin() + std::ptrdiff_t(i) + 1);
            break;
        }
    }
    char sep = 0;
    for (const TStrftimeToken& t : tokens)
        if (!t.Conversion && IsSeparatorCandidate(t.Literal)) {
            sep = t.Literal;
            break;
        }
    // Without a punctuation literal the caller's separator keeps its earlier value.
    if (sep && separator) *separator = sep;

    std::string out;
    bool quoting = false;
    // Quoted text is opened lazily and shared by neighbouring literals, so each branch that writes
    // something unquoted has to close it first.
    auto closeQuote = [&] {
        if (quoting) out += '\'';
        quoting = false;
    };
    for (const TStrftimeToken& t : tokens) {
        if (t.Conversion) {
            closeQuote();
            out += ConversionFormat(t);
            continue;
        }
        char c = t.Literal;
        auto u = static_cast<unsigned char>(c);
        if (sep && c == sep) {
            closeQuote();
            out += placeholder;
        } else if (c == '\'') {
            closeQuote();
            // A single quote cannot stand inside single quotes, so it is wrapped in double quotes.
            out += "\"'\"";
        } else if (c == '"' || (u < 0x80 && std::isalpha(u)) || c == '/' || c == ':') {
            // Letters would be read as tokens, and a '/' or ':' that is not the separator would be
            // replaced by one, so all of these go inside quotes.
            if (!quoting) out += '\'';
            quoting = true;
            out += c;
        } else {
            closeQuote();
            out += c;
        }
    }
    closeQuote();
    return out;
}

// Copies the text at once, since the pointer from nl_langinfo_l must not be used after freelocale.
std::string LangInfo(nl_item item, locale_t loc) {
    const char* s = nl_langinfo_l(item, loc);
    return s ? std::string(s) : std::string();
}

// Fills a name table entry by entry, so one missing name does not discard the rest.
template <std::size_t N>
void ReadNames(std::array<std::string, N>& names, const nl_item (&items)[N], const char* const (&fallback)[N],
               locale_t loc) {
    for (std::size_t i = 0; i < N; ++i) {
        std::string name = loc ? LangInfo(items[i], loc) : std::string();
        // A locale with a non-UTF-8 charset can return bytes that are not valid UTF-8; those names
        // give way to the English ones.
        names[i] = !name.empty() && IsValidUtf8(name) ? name : fallback[i];
    }
}

// Builds the long format from the field order of the short one, judged by the first d, m or y
// found: "dd/mm/yyyy" selects "dddd, d mmmm yyyy". The month-first form is also the default.
std::string LongDateFormatFor(std::string_view shortDateFormat) {
    for (char c : shortDateFormat) {
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'D': return "dddd, d mmmm yyyy";
        case 'M': return "dddd, mmmm d, yyyy";
        case 'Y': return "yyyy mmmm d, dddd";
        }
    }
    return "dddd, mmmm d, yyyy";
}

// Constant-initialised, so EnsureFormatSettings works even when a static object elsewhere calls it
// before this file's own initialisers have run.
std::once_flag g_loadOnce;

}  // namespace

std::string DateFormatFromStrftime(std::string_view format, char* separator) {
    return Convert(format, separator, '/', false);
}

std::string TimeFormatFromStrftime(std::string_view format, char* separator) {
    return Convert(format, separator, ':', false);
}

// Reads the settings of the named locale; nullptr or "" selects the one from the environment. Each
// value has its own fallback, so the result is complete even if no locale can be opened.
TFormatSettings LocaleFormatSettings(const char* localeName) {
    locale_t loc = newlocale(LC_TIME_MASK, localeName ? localeName : "", locale_t(0));
    // An unknown locale name makes newlocale fail; the "C" locale stands in for it.
    if (!loc) loc = newlocale(LC_TIME_MASK, "C", locale_t(0));

    TFormatSettings fs;
    std::string dateFmt = loc ? LangInfo(D_FMT, loc) : std::string();
    std::string timeFmt = loc ? LangInfo(T_FMT, loc) : std::string();
    std::string ampmFmt = loc ? LangInfo(T_FMT_AMPM, loc) : std::string();
    if (dateFmt.empty()) dateFmt = "%m/%d/%y";
    if (timeFmt.empty()) timeFmt = "%H:%M:%S";
    // "%r" stands for the locale's own 12-hour format.
    if (!ampmFmt.empty()) timeFmt = StringReplace(timeFmt, "%r", ampmFmt);

    // Formats made up only of conversions that are not carried over come out empty, hence the
    // fixed format on the next line.
    fs.ShortDateFormat = Convert(dateFmt, &fs.DateSeparator, '/', false);
    if (fs.ShortDateFormat.empty()) fs.ShortDateFormat = "mm/dd/yy";
    fs.LongDateFormat = LongDateFormatFor(fs.ShortDateFormat);
    fs.LongTimeFormat = Convert(timeFmt, &fs.TimeSeparator, ':', false);
    // The separator was already stored by the long format, so nullptr is passed here.
    fs.ShortTimeFormat = Convert(timeFmt, nullptr, ':', true);
    if (fs.LongTimeFormat.empty()) fs.LongTimeFormat = "hh:nn:ss";
    if (fs.ShortTimeFormat.empty()) fs.ShortTimeFormat = "hh:nn";

    fs.TimeAMString = loc ? LangInfo(AM_STR, loc) : std::string();
    fs.TimePMString = loc ? LangInfo(PM_STR, loc) : std::string();
    // Many locales with a 24-hour clock define these strings as empty.
    if (fs.TimeAMString.empty() || !IsValidUtf8(fs.TimeAMString)) fs.TimeAMString = "AM";
    if (fs.TimePMString.empty() || !IsValidUtf8(fs.TimePMString)) fs.TimePMString = "PM";

    ReadNames(fs.ShortMonthNames, kShortMonthItems, kShortMonths, loc);
    ReadNames(fs.LongMonthNames, kLongMonthItems, kLongMonths, loc);
    ReadNames(fs.ShortDayNames, kShortDayItems, kShortDays, loc);
    ReadNames(fs.LongDayNames, kLongDayItems, kLongDays, loc);

    if (loc) freelocale(loc);
    return fs;
}

void EnsureFormatSettings() {
    std::call_once(g_loadOnce, [] { FormatSettings = LocaleFormatSettings(""); });
}

void ReloadFormatSettings() {
    // Uses up the once flag first, so a later EnsureFormatSettings cannot load over the settings
    // assigned here.
    EnsureFormatSettings();
    FormatSettings = LocaleFormatSettings("");
}

namespace {
// Reads the locale when the program starts.
const bool g_loadedAtStart = (EnsureFormatSettings(), true);
}  // namespace

}  // namespace tamarin
