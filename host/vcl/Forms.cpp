/*
 * Runs a top-level window: it turns border, style and position settings into window parameters,
 * shows and closes the form, runs it modally, and tracks its active and focused controls. Setters
 * store their value, then change or rebuild a live window; CreateParams reads the stored values
 * whenever a window is made. A change of visibility ends in VisibleChanged, which makes the
 * window, raises OnShow, settles the place and only then shows it. While a form file loads, the
 * menu bar and showing wait for Loaded, which also sets the client size again. Window messages
 * enter through Dispatch, which leads to closing, activation, menu commands and dialog keys.
 */
#include "host/vcl/Forms.h"

#include <algorithm>
#include <utility>

#include "host/user/Frame.h"
#include "host/user/Input.h"
#include "host/user/MessageQueue.h"
#include "host/vcl/Application.h"
#include "host/vcl/GraphicControl.h"
#include "host/vcl/Menus.h"
#include "host/vcl/Screen.h"

namespace tamarin {

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
    // These calls replace TControl's defaults, under which a control is visible and takes its
    // parent's colour and font. The place 0, 0 equals the initial one, so SetBounds records no
    // given place here.
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetVisible(false);
    SetParentColor(false);
    SetParentFont(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    if (OnDestroy) {
        // An exception that left a destructor would end the program, so one from OnDestroy goes to
        // the application's handler and the teardown carries on.
        try {
            OnDestroy(this);
        } catch (...) {
            Application->HandleException(this);
        }
    }
    // The bar leaves the window while both are whole: the menu may be freed
    // among the owned components, after this form stopped hearing of it.
    SetMenu(nullptr);
    // The canvas frees its handle while the window still exists. Screen and Application drop the
    // form only after its window has been destroyed.
    BeginDestroy();
    FCanvas->FreeHandle();
    DestroyHandle();
    Screen->RemoveForm(this);
    Application->FormDestroyed(this);
}

// ---- window ----------------------------------------------------------------

DWORD TCustomForm::FrameStyle(DWORD& exStyle) const {
    // The normal style is the result, while extended bits are added to exStyle, so the caller must
    // set that to a known value first. CreateParams and the client-area estimates share this
    // method, which keeps the estimate in line with the window made later.
    DWORD style = 0;
    switch (FBorderStyle) {
        case bsNone: style = WS_POPUP; break;
        case bsSingle: style = WS_CAPTION; break;
        case bsSizeable: style = WS_CAPTION | WS_THICKFRAME; break;
        case bsDialog:
            style = WS_POPUP | WS_CAPTION;
            exStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
            break;
        case bsToolWindow:
            style = WS_CAPTION;
            exStyle |= WS_EX_TOOLWINDOW;
            break;
        case bsSizeToolWin:
            style = WS_CAPTION | WS_THICKFRAME;
            exStyle |= WS_EX_TOOLWINDOW;
            break;
    }
    // Without biSystemMenu the other icons have no effect. A bsSizeable form with biSystemMenu,
    // biMinimize and biMaximize gets caption, thick frame, system menu and both boxes.
    if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) {
        style |= WS_SYSMENU;
        if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable) {
            if (FBorderIcons.Contains(biMinimize)) style |= WS_MINIMIZEBOX;
            if (FBorderIcons.Contains(biMaximize)) style |= WS_MAXIMIZEBOX;
        }
        // bsDialog takes the help button even with biMinimize in the set, because that border was
        // given no minimise box above.
        if (FBorderIcons.Contains(biHelp) && (FBorderStyle == bsDialog || !FBorderIcons.Contains(biMinimize)))
            exStyle |= WS_EX_CONTEXTHELP;
    }
    if (FFormStyle == fsStayOnTop) exStyle |= WS_EX_TOPMOST;
    return style;
}

