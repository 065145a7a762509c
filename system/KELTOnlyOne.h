#pragma once
// TKELOnlyOne: limits how many instances of the application one user runs.
// When its form has been read (not in the designer), it counts the running
// instances of the application with the same title, this one included
// (host/system/Instances.h: each instance listens in the user's runtime
// folder, and only instances running as this user count). Past
// AllowedInstances it fires OnInstancesExceeded and, as ActionOnExceed
// says, brings another instance to the front and ends this process at once
// (exit code 0). An application with an empty title counts nothing.
#include <functional>
#include <memory>

#include "foundation/KELClasses.h"
#include "host/user/UserTypes.h"

namespace tamarin {

class TInstanceBeacon;

using TOnInstances = std::function<void(TObject* Sender, int NoOfInstances)>;

class TKELOnlyOne : public TKELComponent {
    TAMARIN_CLASS(TKELOnlyOne, TKELComponent)
public:
    explicit TKELOnlyOne(TComponent* AOwner);
    ~TKELOnlyOne() override;
    void Loaded() override;

    int AllowedInstances() const { return FAllowedInstances; }
    void SetAllowedInstances(int Value) { FAllowedInstances = Value; }
    TKELAction ActionOnExceed() const { return FActionOnExceed; }
    void SetActionOnExceed(TKELAction Value) { FActionOnExceed = Value; }
    TOnInstances OnInstancesExceeded;

    // The instance check that Loaded runs: counts, fires the event and acts.
    void CheckInstances();

private:
    // Another instance asked this one to come to the front.
    void ComeToFront();

    int FAllowedInstances = 1;
    TKELAction FActionOnExceed = appRestoreAndExit;
    HWND FWindow = nullptr;  // receives the requests the beacon's thread hands over
    std::unique_ptr<TInstanceBeacon> FBeacon;
};

}  // namespace tamarin
