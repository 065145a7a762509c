// Focus and activation.
#include "host/user/Input.h"
#include "host/user/NonClient.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace {

// Siblings are ordered front to back with topmost windows first. For T1, T2, A, B with T1 and T2
// topmost, an ordinary window is at the top only as A, index 2; a topmost one must be index 0.
bool AtTopOfBand(const TWindow* w) {
    const auto& sib = w->Parent->Children;
    std::size_t band = 0;
    if (!(w->ExStyle & WS_EX_TOPMOST))
        while (band < sib.size() && (sib[band]->ExStyle & WS_EX_TOPMOST)) ++band;
    return band < sib.size() && sib[band] == w;
}

// Accepts a null w, so an owner can be passed without a check.
bool CanActivate(const TWindow* w, const TWindow* except) {
    return w && w != except && !w->Destroying && (w->Style & WS_VISIBLE) && !(w->Style & WS_DISABLED) &&
           !(w->Style & WS_MINIMIZE) && !(w->ExStyle & WS_EX_NOACTIVATE);
}

}  // namespace

namespace user_internal {

void ChangeFocus(HWND to) {
    TUserState& s = State();
    HWND old = s.Focus;
    if (old == to) return;
    if (TWindow* ow = Find(old)) {
        Send(ow, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
        // During WM_KILLFOCUS the old window is still recorded as focused, so a different value
        // here means a nested change that must win.
        if (s.Focus != old) return;  // the handler moved the focus itself
    }
    // Looked up only now because the handler may have destroyed the target; the focus then ends up
    // null.
    TWindow* w = Find(to);
    s.Focus = w ? to : nullptr;
    FrameFocusChanged(old, s.Focus);
    if (w) Send(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(Find(old) ? old : nullptr), 0);
}

void Activate(TWindow* w, UINT how) {
    TUserState& s = State();
    const HWND h = w ? w->Handle : nullptr;
    const HWND old = s.Active;
    if (old == h) return;
    // Raising comes first and uses SWP_NOACTIVATE, which keeps it from activating the window by
    // itself.
    if (w && !AtTopOfBand(w)) {
        SetWindowPosOf(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (s.Active != old) return;  // activation happened meanwhile
    }
    if (TWindow* ow = Find(old)) {
        Send(ow, WM_NCACTIVATE, FALSE, 0);
        if ((ow = Find(old)))
            Send(ow, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, (ow->Style & WS_MINIMIZE) ? 1 : 0),
                 reinterpret_cast<LPARAM>(h));
        // A focus inside the window losing activation is dropped, so that window no longer gets
        // the keys.
        if (TWindow* fw = Find(s.Focus); fw && TopLevelOf(fw) == Find(old)) ChangeFocus(nullptr);
    }
    w = Find(h);
    // Recorded before WM_ACTIVATE goes out: the default handler answers with SetFocus, which would
    // call Activate again if it did not find this window already active.
    s.Active = w ? h : nullptr;
    if (w) {
        Send(w, WM_NCACTIVATE, TRUE, 0);
        if ((w = Find(h)))
            Send(w, WM_ACTIVATE, MAKEWPARAM(how, (w->Style & WS_MINIMIZE) ? 1 : 0),
                 reinterpret_cast<LPARAM>(Find(old) ? old : nullptr));
    }
    if (s.Observer) s.Observer->ActiveWindowChanged(s.Active);
}

// Prefers the owner, then the frontmost eligible top-level window, skipping those owned by w. With
// no candidate, Activate receives null and nothing stays active.
void ActivateOtherThan(TWindow* w) {
    TUserState& s = State();
    TWindow* next = nullptr;
    if (CanActivate(w->Owner, w)) next = w->Owner;
    for (TWindow* t : s.Desktop->Children) {
        if (next) break;
        if (CanActivate(t, w) && !(t->Owner == w)) next = t;
    }
    Activate(next, WA_ACTIVE);
}

}  // namespace user_internal

HWND SetFocus(HWND hwnd) {
    TUserState& s = State();
    const HWND old = s.Focus;
    if (!hwnd) {
        ChangeFocus(nullptr);
        return old;
    }
    TWindow* w = Find(hwnd);
    if (!w || w == s.Desktop || !IsEnabledChain(w) || w->Destroying) return nullptr;
    if (old == hwnd) return old;
    TWindow* top = TopLevelOf(w);
    // The focus belongs inside the active window, so the top-level window is activated first. Its
    // handlers may destroy hwnd, hence the lookup afterwards.
    if (s.Active != top->Handle) {
        if ((top->Style & WS_DISABLED)) return nullptr;
        Activate(top, WA_ACTIVE);
        if (!Find(hwnd)) return old;
    }
    ChangeFocus(hwnd);
    // The previous window is reported only if it survived the handlers.
    return Find(old) ? old : nullptr;
}

HWND GetFocus() { return State().Focus; }

HWND SetActiveWindow(HWND hwnd) {
    TUserState& s = State();
    const HWND old = s.Active;
    TWindow* top = TopLevelOf(Find(hwnd));
    if (!top || (top->Style & WS_DISABLED) || top->Destroying) return nullptr;
    Activate(top, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() { return State().Active; }

BOOL SetForegroundWindow(HWND hwnd) {
    TWindow* top = TopLevelOf(Find(hwnd));
    if (!top || (top->Style & WS_DISABLED) || top->Destroying) return FALSE;
    // Activate returns at once for a window that is already active, without raising it, so the
    // order is checked separately below.
    Activate(top, WA_ACTIVE);
    if (!AtTopOfBand(top)) SetWindowPosOf(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

HWND GetForegroundWindow() { return State().Active; }

}  // namespace tamarin
