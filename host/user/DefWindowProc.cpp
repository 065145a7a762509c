// The default handling of messages.
#include <cstring>

#include "host/gdi/Shapes.h"
#include "host/system/ScreenSaver.h"
#include "host/system/Sound.h"
#include "host/user/DropFiles.h"
#include "host/user/Frame.h"
#include "host/user/Input.h"
#include "host/user/MenuObject.h"
#include "host/user/NonClient.h"
#include "host/user/Paint.h"
#include "host/user/SessionState.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace {

// Relies on the sizing codes being consecutive from HTLEFT to HTBOTTOMRIGHT, so one range covers
// the four edges and four corners. The WM_NCLBUTTONDOWN branch does arithmetic on the same order.
bool IsSizingHit(int hit) { return hit >= HTLEFT && hit <= HTBOTTOMRIGHT; }

bool IsCaptionButton(int hit) { return hit == HTCLOSE || hit == HTMINBUTTON || hit == HTMAXBUTTON || hit == HTHELP; }

// Alt pressed and released with no other key between opens the menu bar.
struct TAltKey : TSessionEntry {
    // Set by the first WM_SYSKEYDOWN of Alt, cleared by another key going down, and consumed by
    // WM_SYSKEYUP. Only key messages that reach DefWindowProcA change it.
    bool Alone = false;
};

bool& AltAlone() { return SessionEntry<TAltKey>().Alone; }

HWND RootOf(TWindow* w) {
    TWindow* top = TopLevelOf(w);
    return top ? top->Handle : nullptr;
}

UINT CursorOfHit(int hit) {
    switch (hit) {
        case HTLEFT: case HTRIGHT: return IDC_SIZEWE;
        case HTTOP: case HTBOTTOM: return IDC_SIZENS;
        case HTTOPLEFT: case HTBOTTOMRIGHT: return IDC_SIZENWSE;
        case HTTOPRIGHT: case HTBOTTOMLEFT: return IDC_SIZENESW;
        default: return IDC_ARROW;
    }
}

bool IsButtonDown(UINT msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_NCLBUTTONDOWN ||
           msg == WM_NCRBUTTONDOWN || msg == WM_NCMBUTTONDOWN;
}

