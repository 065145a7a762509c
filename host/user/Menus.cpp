// Menu handles and the calls that build and query menus.
#include "host/user/Menus.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

#include "host/core/StrUtils.h"
#include "host/user/Frame.h"
#include "host/user/MenuObject.h"
#include "host/user/NonClient.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace {

// Keeps menus in one process-wide table and maps opaque handles to them, so callers hold numbers
// and not pointers. Calls turn a handle into a menu through FindMenu, and those that name an item
// go on through FindItem or FindByCommand to a menu and index pair before they read or change it.
// Menus refer to submenus by handle, so a reference can go stale and is looked up again when used.
// A bar and its window point at each other through BarOf and Menu, which SetMenu and
// DestroyMenuTree keep in step. The table owns each menu through a unique_ptr, so a TMenu stays at
// its address while other menus come and go.
struct TMenuTable {
    std::unordered_map<std::uintptr_t, std::unique_ptr<TMenu>> Menus;
    std::uintptr_t Next = 0x20000;
};

TMenuTable& Table() {
    static TMenuTable t;
    return t;
}

// Handles step by 4 from the counter: the first menu gets 0x20000, the next 0x20004. The handle is
// copied to h because m is empty once the table has taken the menu.
HMENU NewMenu(bool popup) {
    TMenuTable& t = Table();
    auto m = std::make_unique<TMenu>();
    m->Handle = reinterpret_cast<HMENU>(t.Next);
    m->Popup = popup;
    t.Next += 4;
    HMENU h = m->Handle;
    t.Menus.emplace(reinterpret_cast<std::uintptr_t>(h), std::move(m));
    return h;
}

// The flags that describe an item (as stored and as GetMenuState reports).
constexpr UINT kItemBits = MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_BITMAP | MF_OWNERDRAW |
                           MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK | MF_HILITE | MF_DEFAULT | MF_RIGHTJUSTIFY |
                           MFT_RADIOCHECK;

// Names an item by menu and index, not by item address. It holds only until that menu's Items
// changes or the menu is destroyed; test it with bool before using the arrow, since an empty
// result has a null Menu.
struct TItemRef {
    TMenu* Menu = nullptr;
    std::size_t Index = 0;
    TMenuItem* operator->() const { return &Menu->Items[Index]; }
    explicit operator bool() const { return Menu != nullptr; }
};

// Searches in three passes: plain items of this menu, then submenus depth first, then submenu
// items by handle. A direct item therefore wins over a nested one with the same identifier. The
// depth limit ends the search if menus contain each other in a loop.
TItemRef FindByCommand(TMenu* m, UINT id, int depth = 0) {
    if (!m || depth > 32) return {};
    for (std::size_t i = 0; i < m->Items.size(); ++i)
        if (!(m->Items[i].Flags & MF_POPUP) && m->Items[i].Id == id) return {m, i};
    for (std::size_t i = 0; i < m->Items.size(); ++i)
        if (m->Items[i].Flags & MF_POPUP)
            if (TItemRef r = FindByCommand(FindMenu(m->Items[i].SubMenu), id, depth + 1)) return r;
    // A submenu item may be named by its submenu handle, as Win32 allows.
    for (std::size_t i = 0; i < m->Items.size(); ++i)
        if ((m->Items[i].Flags & MF_POPUP) && reinterpret_cast<UINT_PTR>(m->Items[i].SubMenu) == id) return {m, i};
    return {};
}

TItemRef FindItem(HMENU menu, UINT position, UINT flags) {
    TMenu* m = FindMenu(menu);
    if (!m) return {};
    // A position counts only in the menu itself and is checked against its size, while a command
    // may resolve to an item of a nested menu. Callers must therefore work on the returned Menu,
    // not on the handle they were given.
    if (flags & MF_BYPOSITION) return position < m->Items.size() ? TItemRef{m, position} : TItemRef{};
    return FindByCommand(m, position);
}

// Fills an item from the arguments of InsertMenuA / ModifyMenuA.
bool MakeItem(TMenuItem& item, UINT flags, UINT_PTR id, const char* content) {
    // Only descriptive bits are stored; lookup bits such as MF_BYPOSITION are dropped here.
    item.Flags = flags & kItemBits;
    item.Id = id;
    item.SubMenu = nullptr;
    item.Text.clear();
    item.Bitmap = nullptr;
    if (flags & MF_POPUP) {
        HMENU sub = reinterpret_cast<HMENU>(id);
        // A stale submenu handle fails the call. Callers build the item in a local first, so the
        // menu is unchanged on failure.
        if (!FindMenu(sub)) return false;
        item.SubMenu = sub;
        // The handle now lives in SubMenu, so Id is zeroed rather than holding a handle that looks
        // like a command.
        item.Id = 0;
    }
    if (flags & MF_SEPARATOR) {
        item.Flags &= ~(MF_BITMAP | MF_OWNERDRAW | MF_POPUP);
        item.SubMenu = nullptr;
    } else if (flags & MF_BITMAP) {
        // For a bitmap item the content pointer is the handle itself and is not read as text.
        item.Bitmap = reinterpret_cast<HBITMAP>(const_cast<char*>(content));
    } else if (!(flags & MF_OWNERDRAW)) {
        item.Text = content ? content : "";
    }
    return true;
}

