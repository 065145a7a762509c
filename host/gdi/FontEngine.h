#pragma once
// Fonts: a request (face name, height, weight, style) resolves through
// fontconfig to a font file, which FreeType renders into a TSurface.
//
// Resolution. A family that is installed is used as it is. Otherwise the
// classic desktop faces map to their metric twins: "MS Sans Serif",
// "Arial", "Helvetica", "System", "Tahoma", "Verdana" to Liberation Sans;
// "Times New Roman", "Times" to Liberation Serif; "Courier New", "Courier",
// "Terminal", "Fixedsys" to Liberation Mono; anything else (and an empty
// name) to Liberation Sans, or fontconfig's sans-serif where that is
// missing. Bold (Weight >= 600) and italic pick the matching style file;
// where the family has none, the glyphs are emboldened (one pixel wider,
// advances one pixel larger) or slanted by FreeType.
//
// Sizes and metrics follow TrueType GDI: Height < 0 asks for an em height
// of -Height pixels; Height > 0 asks for a cell (ascent + descent) of
// Height pixels; Height == 0 means a cell of 13 pixels. Ascent and descent
// come from the OS/2 table's Windows ascent and descent, scaled and rounded
// to the nearest pixel. AveCharWidth is the advance of 'x' (as GDI defines
// it); MaxCharWidth is the largest advance in the face.
//
// Text is drawn hinted and, by default, without anti-aliasing: every glyph
// pixel is either the text colour or untouched. With AntiAlias the
// coverage is blended over the existing pixels. Kerning is off, as with
// classic GDI. Positions: x is the left of the first glyph's cell, y the
// TOP of the cell (the baseline is y + Ascent), as TextOut with TA_TOP.
//
// Faces are cached by request and glyph bitmaps by code point, so a
// request is cheap; every function here is safe to call from any thread.
#include "host/gdi/GdiTypes.h"  // FW_ weights and FF_ families
#include "host/gdi/PixelRect.h"
#include "host/gdi/Surface.h"
#include "host/gdi/TextMeasurer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tamarin {

// tmPitchAndFamily bits: note TMPF_FIXED_PITCH set means VARIABLE pitch.
inline constexpr unsigned char TMPF_FIXED_PITCH = 0x01;
inline constexpr unsigned char TMPF_VECTOR = 0x02;
inline constexpr unsigned char TMPF_TRUETYPE = 0x04;

struct TFontRequest {
    std::string Face;     // family name; empty = the default sans face
    int Height = 0;       // < 0 em height, > 0 cell height, 0 = cell of 13
    int Weight = FW_NORMAL;  // 0 (don't care) counts as normal; >= 600 is bold
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool AntiAlias = false;

    bool operator==(const TFontRequest&) const = default;
};

struct TFontMetrics {
    int Height = 0;           // Ascent + Descent
    int Ascent = 0;
    int Descent = 0;
    int InternalLeading = 0;  // Height - em height
    int ExternalLeading = 0;
    int AveCharWidth = 0;     // advance of 'x'
    int MaxCharWidth = 0;
    int Weight = FW_NORMAL;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool TrueType = false;    // a scalable outline face
    bool FixedPitch = false;
    unsigned char PitchAndFamily = 0;  // as tmPitchAndFamily
    // Line positions relative to the baseline, in pixels, downwards positive.
    int UnderlineOffset = 0;  // top row of the underline below the baseline
    int UnderlineThickness = 1;
    int StrikeOutOffset = 0;  // top row of the strike-out (negative: above)
    int StrikeOutThickness = 1;
};

// A font rendered at one size and style. Obtained from ResolveFont; shared
// and immutable to its users.
class TFontFace final : public TTextMeasurer {
public:
    ~TFontFace() override;
    TFontFace(const TFontFace&) = delete;
    TFontFace& operator=(const TFontFace&) = delete;

