#pragma once
// One SDL event to backend events: the pure part of TSdlEventPump, kept
// apart so that it can be checked with synthetic events.
#include "host/backend/BackendEvents.h"

#include <SDL.h>

#include <vector>

namespace tamarin {

struct TSdlTranslateState {
    std::uint32_t Buttons = 0;  // bk:: mouse-button bits held, updated by button events
    Uint32 WakeType = 0;        // the SDL user event type that means Wake
};

// Appends what event means to out (nothing for events of no interest).
// Frees the file name of drop events, as SDL asks of whoever takes them.
void TranslateSdlEvent(SDL_Event& event, TSdlTranslateState& state, std::vector<TBackendEvent>& out);

// The bk:: keyboard bits of an SDL modifier state.
std::uint32_t SdlModifiers(Uint16 mod);

}  // namespace tamarin
