/*
 * Checks how SDL keys become Windows virtual key codes. A table of cases runs through
 * SdlKeyToVirtualKey, which takes the character of the key, its place on the keyboard and the
 * state of Num Lock. The second test walks SdlScancodeToVirtualKey, which knows the place alone.
 * Together the cases fix which of the two decides when a keyboard layout makes character and place
 * disagree.
 */
#include <gtest/gtest.h>

#include "host/backend/BackendEvents.h"
#include "host/backend/sdl/SdlKeyMap.h"

namespace tamarin {
namespace {

using namespace vk;

// One row of the table: the first three fields are the input, the last three the answer expected
// for it.
struct TKeyCase {
    SDL_Keycode Key;
    SDL_Scancode Scancode;
    // Matters for the keypad digits and the keypad period; the row for keypad plus has it set and
    // still expects VK_ADD.
    bool NumLock;
    // The code without a side, such as VK_SHIFT for both Shift keys. 0 means that the key has no
    // code.
    std::uint16_t VirtualKey;
    // Differs from VirtualKey for Shift, Ctrl and Alt, where it names the left or right key. In
    // the other rows the two are equal.
    std::uint16_t SidedKey;
    // Tells apart keys that share a code: Return from keypad Enter, or the Home key from keypad 7
    // without Num Lock. Right Ctrl and right Alt have it set, right Shift does not.
    bool Extended;
};

// The rows pin down an order of rules. A Latin letter goes by character, so z at the place of Y is
// 'Z'. The digit row goes by place before punctuation is looked at: a minus at the place of 6 is
// '6', while at its own place it is VK_OEM_MINUS. A character without a code of its own falls back
// to the place, so 0xF6 at the semicolon gives VK_OEM_1.
TEST(SdlKeyMap, MapsKeysToVirtualKeys) {
    const TKeyCase cases[] = {
        {SDLK_a, SDL_SCANCODE_A, false, 'A', 'A', false},
        {SDLK_z, SDL_SCANCODE_Z, false, 'Z', 'Z', false},
        // A layout that moves letters: the letter typed decides.
        {SDLK_z, SDL_SCANCODE_Y, false, 'Z', 'Z', false},
        {SDLK_0, SDL_SCANCODE_0, false, '0', '0', false},
        {SDLK_9, SDL_SCANCODE_9, false, '9', '9', false},
        // A digit row that types punctuation unshifted still gives digits.
        {SDLK_AMPERSAND, SDL_SCANCODE_1, false, '1', '1', false},
        {SDLK_MINUS, SDL_SCANCODE_6, false, '6', '6', false},
        {SDLK_F1, SDL_SCANCODE_F1, false, VK_F1, VK_F1, false},
        {SDLK_F12, SDL_SCANCODE_F12, false, VK_F1 + 11, VK_F1 + 11, false},
        {SDLK_F13, SDL_SCANCODE_F13, false, VK_F1 + 12, VK_F1 + 12, false},
        {SDLK_F24, SDL_SCANCODE_F24, false, VK_F24, VK_F24, false},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, false, VK_LEFT, VK_LEFT, true},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, false, VK_DOWN, VK_DOWN, true},
        {SDLK_HOME, SDL_SCANCODE_HOME, false, VK_HOME, VK_HOME, true},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, false, VK_NEXT, VK_NEXT, true},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, false, VK_INSERT, VK_INSERT, true},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, false, VK_DELETE, VK_DELETE, true},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, false, VK_BACK, VK_BACK, false},
        {SDLK_TAB, SDL_SCANCODE_TAB, false, VK_TAB, VK_TAB, false},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, false, VK_RETURN, VK_RETURN, false},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, false, VK_RETURN, VK_RETURN, true},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, false, VK_ESCAPE, VK_ESCAPE, false},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, false, VK_SPACE, VK_SPACE, false},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, false, VK_SHIFT, VK_LSHIFT, false},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, false, VK_SHIFT, VK_RSHIFT, false},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, false, VK_CONTROL, VK_LCONTROL, false},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, false, VK_CONTROL, VK_RCONTROL, true},
        {SDLK_LALT, SDL_SCANCODE_LALT, false, VK_MENU, VK_LMENU, false},
        {SDLK_RALT, SDL_SCANCODE_RALT, false, VK_MENU, VK_RMENU, true},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, false, VK_CAPITAL, VK_CAPITAL, false},
        {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, false, VK_NUMLOCK, VK_NUMLOCK, true},
        {SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, false, VK_SCROLL, VK_SCROLL, false},
        {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, false, VK_SNAPSHOT, VK_SNAPSHOT, true},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, false, VK_PAUSE, VK_PAUSE, false},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, false, VK_LWIN, VK_LWIN, true},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, false, VK_APPS, VK_APPS, true},
        // The keypad: digits with Num Lock, the cursor keys without.
        {SDLK_KP_8, SDL_SCANCODE_KP_8, true, VK_NUMPAD0 + 8, VK_NUMPAD0 + 8, false},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, true, VK_NUMPAD0, VK_NUMPAD0, false},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, true, VK_DECIMAL, VK_DECIMAL, false},
        {SDLK_KP_8, SDL_SCANCODE_KP_8, false, VK_UP, VK_UP, false},
        {SDLK_KP_1, SDL_SCANCODE_KP_1, false, VK_END, VK_END, false},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, false, VK_CLEAR, VK_CLEAR, false},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, false, VK_DELETE, VK_DELETE, false},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, false, VK_DIVIDE, VK_DIVIDE, true},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, false, VK_MULTIPLY, VK_MULTIPLY, false},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, false, VK_SUBTRACT, VK_SUBTRACT, false},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, true, VK_ADD, VK_ADD, false},
        // Punctuation by the character, else by the place.
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, false, VK_OEM_1, VK_OEM_1, false},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, false, VK_OEM_PLUS, VK_OEM_PLUS, false},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, false, VK_OEM_COMMA, VK_OEM_COMMA, false},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, false, VK_OEM_MINUS, VK_OEM_MINUS, false},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, false, VK_OEM_PERIOD, VK_OEM_PERIOD, false},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, false, VK_OEM_2, VK_OEM_2, false},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, false, VK_OEM_3, VK_OEM_3, false},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, false, VK_OEM_4, VK_OEM_4, false},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, false, VK_OEM_5, VK_OEM_5, false},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, false, VK_OEM_6, VK_OEM_6, false},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, false, VK_OEM_7, VK_OEM_7, false},
        {SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, false, VK_OEM_102, VK_OEM_102, false},
        // A character no US key types unshifted ('ö' of a German layout) goes by place.
        {SDL_Keycode(0xF6), SDL_SCANCODE_SEMICOLON, false, VK_OEM_1, VK_OEM_1, false},
        // A letter of another script (Cyrillic ef) goes by place too.
        {SDL_Keycode(0x0444), SDL_SCANCODE_A, false, 'A', 'A', false},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, false, 0, 0, false},
    };
    // The checks are EXPECTs, so one wrong row does not hide the rows after it.
    for (const TKeyCase& c : cases) {
        TSdlKeyInfo info = SdlKeyToVirtualKey(c.Key, c.Scancode, c.NumLock);
        // Names the row in a failure message, for this pass of the loop only. The key is printed
        // as a decimal number, which is large for keys without a character because SDL sets a high
        // bit in their codes.
        SCOPED_TRACE(testing::Message() << "scancode " << int(c.Scancode) << " key " << c.Key);
        EXPECT_EQ(info.VirtualKey, c.VirtualKey);
        EXPECT_EQ(info.SidedKey, c.SidedKey);
        EXPECT_EQ(info.Extended, c.Extended);
    }
}