    const TFontRequest& Request() const { return FRequest; }
    const TFontMetrics& Metrics() const { return FMetrics; }
    const std::string& FamilyName() const { return FFamily; }  // the family actually used
    const std::string& FileName() const { return FFile; }
    bool SynthesizedBold() const { return FSynthBold; }
    bool SynthesizedItalic() const { return FSynthItalic; }

    // TTextMeasurer
    int Advance(char32_t codePoint) const override;
    int LineHeight() const override { return FMetrics.Height; }
    int ExternalLeading() const override { return FMetrics.ExternalLeading; }
    int AveCharWidth() const override { return FMetrics.AveCharWidth; }

    // Sum of the advances of a UTF-8 string (invalid bytes count as U+FFFD).
    int TextWidth(std::string_view utf8) const;

    // Draws a UTF-8 string with its cell's top-left at (x, y), in colour
    // (0x00BBGGRR), touching only pixels inside clip (and the surface).
    // Underline and strike-out are drawn when the request has them.
    // Returns the advance (the string's width).
    int DrawText(TSurface& surface, int x, int y, std::string_view utf8, std::uint32_t color,
                 const TPixelRect& clip) const;
    int DrawCodePoint(TSurface& surface, int x, int y, char32_t codePoint, std::uint32_t color,
                      const TPixelRect& clip) const;

    // The underline of the request's face over [x, x + width) of a cell
    // whose top is y; DrawText uses it, and DrawText of the layout uses it
    // for the '&'-prefixed character.
    void DrawUnderline(TSurface& surface, int x, int y, int width, std::uint32_t color,
                       const TPixelRect& clip) const;
    void DrawStrikeOut(TSurface& surface, int x, int y, int width, std::uint32_t color,
                       const TPixelRect& clip) const;

    // A glyph as DrawText paints it: Width x Rows coverage bytes, row by
    // row, the first at (pen + Left, baseline - Top). The bytes live as long
    // as the face.
    struct TGlyphImage {
        int Left = 0, Top = 0, Width = 0, Rows = 0, Advance = 0;
        const std::uint8_t* Coverage = nullptr;
    };
    TGlyphImage GlyphImage(char32_t codePoint) const;

    struct TGlyph;
    struct TImpl;

private:
    friend std::shared_ptr<const TFontFace> ResolveFont(const TFontRequest& request);
    TFontFace(const TFontRequest& request, std::unique_ptr<TImpl> impl);
    const TGlyph& Glyph(char32_t codePoint) const;
    void DrawGlyph(TSurface& surface, int penX, int baseline, const TGlyph& glyph, std::uint32_t color,
                   const TPixelRect& clip) const;

    TFontRequest FRequest;
    TFontMetrics FMetrics;
    std::string FFamily;
    std::string FFile;
    bool FSynthBold = false;
    bool FSynthItalic = false;
    std::unique_ptr<TImpl> FImpl;
};

// What a glyph pixel of coverage 1..255 leaves over under in color: whole
// coverage (and any coverage of 128 or more on a monochrome surface) is the
// colour, less is blended, rounding to nearest.
inline std::uint32_t CoveredPixel(std::uint32_t under, std::uint32_t color, unsigned coverage, bool monochrome) {
    if (coverage == 255 || monochrome) return coverage >= 128 ? color : under;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        unsigned a = (color >> shift) & 0xFF, b = (under >> shift) & 0xFF;
        result |= ((a * coverage + b * (255 - coverage) + 127) / 255) << shift;
    }
    return result;
}

// The face for a request, from the cache or newly opened. Raises
// EInvalidGraphic when no font at all can be found or opened.
std::shared_ptr<const TFontFace> ResolveFont(const TFontRequest& request);

// The family a face name resolves to, without opening anything: the name
// itself if installed, else its metric twin, else the default sans family.
std::string ResolveFamilyName(const std::string& face);

// Every installed font family, sorted case-insensitively, each once.
std::vector<std::string> InstalledFontFamilies();

}  // namespace tamarin
