#pragma once
// The message queue of the UI thread.
//
// PeekMessageA/GetMessageA take, in this order: posted messages (first in,
// first out), input (Input.h), WM_QUIT once PostQuitMessage was called, then
// WM_PAINT for a visible window with a non-empty update region (top-level
// windows in z-order, each window before its children), then WM_TIMER for
// the timer that has been due longest (Timers.h). WM_PAINT and WM_TIMER are
// made when asked for, so they are never queued twice and never come while
// posted messages wait.
//
// Filters: window nullptr means any (thread messages included); a window
// means that window only; min == max == 0 means every message, otherwise
// min..max inclusive.
#include <functional>

#include "host/user/Messages.h"

namespace tamarin {

constexpr DWORD INFINITE_WAIT = 0xFFFFFFFF;

// Thread-safe. hwnd nullptr posts a thread message (DispatchMessageA drops
// it); a window that is gone when the message comes up drops it too.
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);  // thread-safe
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
// Waits (WaitMessage) until a message comes; 0 for WM_QUIT, -1 when the
// window filter names no window.
int GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
// WM_KEYDOWN / WM_SYSKEYDOWN post WM_CHAR / WM_SYSCHAR (see TKeyTranslation
// in Input.h). Returns whether a character was posted.
BOOL TranslateMessage(const MSG* msg);
// Calls the window's procedure chain; WM_TIMER with a timer procedure calls
// that procedure, when it belongs to a live timer of that window and id.
LRESULT DispatchMessageA(const MSG* msg);
// Returns at once when a message is ready; otherwise calls the wait hook with
// the milliseconds until the next timer is due (INFINITE_WAIT: none) and
// returns after it, or without a hook blocks until a post or WakeMessageLoop
// (or until the next timer is due by the real clock).
BOOL WaitMessage();

// The backend's way to wait for events: it blocks for at most timeoutMs,
// injects what arrived and returns. Returns the previous hook.
using TMessageWaitHook = std::function<void(DWORD timeoutMs)>;
TMessageWaitHook SetMessageWaitHook(TMessageWaitHook hook);
// Called when PeekMessageA finds no message, so that a backend can show
// what was drawn meanwhile: loops that pump between the steps of an
// animation (ProcessMessages) never wait. Not called again from inside
// itself. Returns the previous hook.
using TMessagePeekHook = std::function<void()>;
TMessagePeekHook SetMessagePeekHook(TMessagePeekHook hook);
// Wakes a WaitMessage blocked without a hook (thread-safe), and calls the
// wake hook.
void WakeMessageLoop();
// Called (from any thread) after every post, PostQuitMessage and
// WakeMessageLoop, so that a backend blocked in its own wait (the wait hook)
// returns to the loop. A plain function, as it may run on any thread; nullptr
// removes it. Returns the previous one.
using TMessageWakeHook = void (*)();
TMessageWakeHook SetMessageWakeHook(TMessageWakeHook hook);
// The next message of a loop the window layer runs while capture holds the
// mouse (moving a window, pressing a caption button): false when capture no
// longer holds it, when WM_QUIT came (posted again for the loop outside) or
// when nothing could ever arrive (no message and no wait hook to deliver one).
bool NextCaptureMessage(HWND capture, MSG& m);
// Whether a message would be returned now (nothing is removed or sent).
bool MessagePending();

// Time and cursor position of the message last taken from the queue.
DWORD GetMessageTime();
DWORD GetMessagePos();  // x in the low word, y in the high word

}  // namespace tamarin
