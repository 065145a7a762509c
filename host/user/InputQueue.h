#pragma once
// Inside the window layer: the input queue as the message queue reads it.
#include "host/user/UserTypes.h"

namespace tamarin::user_internal {

bool HasInput();
// The first input message for the filter (window: nullptr any, else that
// window; range: min == max == 0 any), turning injected events into
// messages in order on the way. Events that give no message (a press on a
// disabled window, a click eaten by activation) are dropped.
bool PeekInput(MSG* out, HWND filter, UINT min, UINT max, bool remove);
// The character TranslateMessage makes of a key press, 0 for none.
char32_t CharOfKey(UINT vk);

}  // namespace tamarin::user_internal
