/*
 * Keeps each drop of file names as a record in one process-wide table and hands the receiving
 * window its key, disguised as an HDROP. Deliver builds the record, stores it and posts
 * WM_DROPFILES; the query functions look it up under the table's lock, and DragFinish erases it.
 * Because the handle is a key and not a pointer, a finished or unknown one is simply not found.
 */
#include "host/user/DropFiles.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "host/user/MessageQueue.h"
#include "host/user/Messages.h"
#include "host/user/WindowStyles.h"
#include "host/user/Windows.h"

namespace tamarin {

namespace {

// Client and InClient are worked out for the receiving window at drop time, so moving that window
// before it reads the drop does not change them.
struct TDrop {
    std::vector<std::string> Paths;
    TPoint Client;
    bool InClient = true;
};

struct TDropTable {
    std::mutex Lock;
    std::unordered_map<std::uintptr_t, std::unique_ptr<TDrop>> Drops;
    // Starts above zero so that no early key equals a null HDROP; keys then run 0x2000, 0x2010 and
    // so on.
    std::uintptr_t Next = 0x2000;
};

TDropTable& Table() {
    static TDropTable table;
    return table;
}

bool Accepts(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; }

HWND AcceptingAncestor(HWND hwnd) {
    while (hwnd && !Accepts(hwnd)) hwnd = GetAncestor(hwnd, GA_PARENT);
    return hwnd;
}

// Runs f with the lock held and passes null for an unknown drop. f must not call DragFinish or
// PendingDrops, which take the same non-recursive mutex, nor keep the pointer.
template <typename F>
auto WithDrop(HDROP drop, F&& f) {
    TDropTable& t = Table();
    std::lock_guard lock(t.Lock);
    auto it = t.Drops.find(reinterpret_cast<std::uintptr_t>(drop));
    return f(it == t.Drops.end() ? nullptr : it->second.get());
}

HWND Deliver(HWND target, TPoint screen, const std::vector<std::string>& paths) {
    if (!target || paths.empty()) return nullptr;
    auto drop = std::make_unique<TDrop>();
    drop->Paths = paths;
    drop->Client = screen;
    ScreenToClient(target, &drop->Client);
    TRect client{};
    GetClientRect(target, &client);
    drop->InClient = PtInRect(&client, drop->Client) != 0;
    TDropTable& t = Table();
    std::uintptr_t id;
    {
        std::lock_guard lock(t.Lock);
        id = t.Next;
        t.Next += 0x10;
        // Stored before posting, so the receiver can find the drop however soon it handles the
        // message.
        t.Drops.emplace(id, std::move(drop));
    }
    // After a failed post no receiver will ever finish the drop, so it is freed here.
    if (!PostMessageA(target, WM_DROPFILES, WPARAM(id), 0)) {
        DragFinish(reinterpret_cast<HDROP>(id));
        return nullptr;
    }
    return target;
}

}  // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept) {
    if (!IsWindow(hwnd)) return;
    LONG_PTR ex = GetWindowLongA(hwnd, GWL_EXSTYLE);
    ex = accept ? (ex | WS_EX_ACCEPTFILES) : (ex & ~LONG_PTR(WS_EX_ACCEPTFILES));
    SetWindowLongA(hwnd, GWL_EXSTYLE, ex);
}

UINT DragQueryFileA(HDROP drop, UINT index, char* buffer, UINT cch) {
    return WithDrop(drop, [&](TDrop* d) -> UINT {
        if (!d) return 0;
        // Tested before the range check, which would reject this index as too large.
        if (index == 0xFFFFFFFFu) return UINT(d->Paths.size());
        if (index >= d->Paths.size()) return 0;
        const std::string& name = d->Paths[index];
        if (!buffer) return UINT(name.size());
        if (cch == 0) return 0;
        // With cch 4, "a.txt" is cut to "a.t" plus the zero, and 3 is returned.
        const std::size_t n = std::min<std::size_t>(name.size(), cch - 1);
        std::memcpy(buffer, name.data(), n);
        buffer[n] = '\0';
        return UINT(n);
    });
}

BOOL DragQueryPoint(HDROP drop, TPoint* point) {
    return WithDrop(drop, [&](TDrop* d) -> BOOL {
        if (!d) return FALSE;
        if (point) *point = d->Client;
        return d->InClient ? TRUE : FALSE;
    });
}

void DragFinish(HDROP drop) {
    TDropTable& t = Table();
    std::lock_guard lock(t.Lock);
    t.Drops.erase(reinterpret_cast<std::uintptr_t>(drop));
}

std::size_t PendingDrops() {
    TDropTable& t = Table();
    std::lock_guard lock(t.Lock);
    return t.Drops.size();
}

HWND DropFilesAt(TPoint screen, const std::vector<std::string>& paths) {
    return Deliver(AcceptingAncestor(WindowFromPoint(screen)), screen, paths);
}

HWND DropFilesOn(HWND hwnd, TPoint screen, const std::vector<std::string>& paths) {
    HWND under = WindowFromPoint(screen);
    // A point outside hwnd (the cursor already elsewhere) drops on hwnd itself.
    if (!under || GetAncestor(under, GA_ROOT) != GetAncestor(hwnd, GA_ROOT)) under = hwnd;
    return Deliver(AcceptingAncestor(under), screen, paths);
}

}  // namespace tamarin
