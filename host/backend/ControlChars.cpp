/*
 * Finds the control code a key types by testing Alt first, then the keys with codes of their own,
 * then the Ctrl combinations.
 */
#include "host/backend/ControlChars.h"

#include "host/backend/BackendEvents.h"

namespace tamarin {

char32_t ControlCharacter(std::uint16_t virtualKey, std::uint32_t modifiers) {
    using namespace vk;
    if (modifiers & bk::Alt) return 0;
    bool ctrl = (modifiers & bk::Ctrl) != 0;
    switch (virtualKey) {
        case VK_BACK: return ctrl ? 127 : 8;
        case VK_TAB: return ctrl ? 0 : 9;
        case VK_RETURN: return ctrl ? 10 : 13;
        case VK_ESCAPE: return 27;
        default: break;
    }
    if (!ctrl) return 0;
    // The codes count up from 1 at 'A' (0x41), so Ctrl+C, 0x43, gives 3.
    if (virtualKey >= 'A' && virtualKey <= 'Z') return char32_t(virtualKey - 'A' + 1);
    switch (virtualKey) {
        case VK_OEM_4: return 27;
        case VK_OEM_5: return 28;
        case VK_OEM_6: return 29;
        default: return 0;
    }
}

}  // namespace tamarin
