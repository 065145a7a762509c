/*
 * Shows notification icons over D-Bus and turns the host's clicks into window messages. Add opens
 * a connection for each icon, exports kItemTable with the TItem as user data, and registers the
 * item's name with the desktop's watcher. The TWatcher thread polls the descriptors and has the
 * main thread run Serve, which dispatches to GetProperty, the click handlers and WatcherAppeared.
 * FItems belongs to the main thread; the polling thread sees just a locked list of descriptors, so
 * a change to the set must be followed by WatchChanged.
 */
#include "host/system/StatusNotifier.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <systemd/sd-bus.h>
#include <thread>
#include <unistd.h>

#include "host/core/Threads.h"

// Set by glibc to the part of argv[0] after the last slash.
extern char* program_invocation_short_name;

namespace tamarin {

namespace {

constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
constexpr const char* kWatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
// Shown by hosts while the icon has no pixels.
constexpr const char* kFallbackIconName = "application-x-executable";

std::string ProgramId() {
    const char* name = program_invocation_short_name;
    return name && *name ? name : "tamarin";
}

}  // namespace

// One icon with its own connection. Its address is the user data of the sd-bus callbacks, so it
// must not move: FItems holds pointers, and growing the vector leaves the items in place.
struct TStatusNotifierService::TItem {
    TStatusNotifierService* Service = nullptr;
    TNotifyIconState State;
    std::string Name;
    sd_bus* Bus = nullptr;
    sd_bus_slot* Object = nullptr;
    sd_bus_slot* WatcherMatch = nullptr;
    bool Lost = false;  // the connection failed; it is no longer watched

    ~TItem() {
        // The slots go first, which unhooks the callbacks that point at this item; then the bus is
        // flushed and closed. An item that Add gave up halfway has null slots, which the unref
        // calls accept.
        sd_bus_slot_unref(WatcherMatch);
        sd_bus_slot_unref(Object);
        if (Bus) sd_bus_flush_close_unref(Bus);
    }
    std::string Title() const { return State.Tip.empty() ? ProgramId() : State.Tip; }

