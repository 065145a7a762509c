/*
 * Answers metric queries from fixed values and the current screen size, and builds the window
 * frame geometry on them. FrameInsets turns styles into border and caption sizes;
 * AdjustWindowRectEx adds these to a client rectangle, ClientFromWindowRect takes them off a
 * window rectangle, and FrameHitTest uses them to name the part under a point. A frame change
 * therefore belongs in FrameInsets, or the three stop agreeing. The double-click time is the only
 * state kept here.
 */
#include "host/user/Frame.h"

#include "host/user/MenuObject.h"
#include "host/user/Messages.h"
#include "host/user/NonClient.h"
#include "host/user/WindowObject.h"
#include "host/user/WindowStyles.h"

namespace tamarin {

using namespace user_internal;

namespace {
UINT DoubleClickTime = 500;
}

int GetSystemMetrics(int index) {
    const int w = State().ScreenWidth, h = State().ScreenHeight;
    switch (index) {
        case SM_CXSCREEN: case SM_CXFULLSCREEN: case SM_CXVIRTUALSCREEN: return w;
        case SM_CYSCREEN: case SM_CYVIRTUALSCREEN: return h;
        // The screen less one caption: 768 gives 750.
        case SM_CYFULLSCREEN: return h - 18;
        case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL:
        case SM_CYVTHUMB: case SM_CXHTHUMB: return 16;
        case SM_CYCAPTION: return 18;
        case SM_CYSMCAPTION: return 16;
        case SM_CXBORDER: case SM_CYBORDER: return 1;
        case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
        case SM_CXFRAME: case SM_CYFRAME: return 4;
        case SM_CXEDGE: case SM_CYEDGE: return 2;
        case SM_CXSIZE: case SM_CYSIZE: return 18;
        case SM_CXSMSIZE: return 12;
        case SM_CYSMSIZE: return 15;
        case SM_CYMENU: return 19;
        case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
        case SM_CXSMICON: case SM_CYSMICON: return 16;
        case SM_CXMIN: case SM_CXMINTRACK: return 112;
        case SM_CYMIN: case SM_CYMINTRACK: return 27;
        case SM_CXMINIMIZED: return 160;
        case SM_CYMINIMIZED: return 24;
        case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: case SM_CXDRAG: case SM_CYDRAG: return 4;
        case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 13;
        case SM_CMOUSEBUTTONS: return 3;
        case SM_MOUSEPRESENT: case SM_MOUSEWHEELPRESENT: case SM_CMONITORS: return 1;
        case SM_SWAPBUTTON: return 0;
        // Larger than the screen by a 4 pixel sizing frame on both sides, so 1024 gives 1032.
        case SM_CXMAXIMIZED: return w + 8;
        case SM_CYMAXIMIZED: return h + 8;
        case SM_CXMAXTRACK: return w + 12;
        case SM_CYMAXTRACK: return h + 12;
        default: return 0;
    }
}

UINT GetDoubleClickTime() { return DoubleClickTime; }

BOOL SetDoubleClickTime(UINT ms) {
    // Zero restores the default.
    DoubleClickTime = ms == 0 ? 500 : ms;
    return TRUE;
}

TFrameInsets FrameInsets(DWORD style, DWORD exStyle) {
    TFrameInsets f;
    // The first match wins, so the order matters: WS_CAPTION contains both WS_DLGFRAME and
    // WS_BORDER, and a captioned window without a sizing frame must get 3, not 1.
    if (style & WS_THICKFRAME)
        f.Border = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        f.Border = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        f.Border = GetSystemMetrics(SM_CXBORDER);
    // Border stays the outer frame alone, while edge also counts the inner edges. A sizing frame
    // with WS_EX_CLIENTEDGE has Border 4 and edge 6, and with a normal caption Top is 6 + 18 = 24.
    int edge = f.Border;
    if (exStyle & WS_EX_CLIENTEDGE) edge += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE) edge += GetSystemMetrics(SM_CXBORDER);
    // WS_CAPTION is two bits, so both must be present; a plain nonzero test would give every
    // bordered window a caption.
    if ((style & WS_CAPTION) == WS_CAPTION)
        f.CaptionHeight = GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    f.Left = f.Right = f.Bottom = edge;
    f.Top = edge + f.CaptionHeight;
    return f;
}

// For a client of 0, 0, 200, 100 with a sizing frame, caption and menu, the result is -4, -41,
// 204, 104. Scroll bars are not added, and a menu that wraps to more rows needs extra height from
// the caller.
BOOL AdjustWindowRectEx(TRect* rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) return FALSE;
    TFrameInsets f = FrameInsets(style, exStyle);
    const TRect r = ClampRect(*rect);
    *rect = {r.Left - f.Left, r.Top - f.Top - (menu ? GetSystemMetrics(SM_CYMENU) : 0), r.Right + f.Right,
             r.Bottom + f.Bottom};
    return TRUE;
}