// Relies on runs of consecutive scancodes, so adding i to the first one reaches the others: A plus
// 25 is Z.
TEST(SdlKeyMap, EveryLetterAndDigitPlaceHasItsCode) {
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(SdlScancodeToVirtualKey(SDL_Scancode(SDL_SCANCODE_A + i)), 'A' + i);
    // Stops at 9, because SDL puts the scancode of 0 after that of 9 and not before 1. The table
    // above covers the 0 key.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(SdlScancodeToVirtualKey(SDL_Scancode(SDL_SCANCODE_1 + i)), '1' + i);
    // With no Num Lock state to go by, the keypad places give digits here and not cursor keys. The
    // keypad 0 also comes after 9 in SDL's order, so it is left out of the run.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(SdlScancodeToVirtualKey(SDL_Scancode(SDL_SCANCODE_KP_1 + i)), VK_NUMPAD0 + 1 + i);
    for (int i = 0; i < 24; ++i) {
        // SDL's function keys come in two separate runs, F1 to F12 and F13 to F24, while the
        // virtual keys are one run. For i = 12 this gives F13, expected as VK_F1 + 12.
        SDL_Scancode s = SDL_Scancode(i < 12 ? SDL_SCANCODE_F1 + i : SDL_SCANCODE_F13 + i - 12);
        EXPECT_EQ(SdlScancodeToVirtualKey(s), VK_F1 + i);
    }
}

}  // namespace
}  // namespace tamarin
