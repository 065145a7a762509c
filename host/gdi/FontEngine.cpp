/*
 * Turns a font request into an opened, sized face and draws UTF-8 text with it. ResolveFont
 * normalises the request, looks in a cache, and on a miss goes from family name to font file
 * through fontconfig, opens it with FreeType, computes metrics and stores the shared face. Glyphs
 * are rendered on first use and kept in the face, so measuring and drawing use the same advances.
 * The engine lock covers lookup and opening, a lock in each face covers glyph loading; when both
 * are needed, the engine lock is taken first.
 */
#include "host/gdi/FontEngine.h"

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

namespace tamarin {

namespace {

constexpr int DefaultCellHeight = 13;
constexpr int MaxPixelSize = 1024;  // larger requests are drawn at this size
constexpr const char* DefaultFamily = "Liberation Sans";
constexpr std::size_t FaceCacheLimit = 256;

// Only A to Z change, whatever the locale; the bytes of non-ASCII UTF-8 characters pass through
// untouched.
std::string AsciiLower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return r;
}

// value * numerator / denominator, rounded to the nearest, halves away from zero.
int ScaleRound(long long value, long long numerator, long long denominator) {
    if (denominator == 0) return 0;
    long long p = value * numerator;
    long long q = denominator;
    if (q < 0) { p = -p; q = -q; }
    // Adding half the divisor before dividing does the rounding: 5 * 1 / 2 gives (10 + 2) / 4 = 3,
    // and -5 * 1 / 2 gives -3 because the negative branch works on the magnitude.
    return int(p >= 0 ? (2 * p + q) / (2 * q) : -((-2 * p + q) / (2 * q)));
}

// One lock serialises fontconfig, the FreeType library object and the face
// cache; glyph loading on an opened face takes that face's own lock.
// Recursive, since a face released while the cache is updated locks it again.
std::recursive_mutex& EngineLock() {
    static auto* lock = new std::recursive_mutex;  // never destroyed: faces may outlive statics
    return *lock;
}

FT_Library Library() {  // call with EngineLock held
    // If the initialiser throws, the static stays uninitialised and the next call tries again.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) throw EInvalidGraphic("The font engine could not be started");
        return lib;
    }();
    return library;
}

void EnsureFontconfig() {  // call with EngineLock held
    // Unlike the FreeType library, a failed start is remembered here: every later call throws
    // without another attempt.
    static bool ready = FcInit() == FcTrue;
    if (!ready) throw EInvalidGraphic("The font configuration could not be loaded");
}

// Lower-case name -> name as installed, for every scalable family.
const std::map<std::string, std::string>& InstalledFamilyMap() {  // EngineLock held
    // Built once on first use, so fonts installed while the program runs do not appear in it.
    static const std::map<std::string, std::string> families = [] {
        std::map<std::string, std::string> result;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        if (fonts) {
            for (int i = 0; i < fonts->nfont; ++i) {
                FcChar8* family = nullptr;
                // A font can carry several family names, so all of them are read until the index
                // runs out.
                for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
                    std::string name(reinterpret_cast<const char*>(family));
                    // emplace keeps the first spelling found when other files give the same name
                    // in another case.
                    result.emplace(AsciiLower(name), name);
                }
            }
            FcFontSetDestroy(fonts);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return result;
    }();
    return families;
}

// Expects a name already in lower case; null means there is no substitute for it.
const char* MetricTwin(const std::string& lowerFace) {
    static const std::map<std::string, const char*> twins = {
        {"ms sans serif", "Liberation Sans"}, {"arial", "Liberation Sans"},
        {"helvetica", "Liberation Sans"},     {"system", "Liberation Sans"},
        {"tahoma", "Liberation Sans"},        {"verdana", "Liberation Sans"},
        {"times new roman", "Liberation Serif"}, {"times", "Liberation Serif"},
        {"courier new", "Liberation Mono"},   {"courier", "Liberation Mono"},
        {"terminal", "Liberation Mono"},      {"fixedsys", "Liberation Mono"},
    };
    auto it = twins.find(lowerFace);
    return it == twins.end() ? nullptr : it->second;
}

