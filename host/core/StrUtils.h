#pragma once
// String routines of the host layer. Strings are UTF-8; the plain
// upper/lower-case routines change ASCII letters only, the Ansi forms also
// the letters of Latin-1 and the other scripts that have simple case pairs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tamarin {

std::string IntToStr(std::int64_t value);
std::string IntToHex(std::int64_t value, int digits);
// Decimal, or hexadecimal after '$' or "0x"; surrounding blanks allowed.
// Raises EConvertError "'X' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);
std::int64_t StrToInt64(std::string_view text);
std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue);
bool TryStrToInt(std::string_view text, std::int32_t& value);
bool TryStrToInt64(std::string_view text, std::int64_t& value);
std::string FloatToStr(double value);
double StrToFloat(std::string_view text);  // raises EConvertError
bool TryStrToFloat(std::string_view text, double& value);
std::string BoolToStr(bool value, bool useBoolStrs = false);  // "-1"/"0", or "True"/"False"

std::string Trim(std::string_view s);       // removes characters up to and including space
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
int CompareStr(std::string_view a, std::string_view b);   // <0, 0, >0, by bytes
int CompareText(std::string_view a, std::string_view b);  // ignoring ASCII case
bool SameText(std::string_view a, std::string_view b);
int AnsiCompareText(std::string_view a, std::string_view b);
int AnsiCompareStr(std::string_view a, std::string_view b);
bool SameStr(std::string_view a, std::string_view b);
// 1-based position of sub in s, 0 when absent (the classic Pos).
int Pos(std::string_view sub, std::string_view s);
std::string StringReplace(std::string_view s, std::string_view from, std::string_view to, bool all = true,
                          bool ignoreCase = false);
std::string StringOfChar(char c, int count);
std::string QuotedStr(std::string_view s, char quote = '\'');
bool IsValidIdent(std::string_view ident);
bool StartsText(std::string_view prefix, std::string_view s);
bool EndsText(std::string_view suffix, std::string_view s);
std::vector<std::string> SplitString(std::string_view s, char separator);

// UTF-8 helpers.
std::string Utf8Encode(char32_t codePoint);
// Decodes one code point at pos and advances pos; invalid bytes give U+FFFD.
char32_t Utf8Next(std::string_view s, std::size_t& pos);
bool IsValidUtf8(std::string_view s);
// A whole text as code points and back.
std::u32string Utf8Decode(std::string_view s);
std::string Utf8Encode(std::u32string_view s);

}  // namespace tamarin
