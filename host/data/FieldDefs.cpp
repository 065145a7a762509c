/*
 * Keeps a dataset's column descriptions in a vector and looks them up by position or, with a
 * linear search, by name.
 */
#include "host/data/FieldDefs.h"

#include "host/core/StrUtils.h"
#include "host/core/Strings.h"

namespace tamarin {

const TFieldDef& TFieldDefs::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return FItems[std::size_t(index)];
}

int TFieldDefs::IndexOf(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[std::size_t(i)].Name, name)) return i;
    return -1;
}

const TFieldDef& TFieldDefs::Find(const std::string& name) const {
    int i = IndexOf(name);
    if (i < 0) throw EDatabaseError("Field '" + name + "' not found");
    // The reference points into the vector, so a later Add or Clear can invalidate it.
    return FItems[std::size_t(i)];
}

void TFieldDefs::GetItemNames(TStrings* list) const {
    list->Clear();
    for (const auto& def : FItems) list->Add(def.Name);
}

void TFieldDefs::Add(TFieldDef def) {
    // Zero means no position was given; the first definition added then gets 1.
    if (def.FieldNo == 0) def.FieldNo = Count() + 1;
    FItems.push_back(std::move(def));
}

}  // namespace tamarin