// Tries the face itself, then its substitute, then the default family. An installed Arial is
// therefore used as it is, and Liberation Sans stands in only when Arial is absent. The pointers
// from lookup refer to the static map and stay valid.
std::string ResolveFamilyLocked(const std::string& face) {
    EnsureFontconfig();
    const auto& installed = InstalledFamilyMap();
    auto lookup = [&](const std::string& name) -> const std::string* {
        auto it = installed.find(AsciiLower(name));
        return it == installed.end() ? nullptr : &it->second;
    };
    if (!face.empty())
        if (const std::string* found = lookup(face)) return *found;
    if (const char* twin = MetricTwin(AsciiLower(face)))
        if (const std::string* found = lookup(twin)) return *found;
    if (const std::string* found = lookup(DefaultFamily)) return *found;
    return "sans-serif";  // left to fontconfig's own choice
}

// What fontconfig chose, which may differ from what was asked. An empty File means no match; Bold
// and Italic describe the file itself, and ResolveFont compares them with the request to decide
// what must be synthesised.
struct TMatchedFile {
    std::string File;
    int Index = 0;
    std::string Family;
    bool Bold = false;
    bool Italic = false;
};

TMatchedFile MatchFile(const std::string& family, bool bold, bool italic) {  // EngineLock held
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions have to run before FcFontMatch: the first applies the configured rules
    // and aliases, the second fills in properties left unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    TMatchedFile matched;
    if (!match) return matched;
    // The strings read below belong to the match pattern, so they are copied before it is
    // destroyed.
    FcChar8* text = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &text) == FcResultMatch) matched.File = reinterpret_cast<const char*>(text);
    if (FcPatternGetString(match, FC_FAMILY, 0, &text) == FcResultMatch) matched.Family = reinterpret_cast<const char*>(text);
    int value = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &value) == FcResultMatch) matched.Index = value;
    // Demibold counts as bold, in line with IsBold's threshold of 600, so a semibold file is not
    // thickened again.
    if (FcPatternGetInteger(match, FC_WEIGHT, 0, &value) == FcResultMatch) matched.Bold = value >= FC_WEIGHT_DEMIBOLD;
    // Oblique faces count as italic too, which keeps them from being sheared a second time.
    if (FcPatternGetInteger(match, FC_SLANT, 0, &value) == FcResultMatch) matched.Italic = value != FC_SLANT_ROMAN;
    FcPatternDestroy(match);
    return matched;
}

bool IsBold(int weight) { return weight >= 600; }

// Brings equivalent requests to one form before the cache key is made: height 0 and height 13
// share an entry, as do weights 0 and 400. The clamp keeps the sign, which tells a cell height
// (positive) from an em height (negative): -5000 becomes -1024.
TFontRequest Normalised(const TFontRequest& request) {
    TFontRequest r = request;
    if (r.Weight <= 0) r.Weight = FW_NORMAL;
    if (r.Height == 0) r.Height = DefaultCellHeight;
    r.Height = std::clamp(r.Height, -MaxPixelSize, MaxPixelSize);
    return r;
}

using TFaceKey = std::tuple<std::string, int, int, bool, bool, bool, bool>;

// The exact weight is part of the key although 400 and 500 both ask for a regular file, because
// the metrics report the requested weight.
TFaceKey KeyOf(const TFontRequest& r) {
    return {AsciiLower(r.Face), r.Height, r.Weight, r.Italic, r.Underline, r.StrikeOut, r.AntiAlias};
}

}  // namespace

// A rendered glyph: coverage 0..255 per pixel (0 or 255 without
// anti-aliasing), placed relative to the pen on the baseline.
struct TFontFace::TGlyph {
    int Left = 0;   // first column relative to the pen
    int Top = 0;    // rows above the baseline to the first row
    int Width = 0;
    int Rows = 0;
    int Advance = 0;
    // Width * Rows bytes, top row first, with no padding between rows.
    std::vector<std::uint8_t> Coverage;
};