// TRUE means the cursor is settled, which also stops a child that asked this window first; FALSE
// leaves the choice open to it.
LRESULT SetCursorDefault(TWindow* w, WPARAM wParam, LPARAM lParam) {
    // The hit code needs its sign back because HTERROR is negative: a low word of 0xFFFE becomes
    // -2 here, where a plain LOWORD would give 65534 and miss the HTERROR test below.
    const int hit = SHORT(LOWORD(std::uintptr_t(lParam)));
    const UINT mouseMsg = HIWORD(std::uintptr_t(lParam));
    // A child lets its parent decide first.
    const HWND h = w->Handle;
    if (w->Parent != State().Desktop && (w->Style & WS_CHILD)) {
        if (Send(w->Parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
        // The parent's handler may have destroyed this window, so it is looked up again by the
        // handle saved above. If it is gone, TRUE ends the search with nothing left to set.
        if (!(w = Find(h))) return TRUE;
    }
    if (hit == HTERROR) {
        if (IsButtonDown(mouseMsg)) {
            MessageBeep(0);
            // A disabled window with an enabled popup brings the popup forward.
            if (HWND popup = GetWindow(w->Handle, GW_ENABLEDPOPUP)) SetActiveWindow(popup);
        }
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return FALSE;
    }
    if (hit == HTCLIENT) {
        // The class cursor of the window the mouse is in (wParam): a child
        // asks its parent first, and the parent's own class cursor is not
        // the child's.
        const TWindow* under = Find(reinterpret_cast<HWND>(wParam));
        const HCURSOR cursor = (under ? under : w)->Class->Cursor;
        // A class without a cursor leaves the current one showing, so a program that sets its own
        // is not overridden.
        if (!cursor) return FALSE;
        SetCursor(cursor);
        return TRUE;
    }
    SetCursor(LoadCursorA(nullptr, CursorOfHit(hit)));
    return TRUE;
}

// Mouse and keyboard branches of DefWindowProcA send their intent as WM_SYSCOMMAND instead of
// acting directly. A window procedure can thus intercept a close, move or menu command before it
// arrives here.
LRESULT SysCommand(TWindow* w, WPARAM wParam, LPARAM lParam) {
    const HWND h = w->Handle;
    // The low four bits carry a detail, not the command: a caption drag sends SC_MOVE | HTCAPTION,
    // 0xF010 | 2 = 0xF012, and the mask brings it back to SC_MOVE.
    switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            if (!(w->Class->Style & CS_NOCLOSE)) SendMessageA(h, WM_CLOSE, 0, 0);
            return 0;
        case SC_MINIMIZE: ShowWindow(h, SW_MINIMIZE); return 0;
        case SC_MAXIMIZE: ShowWindow(h, SW_MAXIMIZE); return 0;
        case SC_RESTORE: ShowWindow(h, SW_RESTORE); return 0;
        case SC_SCREENSAVE: ScreenSaverService().Start(); return 0;
        case SC_MOVE:
        case SC_SIZE: {
            TPoint start;
            GetCursorPos(&start);
            // A nonzero lParam is the point where the button went down, which the cursor may have
            // left by now; zero keeps the current cursor position.
            if (lParam) start = LParamToPoint(lParam);
            // The unmasked wParam is passed on, since its low bits say which edge or corner is
            // being dragged.
            TrackSizeMove(w, UINT(wParam), start);
            return 0;
        }
        case SC_KEYMENU:
            // Alt, F10 (key 0), Alt+Space and Alt+letter: the menus of the top-level window.
            if (!w->IsChild())
                TrackMenuBarByKey(h, char32_t(lParam));
            else if (HWND root = RootOf(w))
                SendMessageA(root, WM_SYSCOMMAND, wParam, lParam);
            return 0;
        case SC_MOUSEMENU: {
            const TPoint pt = LParamToPoint(lParam);
            // SC_MOUSEMENU carries only the point, so the hit test is repeated to tell the system
            // menu from the menu bar.
            const int hit = FrameHitTest(w, pt);
            if (hit == HTSYSMENU) TrackSystemMenu(h);
            else if (hit == HTMENU) TrackMenuBarByMouse(h, pt);
            return 0;
        }
        default: return 0;
    }
}

}  // namespace

