/*
 * Runs the message loops of a program and, through one hidden window, its hint timers and the
 * delayed deletion of forms. Run and RunModalLoop take messages with ProcessMessage, do the idle
 * step when the queue is empty, and then block in Wait. Calls handed over by other threads are
 * served by CheckSynchronize between messages and in the idle step. Exceptions from message
 * handlers end in HandleException, so a loop outlives them. A hint goes from MouseControlChanged
 * through a timer message to ActivateHint, and FHintControl ties these steps together.
 */
#include "host/vcl/Application.h"

#include <algorithm>
#include <iostream>

#include "host/core/Threads.h"
#include "host/gdi/Icon.h"
#include "host/user/Input.h"
#include "host/user/MessageQueue.h"
#include "host/user/Timers.h"
#include "host/vcl/ControlCanvas.h"
#include "host/vcl/Forms.h"
#include "host/vcl/HintWindow.h"
#include "host/vcl/Screen.h"
#include "host/vcl/UtilWindow.h"

namespace tamarin {

namespace {

TApplication* gApp = nullptr;
TWaitForInput gWait;
TModalIdleHook gModalIdle;
TExceptionReporter gReporter;

constexpr UINT_PTR kHintTimer = 1;
constexpr UINT_PTR kHintHideTimer = 2;

}  // namespace

TApplication* GetApplication() {
    if (!gApp) gApp = new TApplication(nullptr);  // kept to the end of the process
    return gApp;
}

TApplication* ApplicationInstance() { return gApp; }

TWaitForInput SetWaitForInput(TWaitForInput wait) {
    std::swap(wait, gWait);
    return wait;
}

TModalIdleHook SetModalIdleHook(TModalIdleHook hook) {
    std::swap(hook, gModalIdle);
    return hook;
}

TExceptionReporter SetExceptionReporter(TExceptionReporter reporter) {
    std::swap(reporter, gReporter);
    return reporter;
}

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), FIcon(std::make_unique<TIcon>()), FHintWindowClass(&THintWindow::StaticClass()) {
    if (!gApp) gApp = this;
    // A thread that hands over a call has to wake a loop blocked in Wait, or the call would sit
    // there until the next input. The old hook is kept and put back by the destructor.
    FPreviousWake = SetWakeMainThread([] { WakeMessageLoop(); });
}

TApplication::~TApplication() {
    // The hint window first: the forms' controls cancel the hint as they go,
    // and BeginDestroy's free notifications would no longer reach this.
    CancelHint();
    delete FHintWindow;
    FHintWindow = nullptr;
    BeginDestroy();
    if (FHandle) DeallocateHWnd(FHandle);
    SetWakeMainThread(FPreviousWake);
    if (gApp == this) gApp = nullptr;
}

HWND TApplication::Handle() {
    if (!FHandle || !IsWindow(FHandle)) {
        FHandle = AllocateHWnd([this](TMessage& m) { WndProc(m); });
        if (!FHandle) throw EOutOfResources("Cannot create the application window");
        if (FHandle) SetWindowTextA(FHandle, FTitle.c_str());
    }
    return FHandle;
}

void TApplication::SetIcon(TIcon* value) { FIcon->Assign(value); }

void TApplication::SetTitle(const std::string& value) {
    FTitle = value;
    if (FHandle && IsWindow(FHandle)) SetWindowTextA(FHandle, value.c_str());
}

void TApplication::WndProc(TMessage& m) {
    try {
        switch (m.Msg) {
            case WM_TIMER:
                // Window timers repeat until killed. Killing the timer first makes each pause fire
                // once, even if the code below throws.
                KillTimer(FHandle, m.WParam);
                if (m.WParam == kHintTimer) {
                    TPoint p;
                    GetCursorPos(&p);
                    if (FHintControl && FindControlAtScreen(p) == FHintControl) ActivateHint(p);
                } else if (m.WParam == kHintHideTimer) {
                    HideHint();
                }
                return;
            case CM_RELEASE: {
                std::vector<TCustomForm*> released;
                released.swap(FReleased);
                for (TCustomForm* f : released) delete f;
                return;
            }
            default: m.Result = DefWindowProcA(FHandle, m.Msg, m.WParam, m.LParam);
        }
    } catch (...) {
        HandleException(this);
    }
}

// ---- loops -----------------------------------------------------------------

