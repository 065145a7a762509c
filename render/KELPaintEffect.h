#pragma once
// KELPaintEffect: brings the image held on one canvas onto another in one of
// 55 animated ways (wipes, curtains, interlaces, drips, a spiral...), piece
// by piece, pumping the message queue between the pieces.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace tamarin {

class TCanvas;

// The generator behind effect 0: a presentation seeds one once and passes it
// to every transition.
class TKELEffectRandom {
public:
    explicit TKELEffectRandom(std::uint32_t seed);
    // Uniform in 0..below-1; 0 when below is not positive.
    int Next(int below);

private:
    std::uint64_t FState;
};

// How one transition runs. Random: the generator for effect 0 (when null, a
// private one seeded from the clock). Pump: called where the message queue is
// pumped (empty: Application's ProcessMessages). Proceed: asked after every
// pump; when it answers false the transition stops at once, touching neither
// canvas again (the form closed while the effect pumped messages).
struct TKELEffectRun {
    TKELEffectRandom* Random = nullptr;
    std::function<void()> Pump;
    std::function<bool()> Proceed;
};

// The 55 editor texts, "00 - Random" to "54 - Horizontal Doppel Left",
// indexed by effect number.
const std::array<std::string_view, 55>& KELEffectNames();

// Copies (0, 0)-(AWidth, AHeight) of Source onto the same place of Dest in
// the way effect EffectNo (0..54) names; other numbers draw nothing.
void KELPaintEffect(int EffectNo, TCanvas* Source, TCanvas* Dest, int AWidth, int AHeight,
                    const TKELEffectRun& run = {});

}  // namespace tamarin
