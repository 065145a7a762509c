#pragma once
// The characters that keys type without text input: Win32's
// TranslateMessage turns them into WM_CHAR, but text input (SDL's, an
// input method's) only reports printable text. The window layer sends
// WM_CHAR with ControlCharacter(...) after a KeyDown when it is not 0.
#include <cstdint>

namespace tamarin {

// For a key pressed with the given bk:: modifiers: Backspace 8 (with Ctrl
// 127), Tab 9, Enter 13 (with Ctrl 10), Escape 27, Ctrl+A..Z 1..26,
// Ctrl+[ 27, Ctrl+\ 28, Ctrl+] 29. With Alt held (also Ctrl+Alt, which
// is AltGr and types text) and for every other key: 0.
char32_t ControlCharacter(std::uint16_t virtualKey, std::uint32_t modifiers);

}  // namespace tamarin
