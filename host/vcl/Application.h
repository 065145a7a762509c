#pragma once
// TApplication: the hidden application window, the main form, the message
// loops (Run, ProcessMessages, HandleMessage and the modal loops of forms),
// exceptions escaping message handlers, and the hint machinery.
//
// Every loop waits through one replaceable wait function (the backend's; the
// default is the window layer's WaitMessage). A wait function that reports
// that no input can ever arrive makes a modal loop fail with
// EInvalidOperation naming the form instead of hanging.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "host/user/Messages.h"
#include "host/vcl/Controls.h"

namespace tamarin {

class TCustomForm;
class THintWindow;
class TIcon;

enum class TWaitOutcome { InputMayArrive, NothingCanArrive };
using TWaitForInput = std::function<TWaitOutcome()>;
// Installs the wait function of every message loop (nullptr: the default);
// returns the previous one.
TWaitForInput SetWaitForInput(TWaitForInput wait);
// Called by every modal loop on each idle turn, with the modal form, before
// it waits (test scripts act here). Returns the previous hook.
using TModalIdleHook = std::function<void(TCustomForm* form)>;
TModalIdleHook SetModalIdleHook(TModalIdleHook hook);
// Where exceptions are shown that no OnException takes (a message box once
// dialogs exist; the default writes to standard error). Returns the previous.
using TExceptionReporter = std::function<void(const std::string& message)>;
TExceptionReporter SetExceptionReporter(TExceptionReporter reporter);

struct THintInfo {
    TControl* HintControl = nullptr;
    TPoint HintPos;        // screen position of the hint window's top-left corner
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    TRect CursorRect;      // client coordinates of HintControl
    TPoint CursorPos;      // client coordinates of HintControl
    int ReshowTimeout = 0;
    int HideTimeout = 0;
    std::string HintStr;
};

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;
using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;
using TMessageEvent = std::function<void(MSG& Msg, bool& Handled)>;
using TShowHintEvent = std::function<void(std::string& HintStr, bool& CanShow, THintInfo& HintInfo)>;
using THelpEvent = std::function<bool(WORD Command, std::intptr_t Data, bool& CallHelp)>;

class TApplication : public TComponent {
    TAMARIN_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // The hidden application window (made again if the window layer was reset).
    HWND Handle();
    TCustomForm* MainForm() const { return FMainForm; }
    void SetMainForm(TCustomForm* form) { FMainForm = form; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value);
    // The application's icon (empty until the program gives it one); SetIcon copies.
    TIcon* Icon() const { return FIcon.get(); }
    void SetIcon(TIcon* value);
    bool ShowMainForm() const { return FShowMainForm; }
    void SetShowMainForm(bool value) { FShowMainForm = value; }

    // Creates a form owned by the application; the first becomes MainForm.
    template <class T>
    T* CreateForm() {
        T* form = new T(this);
        if (!FMainForm) FMainForm = form;
        return form;
    }

    // Shows the main form (the first form created when none was set) and
    // handles messages until it closes or Terminate is called.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles every message waiting now (re-entrant) and runs the calls
    // handed over by other threads (TThread::Synchronize).
    void ProcessMessages();
    // Handles one message, or when none is waiting runs the idle step and
    // waits for input. Returns false when the wait function reports that
    // nothing can arrive.
    bool HandleMessage();
    // Takes and dispatches one message; false when none was waiting.
    bool ProcessMessage();
    // The modal loop of a form (ShowModal).
    void RunModalLoop(TCustomForm* form);

    // To be called inside a catch block: gives the exception to OnException
    // or shows it; the loop goes on.
    void HandleException(TObject* Sender);
    void HandleException(TObject* Sender, std::exception_ptr error);
    void ShowException(const std::exception& E);

    void Minimize();
    void Restore();
    bool Minimized() const { return FMinimized; }
    bool HelpCommand(WORD Command, std::intptr_t Data);

    // ---- hints ----
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    int HintPause() const { return FHintPause; }
    void SetHintPause(int value) { FHintPause = value; }
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int value) { FHintHidePause = value; }
    int HintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(int value) { FHintShortPause = value; }
    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor value) { FHintColor = value; }
    // The class of the hint window; it must create a THintWindow descendant.
    const TClassInfo* HintWindowClass() const { return FHintWindowClass; }
    void SetHintWindowClass(const TClassInfo* cls);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value);
    THintWindow* HintWindow() const { return FHintWindow; }
    // Hides a shown hint and stops the pause before the next one.
    void CancelHint();
    void ActivateHint(TPoint cursorPos);

    TIdleEvent OnIdle;
    TMessageEvent OnMessage;
    TExceptionEvent OnException;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    TNotifyEvent OnHint;
    TShowHintEvent OnShowHint;
    THelpEvent OnHelp;

    // Called by forms and controls.
    void ReleaseForm(TCustomForm* form);
    void FormDestroyed(TCustomForm* form);
    void FormActivated(TCustomForm* form, bool active, HWND other);
    void MouseControlChanged(TControl* control);
    void ControlDestroyed(TControl* control);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void WndProc(TMessage& m);
    // The idle step; true when it ran a call handed over by a thread.
    bool Idle();
    TWaitOutcome Wait();
    void StartHintTimer(int pause);
    void HideHint();
    bool IsHintMsg(const MSG& msg);

    HWND FHandle = nullptr;
    TCustomForm* FMainForm = nullptr;
    std::string FTitle;
    std::unique_ptr<TIcon> FIcon;
    bool FShowMainForm = true;
    bool FTerminated = false;
    bool FMinimized = false;
    bool FActive = false;
    bool FShowHint = true;
    int FHintPause = 500;
    int FHintHidePause = 2500;
    int FHintShortPause = 50;
    TColor FHintColor = clInfoBk;
    const TClassInfo* FHintWindowClass = nullptr;
    THintWindow* FHintWindow = nullptr;
    TControl* FHintControl = nullptr;
    bool FHintShown = false;
    std::string FHint;
    std::vector<TCustomForm*> FReleased;
    std::function<void()> FPreviousWake;
};

// The application object: the one a test or program created, else one made
// on first use (and kept to the end of the process).
TApplication* GetApplication();
// The application object if one exists (never creates one).
TApplication* ApplicationInstance();

// `Application->Run()`, `new TForm(Application)`.
struct TApplicationRef {
    TApplication* operator->() const { return GetApplication(); }
    operator TApplication*() const { return GetApplication(); }
};
inline constexpr TApplicationRef Application{};

}  // namespace tamarin
