/*
 * Merges posted messages, input, quit, paint and timer messages into one stream for the message
 * loop. GetMessageA alternates PeekMessageA and WaitMessage, and PeekMessageA asks Take, which
 * tries the sources by priority. PostMessageA, PostQuitMessage and WakeMessageLoop change the
 * shared queue under its lock, release it, then notify the condition variable and call the wake
 * hook, so a loop blocked either way wakes. The wait hook, the peek hook and the last message are
 * read without the lock, so they must be used on the loop's thread.
 */
#include "host/user/MessageQueue.h"

#include <utility>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "host/core/Clock.h"
#include "host/user/Input.h"
#include "host/user/InputQueue.h"
#include "host/user/Paint.h"
#include "host/user/TimerQueue.h"
#include "host/user/WindowObject.h"
#include "host/user/Windows.h"

namespace tamarin {

using namespace user_internal;

namespace {

struct TQueue {
    // Guards Messages, Quit, QuitCode and Woken.
    std::mutex Lock;
    std::condition_variable Posted;
    std::deque<MSG> Messages;
    // A flag instead of a queue entry: it can wait behind posted messages and input, and two
    // PostQuitMessage calls before it is taken give one WM_QUIT with the later code.
    bool Quit = false;
    int QuitCode = 0;
    bool Woken = false;
    TMessageWaitHook WaitHook;
    TMessagePeekHook PeekHook;
    bool Peeking = false;  // in PeekHook
    MSG Last;
};

TQueue& Q() {
    static TQueue q;
    return q;
}

// Atomic because posts on other threads read it while it may be replaced.
std::atomic<TMessageWakeHook> gWakeHook{nullptr};

void CallWakeHook() {
    if (TMessageWakeHook wake = gWakeHook.load()) wake();
}

bool InRange(UINT msg, UINT min, UINT max) { return (min == 0 && max == 0) || (msg >= min && msg <= max); }

// The oldest match wins. Entries of destroyed windows met on the way are erased even when remove
// is false. Thread messages have no window, so they match only without a window filter.
bool PeekPosted(MSG* out, HWND filter, UINT min, UINT max, bool remove) {
    TQueue& q = Q();
    std::lock_guard lock(q.Lock);
    for (auto it = q.Messages.begin(); it != q.Messages.end();) {
        if (it->hwnd && !Find(it->hwnd)) {  // its window is gone
            it = q.Messages.erase(it);
            continue;
        }
        if ((!filter || it->hwnd == filter) && InRange(it->message, min, max)) {
            if (out) *out = *it;
            if (remove) q.Messages.erase(it);
            return true;
        }
        ++it;
    }
    return false;
}

bool PeekQuit(MSG* out, HWND filter, UINT min, UINT max, bool remove) {
    TQueue& q = Q();
    std::lock_guard lock(q.Lock);
    if (!q.Quit || filter || !InRange(WM_QUIT, min, max)) return false;
    if (out) {
        *out = MSG{};
        out->message = WM_QUIT;
        out->wParam = WPARAM(q.QuitCode);
    }
    if (remove) q.Quit = false;
    return true;
}

bool Take(MSG* out, HWND filter, UINT min, UINT max, bool remove) {
    if (PeekPosted(out, filter, min, max, remove)) return true;
    if (PeekInput(out, filter, min, max, remove)) return true;
    // Turning input into messages may have posted some (WM_MOUSELEAVE).
    if (PeekPosted(out, filter, min, max, remove)) return true;
    if (PeekQuit(out, filter, min, max, remove)) return true;
    if (InRange(WM_PAINT, min, max)) {
        // The remove flag has no effect here: WM_PAINT comes again until BeginPaint or a
        // validation clears what is due. The search may send WM_NCPAINT, so even a peek can run
        // window procedures.
        if (HWND h = NextWindowToPaint(filter)) {
            if (out) {
                *out = MSG{};
                out->hwnd = h;
                out->message = WM_PAINT;
            }
            return true;
        }
    }
    if (InRange(WM_TIMER, min, max) && PeekTimer(out, filter, remove)) return true;
    return false;
}

}  // namespace

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !Find(hwnd)) return FALSE;
    TQueue& q = Q();
    {
        std::lock_guard lock(q.Lock);
        MSG m;
        m.hwnd = hwnd;
        m.message = msg;
        m.wParam = wParam;
        m.lParam = lParam;
        q.Messages.push_back(m);
    }
    // The lock is released first: the mutex is not recursive, so a wake hook that used the queue
    // would deadlock.
    q.Posted.notify_all();
    CallWakeHook();
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    TQueue& q = Q();
    {
        std::lock_guard lock(q.Lock);
        q.Quit = true;
        q.QuitCode = exitCode;
    }
    q.Posted.notify_all();
    CallWakeHook();
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
    if (hwnd && !Find(hwnd)) return FALSE;
    MSG m;
    if (!Take(&m, hwnd, filterMin, filterMax, (removeMsg & PM_REMOVE) != 0)) {
        TQueue& q = Q();
        if (q.PeekHook && !q.Peeking) {
            TMessagePeekHook hook = q.PeekHook;  // the hook may replace itself
            // A hook that pumps messages gets back here; the flag stops a second call. It is reset
            // on an exception too, or the hook would never run again.
            q.Peeking = true;
            try {
                hook();
            } catch (...) {
                q.Peeking = false;
                throw;
            }
            q.Peeking = false;
        }
        // A message the hook posted is left for the next call.
        return FALSE;
    }
    if (removeMsg & PM_REMOVE) {
        // Messages without a time or position of their own get the values at removal, not at
        // posting.
        if (m.time == 0) m.time = GetTickCount();
        if (m.pt == TPoint{}) GetCursorPos(&m.pt);
        Q().Last = m;
    }
    if (msg) *msg = m;
    return TRUE;
}

int GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    for (;;) {
        // Tested on each round, as a handler or hook may destroy the window. PeekMessageA just
        // returns FALSE for it, and the loop would go on waiting.
        if (hwnd && !Find(hwnd)) return -1;
        MSG m;
        if (PeekMessageA(&m, hwnd, filterMin, filterMax, PM_REMOVE)) {
            if (msg) *msg = m;
            return m.message == WM_QUIT ? 0 : 1;
        }
        WaitMessage();
    }
}

bool MessagePending() { return Take(nullptr, nullptr, 0, 0, false); }

BOOL WaitMessage() {
    if (MessagePending()) return TRUE;
    TQueue& q = Q();
    const std::int64_t next = TimeToNextTimer();
    // A negative value means no limit. Others are capped at 0x7FFFFFFF, so 250 stays 250 and a
    // huge delay cannot turn into INFINITE_WAIT.
    const DWORD timeout = next < 0 ? INFINITE_WAIT : DWORD(std::min<std::int64_t>(next, 0x7FFFFFFF));
    if (q.WaitHook) {
        TMessageWaitHook hook = q.WaitHook;  // the hook may replace itself
        hook(timeout);
        return TRUE;
    }
    std::unique_lock lock(q.Lock);
    // Tested under the lock before blocking, so a post made since MessagePending is not missed.
    auto ready = [&] { return q.Woken || q.Quit || !q.Messages.empty(); };
    if (timeout == INFINITE_WAIT)
        q.Posted.wait(lock, ready);
    else
        q.Posted.wait_for(lock, std::chrono::milliseconds(timeout), ready);
    q.Woken = false;
    return TRUE;
}

bool NextCaptureMessage(HWND capture, MSG& m) {
    while (GetCapture() == capture) {
        if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message != WM_QUIT) return true;
            // Taking WM_QUIT cleared the flag; it is raised again with the same exit code.
            PostQuitMessage(int(m.wParam));
            return false;
        }
        if (!Q().WaitHook) return false;
        WaitMessage();
    }
    return false;
}

TMessageWaitHook SetMessageWaitHook(TMessageWaitHook hook) { return std::exchange(Q().WaitHook, std::move(hook)); }

TMessagePeekHook SetMessagePeekHook(TMessagePeekHook hook) { return std::exchange(Q().PeekHook, std::move(hook)); }

void WakeMessageLoop() {
    TQueue& q = Q();
    {
        std::lock_guard lock(q.Lock);
        q.Woken = true;
    }
    q.Posted.notify_all();
    CallWakeHook();
}

TMessageWakeHook SetMessageWakeHook(TMessageWakeHook hook) { return gWakeHook.exchange(hook); }

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const char32_t ch = CharOfKey(UINT(msg->wParam));
    if (!ch) return FALSE;
    const UINT charMsg = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // Posted, not sent: the character comes after the messages already waiting.
    return PostMessageA(msg->hwnd, charMsg, WPARAM(ch), msg->lParam);
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        // The message may be older than its timer, so the pointer is checked before it is called.
        // A stale one is dropped and does not reach the window procedure.
        if (!IsLiveTimerProc(msg->hwnd, msg->wParam, msg->lParam)) return 0;
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    TWindow* w = Find(msg->hwnd);
    if (!w) return 0;
    return Send(w, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessageTime() { return Q().Last.time; }
DWORD GetMessagePos() { return DWORD(MAKELPARAM(Q().Last.pt.x, Q().Last.pt.y)); }

namespace user_internal {

void QueueWindowGone(HWND hwnd) {
    TQueue& q = Q();
    std::lock_guard lock(q.Lock);
    std::erase_if(q.Messages, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

// The wake hook stays installed, and Peeking is left to the PeekMessageA call that set it.
void ResetQueue() {
    TQueue& q = Q();
    std::lock_guard lock(q.Lock);
    q.Messages.clear();
    q.Quit = false;
    q.QuitCode = 0;
    q.Woken = false;
    q.WaitHook = nullptr;
    q.PeekHook = nullptr;
    q.Last = MSG{};
}

}  // namespace user_internal

}  // namespace tamarin

