/*
 * Keeps a table's index definitions in a list that owns them, finds them by position, name or key
 * columns with linear searches, and leaves the reading of them to the table.
 */
#include "host/data/IndexDefs.h"

#include "host/core/StrUtils.h"
#include "host/core/Strings.h"
#include "host/data/Table.h"

namespace tamarin {

TIndexDef& TIndexDefs::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return *FItems[std::size_t(index)];
}

int TIndexDefs::IndexOf(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[std::size_t(i)]->Name, name)) return i;
    return -1;
}

TIndexDef* TIndexDefs::FindIndexForFields(const std::string& fields) const {
    for (const auto& def : FItems)
        if (!def->Options.Contains(ixExpression) && SameText(def->Fields, fields)) return def.get();
    return nullptr;
}

void TIndexDefs::GetItemNames(TStrings* list) const {
    list->Clear();
    for (const auto& def : FItems) list->Add(def->Name);
}

void TIndexDefs::Update() {
    if (FTable) FTable->UpdateDefinitions();
}

// Each definition is allocated on its own, so the reference returned stays valid while more are
// added, until Clear frees it.
TIndexDef& TIndexDefs::Add() {
    FItems.push_back(std::make_unique<TIndexDef>());
    return *FItems.back();
}

}  // namespace tamarin
