// The move and size loop of SC_MOVE and SC_SIZE: a press on the caption or
// a sizing edge drags the window until the button is released, as the
// platform does it, with its own message loop.
#include <algorithm>
#include <cstdint>

#include "host/user/Input.h"
#include "host/user/MessageQueue.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace user_internal {

void TrackSizeMove(TWindow* w, UINT command, TPoint start) {
    const HWND h = w->Handle;
    if ((w->Style & (WS_MAXIMIZE | WS_MINIMIZE)) || !IsVisibleChain(w)) return;
    const bool moving = (command & 0xFFF0) == SC_MOVE;
    const UINT edge = command & 0x000F;  // WMSZ_ code of SC_SIZE
    if (!moving && (edge < WMSZ_LEFT || edge > WMSZ_BOTTOMRIGHT)) return;
    if (!moving && !(w->Style & WS_THICKFRAME)) return;
    const TRect startRect = w->Rect;  // parent coordinates
    const MINMAXINFO mmi = QueryMinMaxInfo(w);
    if (!(w = Find(h))) return;
    SendMessageA(h, WM_ENTERSIZEMOVE, 0, 0);
    SetCapture(h);
    const bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    const bool right = edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
    const bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    const bool bottom = edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;

    // A child follows the pointer only as far as its parent's client area.
    TRect limit{-kMaxScreenCoord, -kMaxScreenCoord, kMaxScreenCoord, kMaxScreenCoord};
    if (w->IsChild() && w->Parent) {
        const TPoint o = ClientOrigin(w->Parent);
        limit = RectOffset({0, 0, w->Parent->Client.Width(), w->Parent->Client.Height()}, o.x, o.y);
    }
    start = ClampPoint(start);
    TPoint at = start;  // where the drag stands: the pointer, or moved by the arrow keys
    auto follow = [&](TPoint p) {
        p.x = std::clamp(p.x, limit.Left, std::max(limit.Left, limit.Right - 1));
        p.y = std::clamp(p.y, limit.Top, std::max(limit.Top, limit.Bottom - 1));
        at = p;
        const int dx = p.x - start.x, dy = p.y - start.y;
        TRect r = startRect;
        if (moving) {
            r = RectOffset(r, dx, dy);
            SendMessageA(h, WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
            SetWindowPos(h, nullptr, r.Left, r.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
        auto span = [](int v, int lo, int hi) { return std::clamp(v, std::min(lo, hi), hi); };
        if (left) r.Left = r.Right - span(r.Width() - dx, mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x);
        if (right) r.Right = r.Left + span(r.Width() + dx, mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x);
        if (top) r.Top = r.Bottom - span(r.Height() - dy, mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y);
        if (bottom) r.Bottom = r.Top + span(r.Height() + dy, mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y);
        SendMessageA(h, WM_SIZING, edge, reinterpret_cast<LPARAM>(&r));
        SetWindowPos(h, nullptr, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    };

    // The loop ends on release, Escape (back to the start), loss of the
    // capture, or when nothing could ever arrive (no message and no backend
    // wait hook to deliver one).
    MSG m;
    while (NextCaptureMessage(h, m)) {
        if (m.message == WM_MOUSEMOVE && m.hwnd == h) {
            follow(m.pt);
        } else if (m.message == WM_LBUTTONUP && m.hwnd == h) {
            follow(m.pt);
            break;
        } else if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
            SetWindowPos(h, nullptr, startRect.Left, startRect.Top, startRect.Width(), startRect.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        } else if (m.message == WM_KEYDOWN && m.wParam == VK_RETURN) {
            break;
        } else if (m.message == WM_KEYDOWN && m.wParam >= VK_LEFT && m.wParam <= VK_DOWN) {
            // The keyboard moves (or sizes) in steps of 8 pixels.
            const int step = 8;
            TPoint p = at;
            if (m.wParam == VK_LEFT) p.x -= step;
            if (m.wParam == VK_RIGHT) p.x += step;
            if (m.wParam == VK_UP) p.y -= step;
            if (m.wParam == VK_DOWN) p.y += step;
            follow(p);
        } else if (m.message < WM_MOUSEFIRST || m.message > WM_MOUSELAST) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        if (!Find(h)) return;
    }
    if (GetCapture() == h) ReleaseCapture();
    if (Find(h)) SendMessageA(h, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace user_internal

}  // namespace tamarin
