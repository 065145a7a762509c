/*
 * Turns SDL's queue into a queue of backend events that callers take one at a time. Poll and Wait
 * first serve what is already pending and call Fill only when nothing is. Fill keeps reading SDL
 * until an event translates into something or the time runs out.
 */
#include "host/backend/sdl/SdlEventPump.h"

#include "host/backend/sdl/SdlDisplay.h"
#include "host/backend/sdl/SdlEventTranslate.h"

#include <SDL.h>

#include <atomic>
#include <vector>

namespace tamarin {

namespace {

// Set by Wake() when it pushed an event, cleared when the pump took it.
std::atomic<bool> g_wakePending{false};

// Reads current.motion unchecked, so the caller must know that current is a mouse move.
bool IsCoalescedBy(const SDL_Event& current, const SDL_Event& next) {
    return next.type == SDL_MOUSEMOTION && next.motion.windowID == current.motion.windowID &&
           next.motion.state == current.motion.state && next.motion.which == current.motion.which;
}

}  // namespace

TSdlEventPump::TSdlEventPump() : FAvailable(TSdlDisplay::Open()) {}

bool TSdlEventPump::Take(TBackendEvent& event) {
    if (FPending.empty()) return false;
    event = std::move(FPending.front());
    FPending.pop_front();
    return true;
}

// Waits for SDL events until one of them means something (or the time is
// up) and queues what it means.
bool TSdlEventPump::Fill(int timeoutMs) {
    if (!FAvailable) return false;
    TSdlTranslateState state{FButtons, TSdlDisplay::WakeEventType()};
    std::vector<TBackendEvent> out;
    Uint64 start = SDL_GetTicks64();
    for (;;) {
        SDL_Event e;
        int got;
        if (timeoutMs < 0) {
            got = SDL_WaitEvent(&e);
        } else {
            // The time left is worked out anew each round: with 50 ms asked and 30 spent on events
            // that mean nothing, 20 remain. At 0 it still polls, so events already queued are not
            // missed.
            Uint64 elapsed = SDL_GetTicks64() - start;
            int left = elapsed >= Uint64(timeoutMs) ? 0 : timeoutMs - int(elapsed);
            got = left == 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, left);
        }
        if (!got) break;
        // Cleared before the event is handed on, so a Wake from here on pushes a new one.
        if (e.type == state.WakeType) g_wakePending.store(false);
        if (e.type == SDL_MOUSEMOTION) {
            SDL_Event next;
            if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && IsCoalescedBy(e, next))
                continue;
        }
        TranslateSdlEvent(e, state, out);
        if (!out.empty()) break;
    }
    FButtons = state.Buttons;
    // One SDL event can give several, such as text of three code points.
    for (TBackendEvent& b : out) FPending.push_back(std::move(b));
    return !out.empty();
}

bool TSdlEventPump::Poll(TBackendEvent& event) { return Take(event) || (Fill(0) && Take(event)); }

bool TSdlEventPump::Wait(TBackendEvent& event, int timeoutMs) {
    return Take(event) || (Fill(timeoutMs) && Take(event));
}

bool TSdlEventPump::Wake() {
    unsigned type = TSdlDisplay::WakeEventType();
    if (type == 0) return false;
    // Only the thread that turns the flag from false to true pushes an event.
    if (g_wakePending.exchange(true)) return true;
    SDL_Event e{};
    e.type = type;
    if (SDL_PushEvent(&e) != 1) {
        g_wakePending.store(false);
        return false;
    }
    return true;
}

}  // namespace tamarin
