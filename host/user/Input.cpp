// Injected input, its turning into messages, capture, cursor and key state.
#include "host/user/Input.h"

#include <utility>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>

#include "host/core/Clock.h"
#include "host/core/StrUtils.h"
#include "host/system/Sound.h"
#include "host/user/Frame.h"
#include "host/user/InputQueue.h"
#include "host/user/MessageQueue.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace {

enum class TEventKind { Move, Down, Up, Wheel, KeyDown, KeyUp, Char };

struct TInputEvent {
    TEventKind Kind = TEventKind::Move;
    TInputButton Button = TInputButton::Left;
    TPoint Pt;
    int Delta = 0;
    UINT Vk = 0;
    bool Repeat = false;
    char32_t Ch = 0;
    DWORD Time = 0;
    // Identifies the event while the queue shifts around it; PeekInput finds it again by this
    // number.
    std::uint64_t Seq = 0;
    // Raw as injected, Cooking while its handlers run, Done once Msg is settled. An event goes
    // through these once, so its side effects are not repeated when it is peeked at again.
    enum { Raw, Cooking, Done } Stage = Raw;
    std::optional<MSG> Msg;  // once done: the message, or none
};

// The press that a following one may complete to a double click.
struct TLastPress {
    bool Valid = false;
    TInputButton Button = TInputButton::Left;
    HWND Window = nullptr;
    bool NonClient = false;
    DWORD Time = 0;
    TPoint Pt;
};

// Two clocks run here: Async and Cursor change at the moment of injection, Sync when the event is
// turned into a message. Code handling a message therefore sees the keys as they were at that
// point of the input stream, even if more input is already waiting.
struct TInputState {
    std::deque<TInputEvent> Queue;
    std::array<BYTE, 256> Sync{};   // 0x80 down, 0x01 toggled
    std::array<BYTE, 256> Async{};  // 0x80 down, 0x01 pressed since the last GetAsyncKeyState
    TPoint Cursor;                  // where the pointer is now
    TLastPress Last;
    HCURSOR Shape = nullptr;
    TKeyTranslation Translation = TKeyTranslation::Full;
    std::uint64_t NextSeq = 1;
    HWND LeaveWindow = nullptr;  // mouse-leave tracking
    bool LeaveNonClient = false;
    // Where the pointer was last found: window and whether over its frame.
    HWND Under = nullptr;
    bool UnderNonClient = false;
};

TInputState& In() {
    static TInputState s;
    return s;
}

DWORD Now() { return GetTickCount(); }

void Push(TInputEvent e) {
    e.Time = Now();
    e.Seq = In().NextSeq++;
    In().Queue.push_back(std::move(e));
}

UINT ButtonVk(TInputButton b) {
    return b == TInputButton::Left ? VK_LBUTTON : b == TInputButton::Right ? VK_RBUTTON : VK_MBUTTON;
}

// The generic key of a left/right variant.
UINT GenericKey(UINT vk) {
    switch (vk) {
        case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
        case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
        case VK_LMENU: case VK_RMENU: return VK_MENU;
        default: return vk;
    }
}

// Judged on the left/right variant: right Ctrl and right Alt count as extended, right Shift does
// not.
bool IsExtendedKey(UINT vk) {
    switch (vk) {
        case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_UP: case VK_RIGHT:
        case VK_DOWN: case VK_INSERT: case VK_DELETE: case VK_DIVIDE: case VK_NUMLOCK: case VK_RCONTROL:
        case VK_RMENU: case VK_LWIN: case VK_RWIN: case VK_APPS: case VK_SNAPSHOT:
            return true;
        default:
            return false;
    }
}

void SetDown(std::array<BYTE, 256>& keys, UINT vk, bool down, bool toggle) {
    BYTE& k = keys[vk & 0xFF];
    if (down) {
        // The toggle flips on the way from up to down, so auto-repeat leaves it alone. From 0x00 a
        // press gives 0x81, a repeat 0x81, the release 0x01 and the next press 0x80.
        if (toggle && !(k & 0x80)) k ^= 0x01;
        k |= 0x80;
    } else {
        k &= BYTE(~0x80);
    }
}

