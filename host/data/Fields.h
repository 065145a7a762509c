#pragma once
// TField and its kinds: one column of a dataset, reading and writing the
// current record. A field is made by its dataset when it opens (one per
// column, by kind) and freed when it closes.
//
// Reading: NULL reads as "" (AsString, Text, DisplayText), 0 (AsInteger,
// AsFloat, AsDateTime) and False (AsBoolean). Conversions are strict and do
// not follow the engine's type affinity: text that is not a whole number
// written to an integer field raises EConvertError, a fraction raises, a
// value out of range raises ERangeError; reading a field as a kind it has
// no meaning for (a blob as a float) raises EDatabaseError "Cannot access
// field 'X' as type Y". An empty text written to any field makes it NULL.
// Writing needs the dataset in dsEdit or dsInsert (EDatabaseError "Dataset
// not in edit or insert mode" otherwise) and a field that CanModify.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Classes.h"
#include "host/core/DateUtils.h"
#include "host/data/DataTypes.h"

namespace tamarin {

class TDataSet;

class TField : public TObject {
    TAMARIN_CLASS(TField, TObject)
public:
    TField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int fieldNo);
    ~TField() override;

    TDataSet* DataSet() const { return FDataSet; }
    const std::string& FieldName() const { return FFieldName; }
    int FieldNo() const { return FFieldNo; }  // 1-based column position
    TFieldType DataType() const { return FDataType; }
    int Size() const { return FSize; }
    void SetSize(int value) { FSize = value; }
    bool Required() const { return FRequired; }
    void SetRequired(bool value) { FRequired = value; }

    // The caption controls show; the field name until set. A change of it or
    // of Visible tells the data links of an open dataset (LayoutChanged).
    std::string DisplayLabel() const { return FDisplayLabel.empty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const std::string& value);
    // Numbers are right-justified, everything else left, until set.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value) { FAlignment = value; }
    const std::string& EditMask() const { return FEditMask; }
    void SetEditMask(const std::string& value) { FEditMask = value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    // Not read-only and the dataset can modify.
    bool CanModify() const;

    bool IsNull() const;
    void Clear();  // makes the value NULL
    // The value as stored, for code that copies values between datasets.
    const TFieldValue& Value() const;
    void SetValue(const TFieldValue& value);

    // Text shown while not editing and text offered for editing. For memo,
    // blob and graphic fields both are the class marker "(MEMO)", "(BLOB)",
    // "(GRAPHIC)" (lower case when NULL); AsString gives a memo's text.
    virtual std::string DisplayText() const;
    virtual std::string Text() const { return DisplayText(); }
    void SetText(const std::string& value) { SetAsString(value); }

    virtual std::string AsString() const;
    virtual void SetAsString(const std::string& value);
    int AsInteger() const;  // raises ERangeError when the value does not fit
    void SetAsInteger(int value) { SetAsLargeInt(value); }
    virtual std::int64_t AsLargeInt() const;
    virtual void SetAsLargeInt(std::int64_t value);
    virtual double AsFloat() const;
    virtual void SetAsFloat(double value);
    virtual bool AsBoolean() const;
    virtual void SetAsBoolean(bool value);
    virtual TDateTime AsDateTime() const;
    virtual void SetAsDateTime(TDateTime value);
    // The bytes of a blob or graphic (a picture file as stored), the UTF-8
    // bytes of text.
    virtual TBytes AsBytes() const;
    virtual void SetAsBytes(const TBytes& value);

    // Whether a typed character may go into the field (editors refuse the
    // others). Control characters are never valid.
    virtual bool IsValidChar(char ch) const;
    // A typed code point: ASCII by the rule above, anything beyond it by the
    // rule for each byte of its UTF-8 form (text takes it, a number does
    // not); a surrogate or a value past U+10FFFF is no character.
    bool IsValidChar(char32_t ch) const;

    // Asks the data-aware control showing this field for the focus.
    void FocusControl();

protected:
    [[noreturn]] void AccessError(const char* typeName) const;
    // Checks the dataset may take a value, stores it and tells the links.
    void StoreValue(TFieldValue value);

private:
    void LayoutChanged();

    TDataSet* FDataSet;
    std::string FFieldName;
    TFieldType FDataType;
    int FFieldNo;
    int FSize = 0;
    bool FRequired = false;
    std::string FDisplayLabel;
    TAlignment FAlignment = taLeftJustify;
    std::string FEditMask;
    bool FReadOnly = false;
    bool FVisible = true;
};

class TStringField : public TField {
    TAMARIN_CLASS(TStringField, TField)
public:
    using TField::TField;
    // A text longer than a non-zero Size (in characters) raises
    // EDatabaseError; it is never cut.
    void SetAsString(const std::string& value) override;
    std::int64_t AsLargeInt() const override;
    double AsFloat() const override;
    bool AsBoolean() const override;
    void SetAsLargeInt(std::int64_t value) override;
    void SetAsFloat(double value) override;
    void SetAsBoolean(bool value) override;
};

class TIntegerField : public TField {
    TAMARIN_CLASS(TIntegerField, TField)
public:
    TIntegerField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int fieldNo);
    std::string AsString() const override;
    void SetAsString(const std::string& value) override;
    std::int64_t AsLargeInt() const override;
    void SetAsLargeInt(std::int64_t value) override;
    double AsFloat() const override;
    void SetAsFloat(double value) override;  // a fraction raises EConvertError
    using TField::IsValidChar;
    bool IsValidChar(char ch) const override;  // digits and signs
};

