/*
 * Shows each top-level window of the window layer in an SDL window of its own and feeds SDL's
 * events back as injected input. Changes flow out through the window observer calls, which mostly
 * end in Sync; pixels flow out through Present, which compares each window's surface with the copy
 * last uploaded. Events flow in through PumpEvents, run by the message-wait hook, and Deliver
 * turns each into input or a window change. FFromSystem and FActivating mark changes that began in
 * the system, so that they are not echoed back to it. The hooks live as long as the object, and
 * the destructor puts the previous ones back.
 */
#include "host/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <cstring>

#include "host/backend/sdl/SdlDisplay.h"
#include "host/core/Exceptions.h"
#include "host/user/DropFiles.h"
#include "host/user/Paint.h"
#include "host/user/Windows.h"

namespace tamarin {

namespace {

// Non-null while a backend is alive; the constructor tests it because the hooks and observers it
// installs are shared by the whole process.
TSdlBackend* gBackend = nullptr;

// The order of the tests decides: a captionless popup with both WS_EX_NOACTIVATE and
// WS_EX_TOOLWINDOW is a Tooltip, not a Popup. WS_CAPTION is two bits, one of them WS_BORDER, so it
// is compared with the whole mask; a popup with only a thin border still counts as captionless.
TSdlWindowKind KindOf(HWND hwnd) {
    const DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
    const DWORD ex = DWORD(GetWindowLongA(hwnd, GWL_EXSTYLE));
    const bool captioned = (style & WS_CAPTION) == WS_CAPTION;
    if ((style & WS_POPUP) && !captioned && (ex & WS_EX_NOACTIVATE)) return TSdlWindowKind::Tooltip;
    if ((style & WS_POPUP) && !captioned && (ex & WS_EX_TOOLWINDOW)) return TSdlWindowKind::Popup;
    if (ex & WS_EX_TOOLWINDOW) return TSdlWindowKind::Tool;
    return TSdlWindowKind::Normal;
}

TPixelRect PixelRectOf(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

SDL_SystemCursor SystemCursorOf(UINT id) {
    switch (id) {
        case IDC_IBEAM: return SDL_SYSTEM_CURSOR_IBEAM;
        case IDC_WAIT: return SDL_SYSTEM_CURSOR_WAIT;
        case IDC_CROSS: return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case IDC_SIZENWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
        case IDC_SIZENESW: return SDL_SYSTEM_CURSOR_SIZENESW;
        case IDC_SIZEWE: return SDL_SYSTEM_CURSOR_SIZEWE;
        case IDC_SIZENS: return SDL_SYSTEM_CURSOR_SIZENS;
        case IDC_SIZEALL: return SDL_SYSTEM_CURSOR_SIZEALL;
        case IDC_NO: return SDL_SYSTEM_CURSOR_NO;
        case IDC_HAND: return SDL_SYSTEM_CURSOR_HAND;
        case IDC_APPSTARTING: return SDL_SYSTEM_CURSOR_WAITARROW;
        default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

// The rows from first to last (inclusive) where two surfaces of one size
// differ; false when they are the same.
bool ChangedRows(const TSurface& now, const TSurface& before, int& first, int& last) {
    const std::size_t rowBytes = std::size_t(now.Width) * sizeof(std::uint32_t);
    first = -1;
    for (int y = 0; y < now.Height; ++y)
        if (std::memcmp(now.Row(y), before.Row(y), rowBytes) != 0) {
            first = y;
            break;
        }
    if (first < 0) return false;
    last = first;
    // Scans up from the bottom and stops above first, so with a single changed row last stays
    // equal to first. If rows 10 and 12 differ, the result is 10 and 12, with the equal row 11
    // inside the range.
    for (int y = now.Height - 1; y > first; --y)
        if (std::memcmp(now.Row(y), before.Row(y), rowBytes) != 0) {
            last = y;
            break;
        }
    return true;
}

// The system cursors, made once each and kept while SDL video is open.
SDL_Cursor* SystemCursor(SDL_SystemCursor id) {
    static SDL_Cursor* cursors[SDL_NUM_SYSTEM_CURSORS] = {};
    // A cursor that could not be made stays null in the table, so the next request tries again;
    // CursorChanged then leaves the current cursor alone.
    if (!cursors[id]) cursors[id] = SDL_CreateSystemCursor(id);
    return cursors[id];
}

}  // namespace

bool TSdlBackend::Available() { return TSdlDisplay::Open(); }

TSdlBackend::TSdlBackend() {
    // Both checks come before anything is installed, so a constructor that throws here has nothing
    // to undo.
    if (!TSdlDisplay::Open()) throw EOSError("Cannot show windows: " + TSdlDisplay::Reason());
    if (gBackend) throw EInvalidOperation("Only one SDL backend can run at a time");
    gBackend = this;
    const TPixelRect screen = TSdlDisplay::ScreenBounds();
    if (!screen.IsEmpty()) SetDesktopSize(screen.Right, screen.Bottom);
    const SDL_Keymod mods = SDL_GetModState();
    // Caps Lock and Num Lock may have been switched on before the program started, with no key
    // event to tell of it, so their state is read once here.
    SetLockKeyState(VK_CAPITAL, (mods & KMOD_CAPS) != 0);
    SetLockKeyState(VK_NUMLOCK, (mods & KMOD_NUM) != 0);
    SDL_StartTextInput();
    FDesktopClipboard = OpenSdlDesktopClipboard();
    FClipboardLink = std::make_unique<TDesktopClipboardLink>(*FDesktopClipboard);
    if (TSdlDisplay::DriverName() == "x11") FOverlay = TX11ScreenOverlay::Open();

    FPreviousTranslation = GetKeyTranslation();
    // Typed characters arrive as Text events and go in through InjectText; if key presses were
    // translated in full as well, each character would come twice.
    SetKeyTranslation(TKeyTranslation::ControlKeysOnly);
    FPreviousObserver = SetWindowObserver(this);
    FPreviousWaitHook = SetMessageWaitHook([this](DWORD timeoutMs) {
        // SDL takes a signed timeout in which -1 means no limit. Finite waits are capped at
        // 0x7FFFFFFF, since a larger DWORD such as 0xFFFFFFF0 would turn negative as an int.
        PumpEvents(timeoutMs == INFINITE_WAIT ? -1 : int(std::min<DWORD>(timeoutMs, 0x7FFFFFFF)));
    });
    FPreviousWakeHook = SetMessageWakeHook([] { TSdlEventPump::Wake(); });
    // A loop that only peeks and does not wait would not reach the Present in PumpEvents, so its
    // painting is shown from here.
    FPreviousPeekHook = SetMessagePeekHook([this] {
        Present();
        if (FScreenDCs > 0) ShowScreenDrawing();
    });
    FPreviousScreenDCObserver = SetScreenDCObserver(this);
    FPreviousWait = SetWaitForInput([] {
        WaitMessage();  // presents, then waits on SDL through the hook above
        return TWaitOutcome::InputMayArrive;
    });
    // Windows shown before the backend came.
    EnumWindows([this](HWND h) {
        Sync(h);
        return true;
    });
}

TSdlBackend::~TSdlBackend() {
    // The link holds a reference to the clipboard object and so goes first. The hooks capture this
    // and the observer calls reach FShown, so they are all replaced before the windows are
    // cleared.
    FClipboardLink.reset();
    FDesktopClipboard.reset();
    SetScreenDCObserver(FPreviousScreenDCObserver);
    FOverlay.reset();
    SetWaitForInput(FPreviousWait);
    SetMessagePeekHook(FPreviousPeekHook);
    SetMessageWakeHook(FPreviousWakeHook);
    SetMessageWaitHook(FPreviousWaitHook);
    SetWindowObserver(FPreviousObserver);
    SetKeyTranslation(FPreviousTranslation);
    TSdlDisplay::CaptureMouse(false);
    FShown.clear();
    gBackend = nullptr;
}

// Null for a window that has not been visible yet, as Sync makes the entry on the first showing.
TSdlBackend::TShown* TSdlBackend::Find(HWND hwnd) {
    auto it = FShown.find(hwnd);
    return it == FShown.end() ? nullptr : &it->second;
}

TSdlWindow* TSdlBackend::WindowOf(HWND hwnd) {
    TShown* s = Find(hwnd);
    return s ? s->Window.get() : nullptr;
}

// Null when the id is unknown, as for an event still queued when its window was destroyed; callers
// must check.
HWND TSdlBackend::WindowFromId(std::uint32_t id) const {
    auto it = FById.find(id);
    return it == FById.end() ? nullptr : it->second;
}

// Makes the SDL window follow the top-level window: made on its first
// showing, then placed, shown, hidden or minimised as it is.
void TSdlBackend::Sync(HWND hwnd) {
    if (!IsWindow(hwnd) || (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) return;
    TShown* shown = Find(hwnd);
    const bool visible = IsWindowVisible(hwnd);
    const bool topMost = (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    if (!shown) {
        if (!visible) return;
        TSdlWindowParams params;
        params.Title = GetWindowText(hwnd);
        params.Bounds = PixelRectOf(WindowRect(hwnd));
        params.Kind = KindOf(hwnd);
        params.TopMost = topMost;
        shown = &FShown[hwnd];
        shown->Window = std::make_unique<TSdlWindow>(params);
        shown->TopMost = topMost;
        FById[shown->Window->Id()] = hwnd;
    }
    TSdlWindow& w = *shown->Window;
    // Made top-most (or no longer) after it was made: SetWindowPos with
    // HWND_TOPMOST or HWND_NOTOPMOST.
    if (topMost != shown->TopMost) {
        w.SetTopMost(topMost);
        shown->TopMost = topMost;
    }
    // Hiding keeps the SDL window and its entry for the next showing; only TopLevelDestroyed drops
    // them singly.
    if (!visible) {
        if (w.Visible()) w.Hide();
        return;
    }
    // The system has already made this change, so placing, minimising and showing are skipped.
    // Top-most changes and hiding are handled above and still go through.
    if (hwnd == FFromSystem) return;
    if (IsIconic(hwnd)) {
        w.Minimize();
        return;
    }
    const TPixelRect want = PixelRectOf(WindowRect(hwnd));
    const TPixelRect has = w.Bounds();
    // Only real differences are sent. SDL reports the resulting move as an event, Deliver finds
    // the layer already at that position, and the exchange ends there.
    if (want.Left != has.Left || want.Top != has.Top) w.Move(want.Left, want.Top);
    if (want.Width() != has.Width() || want.Height() != has.Height()) w.Resize(want.Width(), want.Height());
    if (!w.Visible()) {
        w.Show();
        // A window activated while still hidden was passed over by ActiveWindowChanged, so it is
        // raised here once it shows.
        if (GetActiveWindow() == hwnd) w.Raise();
    }
}

void TSdlBackend::TopLevelCreated(HWND hwnd) { Sync(hwnd); }

void TSdlBackend::TopLevelDestroyed(HWND hwnd) {
    auto it = FShown.find(hwnd);
    if (it == FShown.end()) return;
    // The id is read from the SDL window, so this must come before the entry that owns it is
    // erased.
    FById.erase(it->second.Window->Id());
    FShown.erase(it);
    FDropping.erase(hwnd);
}

void TSdlBackend::TopLevelPosChanged(HWND hwnd, const WINDOWPOS&) { Sync(hwnd); }

void TSdlBackend::TopLevelTextChanged(HWND hwnd) {
    if (TSdlWindow* w = WindowOf(hwnd)) w->SetTitle(GetWindowText(hwnd));
}

void TSdlBackend::ActiveWindowChanged(HWND active) {
    // Set while Deliver passes on a focus change from the system; the window has the focus already
    // and need not be raised again.
    if (FActivating) return;
    if (TSdlWindow* w = WindowOf(active); w && w->Visible()) w->Raise();
}

// Capture passing from one window to another keeps the system capture on; only a null window
// releases it.
void TSdlBackend::CaptureChanged(HWND capture) { TSdlDisplay::CaptureMouse(capture != nullptr); }

void TSdlBackend::CursorChanged(HCURSOR cursor) {
    if (SDL_Cursor* c = SystemCursor(SystemCursorOf(CursorId(cursor)))) SDL_SetCursor(c);
}

void TSdlBackend::CursorPosSet(TPoint screen) { SDL_WarpMouseGlobal(screen.x, screen.y); }

// ---- presenting --------------------------------------------------------------

bool TSdlBackend::PresentOne(HWND hwnd, TShown& shown) {
    const std::shared_ptr<TSurface> surface = GetWindowSurface(hwnd);
    if (!surface || surface->Width == 0 || surface->Height == 0) return false;
    TSurface& before = shown.Uploaded;
    // True the first time too, when the copy is still empty: the whole window is uploaded and the
    // copy takes the new size.
    if (surface->Width != before.Width || surface->Height != before.Height) {
        shown.Window->InvalidateAll();
        before = *surface;
    } else {
        int first = 0, last = 0;
        if (ChangedRows(*surface, before, first, last)) {
            // The rectangle's bottom is exclusive, hence last + 1: rows 10 to 12 give 10 and 13.
            // The copy below runs from the start of row first to the end of row last in one go,
            // which relies on rows lying next to each other in memory.
            shown.Window->Invalidate({0, first, surface->Width, last + 1});
            std::copy(surface->Row(first), surface->Row(last) + surface->Width, before.Row(first));
        }
    }
    // Called even when no row changed, because a redraw may have been requested for an exposed
    // window.
    return shown.Window->Present(*surface);
}

int TSdlBackend::Present() {
    int presented = 0;
    std::vector<HWND> windows;
    for (auto& [hwnd, shown] : FShown) windows.push_back(hwnd);
    // Goes through a copied list of handles and looks each one up again, so a window that leaves
    // FShown meanwhile is skipped instead of upsetting the iteration.
    for (HWND hwnd : windows) {
        TShown* shown = Find(hwnd);
        if (!shown || !shown->Window->Visible() || !IsWindowVisible(hwnd)) continue;
        if (PresentOne(hwnd, *shown)) ++presented;
    }
    // A window the system raised meanwhile is not to cover what was drawn.
    if (FOverlay && presented > 0) FOverlay->Raise();
    return presented;
}

// ---- drawing on the screen's DC ----------------------------------------------

// Composed only while nothing drawn shows and no other screen DC is out:
// composing overwrites the screen surface, and with it drawing that is
// still to be taken back.
void TSdlBackend::ScreenDCMade() {
    if (!FOverlay) return;
    // The count goes up in any case, but only the step from 0 to 1 may compose. FScreenBase keeps
    // the screen as it was before drawing, for ShowScreenDrawing to compare with.
    if (FScreenDCs++ == 0 && !FOverlay->Showing()) {
        ComposeScreen();
        FScreenBase = *GetScreenSurface();
    }
}

void TSdlBackend::ScreenDCReleased() {
    if (!FOverlay) return;
    if (FScreenDCs > 0) --FScreenDCs;
    // Runs even when the last DC goes, so that drawing finished just before the release is still
    // shown.
    ShowScreenDrawing();
}

void TSdlBackend::ShowScreenDrawing() {
    if (!FOverlay) return;
    const std::shared_ptr<TSurface> screen = GetScreenSurface();
    if (!screen) return;
    const TPixelRect uncovered = FOverlay->Show(*screen, FScreenBase);
    if (uncovered.IsEmpty()) return;
    // The system keeps no pixels of a window under the overlay: the
    // windows there are drawn again now, not when a loop next waits.
    bool redraw = false;
    for (auto& [hwnd, shown] : FShown) {
        const TPixelRect b = shown.Window->Bounds();
        // Strict comparisons make this a true overlap: a window ending at x = 100 is not redrawn
        // for an area that starts at 100.
        if (b.Left < uncovered.Right && uncovered.Left < b.Right && b.Top < uncovered.Bottom && uncovered.Top < b.Bottom) {
            shown.Window->RequestRedraw();
            redraw = true;
        }
    }
    if (redraw) Present();
}

// ---- events ------------------------------------------------------------------

bool TSdlBackend::PumpEvents(int timeoutMs) {
    // Painting done since the last wait must be shown before blocking, or it would stay unseen
    // until the next event.
    Present();
    TBackendEvent event;
    // False means the time ran out with no event. After a first event the rest of the queue is
    // drained without waiting, so a burst is delivered in one call.
    if (!FPump.Wait(event, timeoutMs)) return false;
    Deliver(event);
    while (FPump.Poll(event)) Deliver(event);
    return true;
}

TPoint TSdlBackend::ScreenPoint(const TBackendEvent& e) const {
    HWND hwnd = WindowFromId(e.WindowId);
    if (!hwnd) return {e.X, e.Y};
    // Uses the layer's own window position, so the point lands on the right control even if the
    // system places the window slightly differently. With the window at (200, 100), a local point
    // (15, 20) becomes (215, 120).
    const TRect r = WindowRect(hwnd);
    return {r.Left + e.LocalX, r.Top + e.LocalY};
}


void TSdlBackend::Deliver(const TBackendEvent& e) {
    const HWND hwnd = WindowFromId(e.WindowId);
    auto button = [](TBackendButton b, TInputButton& out) {
        switch (b) {
            case TBackendButton::Left: out = TInputButton::Left; return true;
            case TBackendButton::Right: out = TInputButton::Right; return true;
            case TBackendButton::Middle: out = TInputButton::Middle; return true;
            default: return false;
        }
    };
    // A change the system made: the window layer follows, without mirroring
    // it back to the SDL window.
    auto fromSystem = [&](auto&& change) {
        // The earlier value is put back afterwards rather than null, so a change delivered inside
        // another leaves the outer mark in place.
        const HWND outer = std::exchange(FFromSystem, hwnd);
        change();
        FFromSystem = outer;
    };
    switch (e.Kind) {
        case TBackendEventKind::MouseMove: {
            const TPoint p = ScreenPoint(e);
            InjectMouseMove(p.x, p.y);
            break;
        }
        case TBackendEventKind::MouseDown:
        case TBackendEventKind::MouseUp: {
            TInputButton b;
            if (!button(e.Button, b)) break;
            const TPoint p = ScreenPoint(e);
            // Moves first, so that the layer's cursor is at the point of the press or release even
            // when no move event came before it.
            InjectMouseMove(p.x, p.y);
            if (e.Kind == TBackendEventKind::MouseDown) InjectMouseDown(b, p.x, p.y);
            else InjectMouseUp(b, p.x, p.y);
            break;
        }
        case TBackendEventKind::MouseWheel: {
            if (e.WheelDelta == 0) break;
            TPoint p;
            GetCursorPos(&p);
            InjectMouseWheel(e.WheelDelta, p.x, p.y);
            break;
        }
        case TBackendEventKind::KeyDown:
            // Keys with no virtual code are dropped. The sided code, which tells left from right,
            // is preferred when there is one.
            if (e.VirtualKey) InjectKeyDown(e.SidedKey ? e.SidedKey : e.VirtualKey, e.Repeat);
            break;
        case TBackendEventKind::KeyUp:
            if (e.VirtualKey) InjectKeyUp(e.SidedKey ? e.SidedKey : e.VirtualKey);
            break;
        case TBackendEventKind::Text: InjectText(std::u32string(1, e.CodePoint)); break;
        case TBackendEventKind::WindowMoved:
            if (hwnd && !IsIconic(hwnd)) {
                const TRect r = WindowRect(hwnd);
                if (r.Left != e.X || r.Top != e.Y)
                    fromSystem([&] { SetWindowPos(hwnd, nullptr, e.X, e.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); });
            }
            break;
        case TBackendEventKind::WindowResized:
            // If the layer holds a window at 200 wide and the user drags it to 150, the layer
            // stays at 200 and Sync widens the SDL window again. That works because FFromSystem
            // has been put back by then.
            if (hwnd && !IsIconic(hwnd)) {
                const TRect r = WindowRect(hwnd);
                if (r.Width() != e.Width || r.Height() != e.Height)
                    fromSystem([&] {
                        SetWindowPos(hwnd, nullptr, 0, 0, e.Width, e.Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                    });
                // The layer may have refused the size (minimum tracking size):
                // the SDL window takes the layer's.
                Sync(hwnd);
            }
            break;
        case TBackendEventKind::WindowMinimized:
            if (hwnd && !IsIconic(hwnd)) fromSystem([&] { ShowWindow(hwnd, SW_SHOWMINNOACTIVE); });
            break;
        case TBackendEventKind::WindowMaximized:
            // Not wrapped in fromSystem, unlike minimising: the layer works out the maximised
            // bounds itself and Sync must carry them to the SDL window. Restoring below works the
            // same way.
            if (hwnd && !IsZoomed(hwnd)) ShowWindow(hwnd, SW_MAXIMIZE);
            break;
        case TBackendEventKind::WindowRestored:
            if (hwnd && (IsIconic(hwnd) || IsZoomed(hwnd))) ShowWindow(hwnd, SW_RESTORE);
            break;
        case TBackendEventKind::WindowExposed:
            // The surface has not changed, so the row comparison would find nothing to upload; the
            // redraw has to be asked for.
            if (TSdlWindow* w = WindowOf(hwnd)) w->RequestRedraw();
            break;
        case TBackendEventKind::WindowCloseRequested:
            // Posted, so the close runs from the message loop and not inside event delivery. A
            // window disabled by a modal form ignores the request.
            if (hwnd && IsWindowEnabled(hwnd)) PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case TBackendEventKind::WindowFocusGained:
            if (!hwnd || GetActiveWindow() == hwnd) break;
            if (IsWindowEnabled(hwnd)) {
                FActivating = true;
                SetActiveWindow(hwnd);
                FActivating = false;
            } else if (TSdlWindow* active = WindowOf(GetActiveWindow())) {
                active->Raise();  // a modal form is up: it keeps the focus
            }
            break;
        case TBackendEventKind::FileDrop:
            // Files of one drop arrive one event at a time and are gathered by window until
            // DropComplete: three files make one DropFilesOn call with three paths.
            if (hwnd) FDropping[hwnd].push_back(e.Path);
            break;
        case TBackendEventKind::DropComplete:
            if (auto it = FDropping.find(hwnd); it != FDropping.end()) {
                std::vector<std::string> paths = std::move(it->second);
                // The entry is removed before the drop is handled, so a new drop or the window's
                // destruction during handling does not meet the old list.
                FDropping.erase(it);
                TPoint cursor{};
                GetCursorPos(&cursor);
                DropFilesOn(hwnd, cursor, paths);
            }
            break;
        case TBackendEventKind::Quit: PostQuitMessage(0); break;
        case TBackendEventKind::ClipboardChanged: DesktopClipboardChanged(); break;
        default: break;
    }
}

}  // namespace tamarin
