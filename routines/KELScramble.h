#pragma once
// The character-shift scramble of stored passwords and access codes, and the
// comparison of a typed secret with the expected one.
//
// The scramble is obfuscation, not encryption: it keeps a password from being
// read at a glance in a form or settings file, and anyone who has the file
// and this routine gets the text back. Every byte of the text is shifted up
// by KELScrambleShift modulo 256; KELUnscramble shifts back down.
#include <string>
#include <string_view>

namespace tamarin {

inline constexpr unsigned char KELScrambleShift = 0x2F;

std::string KELScramble(std::string_view text);
std::string KELUnscramble(std::string_view scrambled);

// The case of passwords and access codes: the one upper-casing that the
// password edits (ecUpperCase) and the components' setters share.
std::string KELPasswordCase(std::string_view text);

// Whether typed equals expected, in a time that depends on their lengths
// only, never on where they first differ.
bool KELSameSecret(std::string_view typed, std::string_view expected);

}  // namespace tamarin