// Lock guards both Face, whose glyph slot is overwritten by each load, and Glyphs. Entries are
// never erased, and an unordered_map keeps its elements in place when it grows, so references to
// glyphs remain good after the lock is released.
struct TFontFace::TImpl {
    FT_Face Face = nullptr;
    mutable std::mutex Lock;
    mutable std::unordered_map<char32_t, TGlyph> Glyphs;

    ~TImpl() {
        if (Face) {
            // Closing a face changes the library object's own list of faces, so it needs the same
            // lock as opening one.
            std::lock_guard<std::recursive_mutex> guard(EngineLock());
            FT_Done_Face(Face);
        }
    }
};

TFontFace::TFontFace(const TFontRequest& request, std::unique_ptr<TImpl> impl)
    : FRequest(request), FImpl(std::move(impl)) {}

TFontFace::~TFontFace() = default;

namespace {

// Fills the metrics of a face already sized to ppem pixels per em.
TFontMetrics ComputeMetrics(FT_Face face, const TFontRequest& request, int ppem) {
    TFontMetrics m;
    const long upem = face->units_per_EM ? face->units_per_EM : 2048;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    // A version of 0xFFFF marks a missing OS/2 table; the face's general ascender and descender
    // serve instead. FreeType gives the descender as negative below the baseline, hence the sign
    // change.
    long winAscent = os2 && os2->version != 0xFFFF ? os2->usWinAscent : face->ascender;
    long winDescent = os2 && os2->version != 0xFFFF ? os2->usWinDescent : -face->descender;
    if (winAscent + winDescent <= 0) { winAscent = upem * 4 / 5; winDescent = upem / 5; }

    if (request.Height > 0) {
        m.Height = request.Height;
        // Only the ascent is rounded and the descent takes the rest, so the two add up to exactly
        // the requested height. With 1800 above and 500 below the baseline and height 13, the
        // ascent is 10 (from 10.17) and the descent 3.
        m.Ascent = ScaleRound(winAscent, request.Height, winAscent + winDescent);
        m.Descent = m.Height - m.Ascent;
    } else {
        m.Ascent = ScaleRound(winAscent, ppem, upem);
        m.Descent = ScaleRound(winDescent, ppem, upem);
        m.Height = m.Ascent + m.Descent;
    }
    // The part of the cell beyond the em: height 13 at 12 pixels per em leaves 1. It goes negative
    // when the font's cell is smaller than its em.
    m.InternalLeading = m.Height - ppem;
    if (hhea) {
        // The line gap counts only as far as the Windows ascent and descent have not already used
        // it up beyond the hhea height; Descender is negative, so subtracting it adds.
        long gap = hhea->Line_Gap - ((winAscent + winDescent) - (hhea->Ascender - hhea->Descender));
        m.ExternalLeading = std::max(0, ScaleRound(gap, ppem, upem));
    }
    m.MaxCharWidth = std::max(1, ScaleRound(face->max_advance_width, ppem, upem));
    m.Weight = request.Weight;
    m.Italic = request.Italic;
    m.Underline = request.Underline;
    m.StrikeOut = request.StrikeOut;
    m.TrueType = FT_IS_SFNT(face) && FT_IS_SCALABLE(face);
    m.FixedPitch = FT_IS_FIXED_WIDTH(face);

    // Fixed pitch decides first. Otherwise PANOSE Latin text faces are swiss for serif styles 11
    // to 15 (the sans serif shapes) and roman for the others; faces without usable PANOSE data
    // stay swiss.
    unsigned char family = FF_SWISS;
    if (m.FixedPitch)
        family = FF_MODERN;
    else if (os2 && os2->version != 0xFFFF && os2->panose[0] == 2)
        family = os2->panose[1] >= 11 && os2->panose[1] <= 15 ? FF_SWISS : FF_ROMAN;
    // TMPF_FIXED_PITCH has the reverse of its name's meaning in GDI: the bit is set for variable
    // pitch fonts.
    m.PitchAndFamily = family | (m.FixedPitch ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | (m.TrueType ? TMPF_TRUETYPE : 0);

    // Lines: kept inside the cell so that they are never clipped away.
    m.UnderlineThickness = std::max(1, ScaleRound(face->underline_thickness, ppem, upem));
    // FreeType gives the centre of the line, negative below the baseline. The sign is turned,
    // since offsets here grow downwards, and half the thickness comes off to get the first row.
    int underlineCentre = ScaleRound(-face->underline_position, ppem, upem);
    m.UnderlineOffset = std::max(1, underlineCentre - m.UnderlineThickness / 2);
    // With descent 3, offset 3 and thickness 1 the line would end one row below the cell, so it
    // moves up to offset 2. A line thicker than the descent starts at the baseline.
    if (m.UnderlineOffset + m.UnderlineThickness > m.Descent)
        m.UnderlineOffset = std::max(0, m.Descent - m.UnderlineThickness);
    long strikeSize = os2 && os2->version != 0xFFFF ? os2->yStrikeoutSize : face->underline_thickness;
    long strikePos = os2 && os2->version != 0xFFFF ? os2->yStrikeoutPosition : winAscent / 3;
    m.StrikeOutThickness = std::max(1, ScaleRound(strikeSize, ppem, upem));
    // Negative for a line above the baseline, as DrawStrikeOut adds it to the baseline row.
    m.StrikeOutOffset = -ScaleRound(strikePos, ppem, upem);
    return m;
}

// Unpacks FreeType's rendered bitmap into coverage bytes.
void CopyCoverage(const FT_Bitmap& bitmap, TFontFace::TGlyph& glyph) {
    glyph.Width = int(bitmap.width);
    glyph.Rows = int(bitmap.rows);
    // Starting from zero leaves the glyph blank for pixel modes the loop does not handle.
    glyph.Coverage.assign(std::size_t(glyph.Width) * std::size_t(glyph.Rows), 0);
    const int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    for (int y = 0; y < glyph.Rows; ++y) {
        // A negative pitch means the rows are stored bottom first, so row y is counted from the
        // end; the output is top first either way.
        const unsigned char* row = bitmap.buffer + std::size_t(bitmap.pitch < 0 ? glyph.Rows - 1 - y : y) * std::size_t(pitch);
        std::uint8_t* out = glyph.Coverage.data() + std::size_t(y) * std::size_t(glyph.Width);
        for (int x = 0; x < glyph.Width; ++x) {
            // Monochrome rows hold eight pixels a byte, highest bit first: x = 10 reads byte 1
            // with mask 0x20. Grey levels other than 256 are stretched so that the highest becomes
            // 255.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                out[x] = bitmap.num_grays == 256 ? row[x] : std::uint8_t(row[x] * 255 / std::max(1, int(bitmap.num_grays) - 1));
        }
    }
}

// Synthesised bold as on the classic desktop: the glyph overstruck one
// pixel to the right.
void Overstrike(TFontFace::TGlyph& glyph) {
    // A glyph without pixels, such as a space, stays as it is; widening the advance is left to
    // Glyph.
    if (glyph.Width == 0 || glyph.Rows == 0) return;
    const int width = glyph.Width + 1;
    std::vector<std::uint8_t> wide(std::size_t(width) * std::size_t(glyph.Rows), 0);
    for (int y = 0; y < glyph.Rows; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* row = glyph.Coverage.data() + std::size_t(y) * std::size_t(glyph.Width);
            std::uint8_t here = x < glyph.Width ? row[x] : 0;
            std::uint8_t left = x > 0 ? row[x - 1] : 0;
            // Taking the larger value rather than the sum keeps coverage within 255: a row 0, 255,
            // 0 becomes 0, 255, 255, 0.
            wide[std::size_t(y) * std::size_t(width) + std::size_t(x)] = std::max(here, left);
        }
    glyph.Width = width;
    glyph.Coverage = std::move(wide);
}

// Where clip and surface do not meet, the result may have its edges crossed; the drawing loops
// then run zero times.
TPixelRect ClipToSurface(const TSurface& surface, const TPixelRect& clip) {
    return {std::max(clip.Left, 0), std::max(clip.Top, 0), std::min(clip.Right, surface.Width),
            std::min(clip.Bottom, surface.Height)};
}

void FillBand(TSurface& surface, int x, int y, int width, int height, std::uint32_t color, const TPixelRect& clip) {
    TPixelRect c = ClipToSurface(surface, clip);
    int left = std::max(x, c.Left), right = std::min(x + width, c.Right);
    int top = std::max(y, c.Top), bottom = std::min(y + height, c.Bottom);
    // The larger of left and right as the end makes the range empty, not reversed, when the band
    // lies outside the clip sideways.
    for (int row = top; row < bottom; ++row)
        std::fill(surface.Row(row) + left, surface.Row(row) + std::max(left, right), color);
}

}  // namespace

// Renders a glyph the first time it is asked for and returns the stored one afterwards. The
// reference lasts as long as the face. Characters the font lacks map to glyph index 0, its
// missing-glyph shape, and are stored under their own code point.
const TFontFace::TGlyph& TFontFace::Glyph(char32_t codePoint) const {
    // Held from the lookup to the insertion, because the slot read below is shared by every load
    // on this face.
    std::lock_guard<std::mutex> guard(FImpl->Lock);
    auto found = FImpl->Glyphs.find(codePoint);
    if (found != FImpl->Glyphs.end()) return found->second;

    TGlyph glyph;
    FT_Face face = FImpl->Face;
    const FT_Int32 target = FRequest.AntiAlias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(codePoint));
    // Embedded bitmaps are refused so that the slot holds an outline, which the shear needs. A
    // glyph that fails to load is replaced by glyph 0.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | target) != 0 && index != 0) FT_Load_Glyph(face, 0, FT_LOAD_NO_BITMAP | target);
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The shear must come before rendering, as it works on the outline. It moves each point
        // right by about 0.21 of its height: 10 pixels up shifts by about 2.
        if (FSynthItalic) {
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (FT_Render_Glyph(slot, FRequest.AntiAlias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == 0) {
            CopyCoverage(slot->bitmap, glyph);
            glyph.Left = slot->bitmap_left;
            glyph.Top = slot->bitmap_top;
        }
    }
    // Advances come in 64ths of a pixel, and adding 32 rounds to the nearest: 475 (7.42 pixels)
    // gives 7, 480 (7.5) gives 8.
    glyph.Advance = int((slot->advance.x + 32) >> 6);
    if (FSynthBold) {
        Overstrike(glyph);
        // Marks with no advance keep it at zero, so bold text still places them over the preceding
        // character.
        if (glyph.Advance > 0) ++glyph.Advance;
    }
    return FImpl->Glyphs.emplace(codePoint, std::move(glyph)).first->second;
}

int TFontFace::Advance(char32_t codePoint) const { return Glyph(codePoint).Advance; }

// The coverage pointer refers to the glyph stored in the face, so the caller must keep the face
// alive while using it.
TFontFace::TGlyphImage TFontFace::GlyphImage(char32_t codePoint) const {
    const TGlyph& g = Glyph(codePoint);
    return {g.Left, g.Top, g.Width, g.Rows, g.Advance, g.Coverage.data()};
}

// Adds whole-pixel advances without kerning, exactly as DrawText moves its pen, so the result
// equals what DrawText returns for the same text.
int TFontFace::TextWidth(std::string_view utf8) const {
    int width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) width += Advance(Utf8Next(utf8, pos));
    return width;
}

