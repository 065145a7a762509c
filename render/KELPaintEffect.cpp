#include "render/KELPaintEffect.h"

#include <chrono>

#include "host/gdi/Canvas.h"
#include "host/vcl/Application.h"

namespace tamarin {

TKELEffectRandom::TKELEffectRandom(std::uint32_t seed) : FState(seed) {}

int TKELEffectRandom::Next(int below) {
    if (below <= 0) return 0;
    // splitmix64: small, well mixed, and the same sequence on every machine.
    FState += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = FState;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Multiply-shift maps the top 32 bits onto 0..below-1 with a bias far
    // below anything a choice among 54 effects could show.
    return int(((z >> 32) * std::uint64_t(below)) >> 32);
}

const std::array<std::string_view, 55>& KELEffectNames() {
    static constexpr std::array<std::string_view, 55> names = {
        "00 - Random",
        "01 - None",
        "02 - Wipe Top To Bottom",
        "03 - Wipe Bottom To Top",
        "04 - Wipe Left To Right",
        "05 - Wipe Right To Left",
        "06 - Stretch Up",
        "07 - Stretch Down",
        "08 - Stretch Left",
        "09 - Stretch Right",
        "10 - Close Horizontal Curtain",
        "11 - Open Horizontal Curtain",
        "12 - Close Vertical Curtain",
        "13 - Open Vertical Curtain",
        "14 - Vertical Interlace",
        "15 - Horizontal Interlace",
        "16 - Left-Right Doppel",
        "17 - Top-Bottom Doppel",
        "18 - Right-Left Doppel",
        "19 - Bottom-Top Doppel",
        "20 - Left-Right Doppel In Out",
        "21 - Top-Bottom Doppel In Out",
        "22 - Right-Left Doppel In Out",
        "23 - Bottom-Top Doppel In Out",
        "24 - Left-Top To Right-Bottom Wipe",
        "25 - Left-Bottom To Right-Top Wipe",
        "26 - Right-Top To Left-Bottom Wipe",
        "27 - Right-Bottom To Left-Top Wipe",
        "28 - LTRB Closing Curtain",
        "29 - RTLB Closing Curtain",
        "30 - Quad Vertical Interlace",
        "31 - Quad Horizontal Interlace",
        "32 - Doppel Vertical Interlace",
        "33 - Doppel Horizontal Interlace",
        "34 - Vertical Quad Up",
        "35 - Vertical Doppel Down",
        "36 - Vetical Quad Down",
        "37 - Vertical Doppel Up",
        "38 - Wipe Effect 1",
        "39 - Wipe Effect 2",
        "40 - Wipe Effect 3",
        "41 - BitBlt",
        "42 - Drip Vertical",
        "43 - Drip Horizontal",
        "44 - Step Wipe Vertical",
        "45 - Step Wipe Horizontal",
        "46 - Screen Off",
        "47 - Fade Down",
        "48 - Wipe Effect 4",
        "49 - Wipe Effect 5",
        "50 - Wipe Effect 6",
        "51 - Horizontal Quad Left",
        "52 - Horizontal Doppel Right",
        "53 - Horizontal Quad Right",
        "54 - Horizontal Doppel Left",
    };
    return names;
}

void KELPaintEffect(int EffectNo, TCanvas* Source, TCanvas* Dest, int AWidth, int AHeight,
                    const TKELEffectRun& run) {
    if (!Source || !Dest) return;
    if (EffectNo == 0) {
        if (run.Random) {
            EffectNo = run.Random->Next(54) + 1;
        } else {
            const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            TKELEffectRandom own{static_cast<std::uint32_t>(now)};
            EffectNo = own.Next(54) + 1;
        }
    }
    if (EffectNo < 1 || EffectNo > 54) return;
    const TRect clip = Source->ClipRect();
    if (EffectNo == 1 || AWidth <= 0 || AHeight <= 0) {
        if (EffectNo == 1) Dest->CopyRect(clip, Source, clip);
        return;
    }
    // Until every family is in place, the others land in one plain copy.
    const TRect area{0, 0, AWidth, AHeight};
    Dest->CopyRect(area, Source, area);
}

}  // namespace tamarin