void DestroyMenuTree(HMENU menu, int depth) {
    TMenuTable& t = Table();
    auto it = t.Menus.find(reinterpret_cast<std::uintptr_t>(menu));
    if (it == t.Menus.end() || depth > 32) return;
    // Ownership moves to a local and the entry is erased before anything else runs. Lookups of
    // this handle then fail, which ends the recursion if menus form a loop, while the items stay
    // readable until the function returns.
    std::unique_ptr<TMenu> m = std::move(it->second);
    t.Menus.erase(it);
    // BarOf alone is not enough: the window must still name this menu. Its Menu is cleared before
    // the frame is recalculated, so the new frame has no bar, and a window already being destroyed
    // gets no frame update.
    if (TWindow* w = Find(m->BarOf); w && w->Menu == menu) {
        w->Menu = nullptr;
        if (!w->Destroying)
            SetWindowPos(w->Handle, nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (const TMenuItem& item : m->Items)
        if (item.Flags & MF_POPUP) DestroyMenuTree(item.SubMenu, depth + 1);
}

// A submenu item also carries its item count in bits 8 to 15: three items give 0x0010 | 0x0300 =
// 0x0310. The count is capped at 255 to stay within that byte, and the radio bit is held back from
// the result.
DWORD StateOf(const TMenuItem& item) {
    DWORD s = item.Flags & kItemBits & ~MFT_RADIOCHECK;
    if (item.Flags & MF_POPUP)
        if (const TMenu* sub = FindMenu(item.SubMenu)) s |= DWORD(std::min<std::size_t>(sub->Items.size(), 255)) << 8;
    return s;
}

}  // namespace

// ---- items ----------------------------------------------------------------

std::string TMenuItem::Label() const {
    // Splits at the first tab: "&Close\tAlt+F4" gives the label "&Close", and Shortcut gives
    // "Alt+F4".
    const auto tab = Text.find('\t');
    return tab == std::string::npos ? Text : Text.substr(0, tab);
}

std::string TMenuItem::Shortcut() const {
    const auto tab = Text.find('\t');
    return tab == std::string::npos ? std::string() : Text.substr(tab + 1);
}

// Finds the character after the first single '&' in the label: "Save && E&xit" gives 'x'. A '&' at
// the very end marks nothing, and 0 means there is no access key.
char32_t TMenuItem::AccessKey() const {
    const std::string label = Label();
    for (std::size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&') continue;
        if (label[i + 1] == '&') {
            // Together with the loop's own step this passes both characters of "&&", so the second
            // is not taken for a marker.
            ++i;
            continue;
        }
        std::size_t pos = i + 1;
        const char32_t c = Utf8Next(label, pos);
        // Only ASCII is lowered, so "&File" gives 'f'; other characters are returned as decoded.
        return c < 128 ? char32_t(std::tolower(int(c))) : c;
    }
    return 0;
}

namespace user_internal {

TMenu* FindMenu(HMENU menu) {
    if (!menu) return nullptr;
    auto& menus = Table().Menus;
    auto it = menus.find(reinterpret_cast<std::uintptr_t>(menu));
    return it == menus.end() ? nullptr : it->second.get();
}

// Each field is cleared before its menu is destroyed. DestroyMenuTree then finds that the window
// no longer names the bar and does not recalculate the frame of a window that is going away.
void MenusWindowGone(TWindow* w) {
    if (HMENU bar = std::exchange(w->Menu, nullptr)) DestroyMenu(bar);
    if (HMENU sys = std::exchange(w->SystemMenu, nullptr)) DestroyMenu(sys);
}

// The counter is not reset, so handles from before the reset stay stale instead of naming new
// menus.
void ResetMenus() { Table().Menus.clear(); }

}  // namespace user_internal

// ---- creation -------------------------------------------------------------

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }

