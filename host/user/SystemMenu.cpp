// The system menu of a window: its classic items and their states.
#include <utility>

#include "host/user/MenuObject.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace {

HMENU MakeSystemMenu() {
    HMENU menu = CreatePopupMenu();
    struct TEntry {
        UINT Command;
        const char* Text;
    };
    static const TEntry entries[] = {
        {SC_RESTORE, "&Restore"}, {SC_MOVE, "&Move"},         {SC_SIZE, "&Size"},
        {SC_MINIMIZE, "Mi&nimize"}, {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr},
        {SC_CLOSE, "&Close\tAlt+F4"},
    };
    // The entry without text becomes the separator above Close.
    for (const TEntry& e : entries)
        AppendMenuA(menu, e.Text ? MF_STRING : MF_SEPARATOR, e.Command, e.Text);
    SetMenuDefaultItem(menu, SC_CLOSE, FALSE);
    FindMenu(menu)->System = true;
    return menu;
}

}  // namespace

// The menu is built on the first request and its handle kept in the window, so later calls return
// the same menu. With revert the kept menu is destroyed and the result is null; the next call
// without revert builds a fresh one.
HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return nullptr;
    if (revert) {
        if (HMENU old = std::exchange(w->SystemMenu, nullptr)) DestroyMenu(old);
        return nullptr;
    }
    // Looking the handle up, not just testing it for null, also replaces a menu that has been
    // destroyed since.
    if (!FindMenu(w->SystemMenu)) w->SystemMenu = MakeSystemMenu();
    return w->SystemMenu;
}

namespace user_internal {

void UpdateSystemMenu(HWND hwnd, HMENU menu) {
    TWindow* w = Find(hwnd);
    if (!w || !FindMenu(menu)) return;
    const DWORD s = w->Style;
    const bool min = s & WS_MINIMIZE, max = s & WS_MAXIMIZE;
    auto enable = [&](UINT command, bool on) { EnableMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
    // Example: a maximized window with a thick frame and both boxes gets Restore and Minimize
    // enabled, while Move, Size and Maximize are grayed.
    enable(SC_RESTORE, min || max);
    enable(SC_MOVE, !max);
    enable(SC_SIZE, (s & WS_THICKFRAME) && !min && !max);
    enable(SC_MINIMIZE, (s & WS_MINIMIZEBOX) && !min);
    enable(SC_MAXIMIZE, (s & WS_MAXIMIZEBOX) && !max);
    enable(SC_CLOSE, !(w->Class->Style & CS_NOCLOSE));
}

}  // namespace user_internal

}  // namespace tamarin
