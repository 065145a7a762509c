#pragma once
// TKELDBIndexLookup: a drop-down list of a table's indexes. Choosing an entry
// orders the table by that index's fields and keeps it on the same record.
//
// The list is rebuilt when the link opens or closes, when the dataset changes
// as a whole, and when a setting that shapes the entries changes. Each entry
// carries, as its object, a copy of the index definition it stands for (the
// no-index entry carries none); the copies belong to the lookup, so a table
// that reads its definitions again never leaves an entry pointing at a freed
// one.
#include <memory>
#include <string>
#include <vector>

#include "foundation/KELClasses.h"
#include "host/data/DataSource.h"
#include "host/data/IndexDefs.h"
#include "host/stdctrls/ComboBox.h"

namespace tamarin {

class TTable;
class TKELDBIndexLookup;

// How an index is named in the list: by its fields' display labels, by their
// field names (each joined with "; "), or by the index's own name.
TAMARIN_ENUM(TKELDBDisplayType, dtDisplayLabel, dtFieldName, dtIndexName)

class TKELIndexDataLink : public TDataLink {
public:
    explicit TKELIndexDataLink(TKELDBIndexLookup* lookup) : FLookup(lookup) {}
    ~TKELIndexDataLink() override { FLookup = nullptr; }

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    // A move keeps the indexes as they were.
    void DataSetScrolled(int) override {}

private:
    TKELDBIndexLookup* FLookup;
};

class TKELDBIndexLookup : public TCustomComboBox {
    TAMARIN_CLASS(TKELDBIndexLookup, TCustomComboBox)
public:
    explicit TKELDBIndexLookup(TComponent* AOwner);
    ~TKELDBIndexLookup() override;
    TKELAbout* About() const { return FAbout.get(); }

    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    const std::string& NoIndexItemName() const { return FNoIndexItemName; }
    void SetNoIndexItem(const std::string& Value);
    bool NoIndexEnabled() const { return FNoIndexEnabled; }
    void SetEnableNoIndex(bool Value);
    TKELDBDisplayType DisplayType() const { return FDisplayType; }
    void SetDisplayType(TKELDBDisplayType Value);

    // Rebuilds the list and selects the entry of the table's current order.
    virtual void UpdateList();
    // Fills List with the entries of the table's indexes.
    void FillIndexList(TStrings* List);
    // The fields of the selected entry's index; empty for none or the
    // no-index entry.
    std::string SelectedIndexFields() const;
    // Orders the table by the selected entry, staying on the same record.
    void ApplySelectedIndex();
    // The linked dataset as a table; nullptr when it is none.
    TTable* Table() const;
    // The list again when the link is active on a table, else empty.
    void Refresh();

    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    void Change() override;
    void Select() override;

private:
    bool CanApply() const;

    std::unique_ptr<TKELIndexDataLink> FDataLink;
    TKELDBDisplayType FDisplayType = dtDisplayLabel;
    std::unique_ptr<TKELAbout> FAbout;
    std::string FNoIndexItemName;
    bool FNoIndexEnabled = false;
    std::vector<std::unique_ptr<TIndexDef>> FEntries;
};

}  // namespace tamarin