// Applies a key press or release to a key-state table, for the variant and
// its generic key (the generic key is down while either variant is).
void ApplyKey(std::array<BYTE, 256>& keys, UINT vk, bool down, bool toggle) {
    const UINT generic = GenericKey(vk);
    SetDown(keys, vk, down, toggle);
    if (generic != vk) {
        const UINT left = generic == VK_SHIFT ? VK_LSHIFT : generic == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
        // Relies on each right variant's code following its left one (VK_LSHIFT 0xA0, VK_RSHIFT
        // 0xA1). With both Shifts held, releasing the left one leaves VK_SHIFT down because the
        // right is still found here.
        const bool any = (keys[left] & 0x80) || (keys[left + 1] & 0x80);
        SetDown(keys, generic, down || any, toggle);
    }
}

bool Down(UINT vk) { return (In().Sync[vk & 0xFF] & 0x80) != 0; }

// Read from Sync, so the flags describe the buttons and keys as of this event. CookMouse applies a
// press first, which is why a WM_LBUTTONDOWN carries MK_LBUTTON and the matching WM_LBUTTONUP does
// not.
WPARAM MouseKeyFlags() {
    WPARAM f = 0;
    if (Down(VK_LBUTTON)) f |= MK_LBUTTON;
    if (Down(VK_RBUTTON)) f |= MK_RBUTTON;
    if (Down(VK_MBUTTON)) f |= MK_MBUTTON;
    if (Down(VK_SHIFT)) f |= MK_SHIFT;
    if (Down(VK_CONTROL)) f |= MK_CONTROL;
    return f;
}

// WM_MOUSEMOVE, WM_xBUTTONDOWN, WM_xBUTTONUP (client form) of an event.
UINT ClientMessageOf(const TInputEvent& e) {
    if (e.Kind == TEventKind::Move) return WM_MOUSEMOVE;
    const UINT base = e.Button == TInputButton::Left ? WM_LBUTTONDOWN
                      : e.Button == TInputButton::Right ? WM_RBUTTONDOWN
                                                         : WM_MBUTTONDOWN;
    // Each button has three consecutive messages: down, up, double click. For the left one these
    // are 0x201, 0x202 and 0x203.
    return e.Kind == TEventKind::Down ? base : base + 1;
}

// Both families share one order, so the distance carries over: WM_LBUTTONDOWN, one past
// WM_MOUSEMOVE, becomes WM_NCLBUTTONDOWN, one past WM_NCMOUSEMOVE.
constexpr UINT NonClientOf(UINT clientMsg) { return clientMsg - WM_MOUSEMOVE + WM_NCMOUSEMOVE; }

