/*
 * Asks the user if required, requests the end of the session with the flag for the chosen exit
 * type, and terminates the application once the request is accepted.
 */
#include "system/KELTExitWindows.h"

#include "host/dialogs/MessageDialogs.h"
#include "host/system/Session.h"
#include "host/vcl/Application.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELExitWindows) {
    using E = TKELExitWindows;
    published.add("ExitType", &E::ExitType, &E::SetExitType).Default(xLogoff);
    published.add("LastError", &E::LastError).Stored(false);
    published.add("ConfirmMessage", &E::ConfirmMessage, &E::SetConfirmMessage);
    published.add("Confirm", &E::Confirm, &E::SetConfirm);
}

TKELExitWindows::TKELExitWindows(TComponent* AOwner) : TKELExecComponent(AOwner) {}

UINT KELExitFlag(TKELExitType Type) {
    switch (Type) {
        case xLogoff: return EWX_LOGOFF;
        case xReboot: return EWX_REBOOT;
        case xShutDown: return EWX_SHUTDOWN;
        case xPowerOff: return EWX_POWEROFF;
        case xForce: return EWX_FORCE;
    }
    // Reached only by a value outside the listed types, which is treated as a logoff.
    return EWX_LOGOFF;
}

bool TKELExitWindows::Execute() {
    // Any answer but Yes, closing the box included, returns false and leaves LastError as it was.
    if (FConfirm && MessageDlg(FConfirmMessage, mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return false;
    if (!ExitWindowsEx(KELExitFlag(FExitType), 0)) {
        // The code is read directly after the failed call, before another system call can replace
        // it.
        FLastError = "Error: " + std::to_string(GetLastError());
        return false;
    }
    Application->Terminate();
    return true;
}

}  // namespace tamarin
