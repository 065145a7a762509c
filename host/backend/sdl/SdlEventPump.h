#pragma once
// SDL's events as TBackendEvent (host/backend/BackendEvents.h).
//
// The pump belongs to the user-interface thread (see SdlDisplay.h); only
// Wake() may be called from any thread. Consecutive mouse moves over one
// window with the same buttons held come out as the last of them, as
// WM_MOUSEMOVE does; everything else comes out in order, one event per
// text code point and per dropped file.
#include "host/backend/BackendEvents.h"

#include <deque>

namespace tamarin {

class TSdlEventPump {
public:
    // Opens the display if needed; without one, Poll and Wait return false
    // (Wait at once, so a loop never sleeps on a pump that cannot wake).
    TSdlEventPump();

    // The next event if one is waiting.
    bool Poll(TBackendEvent& event);
    // The next event, waiting up to timeoutMs milliseconds (< 0: as long
    // as it takes); false when the time ran out.
    bool Wait(TBackendEvent& event, int timeoutMs);

    // Makes a waiting Wait return a Wake event. Safe from any thread;
    // wake-ups that come before the pump got the last one are one wake-up.
    // False without a display.
    static bool Wake();

private:
    bool Take(TBackendEvent& event);
    bool Fill(int timeoutMs);

    bool FAvailable = false;
    std::uint32_t FButtons = 0;  // bk:: mouse-button bits held, as the events told
    std::deque<TBackendEvent> FPending;
};

}  // namespace tamarin
