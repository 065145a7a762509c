/*
 * Gives typed access to one column of the current record. Getters fetch the stored variant from
 * the dataset through Value and convert it on reading; setters convert first and then pass the
 * result to StoreValue, so a refused conversion leaves the record as it was. TField refuses the
 * typed forms by default, and subclasses override those that make sense for their kind. TFields
 * owns the field objects and CreateField picks their class.
 */
#include "host/data/Fields.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "host/core/StrUtils.h"
#include "host/data/DataSet.h"
#include "host/data/FieldConvert.h"

namespace tamarin {

TField::TField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int fieldNo)
    : FDataSet(dataSet), FFieldName(std::move(fieldName)), FDataType(dataType), FFieldNo(fieldNo) {}

TField::~TField() = default;

bool TField::CanModify() const { return !FReadOnly && FDataSet && FDataSet->CanModify(); }

// Needs a dataset: unlike CanModify and LayoutChanged, neither this nor StoreValue tests for
// nullptr.
const TFieldValue& TField::Value() const { return FDataSet->FieldValue(*this); }
bool TField::IsNull() const { return IsNullValue(Value()); }
void TField::Clear() { StoreValue({}); }
// Passes the value on without the conversions and length check of the SetAs... methods. The
// alternative found in a record therefore need not match the field's kind, and the getters test
// for it.
void TField::SetValue(const TFieldValue& value) { StoreValue(value); }

void TField::StoreValue(TFieldValue value) { FDataSet->SetFieldValue(*this, std::move(value)); }

void TField::AccessError(const char* typeName) const {
    throw EDatabaseError("Cannot access field '" + FFieldName + "' as type " + typeName);
}

std::string TField::DisplayText() const { return AsString(); }

std::string TField::AsString() const { return ValueToText(Value()); }
void TField::SetAsString(const std::string& value) {
    if (value.empty()) StoreValue({});
    else StoreValue(value);
}
int TField::AsInteger() const {
    std::int64_t v = AsLargeInt();
    // Compared while still 64 bits wide: 3000000000 raises here, where the cast alone would lose
    // the upper bits.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw ERangeError("Value of field '" + FFieldName + "' is out of the integer range");
    return int(v);
}
// AccessError is [[noreturn]], which is why this and the following getters need no return
// statement.
std::int64_t TField::AsLargeInt() const { AccessError("Integer"); }
void TField::SetAsLargeInt(std::int64_t) { AccessError("Integer"); }
double TField::AsFloat() const { AccessError("Float"); }
void TField::SetAsFloat(double) { AccessError("Float"); }
bool TField::AsBoolean() const { AccessError("Boolean"); }
void TField::SetAsBoolean(bool) { AccessError("Boolean"); }
TDateTime TField::AsDateTime() const { AccessError("DateTime"); }
void TField::SetAsDateTime(TDateTime) { AccessError("DateTime"); }
TBytes TField::AsBytes() const {
    // AsString is virtual, so a field that does not override this gives the bytes of its text: an
    // integer 42 yields the two characters "4" and "2".
    std::string s = AsString();
    return TBytes(s.begin(), s.end());
}
// Goes through the virtual SetAsString, so the bytes are parsed as text of the field's kind and no
// bytes at all mean NULL.
void TField::SetAsBytes(const TBytes& value) { SetAsString(std::string(value.begin(), value.end())); }

// char may be signed; without the cast the bytes of non-ASCII UTF-8 text would be negative and
// fail the comparison with 32.
bool TField::IsValidChar(char ch) const { return static_cast<unsigned char>(ch) >= 32 && ch != 127; }

bool TField::IsValidChar(char32_t ch) const {
    if (ch < 0x80) return IsValidChar(char(ch));
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return false;
    // Each byte goes to the virtual char overload, so a subclass sets its rule in one place.
    // U+00E9 becomes C3 A9: both pass the rule of TField, while the digit rule of TIntegerField
    // refuses C3.
    for (char byte : Utf8Encode(ch))
        if (!IsValidChar(byte)) return false;
    return true;
}

void TField::SetDisplayLabel(const std::string& value) {
    if (value == FDisplayLabel) return;
    FDisplayLabel = value;
    LayoutChanged();
}

