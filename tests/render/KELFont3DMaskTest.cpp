// Write and WriteCopies from one glyph mask against the reference, where
// every pass is laid out and drawn by DrawTextExA: pixel for pixel over
// styles, fonts, colours, formats and destinations.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/gdi/Text.h"
#include "render/KELFont3D.h"
#include "tests/support/FontHome.h"
#include "tests/support/MemoryDC.h"
#include "tests/support/SamePixels.h"

using namespace tamarin;
using tamarin::testing::SamePixels;
using tamarin::testing::TMemoryDC;

namespace {

// One font setup for both ways of drawing. A negative Height asks GDI for a character height
// rather than a cell height, and CharExtra is the extra spacing that goes to
// SetTextCharacterExtra.
struct TFontCase {
    const char* Name;
    const char* Face;
    int Height;
    TFontStyles Style;
    TFontQuality Quality;
    int CharExtra;
};

// Anti-aliased italics overlap their neighbours' partial pixels; spaced
// text draws its lines glyph by glyph.
const TFontCase kFonts[] = {
    {"plain", "Arial", -13, {}, fqDefault, 0},
    {"bold", "Arial", -18, TFontStyles{fsBold}, fqDefault, 0},
    {"anti-aliased", "Times New Roman", -17, {}, fqAntialiased, 0},
    {"anti-aliased italic", "Arial", -20, TFontStyles{fsItalic, fsBold}, fqAntialiased, 0},
    {"underlined, struck out", "Courier New", -15, TFontStyles{fsUnderline, fsStrikeOut}, fqAntialiased, 0},
    {"spaced, underlined", "Arial", -14, TFontStyles{fsUnderline}, fqDefault, 3},
};

struct TStyleCase {
    const char* Name;
    // Runs on a painter that already has its highlight and shadow colours, so a case changes only
    // what it names and "raised" can leave everything at the defaults.
    std::function<void(TKELFont3D&)> Apply;
};

// Tests below pick entries by index: 1 and 4 for the places, 4 for empty text. New styles belong
// at the end, or those tests change their subject.
const std::vector<TStyleCase> kStyles = {
    {"raised", [](TKELFont3D&) {}},
    {"inset offset 2", [](TKELFont3D& f) { f.SetStyle3D(fontInset); f.SetOffset(2); }},
    {"only shadow", [](TKELFont3D& f) { f.SetStyle3D(fontOnlyShadow); }},
    {"only highlight, run on highlight",
     [](TKELFont3D& f) {
         f.SetStyle3D(fontOnlyHighlight);
         f.SetRepetition(repeatOnHighLight);
         f.SetRepetitionwidth(4);
     }},
    {"outline, run on shadow",
     [](TKELFont3D& f) {
         f.SetStyle3D(fontOutLineShadow);
         f.SetRepetition(repeatOnShadow);
         f.SetRepetitionwidth(6);
         // A colour shared with no other pass, so that a run drawn in the shadow colour by mistake
         // shows up as differing pixels.
         f.SetRepetitionColor(TColor(RGB(90, 200, 40)));
     }},
    {"flat", [](TKELFont3D& f) { f.SetThreeDimensional(false); }},
};

struct TFormatCase {
    const char* Name;
    unsigned Format;
    const char* Text;
};

// Also picked by index below (0, 2 and 3), so the order matters here too.
const TFormatCase kFormats[] = {
    {"centred line", DT_CENTER | DT_VCENTER | DT_SINGLELINE, "Caption 3D"},
    {"right bottom, prefix", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, "&File && more"},
    {"word break", DT_WORDBREAK, "Three dimensional text wraps onto lines"},
    {"centred lines", DT_CENTER | DT_WORDBREAK, "odd widths wrap\nand centre"},
    {"ellipsis, tabs", DT_END_ELLIPSIS | DT_EXPANDTABS | DT_SINGLELINE, "Tab\there and a long tail of words"},
};

// Both ways onto the same kind of DC; prepare sets it up.
::testing::AssertionResult BothWriteAlike(const TFontCase& fc, const TStyleCase& sc, const TFormatCase& format,
                                          const TRect& rect, bool withText,
                                          const std::function<void(HDC)>& prepare = [](HDC) {},
                                          bool monochrome = false) {
    TFont font;
    font.SetName(fc.Face);
    font.SetHeight(fc.Height);
    font.SetStyle(fc.Style);
    font.SetQuality(fc.Quality);
    font.SetColor(TColor(RGB(20, 30, 40)));
    TKELFont3D painter(nullptr);
    painter.SetHighlight(clBtnHighlight);
    painter.SetShadow(TColor(RGB(200, 40, 60)));
    sc.Apply(painter);
    // Two equal bitmaps, one for the mask and one for the reference; whatever is done to one
    // before drawing has to be done to the other.
    TMemoryDC mask(180, 80, monochrome), byPass(180, 80, monochrome);
    for (TMemoryDC* dc : {&mask, &byPass}) {
        // The fill comes before prepare, so that a clip region or moved origin set there bears on
        // the text and not on the background.
        dc->Fill(RGB(150, 160, 170));
        SetTextCharacterExtra(dc->Dc, fc.CharExtra);
        // Matches no colour given to the font or the painter, so if just one of the two ways
        // changes the DC's text colour, the check after drawing sees it.
        SetTextColor(dc->Dc, RGB(1, 2, 3));
        prepare(dc->Dc);
    }
    // WriteCopies corresponds to the reference with withText false, Write to the reference with
    // withText true; the same flag therefore selects the call here and goes to WriteByPass below.
    if (withText) painter.Write(&font, mask.Dc, rect, format.Text, format.Format);
    else painter.WriteCopies(&font, mask.Dc, rect, format.Text, format.Format);
    painter.WriteByPass(&font, byPass.Dc, rect, format.Text, format.Format, withText);
    const std::string where = std::string(" with ") + fc.Name + ", " + sc.Name + ", " + format.Name;
    // The state left on the DC is compared as well as the pixels, because later drawing by the
    // caller depends on it even where the two pictures agree.
    if (GetTextColor(mask.Dc) != GetTextColor(byPass.Dc))
        return ::testing::AssertionFailure() << "text colour left differs" << where;
    if (GetBkMode(mask.Dc) != GetBkMode(byPass.Dc))
        return ::testing::AssertionFailure() << "background mode left differs" << where;
    return SamePixels(mask.Surface(), byPass.Surface()) << where;
}

}  // namespace

