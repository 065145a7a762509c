/*
 * Keeps an ordered list of items that the collection owns, and reports changes to it through
 * Update and OnChange. Items join and leave by themselves: the item's constructor and destructor
 * go through SetCollection, InsertItem and RemoveItem, which keep FItems and the item's
 * FCollection in step. Changes are held back while FUpdateCount is above zero, and the EndUpdate
 * that brings it to zero reports them as one.
 */
#include "host/core/Collections.h"

#include <algorithm>

#include "host/core/StrUtils.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TCollectionItem) {}
TAMARIN_REGISTER_CLASS(TCollection) {}

// ---- TCollectionItem -----------------------------------------------------------

TCollectionItem::TCollectionItem(TCollection* Collection) { SetCollection(Collection); }

TCollectionItem::~TCollectionItem() {
    // Deleting an item is enough to take it out of the list. The loops that delete FItems.back()
    // until the list is empty rely on this to end.
    if (FCollection) FCollection->RemoveItem(this);
}

void TCollectionItem::SetCollection(TCollection* Value) {
    if (FCollection == Value) return;
    // The old collection lets go first, since InsertItem overwrites FCollection. The item goes to
    // the end of the new list and gets a new ID there.
    if (FCollection) FCollection->RemoveItem(this);
    if (Value) Value->InsertItem(this, Value->Count());
}

int TCollectionItem::Index() const {
    if (!FCollection) return -1;
    auto& items = FCollection->FItems;
    return int(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int Value) {
    int cur = Index();
    if (cur < 0 || Value == cur) return;
    auto& items = FCollection->FItems;
    // Value is the final position, after the item has been taken out: moving A to 2 in A B C D
    // leaves B C D and then gives B C A D. Values outside the list go to the nearest end.
    Value = std::clamp(Value, 0, int(items.size()) - 1);
    items.erase(items.begin() + cur);
    items.insert(items.begin() + Value, this);
    FCollection->Changed();
}

std::string TCollectionItem::DisplayName() const { return ClassName(); }

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

std::string TCollectionItem::GetNamePath() const {
    if (!FCollection) return ClassName();
    return FCollection->GetNamePath() + "[" + IntToStr(Index()) + "]";
}

void TCollectionItem::Changed(bool AllItems) {
    if (FCollection && FCollection->FUpdateCount == 0) FCollection->Update(AllItems ? nullptr : this);
}

// ---- TCollection ----------------------------------------------------------------

TCollection::TCollection(const TClassInfo& ItemClass, TPersistent* Owner) : FItemClass(&ItemClass), FOwner(Owner) {}

TCollection::~TCollection() {
    FUpdateCount = 1;  // no change events while the items go
    while (!FItems.empty()) delete FItems.back();
}

TCollectionItem* TCollection::Add() { return FItemClass->CreateItem(this); }

TCollectionItem* TCollection::Insert(int Index) {
    TCollectionItem* item = Add();
    // The item is already at the end of the list, so outside an update a move reports a second
    // change.
    item->SetIndex(Index);
    return item;
}

void TCollection::Delete(int Index) { delete Items(Index); }

void TCollection::Clear() {
    if (FItems.empty()) return;
    BeginUpdate();
    while (!FItems.empty()) delete FItems.back();
    EndUpdate();
}

TCollectionItem* TCollection::Items(int Index) const {
    if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    return FItems[std::size_t(Index)];
}

TCollectionItem* TCollection::FindItemID(int ID) const {
    for (TCollectionItem* item : FItems)
        if (item->FID == ID) return item;
    return nullptr;
}

void TCollection::Exchange(int Index1, int Index2) {
    // Called only for the range check: both indexes must be valid before anything is swapped.
    Items(Index1);
    Items(Index2);
    std::swap(FItems[std::size_t(Index1)], FItems[std::size_t(Index2)]);
    Changed();
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
    // Pairs may nest: with a count of 2, the first EndUpdate leaves 1 and stays silent, the second
    // reports. A call at zero does nothing.
    if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TCollection::Assign(TPersistent* Source) {
    auto* other = dynamic_cast<TCollection*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    // Clear would otherwise delete the very items about to be copied.
    if (other == this) return;
    BeginUpdate();
    try {
        Clear();
        for (TCollectionItem* item : other->FItems) Add()->Assign(item);
    } catch (...) {
        // Without this the count would stay raised and later changes would go unreported. Items
        // copied before the failure remain.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

std::string TCollection::GetNamePath() const {
    if (!FOwner || FPropName.empty()) return ClassName();
    std::string owner = FOwner->GetNamePath();
    // An owner path of Grid1 and a property name of Columns give Grid1.Columns, to which an item
    // adds its place, as in Grid1.Columns[0].
    return owner.empty() ? FPropName : owner + "." + FPropName;
}

void TCollection::Update(TCollectionItem* Item) {
    if (OnChange) OnChange(this);
}

void TCollection::Changed() {
    if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item, int Index) {
    FItems.insert(FItems.begin() + std::clamp(Index, 0, Count()), Item);
    Item->FCollection = this;
    // The counter only moves forward here, so removing the item with ID 5 does not free that
    // number for the next one, unlike its index.
    Item->FID = FNextID++;
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
    FItems.erase(std::remove(FItems.begin(), FItems.end(), Item), FItems.end());
    // The link is cleared before the report, so a change handler sees the list and the item
    // already apart.
    Item->FCollection = nullptr;
    Changed();
}

}  // namespace tamarin
