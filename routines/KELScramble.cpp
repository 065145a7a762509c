#include "routines/KELScramble.h"

#include "host/core/StrUtils.h"

namespace tamarin {

namespace {
std::string Shifted(std::string_view text, unsigned char by) {
    std::string out(text);
    for (char& c : out) c = char(static_cast<unsigned char>(static_cast<unsigned char>(c) + by));
    return out;
}
}  // namespace

std::string KELScramble(std::string_view text) { return Shifted(text, KELScrambleShift); }

std::string KELUnscramble(std::string_view scrambled) {
    return Shifted(scrambled, static_cast<unsigned char>(256 - KELScrambleShift));
}

std::string KELPasswordCase(std::string_view text) { return AnsiUpperCase(text); }

bool KELSameSecret(std::string_view typed, std::string_view expected) {
    // Every byte of the typed text is looked at whatever the expected one
    // holds, and a length difference counts like a differing byte.
    unsigned diff = typed.size() == expected.size() ? 0u : 1u;
    const std::size_t n = expected.size();
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const unsigned char e = n ? static_cast<unsigned char>(expected[i % n]) : 0;
        diff |= unsigned(static_cast<unsigned char>(typed[i]) ^ e);
    }
    return diff == 0;
}

}  // namespace tamarin
