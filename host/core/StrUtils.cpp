/*
 * Converts between numbers and text, folds and compares case, searches and cuts strings, and
 * encodes and decodes UTF-8. For parsing, a Try function does the work and reports failure as
 * false, and the plain forms turn that into EConvertError or a default. Case work has two levels:
 * loops over ASCII bytes, and AnsiCase, which decodes each character with Utf8Next, maps it with
 * CaseMap and encodes it again. Lengths and positions count bytes, not characters.
 */
#include "host/core/StrUtils.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/core/Exceptions.h"

namespace tamarin {

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

// digits is a minimum width, held to 0 to 16 so that the text fits buf; a longer number is not
// cut. Negative values show their 64-bit pattern, so -1 gives sixteen F digits.
std::string IntToHex(std::int64_t value, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*llX", std::clamp(digits, 0, 16), static_cast<unsigned long long>(value));
    return buf;
}

// Blanks, sign and base prefix are taken off by hand, since from_chars accepts none of them for an
// unsigned number. Their order is fixed: "-$10" gives -16, while "$-10" is refused. value is
// written only on success.
bool TryStrToInt64(std::string_view text, std::int64_t& value) {
    std::string_view s = text;
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s.front() == '$') { base = 16; s.remove_prefix(1); }
    else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) { base = 16; s.remove_prefix(2); }
    if (s.empty()) return false;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    if (base == 16 && !negative) {
        value = static_cast<std::int64_t>(magnitude);  // hex takes the bit pattern
        return true;
    }
    // The magnitude may reach 2^63 here, one more than for a positive number, so that the lowest
    // int64 can be read. Subtracting from 0 as unsigned avoids the overflow of negating it as a
    // signed number.
    if (negative) {
        if (magnitude > std::uint64_t(1) << 63) return false;
        value = static_cast<std::int64_t>(0 - magnitude);
    } else {
        if (magnitude > std::uint64_t(INT64_MAX)) return false;
        value = static_cast<std::int64_t>(magnitude);
    }
    return true;
}

bool TryStrToInt(std::string_view text, std::int32_t& value) {
    std::int64_t v;
    if (!TryStrToInt64(text, v)) return false;
    std::string_view t = text;
    // Hexadecimal text stands for a 32-bit pattern: "$FFFFFFFF" parses as 4294967295 and becomes
    // -1, where the same number in decimal is out of range. The text has parsed already, so a
    // match can only be its prefix.
    bool hex = t.find('$') != std::string_view::npos || t.find("0x") != std::string_view::npos ||
               t.find("0X") != std::string_view::npos;
    if (hex && v >= 0 && v <= 0xFFFFFFFFLL) v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t v;
    if (!TryStrToInt(text, v)) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return v;
}

std::int64_t StrToInt64(std::string_view text) {
    std::int64_t v;
    if (!TryStrToInt64(text, v)) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return v;
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue) {
    std::int32_t v;
    return TryStrToInt(text, v) ? v : defaultValue;
}

// The G format uses an exponent for very large and very small numbers: 1.5e20 comes out as
// "1.5E20" once the plus is dropped, and 0.00001 as "1E-05".
std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buf[64];
    // Fifteen significant digits, as the classic FloatToStr shows them.
    std::snprintf(buf, sizeof buf, "%.15G", value);
    std::string s = buf;
    if (s.find('E') != std::string::npos) {
        // 1.5E+020 style is not needed: keep the C form but drop the '+'.
        auto e = s.find("E+");
        if (e != std::string::npos) s.erase(e + 1, 1);
    }
    return s;
}

// from_chars takes no leading plus sign and expects a point whatever the locale. value can change
// even when the result is false: "1.5x" stores 1.5 before the leftover character is noticed.
bool TryStrToFloat(std::string_view text, double& value) {
    std::string s = Trim(text);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

double StrToFloat(std::string_view text) {
    double v;
    if (!TryStrToFloat(text, v)) throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return v;
}

std::string BoolToStr(bool value, bool useBoolStrs) {
    if (useBoolStrs) return value ? "True" : "False";
    return value ? "-1" : "0";
}

// The cast matters: where char is signed, bytes from 0x80 up are negative and would pass as
// blanks, so UTF-8 letters would be trimmed away.
std::string TrimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
    return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string UpperCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return r;
}

std::string LowerCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return r;
}