BOOL AdjustWindowRect(TRect* rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

namespace user_internal {

TRect ClientFromWindowRect(const TRect& window, DWORD style, DWORD exStyle) {
    TFrameInsets f = FrameInsets(style, exStyle);
    TRect c{window.Left + f.Left, window.Top + f.Top, window.Right - f.Right, window.Bottom - f.Bottom};
    if (style & WS_VSCROLL) c.Right -= GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) c.Bottom -= GetSystemMetrics(SM_CYHSCROLL);
    // A window smaller than its frame gets an empty client area, not a negative one: 5 pixels wide
    // with insets of 4 gives Left 4 and Right 1, corrected to 4.
    if (c.Right < c.Left) c.Right = c.Left;
    if (c.Bottom < c.Top) c.Bottom = c.Top;
    return c;
}

// Takes a screen point and tests the client area first, then the frame from the outside in. Each
// later test relies on the earlier ones having ruled their parts out.
int FrameHitTest(const TWindow* w, TPoint p) {
    const TRect r = ScreenRect(w);
    if (!RectContains(r, p)) return HTNOWHERE;
    // The whole of a minimized window counts as caption, so it can be dragged from anywhere.
    if (w->Style & WS_MINIMIZE) return HTCAPTION;
    const TPoint co = ClientOrigin(w);
    const TRect client = RectOffset({0, 0, w->Client.Width(), w->Client.Height()}, co.x, co.y);
    if (RectContains(client, p)) return HTCLIENT;

    const TFrameInsets f = FrameInsets(w->Style, w->ExStyle);
    const int b = f.Border;
    const bool inBorder = p.x < r.Left + b || p.x >= r.Right - b || p.y < r.Top + b || p.y >= r.Bottom - b;
    if (inBorder) {
        // Fixed and maximized frames answer HTBORDER, which starts no sizing in DefWindowProcA.
        if (!(w->Style & WS_THICKFRAME) || (w->Style & WS_MAXIMIZE)) return HTBORDER;
        // Corners reach along the edges as far as a caption is high.
        const int corner = GetSystemMetrics(SM_CYCAPTION) + b;
        const bool left = p.x < r.Left + corner, right = p.x >= r.Right - corner;
        const bool top = p.y < r.Top + corner, bottom = p.y >= r.Bottom - corner;
        // With a border of 4, corner is 22: on the left edge, a point 10 pixels down is HTTOPLEFT
        // and one 22 down is HTLEFT, if the bottom corner is not reached.
        if (p.x < r.Left + b) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
        if (p.x >= r.Right - b) return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
        if (p.y < r.Top + b) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    }
    if (f.CaptionHeight > 0 && p.y >= r.Top + b && p.y < r.Top + b + f.CaptionHeight) {
        // Button rectangles are relative to the window's corner, so the point is converted before
        // comparing.
        const TPoint local{p.x - r.Left, p.y - r.Top};
        for (const TCaptionButton& button : CaptionButtons(w))
            if (RectContains(button.Rect, local)) return button.Hit;
        const bool tool = (w->ExStyle & WS_EX_TOOLWINDOW) != 0;
        // The system menu takes the first 18 pixels after the border; tool windows have none.
        if ((w->Style & WS_SYSMENU) && !tool && p.x < r.Left + b + GetSystemMetrics(SM_CXSIZE)) return HTSYSMENU;
        return HTCAPTION;
    }
    // MenuBarHeight is what the last WM_NCCALCSIZE stored, so this depends on that message having
    // been handled.
    if (w->MenuBarHeight > 0 && RectContains(RectOffset(MenuBarRect(w), r.Left, r.Top), p)) return HTMENU;
    // Between the inner edges and the client area: scroll bars.
    const int innerRight = r.Right - f.Right, innerBottom = r.Bottom - f.Bottom;
    const bool vs = (w->Style & WS_VSCROLL) && p.x >= client.Right && p.x < innerRight;
    const bool hs = (w->Style & WS_HSCROLL) && p.y >= client.Bottom && p.y < innerBottom;
    // Where both bars meet is the size box, which belongs to neither of them.
    if (vs && hs) return HTSIZE;
    if (vs && p.y >= client.Top && p.y < client.Bottom) return HTVSCROLL;
    if (hs && p.x >= client.Left && p.x < client.Right) return HTHSCROLL;
    // What remains, such as the inner edges, counts as border.
    return HTBORDER;
}

}  // namespace user_internal

}  // namespace tamarin
