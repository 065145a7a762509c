/*
 * Copies a dataset's records to a delimited text file and back, one record a line, with the
 * collection of fields giving the columns and their order. Both runs open the dataset through
 * TActiveScope, which closes it again if it was closed before, and look the fields up once before
 * the first record. Export walks from the first record to the last. Import inserts and posts a
 * record for each line that is not empty, reports the outcome through events, and for a table
 * outside a transaction groups the posts in a batch.
 */
#include "data/KELTDBAscii.h"

#include <fstream>
#include <vector>

#include "host/data/DataSet.h"
#include "host/data/Table.h"

namespace tamarin {
namespace {

// Opens the dataset for a run and gives it back its active state afterwards,
// also when the run fails.
class TActiveScope {
public:
    // The old state is stored before Open runs, or the destructor could not tell whether to close.
    explicit TActiveScope(TDataSet& ds) : FDataSet(ds), FWasActive(ds.Active()) { ds.Open(); }
    ~TActiveScope() {
        if (FWasActive) return;
        try {
            FDataSet.Close();
        } catch (...) {
        }
    }
    TActiveScope(const TActiveScope&) = delete;
    TActiveScope& operator=(const TActiveScope&) = delete;

private:
    TDataSet& FDataSet;
    bool FWasActive;
};

// The fields the items name, looked up once for the run; raises
// EDatabaseError for a name the dataset lacks.
std::vector<TField*> ResolveFields(const TDataSet& ds, const TKELADFields& items) {
    std::vector<TField*> fields;
    fields.reserve(std::size_t(items.Count()));
    for (int i = 0; i < items.Count(); ++i) fields.push_back(ds.FieldByName(items.Items(i)->DataField()));
    return fields;
}

// Reads one line: CR LF or LF alone ends it, and a last line without an end
// counts. False at the end of the file.
bool ReadLine(std::istream& in, std::string& line, const std::string& fileName) {
    if (!std::getline(in, line)) {
        // Tells a real read error from the plain end of the file, which also makes getline fail.
        if (in.bad()) throw EInOutError("Cannot read file " + fileName);
        return false;
    }
    // The CR is removed only when an LF followed it; at the end of the file without an LF, a
    // closing CR is kept as data.
    if (!in.eof() && !line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void Fire(const TImportExportEvent& event, TObject* sender, const std::string& text) {
    if (event) event(sender, text);
}

}  // namespace

// ---- TKELADField -------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELADField) {
    published.add("CSVName", &TKELADField::CSVName, &TKELADField::SetCSVName);
    published.add("DataField", &TKELADField::DataField, &TKELADField::SetDataField);
}

TKELADField::TKELADField(TCollection* Collection) : TCollectionItem(Collection) {
    // The owner may be something other than a TKELDBAscii, or there may be no collection; both
    // pointers then keep their initial values.
    if (Collection) FDBAscii = dynamic_cast<TKELDBAscii*>(Collection->GetOwner());
    if (FDBAscii) FDataLink = FDBAscii->DataLink();
}

void TKELADField::Assign(TPersistent* Source) {
    // Only the two names are copied. The owner and link stay those of the collection this item
    // belongs to.
    if (auto* field = dynamic_cast<TKELADField*>(Source)) {
        FCSVName = field->FCSVName;
        FDataField = field->FDataField;
        return;
    }
    inherited::Assign(Source);
}

std::string TKELADField::DisplayName() const { return FDataField.empty() ? inherited::DisplayName() : FDataField; }

TKELADFields::TKELADFields(TKELDBAscii* owner) : TTypedCollection(owner) { SetPropName("Fields"); }

// ---- TKELDBAscii -------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELDBAscii) {
    using A = TKELDBAscii;
    published.add("Fields", &A::Fields);
    published.add("Delimiter", &A::DelimiterText, &A::SetDelimiterText).Type("Char").Default(std::string(1, '\0'));
    published.add("Filename", &A::Filename, &A::SetFilename).Type("TFileName");
    published.add("DataSource", &A::DataSource, &A::SetDataSource);
    published.add("PrintHeader", &A::PrintHeader, &A::SetPrintHeader).Default(false);
    published.event("ImportBeforePost", &A::ImportBeforePost).Type("TImportExportEvent");
    published.event("ImportBeforeInsert", &A::ImportBeforeInsert).Type("TImportExportEvent");
    published.event("OnImportException", &A::OnImportException).Type("TImportExportEvent");
    published.event("OnImportSuccess", &A::OnImportSuccess).Type("TImportExportEvent");
    published.event("ExportBeforeWrite", &A::ExportBeforeWrite).Type("TImportExportEvent");
}

TKELDBAscii::TKELDBAscii(TComponent* AOwner)
    : TKELComponent(AOwner),
      FDataLink(std::make_unique<TFieldDataLink>()),
      FFields(std::make_unique<TKELADFields>(this)) {}

TKELDBAscii::~TKELDBAscii() {
    // The items hold a plain pointer to the link, so they are destroyed before it.
    FFields.reset();
    FDataLink.reset();
}

void TKELDBAscii::SetDataSource(TDataSource* value) {
    FDataLink->SetDataSource(value);
    if (value) value->FreeNotification(this);
    // A selection read from a form file is kept: only a source chosen in
    // the designer afterwards fills the list anew.
    if (Designing() && !Loading()) Refreshfields();
}

void TKELDBAscii::Loaded() { inherited::Loaded(); }

void TKELDBAscii::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // FDataLink is tested first because DataSource reads through it, and it may be gone while the
    // component is being destroyed.
    if (Operation == opRemove && FDataLink && AComponent == DataSource()) SetDataSource(nullptr);
}