bool TApplication::ProcessMessage() {
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    try {
        bool handled = false;
        if (OnMessage) OnMessage(msg, handled);
        if (!handled && !IsHintMsg(msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    } catch (...) {
        HandleException(this);
    }
    return true;
}

void TApplication::ProcessMessages() {
    CheckSynchronize();
    while (ProcessMessage()) CheckSynchronize();
}

bool TApplication::Idle() {
    FreeDeviceContexts();
    TPoint p;
    if (GetCursorPos(&p)) UpdateMouseControl(p);
    bool done = true;
    try {
        if (OnIdle) OnIdle(this, done);
    } catch (...) {
        HandleException(this);
    }
    return CheckSynchronize();
}

TWaitOutcome TApplication::Wait() {
    // Blocking with a message already queued could stall the loop, so the queue is checked first.
    // Only an installed function can answer NothingCanArrive; the WaitMessage path reports that
    // input may arrive.
    if (MessagePending()) return TWaitOutcome::InputMayArrive;
    if (gWait) return gWait();
    WaitMessage();
    return TWaitOutcome::InputMayArrive;
}

bool TApplication::HandleMessage() {
    if (ProcessMessage()) return true;
    // A call handed over by a thread may have been what woke the last wait:
    // after serving one, look again before waiting.
    if (Idle() || MessagePending()) return true;
    return Wait() == TWaitOutcome::InputMayArrive;
}

void TApplication::Run() {
    if (!FMainForm && Screen->FormCount() > 0) FMainForm = Screen->Forms(0);
    if (FMainForm && FShowMainForm) FMainForm->Show();
    while (!FTerminated) {
        if (!HandleMessage())
            throw EInvalidOperation("The application waits for input that can never arrive");
    }
}

void TApplication::Terminate() {
    // The flag ends the loops at their next test; the posted quit message wakes one that is
    // blocked waiting.
    FTerminated = true;
    PostQuitMessage(0);
}

void TApplication::RunModalLoop(TCustomForm* form) {
    for (;;) {
        CheckSynchronize();
        while (form->ModalResult() == mrNone && !FTerminated && ProcessMessage()) CheckSynchronize();
        if (FTerminated) {
            // A modal form caught by the end of the program gets mrCancel, so that its caller sees
            // a result; one already set is kept. CloseModal is not called on this path.
            if (form->ModalResult() == mrNone) form->SetModalResult(mrCancel);
            return;
        }
        if (form->ModalResult() != mrNone) {
            // CloseModal may put the result back to mrNone to refuse the closing. An mrCancel that
            // is still there afterwards ends the loop, while mrNone sends it round for more
            // messages.
            form->CloseModal();
            if (form->ModalResult() != mrNone) return;
            continue;
        }
        const bool served = Idle();
        if (gModalIdle) gModalIdle(form);
        // The idle step and the hook can both set a result or post messages, so these are tested
        // again before blocking. Without this, a hook that sets the result would leave the loop
        // waiting for input.
        if (served || form->ModalResult() != mrNone || MessagePending()) continue;
        if (Wait() == TWaitOutcome::NothingCanArrive)
            throw EInvalidOperation("The modal form '" + form->Caption() +
                                    "' waits for input, but no input can ever arrive");
    }
}

// ---- exceptions ------------------------------------------------------------

void TApplication::HandleException(TObject* Sender) { HandleException(Sender, std::current_exception()); }

void TApplication::HandleException(TObject* Sender, std::exception_ptr error) {
    if (!error) return;
    auto deliver = [&](const std::exception& e) {
        // If OnException itself throws a standard exception, that one is shown in place of the
        // first. Anything else it throws is dropped, and the first is shown below.
        if (OnException) {
            try {
                OnException(Sender, e);
                return;
            } catch (const std::exception& inner) {
                ShowException(inner);
                return;
            } catch (...) {
            }
        }
        ShowException(e);
    };
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        // EAbort is the silent exception.
    } catch (const std::exception& e) {
        deliver(e);
    } catch (...) {
        deliver(Exception("Unknown exception"));
    }
}

void TApplication::ShowException(const std::exception& E) {
    std::string msg = E.what();
    // A full stop is added only after a character that sorts above it, such as a letter or digit:
    // "Disk full" becomes "Disk full.", while "Done." and "Stop!" stay as they are.
    if (!msg.empty() && msg.back() > '.') msg += '.';
    if (gReporter) gReporter(msg);
    else std::cerr << (FTitle.empty() ? std::string("tamarin") : FTitle) << ": " << msg << '\n';
}

// ---- forms -----------------------------------------------------------------

void TApplication::ReleaseForm(TCustomForm* form) {
    // A form released twice before the message arrives is listed once, though each call posts a
    // message; the first message takes the whole list. The delay lets a form ask for its release
    // from inside its own handlers.
    if (std::find(FReleased.begin(), FReleased.end(), form) == FReleased.end()) FReleased.push_back(form);
    PostMessageA(Handle(), CM_RELEASE, 0, 0);
}

void TApplication::FormDestroyed(TCustomForm* form) {
    FReleased.erase(std::remove(FReleased.begin(), FReleased.end(), form), FReleased.end());
    if (FHintControl && (FHintControl == form || form->ContainsControl(FHintControl))) FHintControl = nullptr;
    if (FMainForm == form) {
        FMainForm = nullptr;
        if (!Destroying()) Terminate();
    }
}

void TApplication::FormActivated(TCustomForm*, bool active, HWND other) {
    if (active && !FActive) {
        FActive = true;
        if (OnActivate) OnActivate(this);
    } else if (!active && FActive && !dynamic_cast<TCustomForm*>(FindControl(other))) {
        FActive = false;
        if (OnDeactivate) OnDeactivate(this);
    }
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FHintWindow) FHintWindow = nullptr;
}