// The clip must already lie within the surface, since rows and columns are indexed without a
// further check; the callers pass it through ClipToSurface.
void TFontFace::DrawGlyph(TSurface& surface, int penX, int baseline, const TGlyph& glyph, std::uint32_t color,
                          const TPixelRect& clip) const {
    const int left = penX + glyph.Left, top = baseline - glyph.Top;
    const int x0 = std::max(left, clip.Left), x1 = std::min(left + glyph.Width, clip.Right);
    const int y0 = std::max(top, clip.Top), y1 = std::min(top + glyph.Rows, clip.Bottom);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* coverage = glyph.Coverage.data() + std::size_t(y - top) * std::size_t(glyph.Width);
        std::uint32_t* row = surface.Row(y);
        for (int x = x0; x < x1; ++x) {
            // Indexed from the glyph's unclipped left edge: with left at -2 and the clip starting
            // at 0, the first pixel drawn takes coverage column 2.
            unsigned c = coverage[x - left];
            if (c != 0) row[x] = CoveredPixel(row[x], color, c, surface.Monochrome);
        }
    }
}

// Here x and y are the top left corner of the character cell; adding the ascent gives the
// baseline. The lines span the advance, not the inked width, and the advance is returned even if
// clipping hides the glyph.
int TFontFace::DrawCodePoint(TSurface& surface, int x, int y, char32_t codePoint, std::uint32_t color,
                             const TPixelRect& clip) const {
    const TGlyph& glyph = Glyph(codePoint);
    DrawGlyph(surface, x, y + FMetrics.Ascent, glyph, color, ClipToSurface(surface, clip));
    if (FRequest.Underline) DrawUnderline(surface, x, y, glyph.Advance, color, clip);
    if (FRequest.StrikeOut) DrawStrikeOut(surface, x, y, glyph.Advance, color, clip);
    return glyph.Advance;
}

