/*
 * Turns a table's index definitions into combo box entries and a chosen entry back into the
 * table's order. Link notices and setters lead to Refresh, which either empties the list or has
 * UpdateList refill it through FillIndexList and select the current order. A choice runs the other
 * way, through Change or Select to ApplySelectedIndex. Items and FEntries must change together,
 * since the item objects point into FEntries.
 */
#include "data/KELTDBIndexLookup.h"

#include "host/core/StrUtils.h"
#include "host/data/Table.h"
#include "host/vcl/ControlMessages.h"

namespace tamarin {

// Serves opening and closing alike: Refresh asks the link whether it is active and fills or
// empties the list accordingly.
void TKELIndexDataLink::ActiveChanged() {
    if (FLookup) FLookup->Refresh();
}

void TKELIndexDataLink::DataSetChanged() {
    if (FLookup) FLookup->Refresh();
}

TKELDBIndexLookup::TKELDBIndexLookup(TComponent* AOwner)
    : TCustomComboBox(AOwner), FDataLink(std::make_unique<TKELIndexDataLink>(this)),
      FAbout(std::make_unique<TKELAbout>(this)) {
    SetStyle(csDropDownList);
}

TKELDBIndexLookup::~TKELDBIndexLookup() {
    // The link is destroyed while the lookup is still whole. Its destructor clears FLookup, so
    // detaching cannot lead into Refresh, which would use FDataLink when it is already null.
    FDataLink.reset();
    BeginDestroy();
}

void TKELDBIndexLookup::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
    // While a form loads, the rebuild is left to Loaded, when the other properties are set too.
    if (!Loading()) Refresh();
}

void TKELDBIndexLookup::SetNoIndexItem(const std::string& Value) {
    if (Value == FNoIndexItemName) return;
    FNoIndexItemName = Value;
    if (!Loading()) Refresh();
}

void TKELDBIndexLookup::SetEnableNoIndex(bool Value) {
    if (Value == FNoIndexEnabled) return;
    FNoIndexEnabled = Value;
    if (!Loading()) Refresh();
}

void TKELDBIndexLookup::SetDisplayType(TKELDBDisplayType Value) {
    if (Value == FDisplayType) return;
    FDisplayType = Value;
    if (!Loading()) UpdateList();
}

TTable* TKELDBIndexLookup::Table() const { return dynamic_cast<TTable*>(FDataLink->DataSet()); }

void TKELDBIndexLookup::Refresh() {
    if (Destroying()) return;
    if (Enabled() && FDataLink->Active() && Table()) {
        UpdateList();
    } else {
        // Items are cleared before FEntries, so no item is left pointing at a freed copy.
        Items()->Clear();
        FEntries.clear();
        SetItemIndex(-1);
    }
}

void TKELDBIndexLookup::UpdateList() {
    if (!Enabled() || !FDataLink->Active()) return;
    TStringsUpdate update(*Items());
    TTable* table = Table();
    if (!table) {
        Items()->Clear();
        FEntries.clear();
        return;
    }
    table->IndexDefs().Update();
    FillIndexList(Items());
    // The no-index entry is only the fallback; the first definition with the table's fields
    // replaces it. The whole field list is compared without regard to case: "custno;city" matches
    // "CustNo;City", but "City;CustNo" does not. With neither found, -1 leaves nothing selected.
    int found = FNoIndexEnabled ? Items()->IndexOf(FNoIndexItemName) : -1;
    const std::string& current = table->IndexFieldNames();
    for (int i = 0; i < Items()->Count(); ++i) {
        // The no-index entry carries no definition to compare.
        const auto* def = static_cast<const TIndexDef*>(Items()->Objects(i));
        if (def && AnsiCompareText(def->Fields, current) == 0) {
            found = i;
            break;
        }
    }
    SetItemIndex(found);
}