// Has a side effect: a press that completes no pair is stored as the first half of the next one,
// so it must be called once for each press. Over the frame the class needs no CS_DBLCLKS. The
// unsigned time difference stays right when the tick count wraps, and the metrics are full widths,
// hence half to either side.
bool IsDoubleClick(TInputState& in, const TInputEvent& e, TWindow* w, bool nonClient) {
    TLastPress& last = in.Last;
    const bool eligible = nonClient || (w->Class->Style & CS_DBLCLKS);
    const bool dbl = eligible && last.Valid && last.Button == e.Button && last.Window == w->Handle &&
                     last.NonClient == nonClient && e.Time - last.Time <= GetDoubleClickTime() &&
                     std::abs(e.Pt.x - last.Pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                     std::abs(e.Pt.y - last.Pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (dbl)
        last.Valid = false;  // a third press starts over
    else
        last = {true, e.Button, w->Handle, nonClient, e.Time, e.Pt};
    return dbl;
}

// Posts the pending WM_MOUSELEAVE when the pointer is no longer where the
// tracking asked for.
void CheckLeave(TInputState& in) {
    // During a capture the request stays pending, as the place under the pointer is not followed
    // then.
    if (!in.LeaveWindow || State().Capture) return;
    if (in.Under == in.LeaveWindow && in.UnderNonClient == in.LeaveNonClient) return;
    PostMessageA(in.LeaveWindow, in.LeaveNonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    // A request is good for one message; the window has to ask again.
    in.LeaveWindow = nullptr;
}

// Turns a mouse event into its message, or into none. The key state is updated before anything
// else, so that the handlers called below, and later events, see the button even when this event
// yields no message.
std::optional<MSG> CookMouse(TInputState& in, const TInputEvent& e) {
    TUserState& s = State();
    if (e.Kind == TEventKind::Down || e.Kind == TEventKind::Up)
        ApplyKey(in.Sync, ButtonVk(e.Button), e.Kind == TEventKind::Down, true);
    MSG m;
    m.time = e.Time;
    m.pt = e.Pt;
    if (e.Kind == TEventKind::Wheel) {
        // The wheel follows the focus, then the active window, not the window under the pointer.
        // Its position stays in screen coordinates.
        TWindow* w = Find(s.Focus);
        if (!w) w = Find(s.Active);
        if (!w) return std::nullopt;
        m.hwnd = w->Handle;
        m.message = WM_MOUSEWHEEL;
        m.wParam = MAKEWPARAM(int(MouseKeyFlags()), e.Delta);
        m.lParam = PointToLParam(e.Pt);
        return m;
    }
    const UINT clientMsg = ClientMessageOf(e);
    // A captured pointer skips the hit test, WM_SETCURSOR and activation: hit stays HTCLIENT, so
    // the capturing window gets client messages wherever the pointer is.
    TWindow* w = Find(s.Capture);
    int hit = HTCLIENT;
    if (!w) {
        if (!(w = HitWindowAt(e.Pt, hit))) {
            in.Under = nullptr;
            CheckLeave(in);
            return std::nullopt;
        }
        const HWND h = w->Handle;
        Send(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(hit, int(clientMsg)));
        // The handler may have destroyed the window, so w is looked up again by handle before
        // further use. HTERROR still gets its WM_SETCURSOR, but no mouse message.
        if (hit == HTERROR || !(w = Find(h))) return std::nullopt;
        if (e.Kind == TEventKind::Down) {
            TWindow* top = TopLevelOf(w);
            // Only a press on a top-level window that is not yet active asks; further clicks
            // inside the active one skip this.
            if (top && s.Active != top->Handle && !(top->ExStyle & WS_EX_NOACTIVATE)) {
                const LRESULT r = Send(w, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->Handle),
                                       MAKELPARAM(hit, int(clientMsg)));
                if ((r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT) && Find(top->Handle)) Activate(top, WA_CLICKACTIVE);
                // An eaten press yields no message and does not count towards a double click,
                // though Sync already shows the button as down.
                if (r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT) return std::nullopt;
                if (!(w = Find(h))) return std::nullopt;
            }
        }
    }
    const bool nonClient = hit != HTCLIENT;
    // Read afresh, since a handler above may have taken the capture.
    if (!s.Capture) {
        in.Under = w->Handle;
        in.UnderNonClient = nonClient;
        CheckLeave(in);
    }
    UINT msg = nonClient ? NonClientOf(clientMsg) : clientMsg;
    // Adding 2 fits both families, as NonClientOf keeps the distances. IsDoubleClick comes after
    // the Down test so that releases and moves do not disturb the stored press.
    if (e.Kind == TEventKind::Down && IsDoubleClick(in, e, w, nonClient)) msg += 2;  // xBUTTONDBLCLK
    m.hwnd = w->Handle;
    m.message = msg;
    if (nonClient) {
        m.wParam = WPARAM(hit);
        m.lParam = PointToLParam(e.Pt);
    } else {
        TPoint o = ClientOrigin(w);
        m.wParam = MouseKeyFlags();
        // With the client origin at (100, 200) the screen point (110, 220) goes out as (10, 20).
        // Left of or above the client area the values are negative, so receivers must read the
        // halves as signed 16-bit numbers.
        m.lParam = MAKELPARAM(e.Pt.x - o.x, e.Pt.y - o.y);
    }
    return m;
}

std::optional<MSG> CookKey(TInputState& in, const TInputEvent& e) {
    TUserState& s = State();
    MSG m;
    m.time = e.Time;
    m.pt = in.Cursor;
    // Injected text touches no key state. The whole code point travels in wParam, so a character
    // beyond U+FFFF is one message, not a surrogate pair.
    if (e.Kind == TEventKind::Char) {
        TWindow* w = Find(s.Focus);
        const bool sys = !w;
        if (!w) w = Find(s.Active);
        if (!w) return std::nullopt;
        m.hwnd = w->Handle;
        m.message = sys ? WM_SYSCHAR : WM_CHAR;
        m.wParam = WPARAM(e.Ch);
        m.lParam = 1;
        return m;
    }
    const bool down = e.Kind == TEventKind::KeyDown;
    const UINT vk = GenericKey(e.Vk);
    // Must be read before ApplyKey, which overwrites it. It asks for the left or right variant, so
    // pressing right Shift while the left is held is no repeat.
    const bool wasDown = Down(e.Vk);
    ApplyKey(in.Sync, e.Vk, down, true);
    // The release of Alt has already cleared its state by now; the test on vk still makes it a
    // system key.
    const bool alt = vk == VK_MENU || Down(VK_MENU);
    const bool ctrl = Down(VK_CONTROL);
    // Ctrl with Alt, the way AltGr arrives, is ordinary input; F10 is a system key even alone.
    bool sys = (alt && !ctrl) || vk == VK_F10;
    TWindow* w = Find(s.Focus);
    if (!w) {
        // Without a focus window keys go to the active window, and as system keys whatever they
        // are.
        w = Find(s.Active);
        sys = true;
    }
    if (!w) return std::nullopt;
    m.hwnd = w->Handle;
    m.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // The message names the generic key; which side was pressed shows in the extended bit for Ctrl
    // and Alt.
    m.wParam = vk;
    LPARAM l = 1;
    if (IsExtendedKey(e.Vk)) l |= KF_EXTENDED_BIT;
    if (alt && !ctrl) l |= KF_ALTDOWN_BIT;
    // This bit tells that the key was down before the message, so a release sets it too.
    if (!down || wasDown || e.Repeat) l |= KF_REPEAT_BIT;
    if (!down) l |= KF_UP_BIT;
    // Going through 32 bits sign-extends the value, so that a set bit 31 makes lParam negative
    // even where LPARAM has 64 bits.
    m.lParam = LPARAM(std::int32_t(std::uint32_t(l)));
    return m;
}

std::optional<MSG> Cook(TInputState& in, TInputEvent& e) {
    switch (e.Kind) {
        case TEventKind::KeyDown: case TEventKind::KeyUp: case TEventKind::Char: return CookKey(in, e);
        default: return CookMouse(in, e);
    }
}

// A min and max of 0 mean no range at all. The window filter wants the exact handle; children do
// not match.
bool Matches(const MSG& m, HWND filter, UINT min, UINT max) {
    if (filter && m.hwnd != filter) return false;
    if ((min || max) && (m.message < min || m.message > max)) return false;
    return true;
}

}  // namespace

// ---- injection -----------------------------------------------------------

void InjectMouseMove(int x, int y) {
    x = ClampScreen(x);
    y = ClampScreen(y);
    TInputState& in = In();
    in.Cursor = {x, y};
    // Moves not yet turned into messages are coalesced into the latest.
    if (!in.Queue.empty() && in.Queue.back().Kind == TEventKind::Move &&
        in.Queue.back().Stage == TInputEvent::Raw) {
        // The last queued event alone qualifies, so moves do not merge across a press: move, down,
        // move, move ends as three events, the last one holding the newest position.
        in.Queue.back().Pt = {x, y};
        in.Queue.back().Time = Now();
        return;
    }
    TInputEvent e;
    e.Kind = TEventKind::Move;
    e.Pt = {x, y};
    Push(e);
}

static void InjectButton(TInputButton b, int x, int y, bool down) {
    x = ClampScreen(x);
    y = ClampScreen(y);
    TInputState& in = In();
    in.Cursor = {x, y};
    ApplyKey(in.Async, ButtonVk(b), down, false);
    // Records the press for GetAsyncKeyState, so that a click over before the next poll is still
    // seen.
    if (down) in.Async[ButtonVk(b)] |= 0x01;
    TInputEvent e;
    e.Kind = down ? TEventKind::Down : TEventKind::Up;
    e.Button = b;
    e.Pt = {x, y};
    Push(e);
}

void InjectMouseDown(TInputButton button, int x, int y) { InjectButton(button, x, y, true); }
void InjectMouseUp(TInputButton button, int x, int y) { InjectButton(button, x, y, false); }

void InjectMouseWheel(int delta, int x, int y) {
    x = ClampScreen(x);
    y = ClampScreen(y);
    In().Cursor = {x, y};
    TInputEvent e;
    e.Kind = TEventKind::Wheel;
    e.Pt = {x, y};
    e.Delta = delta;
    Push(e);
}

void InjectKeyDown(UINT vk, bool repeat) {
    // The range 1 to 0xFE also keeps the direct index into Async below within bounds.
    if (vk == 0 || vk > 0xFE) return;
    ApplyKey(In().Async, vk, true, false);
    In().Async[vk] |= 0x01;
    TInputEvent e;
    e.Kind = TEventKind::KeyDown;
    e.Vk = vk;
    e.Repeat = repeat;
    Push(e);
}

void InjectKeyUp(UINT vk) {
    if (vk == 0 || vk > 0xFE) return;
    ApplyKey(In().Async, vk, false, false);
    TInputEvent e;
    e.Kind = TEventKind::KeyUp;
    e.Vk = vk;
    Push(e);
}

void InjectText(std::u32string_view text) {
    for (char32_t c : text) {
        // Skips NUL, surrogates and values past the last code point; the rest of the text still
        // goes in.
        if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) continue;
        TInputEvent e;
        e.Kind = TEventKind::Char;
        e.Ch = c;
        Push(e);
    }
}