void TField::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    LayoutChanged();
}

void TField::LayoutChanged() {
    // A closed dataset is not notified; the new setting is simply kept in the field.
    if (FDataSet && FDataSet->Active()) FDataSet->DataEvent(TDataEvent::deLayoutChange, 0);
}

void TField::FocusControl() {
    // The event carries this field's address, which a link compares with its own field, as
    // TFieldDataLink::FocusControl does.
    if (FDataSet) FDataSet->DataEvent(TDataEvent::deFocusControl, reinterpret_cast<std::intptr_t>(this));
}

// ---- string

void TStringField::SetAsString(const std::string& value) {
    // Size counts characters, not bytes: "né!" takes four bytes and still fits a Size of 3. The
    // numeric and Boolean setters below come through here too, so 12345 is refused by a Size of 4.
    if (Size() > 0 && Utf8Length(value) > std::size_t(Size()))
        throw EDatabaseError("Value too long for field '" + FieldName() + "' (at most " + IntToStr(Size()) +
                             " characters)");
    TField::SetAsString(value);
}
// NULL has to be caught first: it reads as "", which the strict parsers of this and the next two
// getters refuse.
std::int64_t TStringField::AsLargeInt() const { return IsNull() ? 0 : TextToInteger(AsString()); }
double TStringField::AsFloat() const { return IsNull() ? 0 : TextToFloat(AsString()); }
bool TStringField::AsBoolean() const { return IsNull() ? false : TextToBoolean(AsString()); }
void TStringField::SetAsLargeInt(std::int64_t value) { SetAsString(IntToStr(value)); }
// Checked before formatting, since FloatToText would turn NaN or infinity into ordinary text and
// store it.
void TStringField::SetAsFloat(double value) { SetAsString(FloatToText(CheckFinite(value))); }
void TStringField::SetAsBoolean(bool value) { SetAsString(value ? "True" : "False"); }

// ---- integer

TIntegerField::TIntegerField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int fieldNo)
    : TField(dataSet, std::move(fieldName), dataType, fieldNo) {
    SetAlignment(taRightJustify);
}
std::string TIntegerField::AsString() const {
    const TFieldValue& v = Value();
    if (auto* d = std::get_if<double>(&v)) return FloatToText(*d);
    return ValueToText(v);
}
void TIntegerField::SetAsString(const std::string& value) {
    // Blanks alone also mean NULL here, whereas a string field stores them as text.
    if (Trim(value).empty()) StoreValue({});
    else StoreValue(TextToInteger(value));
}
std::int64_t TIntegerField::AsLargeInt() const { return ValueToInteger(Value()); }
void TIntegerField::SetAsLargeInt(std::int64_t value) { StoreValue(value); }
// Reads through AsLargeInt, so a stored 2.5 raises instead of coming back as a fraction.
double TIntegerField::AsFloat() const { return double(AsLargeInt()); }
void TIntegerField::SetAsFloat(double value) { StoreValue(FloatToInteger(value)); }
// Judges single characters only. "5-" passes one key at a time and is refused as a whole by
// TextToInteger when it is stored.
bool TIntegerField::IsValidChar(char ch) const { return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-'; }

// ---- float

TFloatField::TFloatField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int fieldNo)
    : TField(dataSet, std::move(fieldName), dataType, fieldNo) {
    SetAlignment(taRightJustify);
}
std::string TFloatField::AsString() const {
    const TFieldValue& v = Value();
    if (auto* d = std::get_if<double>(&v)) return FloatToText(*d);
    return ValueToText(v);
}
void TFloatField::SetAsString(const std::string& value) {
    if (Trim(value).empty()) StoreValue({});
    else StoreValue(TextToFloat(value));
}
std::int64_t TFloatField::AsLargeInt() const { return FloatToInteger(AsFloat()); }
// Stored as a double, so that the column keeps one representation whichever setter was used.
void TFloatField::SetAsLargeInt(std::int64_t value) { StoreValue(double(value)); }
double TFloatField::AsFloat() const { return ValueToFloat(Value()); }
void TFloatField::SetAsFloat(double value) { StoreValue(CheckFinite(value)); }
bool TFloatField::IsValidChar(char ch) const {
    return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.' || ch == 'e' || ch == 'E';
}