BOOL DestroyMenu(HMENU menu) {
    if (!FindMenu(menu)) return FALSE;
    DestroyMenuTree(menu, 0);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return FindMenu(menu) ? TRUE : FALSE; }

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, const char* newItem) {
    // The largest position is past the end, so InsertMenuA clamps it to the item count and
    // appends.
    return InsertMenuA(menu, 0xFFFFFFFF, (flags & ~MF_BYPOSITION) | MF_BYPOSITION, idNewItem, newItem);
}

BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, const char* newItem) {
    TMenu* target = FindMenu(menu);
    if (!target) return FALSE;
    std::size_t index = target->Items.size();
    if (flags & MF_BYPOSITION) {
        // With 3 items, position 7 becomes 3, which appends.
        index = std::min<std::size_t>(position, target->Items.size());
    } else {
        TItemRef at = FindByCommand(target, position);
        if (!at) return FALSE;
        // The new item goes in front of the one found, in whichever menu holds that one, so target
        // may now be a submenu.
        target = at.Menu;
        index = at.Index;
    }
    TMenuItem item;
    if (!MakeItem(item, flags, idNewItem, newItem)) return FALSE;
    // Checked after target is settled, because the menu that receives the item must not open
    // itself.
    if (item.SubMenu == target->Handle) return FALSE;
    target->Items.insert(target->Items.begin() + std::ptrdiff_t(index), std::move(item));
    return TRUE;
}

BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, const char* newItem) {
    TItemRef at = FindItem(menu, position, flags);
    if (!at) return FALSE;
    TMenuItem item;
    if (!MakeItem(item, flags, idNewItem, newItem)) return FALSE;
    // Read before the item is overwritten, as the old submenu's handle is lost afterwards.
    const HMENU oldSub = (at->Flags & MF_POPUP) ? at->SubMenu : nullptr;
    // Check bitmaps survive the change, but the state bits come from flags alone: modifying a
    // checked item without MF_CHECKED unchecks it.
    item.Checked = at->Checked;
    item.Unchecked = at->Unchecked;
    at.Menu->Items[at.Index] = std::move(item);
    // Giving the same submenu again must not destroy it, so only a submenu that was really
    // replaced goes.
    if (oldSub && oldSub != at.Menu->Items[at.Index].SubMenu) DestroyMenu(oldSub);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    TItemRef at = FindItem(menu, position, flags);
    if (!at) return FALSE;
    at.Menu->Items.erase(at.Menu->Items.begin() + std::ptrdiff_t(at.Index));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    TItemRef at = FindItem(menu, position, flags);
    if (!at) return FALSE;
    // Taken before the erase, which invalidates the item; the submenu is destroyed once no item
    // here names it.
    const HMENU sub = (at->Flags & MF_POPUP) ? at->SubMenu : nullptr;
    at.Menu->Items.erase(at.Menu->Items.begin() + std::ptrdiff_t(at.Index));
    if (sub) DestroyMenu(sub);
    return TRUE;
}

// ---- queries ----------------------------------------------------------------

