/*
 * Reserves and paints a three-pixel border in an edit's non-client area. Dispatch lets the edit
 * handle a message first, then does its own part: WM_NCCALCSIZE makes the room, and the mouse,
 * focus and WM_NCPAINT cases paint into it. FMouseInside is kept here, while the enabled and
 * design states are asked of the edit when they are needed.
 */
#include "controls/KELOfficeBorder.h"

#include "host/gdi/DeviceContext.h"
#include "host/gdi/Edges.h"
#include "host/gdi/GdiObjects.h"
#include "host/gdi/GraphicsObjects.h"
#include "host/gdi/Rects.h"
#include "host/gdi/Regions.h"
#include "host/gdi/Shapes.h"
#include "host/gdi/Text.h"
#include "host/user/Paint.h"
#include "host/user/Windows.h"
#include "host/vcl/Screen.h"

namespace tamarin {

namespace {
constexpr int kBorder = 3;
}

void TKELOfficeBorder::Setup() {
    FEdit.SetAutoSize(false);
    FEdit.SetCtl3D(false);
    FEdit.SetBorderStyle(bsNone);
    FEdit.SetHeight(19);
}

// Measures the font on a screen DC, so the edit needs no window yet. The 6 is the border above and
// below the text: a tmHeight of 13 gives 19, the height Setup starts from.
void TKELOfficeBorder::AdjustHeight() {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FEdit.Font()->Handle());
    TEXTMETRIC tm;
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    FEdit.SetHeight(tm.tmHeight + 6);
}

void TKELOfficeBorder::Loaded() {
    if (!FEdit.Designing()) AdjustHeight();
}

bool TKELOfficeBorder::HotWhen(bool focused) const {
    if (FEdit.Designing()) return FEdit.Enabled();
    return focused || (FMouseInside && !FSameKind(Screen->ActiveControl()));
}

void TKELOfficeBorder::PaintBorderWhen(bool focused, HRGN clip) {
    if (!FEdit.HandleAllocated()) return;
    const HWND h = FEdit.Handle();
    HDC dc = GetWindowDC(h);
    if (!dc) return;
    TRect window;
    GetWindowRect(h, &window);
    if (clip) {
        // The clip region and the fallback rectangle are both in screen coordinates, while a
        // window DC starts at the window's corner, so one shift serves both: with the window's
        // left at 100, a clip edge at 103 moves to 3.
        if (SelectClipRgn(dc, clip) == ERROR) {
            HRGN whole = CreateRectRgnIndirect(&window);
            SelectClipRgn(dc, whole);
            DeleteObject(whole);
        }
        OffsetClipRgn(dc, -window.Left, -window.Top);
    }
    TRect r{0, 0, window.Width(), window.Height()};
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    HBRUSH back = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    if (HotWhen(focused)) {
        // BF_ADJUST shrinks r by the one-pixel edge, as InflateRect does in the other branch, so
        // the two inner rings land in the same place, hot or idle.
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    } else {
        FrameRect(dc, &r, face);
        InflateRect(&r, -1, -1);
    }
    FrameRect(dc, &r, face);
    InflateRect(&r, -1, -1);
    FrameRect(dc, &r, back);
    DeleteObject(face);
    DeleteObject(back);
    ReleaseDC(h, dc);
}

bool TKELOfficeBorder::Dispatch(TMessage& Message, const std::function<void(TMessage&)>& inheritedDispatch) {
    switch (Message.Msg) {
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            inheritedDispatch(Message);
            FMouseInside = Message.Msg == CM_MOUSEENTER;
            PaintBorder();
            return true;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            inheritedDispatch(Message);
            if (!FEdit.Designing()) PaintBorderWhen(Message.Msg == WM_SETFOCUS, nullptr);
            return true;
        case CM_ENABLEDCHANGED:
            inheritedDispatch(Message);
            FEdit.SetColor(FEdit.Enabled() ? clWindow : clBtnFace);
            return true;
        case CM_FONTCHANGED:
            inheritedDispatch(Message);
            if (!(FEdit.Designing() && FEdit.Loading())) AdjustHeight();
            return true;
        case WM_NCCALCSIZE: {
            inheritedDispatch(Message);
            if (auto* r = reinterpret_cast<TRect*>(Message.LParam)) {
                InflateRect(r, -kBorder, -kBorder);
                // A window 4 pixels wide would go from 0..4 to 3..1; the right edge is pulled back
                // to 3, which leaves an empty client area.
                if (r->Right < r->Left) r->Right = r->Left;
                if (r->Bottom < r->Top) r->Bottom = r->Top;
            }
            return true;
        }
        case WM_NCPAINT:
            inheritedDispatch(Message);
            // 1 asks for the whole frame.
            PaintBorder(Message.WParam > 1 ? reinterpret_cast<HRGN>(Message.WParam) : nullptr);
            return true;
        default: return false;
    }
}

}  // namespace tamarin
