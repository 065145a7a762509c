#pragma once
// Menus: menu bars, pop-up menus and the system menu, behind HMENU handles,
// drawn and tracked by our own window manager.
//
// Handles come from a counter and are never reused: a null or stale HMENU
// is not found and every call returns its failure value (FALSE, 0, nullptr,
// or 0xFFFFFFFF where Win32 answers -1).
//
// Items are named MF_BYCOMMAND (the default: by identifier, searched in the
// menu and then depth first in its submenus) or MF_BYPOSITION (0-based in
// the menu itself). A submenu belongs to the item that opens it: DeleteMenu,
// DestroyMenu and ModifyMenuA (replacing it) destroy it, RemoveMenu hands
// it back. A window's menu bar and its system menu go with the window.
//
// TrackPopupMenu shows a real top-level pop-up window (class "#32768") and
// runs its own modal loop until an item is chosen or the menu is dismissed
// (Escape, a click outside, another window becoming active, the capture
// taken away, WM_QUIT, or no input able to arrive: no message waiting and no
// wait hook installed, see SetMessageWaitHook). The owner gets
// WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP before each pop-up shows,
// WM_MENUSELECT as the selection moves (0xFFFF and a null menu when the menu
// closes), WM_MENUCHAR for a key no item answers, WM_EXITMENULOOP, and
// finally the chosen command posted as WM_COMMAND (WM_SYSCOMMAND for the
// system menu) unless TPM_RETURNCMD or TPM_NONOTIFY is given; TPM_NONOTIFY
// also keeps the WM_INIT* and WM_MENUSELECT notifications back.
#include <string>

#include "host/gdi/Rects.h"
#include "host/user/Messages.h"

namespace tamarin {

using HBITMAP = struct HBITMAP__*;

// Item flags of InsertMenuA, AppendMenuA, ModifyMenuA and the states the
// query calls return.
enum : UINT {
    MF_INSERT = 0x0000, MF_CHANGE = 0x0080, MF_APPEND = 0x0100, MF_DELETE = 0x0200, MF_REMOVE = 0x1000,
    MF_BYCOMMAND = 0x0000, MF_BYPOSITION = 0x0400,
    MF_SEPARATOR = 0x0800,
    MF_ENABLED = 0x0000, MF_GRAYED = 0x0001, MF_DISABLED = 0x0002,
    MF_UNCHECKED = 0x0000, MF_CHECKED = 0x0008, MF_USECHECKBITMAPS = 0x0200,
    MF_STRING = 0x0000, MF_BITMAP = 0x0004, MF_OWNERDRAW = 0x0100,
    MF_POPUP = 0x0010, MF_MENUBARBREAK = 0x0020, MF_MENUBREAK = 0x0040,
    MF_UNHILITE = 0x0000, MF_HILITE = 0x0080,
    MF_DEFAULT = 0x1000, MF_SYSMENU = 0x2000, MF_HELP = 0x4000, MF_RIGHTJUSTIFY = 0x4000,
    MF_MOUSESELECT = 0x8000,
    MFT_RADIOCHECK = 0x0200,
};

// TrackPopupMenu flags.
enum : UINT {
    TPM_LEFTBUTTON = 0x0000, TPM_RIGHTBUTTON = 0x0002,
    TPM_LEFTALIGN = 0x0000, TPM_CENTERALIGN = 0x0004, TPM_RIGHTALIGN = 0x0008,
    TPM_TOPALIGN = 0x0000, TPM_VCENTERALIGN = 0x0010, TPM_BOTTOMALIGN = 0x0020,
    TPM_HORIZONTAL = 0x0000, TPM_VERTICAL = 0x0040,
    TPM_NONOTIFY = 0x0080, TPM_RETURNCMD = 0x0100, TPM_RECURSE = 0x0001,
    TPM_HORPOSANIMATION = 0x0400, TPM_HORNEGANIMATION = 0x0800, TPM_VERPOSANIMATION = 0x1000,
    TPM_VERNEGANIMATION = 0x2000, TPM_NOANIMATION = 0x4000,
};

// WM_MENUCHAR answers (high word of the result).
enum : UINT { MNC_IGNORE = 0, MNC_CLOSE = 1, MNC_EXECUTE = 2, MNC_SELECT = 3 };

constexpr UINT WM_UNINITMENUPOPUP = 0x0125;

struct TPMPARAMS {
    UINT cbSize = sizeof(TPMPARAMS);
    TRect rcExclude;  // screen rectangle the menu must not cover
};

HMENU CreateMenu();       // a menu bar
HMENU CreatePopupMenu();  // a pop-up menu
// Destroys the menu and its submenus. A menu that is a window's bar is
// taken off the window first.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// newItem is the text (MF_STRING; '&' marks the access key, a tab starts
// the right-aligned shortcut text), the HBITMAP (MF_BITMAP) or the item
// data (MF_OWNERDRAW, drawn as an empty item); ignored for MF_SEPARATOR.
// With MF_POPUP, idNewItem is the submenu's HMENU. Position 0xFFFFFFFF (or
// past the end) appends with MF_BYPOSITION; an unknown command fails.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, const char* newItem);
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, const char* newItem);
BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, const char* newItem);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);