TEST(KELFont3DMask, WriteDrawsTheReferencePixelsForEveryStyleFontAndFormat) {
    // 6 fonts, 6 styles and 5 formats give 180 comparisons. EXPECT lets the rest run after a
    // failure, and the message names the combination.
    for (const TFontCase& fc : kFonts)
        for (const TStyleCase& sc : kStyles)
            for (const TFormatCase& format : kFormats)
                EXPECT_TRUE(BothWriteAlike(fc, sc, format, {12, 10, 160, 62}, true));
}

TEST(KELFont3DMask, WriteCopiesDrawsTheReferencePixelsWithAndWithoutClipping) {
    const TFormatCase clipped{"clipped to the rectangle", DT_CENTER | DT_VCENTER | DT_SINGLELINE, "Clipped text"};
    const TFormatCase formats[] = {kFormats[0], kFormats[2], clipped};
    for (const TFontCase& fc : {kFonts[1], kFonts[3]})
        for (const TStyleCase& sc : kStyles)
            for (const TFormatCase& format : formats) {
                // The rectangle is 60 wide and 14 high, less than the character heights of 18 and
                // 20 of the two fonts, so the letters do not fit inside it.
                EXPECT_TRUE(BothWriteAlike(fc, sc, format, {30, 20, 90, 34}, false));
                EXPECT_TRUE(BothWriteAlike(fc, sc, format, {30, 20, 90, 34}, true));
            }
}

// Rectangles across the origin centre their lines a pixel differently when
// moved; rectangles past the bitmap's edges, clip regions, moved origins
// and monochrome bitmaps clip and convert as DrawTextExA does.
TEST(KELFont3DMask, PlacesClipsAndDestinationsGiveTheReferencePixels) {
    // Rect is in logical coordinates, so an origin moved by Prepare moves the text with it.
    // Prepare runs once for each of the two DCs.
    struct TPlace {
        const char* Name;
        TRect Rect;
        std::function<void(HDC)> Prepare;
        bool Monochrome;
    };
    // The first two places differ by one pixel on the left, which makes the sum of their edges -21
    // and -20. Halving -21 in C++ gives -10, but the same rectangle moved 61 to the right has the
    // sum 101, which halves to 50, or -11 once moved back. A mask laid out at another place has to
    // allow for that pixel.
    const std::vector<TPlace> places = {
        {"across the origin", {-61, -3, 40, 21}, [](HDC) {}, false},
        {"across the origin, odd", {-60, -3, 40, 21}, [](HDC) {}, false},
        {"past the right and bottom", {120, 60, 230, 95}, [](HDC) {}, false},
        {"moved origin", {0, 0, 120, 30}, [](HDC dc) { SetViewportOrgEx(dc, 23, 31, nullptr); }, false},
        {"clip region",
         {10, 10, 170, 70},
         [](HDC dc) {
             // XOR keeps what lies in exactly one of the two shapes, so the strip from y 30 to 42
             // is cut out of the ellipse and kept beyond it. The result is no plain rectangle, and
             // clipping to its bounding box would draw too much.
             HRGN a = CreateEllipticRgn(20, 5, 150, 75), b = CreateRectRgn(60, 30, 175, 42);
             CombineRgn(a, a, b, RGN_XOR);
             SelectClipRgn(dc, a);
             // SelectClipRgn takes a copy of the region, so both handles can be deleted at once.
             DeleteObject(a);
             DeleteObject(b);
         },
         false},
        {"monochrome", {10, 10, 170, 70}, [](HDC) {}, true},
    };
    // Both formats centre their lines, which is where the rounding across the origin matters; one
    // is a single line, the other wraps and has a line break.
    const TFormatCase formats[] = {kFormats[0], kFormats[3]};
    for (const TPlace& place : places)
        for (const TFontCase& fc : {kFonts[0], kFonts[3], kFonts[4]})
            for (const TStyleCase& sc : {kStyles[1], kStyles[4]})
                for (const TFormatCase& format : formats)
                    EXPECT_TRUE(BothWriteAlike(fc, sc, format, place.Rect, true, place.Prepare, place.Monochrome))
                        << place.Name;
}

TEST(KELFont3DMask, CalculatedRectanglesAndEmptyTextDrawNothingEitherWay) {
    // DT_CALCRECT makes DrawTextExA measure instead of draw, and an empty string has no glyphs to
    // build a mask from. The outline style with its run is used because it has the most passes
    // that could leave something behind.
    for (const TFormatCase& format : {TFormatCase{"calculate", DT_CALCRECT | DT_WORDBREAK, "Some text"},
                                      TFormatCase{"empty", DT_CENTER | DT_SINGLELINE, ""}})
        EXPECT_TRUE(BothWriteAlike(kFonts[1], kStyles[4], format, {12, 10, 160, 62}, true));
}
