/*
 * Carries the shell's tray-icon call to whichever notification service is installed. The call
 * builds a full icon state from the record, picture included, and passes it to the service; mouse
 * actions travel the other way, as messages posted to the icon's window. The installed service is
 * one atomic pointer shared by the process, null standing for the session-bus default, and the
 * recorder keeps its icons in a map keyed by window and identifier.
 */
#include "host/system/NotifyIcon.h"

#include <atomic>
#include <cstring>

#include "host/system/StatusNotifier.h"
#include "host/user/Input.h"
#include "host/user/MessageQueue.h"

namespace tamarin {

namespace {
std::atomic<TNotificationAreaService*> g_service{nullptr};
}

TNotifyIconPixmap NotifyIconPixmap(HICON icon) {
    TNotifyIconPixmap pixmap;
    const std::shared_ptr<const TIconImage> image = GetIconImage(icon);
    if (!image || image->Width() <= 0 || image->Height() <= 0) return pixmap;
    pixmap.Width = image->Width();
    pixmap.Height = image->Height();
    const std::size_t count = std::size_t(pixmap.Width) * std::size_t(pixmap.Height);
    pixmap.Argb.reserve(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        // Red is in the low byte, so 0x00112233 is pushed as alpha, 0x33, 0x22, 0x11.
        const std::uint32_t colour = image->Surface.Pixels[i];  // 0x00BBGGRR
        // Pixels past the end of the alpha data count as opaque.
        pixmap.Argb.push_back(i < image->Alpha.size() ? image->Alpha[i] : 255);
        pixmap.Argb.push_back(std::uint8_t(colour));
        pixmap.Argb.push_back(std::uint8_t(colour >> 8));
        pixmap.Argb.push_back(std::uint8_t(colour >> 16));
    }
    return pixmap;
}

void PostNotifyIconMessage(const TNotifyIconState& icon, UINT mouseMessage, std::optional<TPoint> at) {
    if (!icon.CallbackMessage) return;
    if (at) SetCursorPos(at->x, at->y);
    PostMessageA(icon.Window, icon.CallbackMessage, WPARAM(icon.Id), LPARAM(mouseMessage));
}

bool TNotificationAreaRecorder::Add(const TNotifyIconState& icon) {
    const auto key = std::pair(icon.Window, icon.Id);
    if (FRefuseAdd || FIcons.count(key)) {
        FCalls.push_back("add refused");
        return false;
    }
    FIcons[key] = icon;
    FCalls.push_back("add");
    return true;
}

bool TNotificationAreaRecorder::Modify(const TNotifyIconState& icon) {
    auto it = FIcons.find(std::pair(icon.Window, icon.Id));
    if (it == FIcons.end()) return false;
    it->second = icon;
    FCalls.push_back("modify");
    return true;
}

bool TNotificationAreaRecorder::Delete(HWND window, UINT id) {
    if (!FIcons.erase(std::pair(window, id))) return false;
    FCalls.push_back("delete");
    return true;
}

std::vector<TNotifyIconState> TNotificationAreaRecorder::Icons() const {
    std::vector<TNotifyIconState> icons;
    for (const auto& entry : FIcons) icons.push_back(entry.second);
    return icons;
}

std::optional<TNotifyIconState> TNotificationAreaRecorder::Icon() const {
    // Two or more icons also give nullopt, as there is then no single one to name.
    if (FIcons.size() != 1) return std::nullopt;
    return FIcons.begin()->second;
}

bool TNotificationAreaRecorder::Mouse(UINT mouseMessage, std::optional<TPoint> at) {
    if (FIcons.empty()) return false;
    // First means lowest in the map's order of window and identifier, not the first added.
    PostNotifyIconMessage(FIcons.begin()->second, mouseMessage, at);
    return true;
}

TNotificationAreaService& NotificationAreaService() {
    // Built on the first call, even if another service is installed then.
    static TStatusNotifierService sessionBus;
    TNotificationAreaService* s = g_service.load();
    return s ? *s : sessionBus;
}

TNotificationAreaService* SetNotificationAreaService(TNotificationAreaService* service) {
    // Ownership stays with the caller: a service must live for as long as it is installed.
    return g_service.exchange(service);
}

BOOL Shell_NotifyIconA(DWORD message, NOTIFYICONDATAA* data) {
    if (!data) return FALSE;
    TNotifyIconState icon;
    icon.Window = data->hWnd;
    icon.Id = data->uID;
    if (data->uFlags & NIF_MESSAGE) icon.CallbackMessage = data->uCallbackMessage;
    if (data->uFlags & NIF_ICON) icon.Icon = NotifyIconPixmap(data->hIcon);
    // strnlen stops at the array's 64 bytes, so a tip that fills it without a terminating zero is
    // still read within bounds.
    if (data->uFlags & NIF_TIP) icon.Tip.assign(data->szTip, strnlen(data->szTip, sizeof data->szTip));
    TNotificationAreaService& service = NotificationAreaService();
    switch (message) {
        case NIM_ADD: return service.Add(icon);
        case NIM_MODIFY: return service.Modify(icon);
        case NIM_DELETE: return service.Delete(icon.Window, icon.Id);
        default: return FALSE;
    }
}

}  // namespace tamarin
