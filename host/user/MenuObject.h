#pragma once
// Inside the menus: menu objects behind HMENU, their layout and painting,
// and the entry points of the tracking loop. Not for use outside host/user.
#include <string>
#include <vector>

#include "host/gdi/GdiTypes.h"
#include "host/user/Menus.h"

namespace tamarin::user_internal {

struct TWindow;

struct TMenuItem {
    UINT Flags = 0;  // MF_ type and state bits (never MF_BYPOSITION)
    UINT_PTR Id = 0;
    HMENU SubMenu = nullptr;
    std::string Text;            // MF_STRING
    HBITMAP Bitmap = nullptr;    // MF_BITMAP
    HBITMAP Unchecked = nullptr;  // SetMenuItemBitmaps
    HBITMAP Checked = nullptr;

    bool IsSeparator() const { return (Flags & MF_SEPARATOR) != 0; }
    bool IsPopup() const { return (Flags & MF_POPUP) != 0 && SubMenu; }
    bool IsEnabled() const { return !(Flags & (MF_GRAYED | MF_DISABLED)); }
    // The label before the tab and the shortcut text after it.
    std::string Label() const;
    std::string Shortcut() const;
    // The lower-case access key ('&x'), 0 without one.
    char32_t AccessKey() const;
};

struct TMenu {
    HMENU Handle = nullptr;
    bool Popup = false;
    std::vector<TMenuItem> Items;
    HWND BarOf = nullptr;  // the window whose bar this is
    bool System = false;   // a window's system menu
};

TMenu* FindMenu(HMENU menu);

// ---- layout and painting (MenuPaint.cpp) ---------------------------------
//
// Pop-ups: a 3-pixel frame (raised edge and one Menu-coloured ring); items
// 17 pixels high, separators 9; a 20-pixel check column on the left, the
// label, at least 16 pixels of gap and the right-aligned shortcut, and a
// 16-pixel column for the submenu arrow on the right.
constexpr int kPopupFrame = 3;
constexpr int kPopupItemHeight = 17;
constexpr int kPopupSeparatorHeight = 9;
constexpr int kPopupCheckColumn = 20;
constexpr int kPopupArrowColumn = 16;
constexpr int kPopupShortcutGap = 16;
// Menu bars: rows of GetSystemMetrics(SM_CYMENU); each item its label's
// width plus 8 pixels on either side.
constexpr int kBarItemPadding = 8;

struct TMenuLayout {
    std::vector<TRect> Items;  // pop-up: in the window; bar: from the bar's top-left corner
    int Width = 0, Height = 0;
};

TMenuLayout LayoutPopup(const TMenu& menu);
TMenuLayout LayoutBar(const TMenu& menu, int width);
void PaintPopup(HDC dc, const TMenu& menu, const TMenuLayout& layout, int selected);
void PaintBar(HDC dc, const TMenu& menu, const TMenuLayout& layout, TPoint origin, int selected);

// The menu bar of a window: its rectangle in window coordinates (empty
// without one) and the item drawn selected while the bar is tracked.
TRect MenuBarRect(const TWindow* w);
int MenuBarSelection(HWND hwnd);

// ---- tracking (MenuTrack.cpp) --------------------------------------------

// The bar of w by the mouse (press at screen point pt) or by the keyboard:
// key 0 selects the first item (Alt, F10), another key opens the item with
// that access key, ' ' the system menu.
void TrackMenuBarByMouse(HWND hwnd, TPoint pt);
void TrackMenuBarByKey(HWND hwnd, char32_t key);
// The system menu of hwnd under its caption icon (or at pt for the mouse).
void TrackSystemMenu(HWND hwnd);
// Sets the system menu's states from the window's (DefWindowProc's
// WM_INITMENUPOPUP does it again for windows that ask).
void UpdateSystemMenu(HWND hwnd, HMENU menu);

}  // namespace tamarin::user_internal