void TCustomForm::ApplyPosition(TCreateParams& Params) const {
    // Overrides only X and Y, and only for the positions listed; for others the caller's values
    // stand. A 320 by 240 form centred on a 1024 by 768 screen gets X = (1024 - 320) / 2 = 352 and
    // Y = (768 - 240) / 2 = 264.
    switch (FPosition) {
        case poScreenCenter:
        case poDesktopCenter:
        case poMainFormCenter:
        case poOwnerFormCenter:
            Params.X = (Screen->Width() - Width()) / 2;
            Params.Y = (Screen->Height() - Height()) / 2;
            break;
        case poDefault:
        case poDefaultPosOnly: Params.X = Params.Y = CW_USEDEFAULT; break;
        default: break;
    }
}

bool TCustomForm::PlacedAtRunTime() const {
    // True for just those positions where ApplyPosition replaces the form's own Left and Top. A
    // position added to one switch has to be added to the other.
    switch (FPosition) {
        case poDefault:
        case poDefaultPosOnly:
        case poScreenCenter:
        case poDesktopCenter:
        case poMainFormCenter:
        case poOwnerFormCenter: return true;
        default: return false;
    }
}

void TCustomForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // A resize passes the current place on: only a new place is a given one.
    if (ALeft != Left()) FGivenLeft = ALeft;
    // Both comparisons must come before the base call, which changes Left and Top. SetWidth(500)
    // passes the current place through and so leaves FGivenLeft and FGivenTop alone.
    if (ATop != Top()) FGivenTop = ATop;
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TCustomForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    // Style and ExStyle are replaced, not extended, so nothing the base class put there survives.
    // ExStyle must be zero before FrameStyle adds its bits.
    Params.ExStyle = 0;
    Params.Style = WS_CLIPCHILDREN | FrameStyle(Params.ExStyle);
    if (!Enabled()) Params.Style |= WS_DISABLED;
    // The style has no WS_CHILD, so this window is the form's owner and not its parent.
    Params.WndParent = Application->Handle();
    // Without CS_DBLCLKS the window would get two plain presses and no double-click message.
    Params.WindowClass.style = CS_DBLCLKS;
    ApplyPosition(Params);
}

void TCustomForm::CentreBeforeFirstShow() {
    // Acts once for each window made, as CreateWnd clears the flag. The form may have been resized
    // since creation: one centred at 320 wide on a 1024 screen stands at 352, and if OnShow widens
    // it to 400 it has to move to 312.
    if (std::exchange(FShownSinceCreateWnd, true)) return;
    TCreateParams place;
    place.X = Left();
    place.Y = Top();
    ApplyPosition(place);
    // The place was seeded with the current one, so a position that ApplyPosition leaves alone
    // compares equal and nothing moves. For CW_USEDEFAULT the window layer chose the place at
    // creation, and that choice is kept.
    if (place.X == CW_USEDEFAULT || (place.X == Left() && place.Y == Top())) return;
    // Not a given place: what form files store stays as it was.
    TWinControl::SetBounds(place.X, place.Y, Width(), Height());
}

void TCustomForm::CreateWnd() {
    FShownSinceCreateWnd = false;
    TWinControl::CreateWnd();
    if (FMenu) FMenu->SetWindowHandle(Handle());
    // Reads the bounds back once the window exists, since with CW_USEDEFAULT the form cannot know
    // its place beforehand.
    UpdateBounds();
}

void TCustomForm::DestroyWnd() {
    // A window's bar goes with it: the menu keeps its own.
    if (FMenu) FMenu->SetWindowHandle(nullptr);
    TWinControl::DestroyWnd();
}

void TCustomForm::SetMenu(TMainMenu* value) {
    if (value == FMenu) return;
    if (FMenu) {
        // The old menu is unlinked and taken off the window before FMenu changes. The new one is
        // asked to report its destruction, so that Notification can clear the pointer.
        FMenu->RemoveFreeNotification(this);
        if (HandleAllocated()) FMenu->SetWindowHandle(nullptr);
    }
    FMenu = value;
    if (value) value->FreeNotification(this);
    // During loading only the pointer is kept; Loaded attaches the bar.
    if (HandleAllocated() && !Loading()) {
        if (value) value->SetWindowHandle(Handle());
        else ::tamarin::SetMenu(Handle(), nullptr);
    }
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    // The menu is being freed, so it is not called any more: the pointer is cleared and the bar is
    // taken off the window directly. A form that is itself being destroyed leaves its window
    // alone.
    if (Operation == opRemove && AComponent == FMenu) {
        FMenu = nullptr;
        if (HandleAllocated() && !Destroying()) ::tamarin::SetMenu(Handle(), nullptr);
    }
}