int GetMenuItemCount(HMENU menu) {
    TMenu* m = FindMenu(menu);
    return m ? int(m->Items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    TMenu* m = FindMenu(menu);
    if (!m || position < 0 || std::size_t(position) >= m->Items.size()) return 0xFFFFFFFF;
    const TMenuItem& item = m->Items[std::size_t(position)];
    return (item.Flags & MF_POPUP) ? 0xFFFFFFFF : UINT(item.Id);
}

HMENU GetSubMenu(HMENU menu, int position) {
    TMenu* m = FindMenu(menu);
    if (!m || position < 0 || std::size_t(position) >= m->Items.size()) return nullptr;
    const TMenuItem& item = m->Items[std::size_t(position)];
    // The submenu may have been destroyed on its own while the item still holds its handle, so it
    // is looked up again.
    return (item.Flags & MF_POPUP) && FindMenu(item.SubMenu) ? item.SubMenu : nullptr;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    TItemRef at = FindItem(menu, id, flags);
    return at ? UINT(StateOf(*at.operator->())) : 0xFFFFFFFF;
}

int GetMenuStringA(HMENU menu, UINT id, char* buffer, int maxCount, UINT flags) {
    TItemRef at = FindItem(menu, id, flags);
    if (!at) return 0;
    const std::string& text = at->Text;
    // Tested before maxCount, so a length query works with a maxCount of 0.
    if (!buffer) return int(text.size());
    if (maxCount <= 0) return 0;
    // One byte is kept for the terminator: "&Close" with maxCount 5 copies "&Clo" and returns 4.
    const int n = std::min(int(text.size()), maxCount - 1);
    std::memcpy(buffer, text.data(), std::size_t(n));
    buffer[n] = '\0';
    return n;
}

std::string GetMenuString(HMENU menu, UINT id, UINT flags) {
    TItemRef at = FindItem(menu, id, flags);
    return at ? at->Text : std::string();
}

// ---- states -----------------------------------------------------------------

DWORD CheckMenuItem(HMENU menu, UINT id, UINT check) {
    // The check argument carries both the lookup mode and the new state, as in MF_BYPOSITION |
    // MF_CHECKED.
    TItemRef at = FindItem(menu, id, check);
    if (!at) return 0xFFFFFFFF;
    const DWORD old = at->Flags & MF_CHECKED;
    at->Flags = (at->Flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable) {
    TItemRef at = FindItem(menu, id, enable);
    if (!at) return BOOL(-1);
    const UINT old = at->Flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so MF_ENABLED, which is 0, clears them.
    at->Flags = (at->Flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return BOOL(old);
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    TMenu* m = FindMenu(menu);
    if (!m) return FALSE;
    TMenu* in = m;
    std::size_t a, b, c;
    if (flags & MF_BYPOSITION) {
        a = first, b = last, c = check;
    } else {
        TItemRef fa = FindByCommand(m, first), fb = FindByCommand(m, last), fc = FindByCommand(m, check);
        // By command the three items may lie in a submenu, but it must be the same one, since the
        // range is walked as indexes of one menu.
        if (!fa || !fb || !fc || fa.Menu != fb.Menu || fa.Menu != fc.Menu) return FALSE;
        in = fa.Menu;
        a = fa.Index, b = fb.Index, c = fc.Index;
    }
    if (a > b) std::swap(a, b);
    // After the swap b is the larger end, so one bound check covers the range: first 4 and last 2
    // become 2..4, and check must fall inside. Nothing has been changed yet on failure.
    if (b >= in->Items.size() || c < a || c > b) return FALSE;
    for (std::size_t i = a; i <= b; ++i) {
        TMenuItem& item = in->Items[i];
        if (item.IsSeparator()) continue;
        if (i == c)
            item.Flags |= MF_CHECKED | MFT_RADIOCHECK;
        else
            item.Flags &= ~MF_CHECKED;
    }
    return TRUE;
}

BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked) {
    TItemRef at = FindItem(menu, position, flags);
    if (!at) return FALSE;
    at->Unchecked = unchecked;
    at->Checked = checked;
    return TRUE;
}

LONG GetMenuCheckMarkDimensions() {
    // Packs width low and height high: 13 by 13 gives 13 * 65536 + 13 = 851981.
    return LONG(MAKELPARAM(GetSystemMetrics(SM_CXMENUCHECK), GetSystemMetrics(SM_CYMENUCHECK)));
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition) {
    TMenu* m = FindMenu(menu);
    if (!m) return FALSE;
    TItemRef at;
    if (item != 0xFFFFFFFF) {
        at = FindItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
        // The default must sit directly in this menu; a command found in a submenu fails, and the
        // old default stays.
        if (!at || at.Menu != m) return FALSE;
    }
    // Clearing first keeps at most one default. Item 0xFFFFFFFF skips the lookup, so it only
    // clears.
    for (TMenuItem& i : m->Items) i.Flags &= ~MF_DEFAULT;
    if (at) at->Flags |= MF_DEFAULT;
    return TRUE;
}

// ---- windows ---------------------------------------------------------------

BOOL SetMenu(HWND hwnd, HMENU menu) {
    TWindow* w = Find(hwnd);
    if (!w || w->IsChild() || w == State().Desktop) return FALSE;
    TMenu* m = nullptr;
    // A stale handle is refused before anything changes; a null one takes the bar off.
    if (menu && !(m = FindMenu(menu))) return FALSE;
    // The old bar stays in the table but lets go of the window, so destroying it later does not
    // look to this window.
    if (TMenu* old = FindMenu(w->Menu); old && old->BarOf == hwnd) old->BarOf = nullptr;
    w->Menu = menu;
    if (m) m->BarOf = hwnd;
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    TWindow* w = Find(hwnd);
    return w && !w->IsChild() && FindMenu(w->Menu) ? w->Menu : nullptr;
}

BOOL DrawMenuBar(HWND hwnd) {
    TWindow* w = Find(hwnd);
    if (!w || w == State().Desktop) return FALSE;
    if (!FindMenu(w->Menu)) return TRUE;
    const int before = w->MenuBarHeight;
    const TMenuLayout bar = LayoutBar(*FindMenu(w->Menu), MenuBarRect(w).Width());
    // A new height moves the client area, so the frame must be recalculated; with the same height
    // a repaint is enough.
    if (bar.Height != before)
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        InvalidateFrame(w);
    return TRUE;
}

}  // namespace tamarin