int TFontFace::DrawText(TSurface& surface, int x, int y, std::string_view utf8, std::uint32_t color,
                        const TPixelRect& clip) const {
    const TPixelRect c = ClipToSurface(surface, clip);
    const int baseline = y + FMetrics.Ascent;
    int pen = x;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const TGlyph& glyph = Glyph(Utf8Next(utf8, pos));
        // Glyphs are still looked up when nothing is visible, because their advances make up the
        // returned width and the length of the lines.
        if (!c.IsEmpty()) DrawGlyph(surface, pen, baseline, glyph, color, c);
        pen += glyph.Advance;
    }
    // One band for the whole run; it gets the caller's clip because FillBand limits it to the
    // surface itself.
    if (FRequest.Underline) DrawUnderline(surface, x, y, pen - x, color, clip);
    if (FRequest.StrikeOut) DrawStrikeOut(surface, x, y, pen - x, color, clip);
    return pen - x;
}

void TFontFace::DrawUnderline(TSurface& surface, int x, int y, int width, std::uint32_t color,
                              const TPixelRect& clip) const {
    FillBand(surface, x, y + FMetrics.Ascent + FMetrics.UnderlineOffset, width, FMetrics.UnderlineThickness, color, clip);
}

void TFontFace::DrawStrikeOut(TSurface& surface, int x, int y, int width, std::uint32_t color,
                              const TPixelRect& clip) const {
    FillBand(surface, x, y + FMetrics.Ascent + FMetrics.StrikeOutOffset, width, FMetrics.StrikeOutThickness, color, clip);
}