// Without a window yet, the bar a menu will take (one row).
int TCustomForm::MenuBarHeight() const {
    if (!FMenu) return 0;
    return GetSystemMetrics(SM_CYMENU);
}

bool TCustomForm::IsShortCut(TMessage& Message) {
    const TShortCut shortCut = ShortCut(WORD(Message.WParam), KeyDataToShiftState(Message.LParam));
    if (shortCut == scNone) return false;
    // The main menu is asked first, then the popup menus of the active control and of its parents,
    // going outwards. The first menu that takes the key ends the search.
    bool handled = FMenu && FMenu->IsShortCut(shortCut);
    for (TControl* c = FActiveControl; c && !handled; c = c->Parent())
        if (auto* popup = dynamic_cast<TPopupMenu*>(c->PopupMenu())) handled = popup->IsShortCut(shortCut);
    if (!handled) return false;
    // The key's character was already queued; it belonged to the shortcut.
    MSG chr;
    if (HWND focus = GetFocus())
        PeekMessageA(&chr, focus, Message.Msg == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR,
                     Message.Msg == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR, PM_REMOVE);
    return true;
}

TRect TCustomForm::ClientRect() const {
    // Before a window exists the size is worked out from the frame it would get, without creating
    // one. With insets of 4 on the left and right, a width of 320 gives 312. The lower limit of 0
    // covers a form smaller than its own frame.
    if (HandleAllocated()) return TWinControl::ClientRect();
    DWORD ex = 0;
    const TFrameInsets in = FrameInsets(FrameStyle(ex), ex);
    return {0, 0, std::max(0, Width() - in.Left - in.Right),
            std::max(0, Height() - in.Top - in.Bottom - MenuBarHeight())};
}

TPoint TCustomForm::ClientOrigin() const {
    if (HandleAllocated()) return TWinControl::ClientOrigin();
    DWORD ex = 0;
    const TFrameInsets in = FrameInsets(FrameStyle(ex), ex);
    return {Left() + in.Left, Top() + in.Top + MenuBarHeight()};
}

void TCustomForm::SetClientWidthValue(int value) {
    // The frame can still change while later properties load, and the same client width then needs
    // a different outer width. The value is therefore remembered for Loaded to apply again.
    if (Loading()) FLoadClientWidth = value;
    SetClientWidth(value);
}

