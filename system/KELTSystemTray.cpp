/*
 * Shows an icon in the notification area and hides the application there when it is minimised. At
 * run time the constructor makes a window for the icon's messages and takes over the application's
 * OnMinimize and OnRestore, which lead to HandleMinimize and HandleRestore. FEnabled, FMinimized
 * and FNormalIcon decide whether the icon belongs in the tray, FIconAbsent records whether it is
 * missing, and FHidApplication that this tray hid the window. Clicks on the icon arrive in WndProc
 * and go out as events.
 */
#include "system/KELTSystemTray.h"

#include <cstring>

#include "host/core/Exceptions.h"
#include "host/user/Input.h"
#include "host/user/Windows.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"
#include "host/vcl/Menus.h"
#include "host/vcl/UtilWindow.h"

namespace tamarin {

namespace {

// The handlers the tray puts into the application's OnMinimize and
// OnRestore; their type lets the destructor recognise them.
struct TTrayHandler {
    TKELSystemTray* Tray;
    void (*Call)(TKELSystemTray*, TObject*);
    void operator()(TObject* Sender) const { Call(Tray, Sender); }
};

bool IsHandlerOf(const TNotifyEvent& event, const TKELSystemTray* tray) {
    // target gives null when the event is empty or holds another kind of handler, so one installed
    // later by other code is not taken for this tray's.
    const TTrayHandler* handler = event.target<TTrayHandler>();
    return handler && handler->Tray == tray;
}

// At most max bytes of text, never ending inside a UTF-8 sequence.
std::string CutTip(const std::string& text, std::size_t max) {
    if (text.size() <= max) return text;
    // text[end] is the first byte cut off; while it continues a character, the cut moves back.
    // With max 4, "abcé" has 5 bytes and text[4] is the second byte of "é", so end becomes 3 and
    // "abc" is left.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

HWND TrayApplicationWindow() {
    TApplication* app = GetApplication();
    // The main form's window is used once it exists; until then the application's own window
    // stands in.
    if (TCustomForm* main = app->MainForm(); main && main->HandleAllocated()) return main->Handle();
    return app->Handle();
}

TKELSystemTray::TKELSystemTray(TComponent* AOwner) : TKELComponent(AOwner) {
    TApplication* app = GetApplication();
    FIcon->Assign(app->Icon());
    if (!AtRunTime()) return;
    FWindow = AllocateHWnd([this](TMessage& m) { WndProc(m); });
    // The shell knows the icon by hWnd and uID together, so both must stay the same from NIM_ADD
    // to NIM_DELETE.
    FIconData.hWnd = FWindow;
    FIconData.uID = 0;
    FIconData.uFlags = NIF_MESSAGE | NIF_ICON;
    FIconData.uCallbackMessage = CallbackMessage;
    FIconData.hIcon = FIcon->Handle();
    SetTip(FHint.empty() ? app->Title() : FHint);
    struct TMinimize {
        static void Call(TKELSystemTray* t, TObject* s) { t->HandleMinimize(s); }
    };
    struct TRestore {
        static void Call(TKELSystemTray* t, TObject* s) { t->HandleRestore(s); }
    };
    // Replaces the handlers the application had. The program can use this component's own
    // OnMinimize and OnRestore, which are fired from here.
    app->OnMinimize = TTrayHandler{this, &TMinimize::Call};
    app->OnRestore = TTrayHandler{this, &TRestore::Call};
    // An application that is already minimised counts as such, so enabling the tray then adds the
    // icon at once.
    FMinimized = IsIconic(TrayApplicationWindow());
}

TKELSystemTray::~TKELSystemTray() {
    // The icon goes while FWindow, which receives its messages, still exists.
    if (FEnabled) RemoveIconFromTray();
    // An application hidden in the tray would be left with no way back.
    if (FHidApplication) {
        const HWND window = TrayApplicationWindow();
        if (IsWindow(window) && !IsWindowVisible(window)) ShowWindow(window, SW_SHOWMINNOACTIVE);
    }
    SetPopupMenu(nullptr);
    if (FWindow) DeallocateHWnd(FWindow);
    if (TApplication* app = ApplicationInstance()) {
        // The handlers hold a bare pointer to this tray and must not outlive it; a handler that
        // has replaced them is left in place.
        if (IsHandlerOf(app->OnMinimize, this)) app->OnMinimize = nullptr;
        if (IsHandlerOf(app->OnRestore, this)) app->OnRestore = nullptr;
    }
}

void TKELSystemTray::SetTip(const std::string& Text) {
    const std::string tip = CutTip(Text, MaxTipLength);
    // Clearing the field first leaves a terminating null after the copy, as long as MaxTipLength
    // is smaller than szTip.
    std::memset(FIconData.szTip, 0, sizeof FIconData.szTip);
    std::memcpy(FIconData.szTip, tip.data(), tip.size());
    if (tip.empty()) FIconData.uFlags &= ~UINT(NIF_TIP);
    else FIconData.uFlags |= NIF_TIP;
}

void TKELSystemTray::AddIconToTray() {
    // The shell refuses to add the same icon twice, which would raise the exception below, so a
    // present icon ends the call here.
    if (!FEnabled || !FIconAbsent) return;
    if (!Shell_NotifyIconA(NIM_ADD, &FIconData)) throw EOutOfResources("Cannot create shell notification icon");
    FIconAbsent = false;
}

void TKELSystemTray::RemoveIconFromTray() {
    // The result is ignored because callers may ask for removal when no icon is there; the call
    // then just fails.
    Shell_NotifyIconA(NIM_DELETE, &FIconData);
    FIconAbsent = true;
}

void TKELSystemTray::UpdateTrayIcon() {
    // With the icon absent the call has no effect, but FIconData keeps the new data for the next
    // NIM_ADD.
    if (FEnabled && AtRunTime()) Shell_NotifyIconA(NIM_MODIFY, &FIconData);
}

void TKELSystemTray::SetEnabled(bool Value) {
    FEnabled = Value;
    if (!AtRunTime()) return;
    // Enabled alone shows nothing: with the window open and NormalIcon false, this takes the
    // removal branch.
    if (FEnabled && (FMinimized || FNormalIcon)) AddIconToTray();
    else RemoveIconFromTray();
}

void TKELSystemTray::SetNormalIcon(bool Value) {
    FNormalIcon = Value;
    if (!AtRunTime()) return;
    // While the application is minimised the icon stays even with NormalIcon off, since it is the
    // way back.
    if (!FNormalIcon && FEnabled && !FMinimized) RemoveIconFromTray();
    else if (FNormalIcon && FEnabled) AddIconToTray();
}

void TKELSystemTray::SetHint(const std::string& Value) {
    if (Value == FHint) return;
    FHint = Value;
    if (!AtRunTime()) return;
    SetTip(FHint);
    UpdateTrayIcon();
}

void TKELSystemTray::SetIcon(TIcon* Value) {
    FIcon->Assign(Value);
    // FIconData holds a bare handle, so it is fetched again whenever FIcon changes.
    FIconData.hIcon = FIcon->Handle();
    UpdateTrayIcon();
}

void TKELSystemTray::SetPopupMenu(TPopupMenu* Value) {
    FPopupMenu = Value;
    // Asks the menu to report its destruction, so that Notification can drop the pointer.
    if (Value) Value->FreeNotification(this);
}

void TKELSystemTray::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu) SetPopupMenu(nullptr);
}

void TKELSystemTray::WndProc(TMessage& Msg) {
    if (Msg.Msg != CallbackMessage) {
        Msg.Result = DefWindowProcA(FWindow, Msg.Msg, Msg.WParam, Msg.LParam);
        return;
    }
    try {
        // For an icon's callback message the shell passes the mouse message in LParam.
        switch (UINT(Msg.LParam)) {
            case WM_LBUTTONUP:
                if (OnClick) OnClick(this);
                break;
            case WM_LBUTTONDBLCLK:
                if (OnDblClick) OnDblClick(this);
                break;
            case WM_RBUTTONUP: HandleRightClick(this); break;
            default: break;
        }
    } catch (...) {
        // An exception must not travel through the system code that called this window procedure,
        // so it goes to the application's handler.
        GetApplication()->HandleException(this);
    }
}

void TKELSystemTray::HandleRightClick(TObject* Sender) {
    TPoint at;
    GetCursorPos(&at);
    // The menu opens while the application is hidden, or at any time with NormalIcon; OnRightClick
    // follows in either case.
    if (FPopupMenu && (!IsWindowVisible(TrayApplicationWindow()) || FNormalIcon)) FPopupMenu->Popup(at.x, at.y);
    if (OnRightClick) OnRightClick(Sender, mbRight, TShiftState{}, at.x, at.y);
}

void TKELSystemTray::HandleMinimize(TObject* Sender) {
    if (FEnabled) {
        GetApplication()->SetIcon(FIcon.get());
        FIconData.hIcon = FIcon->Handle();
        const HWND window = TrayApplicationWindow();
        ShowWindow(window, SW_HIDE);
        FHidApplication = true;
        if (FIconAbsent) {
            try {
                AddIconToTray();
            } catch (...) {
                // Without an icon nothing could bring the application back:
                // it stays on the taskbar, minimised.
                ShowWindow(window, SW_SHOWMINNOACTIVE);
                // Leaves the state of an ordinary minimise before passing the exception on;
                // OnMinimize is not fired on this path.
                FHidApplication = false;
                FMinimized = true;
                throw;
            }
        } else {
            UpdateTrayIcon();
        }
    }
    FMinimized = true;
    if (OnMinimize) OnMinimize(Sender);
}

void TKELSystemTray::HandleRestore(TObject* Sender) {
    if (FEnabled) {
        ShowWindow(TrayApplicationWindow(), SW_RESTORE);
        FHidApplication = false;
        // With NormalIcon set, the icon outlasts the restore.
        if (!FNormalIcon) RemoveIconFromTray();
    }
    if (OnRestore) OnRestore(Sender);
    // Cleared after the event, so SetEnabled called from an OnRestore handler still treats the
    // application as minimised.
    FMinimized = false;
}

TAMARIN_REGISTER_CLASS(TKELSystemTray) {
    using T = TKELSystemTray;
    published.add("Enabled", &T::Enabled, &T::SetEnabled).Default(false);
    published.add("Hint", &T::Hint, &T::SetHint);
    published.add("PopupMenu", &T::PopupMenu, &T::SetPopupMenu);
    published.add("NormalIcon", &T::NormalIcon, &T::SetNormalIcon).Default(false);
    published.event("OnClick", &T::OnClick);
    published.event("OnDblClick", &T::OnDblClick);
    published.event("OnRightClick", &T::OnRightClick).Type("TMouseEvent");
    published.event("OnMinimize", &T::OnMinimize);
    published.event("OnRestore", &T::OnRestore);
}

}  // namespace tamarin