void TApplication::Minimize() {
    if (FMinimized) return;
    FMinimized = true;
    if (FMainForm && FMainForm->HandleAllocated()) ShowWindow(FMainForm->Handle(), SW_MINIMIZE);
    if (OnMinimize) OnMinimize(this);
}

void TApplication::Restore() {
    if (!FMinimized) return;
    FMinimized = false;
    if (FMainForm && FMainForm->HandleAllocated()) ShowWindow(FMainForm->Handle(), SW_RESTORE);
    if (OnRestore) OnRestore(this);
}

bool TApplication::HelpCommand(WORD Command, std::intptr_t Data) {
    bool callHelp = true;
    if (OnHelp) return OnHelp(Command, Data, callHelp);
    return false;
}

// ---- hints -----------------------------------------------------------------

void TApplication::SetShowHint(bool value) {
    FShowHint = value;
    if (!value) CancelHint();
}

void TApplication::SetHintWindowClass(const TClassInfo* cls) {
    if (!cls || !cls->InheritsFrom(THintWindow::StaticClass()) || !cls->CanCreateComponent())
        throw EInvalidOperation("The hint window class must be a creatable THintWindow");
    CancelHint();
    delete FHintWindow;
    FHintWindow = nullptr;
    FHintWindowClass = cls;
}

void TApplication::SetHint(const std::string& value) {
    if (value == FHint) return;
    FHint = value;
    if (OnHint) OnHint(this);
}

// At least 1 is passed on: a pause of -5 would otherwise turn into a huge unsigned delay.
void TApplication::StartHintTimer(int pause) { SetTimer(Handle(), kHintTimer, UINT(std::max(pause, 1)), nullptr); }

// Only the window handle is released; the object stays for the next hint. The timer is stopped
// through FHandle and not Handle(), so that this does not create the application window.
void TApplication::HideHint() {
    if (FHintWindow && FHintShown) FHintWindow->ReleaseHandle();
    FHintShown = false;
    if (FHandle) KillTimer(FHandle, kHintHideTimer);
}

void TApplication::CancelHint() {
    HideHint();
    if (FHandle) KillTimer(FHandle, kHintTimer);
}

// The result is false in both cases, so a message that ends the hint is still dispatched to its
// target.
bool TApplication::IsHintMsg(const MSG& msg) {
    if (FHintWindow && FHintShown && FHintWindow->IsHintMsg(msg)) CancelHint();
    return false;
}

void TApplication::MouseControlChanged(TControl* control) {
    if (control == FHintControl) return;
    // Read before CancelHint clears the flag. When a hint was showing, the next control's hint
    // comes after the short pause: by default 50 instead of 500.
    const bool wasShown = FHintShown;
    CancelHint();
    FHintControl = control;
    SetHint(control ? control->Hint() : std::string());
    if (control && FShowHint && control->ShowHint() && !control->Hint().empty())
        StartHintTimer(wasShown ? FHintShortPause : FHintPause);
}

void TApplication::ControlDestroyed(TControl* control) {
    if (FHintControl == control) {
        CancelHint();
        FHintControl = nullptr;
    }
}

void TApplication::ActivateHint(TPoint cursorPos) {
    if (!FHintControl) return;
    THintInfo info;
    info.HintControl = FHintControl;
    info.HintStr = FHintControl->Hint();
    info.HintMaxWidth = Screen->Width();
    info.HintColor = FHintColor;
    info.HintPos = {cursorPos.x, cursorPos.y + 20};
    info.CursorPos = FHintControl->ScreenToClient(cursorPos);
    info.CursorRect = FHintControl->ClientRect();
    info.HideTimeout = FHintHidePause;
    // The control can change info through the pointer, which is valid only during this call, and a
    // nonzero answer refuses the hint. OnShowHint comes next and can still alter or refuse it.
    bool canShow = FHintControl->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) == 0;
    if (canShow && OnShowHint) OnShowHint(info.HintStr, canShow, info);
    if (!canShow || info.HintStr.empty()) return;
    if (!FHintWindow) {
        FHintWindow = As<THintWindow>(FHintWindowClass->CreateComponent(this));
        FHintWindow->FreeNotification(this);
    }
    FHintWindow->SetColor(info.HintColor);
    TRect r = FHintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr);
    // The calculated rectangle is moved to HintPos. With the cursor at (100, 200) the default
    // position is (100, 220), so a rectangle of 0, 0, 80, 18 becomes 100, 220, 180, 238.
    r = RectOffset(r, info.HintPos.x, info.HintPos.y);
    FHintWindow->ActivateHint(r, info.HintStr);
    FHintShown = true;
    if (info.HideTimeout > 0) SetTimer(Handle(), kHintHideTimer, UINT(info.HideTimeout), nullptr);
}

TAMARIN_REGISTER_CLASS(TApplication) {}

}  // namespace tamarin