void InjectText(std::string_view utf8) {
    std::u32string text;
    // The loop has no step of its own: Utf8Next moves pos on.
    for (std::size_t pos = 0; pos < utf8.size();) text.push_back(Utf8Next(utf8, pos));
    InjectText(std::u32string_view(text));
}

void SetLockKeyState(UINT vk, bool on) {
    if (vk != VK_CAPITAL && vk != VK_NUMLOCK && vk != VK_SCROLL) return;
    BYTE& k = In().Sync[vk];
    // Sets the toggle and keeps the down bit, so a key being held stays held. No message results.
    k = BYTE((k & 0x80) | (on ? 1 : 0));
}

void SetKeyTranslation(TKeyTranslation mode) { In().Translation = mode; }
TKeyTranslation GetKeyTranslation() { return In().Translation; }

// ---- the queue's side ----------------------------------------------------

namespace user_internal {

// True also for events that will turn out to give no message, so PeekInput may still return false
// afterwards.
bool HasInput() { return !In().Queue.empty(); }

// Walks the queue from the oldest event and cooks each Raw one before testing it against the
// filter. Events that do not match therefore have their effects on key state and activation too,
// and stay queued with their finished message. With remove false a match stays as well, and the
// next call returns the same message without cooking it again.
bool PeekInput(MSG* out, HWND filter, UINT min, UINT max, bool remove) {
    TInputState& in = In();
    for (std::size_t i = 0; i < in.Queue.size();) {
        TInputEvent& e = in.Queue[i];
        if (e.Stage == TInputEvent::Cooking) {  // an outer call is turning it into a message
            ++i;
            continue;
        }
        if (e.Stage == TInputEvent::Raw) {
            // Cooking sends messages whose handlers may run a nested loop,
            // so the event is found again by its number afterwards.
            e.Stage = TInputEvent::Cooking;
            const std::uint64_t seq = e.Seq;
            // A copy, because handlers may inject or take out events, which would invalidate the
            // reference e.
            TInputEvent copy = e;
            std::optional<MSG> m = Cook(in, copy);
            auto it = std::find_if(in.Queue.begin(), in.Queue.end(), [seq](const auto& q) { return q.Seq == seq; });
            if (it == in.Queue.end()) {
                i = 0;
                continue;
            }
            it->Stage = TInputEvent::Done;
            it->Msg = m;
            // Nested calls may have removed earlier events, so the old index may be off.
            i = std::size_t(it - in.Queue.begin());
        }
        if (!in.Queue[i].Msg) {
            // Dropped even when just peeking, as nothing is there to deliver. The index stays,
            // since the next event has moved into its place.
            in.Queue.erase(in.Queue.begin() + std::ptrdiff_t(i));
            continue;
        }
        const MSG m = *in.Queue[i].Msg;
        if (Matches(m, filter, min, max)) {
            if (remove) in.Queue.erase(in.Queue.begin() + std::ptrdiff_t(i));
            if (out) *out = m;
            return true;
        }
        ++i;
    }
    return false;
}

// The character a key gives on a US layout under the current Sync state, or 0 for none.
char32_t CharOfKey(UINT vk) {
    const bool shift = Down(VK_SHIFT), ctrl = Down(VK_CONTROL), alt = Down(VK_MENU);
    const bool caps = In().Sync[VK_CAPITAL] & 1, numlock = In().Sync[VK_NUMLOCK] & 1;
    if (ctrl && alt) return 0;
    if (ctrl) {
        // Ctrl+A gives 1 and Ctrl+Z 26, whatever Shift and Caps Lock say.
        if (vk >= 'A' && vk <= 'Z') return char32_t(vk - 'A' + 1);
        switch (vk) {
            case VK_OEM_4: return 27;
            case VK_OEM_5: return 28;
            case VK_OEM_6: return 29;
            case VK_BACK: return 127;
            case VK_RETURN: return 10;
            case VK_SPACE: return ' ';
            default: return 0;
        }
    }
    switch (vk) {
        case VK_BACK: return 8;
        case VK_TAB: return 9;
        case VK_RETURN: return 13;
        case VK_ESCAPE: return 27;
        default: break;
    }
    // In this mode printable characters are left to InjectText; translating them here as well
    // would enter them twice. Alt combinations are still translated.
    if (In().Translation == TKeyTranslation::ControlKeysOnly && !alt) return 0;
    // Shift and Caps Lock cancel out: either alone gives 'A', both together 'a'.
    if (vk >= 'A' && vk <= 'Z') return char32_t((shift != caps) ? vk : vk - 'A' + 'a');
    // The string is indexed by digit, so it begins with the sign over 0: Shift+1 picks index 1,
    // '!'.
    if (vk >= '0' && vk <= '9') return shift ? char32_t(U")!@#$%^&*("[vk - '0']) : char32_t(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return numlock ? char32_t('0' + (vk - VK_NUMPAD0)) : 0;
    struct TOem { UINT Vk; char Plain, Shifted; };
    static constexpr TOem oem[] = {
        {VK_SPACE, ' ', ' '},      {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},  {VK_OEM_COMMA, ',', '<'},
        {VK_OEM_MINUS, '-', '_'},  {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},   {VK_OEM_3, '`', '~'},
        {VK_OEM_4, '[', '{'},      {VK_OEM_5, '\\', '|'},    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
        {VK_OEM_102, '\\', '|'},   {VK_MULTIPLY, '*', '*'},  {VK_ADD, '+', '+'},       {VK_SUBTRACT, '-', '-'},
        {VK_DIVIDE, '/', '/'},
    };
    for (const TOem& o : oem)
        if (o.Vk == vk) return char32_t(shift ? o.Shifted : o.Plain);
    if (vk == VK_DECIMAL) return numlock ? '.' : 0;
    return 0;
}

void InputWindowUnusable(TWindow* w) {
    TUserState& s = State();
    // True when h is w or lies anywhere below it, found by climbing the parents.
    auto inside = [w](HWND h) {
        for (TWindow* a = Find(h); a; a = a->Parent)
            if (a == w) return true;
        return false;
    };
    if (s.Capture && inside(s.Capture)) ReleaseCapture();
    if (s.Focus && inside(s.Focus)) {
        TWindow* parent = w->Parent;
        // The parent takes the focus only if it could use it: not the desktop, and visible and
        // enabled up its whole chain. Otherwise no window has the focus.
        const bool toParent = parent && parent != s.Desktop && IsVisibleChain(parent) && IsEnabledChain(parent);
        ChangeFocus(toParent ? parent->Handle : nullptr);
    }
}

// Unlike InputWindowUnusable this sends no messages; it just forgets the handle wherever input
// state holds it.
void InputWindowGone(TWindow* w) {
    TUserState& s = State();
    if (s.Focus == w->Handle) s.Focus = nullptr;
    if (s.Capture == w->Handle) s.Capture = nullptr;
    if (s.Active == w->Handle) {
        s.Active = nullptr;
        if (s.Observer) s.Observer->ActiveWindowChanged(nullptr);
    }
    // Otherwise a later window under the same handle could receive a double click on its first
    // press.
    if (In().Last.Window == w->Handle) In().Last.Valid = false;
    if (In().LeaveWindow == w->Handle) In().LeaveWindow = nullptr;
    if (In().Under == w->Handle) In().Under = nullptr;
}

// Goes back to the initial state, including lock keys, cursor shape and translation mode. Focus,
// capture and activation live in State() and are not touched.
void ResetInput() {
    TInputState& in = In();
    in = TInputState{};
}

}  // namespace user_internal

// ---- capture, cursor and key state ---------------------------------------

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme) {
    if (!tme) return FALSE;
    TInputState& in = In();
    const bool nonClient = (tme->dwFlags & TME_NONCLIENT) != 0;
    if (tme->dwFlags & TME_CANCEL) {
        // Cancelling for a window that is not the tracked one changes nothing, yet succeeds.
        if ((tme->dwFlags & TME_LEAVE) && in.LeaveWindow == tme->hwndTrack) in.LeaveWindow = nullptr;
        return TRUE;
    }
    if (!(tme->dwFlags & TME_LEAVE) || !Find(tme->hwndTrack)) return FALSE;
    // There is one request at a time: a new one replaces that of any other window.
    in.LeaveWindow = tme->hwndTrack;
    in.LeaveNonClient = nonClient;
    // If the pointer was last found elsewhere, the leave message is posted right away.
    if (!State().Capture) CheckLeave(in);
    return TRUE;
}

