#pragma once
// TPersistent, TComponent (ownership, names, notifications, state) and the
// root container of non-visual components, TDataModule.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/core/TypInfo.h"

namespace tamarin {

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TPersistent : public TObject {
    TAMARIN_CLASS(TPersistent, TObject)
public:
    // Copies Source into this object; raises EConvertError
    // "Cannot assign a X to a Y" when neither side knows how.
    virtual void Assign(TPersistent* Source);
    virtual TPersistent* GetOwner() const { return nullptr; }
    virtual std::string GetNamePath() const;

protected:
    virtual void AssignTo(TPersistent* Dest) const;
    [[noreturn]] void AssignError(const TPersistent* Source) const;
};

TAMARIN_ENUM(TOperation, opInsert, opRemove)
// The horizontal placement of text in a control.
TAMARIN_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
TAMARIN_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor,
             csUpdating, csFixups, csFreeNotification, csInline, csDesignInstance)
TAMARIN_SET(TComponentState, TComponentStateItem)

class TComponent : public TPersistent {
    TAMARIN_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int index) const;  // raises EListError outside the range
    int ComponentIndex() const;
    TComponent* FindComponent(std::string_view name) const;  // ignoring case; nullptr when absent
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    void DestroyComponents();

    const std::string& Name() const { return FName; }
    // Raises EComponentError for a name that is not an identifier or is
    // already taken within the owner.
    virtual void SetName(const std::string& NewName);
    std::int32_t Tag() const { return FTag; }
    void SetTag(std::int32_t value) { FTag = value; }

    TComponentState ComponentState() const { return FComponentState; }
    bool Loading() const { return FComponentState.Contains(csLoading); }
    bool Designing() const { return FComponentState.Contains(csDesigning); }
    bool Destroying() const { return FComponentState.Contains(csDestroying); }
    // Puts this component and everything it owns into design mode (or out).
    void SetDesigning(bool value, bool setChildren = true);

    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // The designer's place of a non-visual component, stored as Left and Top.
    int DesignLeft() const { return FDesignLeft; }
    int DesignTop() const { return FDesignTop; }
    void SetDesignPosition(int left, int top) { FDesignLeft = left; FDesignTop = top; }

    // Streaming hooks. A component with a parent (a control) is written
    // under that parent; others under the root.
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* /*Value*/) {}
    // Calls proc for each child written inside this component's object block.
    virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const;
    // Whether Left and Top are written from DesignLeft/DesignTop.
    virtual bool HasDesignPosition() const { return !HasParent(); }
    // Whether a form file may nest child inside this component's object
    // block (the root also holds every component without a parent). A plain
    // component holds nothing; controls and menus say what they take.
    virtual bool AcceptsChildComponent(const TComponent& /*child*/) const { return false; }

    // Called by the reader: state flags around the read, and Loaded after
    // every value and reference is in.
    void SetLoadingState(bool loading);  // csLoading and csReading together
    void SetReadingState(bool reading);
    virtual void Loaded();

    // Names of the handlers bound to events, for writing back: the form
    // reader records them; a handler assigned in code is named here, or the
    // form writer refuses it. Raises EComponentError for an event the class
    // does not publish or a name that is not an identifier (Form1.Click
    // passes); an empty name forgets the handler's name.
    std::string EventHandlerName(const std::string& eventName) const;
    void SetEventHandlerName(const std::string& eventName, const std::string& handler);
    // An event that holds a handler another component put there in place of
    // none, to hear of the event (the form explode chains a form's OnShow):
    // form files leave it out as they would the empty event.
    bool EventLent(const std::string& eventName) const;
    void SetEventLent(const std::string& eventName, bool lent);

    TPersistent* GetOwner() const override { return FOwner; }
    std::string GetNamePath() const override { return FName; }

protected:
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    // Starts destruction while the most derived object is still whole: marks
    // csDestroying, tells those who asked for free notification and frees
    // owned components. Safe to call more than once; the destructor calls
    // it last. Classes whose owned components use them call it first.
    void BeginDestroy();
    void ChangeState(TComponentStateItem item, bool on);
    void ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName) const;

private:
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    void NotifyAll(TComponent* AComponent, TOperation Operation);

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    std::string FName;
    std::int32_t FTag = 0;
    TComponentState FComponentState;
    int FDesignLeft = 0;
    int FDesignTop = 0;
    std::map<std::string, std::string> FEventHandlers;
    std::set<std::string> FLentEvents;
};

// A root for non-visual components, loaded from and saved to form files.
class TDataModule : public TComponent {
    TAMARIN_CLASS(TDataModule, TComponent)
public:
    explicit TDataModule(TComponent* AOwner) : TComponent(AOwner) {}
    ~TDataModule() override { BeginDestroy(); }
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
};

}  // namespace tamarin