void TCustomForm::SetClientHeightValue(int value) {
    if (Loading()) FLoadClientHeight = value;
    SetClientHeight(value);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    // Border settings reach the window only through CreateParams, so a change means building a new
    // one. The equality test above spares that work when nothing changed.
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
    if (value == FBorderIcons) return;
    FBorderIcons = value;
    RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
    if (value == FFormStyle) return;
    FFormStyle = value;
    // Staying on top can be switched on a live window, so it is not rebuilt; the flags keep its
    // place, size and activation. Without a window, FrameStyle applies the setting at creation.
    if (HandleAllocated())
        SetWindowPos(Handle(), value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TWindowState TCustomForm::WindowState() const {
    // A live window knows best, as the user may have changed it through the frame. When it is
    // hidden or missing, the stored value tells how the form will next be shown.
    if (HandleAllocated()) {
        HWND h = const_cast<TCustomForm*>(this)->Handle();
        if (IsIconic(h)) return wsMinimized;
        if (IsZoomed(h)) return wsMaximized;
        if (IsWindowVisible(h)) return wsNormal;
    }
    return FWindowState;
}

void TCustomForm::SetWindowState(TWindowState value) {
    FWindowState = value;
    // Storing is enough for a form that is not on the screen, since VisibleChanged picks its show
    // command from FWindowState. That includes a call from OnShow at the first showing: Visible is
    // already true then, but the window is not shown yet.
    if (!HandleAllocated() || !Showing() || Loading()) return;
    ShowWindow(Handle(), value == wsMinimized ? SW_MINIMIZE : value == wsMaximized ? SW_MAXIMIZE : SW_RESTORE);
}

bool TCustomForm::Showing() const {
    return Visible() && HandleAllocated() && IsWindowVisible(const_cast<TCustomForm*>(this)->Handle());
}

void TCustomForm::Loaded() {
    TWinControl::Loaded();
    // The menu bar goes on before the client size is set, because it takes its height from the
    // window. The remembered sizes are then applied under the final frame and reset to -1, which
    // means none.
    if (FMenu && HandleAllocated()) FMenu->SetWindowHandle(Handle());
    if (FLoadClientWidth >= 0) SetClientWidth(FLoadClientWidth);
    if (FLoadClientHeight >= 0) SetClientHeight(FLoadClientHeight);
    FLoadClientWidth = FLoadClientHeight = -1;
    Realign();
    // FCreated keeps OnCreate to a single call even if Loaded runs again. It comes before the form
    // is shown, so the handler can still prepare it or change Visible.
    if (!FCreated) {
        FCreated = true;
        if (OnCreate) OnCreate(this);
    }
    if (Visible()) VisibleChanged();
}

void TCustomForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    TWinControl::GetChildren(proc, root);
    // The form also writes the non-visual components it owns.
    if (root == this) TComponent::GetChildren(proc, root);
}

// ---- showing and closing ---------------------------------------------------

void TCustomForm::VisibleChanged() {
    if (Loading()) return;  // shown by Loaded
    if (Visible()) {
        // OnShow runs with a window in existence but before it is shown, so its changes to size or
        // window state count in the steps below.
        HandleNeeded();
        DoShow();
        if (!Visible()) return;  // OnShow hid it again
        CentreBeforeFirstShow();
        const int cmd = FWindowState == wsMaximized ? SW_SHOWMAXIMIZED
                        : FWindowState == wsMinimized ? SW_SHOWMINIMIZED
                                                      : SW_SHOWNORMAL;
        ShowWindow(Handle(), cmd);
        // A minimised or disabled form is shown without being made the active window.
        if (FWindowState != wsMinimized && Enabled()) SetActiveWindow(Handle());
    } else if (HandleAllocated()) {
        // OnHide runs while the window is still on the screen.
        DoHide();
        ShowWindow(Handle(), SW_HIDE);
    }
}

void TCustomForm::Show() {
    SetVisible(true);
    // This raises the form even when it was visible before. The test is needed because
    // VisibleChanged creates no window while the form is loading.
    if (HandleAllocated()) BringWindowToTop(Handle());
}

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
    if (OnHide) OnHide(this);
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& Action) {
    if (OnClose) OnClose(this, Action);
}

void TCustomForm::Close() {
    // A modal form only gets a result here; CloseModal is where its CloseQuery and OnClose are
    // asked.
    if (FFormState.Contains(fsModal)) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    // For the main form every action except caNone ends the application, whatever the handler
    // chose.
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
        case caHide: Hide(); break;
        case caMinimize: SetWindowState(wsMinimized); break;
        case caFree: Release(); break;
        default: break;
    }
}

void TCustomForm::CloseModal() {
    // Starts from caNone so that a refusal by CloseQuery and a caNone from OnClose end alike: the
    // result goes back to mrNone and the close is called off. caHide needs no step here, because
    // ShowModal hides the form when it returns.
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    switch (action) {
        case caNone: SetModalResult(mrNone); break;
        case caFree: Release(); break;
        default: break;
    }
}

void TCustomForm::Release() { Application->ReleaseForm(this); }

