#pragma once
// A text laid out and rasterised once, then drawn as often as wanted at
// other places and in other colours: what DrawTextExA(dc, text, -1, rect,
// format) draws in transparent mode with the DC's font, kept as one
// coverage mask. Every drawing of it gives the pixels DrawTextExA gives for
// the rectangle moved by the same amount in the DC's text colour at that
// moment: glyph by glyph, where anti-aliased glyphs overlap, blended in
// their order.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/gdi/DeviceContext.h"
#include "host/gdi/FontEngine.h"
#include "host/gdi/TextLayout.h"

namespace tamarin {

class TTextMask {
public:
    // Lays out text in rect (logical) with the font selected in dc now; a
    // DC without a surface or font lays out nothing.
    TTextMask(HDC dc, std::string_view text, const TRect& rect, unsigned format);

    // The box (logical, for rect as given) that holds every pixel the text
    // can touch; empty when it draws nothing.
    const TRect& Letters() const { return FLetters; }
    // Whether the text in rect moved by (dx, dy) is laid out alike, moved:
    // centred lines round their half towards zero, which moves them one
    // pixel less where the rectangle crosses the origin.
    bool MovesAlike(std::int64_t dx, std::int64_t dy) const;
    // Rasterises the pixels within reach (logical, for rect as given); only
    // they can be drawn. Once: later calls do nothing.
    void Rasterise(const TRect& reach);
    // Draws the rasterised pixels moved by (dx, dy) in dc's text colour
    // through its clip. dc must be the DC the mask was laid out for, with
    // the same font and surface.
    void Draw(HDC dc, std::int64_t dx, std::int64_t dy) const;

private:
    // A piece of coverage in drawing order: a glyph's bytes, or a solid band.
    struct TLayer {
        TRect Box;      // where it lies, clipped
        int Left = 0, Top = 0, Pitch = 0;  // the glyph's first pixel and row length
        const std::uint8_t* Coverage = nullptr;  // null: a band of full coverage
    };
    void AddGlyphs(int x, int y, std::string_view run, const TRect& clip);
    void AddBand(int x, int y, int width, int height, const TRect& clip);
    void Cover(std::size_t index, unsigned coverage);

    std::shared_ptr<const TFontFace> FFace;
    bool FMonochrome = false;
    int FExtra = 0;
    TTextLayout FLayout;
    bool FCentred = false;
    std::vector<std::int64_t> FCentreSums;  // left + right - width of each centred line
    TRect FLetters{};
    bool FRasterised = false;
    std::vector<TLayer> FLayers;
    // The rasterised pixels over FBox: combined coverage, and the further
    // partial coverages of pixels that several partial glyph pixels share.
    TRect FBox{};
    std::vector<std::uint8_t> FCoverage;
    bool FWhole = true;  // coverage only 0 or 255
    struct TOverlap {
        std::size_t Index;
        std::uint8_t Coverage;
    };
    std::vector<TOverlap> FOverlaps;
};

}  // namespace tamarin
