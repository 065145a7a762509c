#pragma once
// The notification area of the desktop on the session bus: each icon is a
// StatusNotifierItem of its own connection, under the bus name
// org.kde.StatusNotifierItem-<pid>-<n> at /StatusNotifierItem, registered
// with the desktop's org.kde.StatusNotifierWatcher when one runs (and again
// whenever a watcher appears).
//
// Properties: Category, Id, Title, Status, IconName, IconPixmap, ToolTip,
// ItemIsMenu (false: this program opens its own menu on ContextMenu),
// WindowId. Methods become the icon's callback messages: Activate a left
// click (WM_LBUTTONDOWN, WM_LBUTTONUP), SecondaryActivate a middle click,
// ContextMenu a right click, each at the point the host gives; Scroll is
// taken and does nothing. Modify emits NewTitle, NewIcon and NewToolTip.
//
// The buses are served from the main thread's message loop: a watcher
// thread only waits for the connections to become readable and hands one
// serving call at a time to the main thread (TThread::Synchronize), so every
// sd-bus call and every callback runs there. All members are for the main
// thread.
#include <memory>
#include <string>
#include <vector>

#include "host/system/NotifyIcon.h"

namespace tamarin {

class TStatusNotifierService : public TNotificationAreaService {
public:
    // On the session bus of the environment (DBUS_SESSION_BUS_ADDRESS).
    TStatusNotifierService();
    // On the bus at address ("unix:path=..."), for a private bus.
    explicit TStatusNotifierService(std::string address);
    ~TStatusNotifierService() override;
    TStatusNotifierService(const TStatusNotifierService&) = delete;
    TStatusNotifierService& operator=(const TStatusNotifierService&) = delete;

    bool Add(const TNotifyIconState& icon) override;
    bool Modify(const TNotifyIconState& icon) override;
    bool Delete(HWND window, UINT id) override;

    // The bus name of an icon shown; empty when it is not shown.
    std::string BusName(HWND window, UINT id) const;
    // Serves every connection until nothing is waiting (the watcher thread
    // hands this to the main thread; a caller may also run it itself).
    void Serve();

    struct TItem;

private:
    TItem* Find(HWND window, UINT id) const;
    void StartWatching();
    void StopWatching();
    void WatchChanged();

    std::string FAddress;  // empty: the environment's session bus
    std::vector<std::unique_ptr<TItem>> FItems;
    struct TWatcher;
    std::unique_ptr<TWatcher> FWatcher;
};

}  // namespace tamarin
