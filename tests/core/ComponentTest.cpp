/*
 * Tests the ownership rules of components: who hears of insertion and removal, how references are
 * cleared across owners, which names are allowed, and which errors casts, lookups and assignments
 * raise. A small watcher class logs each notification and holds one reference, which lets the
 * tests see both the messages and their effect. Components made with an owner are freed by it, so
 * the tests delete by hand only where the deletion is the point or no owner took the object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/core/Classes.h"

using namespace tamarin;

namespace {

// Records the notifications it hears and keeps one reference that a free
// notification must clear.
class TWatcher : public TComponent {
    TAMARIN_CLASS(TWatcher, TComponent)
public:
    explicit TWatcher(TComponent* AOwner) : TComponent(AOwner) {}
    // Runs while the object is still a TWatcher; in the base destructor, virtual calls no longer
    // reach the overrides of this class.
    ~TWatcher() override { BeginDestroy(); }
    void Watch(TComponent* c) {
        FWatched = c;
        // Without this request a watcher would not hear of the removal of a component that has
        // another owner.
        if (c) c->FreeNotification(this);
    }
    TComponent* Watched() const { return FWatched; }
    std::vector<std::pair<std::string, TOperation>> Heard;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        inherited::Notification(AComponent, Operation);
        Heard.emplace_back(AComponent->Name(), Operation);
        // Compared by address, so the removal of some other component leaves the reference alone.
        if (Operation == opRemove && AComponent == FWatched) FWatched = nullptr;
    }

private:
    TComponent* FWatched = nullptr;
};

}  // namespace

TAMARIN_REGISTER_CLASS(TWatcher) {}

TEST(Component, OwnerAndSiblingsHearOfInsertAndRemove) {
    TWatcher root(nullptr);
    auto* sibling = new TWatcher(&root);
    auto* child = new TComponent(nullptr);
    child->SetName("Child");
    root.InsertComponent(child);
    delete child;
    using H = std::vector<std::pair<std::string, TOperation>>;
    // The first entry is the sibling's own insertion, still without a name. The sibling's log
    // lacks it: a component does not hear of its own insertion.
    EXPECT_EQ(root.Heard, (H{{"", opInsert}, {"Child", opInsert}, {"Child", opRemove}}));
    EXPECT_EQ(sibling->Heard, (H{{"Child", opInsert}, {"Child", opRemove}}));
    EXPECT_EQ(root.ComponentCount(), 1);
}

TEST(Component, FreeNotificationClearsReferencesAcrossOwners) {
    auto formA = std::make_unique<TComponent>(nullptr);
    auto formB = std::make_unique<TComponent>(nullptr);
    auto* watcher = new TWatcher(formA.get());
    auto* target = new TComponent(formB.get());
    target->SetName("Target");
    watcher->Watch(target);
    formB.reset();  // frees target with its owner
    EXPECT_EQ(watcher->Watched(), nullptr);

    // And the other way: a freed watcher is forgotten by what it watched.
    auto* other = new TComponent(formA.get());
    watcher->Watch(other);
    delete watcher;
    delete other;  // must not notify the freed watcher
    EXPECT_EQ(formA->ComponentCount(), 0);
}

TEST(Component, NamesAreIdentifiersUniqueWithinTheOwner) {
    TComponent root(nullptr);
    auto* a = new TComponent(&root);
    a->SetName("Button1");
    auto* b = new TComponent(&root);
    EXPECT_THROW(b->SetName("BUTTON1"), EComponentError);
    for (const char* bad : {"1abc", "a b", "a-b", "a.b"}) EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
    // A refused name leaves the old one, here empty, in place.
    EXPECT_EQ(b->Name(), "");
    a->SetName("button1");  // the same component may change the case of its own name
    EXPECT_EQ(root.FindComponent("BUTTON1"), a);
    b->SetName("_Two2");
    EXPECT_EQ(b->Name(), "_Two2");
    // Unowned components may share names.
    TComponent x(nullptr), y(nullptr);
    x.SetName("Same");
    EXPECT_NO_THROW(y.SetName("Same"));
    // Inserting a component whose name is taken is refused.
    auto* dup = new TComponent(nullptr);
    dup->SetName("button1");
    EXPECT_THROW(root.InsertComponent(dup), EComponentError);
    // The refused insertion took no ownership, so the test must free it.
    delete dup;
}

TEST(Component, StateCastsAndAssignErrors) {
    TComponent root(nullptr);
    auto* w = new TWatcher(&root);
    root.SetDesigning(true);
    // The flag reaches components that were already owned when it was set.
    EXPECT_TRUE(w->Designing());
    EXPECT_EQ(As<TWatcher>(static_cast<TComponent*>(w)), w);
    EXPECT_THROW(As<TWatcher>(&root), EInvalidCast);
    // The root owns one component, so index 0 is the last valid one.
    EXPECT_THROW(root.Components(1), EListError);
    try {
        w->Assign(&root);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a TComponent to a TWatcher");
    }
    EXPECT_EQ(w->ClassName(), "TWatcher");
    EXPECT_TRUE(w->InheritsFrom(TComponent::StaticClass()));
    // Classes are found regardless of case, and the registry returns the very same class object.
    EXPECT_EQ(&FindClass("twatcher"), &TWatcher::StaticClass());
    EXPECT_THROW(FindClass("TNoSuchThing"), EClassNotFound);
}
