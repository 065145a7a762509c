/*
 * Keeps the interval in one atomic; a request for 50 stores 100, and one for 20000 stores 10000.
 */
#include "host/user/Caret.h"

#include <algorithm>
#include <atomic>

namespace tamarin {

namespace {
std::atomic<UINT> BlinkTime{530};
}

UINT GetCaretBlinkTime() { return BlinkTime.load(); }

BOOL SetCaretBlinkTime(UINT ms) {
    if (ms == 0) return FALSE;
    BlinkTime = std::clamp<UINT>(ms, 100, 10000);
    return TRUE;
}

}  // namespace tamarin
