#pragma once
// The strict conversions of the field kinds: text to numbers, Booleans and
// dates and back. Every refusal raises EConvertError quoting the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/data/DataTypes.h"

namespace tamarin {

// A stored value as text: numbers in their shortest exact form, bytes as
// they are, NULL as "".
std::string ValueToText(const TFieldValue& value);
// Optional sign and decimal digits, with blanks around; nothing else.
std::int64_t TextToInteger(const std::string& text);
// A decimal number with "." as the point and an optional exponent; no NaN,
// no infinity.
double TextToFloat(const std::string& text);
// True/False, T/F, Yes/No, 1/0, ignoring case.
bool TextToBoolean(const std::string& text);
std::string FloatToText(double value);
double CheckFinite(double value);
// A whole number within range; a fraction raises EConvertError.
std::int64_t FloatToInteger(double value);
// A stored value read as a number (NULL: 0); text is parsed strictly.
std::int64_t ValueToInteger(const TFieldValue& value);
double ValueToFloat(const TFieldValue& value);
// ftDate, ftTime, ftDateTime in the locale's formats; reading also takes
// ISO 8601.
std::string DateTimeToText(double value, TFieldType kind);
double TextToDateTime(const std::string& text, TFieldType kind);
// ISO 8601 text of a date, a time or both ("2024-05-01 13:45:00.250"); and
// back (false: not ISO).
std::string IsoDateTimeText(double value, TFieldType kind);
bool ParseIsoDateTime(const std::string& text, double& value);
std::size_t Utf8Length(const std::string& text);

}  // namespace tamarin
