// Drawing the non-client frames and tracking the caption buttons.
#include "host/user/NonClient.h"

#include <algorithm>
#include <cstring>

#include "host/gdi/Edges.h"
#include "host/gdi/GdiObjects.h"
#include "host/gdi/Text.h"
#include "host/user/Frame.h"
#include "host/user/Glyphs.h"
#include "host/user/Input.h"
#include "host/user/MenuObject.h"
#include "host/user/MessageQueue.h"
#include "host/user/Paint.h"
#include "host/user/SessionState.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin::user_internal {

namespace {

// The caption button being pressed, if any.
struct TPressedCaptionButton : TSessionEntry {
    // Null means no button is pressed; Hit counts only while Window is set.
    HWND Window = nullptr;
    int Hit = 0;
};

TPressedCaptionButton& Pressed() { return SessionEntry<TPressedCaptionButton>(); }

HFONT CaptionFont() {
    static HFONT font = nullptr;
    // The cached handle is null at first and may have been deleted since, so its type is asked on
    // each call, and a new font is made when it is no font.
    if (GetObjectType(font) != OBJ_FONT) {
        LOGFONT lf;
        // A negative height asks for the character height, without the internal leading.
        lf.lfHeight = -11;
        lf.lfWeight = FW_BOLD;
        std::strcpy(lf.lfFaceName, "MS Sans Serif");
        font = CreateFontIndirect(&lf);
    }
    return font;
}

// A maximised or minimised window shows Restore in place of the button that led there. CommandOf
// has the same cases; change both together, or a button will do something other than it shows.
TGlyph GlyphOf(const TWindow* w, int hit) {
    switch (hit) {
        case HTCLOSE: return TGlyph::Close;
        case HTMAXBUTTON: return (w->Style & WS_MAXIMIZE) ? TGlyph::Restore : TGlyph::Maximize;
        case HTMINBUTTON: return (w->Style & WS_MINIMIZE) ? TGlyph::Restore : TGlyph::Minimize;
        default: return TGlyph::Help;
    }
}

UINT CommandOf(const TWindow* w, int hit) {
    switch (hit) {
        case HTCLOSE: return SC_CLOSE;
        case HTMAXBUTTON: return (w->Style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
        case HTMINBUTTON: return (w->Style & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
        default: return SC_CONTEXTHELP;
    }
}

void DrawButton(HDC dc, const TWindow* w, const TCaptionButton& b) {
    // The handle must match as well as the hit code, or the same button of other windows would be
    // drawn sunken.
    const bool pressed = Pressed().Window == w->Handle && Pressed().Hit == b.Hit;
    TRect r = b.Rect;
    FillColor(dc, r, GetSysColor(COLOR_BTNFACE));
    DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    TRect glyph = b.Rect;
    if (pressed) glyph = RectOffset(glyph, 1, 1);
    if (b.Enabled) {
        DrawGlyph(dc, GlyphOf(w, b.Hit), glyph, GetSysColor(COLOR_BTNTEXT));
    } else {
        // The highlight copy goes first, so that the grey glyph covers it except for an edge at
        // the lower right.
        DrawGlyph(dc, GlyphOf(w, b.Hit), RectOffset(glyph, 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawGlyph(dc, GlyphOf(w, b.Hit), glyph, GetSysColor(COLOR_GRAYTEXT));
    }
}

void DrawCaption(HDC dc, const TWindow* w) {
    const TRect bar = CaptionRect(w);
    const bool active = w->FrameActive;
    FillColor(dc, bar, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    // CaptionRect ends one row short of the caption height; this fills that last row.
    FillColor(dc, {bar.Left, bar.Bottom, bar.Right, bar.Bottom + 1}, GetSysColor(COLOR_BTNFACE));
    const auto buttons = CaptionButtons(w);
    int textRight = bar.Right - 2;
    for (const TCaptionButton& b : buttons) {
        DrawButton(dc, w, b);
        // Ends at the leftmost button, whatever their number, less a gap of 2 pixels.
        textRight = std::min(textRight, b.Rect.Left - 2);
    }
    const bool tool = (w->ExStyle & WS_EX_TOOLWINDOW) != 0;
    // With bar.Left 4 and a 16-pixel small icon the text starts at 4 + 2 + 16 + 2 = 24, and
    // without the icon's place at 6.
    const int textLeft = bar.Left + 2 + ((w->Style & WS_SYSMENU) && !tool ? GetSystemMetrics(SM_CXSMICON) + 2 : 0);
    if (w->Text.empty() || textRight <= textLeft) return;
    TRect text{textLeft, bar.Top, textRight, bar.Bottom};
    HGDIOBJ oldFont = SelectObject(dc, CaptionFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawTextA(dc, w->Text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    // DrawNonClient goes on using this DC, so it gets its former font back.
    SelectObject(dc, oldFont);
}

void PaintFrameNow(TWindow* w) {
    // Cleared before the send, so that a frame invalidated by the handler stays due.
    w->FrameDirty = false;
    Send(w, WM_NCPAINT, 1, 0);
}

bool Inside(const TWindow* ancestor, HWND h) {
    for (TWindow* a = Find(h); a; a = a->Parent)
        if (a == ancestor) return true;
    return false;
}

}  // namespace

// WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. Testing for non-zero would take a
// window with just a border for a captioned one.
bool HasCaption(const TWindow* w) { return (w->Style & WS_CAPTION) == WS_CAPTION; }

bool HasNonClientArea(const TWindow* w) {
    const TFrameInsets f = FrameInsets(w->Style, w->ExStyle);
    if (f.Left || f.Top || f.Right || f.Bottom || w->MenuBarHeight > 0 || (w->Style & (WS_VSCROLL | WS_HSCROLL)))
        return true;
    // A window whose WM_NCCALCSIZE keeps a frame of its own draws it on WM_NCPAINT.
    return w->Client.Left > 0 || w->Client.Top > 0 || w->Client.Right < w->Rect.Width() ||
           w->Client.Bottom < w->Rect.Height();
}

TRect CaptionRect(const TWindow* w) {
    if (!HasCaption(w)) return {};
    const TFrameInsets f = FrameInsets(w->Style, w->ExStyle);
    // A window 200 wide with Border 4 and CaptionHeight 18 gives 4, 4, 196, 21: 17 rows, without
    // the last row of the caption.
    return {f.Border, f.Border, w->Rect.Width() - f.Border, f.Border + f.CaptionHeight - 1};
}

std::vector<TCaptionButton> CaptionButtons(const TWindow* w) {
    std::vector<TCaptionButton> out;
    if (!HasCaption(w) || !(w->Style & WS_SYSMENU)) return out;
    const TRect bar = CaptionRect(w);
    const bool tool = (w->ExStyle & WS_EX_TOOLWINDOW) != 0;
    const int bw = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE) - 2;
    const int top = bar.Top + 2, bottom = bar.Bottom - 1;
    int x = bar.Right - 2;
    // Places each button to the left of the one before. With bar.Right 196 and bw 16, close takes
    // 178 to 194, then after the gap of 2 maximise takes 160 to 176 and minimise 144 to 160.
    auto add = [&](int hit, bool enabled) {
        out.push_back({hit, {x - bw, top, x, bottom}, enabled});
        x -= bw;
    };
    add(HTCLOSE, !(w->Class && (w->Class->Style & CS_NOCLOSE)));
    x -= 2;
    if (tool) return out;
    if (w->Style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) {
        add(HTMAXBUTTON, (w->Style & WS_MAXIMIZEBOX) != 0);
        add(HTMINBUTTON, (w->Style & WS_MINIMIZEBOX) != 0);
    } else if (w->ExStyle & WS_EX_CONTEXTHELP) {
        add(HTHELP, true);
    }
    return out;
}

void InvalidateFrame(TWindow* w) {
    // Without this test a frameless window would be marked due and get a WM_NCPAINT with nothing
    // to draw.
    if (!HasNonClientArea(w)) return;
    w->FrameDirty = true;
    if (State().Observer && IsVisibleChain(w))
        if (TWindow* top = TopLevelOf(w)) State().Observer->TopLevelInvalidated(top->Handle);
}

void DrawNonClient(TWindow* w) {
    if (w->Style & WS_MINIMIZE) return;
    const HWND h = w->Handle;
    HDC dc = GetWindowDC(h);
    if (!dc) return;
    const TRect client = w->Client;
    // The fills below cover the whole window rectangle; cutting out the client area keeps its
    // pixels.
    ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
    const TFrameInsets f = FrameInsets(w->Style, w->ExStyle);
    TRect r{0, 0, w->Rect.Width(), w->Rect.Height()};
    if (w->Style & WS_THICKFRAME) {
        FillColor(dc, r, GetSysColor(w->FrameActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER));
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    } else if ((w->Style & WS_DLGFRAME) || (w->ExStyle & WS_EX_DLGMODALFRAME)) {
        FillColor(dc, r, GetSysColor(COLOR_BTNFACE));
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    } else if (w->Style & WS_BORDER) {
        FillColor(dc, r, GetSysColor(COLOR_WINDOWFRAME));
    }
    // From here r is the space inside the border. The caption and the menu bar each move its top
    // down, so that the client edges go around what remains.
    r = {f.Border, f.Border, r.Right - f.Border, r.Bottom - f.Border};
    FillColor(dc, r, GetSysColor(COLOR_BTNFACE));  // what lies between (scroll bar places)
    if (HasCaption(w)) {
        DrawCaption(dc, w);
        r.Top += f.CaptionHeight;
    }
    if (TMenu* bar = FindMenu(w->Menu); bar && w->MenuBarHeight > 0) {
        const TRect place = MenuBarRect(w);
        PaintBar(dc, *bar, LayoutBar(*bar, place.Width()), place.TopLeft(), MenuBarSelection(h));
        r.Top += w->MenuBarHeight;
    }
    // BF_ADJUST shrinks r by the edge drawn, so a static edge asked for as well lands inside this
    // one.
    if (w->ExStyle & WS_EX_CLIENTEDGE) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (w->ExStyle & WS_EX_STATICEDGE) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    ReleaseDC(h, dc);
}

// Runs a message loop of its own until the button is released, Escape is pressed, the capture is
// lost or the window is gone. Handlers run meanwhile and may destroy the window, so inside the
// loop and after it only the handle h is used, looked up anew, and not w.
void TrackCaptionButton(TWindow* w, int hit) {
    const HWND h = w->Handle;
    const auto buttons = CaptionButtons(w);
    auto it = std::find_if(buttons.begin(), buttons.end(), [hit](const auto& b) { return b.Hit == hit; });
    if (it == buttons.end() || !it->Enabled) return;
    const TPoint origin = ScreenOrigin(w);
    // The mouse positions in m.pt are screen coordinates, so the button's rectangle is moved there
    // once.
    const TRect screen = RectOffset(it->Rect, origin.x, origin.y);
    auto show = [&](bool pressed) {
        TWindow* cur = Find(h);
        if (!cur) return;
        TPressedCaptionButton& now = Pressed();
        // Repaints only on a change, so moves within the button cost no painting.
        if ((now.Window == h) == pressed) return;
        now.Window = pressed ? h : nullptr;
        now.Hit = hit;
        PaintFrameNow(cur);
    };
    show(true);
    SetCapture(h);
    bool act = false;
    TPoint at;
    MSG m;
    while (NextCaptureMessage(h, m)) {
        if (m.message == WM_MOUSEMOVE && m.hwnd == h) {
            show(RectContains(screen, m.pt));
        } else if (m.message == WM_LBUTTONUP && m.hwnd == h) {
            act = RectContains(screen, m.pt);
            at = m.pt;
            break;
        } else if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
            // Leaves act false, so Escape ends the press without a command.
            break;
        } else if (m.message < WM_MOUSEFIRST || m.message > WM_MOUSELAST) {
            // Other messages go on as usual, so painting and timers keep working during the press.
            // Mouse messages not handled above are dropped.
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        if (!Find(h)) break;
    }
    // Another window may have taken the capture meanwhile, and it must keep it.
    if (GetCapture() == h) ReleaseCapture();
    show(false);
    // For a destroyed window show returns early, so its entry is cleared here.
    if (Pressed().Window == h) Pressed().Window = nullptr;
    // The command comes last, once the capture is released and the button drawn up again, because
    // its handler may close the window. It follows the current style: a window maximised by now
    // gets SC_RESTORE.
    if (act)
        if (TWindow* cur = Find(h)) SendMessageA(h, WM_SYSCOMMAND, CommandOf(cur, hit), PointToLParam(at));
}

void FrameFocusChanged(HWND oldFocus, HWND newFocus) {
    // Collects the captioned child windows around the old and the new focus, each once. The walk
    // stops at the first window that is not a child, so top-level captions are not touched.
    std::vector<TWindow*> captioned;
    for (HWND h : {oldFocus, newFocus})
        for (TWindow* a = Find(h); a && a->IsChild(); a = a->Parent)
            if (HasCaption(a) && std::find(captioned.begin(), captioned.end(), a) == captioned.end())
                captioned.push_back(a);
    for (TWindow* c : captioned) {
        // When the focus moves from panel A to panel B, A turns inactive and B active, while a
        // captioned parent of both still contains the focus and is not repainted.
        const bool active = Inside(c, newFocus);
        if (c->FrameActive == active) continue;
        c->FrameActive = active;
        InvalidateFrame(c);
    }
}

}  // namespace tamarin::user_internal
