#pragma once
// TCollection and TCollectionItem: an owned list of items of one class,
// streamed as Prop = < item ... end >.
#include <memory>
#include <vector>

#include "host/core/Classes.h"

namespace tamarin {

class TCollection;

class TCollectionItem : public TPersistent {
    TAMARIN_CLASS(TCollectionItem, TPersistent)
public:
    explicit TCollectionItem(TCollection* Collection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    // Moves the item to another collection (nullptr: out of any).
    void SetCollection(TCollection* Value);
    int Index() const;
    void SetIndex(int Value);  // moves the item within its collection
    int ID() const { return FID; }
    virtual std::string DisplayName() const;
    TPersistent* GetOwner() const override;
    std::string GetNamePath() const override;

protected:
    // Tells the collection that this item (or, with AllItems, every item) changed.
    void Changed(bool AllItems);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};

class TCollection : public TPersistent {
    TAMARIN_CLASS(TCollection, TPersistent)
public:
    // ItemClass must be creatable as an item (a constructor from TCollection*).
    explicit TCollection(const TClassInfo& ItemClass, TPersistent* Owner = nullptr);
    ~TCollection() override;

    const TClassInfo& ItemClass() const { return *FItemClass; }
    TCollectionItem* Add();
    TCollectionItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    int Count() const { return int(FItems.size()); }
    TCollectionItem* Items(int Index) const;  // raises EListError outside the range
    TCollectionItem* FindItemID(int ID) const;
    void Exchange(int Index1, int Index2);

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void Assign(TPersistent* Source) override;
    TPersistent* GetOwner() const override { return FOwner; }
    std::string GetNamePath() const override;
    // The name of the property of the owner that holds this collection.
    void SetPropName(std::string name) { FPropName = std::move(name); }

    // Fires after every change that is not inside BeginUpdate/EndUpdate.
    TNotifyEvent OnChange;

protected:
    // Item is the changed item, or nullptr when all (or the list) changed.
    virtual void Update(TCollectionItem* Item);
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* Item, int Index);
    void RemoveItem(TCollectionItem* Item);

    const TClassInfo* FItemClass;
    TPersistent* FOwner;
    std::vector<TCollectionItem*> FItems;  // owned
    int FNextID = 0;
    int FUpdateCount = 0;
    std::string FPropName;
};

// A typed view for descendants: TOwnedCollection<TKELSlide>.
template <class T>
class TTypedCollection : public TCollection {
public:
    explicit TTypedCollection(TPersistent* Owner = nullptr) : TCollection(T::StaticClass(), Owner) {}
    T* Add() { return static_cast<T*>(TCollection::Add()); }
    T* Items(int Index) const { return static_cast<T*>(TCollection::Items(Index)); }
};

}  // namespace tamarin