TModalResult TCustomForm::ShowModal() {
    if (Visible() || !Enabled() || FFormState.Contains(fsModal))
        throw EInvalidOperation("Cannot make a visible window modal");
    // Whoever holds the mouse is told to give up its drag or tracking first, since its window may
    // be about to be disabled.
    if (HWND cap = GetCapture()) SendMessageA(cap, WM_CANCELMODE, 0, 0);
    ReleaseCapture();
    FFormState.Include(fsModal);
    const HWND activeBefore = GetActiveWindow();
    // Every other enabled, visible top-level window waits while this one runs.
    std::vector<HWND> disabled;
    // The form's own handle must exist before the windows are listed, so that it can be left out
    // of the list.
    HandleNeeded();
    EnumWindows([&](HWND h) {
        // Only windows that are enabled now are noted, which makes nesting work. If form A shows B
        // and B shows C, C's run disables and later enables B, while A stays disabled until B's
        // run ends.
        if (h != Handle() && IsWindowVisible(h) && IsWindowEnabled(h)) disabled.push_back(h);
        return true;
    });
    for (HWND h : disabled) EnableWindow(h, FALSE);
    struct TRestore {
        TCustomForm* Form;
        std::vector<HWND>& Disabled;
        HWND Active;
        ~TRestore() {
            // Runs on a normal return and on an exception alike. The other windows are enabled
            // before the form hides; otherwise the system would find none of them fit to activate
            // and could pass activation to another program.
            for (HWND h : Disabled) EnableWindow(h, TRUE);
            if (!Form->Destroying()) {
                Form->Hide();
                Form->FFormState.Exclude(fsModal);
            }
            // The window that was active before may have been destroyed during the modal run.
            if (IsWindow(Active)) SetActiveWindow(Active);
        }
    } restore{this, disabled, activeBefore};
    SetModalResult(mrNone);
    Show();
    // Cleared again because code that ran during Show, such as OnShow, may have set a result; the
    // loop has to start from mrNone.
    SetModalResult(mrNone);
    Application->RunModalLoop(this);
    // The result is copied before restore's destructor hides the form, so an OnHide handler cannot
    // change what the caller gets.
    return FModalResult;
}

// ---- focus -----------------------------------------------------------------

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control == FActiveControl) return;
    // Only a control standing on this form may become active; the form itself and controls of
    // other forms raise an exception, while nullptr clears the setting.
    if (control && (control == this || GetParentForm(control) != this))
        throw EInvalidOperation("Invalid active control");
    // On an active form only the focus is moved, and SetFocusedControl records the control when
    // the focus reaches it. In other cases the choice is just remembered, and ActivateForm focuses
    // it later.
    if (control && !Loading() && Active() && control->CanFocus()) {
        control->SetFocus();
        return;
    }
    FActiveControl = control;
}

void TCustomForm::FocusControl(TWinControl* control) {
    if (control && control->CanFocus()) ::tamarin::SetFocus(control->Handle());
}

void TCustomForm::SetFocusedControl(TWinControl* control) {
    if (control == FFocusedControl) return;
    TWinControl* old = FFocusedControl;
    FFocusedControl = control;
    // FActiveControl keeps its value when the focus goes to nothing or to the form itself, so that
    // ActivateForm can return to it.
    if (control && control != this) FActiveControl = control;
    auto encloses = [](TWinControl* a, TWinControl* b) { return a && b && (a == b || a->ContainsControl(b)); };
    // CM_EXIT from the control left up to the first one that also holds the
    // new focus; CM_ENTER from below that down to the new control.
    std::vector<TWinControl*> exits, enters;
    // Both lists are complete before a message is sent. Going from edit E1 in panel P1 to E2 in P2
    // sends CM_EXIT to E1 and P1, then CM_ENTER to P2 and E2. Between two edits of the same panel,
    // the panel hears neither.
    for (TWinControl* x = old; x && x != this && !encloses(x, control); x = x->Parent()) exits.push_back(x);
    for (TWinControl* x = control; x && x != this && !encloses(x, old); x = x->Parent()) enters.push_back(x);
    for (TWinControl* x : exits) x->Perform(CM_EXIT, 0, 0);
    for (auto it = enters.rbegin(); it != enters.rend(); ++it) (*it)->Perform(CM_ENTER, 0, 0);
    // Every control hears of the move (default buttons redraw their frame).
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(control));
}