HWND SetCapture(HWND hwnd) {
    TUserState& s = State();
    TWindow* w = Find(hwnd);
    const HWND old = s.Capture;
    if (!w || w == s.Desktop) return nullptr;
    if (old == hwnd) return old;
    // Set before the old owner is told, so its handler already sees the new capture.
    s.Capture = hwnd;
    if (TWindow* ow = Find(old)) Send(ow, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    // Passes the current value rather than hwnd, as the handler may have changed the capture
    // again.
    if (s.Observer) s.Observer->CaptureChanged(s.Capture);
    return old;
}

BOOL ReleaseCapture() {
    TUserState& s = State();
    const HWND old = s.Capture;
    // Cleared before sending: a handler that calls ReleaseCapture again finds no owner, and the
    // recursion ends there.
    s.Capture = nullptr;
    if (TWindow* ow = Find(old)) Send(ow, WM_CAPTURECHANGED, 0, 0);
    if (old && s.Observer) s.Observer->CaptureChanged(nullptr);
    return TRUE;
}

HWND GetCapture() { return State().Capture; }

BOOL GetCursorPos(TPoint* point) {
    if (!point) return FALSE;
    *point = In().Cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    x = ClampScreen(x);
    y = ClampScreen(y);
    // Goes in as a move event, so windows get the usual WM_MOUSEMOVE and hit testing.
    InjectMouseMove(x, y);
    if (State().Observer) State().Observer->CursorPosSet({x, y});
    return TRUE;
}

HCURSOR LoadCursorA(HINSTANCE instance, UINT id) {
    if (instance) return nullptr;
    switch (id) {
        case IDC_ARROW: case IDC_IBEAM: case IDC_WAIT: case IDC_CROSS: case IDC_UPARROW: case IDC_SIZENWSE:
        case IDC_SIZENESW: case IDC_SIZEWE: case IDC_SIZENS: case IDC_SIZEALL: case IDC_NO: case IDC_HAND:
        case IDC_APPSTARTING: case IDC_HELP:
            // The handle is the id itself, so nothing is allocated, equal ids give equal handles,
            // and CursorId can turn one back.
            return reinterpret_cast<HCURSOR>(std::uintptr_t(id));
        default:
            return nullptr;
    }
}

UINT CursorId(HCURSOR cursor) {
    const auto id = UINT(reinterpret_cast<std::uintptr_t>(cursor));
    return LoadCursorA(nullptr, id) ? id : 0;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = std::exchange(In().Shape, cursor);
    if (old != cursor && State().Observer) State().Observer->CursorChanged(cursor);
    return old;
}

HCURSOR GetCursor() { return In().Shape; }

SHORT GetKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    const BYTE k = In().Sync[std::size_t(vk)];
    // Bit 15 makes the result negative while the key is down; a Caps Lock held and on gives
    // 0x8001.
    return SHORT(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    BYTE& k = In().Async[std::size_t(vk)];
    const SHORT r = SHORT(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
    // Reading uses up the pressed bit: after a quick tap the first call returns 1 and the next 0.
    k &= BYTE(~0x01);
    return r;
}

BOOL GetKeyboardState(BYTE* state256) {
    if (!state256) return FALSE;
    for (std::size_t i = 0; i < 256; ++i) state256[i] = In().Sync[i];
    return TRUE;
}

}  // namespace tamarin