// ---- Boolean

std::string TBooleanField::AsString() const {
    // AsBoolean turns NULL into false, so without this test NULL would show as "False".
    if (IsNull()) return "";
    return AsBoolean() ? "True" : "False";
}
void TBooleanField::SetAsString(const std::string& value) {
    if (Trim(value).empty()) StoreValue({});
    else StoreValue(std::int64_t(TextToBoolean(value)));
}
bool TBooleanField::AsBoolean() const {
    const TFieldValue& v = Value();
    if (IsNullValue(v)) return false;
    if (auto* s = std::get_if<std::string>(&v)) return TextToBoolean(*s);
    // Reading is more lenient than SetAsLargeInt: a stored 5 is true. A stored fraction such as
    // 0.5 still raises, because ValueToInteger refuses it.
    return ValueToInteger(v) != 0;
}
void TBooleanField::SetAsBoolean(bool value) { StoreValue(std::int64_t(value)); }
std::int64_t TBooleanField::AsLargeInt() const { return AsBoolean() ? 1 : 0; }
void TBooleanField::SetAsLargeInt(std::int64_t value) {
    if (value != 0 && value != 1) throw EConvertError("'" + IntToStr(value) + "' is not a valid Boolean value");
    StoreValue(value);
}

// ---- date and time

std::string TDateTimeField::AsString() const {
    const TFieldValue& v = Value();
    if (auto* d = std::get_if<double>(&v)) return DateTimeToText(*d, DataType());
    // Only a double is formatted as a date. Text already in the record is shown as it stands,
    // without being parsed.
    return ValueToText(v);
}
void TDateTimeField::SetAsString(const std::string& value) {
    if (Trim(value).empty()) StoreValue({});
    else StoreValue(TextToDateTime(value, DataType()));
}
TDateTime TDateTimeField::AsDateTime() const {
    const TFieldValue& v = Value();
    if (IsNullValue(v)) return 0;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* s = std::get_if<std::string>(&v)) return TextToDateTime(*s, DataType());
    // Reached for a stored integer or bytes; neither is taken for a date.
    AccessError("DateTime");
}
void TDateTimeField::SetAsDateTime(TDateTime value) {
    value = CheckFinite(value);
    // The whole part of the number is the day and the fraction is the time of day. 45413.75 is
    // kept as 45413 in a date field and as 0.75 in a time field; fabs removes the sign a negative
    // value leaves on its fraction, so -1.25 gives 0.25.
    if (DataType() == ftDate) value = std::trunc(value);
    else if (DataType() == ftTime) value = std::fabs(value - std::trunc(value));
    StoreValue(value);
}
double TDateTimeField::AsFloat() const { return AsDateTime(); }
void TDateTimeField::SetAsFloat(double value) { SetAsDateTime(value); }

// ---- blobs

