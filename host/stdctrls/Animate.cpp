/*
 * Implements the animation window class as a small state machine kept in each window's extra slot.
 * AnimateProc creates the state on WM_NCCREATE, frees it on WM_NCDESTROY and passes the ACM
 * messages to Open, Play and Stop. While a range plays, WM_TIMER calls NextFrame, which only moves
 * the frame number and invalidates; the decoding and drawing happen later in PaintFrame. Clips
 * named by number come from a table held per session, which SetAviResource fills and which must
 * have its entry before ACM_OPEN asks for it.
 */
#include "host/stdctrls/Animate.h"

#include <map>
#include <memory>

#include "host/core/Exceptions.h"
#include "host/gdi/AviClip.h"
#include "host/gdi/Gdi.h"
#include "host/user/SessionState.h"

namespace tamarin {
namespace {

constexpr UINT_PTR kFrameTimer = 1;

struct TAviResources : TSessionEntry {
    std::map<int, std::string> Clips;
};

// What one animation window holds, behind its first window-extra slot.
struct TAnimateState {
    // Declared before Decoder, which is built from *Clip, so that the decoder is destroyed first.
    std::unique_ptr<TAviClip> Clip;
    std::unique_ptr<TAviDecoder> Decoder;
    // -1 means there is nothing to paint; otherwise a zero-based frame of Clip.
    int Frame = -1;
    int From = 0;
    int To = 0;
    int RepeatsLeft = 0;  // -1: endless
    bool Playing = false;
};

TAnimateState* StateOf(HWND hwnd) { return reinterpret_cast<TAnimateState*>(GetWindowLongA(hwnd, 0)); }

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

// Leaves Frame as it is, so the control goes on showing the frame it stopped on.
void Stop(HWND hwnd, TAnimateState& s) {
    if (s.Playing) KillTimer(hwnd, kFrameTimer);
    s.Playing = false;
}

void Show(HWND hwnd, TAnimateState& s, int frame) {
    s.Frame = frame;
    InvalidateRect(hwnd, nullptr, TRUE);
}

void Close(HWND hwnd, TAnimateState& s) {
    Stop(hwnd, s);
    // The decoder goes before the clip it was built from.
    s.Decoder.reset();
    s.Clip.reset();
    s.Frame = -1;
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Checks the range before touching the state, so a refused request leaves a running playback
// alone. With 10 frames, to = 0xFFFF becomes 9, while to = 10 is refused.
BOOL Play(HWND hwnd, TAnimateState& s, int repeats, WORD from, WORD to) {
    if (!s.Clip) return FALSE;
    const int last = s.Clip->FrameCount() - 1;
    const int first = from;
    const int final = to == 0xFFFF ? last : int(to);
    if (first > last || final > last || first > final) return FALSE;
    Stop(hwnd, s);
    s.From = first;
    s.To = final;
    s.RepeatsLeft = repeats;
    Show(hwnd, s, first);
    // One frame, or no repetitions, needs no timer: the first frame of the range just stays on
    // show.
    if (first == final || repeats == 0) return TRUE;
    s.Playing = true;
    // The timer counts whole milliseconds, so 66667 microseconds become 66; a clip stating less
    // than 1000 still gets 1.
    SetTimer(hwnd, kFrameTimer, std::max<std::uint32_t>(1, s.Clip->MicroSecPerFrame() / 1000), nullptr);
    return TRUE;
}

void NextFrame(HWND hwnd, TAnimateState& s) {
    if (!s.Playing) return;
    if (s.Frame < s.To) {
        Show(hwnd, s, s.Frame + 1);
        return;
    }
    // Reached when the last frame of the range has had its time. With two repetitions the count
    // goes 2 to 1 and the range restarts, then 1 to 0 and it stops on that last frame. An endless
    // -1 is never counted down and so never reaches 0.
    if (s.RepeatsLeft > 0) --s.RepeatsLeft;
    if (s.RepeatsLeft == 0) {
        Stop(hwnd, s);
        return;
    }
    Show(hwnd, s, s.From);
}

// A value up to 0xFFFF is a resource number, a larger one a pointer to a file name. An unknown
// number and an Exception raised while reading both come back as nullptr, so Open has one failure
// to handle.
std::unique_ptr<TAviClip> ReadClip(LPARAM source) {
    try {
        if (std::uintptr_t(source) <= 0xFFFF) {
            auto& clips = SessionEntry<TAviResources>().Clips;
            auto it = clips.find(int(source));
            if (it == clips.end()) return nullptr;
            return std::make_unique<TAviClip>(TAviClip::FromBytes(it->second));
        }
        return std::make_unique<TAviClip>(TAviClip::FromFile(reinterpret_cast<const char*>(source)));
    } catch (const Exception&) {
        return nullptr;
    }
}

BOOL Open(HWND hwnd, TAnimateState& s, LPARAM source) {
    // The old clip goes first, so a failed open leaves the control empty rather than showing the
    // previous clip.
    Close(hwnd, s);
    if (source == 0) return TRUE;
    std::unique_ptr<TAviClip> clip = ReadClip(source);
    if (!clip) return FALSE;
    s.Clip = std::move(clip);
    s.Decoder = std::make_unique<TAviDecoder>(*s.Clip);
    if (!(StyleOf(hwnd) & ACS_CENTER))
        SetWindowPos(hwnd, nullptr, 0, 0, s.Clip->Width(), s.Clip->Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Show(hwnd, s, 0);
    if (StyleOf(hwnd) & ACS_AUTOPLAY) Play(hwnd, s, -1, 0, 0xFFFF);
    return TRUE;
}

// Draws at the client's top left, or centred, where a frame larger than the window gets a negative
// offset and is cut on both sides.
void PaintFrame(HWND hwnd, TAnimateState& s, HDC dc) {
    if (!s.Decoder || s.Frame < 0) return;
    const TSurface& frame = s.Decoder->Frame(s.Frame);
    TRect client;
    GetClientRect(hwnd, &client);
    int x = 0, y = 0;
    if (StyleOf(hwnd) & ACS_CENTER) {
        x = (client.Width() - frame.Width) / 2;
        y = (client.Height() - frame.Height) / 2;
    }
    HBITMAP bitmap = CreateBitmapFromSurface(std::make_shared<TSurface>(frame));
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    if (StyleOf(hwnd) & ACS_TRANSPARENT)
        TransparentBlt(dc, x, y, frame.Width, frame.Height, source, 0, 0, frame.Width, frame.Height, frame.At(0, 0));
    else
        BitBlt(dc, x, y, frame.Width, frame.Height, source, 0, 0, SRCCOPY);
    // A bitmap must be out of its device context before it can be deleted, hence this order.
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(bitmap);
}

LRESULT AnimateProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TAnimateState* s = StateOf(hwnd);
    switch (msg) {
        case WM_NCCREATE:
            // A procedure taken over by another class may find the slot already filled; the state
            // is then kept.
            if (!s) {
                auto* fresh = new TAnimateState;
                SetWindowLongA(hwnd, 0, reinterpret_cast<LONG_PTR>(fresh));
                if (StateOf(hwnd) != fresh) delete fresh;  // a class without the window-extra slot
            }
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        case WM_NCDESTROY:
            if (s) {
                Stop(hwnd, *s);
                // The slot is cleared before the state is freed, so a later message finds null and
                // goes to DefWindowProcA.
                SetWindowLongA(hwnd, 0, 0);
                delete s;
            }
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        default: break;
    }
    if (!s) return DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
        case ACM_OPEN: return Open(hwnd, *s, lParam);
        case ACM_PLAY: return Play(hwnd, *s, int(std::intptr_t(wParam)), LOWORD(lParam), HIWORD(lParam));
        case ACM_STOP:
            Stop(hwnd, *s);
            return TRUE;
        case ACM_ISPLAYING: return s->Playing;
        case WM_TIMER:
            if (wParam == kFrameTimer) {
                NextFrame(hwnd, *s);
                return 0;
            }
            break;
        case WM_PAINT: {
            // A non-zero wParam is taken as a device context to draw into, without BeginPaint and
            // EndPaint.
            if (wParam) {
                PaintFrame(hwnd, *s, reinterpret_cast<HDC>(wParam));
                return 0;
            }
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc) PaintFrame(hwnd, *s, dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        default: break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

void InitCommonControls() {
    WNDCLASSA existing;
    // Makes repeated calls harmless: a class already registered is left as it is.
    if (GetClassInfoA(nullptr, ANIMATE_CLASSA, &existing)) return;
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = AnimateProc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    wc.lpszClassName = ANIMATE_CLASSA;
    if (!RegisterClassA(&wc)) throw EOutOfResources("Cannot register the window class SysAnimate32");
}

void SetAviResource(int id, std::string bytes) {
    auto& clips = SessionEntry<TAviResources>().Clips;
    if (bytes.empty())
        clips.erase(id);
    else
        clips[id] = std::move(bytes);
}

int AnimateCurrentFrame(HWND hwnd) {
    // The handle is checked first, so a destroyed window gives -1 instead of a read of its slot.
    TAnimateState* s = IsWindow(hwnd) ? StateOf(hwnd) : nullptr;
    return s && s->Clip ? s->Frame : -1;
}

int AnimateFrameCount(HWND hwnd) {
    TAnimateState* s = IsWindow(hwnd) ? StateOf(hwnd) : nullptr;
    return s && s->Clip ? s->Clip->FrameCount() : 0;
}

}  // namespace tamarin
