#pragma once
// TKELSystemTray: an icon in the desktop's notification area. In its usual
// use the application leaves the taskbar when it is minimised and its icon
// shows in the notification area instead; with NormalIcon the icon is there
// all the time. Clicks on the icon become events; a right click opens the
// popup menu (while the application is hidden, or always with NormalIcon).
//
// The icon goes through Shell_NotifyIconA (host/system/NotifyIcon.h) with a
// hidden message window of its own, which gets the callback message
// CallbackMessage. The application's main form stands for the application
// window of the taskbar: minimising hides it, restoring shows it again.
#include <string>

#include "foundation/KELClasses.h"
#include "host/gdi/Icon.h"
#include "host/system/NotifyIcon.h"
#include "host/vcl/Controls.h"

namespace tamarin {

class TPopupMenu;

class TKELSystemTray : public TKELComponent {
    TAMARIN_CLASS(TKELSystemTray, TKELComponent)
public:
    static constexpr UINT CallbackMessage = WM_USER + 1;
    // The tip holds at most this many bytes (never a split character).
    static constexpr std::size_t MaxTipLength = 63;

    explicit TKELSystemTray(TComponent* AOwner);
    ~TKELSystemTray() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value);
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    bool NormalIcon() const { return FNormalIcon; }
    void SetNormalIcon(bool Value);

    // The tray icon (a copy of the application's icon at first).
    TIcon* Icon() const { return FIcon.get(); }
    // Replaces the tray icon with a copy of Value.
    void SetIcon(TIcon* Value);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnRightClick;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;

    // What the component last handed to the notification area.
    const NOTIFYICONDATAA& IconData() const { return FIconData; }
    bool IconAbsent() const { return FIconAbsent; }
    bool ApplicationMinimized() const { return FMinimized; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool AtRunTime() const { return !Designing(); }
    void AddIconToTray();
    void RemoveIconFromTray();
    void UpdateTrayIcon();
    void SetTip(const std::string& Text);
    void WndProc(TMessage& Msg);
    void HandleRightClick(TObject* Sender);
    void HandleMinimize(TObject* Sender);
    void HandleRestore(TObject* Sender);

    bool FEnabled = false;
    std::string FHint;
    std::unique_ptr<TIcon> FIcon = std::make_unique<TIcon>();
    TPopupMenu* FPopupMenu = nullptr;
    bool FNormalIcon = false;
    NOTIFYICONDATAA FIconData;
    HWND FWindow = nullptr;
    bool FMinimized = false;
    bool FIconAbsent = true;
    bool FHidApplication = false;  // the application window was hidden by this component
};

// The window that stands for the application on the taskbar: the main
// form's when it has one, else the application's own.
HWND TrayApplicationWindow();

}  // namespace tamarin
