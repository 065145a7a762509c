/*
 * Counts running instances through a beacon and acts when there are too many. CheckInstances
 * creates a hidden window first and then the beacon, whose callback posts kComeToFront to that
 * window; the window's handler calls ComeToFront. FBeacon doubles as the mark that the check has
 * been done.
 */
#include "system/KELTOnlyOne.h"

#include <cstdio>
#include <cstdlib>

#include "host/system/Instances.h"
#include "host/user/Input.h"
#include "host/user/MessageQueue.h"
#include "host/user/Windows.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"
#include "host/vcl/UtilWindow.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELOnlyOne) {
    published.add("AllowedInstances", &TKELOnlyOne::AllowedInstances, &TKELOnlyOne::SetAllowedInstances);
    published.add("ActionOnExceed", &TKELOnlyOne::ActionOnExceed, &TKELOnlyOne::SetActionOnExceed);
    published.event("OnInstancesExceeded", &TKELOnlyOne::OnInstancesExceeded).Type("TOnInstances");
}

namespace {
constexpr UINT kComeToFront = WM_USER + 0x4F1;
}

TKELOnlyOne::TKELOnlyOne(TComponent* AOwner) : TKELComponent(AOwner) {}

// The beacon's thread is joined before the window it posts to goes.
TKELOnlyOne::~TKELOnlyOne() {
    FBeacon.reset();
    if (FWindow) DeallocateHWnd(FWindow);
}

void TKELOnlyOne::Loaded() {
    inherited::Loaded();
    if (Designing() || (Owner() && Owner()->Designing())) return;
    CheckInstances();
}

void TKELOnlyOne::CheckInstances() {
    if (FBeacon) return;  // this instance has already been counted
    const std::string title = Application->Title();
    if (title.empty()) return;
    FWindow = AllocateHWnd([this](TMessage& m) {
        if (m.Msg == kComeToFront) ComeToFront();
        else m.Result = DefWindowProcA(FWindow, m.Msg, m.WParam, m.LParam);
    });
    // The callback captures a copy of the handle, so the beacon's thread never reads this object.
    // Posting moves the work to the thread that owns the window.
    const HWND window = FWindow;
    FBeacon = std::make_unique<TInstanceBeacon>(title, [window] { PostMessageA(window, kComeToFront, 0, 0); });
    // Without a runtime folder fit for it no instance can be told apart.
    if (FBeacon->Folder().empty()) return;
    const TInstanceBeacon::TCount found = FBeacon->Count();
    // The count includes this process: with 1 allowed, a count of 1 returns here and 2 goes on.
    if (FAllowedInstances >= found.Instances) return;
    if (OnInstancesExceeded) OnInstancesExceeded(this, found.Instances);
    // The other instance has to be called before the exit branch below destroys the beacon.
    if ((FActionOnExceed == appRestore || FActionOnExceed == appRestoreAndExit) && !found.Other.empty())
        FBeacon->Activate(found.Other);
    if (FActionOnExceed == appExit || FActionOnExceed == appRestoreAndExit) {
        // At once: none of the application's forms is shown or finalised.
        FBeacon.reset();
        // _Exit runs no destructors and need not flush stdio buffers, so the beacon is closed and
        // the output flushed by hand.
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

void TKELOnlyOne::ComeToFront() {
    if (Application->Minimized()) Application->Restore();
    TCustomForm* form = Application->MainForm();
    // Without a main form, the form that owns this component is used.
    if (!form) form = dynamic_cast<TCustomForm*>(Owner());
    if (!form || !form->HandleAllocated()) return;
    const HWND h = form->Handle();
    BringWindowToTop(h);
    if (IsIconic(h)) ShowWindow(h, SW_RESTORE);
    else SetForegroundWindow(h);
}

}  // namespace tamarin
