/*
 * Implements the ownership tree of components and the messages that keep pointers between them
 * from dangling. FOwner and the owner's FComponents mirror each other and change together in
 * Insert and Remove, while FFreeNotifies links components outside that tree, in both directions.
 * Insertions and removals travel down from the owner through Notification, and BeginDestroy uses
 * both structures to take a component out. The rest keeps names unique within an owner, holds the
 * state flags used while loading and designing, and records event handler names.
 */
#include "host/core/Classes.h"

#include <algorithm>

#include "host/core/StrUtils.h"

namespace tamarin {

// ---- TPersistent -------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TPersistent) {}

void TPersistent::Assign(TPersistent* Source) {
    // The source gets the call because it may know a destination class that does not know it. The
    // base AssignTo turns back to the destination's AssignError, so when neither side overrides
    // anything the message still names both classes.
    if (Source != nullptr) {
        Source->AssignTo(this);
        return;
    }
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) const { Dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* Source) const {
    std::string from = Source ? Source->ClassName() : std::string("nil");
    throw EConvertError("Cannot assign a " + from + " to a " + ClassName());
}

std::string TPersistent::GetNamePath() const { return ClassName(); }

// ---- TComponent --------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TComponent) {
    published.add("Name", &TComponent::Name, &TComponent::SetName).Type("TComponentName").Stored(false);
    published.add("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() { BeginDestroy(); }

void TComponent::BeginDestroy() {
    if (FComponentState.Contains(csDestroying)) return;
    FComponentState.Include(csDestroying);
    // The list is read afresh on each pass, since a handler may change it. Both ends of the link
    // are cut before the other side is told, so it cannot notify this dying component in return.
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        auto& back = other->FFreeNotifies;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        other->Notification(this, opRemove);
    }
    // Owned components are freed while this one still has its owner; only then does the owner tell
    // the others that it is leaving.
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* child = FComponents.back();
        // Unlinked before the delete: the child's own BeginDestroy then finds no owner and does
        // not call RemoveComponent on a list being emptied. The last component added goes first.
        Remove(child);
        delete child;
    }
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return FComponents[std::size_t(index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    auto& list = FOwner->FComponents;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    // Unnamed components have an empty FName, so an empty search would otherwise match the first
    // of them.
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, name)) return c;
    return nullptr;
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName) const {
    // A change of case only, such as button1 to Button1, skips the search, which ignores case and
    // would find the component itself.
    if (AComponent && !SameText(CurName, NewName) && FindComponent(NewName) != nullptr)
        throw EComponentError("A component named " + NewName + " already exists");
}

void TComponent::SetName(const std::string& NewName) {
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("'" + NewName + "' is not a valid component name");
    if (FOwner) FOwner->ValidateRename(this, FName, NewName);
    FName = NewName;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (!AComponent) return;
    // Checked before the old owner lets go, so a name clash raises with the component still where
    // it was.
    if (!AComponent->FName.empty()) ValidateRename(AComponent, std::string(), AComponent->FName);
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    Insert(AComponent);
    NotifyAll(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner != this) return;
    // Sent while the component is still owned and listed, so handlers can still look at its owner
    // and index. Notification skips the component itself.
    NotifyAll(AComponent, opRemove);
    Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
    FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), AComponent), FComponents.end());
    AComponent->FOwner = nullptr;
}

void TComponent::NotifyAll(TComponent* AComponent, TOperation Operation) {
    // The owner hears of it first, then (through TComponent::Notification)
    // every component it owns.
    Notification(AComponent, Operation);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    // Drops the links in both lists, so that a component already reported as removed is not
    // reported again through FFreeNotifies.
    if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
    // Copy: a handler may free components.
    std::vector<TComponent*> children = FComponents;
    // Each child passes the message on to its own children, so it reaches the whole subtree. The
    // search in the live list comes before the call because a pointer in the copy may belong to a
    // component freed by an earlier handler.
    for (TComponent* c : children)
        if (c != AComponent && std::find(FComponents.begin(), FComponents.end(), c) != FComponents.end())
            c->Notification(AComponent, Operation);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    // The link is kept on both sides, so whichever component dies first tells the other, and it
    // takes one request to set up. A repeated request adds nothing.
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
        FFreeNotifies.push_back(AComponent);
        AComponent->FFreeNotifies.push_back(this);
    }
    FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    auto drop = [](std::vector<TComponent*>& list, TComponent* c) {
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
    };
    drop(FFreeNotifies, AComponent);
    drop(AComponent->FFreeNotifies, this);
}

void TComponent::SetDesigning(bool value, bool setChildren) {
    ChangeState(csDesigning, value);
    if (setChildren)
        for (TComponent* c : FComponents) c->SetDesigning(value, true);
}

void TComponent::ChangeState(TComponentStateItem item, bool on) {
    if (on) FComponentState.Include(item);
    else FComponentState.Exclude(item);
}

// The two flags start together but may end apart: SetReadingState(false) clears csReading alone,
// and csLoading stays until Loaded. An override of Loaded has to call this class's version, or
// Loading() stays true.
void TComponent::SetLoadingState(bool loading) {
    ChangeState(csLoading, loading);
    ChangeState(csReading, loading);
}

void TComponent::SetReadingState(bool reading) { ChangeState(csReading, reading); }

void TComponent::Loaded() { ChangeState(csLoading, false); }

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    // Only the root lists its parentless components; for any other root this base version reports
    // nothing. Components with a parent are left for that parent to report.
    if (root != this) return;
    for (TComponent* c : FComponents)
        if (!c->HasParent()) proc(c);
}

std::string TComponent::EventHandlerName(const std::string& eventName) const {
    // Keys are stored in upper case, so OnClick and onclick find the same entry. An event without
    // a recorded name gives an empty string.
    auto it = FEventHandlers.find(UpperCase(eventName));
    return it == FEventHandlers.end() ? std::string() : it->second;
}

void TComponent::SetEventHandlerName(const std::string& eventName, const std::string& handler) {
    const TPropInfo* event = ClassType().FindProperty(eventName);
    if (!event || event->Kind() != TTypeKind::Method)
        throw EComponentError(ClassName() + " has no event " + eventName);
    // A qualified name is checked part by part: Form1.Click passes as Form1 and Click, while
    // Form1.2x fails on 2x. Nothing is stored until both checks have passed.
    const TStringVector names = SplitString(handler, '.');
    if (!handler.empty() && !std::all_of(names.begin(), names.end(), [](const std::string& p) { return IsValidIdent(p); }))
        throw EComponentError("'" + handler + "' is not a valid handler name for " + eventName);
    if (handler.empty()) FEventHandlers.erase(UpperCase(eventName));
    else FEventHandlers[UpperCase(eventName)] = handler;
}

bool TComponent::EventLent(const std::string& eventName) const {
    return FLentEvents.count(UpperCase(eventName)) != 0;
}

void TComponent::SetEventLent(const std::string& eventName, bool lent) {
    if (lent) FLentEvents.insert(UpperCase(eventName));
    else FLentEvents.erase(UpperCase(eventName));
}

// ---- TDataModule -------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TDataModule) {
    published.event("OnCreate", &TDataModule::OnCreate);
    published.event("OnDestroy", &TDataModule::OnDestroy);
}

}  // namespace tamarin