    // Asks the desktop's watcher, if one runs, to show the item; the answer
    // is not waited for, and no watcher is started for it.
    void RegisterWithWatcher() {
        sd_bus_message* call = nullptr;
        if (sd_bus_message_new_method_call(Bus, &call, kWatcherName, kWatcherPath, kWatcherName,
                                           "RegisterStatusNotifierItem") < 0)
            return;
        sd_bus_message_set_auto_start(call, 0);
        if (sd_bus_message_append(call, "s", Name.c_str()) >= 0)
            sd_bus_call_async(Bus, nullptr, call, nullptr, nullptr, 0);
        // A queued call holds its own reference, so this one is dropped whether or not the send
        // worked.
        sd_bus_message_unref(call);
    }
};

namespace {

using TItem = TStatusNotifierService::TItem;

// Appends an array of (width, height, bytes) pictures holding one entry, or none for an icon
// without pixels. The array itself must be written even when empty, since the property's signature
// demands it. Returns a negative errno value on failure, as sd-bus expects of a getter.
int AppendPixmaps(sd_bus_message* reply, const TNotifyIconPixmap& icon) {
    int r = sd_bus_message_open_container(reply, 'a', "(iiay)");
    if (r < 0) return r;
    if (!icon.Argb.empty()) {
        if ((r = sd_bus_message_open_container(reply, 'r', "iiay")) < 0) return r;
        if ((r = sd_bus_message_append(reply, "ii", icon.Width, icon.Height)) < 0) return r;
        if ((r = sd_bus_message_append_array(reply, 'y', icon.Argb.data(), icon.Argb.size())) < 0) return r;
        if ((r = sd_bus_message_close_container(reply)) < 0) return r;
    }
    return sd_bus_message_close_container(reply);
}

// Serves every property in kItemTable, told apart by name. What is appended must match the
// signature given in the table, or the reply fails. Values come from the item's current State, so
// a host that asks again after Modify gets the new ones.
int GetProperty(sd_bus*, const char*, const char*, const char* property, sd_bus_message* reply, void* userdata,
                sd_bus_error*) {
    const TItem& item = *static_cast<TItem*>(userdata);
    const std::string name = property;
    if (name == "Category") return sd_bus_message_append(reply, "s", "ApplicationStatus");
    if (name == "Id") return sd_bus_message_append(reply, "s", ProgramId().c_str());
    if (name == "Title") return sd_bus_message_append(reply, "s", item.Title().c_str());
    if (name == "Status") return sd_bus_message_append(reply, "s", "Active");
    if (name == "IconName")
        return sd_bus_message_append(reply, "s", item.State.Icon.Argb.empty() ? kFallbackIconName : "");
    if (name == "IconPixmap") return AppendPixmaps(reply, item.State.Icon);
    if (name == "ItemIsMenu") return sd_bus_message_append(reply, "b", 0);
    if (name == "WindowId") return sd_bus_message_append(reply, "i", 0);
    // The structure holds an icon name, pictures, a title and a text. The tip goes in as the title
    // and the other parts stay empty; unlike Title, an empty tip is not replaced by the program's
    // name.
    if (name == "ToolTip") {
        int r = sd_bus_message_open_container(reply, 'r', "sa(iiay)ss");
        if (r < 0) return r;
        if ((r = sd_bus_message_append(reply, "s", "")) < 0) return r;
        if ((r = AppendPixmaps(reply, TNotifyIconPixmap{})) < 0) return r;
        if ((r = sd_bus_message_append(reply, "ss", item.State.Tip.c_str(), "")) < 0) return r;
        return sd_bus_message_close_container(reply);
    }
    return -ENOENT;
}

// A click of the host at (x, y): the press and the release of the button.
int Click(sd_bus_message* m, TItem& item, UINT down, UINT up) {
    int x = 0, y = 0;
    const int r = sd_bus_message_read(m, "ii", &x, &y);
    if (r < 0) return r;
    // Hosts that do not know the point send 0, 0; the cursor then stays.
    const std::optional<TPoint> at = (x || y) ? std::optional<TPoint>(TPoint{x, y}) : std::nullopt;
    // The point goes with the press alone. Only (0, 0) counts as unknown: (0, 5) is still passed
    // on as a point.
    PostNotifyIconMessage(item.State, down, at);
    PostNotifyIconMessage(item.State, up, std::nullopt);
    return sd_bus_reply_method_return(m, "");
}

int Activate(sd_bus_message* m, void* userdata, sd_bus_error*) {
    return Click(m, *static_cast<TItem*>(userdata), WM_LBUTTONDOWN, WM_LBUTTONUP);
}
int SecondaryActivate(sd_bus_message* m, void* userdata, sd_bus_error*) {
    return Click(m, *static_cast<TItem*>(userdata), WM_MBUTTONDOWN, WM_MBUTTONUP);
}
int ContextMenu(sd_bus_message* m, void* userdata, sd_bus_error*) {
    return Click(m, *static_cast<TItem*>(userdata), WM_RBUTTONDOWN, WM_RBUTTONUP);
}
int Scroll(sd_bus_message* m, void*, sd_bus_error*) {
    int delta = 0;
    const char* orientation = nullptr;
    // The arguments are read just to check them; a malformed call gets an error instead of the
    // empty reply.
    const int r = sd_bus_message_read(m, "is", &delta, &orientation);
    if (r < 0) return r;
    return sd_bus_reply_method_return(m, "");
}

// Registers the item again when the watcher's name gains an owner, for instance after the
// desktop's panel restarts. The match in Add lets through owner changes of every name, so the name
// is compared here. A new owner of ":1.42" registers; an empty new owner means that the watcher
// left, and nothing is done.
int WatcherAppeared(sd_bus_message* m, void* userdata, sd_bus_error*) {
    const char *name = nullptr, *oldOwner = nullptr, *newOwner = nullptr;
    if (sd_bus_message_read(m, "sss", &name, &oldOwner, &newOwner) < 0) return 0;
    if (name && std::strcmp(name, kWatcherName) == 0 && newOwner && *newOwner)
        static_cast<TItem*>(userdata)->RegisterWithWatcher();
    return 0;
}

// The offset 0 in each property hands GetProperty the TItem itself. Properties marked CONST keep
// their value while the item exists; for the title, icon and tooltip, hosts learn of changes from
// the New signals. UNPRIVILEGED lets ordinary callers use the methods.
const sd_bus_vtable kItemTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Category", "s", GetProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Id", "s", GetProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Title", "s", GetProperty, 0, 0),
    SD_BUS_PROPERTY("Status", "s", GetProperty, 0, 0),
    SD_BUS_PROPERTY("IconName", "s", GetProperty, 0, 0),
    SD_BUS_PROPERTY("IconPixmap", "a(iiay)", GetProperty, 0, 0),
    SD_BUS_PROPERTY("ToolTip", "(sa(iiay)ss)", GetProperty, 0, 0),
    SD_BUS_PROPERTY("ItemIsMenu", "b", GetProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("WindowId", "i", GetProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_METHOD("Activate", "ii", "", Activate, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("SecondaryActivate", "ii", "", SecondaryActivate, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("ContextMenu", "ii", "", ContextMenu, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Scroll", "is", "", Scroll, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_SIGNAL("NewTitle", "", 0),
    SD_BUS_SIGNAL("NewIcon", "", 0),
    SD_BUS_SIGNAL("NewToolTip", "", 0),
    SD_BUS_SIGNAL("NewStatus", "s", 0),
    SD_BUS_VTABLE_END,
};

// Shared by all services of the process, so that no two items get the same bus name.
std::atomic<unsigned> g_itemCount{0};

}  // namespace

// Waits on the connections' descriptors and a pipe that wakes it when the
// set changes or it is to stop.
struct TStatusNotifierService::TWatcher {
    // Guards Fds, which the main thread rewrites and the polling thread copies.
    std::mutex Lock;
    std::vector<int> Fds;
    int Wake[2] = {-1, -1};
    std::atomic<bool> Stop{false};
    std::atomic<bool> Done{false};
    std::thread Thread;

    // The result may be ignored: if the pipe is full, unread bytes already wait there and will
    // wake the thread.
    void Poke() {
        const char c = 0;
        [[maybe_unused]] const ssize_t n = ::write(Wake[1], &c, 1);
    }
    void Run(TStatusNotifierService* service) {
        while (!Stop) {
            std::vector<pollfd> fds;
            {
                // Copied so that the lock is free during poll; otherwise WatchChanged would block
                // the main thread until something arrived.
                std::lock_guard guard(Lock);
                for (int fd : Fds) fds.push_back({fd, POLLIN, 0});
            }
            // Added last, so that fds.back() below is the pipe.
            fds.push_back({Wake[0], POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            // After a wake-up the copied set may be stale, with descriptors that are closed by
            // now, so their events are ignored and the loop starts over with a fresh copy and a
            // new look at Stop. The pipe does not block, so the read loop ends when it is empty.
            if (fds.back().revents) {
                char buffer[64];
                while (::read(Wake[0], buffer, sizeof buffer) > 0) {
                }
                continue;
            }
            bool ready = false;
            // Any event counts, including a hang-up or an error, so that Serve gets to see a
            // broken connection and mark it Lost.
            for (const pollfd& p : fds) ready = ready || p.revents;
            if (ready && !Stop) {
                try {
                    // Waits until Serve has run. Polling again before the input was read would
                    // report the same descriptors at once.
                    TThread::Synchronize(nullptr, [service] { service->Serve(); });
                } catch (...) {
                    // An exception that left the thread's function would end the process.
                    HandleThreadException(std::current_exception());
                }
            }
        }
        // Reached after a poll failure too, so StopWatching cannot wait forever for a loop that
        // has already ended.
        Done = true;
    }
};

TStatusNotifierService::TStatusNotifierService() = default;
TStatusNotifierService::TStatusNotifierService(std::string address) : FAddress(std::move(address)) {}

TStatusNotifierService::~TStatusNotifierService() {
    // The thread must end before the items go: it polls their descriptors and calls back into this
    // service.
    StopWatching();
    FItems.clear();
}

// The pointer stays owned by FItems and is good until the item is deleted. Lost items are found as
// well, so Add refuses such an icon until Delete has removed it.
TStatusNotifierService::TItem* TStatusNotifierService::Find(HWND window, UINT id) const {
    for (const auto& item : FItems)
        if (item->State.Window == window && item->State.Id == id) return item.get();
    return nullptr;
}

// Returns false if the icon exists already or the connection, object or name cannot be set up; the
// local item then closes whatever was opened.
bool TStatusNotifierService::Add(const TNotifyIconState& icon) {
    if (Find(icon.Window, icon.Id)) return false;
    auto item = std::make_unique<TItem>();
    item->Service = this;
    item->State = icon;
    int r = 0;
    if (FAddress.empty()) {
        r = sd_bus_open_user(&item->Bus);
    } else {
        r = sd_bus_new(&item->Bus);
        if (r >= 0) r = sd_bus_set_address(item->Bus, FAddress.c_str());
        // Makes the connection greet the bus daemon, which a plain peer connection would not do;
        // without that it gets no name on the bus.
        if (r >= 0) r = sd_bus_set_bus_client(item->Bus, 1);
        if (r >= 0) r = sd_bus_start(item->Bus);
    }
    if (r < 0) return false;
    item->Name = "org.kde.StatusNotifierItem-" + std::to_string(::getpid()) + "-" + std::to_string(++g_itemCount);
    // Exported before the name is requested, so that whoever sees the name finds the object behind
    // it.
    if (sd_bus_add_object_vtable(item->Bus, &item->Object, kItemPath, kItemInterface, kItemTable, item.get()) < 0)
        return false;
    if (sd_bus_request_name(item->Bus, item->Name.c_str(), 0) < 0) return false;
    // Set up before registering, so that a watcher that starts in between is not missed.
    sd_bus_match_signal(item->Bus, &item->WatcherMatch, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus", "NameOwnerChanged", WatcherAppeared, item.get());
    item->RegisterWithWatcher();
    sd_bus_emit_signal(item->Bus, kItemPath, kItemInterface, "NewStatus", "s", "Active");
    sd_bus_flush(item->Bus);
    // WatchChanged builds its list from FItems and does nothing without a watcher, so the item is
    // stored and the thread started first.
    FItems.push_back(std::move(item));
    StartWatching();
    WatchChanged();
    return true;
}

bool TStatusNotifierService::Modify(const TNotifyIconState& icon) {
    TItem* item = Find(icon.Window, icon.Id);
    if (!item || item->Lost) return false;
    // Stored before the signals go out: they carry no values, and hosts answer them by reading the
    // properties again.
    item->State = icon;
    for (const char* signal : {"NewTitle", "NewIcon", "NewToolTip"})
        sd_bus_emit_signal(item->Bus, kItemPath, kItemInterface, signal, "");
    sd_bus_flush(item->Bus);
    return true;
}

bool TStatusNotifierService::Delete(HWND window, UINT id) {
    TItem* item = Find(window, id);
    if (!item) return false;
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if (it->get() == item) {
            // Out of the watched set before the descriptor closes.
            std::unique_ptr<TItem> gone = std::move(*it);
            // gone keeps the item alive past the erase and closes its connection when the block
            // ends. The erase invalidates the iterator, hence the break.
            FItems.erase(it);
            WatchChanged();
            break;
        }
    if (FItems.empty()) StopWatching();
    return true;
}

std::string TStatusNotifierService::BusName(HWND window, UINT id) const {
    const TItem* item = Find(window, id);
    return item ? item->Name : std::string();
}

void TStatusNotifierService::Serve() {
    bool lost = false;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        TItem* item = FItems[i].get();
        if (item->Lost) continue;
        int r = 0;
        // A handler may post messages but never adds or removes items.
        while ((r = sd_bus_process(item->Bus, nullptr)) > 0) {
        }
        if (r < 0 || sd_bus_flush(item->Bus) < 0) item->Lost = lost = true;
    }
    // A lost item stays in FItems but leaves the polled set, since its dead descriptor would wake
    // the thread again and again.
    if (lost) WatchChanged();
}

void TStatusNotifierService::StartWatching() {
    if (FWatcher) return;
    auto watcher = std::make_unique<TWatcher>();
    // Without a pipe no thread starts; the icons remain, but are served only when the caller runs
    // Serve.
    if (::pipe2(watcher->Wake, O_CLOEXEC | O_NONBLOCK) < 0) return;
    FWatcher = std::move(watcher);
    FWatcher->Thread = std::thread([w = FWatcher.get(), this] { w->Run(this); });
}

void TStatusNotifierService::StopWatching() {
    if (!FWatcher) return;
    // Set before the poke, so that the woken thread finds it.
    FWatcher->Stop = true;
    FWatcher->Poke();
    // The thread may be waiting for the main thread to serve a call it
    // handed over: serve while waiting for it to end.
    while (!FWatcher->Done) CheckSynchronize(5);
    FWatcher->Thread.join();
    ::close(FWatcher->Wake[0]);
    ::close(FWatcher->Wake[1]);
    FWatcher.reset();
}

void TStatusNotifierService::WatchChanged() {
    if (!FWatcher) return;
    {
        std::lock_guard guard(FWatcher->Lock);
        FWatcher->Fds.clear();
        // Reading FItems needs no lock, as only the main thread touches it.
        for (const auto& item : FItems)
            if (!item->Lost) FWatcher->Fds.push_back(sd_bus_get_fd(item->Bus));
    }
    FWatcher->Poke();
}

}  // namespace tamarin