void TCustomForm::ControlRemoved(TControl* control) {
    // Removing a container also takes away the controls inside it, so a pointer to one of those is
    // cleared too. The IsWindowed test makes the cast valid, as TWinControl's constructor sets
    // that flag.
    auto gone = [&](TWinControl* c) {
        return c && (c == control || (control->IsWindowed() && static_cast<TWinControl*>(control)->ContainsControl(c)));
    };
    if (gone(FActiveControl)) FActiveControl = nullptr;
    if (gone(FFocusedControl)) FFocusedControl = nullptr;
}

void TCustomForm::ActivateForm(bool active) {
    if (active == FActive) return;
    FActive = active;
    if (active) {
        FFormState.Include(fsActivated);
        // A form activated with no active control picks one through FindNextControl. If that
        // cannot take the focus, the form's own window does, so keys still arrive. The focus is
        // settled before OnActivate runs.
        if (!FActiveControl) FActiveControl = FindNextControl(nullptr, true, true, false);
        if (FActiveControl && FActiveControl->CanFocus()) ::tamarin::SetFocus(FActiveControl->Handle());
        else ::tamarin::SetFocus(Handle());
        Activate();
    } else {
        Deactivate();
    }
}

void TCustomForm::Activate() {
    if (OnActivate) OnActivate(this);
    // The form's own handler runs before the application hears of the change. FActivateOther is
    // the window on the other side of it, stored by Dispatch from WM_ACTIVATE.
    Application->FormActivated(this, true, FActivateOther);
}

void TCustomForm::Deactivate() {
    if (OnDeactivate) OnDeactivate(this);
    Application->FormActivated(this, false, FActivateOther);
}

bool TCustomForm::DialogKey(TMessage& m) {
    // GetKeyState is negative while a key is down, so >= 0 means up. Keys pressed with Alt, and
    // Tab with Ctrl, are not taken here.
    if (GetKeyState(VK_MENU) >= 0) {
        switch (m.WParam) {
            case VK_TAB:
                if (GetKeyState(VK_CONTROL) >= 0) {
                    // Shift turns the direction round: with it up the second argument is true and
                    // Tab goes forward.
                    SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
                    m.Result = 1;
                    return true;
                }
                break;
            case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
                if (FActiveControl && FActiveControl->Parent()) {
                    // Arrow keys move among the children of the active control's parent, not over
                    // the whole form as Tab does.
                    FActiveControl->Parent()->SelectNext(FActiveControl, m.WParam == VK_RIGHT || m.WParam == VK_DOWN, false);
                    m.Result = 1;
                    return true;
                }
                break;
            default: break;
        }
    }
    return false;
}

// ---- painting and messages -------------------------------------------------

void TCustomForm::PaintWindow(HDC dc) { PaintOnCanvas(FCanvas.get(), dc, [this] { Paint(); }); }

void TCustomForm::Paint() {
    if (OnPaint) OnPaint(this);
}