// Handlers run by the sends below can destroy the window. A branch that still needs w after such a
// send must look it up again from hwnd, and a handle that no longer resolves ends the message with
// 0.
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWindow* w = Find(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_NCCREATE: {
            auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            // A null name leaves Text as it was. The TRUE that follows matters as well, because
            // FALSE from WM_NCCREATE makes window creation fail.
            if (cs && cs->lpszName) w->Text = cs->lpszName;
            return TRUE;
        }
        case WM_NCCALCSIZE: {
            TRect* r = reinterpret_cast<TRect*>(lParam);  // rgrc[0] of NCCALCSIZE_PARAMS alike
            if (!r) return 0;
            // Cleared before the early return and the menu test, so a window that is minimized or
            // has lost its menu keeps no stale height for FrameHitTest to use.
            w->MenuBarHeight = 0;
            // A minimized window gets an empty client area at its top left corner.
            if (w->Style & WS_MINIMIZE) {
                *r = {r->Left, r->Top, r->Left, r->Top};
                return 0;
            }
            // Copied because r is overwritten with the client rectangle next, while the menu bar
            // is laid out against the outer width.
            const TRect window = *r;
            *r = ClientFromWindowRect(window, w->Style, w->ExStyle);
            if (TMenu* bar = w->IsChild() ? nullptr : FindMenu(w->Menu)) {
                const TFrameInsets f = FrameInsets(w->Style, w->ExStyle);
                // The bar spans the window between its outer borders, ignoring inner edges and
                // scroll bars: a 300 pixel window with a border of 4 gives it 292.
                w->MenuBarHeight = LayoutBar(*bar, window.Width() - 2 * f.Border).Height;
                // The minimum stops a tall bar from pushing the top past the bottom. With Top 40,
                // Bottom 50 and a bar of 19, Top becomes 50 and the client height 0, not -9.
                r->Top = std::min(r->Top + w->MenuBarHeight, r->Bottom);
            }
            return 0;
        }
        case WM_NCPAINT: DrawNonClient(w); return 0;
        case WM_NCHITTEST: return FrameHitTest(w, LParamToPoint(lParam));
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            w->Text = text ? text : "";
            if (HasCaption(w)) InvalidateFrame(w);
            // The observer hears only about direct children of the desktop; a control changing its
            // text goes unreported.
            if (w->Parent == State().Desktop && State().Observer) State().Observer->TopLevelTextChanged(hwnd);
            return TRUE;
        }
        case WM_GETTEXT: {
            char* buffer = reinterpret_cast<char*>(lParam);
            const int max = int(wParam);
            if (!buffer || max <= 0) return 0;
            // One byte is kept for the terminating zero. With a text of 5 bytes and max 4, three
            // are copied and 3 is returned.
            const int n = std::min(int(w->Text.size()), max - 1);
            std::memcpy(buffer, w->Text.data(), std::size_t(n));
            buffer[n] = '\0';
            return n;
        }
        // The length excludes the terminating zero, so a caller sizing a buffer for WM_GETTEXT
        // must add one.
        case WM_GETTEXTLENGTH: return LRESULT(w->Text.size());
        case WM_CLOSE: DestroyWindow(hwnd); return 0;
        // Nobody took the drop: free it.
        case WM_DROPFILES: DragFinish(reinterpret_cast<HDROP>(wParam)); return 0;
        case WM_SYSCOMMAND: return SysCommand(w, wParam, lParam);
        case WM_PAINT: {
            // The empty paint is needed: BeginPaint validates the update region, and without that
            // WM_PAINT would keep coming back.
            PAINTSTRUCT ps;
            if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            // FALSE reports that the background was not erased, leaving it to the window's own
            // painting.
            if (!w->Class->Background || !dc) return FALSE;
            const TRect client{0, 0, w->Client.Width(), w->Client.Height()};
            FillRect(dc, &client, w->Class->Background);
            return TRUE;
        }
        case WM_SETCURSOR: return SetCursorDefault(w, wParam, lParam);
        case WM_MOUSEACTIVATE:
            if (w->Parent != State().Desktop && (w->Style & WS_CHILD)) {
                // Any nonzero answer from the parent is final. If the parent's handler destroyed
                // this window instead, the click is swallowed and nothing is activated.
                if (LRESULT r = Send(w->Parent, WM_MOUSEACTIVATE, wParam, lParam)) return r;
                if (!Find(hwnd)) return MA_NOACTIVATEANDEAT;
            }
            return MA_ACTIVATE;
        case WM_ACTIVATE:
            // The high word is nonzero for a minimized window, which becomes active without taking
            // the focus.
            if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(hwnd);
            return 0;
        case WM_NCACTIVATE:
            // The frame is redrawn only when its state really changes, so repeated messages cost
            // no repaint. TRUE lets the activation change go ahead.
            if (w->FrameActive != (wParam != 0)) {
                w->FrameActive = wParam != 0;
                InvalidateFrame(w);
            }
            return TRUE;
        case WM_WINDOWPOSCHANGING: {
            auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
            // Track limits apply to windows with a sizing frame and to plain overlapped ones.
            // Popups and children without that frame, and minimized windows, keep whatever size
            // was asked for.
            if (pos && !(pos->flags & SWP_NOSIZE) && !(w->Style & WS_MINIMIZE) &&
                ((w->Style & WS_THICKFRAME) || !(w->Style & (WS_POPUP | WS_CHILD)))) {
                const MINMAXINFO mmi = QueryMinMaxInfo(w);
                // std::clamp requires its low bound not to exceed the high one, hence the inner
                // minimum: a minimum of 112 with a maximum of 100 clamps to exactly 100.
                pos->cx = std::clamp(pos->cx, std::min(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x), mmi.ptMaxTrackSize.x);
                pos->cy = std::clamp(pos->cy, std::min(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y), mmi.ptMaxTrackSize.y);
            }
            return 0;
        }
        case WM_WINDOWPOSCHANGED: {
            const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
            if (!pos) return 0;
            // WM_MOVE and WM_SIZE are derived here, so a procedure that handles
            // WM_WINDOWPOSCHANGED without passing it on receives neither from this path.
            if (!(pos->flags & SWP_NOCLIENTMOVE))
                SendMessageA(hwnd, WM_MOVE, 0,
                             PointToLParam({w->Rect.Left + w->Client.Left, w->Rect.Top + w->Client.Top}));
            if ((w = Find(hwnd)) && !(pos->flags & SWP_NOCLIENTSIZE)) {
                const UINT kind = (w->Style & WS_MINIMIZE) ? SIZE_MINIMIZED
                                  : (w->Style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                              : SIZE_RESTORED;
                SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(w->Client.Width(), w->Client.Height()));
            }
            return 0;
        }
        case WM_NCLBUTTONDOWN:
            if (w->IsChild() && HasCaption(w) && (wParam == HTCAPTION || IsSizingHit(int(wParam)))) {
                // A floating child comes forward and takes the focus, as a window does.
                SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                // The focus is left alone when the child or one of its descendants already has it,
                // so dragging the caption does not take it from an inner control.
                if (GetFocus() != hwnd && !IsChild(hwnd, GetFocus())) SetFocus(hwnd);
                if (!(w = Find(hwnd))) return 0;
            }
            // A sizing hit is turned into the matching WMSZ code by its distance from HTLEFT:
            // HTBOTTOMRIGHT gives 17 - 10 + 1 = 8, WMSZ_BOTTOMRIGHT. Hits outside these groups,
            // such as HTBORDER, do nothing.
            if (IsCaptionButton(int(wParam))) TrackCaptionButton(w, int(wParam));
            else if (wParam == HTMENU || wParam == HTSYSMENU) SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
            else if (wParam == HTCAPTION) SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE | UINT(HTCAPTION), lParam);
            else if (IsSizingHit(int(wParam)))
                SendMessageA(hwnd, WM_SYSCOMMAND, SC_SIZE | (wParam - HTLEFT + WMSZ_LEFT), lParam);
            return 0;
        case WM_NCLBUTTONUP:
            // The caption buttons act on release over them.
            if (wParam == HTCLOSE) SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
            else if (wParam == HTMINBUTTON) SendMessageA(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
            else if (wParam == HTMAXBUTTON)
                SendMessageA(hwnd, WM_SYSCOMMAND, (w->Style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
            else if (wParam == HTHELP) SendMessageA(hwnd, WM_SYSCOMMAND, SC_CONTEXTHELP, lParam);
            return 0;
        // Double-clicking the caption needs WS_MAXIMIZEBOX and undoes a maximized or minimized
        // state before it would maximize.
        case WM_NCLBUTTONDBLCLK:
            if (wParam == HTCAPTION && (w->Style & WS_MAXIMIZEBOX))
                SendMessageA(hwnd, WM_SYSCOMMAND, (w->Style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE,
                             lParam);
            else if (wParam == HTSYSMENU)
                SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
            return 0;
        case WM_SYSKEYDOWN:
            // An auto-repeated Alt leaves the flag untouched. Otherwise holding Alt, pressing
            // another key and letting Alt repeat would count as Alt alone again.
            if (wParam != VK_MENU) AltAlone() = false;
            else if (!(lParam & KF_REPEAT_BIT)) AltAlone() = true;
            if (wParam == VK_F4 && (lParam & KF_ALTDOWN_BIT) && w->Parent == State().Desktop)
                SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        case WM_KEYDOWN: AltAlone() = false; return 0;
        case WM_SYSKEYUP:
            // F10 opens the bar regardless of the flag. The flag is cleared before the send, as
            // menu tracking may run for a long time inside it.
            if ((wParam == VK_MENU && AltAlone()) || wParam == VK_F10) {
                AltAlone() = false;
                SendMessageA(hwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
            }
            return 0;
        case WM_SYSCHAR:
            // Characters below space are left out, so Alt+Enter (13) does not start a menu search,
            // while Alt+F passes its letter on as lParam.
            if ((lParam & KF_ALTDOWN_BIT) && wParam >= ' ')
                SendMessageA(hwnd, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
            return 0;
        case WM_MOUSEWHEEL:
            // An unhandled wheel message climbs parent by parent through this same branch until a
            // handler takes it or a top-level window is reached.
            if (w->Parent != State().Desktop && (w->Style & WS_CHILD))
                return Send(w->Parent, WM_MOUSEWHEEL, wParam, lParam);
            return 0;
        case WM_CANCELMODE:
            // Capture held by another window is not this one's to release.
            if (State().Capture == hwnd) ReleaseCapture();
            return 0;
        case WM_QUERYENDSESSION:
        case WM_QUERYOPEN: return TRUE;
        default: return 0;
    }
}

}  // namespace tamarin