class TFloatField : public TField {
    TAMARIN_CLASS(TFloatField, TField)
public:
    TFloatField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int fieldNo);
    // Shortest text that reads back to the same number, "." as the point.
    std::string AsString() const override;
    void SetAsString(const std::string& value) override;  // no NaN, no infinity
    std::int64_t AsLargeInt() const override;              // a fraction raises EConvertError
    void SetAsLargeInt(std::int64_t value) override;
    double AsFloat() const override;
    void SetAsFloat(double value) override;  // NaN and infinity raise EConvertError
    using TField::IsValidChar;
    bool IsValidChar(char ch) const override;  // digits, signs, ".", "e", "E"
};

class TBooleanField : public TField {
    TAMARIN_CLASS(TBooleanField, TField)
public:
    using TField::TField;
    // "True" / "False"; written text may also be "T", "F", "Yes", "No",
    // "1", "0", in any case.
    std::string AsString() const override;
    void SetAsString(const std::string& value) override;
    bool AsBoolean() const override;
    void SetAsBoolean(bool value) override;
    std::int64_t AsLargeInt() const override;
    void SetAsLargeInt(std::int64_t value) override;  // only 0 and 1
};

// ftDate, ftTime and ftDateTime. Text goes through the locale's formats
// (DateToStr, TimeToStr, DateTimeToStr and their Str... readers); ISO 8601
// text is also read.
class TDateTimeField : public TField {
    TAMARIN_CLASS(TDateTimeField, TField)
public:
    using TField::TField;
    std::string AsString() const override;
    void SetAsString(const std::string& value) override;
    TDateTime AsDateTime() const override;
    void SetAsDateTime(TDateTime value) override;
    double AsFloat() const override;
    void SetAsFloat(double value) override;
};

// ftBlob and ftGraphic (a picture file's bytes, PNG or BMP as stored).
class TBlobField : public TField {
    TAMARIN_CLASS(TBlobField, TField)
public:
    using TField::TField;
    std::string DisplayText() const override;
    std::string AsString() const override;  // the bytes as they are
    void SetAsString(const std::string& value) override;
    TBytes AsBytes() const override;
    void SetAsBytes(const TBytes& value) override;
    std::int64_t BlobSize() const;
    // Raises EFOpenError / EFCreateError naming the file.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
};

class TMemoField : public TBlobField {
    TAMARIN_CLASS(TMemoField, TBlobField)
public:
    using TBlobField::TBlobField;
    using TField::IsValidChar;
    bool IsValidChar(char ch) const override;  // also line breaks and tabs
};

class TGraphicField : public TBlobField {
    TAMARIN_CLASS(TGraphicField, TBlobField)
public:
    using TBlobField::TBlobField;
};

// The fields of a dataset, in column order; owned by it.
class TFields {
public:
    int Count() const { return int(FItems.size()); }
    // Raises EListError outside the range.
    TField* Fields(int index) const;
    TField* operator[](int index) const { return Fields(index); }
    // nullptr when no field has that name (ignoring ASCII case).
    TField* FindField(const std::string& name) const;
    // Raises EDatabaseError "Field 'X' not found".
    TField* FieldByName(const std::string& name) const;
    int IndexOf(const TField* field) const;

    void Clear() { FItems.clear(); }
    TField* Add(std::unique_ptr<TField> field);
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<TField>> FItems;
};

// Makes the field class that suits the kind.
std::unique_ptr<TField> CreateField(TDataSet* dataSet, const std::string& name, TFieldType dataType, int fieldNo);

}  // namespace tamarin
