#pragma once
// TKELDBAscii: copies the records of a dataset to a delimited text file and
// reads such a file back, one record a line.
//
// The file. Lines end in CR LF when written; when read, CR LF or LF alone
// ends a line, and a last line without an end is a line too. With
// PrintHeader the first line is "(" CSVName ")" for every item of Fields,
// with nothing between them, and reading skips it unread. Every other line
// holds the AsString values of the fields the items name, in item order,
// with the Delimiter byte between them (any byte, NUL included). The format
// has no quoting and no escapes: a value holding the delimiter or a line
// break is written as it is and reads back as more values or more lines.
//
// DoExport writes the dataset from its first record to its end; DoImport
// inserts one record for each non-empty line: the value of every item but
// the last is the text up to the next delimiter (empty when there is none
// left), the last item takes the rest of the line. Both do nothing without
// a data source and a dataset, open the dataset for the run and close it
// again afterwards when it was closed before; a dataset that was open stays
// open (after an export, at its end).
//
// Import events, in order for each line: ImportBeforeInsert, ImportBeforePost,
// then OnImportSuccess after a successful Post, or OnImportException after a
// failed one (the record is then cancelled and the import goes on). A table
// imports in one transaction of its own unless one is running already. Any
// other error (a field the dataset lacks, a value a field cannot take, an
// unreadable file) cancels the record being filled, keeps the records
// posted before it, closes the file, gives the dataset back its active state
// and then passes on; an export error likewise closes the file and restores
// the dataset before it passes on.
#include <functional>
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/core/Collections.h"
#include "host/data/FieldDataLink.h"

namespace tamarin {

class TKELDBAscii;
class TDataSet;

// RecordText comes by value: a handler cannot change what is written or read.
using TImportExportEvent = std::function<void(TObject* Sender, std::string RecordText)>;

class TKELADField : public TCollectionItem {
    TAMARIN_CLASS(TKELADField, TCollectionItem)
public:
    explicit TKELADField(TCollection* Collection);

    // The column's title in the header line.
    const std::string& CSVName() const { return FCSVName; }
    void SetCSVName(const std::string& value) { FCSVName = value; }
    // The name of the dataset's field.
    const std::string& DataField() const { return FDataField; }
    void SetDataField(const std::string& value) { FDataField = value; }
    TKELDBAscii* DBAscii() const { return FDBAscii; }
    TFieldDataLink* DataLink() const { return FDataLink; }

    void Assign(TPersistent* Source) override;
    std::string DisplayName() const override;

private:
    std::string FCSVName;
    TKELDBAscii* FDBAscii = nullptr;
    TFieldDataLink* FDataLink = nullptr;
    std::string FDataField;
};

class TKELADFields : public TTypedCollection<TKELADField> {
public:
    explicit TKELADFields(TKELDBAscii* owner);
    TKELADField* Add() { return TTypedCollection::Add(); }
    TKELADField* Items(int index) const { return TTypedCollection::Items(index); }
    void SetItem(int index, TKELADField* value) { Items(index)->Assign(value); }
};

class TKELDBAscii : public TKELComponent {
    TAMARIN_CLASS(TKELDBAscii, TKELComponent)
public:
    explicit TKELDBAscii(TComponent* AOwner);
    ~TKELDBAscii() override;

    TKELADFields* Fields() const { return FFields.get(); }
    void SetFields(TKELADFields* value) { FFields->Assign(value); }
    char Delimiter() const { return FDelimiter; }
    void SetDelimiter(char value) { FDelimiter = value; }
    // The delimiter as form files keep it: one byte (#0 for NUL).
    std::string DelimiterText() const { return std::string(1, FDelimiter); }
    void SetDelimiterText(const std::string& value) { FDelimiter = value.empty() ? '\0' : value[0]; }
    const std::string& Filename() const { return FFilename; }
    void SetFilename(const std::string& value) { FFilename = value; }
    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* value);
    bool PrintHeader() const { return FPrintHeader; }
    void SetPrintHeader(bool value) { FPrintHeader = value; }
    TFieldDataLink* DataLink() const { return FDataLink.get(); }

    TImportExportEvent ImportBeforePost;
    TImportExportEvent ImportBeforeInsert;
    TImportExportEvent OnImportException;
    TImportExportEvent OnImportSuccess;
    TImportExportEvent ExportBeforeWrite;

    void DoExport();
    void DoImport();
    // Fields := one item per field definition of the dataset, DataField set
    // and CSVName empty (just cleared without a dataset).
    void Refreshfields();

    void Loaded() override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TDataSet* LinkedDataSet() const;
    std::unique_ptr<TFieldDataLink> FDataLink;
    std::unique_ptr<TKELADFields> FFields;
    char FDelimiter = '\0';
    bool FPrintHeader = false;
    std::string FFilename;
};

}  // namespace tamarin
