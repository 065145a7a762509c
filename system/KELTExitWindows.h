#pragma once
// TKELExitWindows logs off, restarts or shuts down through the session
// service (host/system/Session.h), after a Yes/No question when Confirm is
// set. An accepted request ends the application; a refused one leaves it
// running with LastError "Error: " and the error code.
#include <string>

#include "foundation/KELClasses.h"
#include "host/user/UserTypes.h"

namespace tamarin {

class TKELExitWindows : public TKELExecComponent {
    TAMARIN_CLASS(TKELExitWindows, TKELExecComponent)
public:
    explicit TKELExitWindows(TComponent* AOwner);

    bool Execute() override;

    TKELExitType ExitType() const { return FExitType; }
    void SetExitType(TKELExitType Value) { FExitType = Value; }
    const std::string& LastError() const { return FLastError; }
    const std::string& ConfirmMessage() const { return FConfirmMessage; }
    void SetConfirmMessage(const std::string& Value) { FConfirmMessage = Value; }
    bool Confirm() const { return FConfirm; }
    void SetConfirm(bool Value) { FConfirm = Value; }

private:
    TKELExitType FExitType = xLogoff;
    std::string FLastError;
    bool FConfirm = false;
    std::string FConfirmMessage = "Are you sure you want to Logoff ?";
};

// The ExitWindowsEx flag of an exit type.
UINT KELExitFlag(TKELExitType Type);

}  // namespace tamarin
