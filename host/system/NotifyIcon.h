#pragma once
// Icons in the desktop's notification area (the tray), as the classic shell
// call Shell_NotifyIconA offers them, over a replaceable service.
//
// Each call states the whole icon: a member whose NIF_ flag is not set is
// taken as absent (no NIF_TIP: no tip, also on NIM_MODIFY). The service
// tells the icon's window of mouse actions by posting its callback message
// (wParam the icon's identifier, lParam the mouse message, WM_LBUTTONUP and
// so on) after putting the cursor where the desktop says the action was.
//
// The default service is the desktop's StatusNotifierItem host on the
// session bus (host/system/StatusNotifier.h); tests install a
// TNotificationAreaRecorder, which stands for a notification area of its own.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/gdi/Icons.h"
#include "host/user/Messages.h"

namespace tamarin {

enum : DWORD { NIM_ADD = 0, NIM_MODIFY = 1, NIM_DELETE = 2 };
enum : UINT { NIF_MESSAGE = 0x1, NIF_ICON = 0x2, NIF_TIP = 0x4 };

struct NOTIFYICONDATAA {
    DWORD cbSize = sizeof(NOTIFYICONDATAA);
    HWND hWnd = nullptr;
    UINT uID = 0;
    UINT uFlags = 0;
    UINT uCallbackMessage = 0;
    HICON hIcon = nullptr;
    char szTip[64] = {};
};

// The icon's picture as the desktop takes it: 4 bytes a pixel, alpha, red,
// green, blue in that order, rows from the top.
struct TNotifyIconPixmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Argb;
    bool operator==(const TNotifyIconPixmap&) const = default;
};

// An icon as the service shows it.
struct TNotifyIconState {
    HWND Window = nullptr;
    UINT Id = 0;
    UINT CallbackMessage = 0;  // 0: the window is not told of mouse actions
    TNotifyIconPixmap Icon;
    std::string Tip;
};

// The pixels of an icon handle; empty for a null or unknown handle.
TNotifyIconPixmap NotifyIconPixmap(HICON icon);

// Tells the icon's window of a mouse action: puts the cursor at the point
// (when the desktop gave one) and posts the callback message. Nothing for an
// icon without a callback message.
void PostNotifyIconMessage(const TNotifyIconState& icon, UINT mouseMessage, std::optional<TPoint> at = std::nullopt);

class TNotificationAreaService {
public:
    virtual ~TNotificationAreaService() = default;
    // False when the icon could not be shown (the area refused it, or an
    // icon of that window and identifier is there already).
    virtual bool Add(const TNotifyIconState& icon) = 0;
    // False for an icon that is not shown.
    virtual bool Modify(const TNotifyIconState& icon) = 0;
    virtual bool Delete(HWND window, UINT id) = 0;
};

// A notification area of its own: keeps the icons, records each call and
// lets a test act as the person at the icon.
class TNotificationAreaRecorder : public TNotificationAreaService {
public:
    bool Add(const TNotifyIconState& icon) override;
    bool Modify(const TNotifyIconState& icon) override;
    bool Delete(HWND window, UINT id) override;

    // While set, every Add is refused (as by a desktop out of room).
    void SetRefuseAdd(bool value) { FRefuseAdd = value; }
    // "add", "modify", "delete" for each call that succeeded, "add refused"
    // for a refused one.
    const std::vector<std::string>& Calls() const { return FCalls; }
    void ClearCalls() { FCalls.clear(); }
    std::vector<TNotifyIconState> Icons() const;
    // The one icon shown; nullopt when there is none.
    std::optional<TNotifyIconState> Icon() const;
    // A mouse action on the first icon shown at a screen point; false when no
    // icon is shown.
    bool Mouse(UINT mouseMessage, std::optional<TPoint> at = std::nullopt);

private:
    std::map<std::pair<HWND, UINT>, TNotifyIconState> FIcons;
    std::vector<std::string> FCalls;
    bool FRefuseAdd = false;
};

TNotificationAreaService& NotificationAreaService();
// Installs service (nullptr: back to the default); returns the previous one.
TNotificationAreaService* SetNotificationAreaService(TNotificationAreaService* service);

class TNotificationAreaScope {
public:
    explicit TNotificationAreaScope(TNotificationAreaService& s) : FPrevious(SetNotificationAreaService(&s)) {}
    ~TNotificationAreaScope() { SetNotificationAreaService(FPrevious); }
    TNotificationAreaScope(const TNotificationAreaScope&) = delete;
    TNotificationAreaScope& operator=(const TNotificationAreaScope&) = delete;

private:
    TNotificationAreaService* FPrevious;
};

// Adds, changes or deletes the icon the record names through the installed
// service. FALSE for a null record, an unknown message or a refusal.
BOOL Shell_NotifyIconA(DWORD message, NOTIFYICONDATAA* data);

}  // namespace tamarin
