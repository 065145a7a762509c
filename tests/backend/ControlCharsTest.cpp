/*
 * Checks ControlCharacter against a table of keys and modifiers, each row with the character
 * expected, where 0 means that the key types no control character.
 */
#include <gtest/gtest.h>

#include "host/backend/BackendEvents.h"
#include "host/backend/ControlChars.h"

namespace tamarin {
namespace {

TEST(ControlChars, KeysThatTypeControlCharacters) {
    using namespace vk;
    struct TCase {
        std::uint16_t Key;
        std::uint32_t Modifiers;
        char32_t Char;
    };
    // Ctrl with a letter gives the letter's place in the alphabet, so V gives 22 and Z 26, and C
    // is still 3 with Shift held. The three OEM keys go on from there with 27 to 29.
    const TCase cases[] = {
        {VK_BACK, 0, 8},          {VK_BACK, bk::Ctrl, 127},     {VK_TAB, 0, 9},
        {VK_TAB, bk::Shift, 9},   {VK_TAB, bk::Ctrl, 0},        {VK_RETURN, 0, 13},
        {VK_RETURN, bk::Ctrl, 10}, {VK_ESCAPE, 0, 27},          {VK_ESCAPE, bk::Shift, 27},
        {'A', bk::Ctrl, 1},       {'C', bk::Ctrl | bk::Shift, 3}, {'V', bk::Ctrl, 22},
        {'Z', bk::Ctrl, 26},      {VK_OEM_4, bk::Ctrl, 27},     {VK_OEM_5, bk::Ctrl, 28},
        {VK_OEM_6, bk::Ctrl, 29},
        // Plain letters come as text input; Alt and AltGr (Ctrl+Alt) type none here.
        {'A', 0, 0},              {'A', bk::Shift, 0},          {'A', bk::Ctrl | bk::Alt, 0},
        {VK_RETURN, bk::Alt, 0},  {'1', bk::Ctrl, 0},           {VK_F1, bk::Ctrl, 0},
        {VK_SPACE, 0, 0},         {VK_CONTROL, bk::Ctrl, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ControlCharacter(c.Key, c.Modifiers), c.Char) << "key " << c.Key << " modifiers " << c.Modifiers;
}

}  // namespace
}  // namespace tamarin