// Each call frees the copies made by the one before, so the objects of a list filled earlier must
// not be read afterwards.
void TKELDBIndexLookup::FillIndexList(TStrings* List) {
    List->Clear();
    FEntries.clear();
    TTable* table = Table();
    if (!table) return;
    const TIndexDefs& defs = table->IndexDefs();
    for (int i = 0; i < defs.Count(); ++i) {
        const TIndexDef& def = defs[i];
        // An entry is applied through its field list, which cannot express an index built on an
        // expression.
        if (def.Options.Contains(ixExpression)) continue;
        std::string text;
        if (FDisplayType == dtIndexName) {
            text = def.Name;
        } else {
            std::size_t start = 0;
            // "LastName; FirstName" has 19 characters: the first pass takes 0 to 8, the second 9
            // to 19 with the blank trimmed, and start = 20 ends the loop. A trailing semicolon
            // gives an empty name, which is skipped. Setting end to the size matters, because npos
            // + 1 would wrap to 0 and start over forever.
            while (start <= def.Fields.size()) {
                std::size_t end = def.Fields.find(';', start);
                if (end == std::string::npos) end = def.Fields.size();
                const std::string name = Trim(std::string_view(def.Fields).substr(start, end - start));
                if (!name.empty()) {
                    TField* field = table->FindField(name);
                    const std::string shown = FDisplayType == dtDisplayLabel && field ? field->DisplayLabel() : name;
                    text += (text.empty() ? "" : "; ") + shown;
                }
                start = end + 1;
            }
        }
        // Entries are told apart by text alone: of two indexes on the same fields, only the first
        // is listed when field names are shown.
        if (List->IndexOf(text) >= 0) continue;
        // Each copy has its own allocation, so its address stays valid for the item while the
        // vector grows.
        FEntries.push_back(std::make_unique<TIndexDef>());
        TIndexDef& copy = *FEntries.back();
        copy.Name = def.Name;
        copy.Fields = def.Fields;
        copy.DescFields = def.DescFields;
        copy.Expression = def.Expression;
        copy.Options = def.Options;
        List->AddObject(text, &copy);
    }
    // Left out when an index already shows the same text.
    if (FNoIndexEnabled && List->IndexOf(FNoIndexItemName) < 0) List->AddObject(FNoIndexItemName, nullptr);
}

std::string TKELDBIndexLookup::SelectedIndexFields() const {
    const int index = ItemIndex();
    if (index < 0 || index >= Items()->Count()) return {};
    const auto* def = static_cast<const TIndexDef*>(Items()->Objects(index));
    return def ? def->Fields : std::string();
}

bool TKELDBIndexLookup::CanApply() const { return Enabled() && FDataLink->Active() && Table() && !Loading(); }

void TKELDBIndexLookup::ApplySelectedIndex() {
    if (!CanApply()) return;
    TTable* table = Table();
    const std::string fields = SelectedIndexFields();
    // The IndexName test matters for an order set by name: with "ByCity" there and no field names,
    // the no-index entry also yields an empty string, yet the order must still change.
    if (fields == table->IndexFieldNames() && table->IndexName().empty()) return;
    // Taken before the order changes, and checked again afterwards, as the new order may not
    // accept it.
    const TBookmark mark = table->GetBookmark();
    table->SetIndexFieldNames(fields);
    if (!mark.Empty() && table->BookmarkValid(mark)) table->GotoBookmark(mark);
}

void TKELDBIndexLookup::Change() {
    ApplySelectedIndex();
    inherited::Change();
}

// A choice by the user orders the table also when OnSelect stands in for
// OnChange.
void TKELDBIndexLookup::Select() {
    ApplySelectedIndex();
    inherited::Select();
}

void TKELDBIndexLookup::Dispatch(TMessage& Message) {
    inherited::Dispatch(Message);
    // Disabling empties the list, so enabling has to build it again.
    if (Message.Msg == CM_ENABLEDCHANGED && !Loading()) Refresh();
}

void TKELDBIndexLookup::Loaded() {
    inherited::Loaded();
    Refresh();
}

TAMARIN_REGISTER_CLASS(TKELDBIndexLookup) {
    using L = TKELDBIndexLookup;
    published.add("About", &L::About);
    published.add("DataSource", &L::DataSource, &L::SetDataSource);
    published.add("NoIndexItemName", &L::NoIndexItemName, &L::SetNoIndexItem);
    // A default here must equal the member's initial value: a property at its default is not
    // written to the form file and keeps what the constructor gave it.
    published.add("NoIndexEnabled", &L::NoIndexEnabled, &L::SetEnableNoIndex).Default(false);
    published.add("DisplayType", &L::DisplayType, &L::SetDisplayType).Default(dtDisplayLabel);
    published.promote({"DragCursor", "DragMode", "Enabled", "Color", "Ctl3D"});
    published.add("DropDownCount", &L::DropDownCount, &L::SetDropDownCount).Default(8);
    published.promote("Font");
    published.add("ItemHeight", &L::FixedItemHeight, &L::SetItemHeight).Default(16);
    published.promote({"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    published.add("Sorted", &L::Sorted, &L::SetSorted).Default(false);
    published.promote("TabOrder");
    published.promote("TabStop").Default(true);
    published.promote("Visible");
    published.event("OnChange", &L::OnChange);
    published.promote("OnClick");
    published.event("OnDropDown", &L::OnDropDown);
    published.promote({"OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                       "OnKeyPress", "OnKeyUp", "OnStartDrag"});
}

}  // namespace tamarin