int GetMenuItemCount(HMENU menu);  // -1 for a stale menu
// The identifier at a position; 0xFFFFFFFF for a submenu item or none.
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
// The item's MF_ flags; for a submenu item the submenu's item count in the
// high byte of the low word. 0xFFFFFFFF when there is no such item.
UINT GetMenuState(HMENU menu, UINT id, UINT flags);
// Copies the text (with its '&' and tab) cut to maxCount - 1 bytes;
// returns the bytes copied, or with a null buffer the text's length.
int GetMenuStringA(HMENU menu, UINT id, char* buffer, int maxCount, UINT flags);
std::string GetMenuString(HMENU menu, UINT id, UINT flags);

// Return the previous state (MF_CHECKED or MF_UNCHECKED; MF_GRAYED and
// MF_DISABLED bits), or 0xFFFFFFFF when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT id, UINT check);
BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable);
// Checks item check as a radio item (a bullet) and unchecks the others of
// first..last (identifiers, or positions with MF_BYPOSITION).
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// Bitmaps drawn in the check column instead of the standard marks: unchecked
// while the item is not checked, checked while it is. Both null: the
// standard marks again. The bitmaps stay the caller's.
BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked);
// The check column's bitmap size: width in the low word, height in the high word (13 x 13).
LONG GetMenuCheckMarkDimensions();
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition);

// The menu bar of a window that is not a child; SetMenu recalculates the
// frame (WM_NCCALCSIZE) and does not destroy the previous bar.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
// Lays the bar out again (its height may change) and repaints it.
BOOL DrawMenuBar(HWND hwnd);

// The window's own copy of the system menu, made on first use with the
// classic items "&Restore" (SC_RESTORE), "&Move" (SC_MOVE), "&Size"
// (SC_SIZE), "Mi&nimize" (SC_MINIMIZE), "Ma&ximize" (SC_MAXIMIZE), a
// separator and "&Close\tAlt+F4" (SC_CLOSE, the default item). Its commands,
// inserted ones too, reach the window as WM_SYSCOMMAND. revert TRUE throws
// the copy away (the next call makes a fresh one) and returns nullptr.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

// x, y in screen coordinates, placed as the alignment flags say and kept
// on the screen. TPM_RETURNCMD: returns the chosen identifier, 0 when
// dismissed; otherwise TRUE (FALSE for a stale menu or window, an empty
// menu, or while another menu is being tracked).
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND hwnd, const TRect* rect);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND hwnd, const TPMPARAMS* params);
// Ends the menu being tracked (as a dismissal).
BOOL EndMenu();

// Draws a pop-up menu as it looks when open, its top-left corner at (x, y)
// of dc, the item at position selected (-1: none) highlighted, and returns
// its size (0 x 0 for a stale menu): a picture of a menu without tracking it.
TSize DrawPopupMenu(HDC dc, int x, int y, HMENU menu, int selected = -1);

}  // namespace tamarin