TDataSet* TKELDBAscii::LinkedDataSet() const { return DataSource() ? DataSource()->DataSet() : nullptr; }

void TKELDBAscii::Refreshfields() {
    TDataSet* ds = LinkedDataSet();
    if (!ds) {
        FFields->Clear();
        return;
    }
    // Opened for the time of the refresh, and closed again on leaving if it was closed before.
    TActiveScope active(*ds);
    FFields->BeginUpdate();
    FFields->Clear();
    for (const TFieldDef& def : ds->FieldDefs()) FFields->Add()->SetDataField(def.Name);
    FFields->EndUpdate();
}

void TKELDBAscii::DoExport() {
    TDataSet* ds = LinkedDataSet();
    if (!ds) return;
    TActiveScope active(*ds);
    ds->First();
    // Done before the file is opened, so an unknown field name raises while an existing file still
    // has its contents.
    const std::vector<TField*> fields = ResolveFields(*ds, *FFields);

    // Binary mode keeps the CR LF written below from being translated.
    std::ofstream out(FFilename, std::ios::binary | std::ios::trunc);
    if (!out) throw EFCreateError("Cannot create file " + FFilename);
    auto writeLine = [&](const std::string& line) {
        out.write(line.data(), std::streamsize(line.size()));
        out.write("\r\n", 2);
        if (!out) throw EWriteError("Cannot write file " + FFilename);
    };
    if (FPrintHeader) {
        std::string header;
        // Each name stands in its own parentheses with no delimiter between: names Id and City
        // give "(Id)(City)".
        for (int i = 0; i < FFields->Count(); ++i) header += "(" + FFields->Items(i)->CSVName() + ")";
        writeLine(header);
    }
    std::string line;
    while (!ds->Eof()) {
        line.clear();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) line += FDelimiter;
            line += fields[i]->AsString();
        }
        Fire(ExportBeforeWrite, this, line);
        writeLine(line);
        ds->Next();
    }
    // Closing flushes what is still buffered, so a full disk may show only here; hence the test
    // that follows.
    out.close();
    if (!out) throw EWriteError("Cannot write file " + FFilename);
}

void TKELDBAscii::DoImport() {
    TDataSet* ds = LinkedDataSet();
    if (!ds) return;
    TActiveScope active(*ds);
    std::ifstream in(FFilename, std::ios::binary);
    if (!in) throw EFOpenError("Cannot open file " + FFilename);

    auto* table = dynamic_cast<TTable*>(ds);
    std::unique_ptr<TDataBatch> batch;
    // Other kinds of dataset, and a table whose transaction the caller already holds, run without
    // a batch of their own.
    if (table && !table->InTransaction()) batch = std::make_unique<TDataBatch>(*table);
    // Keeps what was posted before an error ends the run.
    auto commit = [&batch] {
        if (batch) batch->Commit();
        batch.reset();
    };
    try {
        const std::vector<TField*> fields = ResolveFields(*ds, *FFields);
        std::string line;
        // The header is read and dropped; columns are matched by position, not by the names in it.
        if (FPrintHeader) ReadLine(in, line, FFilename);
        while (ReadLine(in, line, FFilename)) {
            if (line.empty()) continue;
            Fire(ImportBeforeInsert, this, line);
            ds->Insert();
            std::size_t from = 0;  // the start of the text not yet taken
            // Every field but the last takes the text up to the next delimiter, and the last takes
            // all that remains. With ';' and three fields, "1;Ann;a;b" gives "1", "Ann" and "a;b".
            // A delimiter at the end leaves from equal to the line's length, for which substr
            // gives an empty string.
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (i + 1 == fields.size()) {
                    fields[i]->SetAsString(line.substr(from));
                    break;
                }
                const std::size_t at = line.find(FDelimiter, from);
                if (at == std::string::npos) {
                    fields[i]->SetAsString(std::string());
                    continue;
                }
                fields[i]->SetAsString(line.substr(from, at - from));
                from = at + 1;
            }
            Fire(ImportBeforePost, this, line);
            bool posted = false;
            try {
                ds->Post();
                posted = true;
            } catch (const std::exception&) {
                Fire(OnImportException, this, line);
                ds->Cancel();
            }
            // Fired outside the inner try, so an exception from this handler is not mistaken for a
            // failed post.
            if (posted) Fire(OnImportSuccess, this, line);
        }
    } catch (...) {
        // The first error is the one reported; the clean-up's own are not.
        try {
            // The half-filled record is dropped before the batch is committed, which leaves just
            // the records already posted.
            if (ds->State() == dsInsert || ds->State() == dsEdit) ds->Cancel();
            in.close();
            commit();
        } catch (...) {
        }
        // Passes on the error that stopped the run, after the inner block has swallowed any from
        // the clean-up.
        throw;
    }
    commit();
}

}  // namespace tamarin
