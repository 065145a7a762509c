// The layout and the pixels of pop-up menus and menu bars.
#include <algorithm>
#include <cstring>

#include "host/gdi/Blit.h"
#include "host/gdi/Edges.h"
#include "host/gdi/GdiObjects.h"
#include "host/gdi/Text.h"
#include "host/user/Frame.h"
#include "host/user/Glyphs.h"
#include "host/user/MenuObject.h"
#include "host/user/WindowObject.h"

namespace tamarin::user_internal {

namespace {

// The menu font: 8-point sans ("MS Sans Serif", 11 pixels); the default
// item in bold.
HFONT MenuFont(bool bold) {
    static HFONT fonts[2] = {nullptr, nullptr};
    HFONT& font = fonts[bold ? 1 : 0];
    // The handle is checked on use, so a font that does not exist yet, or was deleted since, is
    // created anew and the cached one is reused otherwise.
    if (GetObjectType(font) != OBJ_FONT) {
        LOGFONT lf;
        lf.lfHeight = -11;
        lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        std::strcpy(lf.lfFaceName, "MS Sans Serif");
        font = CreateFontIndirect(&lf);
    }
    return font;
}

// A memory DC to measure text in.
HDC MeasureDC() {
    static HDC dc = nullptr;
    // Like the fonts, the shared DC is made on first use and again if its handle no longer names a
    // memory DC.
    if (GetObjectType(dc) != OBJ_MEMDC) dc = CreateCompatibleDC(nullptr);
    return dc;
}

// Width in pixels of one line of text. format has to match the flags the text is later drawn with:
// labels are measured with prefix handling, so the '&' of an access key takes no room, and
// shortcuts with DT_NOPREFIX, so an '&' there counts. The font stays selected in the shared DC,
// which is harmless because the next call selects its own.
int TextWidth(const std::string& text, bool bold, UINT format) {
    if (text.empty()) return 0;
    HDC dc = MeasureDC();
    SelectObject(dc, MenuFont(bold));
    TRect r{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), -1, &r, format | DT_SINGLELINE | DT_CALCRECT);
    return r.Width();
}

// A null handle, or one GetObject cannot describe as a bitmap, gives {0, 0}: the layout then
// counts no content width for it and DrawBitmapIn draws nothing.
TSize BitmapSize(HBITMAP bitmap) {
    BITMAP bm;
    if (!bitmap || GetObject(bitmap, sizeof bm, &bm) != int(sizeof bm)) return {0, 0};
    return {bm.bmWidth, bm.bmHeight};
}

// Copies bitmap centred into box, clipped to it.
void DrawBitmapIn(HDC dc, HBITMAP bitmap, const TRect& box) {
    const TSize size = BitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0) return;
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(src, bitmap);
    // A bitmap larger than the box shows its middle part. One 24 pixels wide in a 20-pixel box
    // gives w = 20, x at the box's left edge and a source offset of 2; one 10 wide is copied
    // whole, 5 pixels in.
    const int w = std::min<int>(size.cx, box.Width()), h = std::min<int>(size.cy, box.Height());
    const int x = box.Left + (box.Width() - w) / 2, y = box.Top + (box.Height() - h) / 2;
    BitBlt(dc, x, y, w, h, src, (size.cx - w) / 2, (size.cy - h) / 2, SRCCOPY);
    // The bitmap has to leave the DC before the DC goes, since a bitmap can be selected into just
    // one DC at a time and the next paint selects it again.
    SelectObject(src, old);
    DeleteDC(src);
}

// Label text in one of the item colours; a disabled item that is not
// selected is embossed (BtnHighlight one pixel down and right).
void DrawLabel(HDC dc, const std::string& text, TRect r, UINT format, COLORREF color, bool emboss) {
    if (text.empty()) return;
    SetBkMode(dc, TRANSPARENT);
    if (emboss) {
        // The light copy goes down first so that the label proper covers it and a single pixel
        // shows below and to the right.
        TRect shadow = RectOffset(r, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextA(dc, text.c_str(), -1, &shadow, format | DT_SINGLELINE | DT_VCENTER);
    }
    SetTextColor(dc, color);
    DrawTextA(dc, text.c_str(), -1, &r, format | DT_SINGLELINE | DT_VCENTER);
}

// How an item's text and glyphs are drawn: Emboss asks for a highlight-coloured copy beneath them,
// one pixel down and right.
struct TItemColors {
    COLORREF Text;
    bool Emboss;
};

// Disabled items stay grey when selected but lose the emboss, which is meant for the plain menu
// background and not for the selection bar.
TItemColors ColorsOf(const TMenuItem& item, bool selected) {
    if (!item.IsEnabled()) return {GetSysColor(COLOR_GRAYTEXT), !selected};
    return {GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT), false};
}