std::string TBlobField::DisplayText() const {
    const char* name = DataType() == ftMemo ? "MEMO" : DataType() == ftGraphic ? "GRAPHIC" : "BLOB";
    return IsNull() ? "(" + LowerCase(name) + ")" : "(" + std::string(name) + ")";
}
std::string TBlobField::AsString() const { return ValueToText(Value()); }
void TBlobField::SetAsString(const std::string& value) {
    if (value.empty()) StoreValue({});
    else if (DataType() == ftMemo) StoreValue(value);
    else StoreValue(TBytes(value.begin(), value.end()));
}
TBytes TBlobField::AsBytes() const {
    const TFieldValue& v = Value();
    if (auto* b = std::get_if<TBytes>(&v)) return *b;
    std::string s = ValueToText(v);
    return TBytes(s.begin(), s.end());
}
void TBlobField::SetAsBytes(const TBytes& value) {
    if (value.empty()) StoreValue({});
    else if (DataType() == ftMemo) StoreValue(std::string(value.begin(), value.end()));
    else StoreValue(value);
}
std::int64_t TBlobField::BlobSize() const {
    const TFieldValue& v = Value();
    if (auto* b = std::get_if<TBytes>(&v)) return std::int64_t(b->size());
    if (auto* s = std::get_if<std::string>(&v)) return std::int64_t(s->size());
    // Sizes are in bytes, for memo text as well. A stored number counts the length of its text, so
    // 42 gives 2.
    return IsNullValue(v) ? 0 : std::int64_t(ValueToText(v).size());
}
void TBlobField::LoadFromFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw EFOpenError("Cannot open file \"" + fileName + "\"");
    // The extra parentheses keep this from being parsed as a function declaration. The whole file
    // is read before the field is touched, and an empty file makes the field NULL through
    // SetAsBytes.
    TBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw EFOpenError("Cannot read file \"" + fileName + "\"");
    SetAsBytes(bytes);
}
void TBlobField::SaveToFile(const std::string& fileName) const {
    // Fetched before the file is opened, because opening truncates it: if reading the field
    // raises, an existing file keeps its contents. A NULL field writes an empty file.
    TBytes bytes = AsBytes();
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out) throw EFCreateError("Cannot create file \"" + fileName + "\"");
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw EFCreateError("Cannot write file \"" + fileName + "\"");
}

bool TMemoField::IsValidChar(char ch) const { return TField::IsValidChar(ch) || ch == '\r' || ch == '\n' || ch == '\t'; }

// ---- the list

TField* TFields::Fields(int index) const {
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return FItems[std::size_t(index)].get();
}
TField* TFields::FindField(const std::string& name) const {
    // A linear search in column order, so the first match wins if two names differ only in case.
    for (const auto& f : FItems)
        if (SameText(f->FieldName(), name)) return f.get();
    return nullptr;
}
TField* TFields::FieldByName(const std::string& name) const {
    TField* f = FindField(name);
    if (!f) throw EDatabaseError("Field '" + name + "' not found");
    return f;
}
int TFields::IndexOf(const TField* field) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[std::size_t(i)].get() == field) return i;
    return -1;
}
TField* TFields::Add(std::unique_ptr<TField> field) {
    FItems.push_back(std::move(field));
    // The list keeps ownership. The pointer stays valid while the vector grows, since only the
    // unique_ptr moves and not the field, and it ends with Clear.
    return FItems.back().get();
}

std::unique_ptr<TField> CreateField(TDataSet* dataSet, const std::string& name, TFieldType dataType, int fieldNo) {
    switch (dataType) {
    case ftInteger: return std::make_unique<TIntegerField>(dataSet, name, dataType, fieldNo);
    case ftFloat: return std::make_unique<TFloatField>(dataSet, name, dataType, fieldNo);
    case ftBoolean: return std::make_unique<TBooleanField>(dataSet, name, dataType, fieldNo);
    case ftDate:
    case ftTime:
    // One class serves three kinds; it is given dataType so that it can tell them apart when it
    // formats, parses and cuts values.
    case ftDateTime: return std::make_unique<TDateTimeField>(dataSet, name, dataType, fieldNo);
    case ftMemo: return std::make_unique<TMemoField>(dataSet, name, dataType, fieldNo);
    case ftGraphic: return std::make_unique<TGraphicField>(dataSet, name, dataType, fieldNo);
    case ftBlob: return std::make_unique<TBlobField>(dataSet, name, dataType, fieldNo);
    // Kinds without a case of their own, ftUnknown among them, are handled as text.
    default: return std::make_unique<TStringField>(dataSet, name, dataType, fieldNo);
    }
}

TAMARIN_REGISTER_CLASS(TField) {}
TAMARIN_REGISTER_CLASS(TStringField) {}
TAMARIN_REGISTER_CLASS(TIntegerField) {}
TAMARIN_REGISTER_CLASS(TFloatField) {}
TAMARIN_REGISTER_CLASS(TBooleanField) {}
TAMARIN_REGISTER_CLASS(TDateTimeField) {}
TAMARIN_REGISTER_CLASS(TBlobField) {}
TAMARIN_REGISTER_CLASS(TMemoField) {}
TAMARIN_REGISTER_CLASS(TGraphicField) {}

}  // namespace tamarin