// Holds the engine lock from the cache lookup to the insertion, so two threads asking for the same
// font cannot both open it. Failures throw before anything is stored, and a later request tries
// again.
std::shared_ptr<const TFontFace> ResolveFont(const TFontRequest& request) {
    const TFontRequest r = Normalised(request);
    const TFaceKey key = KeyOf(r);
    static auto& cache = *new std::map<TFaceKey, std::shared_ptr<const TFontFace>>;

    std::lock_guard<std::recursive_mutex> guard(EngineLock());
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const std::string family = ResolveFamilyLocked(r.Face);
    const bool bold = IsBold(r.Weight);
    TMatchedFile file = MatchFile(family, bold, r.Italic);
    if (file.File.empty()) throw EInvalidGraphic("No font file found for \"" + r.Face + "\"");

    auto impl = std::make_unique<TFontFace::TImpl>();
    if (FT_New_Face(Library(), file.File.c_str(), file.Index, &impl->Face) != 0) {
        // Leaves nothing for TImpl's destructor to close as the exception unwinds.
        impl->Face = nullptr;
        throw EInvalidGraphic("The font file \"" + file.File + "\" could not be opened");
    }
    FT_Face face = impl->Face;
    // Past this point a throw destroys impl, which closes the face and takes the engine lock again
    // on this thread.
    auto fail = [](const std::string& message) { throw EInvalidGraphic(message); };
    if (!FT_IS_SCALABLE(face)) fail("The font file \"" + file.File + "\" is not scalable");

    const long upem = face->units_per_EM ? face->units_per_EM : 2048;
    int ppem = -r.Height;
    // A negative height is the em size itself. A positive one covers ascent plus descent and is
    // scaled down to the em: height 13 with 2048 units per em and a cell of 2300 gives 12 pixels
    // per em.
    if (r.Height > 0) {
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        long cell = os2 && os2->version != 0xFFFF ? long(os2->usWinAscent) + long(os2->usWinDescent)
                                                  : long(face->ascender) - long(face->descender);
        ppem = ScaleRound(r.Height, upem, cell > 0 ? cell : upem);
    }
    ppem = std::clamp(ppem, 1, MaxPixelSize);
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(ppem)) != 0) fail("The font \"" + family + "\" cannot be sized");

    // Ownership of the FreeType face moves into result here; the raw face pointer used below stays
    // valid because the TImpl object itself does not move.
    std::shared_ptr<TFontFace> result(new TFontFace(r, std::move(impl)));
    result->FFamily = file.Family.empty() ? family : file.Family;
    result->FFile = file.File;
    // Both flags must be set before the first glyph is loaded: Glyph reads them while rendering
    // and stores what it made for good.
    result->FSynthBold = bold && !file.Bold;
    result->FSynthItalic = r.Italic && !file.Italic;
    result->FMetrics = ComputeMetrics(face, r, ppem);
    // Has to follow ComputeMetrics, whose assignment replaces the whole structure, and the
    // synthesis flags, since it renders and stores the glyph for x.
    result->FMetrics.AveCharWidth = result->Advance('x');

    if (cache.size() >= FaceCacheLimit) cache.clear();  // faces in use live on in their holders
    cache.emplace(key, result);
    return result;
}

// Gives the family name that ResolveFont would ask fontconfig for, without opening a font file.
std::string ResolveFamilyName(const std::string& face) {
    std::lock_guard<std::recursive_mutex> guard(EngineLock());
    return ResolveFamilyLocked(face);
}

std::vector<std::string> InstalledFontFamilies() {
    std::lock_guard<std::recursive_mutex> guard(EngineLock());
    EnsureFontconfig();
    std::vector<std::string> names;
    for (const auto& [lower, name] : InstalledFamilyMap()) names.push_back(name);
    return names;  // the map's lower-case keys keep them sorted case-insensitively
}

}  // namespace tamarin

// GCC names an AddressSanitizer build with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define TAMARIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in its own nested condition because a preprocessor without __has_feature
// could not parse it beside the defined check.
#define TAMARIN_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(TAMARIN_ADDRESS_SANITIZER)
// Libraries that lose a little memory once per process, inside themselves:
// fontconfig's configuration parser, and libdbus, which SDL reaches for the
// desktop's services (its session-bus autolaunch under X11 loses a buffer).
// Keep sanitizer builds' leak reports ours. One list for the whole program:
// LeakSanitizer takes a single suppression hook.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
// A program that ends cleanly says nothing about them on its standard error.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