namespace {
// Maps one code point by fixed ranges in which a capital lies a set distance from its small
// letter; anything else comes back unchanged. The exclusions have no partner at that distance,
// such as 0xF7 (the division sign) and 0x3C2 (final sigma).
char32_t CaseMap(char32_t c, bool upper) {
    if (upper) {
        if (c >= 'a' && c <= 'z') return c - 32;
        if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
        if (c == 0xFF) return 0x178;
        // Capitals and small letters alternate here. Capitals are normally even, so 0x101 gives
        // 0x100, but odd in the two stretches of oddUpper, so 0x17A gives 0x179.
        if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {
            bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
            if (oddUpper ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
        }
        if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
        if (c >= 0x430 && c <= 0x44F) return c - 32;
        if (c >= 0x450 && c <= 0x45F) return c - 80;
    } else {
        if (c >= 'A' && c <= 'Z') return c + 32;
        if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
        // This goes before the alternating block, which would take 0x178 for an even capital and
        // return 0x179.
        if (c == 0x178) return 0xFF;
        if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {
            bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
            if (oddUpper ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
        }
        if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
        if (c >= 0x410 && c <= 0x42F) return c + 32;
        if (c >= 0x400 && c <= 0x40F) return c + 80;
    }
    return c;
}

std::string AnsiCase(std::string_view s, bool upper) {
    std::string r;
    r.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t start = pos;
        char32_t c = Utf8Next(s, pos);
        // Utf8Next also returns U+FFFD for a broken byte. A real U+FFFD in the text consumes three
        // bytes, an error only one.
        if (c == 0xFFFD && !(pos - start == 3 && s.substr(start, 3) == "\xEF\xBF\xBD")) {
            r.append(s.substr(start, pos - start));  // keep invalid bytes as they are
            continue;
        }
        r += Utf8Encode(CaseMap(c, upper));
    }
    return r;
}
}  // namespace

std::string AnsiUpperCase(std::string_view s) { return AnsiCase(s, true); }
std::string AnsiLowerCase(std::string_view s) { return AnsiCase(s, false); }

// Compares bytes as unsigned values, which for UTF-8 is the order of the code points, and narrows
// the result to -1, 0 or 1.
int CompareStr(std::string_view a, std::string_view b) {
    int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int CompareText(std::string_view a, std::string_view b) { return CompareStr(UpperCase(a), UpperCase(b)); }
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = char(x - 32);
        if (y >= 'a' && y <= 'z') y = char(y - 32);
        if (x != y) return false;
    }
    return true;
}
int AnsiCompareText(std::string_view a, std::string_view b) { return CompareStr(AnsiUpperCase(a), AnsiUpperCase(b)); }
int AnsiCompareStr(std::string_view a, std::string_view b) { return CompareStr(a, b); }
bool SameStr(std::string_view a, std::string_view b) { return a == b; }

// An empty sub counts as absent.
int Pos(std::string_view sub, std::string_view s) {
    if (sub.empty()) return 0;
    auto p = s.find(sub);
    return p == std::string_view::npos ? 0 : int(p) + 1;
}

// Searches hay but copies from s, so offsets in the two must agree; if folding changed the length,
// the ASCII form is used, which keeps each byte in place. Inserted text is not searched again:
// replacing "aa" by "b" in "aaa" gives "ba".
std::string StringReplace(std::string_view s, std::string_view from, std::string_view to, bool all, bool ignoreCase) {
    if (from.empty()) return std::string(s);
    std::string hay = ignoreCase ? AnsiUpperCase(s) : std::string(s);
    std::string needle = ignoreCase ? AnsiUpperCase(from) : std::string(from);
    if (hay.size() != s.size()) { hay = UpperCase(s); needle = UpperCase(from); }
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = hay.find(needle, pos);
        if (hit == std::string::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
        if (!all) break;
    }
    out.append(s.substr(pos));
    return out;
}

std::string StringOfChar(char c, int count) { return count > 0 ? std::string(std::size_t(count), c) : std::string(); }

std::string QuotedStr(std::string_view s, char quote) {
    std::string r(1, quote);
    for (char c : s) {
        r += c;
        if (c == quote) r += c;
    }
    r += quote;
    return r;
}

bool IsValidIdent(std::string_view ident) {
    if (ident.empty()) return false;
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!alpha(ident[0])) return false;
    return std::all_of(ident.begin() + 1, ident.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

bool StartsText(std::string_view prefix, std::string_view s) {
    return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

bool EndsText(std::string_view suffix, std::string_view s) {
    return s.size() >= suffix.size() && SameText(s.substr(s.size() - suffix.size()), suffix);
}

// Returns at least one part: an empty s gives one empty string, and "a,,b," split at commas gives
// "a", "", "b" and "".
std::vector<std::string> SplitString(std::string_view s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t p = s.find(separator, start);
        if (p == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, p - start));
        start = p + 1;
    }
}

// Surrogates and values past 0x10FFFF have no UTF-8 form and become U+FFFD. 0x20AC takes the
// three-byte case and gives E2 82 AC.
std::string Utf8Encode(char32_t c) {
    std::string r;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) r += char(c);
    else if (c < 0x800) { r += char(0xC0 | (c >> 6)); r += char(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) { r += char(0xE0 | (c >> 12)); r += char(0x80 | ((c >> 6) & 0x3F)); r += char(0x80 | (c & 0x3F)); }
    else { r += char(0xF0 | (c >> 18)); r += char(0x80 | ((c >> 12) & 0x3F)); r += char(0x80 | ((c >> 6) & 0x3F)); r += char(0x80 | (c & 0x3F)); }
    return r;
}

// pos must be below s.size(). A fault in a sequence skips just its first byte, so that the next
// call can pick up a good character right behind it and a loop always moves forward.
char32_t Utf8Next(std::string_view s, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) { ++pos; return b0; }
    int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || pos + std::size_t(extra) >= s.size()) { ++pos; return 0xFFFD; }
    // Keeps the payload bits of the lead byte: E2 leaves 2, and 82 AC then complete it to 0x20AC.
    char32_t c = b0 & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + std::size_t(i));
        if ((b & 0xC0) != 0x80) { ++pos; return 0xFFFD; }
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms: C0 80 would decode to 0, below the 0x80 that a two-byte sequence
    // must reach.
    static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++pos; return 0xFFFD; }
    pos += std::size_t(extra) + 1;
    return c;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t start = pos;
        if (Utf8Next(s, pos) == 0xFFFD && s.substr(start, pos - start) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

// Each invalid byte becomes one U+FFFD, so encoding the result again does not restore it.
std::u32string Utf8Decode(std::string_view s) {
    std::u32string r;
    for (std::size_t pos = 0; pos < s.size();) r.push_back(Utf8Next(s, pos));
    return r;
}

std::string Utf8Encode(std::u32string_view s) {
    std::string r;
    for (char32_t c : s) r += Utf8Encode(c);
    return r;
}

}  // namespace tamarin