void TCustomForm::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CLOSE: Close(); return;
        case WM_SYSCOMMAND:
            // The main form stands for the application: minimising it
            // minimises the application (its OnMinimize runs), restoring it
            // restores the application.
            if (TApplication* app = ApplicationInstance(); app && app->MainForm() == this) {
                // The system uses the low four bits of the command for itself, so they are masked
                // off: 0xF022 becomes 0xF020, SC_MINIMIZE.
                const WPARAM command = Message.WParam & 0xFFF0;
                // Once the application counts as minimised, the command falls through to the base
                // class and acts on the window itself instead of calling Minimize again.
                if (command == SC_MINIMIZE && !app->Minimized()) {
                    app->Minimize();
                    return;
                }
                if (command == SC_RESTORE && app->Minimized()) {
                    app->Restore();
                    return;
                }
            }
            TWinControl::Dispatch(Message);
            return;
        case WM_COMMAND:
            // A menu pick has a high word of 0. An id that the main menu does not take, and
            // notifications with another high word, go on to the base class.
            if (HIWORD(Message.WParam) == 0 && FMenu && FMenu->DispatchCommand(LOWORD(Message.WParam))) return;
            TWinControl::Dispatch(Message);
            return;
        case WM_INITMENUPOPUP:
            if (FMenu) FMenu->DispatchPopup(reinterpret_cast<HMENU>(Message.WParam));
            TWinControl::Dispatch(Message);
            return;
        case WM_ACTIVATE:
            // Stored before ActivateForm, which leads to Activate or Deactivate reading it. The
            // message stops here because its default handling would give the focus to the form's
            // own window.
            FActivateOther = reinterpret_cast<HWND>(Message.LParam);
            ActivateForm(LOWORD(Message.WParam) != WA_INACTIVE);
            return;
        case CM_DIALOGKEY:
            // Keys that DialogKey leaves alone are offered to the child controls.
            if (DialogKey(Message)) return;
            Broadcast(Message);
            return;
        case WM_SIZE:
            TWinControl::Dispatch(Message);
            // Keeps FWindowState in step with changes made through the frame, so that a form
            // hidden while maximised is shown maximised again.
            if (Message.WParam == SIZE_MINIMIZED) FWindowState = wsMinimized;
            else if (Message.WParam == SIZE_MAXIMIZED) FWindowState = wsMaximized;
            else if (Message.WParam == SIZE_RESTORED) FWindowState = wsNormal;
            return;
        case WM_DESTROY:
            // Without this, ActivateForm would take the activation of a rebuilt window for a
            // repeat and ignore it, leaving the focus unset.
            FActive = false;
            TWinControl::Dispatch(Message);
            return;
        default: TWinControl::Dispatch(Message);
    }
}

TAMARIN_REGISTER_CLASS(TCustomForm) {}

TAMARIN_REGISTER_CLASS(TForm) {
    published.redeclare("Left").Getter(&TCustomForm::StoredLeft);
    published.redeclare("Top").Getter(&TCustomForm::StoredTop);
    // The outer size is not written to form files; ClientWidth and ClientHeight below carry the
    // size instead, which holds whatever the frame's thickness.
    published.redeclare("Width").Stored(false);
    published.redeclare("Height").Stored(false);
    published.add("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
    published.promote("Align");
    published.add("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
    published.add("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable);
    published.promote("Caption");
    published.add("ClientHeight", &TCustomForm::ClientHeightValue, &TCustomForm::SetClientHeightValue);
    published.add("ClientWidth", &TCustomForm::ClientWidthValue, &TCustomForm::SetClientWidthValue);
    // A form file cannot set a form's ParentColor, so its Color is always written.
    published.promote("Color").Default(clBtnFace).Stored(true);
    published.promote({"Ctl3D", "Enabled", "Font"});
    published.add("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Default(fsNormal);
    published.add("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Default(false);
    published.add("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
    published.promote("ParentFont").Default(false);
    published.promote("PopupMenu");
    published.add("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned);
    published.promote("ShowHint");
    // This default must match the constructor's SetVisible(false): a value equal to the default is
    // left out of the form file, and loading then relies on what the constructor set.
    published.promote("Visible").Default(false);
    published.add("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState).Default(wsNormal);
    published.event("OnActivate", &TCustomForm::OnActivate);
    published.promote("OnClick");
    published.event("OnClose", &TCustomForm::OnClose).Type("TCloseEvent");
    published.event("OnCloseQuery", &TCustomForm::OnCloseQuery).Type("TCloseQueryEvent");
    published.event("OnCreate", &TCustomForm::OnCreate);
    published.promote("OnDblClick");
    published.event("OnDeactivate", &TCustomForm::OnDeactivate);
    published.event("OnDestroy", &TCustomForm::OnDestroy);
    published.event("OnHide", &TCustomForm::OnHide);
    published.promote({"OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
    published.event("OnPaint", &TCustomForm::OnPaint);
    published.promote("OnResize");
    published.event("OnShow", &TCustomForm::OnShow);
}

}  // namespace tamarin