// Draws one row over the background PaintPopup has already filled, so an unselected row is not
// filled here. row is in the pop-up's own coordinates, as LayoutPopup gives it.
void PaintPopupItem(HDC dc, const TMenuItem& item, const TRect& row, bool selected, int checkColumn) {
    if (item.IsSeparator()) {
        // In a 9-pixel separator row this is Top + 4 - 1 = Top + 3: the shadow line lies there and
        // the highlight line at Top + 4, which together look like a groove.
        const int y = row.Top + row.Height() / 2 - 1;
        FillColor(dc, {row.Left + 1, y, row.Right - 1, y + 1}, GetSysColor(COLOR_BTNSHADOW));
        FillColor(dc, {row.Left + 1, y + 1, row.Right - 1, y + 2}, GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    if (selected) FillColor(dc, row, GetSysColor(COLOR_HIGHLIGHT));
    const TItemColors c = ColorsOf(item, selected);
    const bool checked = (item.Flags & MF_CHECKED) != 0;
    const TRect check{row.Left, row.Top, row.Left + checkColumn, row.Bottom};
    // The item's own bitmap for the current state wins. With just an Unchecked bitmap set, a
    // checked item has own == nullptr and falls through to the standard mark; with just a Checked
    // one, the unchecked item shows nothing.
    if (HBITMAP own = checked ? item.Checked : item.Unchecked; (item.Checked || item.Unchecked) && own) {
        DrawBitmapIn(dc, own, check);
    } else if (checked) {
        const TGlyph mark = (item.Flags & MFT_RADIOCHECK) ? TGlyph::Bullet : TGlyph::Check;
        if (c.Emboss) DrawGlyph(dc, mark, RectOffset(check, 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawGlyph(dc, mark, check, c.Text);
    }
    // Label and shortcut share this rectangle, one left-aligned and one right-aligned. They do not
    // collide because LayoutPopup made it as wide as the widest label, the gap and the widest
    // shortcut together.
    const TRect text{check.Right, row.Top, row.Right - kPopupArrowColumn, row.Bottom};
    if (item.Flags & MF_BITMAP) {
        const TSize size = BitmapSize(item.Bitmap);
        // The box is exactly as wide as the bitmap, so the centring in DrawBitmapIn works
        // vertically and the bitmap stays at the left of the text column.
        DrawBitmapIn(dc, item.Bitmap, {text.Left, row.Top, text.Left + int(size.cx), row.Bottom});
    } else {
        HGDIOBJ old = SelectObject(dc, MenuFont((item.Flags & MF_DEFAULT) != 0));
        DrawLabel(dc, item.Label(), text, DT_LEFT, c.Text, c.Emboss);
        DrawLabel(dc, item.Shortcut(), text, DT_RIGHT | DT_NOPREFIX, c.Text, c.Emboss);
        SelectObject(dc, old);
    }
    if (item.IsPopup()) {
        const TRect arrow{row.Right - kPopupArrowColumn, row.Top, row.Right, row.Bottom};
        if (c.Emboss) DrawGlyph(dc, TGlyph::Arrow, RectOffset(arrow, 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawGlyph(dc, TGlyph::Arrow, arrow, c.Text);
    }
}

}  // namespace

// Works in two passes because the rows share their columns: the first finds the widest label and
// shortcut, the second stacks the rows. With a 60-pixel label and a 40-pixel shortcut the width is
// 6 + 20 + 60 + (16 + 40) + 16 = 158; without shortcuts the gap goes too.
TMenuLayout LayoutPopup(const TMenu& menu) {
    TMenuLayout out;
    int label = 0, shortcut = 0;
    for (const TMenuItem& item : menu.Items) {
        if (item.IsSeparator()) continue;
        if (item.Flags & MF_BITMAP) {
            label = std::max<int>(label, BitmapSize(item.Bitmap).cx);
            continue;
        }
        const bool bold = (item.Flags & MF_DEFAULT) != 0;
        label = std::max(label, TextWidth(item.Label(), bold, 0));
        shortcut = std::max(shortcut, TextWidth(item.Shortcut(), bold, DT_NOPREFIX));
    }
    out.Width = 2 * kPopupFrame + kPopupCheckColumn + label + (shortcut ? kPopupShortcutGap + shortcut : 0) +
                kPopupArrowColumn;
    int y = kPopupFrame;
    for (const TMenuItem& item : menu.Items) {
        int h = kPopupItemHeight;
        // The separator test comes first, so MF_BITMAP has no effect on a separator's height. A
        // bitmap 20 pixels high makes a row of 24, one 10 high keeps the usual 17.
        if (item.IsSeparator()) h = kPopupSeparatorHeight;
        else if (item.Flags & MF_BITMAP) h = std::max<int>(h, BitmapSize(item.Bitmap).cy + 4);
        out.Items.push_back({kPopupFrame, y, out.Width - kPopupFrame, y + h});
        y += h;
    }
    out.Height = y + kPopupFrame;
    return out;
}

// Places the items left to right and wraps them into rows. The result is at least one row high,
// even for a menu without items.
TMenuLayout LayoutBar(const TMenu& menu, int width) {
    TMenuLayout out;
    out.Width = std::max(0, width);
    const int rowHeight = GetSystemMetrics(SM_CYMENU);
    int x = 0, y = 0;
    for (const TMenuItem& item : menu.Items) {
        const int content = (item.Flags & MF_BITMAP) ? int(BitmapSize(item.Bitmap).cx)
                                                     : TextWidth(item.Label(), false, 0);
        const int w = content + 2 * kBarItemPadding;
        // The x > 0 test keeps an item wider than the bar, or a break flag on the first item, from
        // leaving an empty row. In a 200-pixel bar, items of 90, 80 and 50 put the third at x =
        // 170; 220 exceeds 200, so it starts the next row.
        if (x > 0 && (x + w > out.Width || (item.Flags & (MF_MENUBREAK | MF_MENUBARBREAK)))) {
            x = 0;
            y += rowHeight;
        }
        out.Items.push_back({x, y, x + w, y + rowHeight});
        x += w;
    }
    out.Height = y + rowHeight;
    return out;
}

// layout should come from LayoutPopup for the same menu. The loop stops at the shorter of the two
// lists, so a menu that gained or lost items since the layout is not read out of bounds.
void PaintPopup(HDC dc, const TMenu& menu, const TMenuLayout& layout, int selected) {
    TRect r{0, 0, layout.Width, layout.Height};
    FillColor(dc, r, GetSysColor(COLOR_MENU));
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    for (std::size_t i = 0; i < menu.Items.size() && i < layout.Items.size(); ++i)
        PaintPopupItem(dc, menu.Items[i], layout.Items[i], int(i) == selected, kPopupCheckColumn);
}

void PaintBar(HDC dc, const TMenu& menu, const TMenuLayout& layout, TPoint origin, int selected) {
    FillColor(dc, {origin.x, origin.y, origin.x + layout.Width, origin.y + layout.Height}, GetSysColor(COLOR_MENU));
    // LayoutBar measures with the regular font as well, so a default item is not bold in a bar.
    HGDIOBJ old = SelectObject(dc, MenuFont(false));
    for (std::size_t i = 0; i < menu.Items.size() && i < layout.Items.size(); ++i) {
        const TMenuItem& item = menu.Items[i];
        const TRect cell = RectOffset(layout.Items[i], origin.x, origin.y);
        const bool sel = int(i) == selected;
        if (sel) FillColor(dc, cell, GetSysColor(COLOR_HIGHLIGHT));
        const TItemColors c = ColorsOf(item, sel);
        if (item.Flags & MF_BITMAP)
            DrawBitmapIn(dc, item.Bitmap, cell);
        else
            DrawLabel(dc, item.Label(), cell, DT_CENTER, c.Text, c.Emboss);
    }
    SelectObject(dc, old);
}

// Child windows have no bar, whatever their Menu field holds. The rectangle starts below the
// border and caption and takes its height from the stored MenuBarHeight, so that field has to be
// up to date before painting or hit testing.
TRect MenuBarRect(const TWindow* w) {
    if (!w || w->IsChild() || !FindMenu(w->Menu)) return {};
    const TFrameInsets f = FrameInsets(w->Style, w->ExStyle);
    const int top = f.Border + f.CaptionHeight;
    return {f.Border, top, w->Rect.Width() - f.Border, top + w->MenuBarHeight};
}

}  // namespace tamarin::user_internal

namespace tamarin {

// Paints the menu at (x, y) without opening a window and returns its size, {0, 0} for an unknown
// handle. PaintPopup draws from the origin, so the viewport is shifted for the call and put back
// afterwards.
TSize DrawPopupMenu(HDC dc, int x, int y, HMENU menu, int selected) {
    const user_internal::TMenu* m = user_internal::FindMenu(menu);
    if (!m) return {0, 0};
    const user_internal::TMenuLayout layout = user_internal::LayoutPopup(*m);
    TPoint previous;
    OffsetViewportOrgEx(dc, x, y, &previous);
    user_internal::PaintPopup(dc, *m, layout, selected);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
    return {layout.Width, layout.Height};
}

}  // namespace tamarin
