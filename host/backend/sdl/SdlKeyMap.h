#pragma once
// SDL keys to Win32 virtual-key codes.
//
// Letters follow the keyboard layout (the key that types 'a' is 'A'), the
// digit row and every other key follow the key's place, as Win32 does:
// on a layout whose digit row types "&é\"'(" the keys are still '1'..'5'.
// Punctuation keys take the code of the US key that types the same
// character unshifted, else the code of the key at that place on a US
// keyboard. Keypad keys give VK_NUMPAD0..9 and VK_DECIMAL with Num Lock
// on, and the cursor block codes with Num Lock off.
#include <SDL.h>

#include <cstdint>

namespace tamarin {

struct TSdlKeyInfo {
    std::uint16_t VirtualKey = 0;  // what WM_KEYDOWN carries: VK_SHIFT for either Shift
    std::uint16_t SidedKey = 0;    // VK_LSHIFT/VK_RSHIFT, ... for modifiers, else VirtualKey
    bool Extended = false;         // the Win32 "extended key" bit of the key's lParam
};

TSdlKeyInfo SdlKeyToVirtualKey(SDL_Keycode key, SDL_Scancode scancode, bool numLock);

// The key at a place on a US keyboard, without the layout and Num Lock
// rules above (keypad keys give VK_NUMPAD0..9); 0 when it has no code.
std::uint16_t SdlScancodeToVirtualKey(SDL_Scancode scancode);

}  // namespace tamarin
