/*
 * Checks the GDI text calls, the canvas text methods and the loading and saving of bitmaps and
 * pictures. The text tests mostly compare whole surfaces: one painted through a DC, the other
 * drawn directly by the font face that the DC has selected, at positions computed in the test or
 * taken from LayoutText. That proves placement, colour and clipping, while the glyph shapes
 * themselves are taken as given. The picture tests write to a scratch folder and compare pixels
 * after a round trip, also through the text form of a component.
 */
#include "host/gdi/Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "host/core/AtomicFile.h"
#include "host/core/FormFiles.h"
#include "host/core/Strings.h"
#include "host/gdi/Graphics.h"
#include "host/gdi/ImageCodecs.h"
#include "host/gdi/Raster.h"
#include "tests/support/FontHome.h"
#include "tests/support/MemoryDC.h"
#include "tests/support/ScratchFolder.h"

using namespace tamarin;
using tamarin::testing::TMemoryDC;
using tamarin::testing::TScratchFolder;

namespace {

// The colour that new surfaces and memory DCs start with here, so a pixel that differs from it has
// been drawn on.
constexpr std::uint32_t White = 0xFFFFFF;

// A negative height asks for the character height without internal leading, a positive one for the
// full cell height. The tests pass negative heights.
HFONT MakeFont(const char* face, int height, int weight = FW_NORMAL, bool italic = false, bool underline = false,
               BYTE quality = DEFAULT_QUALITY) {
    return CreateFont(height, 0, 0, 0, weight, italic, underline, 0, DEFAULT_CHARSET, 0, 0, quality, 0, face);
}

// A DC with a font selected, and the same font's face for references.
struct TTextDC : TMemoryDC {
    // Takes over the font and deletes it in the destructor. The face is read only after the font
    // is selected, since it belongs to the DC's current font.
    TTextDC(int w, int h, HFONT font, bool mono = false) : TMemoryDC(w, h, mono), Font(font) {
        OldFont = SelectObject(Dc, Font);
        Face = SelectedFontFace(Dc);
    }
    // The font must leave the DC before it is deleted. This body runs before the TMemoryDC
    // destructor, so the DC still exists here.
    ~TTextDC() {
        SelectObject(Dc, OldFont);
        DeleteObject(Font);
    }
    HFONT Font;
    HGDIOBJ OldFont;
    // Shared ownership keeps the face usable for as long as the test refers to it.
    std::shared_ptr<const TFontFace> Face;
};

TPixelRect Whole(const TSurface& s) { return {0, 0, s.Width, s.Height}; }

// The pixels the face itself draws for text with the cell's top-left at (x, y).
TSurface Reference(const TTextDC& dc, int x, int y, const std::string& text, std::uint32_t ink) {
    // Same size as the DC's surface, so that the two pixel vectors can be compared directly.
    TSurface s(dc.Surface().Width, dc.Surface().Height);
    dc.Face->DrawText(s, x, y, text, ink, Whole(s));
    return s;
}

int CountNot(const TSurface& s, std::uint32_t colour) {
    int n = 0;
    // The comparison adds 1 for a pixel that differs and 0 otherwise.
    for (std::uint32_t p : s.Pixels) n += p != colour;
    return n;
}

}  // namespace

// ---- TextOut -----------------------------------------------------------------

TEST(TextOut, TransparentModeDrawsOnlyTheGlyphPixels) {
    TTextDC dc(120, 40, MakeFont("Arial", -16));
    SetBkMode(dc.Dc, TRANSPARENT);
    SetTextColor(dc.Dc, RGB(0, 0, 200));
    ASSERT_TRUE(TextOutA(dc.Dc, 7, 5, "Hello", 5));
    TSurface expected = Reference(dc, 7, 5, "Hello", RGB(0, 0, 200));
    // Makes sure that the reference has ink; two blank surfaces would also be equal.
    EXPECT_GT(CountNot(expected, White), 20);
    EXPECT_EQ(dc.Surface().Pixels, expected.Pixels);
}

TEST(TextOut, OpaqueModeFillsExactlyTheCellWithTheBackgroundColour) {
    TTextDC dc(120, 40, MakeFont("Arial", -16));
    SetBkMode(dc.Dc, OPAQUE);
    SetBkColor(dc.Dc, RGB(0, 255, 0));
    SetTextColor(dc.Dc, RGB(255, 0, 0));
    ASSERT_TRUE(TextOutA(dc.Dc, 7, 5, "Hello", 5));
    TSize size;
    // The cell is the text extent: its width by the full line height, whatever the glyphs cover.
    ASSERT_TRUE(GetTextExtentPoint32A(dc.Dc, "Hello", 5, &size));
    // Background first and glyphs second, otherwise the fill would hide the text.
    TSurface expected(120, 40);
    for (int y = 5; y < 5 + size.cy; ++y)
        for (int x = 7; x < 7 + size.cx; ++x) expected.At(x, y) = RGB(0, 255, 0);
    dc.Face->DrawText(expected, 7, 5, "Hello", RGB(255, 0, 0), Whole(expected));
    EXPECT_EQ(dc.Surface().Pixels, expected.Pixels);
}

TEST(TextOut, AlignmentPlacesTheCellAroundThePoint) {
    const std::string text = "Wing";
    struct TCase {
        UINT align;
        int dx;  // left = x - dx * width / 2
        int vertical;  // 0 top, 1 baseline, 2 bottom
    } cases[] = {
        {TA_LEFT | TA_TOP, 0, 0},     {TA_RIGHT | TA_TOP, 2, 0},   {TA_CENTER | TA_TOP, 1, 0},
        {TA_LEFT | TA_BASELINE, 0, 1}, {TA_CENTER | TA_BOTTOM, 1, 2}, {TA_RIGHT | TA_BASELINE, 2, 1},
    };
    for (const TCase& c : cases) {
        // A new DC per case, so the previous alignment is 0 again and the surface is blank.
        TTextDC dc(160, 80, MakeFont("Times New Roman", -17));
        SetBkMode(dc.Dc, TRANSPARENT);
        // The setter returns the previous value; 0 is TA_LEFT | TA_TOP.
        EXPECT_EQ(SetTextAlign(dc.Dc, c.align), 0u);
        EXPECT_EQ(GetTextAlign(dc.Dc), c.align);
        ASSERT_TRUE(TextOutA(dc.Dc, 80, 40, text.data(), int(text.size())));
        const TFontMetrics& m = dc.Face->Metrics();
        int width = dc.Face->TextWidth(text);
        // Right alignment takes off the full width, centring half of it rounded down.
        int left = 80 - (c.dx == 2 ? width : c.dx == 1 ? width / 2 : 0);
        // For baseline alignment the point lies one ascent below the cell's top, for bottom
        // alignment one full height.
        int top = 40 - (c.vertical == 1 ? m.Ascent : c.vertical == 2 ? m.Height : 0);
        EXPECT_EQ(dc.Surface().Pixels, Reference(dc, left, top, text, 0).Pixels) << "align " << c.align;
    }
}

TEST(TextOut, UpdateCpWritesFromTheCurrentPositionAndMovesIt) {
    // The reference is the text drawn in one call; the same text in two pieces must give identical
    // pixels, so the position has to advance by exactly the width of "abc".
    TTextDC joined(200, 40, MakeFont("Arial", -14));
    SetBkMode(joined.Dc, TRANSPARENT);
    TextOutA(joined.Dc, 10, 10, "abcdef", 6);

    TTextDC pieces(200, 40, MakeFont("Arial", -14));
    SetBkMode(pieces.Dc, TRANSPARENT);
    SetTextAlign(pieces.Dc, TA_UPDATECP);
    MoveToEx(pieces.Dc, 10, 10, nullptr);
    TextOutA(pieces.Dc, 999, 999, "abc", 3);  // the coordinates are ignored
    TPoint cp;
    GetCurrentPositionEx(pieces.Dc, &cp);
    EXPECT_EQ(cp, (TPoint{10 + pieces.Face->TextWidth("abc"), 10}));
    // Continues where the first call left the position, again ignoring the coordinates passed.
    TextOutA(pieces.Dc, 0, 0, "def", 3);
    EXPECT_EQ(pieces.Surface().Pixels, joined.Surface().Pixels);

    // Right-aligned text ends at the current position, which moves to its left.
    SetTextAlign(pieces.Dc, TA_UPDATECP | TA_RIGHT);
    MoveToEx(pieces.Dc, 150, 10, nullptr);
    TextOutA(pieces.Dc, 0, 0, "xy", 2);
    GetCurrentPositionEx(pieces.Dc, &cp);
    EXPECT_EQ(cp.x, 150 - pieces.Face->TextWidth("xy"));
}

TEST(TextOut, MonochromeDestinationGetsBlackOrWhiteByLuminance) {
    TTextDC dc(80, 30, MakeFont("Arial", -16), true);
    SetBkMode(dc.Dc, TRANSPARENT);
    // The luminance of this red falls on the dark side, so the reference below is drawn in 0.
    SetTextColor(dc.Dc, RGB(200, 0, 0));  // dark: black
    TextOutA(dc.Dc, 2, 2, "Mm", 2);
    EXPECT_EQ(dc.Surface().Pixels, Reference(dc, 2, 2, "Mm", 0).Pixels);

    // White glyphs would be invisible on the white start surface, so paint it black first.
    PatBlt(dc.Dc, 0, 0, 80, 30, BLACKNESS);
    SetTextColor(dc.Dc, RGB(255, 255, 0));  // light: white
    TextOutA(dc.Dc, 2, 2, "Mm", 2);
    int white = 0;
    for (std::uint32_t p : dc.Surface().Pixels) {
        EXPECT_TRUE(p == 0 || p == White);
        white += p == White;
    }
    EXPECT_GT(white, 10);
}

TEST(TextOut, QualityChoosesAntiAliasingExceptOnMonochromeSurfaces) {
    for (bool mono : {false, true}) {
        // The font asks for anti-aliasing in both rounds; only the kind of surface differs.
        TTextDC dc(80, 30, MakeFont("Arial", -16, FW_NORMAL, false, false, ANTIALIASED_QUALITY), mono);
        SetBkMode(dc.Dc, TRANSPARENT);
        TextOutA(dc.Dc, 2, 2, "Ws", 2);
        int grey = 0;
        // Black ink on white leaves other values only where an edge was blended.
        for (std::uint32_t p : dc.Surface().Pixels) grey += p != 0 && p != White;
        if (mono) EXPECT_EQ(grey, 0);
        else EXPECT_GT(grey, 0);
    }
}

TEST(TextOut, CharacterExtraWidensTextAndItsExtent) {
    TTextDC dc(200, 30, MakeFont("Arial", -14));
    SetBkMode(dc.Dc, TRANSPARENT);
    EXPECT_EQ(SetTextCharacterExtra(dc.Dc, 3), 0);
    EXPECT_EQ(GetTextCharacterExtra(dc.Dc), 3);
    TSize size;
    GetTextExtentPoint32A(dc.Dc, "abc", 3, &size);
    // The extra 3 pixels follow the last character too: 3 * 3 = 9, not 6.
    EXPECT_EQ(size.cx, dc.Face->TextWidth("abc") + 9);
    TextOutA(dc.Dc, 5, 5, "abc", 3);
    TSurface expected(200, 30);
    // Builds the reference one character at a time, stepping by the advance plus the extra.
    int x = 5;
    for (char c : std::string("abc")) {
        dc.Face->DrawCodePoint(expected, x, 5, char32_t(c), 0, Whole(expected));
        x += dc.Face->Advance(char32_t(c)) + 3;
    }
    EXPECT_EQ(dc.Surface().Pixels, expected.Pixels);
}

TEST(ExtTextOut, OpaqueRectangleAndClippingToIt) {
    TTextDC dc(100, 40, MakeFont("Arial", -20));
    SetBkMode(dc.Dc, TRANSPARENT);
    SetBkColor(dc.Dc, RGB(0, 0, 255));
    TRect r{10, 8, 40, 30};
    // Text starting left of the rectangle and running past it.
    ASSERT_TRUE(ExtTextOutA(dc.Dc, 2, 6, ETO_OPAQUE | ETO_CLIPPED, &r, "WWWWW", 5, nullptr));
    // Drawn without clipping; the loop below uses it only for points inside the rectangle.
    TSurface glyphs = Reference(dc, 2, 6, "WWWWW", 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            bool inside = PtInRect(r, {x, y});
            // Outside the rectangle nothing may change, glyphs included. Inside, a black glyph
            // pixel wins over the blue fill, which ETO_OPAQUE paints even though the background
            // mode is TRANSPARENT.
            std::uint32_t want = !inside ? White : glyphs.At(x, y) == 0 ? 0 : RGB(0, 0, 255);
            ASSERT_EQ(dc.At(x, y), want) << x << "," << y;
        }
    // With count 0 and ETO_OPAQUE it is a rectangle fill.
    TRect r2{60, 0, 70, 5};
    // A null string is accepted here because the count is 0.
    ExtTextOutA(dc.Dc, 0, 0, ETO_OPAQUE, &r2, nullptr, 0, nullptr);
    EXPECT_EQ(dc.At(60, 0), RGB(0, 0, 255));
    EXPECT_EQ(dc.At(69, 4), RGB(0, 0, 255));
    EXPECT_EQ(dc.At(70, 4), White);
}

TEST(TextOut, FailsForUnknownDcAndBadArguments) {
    // A made-up handle value must be turned down with a failure result.
    EXPECT_FALSE(TextOutA(reinterpret_cast<HDC>(0x1234), 0, 0, "a", 1));
    TTextDC dc(10, 10, MakeFont("Arial", -10));
    EXPECT_FALSE(TextOutA(dc.Dc, 0, 0, "a", -1));
    // A null string fails when the count says that there are characters to read.
    EXPECT_FALSE(TextOutA(dc.Dc, 0, 0, nullptr, 3));
    TSize size;
    EXPECT_FALSE(GetTextExtentPoint32A(dc.Dc, nullptr, 2, &size));
    // Zero is a valid spacing, so failure is reported as 0x80000000 instead.
    EXPECT_EQ(GetTextCharacterExtra(reinterpret_cast<HDC>(0x1234)), int(0x80000000u));
}

// ---- DrawTextEx ------------------------------------------------------------

namespace {

// What DrawTextEx must produce: LayoutText's runs and underlines drawn by
// the face, clipped to the rectangle unless DT_NOCLIP.
TSurface LayoutReference(const TTextDC& dc, const std::string& text, const TRect& r, UINT format,
                         std::uint32_t ink) {
    TSurface s(dc.Surface().Width, dc.Surface().Height);
    // Uses the same layout function as the drawing call, so these tests check how the layout is
    // painted; the layout rules have tests of their own.
    TTextLayout layout = LayoutText(text, -1, {r.Left, r.Top, r.Right, r.Bottom}, format, *dc.Face);
    // The rectangle is cut to the surface, so the clip passed to the face does not reach outside
    // the pixels. With DT_NOCLIP the whole surface is open.
    TPixelRect clip = layout.Clip ? TPixelRect{std::max(0, r.Left), std::max(0, r.Top), std::min(s.Width, r.Right),
                                               std::min(s.Height, r.Bottom)}
                                  : Whole(s);
    for (const TTextRun& run : layout.Runs) dc.Face->DrawText(s, run.X, run.Y, run.Text, ink, clip);
    for (const TTextUnderline& u : layout.Underlines) dc.Face->DrawUnderline(s, u.X, u.Y, u.Width, ink, clip);
    return s;
}

}  // namespace

TEST(DrawTextEx, FollowsTheLayoutForEveryAlignment) {
    struct TCase {
        std::string text;
        UINT format;
    } cases[] = {
        {"Left top", DT_LEFT},
        {"Centred", DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {"Bottom right", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE},
        {"Several words that wrap over lines", DT_WORDBREAK | DT_CENTER},
        {"&File and &&", DT_LEFT},
        {"A text far too long for the box", DT_END_ELLIPSIS | DT_SINGLELINE},
        {"Overflowing text without clipping at all", DT_NOCLIP | DT_SINGLELINE},
        {"Clipped text running out of the box", DT_SINGLELINE | DT_VCENTER},
    };
    for (const TCase& c : cases) {
        // A new DC per case, so that no ink is left over from the previous text.
        TTextDC dc(200, 90, MakeFont("Arial", -13));
        SetBkMode(dc.Dc, TRANSPARENT);
        SetTextColor(dc.Dc, RGB(10, 20, 30));
        TRect r{20, 10, 120, 70};
        int height = DrawTextExA(dc.Dc, c.text.c_str(), -1, &r, c.format, nullptr);
        // Given the rectangle as literal numbers rather than r, so a change made to r by the call
        // cannot slip into the expected values.
        TTextLayout layout = LayoutText(c.text, -1, {20, 10, 120, 70}, c.format, *dc.Face);
        EXPECT_EQ(height, layout.Height) << c.text;
        EXPECT_EQ(r, (TRect{20, 10, 120, 70})) << "the rectangle is only written with DT_CALCRECT";
        TSurface expected = LayoutReference(dc, c.text, {20, 10, 120, 70}, c.format, RGB(10, 20, 30));
        // Guards against a case in which both surfaces stay blank.
        EXPECT_GT(CountNot(expected, White), 10) << c.text;
        EXPECT_EQ(dc.Surface().Pixels, expected.Pixels) << c.text;
    }
}

TEST(DrawTextEx, CalcRectWritesTheLayoutRectangleAndDrawsNothing) {
    TTextDC dc(200, 90, MakeFont("Arial", -13));
    const std::string text = "One line\nand a second, longer line";
    // One pixel wide and high: without DT_WORDBREAK the text must not wrap to it, and the measured
    // result has to grow past it.
    TRect r{5, 7, 6, 8};
    int height = DrawTextA(dc.Dc, text.c_str(), int(text.size()), &r, DT_CALCRECT);
    TTextLayout layout = LayoutText(text, -1, {5, 7, 6, 8}, DT_CALCRECT, *dc.Face);
    EXPECT_EQ(r, (TRect{layout.Rect.Left, layout.Rect.Top, layout.Rect.Right, layout.Rect.Bottom}));
    // The longer second line decides the width.
    EXPECT_EQ(r.Right - r.Left, dc.Face->TextWidth("and a second, longer line"));
    EXPECT_EQ(height, 2 * dc.Face->Metrics().Height);
    EXPECT_EQ(r.Bottom - r.Top, height);
    // Measuring must leave the surface untouched.
    EXPECT_EQ(CountNot(dc.Surface(), White), 0);
}

TEST(DrawTextEx, OpaqueModeFillsTheCellOfEachRun) {
    TTextDC dc(200, 60, MakeFont("Arial", -13));
    SetBkMode(dc.Dc, OPAQUE);
    SetBkColor(dc.Dc, RGB(255, 255, 0));
    TRect r{10, 10, 190, 50};
    DrawTextExA(dc.Dc, "Line", -1, &r, DT_CENTER | DT_SINGLELINE, nullptr);
    int w = dc.Face->TextWidth("Line"), h = dc.Face->Metrics().Height;
    // Centred between the edges 10 and 190. No vertical flag is given, so the cell starts at the
    // rectangle's top, 10.
    int left = (10 + 190 - w) / 2;
    TSurface expected(200, 60);
    for (int y = 10; y < 10 + h; ++y)
        for (int x = left; x < left + w; ++x) expected.At(x, y) = RGB(255, 255, 0);
    dc.Face->DrawText(expected, left, 10, "Line", 0, Whole(expected));
    EXPECT_EQ(dc.Surface().Pixels, expected.Pixels);
}

TEST(DrawTextEx, HonoursClipRegionAndViewportOrigin) {
    const std::string text = "Clip and origin";
    TRect r{0, 0, 150, 30};
    TTextDC plain(200, 60, MakeFont("Arial", -16));
    SetBkMode(plain.Dc, TRANSPARENT);
    // The rectangle r shifted by the viewport origin used below: 0 + 12, 0 + 9, 150 + 12, 30 + 9.
    // This DC has no origin or clip and supplies the pixels to compare with.
    TRect moved{12, 9, 162, 39};
    DrawTextExA(plain.Dc, text.c_str(), -1, &moved, DT_LEFT, nullptr);

    TTextDC dc(200, 60, MakeFont("Arial", -16));
    SetBkMode(dc.Dc, TRANSPARENT);
    SetViewportOrgEx(dc.Dc, 12, 9, nullptr);
    HRGN clip = CreateEllipticRgn(20, 5, 90, 40);  // device coordinates
    // Selecting a clip region copies it, so the handle still belongs to the test, which queries it
    // below and deletes it at the end.
    SelectClipRgn(dc.Dc, clip);
    DrawTextExA(dc.Dc, text.c_str(), -1, &r, DT_LEFT, nullptr);
    int inside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            bool visible = PtInRegion(clip, x, y);
            // Inside the region the pixel must match the unclipped drawing, outside it must still
            // be white. The region is not moved by the viewport origin, so surface coordinates can
            // be tested against it directly.
            std::uint32_t want = visible ? plain.At(x, y) : White;
            ASSERT_EQ(dc.At(x, y), want) << x << "," << y;
            inside += visible && want != White;
        }
    // Proves that the ellipse really lets some of the text through.
    EXPECT_GT(inside, 10);
    DeleteObject(clip);
}

TEST(DrawTextEx, ReportsLengthDrawnAndUsesTabsAndMargins) {
    TTextDC dc(300, 40, MakeFont("Arial", -13));
    SetBkMode(dc.Dc, TRANSPARENT);
    DRAWTEXTPARAMS params;
    params.iTabLength = 4;
    params.iLeftMargin = 6;
    const std::string text = "a\tb";
    TRect r{0, 0, 300, 40};
    DrawTextExA(dc.Dc, text.c_str(), -1, &r, DT_EXPANDTABS, &params);
    // The tab counts as a character drawn, though it has no run of its own.
    EXPECT_EQ(params.uiLengthDrawn, 3u);
    // The same settings in the layout's own type: tab length 4, left margin 6, right margin 0.
    TDrawTextParams layoutParams{4, 6, 0};
    TTextLayout layout = LayoutText(text, -1, {0, 0, 300, 40}, DT_EXPANDTABS, *dc.Face, &layoutParams);
    ASSERT_EQ(layout.Runs.size(), 2u);
    TSurface expected(300, 40);
    for (const TTextRun& run : layout.Runs) dc.Face->DrawText(expected, run.X, run.Y, run.Text, 0, Whole(expected));
    EXPECT_EQ(dc.Surface().Pixels, expected.Pixels);
}

// ---- metrics and faces -------------------------------------------------------

TEST(TextMetrics, ComeFromTheSelectedFont) {
    TTextDC dc(10, 10, MakeFont("Arial", -20, FW_BOLD, true, true));
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetricsA(dc.Dc, &tm));
    const TFontMetrics& m = dc.Face->Metrics();
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(tm.tmHeight, m.Height);
    EXPECT_EQ(tm.tmAscent, m.Ascent);
    // The font was asked for with a character height of 20, so whatever the cell has beyond that
    // is internal leading.
    EXPECT_EQ(tm.tmInternalLeading, m.Height - 20);
    EXPECT_EQ(tm.tmExternalLeading, m.ExternalLeading);
    // The average width is the advance of a lowercase x, not a mean over the characters.
    EXPECT_EQ(tm.tmAveCharWidth, dc.Face->Advance(U'x'));
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_TRUE(tm.tmItalic);
    EXPECT_TRUE(tm.tmUnderlined);
    EXPECT_FALSE(tm.tmStruckOut);
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_TRUETYPE);
    // The upper four bits hold the font family, the lower ones the pitch flags, so they are tested
    // separately.
    EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_SWISS);

    TSize size;
    ASSERT_TRUE(GetTextExtentPoint32A(dc.Dc, "Extent", 6, &size));
    EXPECT_EQ(size, (TSize{dc.Face->TextWidth("Extent"), m.Height}));
    ASSERT_TRUE(GetTextExtentPointA(dc.Dc, "", 0, &size));
    // An empty string has no width but still the height of a line.
    EXPECT_EQ(size, (TSize{0, m.Height}));
}

TEST(TextMetrics, NewDcHasTheSystemFontAt16Pixels) {
    TMemoryDC dc(10, 10);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetricsA(dc.Dc, &tm));
    // This is the full cell height, internal leading included.
    EXPECT_EQ(tm.tmHeight, 16);
    char name[LF_FACESIZE];
    int n = GetTextFaceA(dc.Dc, LF_FACESIZE, name);
    EXPECT_EQ(std::string(name), ResolveFamilyName("System"));
    // The returned length counts the closing NUL.
    EXPECT_EQ(n, int(std::strlen(name)) + 1);
    // With no buffer the call reports the size needed, which is the same n.
    EXPECT_EQ(GetTextFaceA(dc.Dc, 0, nullptr), n);
    char tiny[4];
    // A short buffer gets a cut but terminated name: three characters and the NUL make 4.
    EXPECT_EQ(GetTextFaceA(dc.Dc, 4, tiny), 4);
    EXPECT_EQ(std::string(tiny), std::string(name).substr(0, 3));
}

TEST(TextMetrics, LogFontMapsToTheFontRequest) {
    LOGFONT log;
    log.lfHeight = -12;
    log.lfWeight = FW_SEMIBOLD;
    log.lfItalic = 1;
    log.lfStrikeOut = 1;
    std::strcpy(log.lfFaceName, "Courier New");
    for (BYTE q : {DEFAULT_QUALITY, NONANTIALIASED_QUALITY, ANTIALIASED_QUALITY, CLEARTYPE_QUALITY}) {
        log.lfQuality = q;
        TFontRequest r = FontRequestOf(log);
        EXPECT_EQ(r.Face, "Courier New");
        EXPECT_EQ(r.Height, -12);
        EXPECT_EQ(r.Weight, FW_SEMIBOLD);
        // Underline was not set in the LOGFONT and must not be switched on by the mapping.
        EXPECT_TRUE(r.Italic && r.StrikeOut && !r.Underline);
        EXPECT_EQ(r.AntiAlias, q == ANTIALIASED_QUALITY || q == CLEARTYPE_QUALITY);
    }
    // A face name that fills the whole field without a NUL stays inside it.
    std::memset(log.lfFaceName, 'A', LF_FACESIZE);
    // With no NUL to stop at, the length has to be limited by the size of the field.
    EXPECT_EQ(FontRequestOf(log).Face.size(), std::size_t(LF_FACESIZE));
}

TEST(TextMetrics, ScreenFontNamesListTheInstalledFamilies) {
    TStringList list;
    // An entry from before the call, to show that the list is replaced and not extended.
    list.Add("stale");
    GetScreenFontNames(list);
    EXPECT_EQ(list.IndexOf("stale"), -1);
    EXPECT_NE(list.IndexOf("Liberation Sans"), -1);
    EXPECT_EQ(list.Count(), int(InstalledFontFamilies().size()));
}

// ---- TCanvas -----------------------------------------------------------------

TEST(CanvasText, TextOutTextRectAndExtents) {
    TBitmap bitmap(200, 60);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Font()->SetName("Arial");
    canvas->Font()->SetHeight(-15);
    canvas->Font()->SetColor(clRed);
    // A clear brush gives text without a filled background, so the reference needs only the
    // glyphs.
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(4, 3, "Canvas");
    // Taken after the font properties are set, so this is the face the canvas really draws with.
    auto face = SelectedFontFace(canvas->Handle());
    ASSERT_TRUE(face);
    // TextOut leaves the pen at the right end of the text, on the same y.
    EXPECT_EQ(canvas->PenPos(), (TPoint{4 + face->TextWidth("Canvas"), 3}));
    EXPECT_EQ(canvas->TextExtent("Canvas"), (TSize{face->TextWidth("Canvas"), face->Metrics().Height}));
    EXPECT_EQ(canvas->TextWidth("Canvas"), face->TextWidth("Canvas"));
    EXPECT_EQ(canvas->TextHeight("Canvas"), face->Metrics().Height);
    TSurface expected(200, 60);
    // Colour values keep red in the low byte, so clRed is 0x0000FF here.
    face->DrawText(expected, 4, 3, "Canvas", 0x0000FF, Whole(expected));
    EXPECT_EQ(bitmap.Surface().Pixels, expected.Pixels);

    // TextRect with a solid brush fills the rectangle and clips to it.
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clLime);
    // The text starts at x = 95, left of the rectangle, so the white pixel at x = 99 shows that it
    // was clipped.
    canvas->TextRect(Rect(100, 30, 130, 50), 95, 32, "Wide text");
    EXPECT_EQ(canvas->Pixels(100, 30), clLime);
    // The last column and row inside; the right and bottom edges, 130 and 50, are excluded.
    EXPECT_EQ(canvas->Pixels(129, 49), clLime);
    EXPECT_EQ(canvas->Pixels(99, 35), clWhite);
    EXPECT_EQ(canvas->Pixels(130, 35), clWhite);

    // The formatted form measures with DT_CALCRECT and draws otherwise.
    TRect r = Rect(0, 0, 10, 10);
    canvas->TextRect(r, "Measured", DT_CALCRECT | DT_SINGLELINE);
    // The 10 x 10 rectangle passed in is replaced by the measured size of the text.
    EXPECT_EQ(r, Rect(0, 0, face->TextWidth("Measured"), face->Metrics().Height));
    // An area that the earlier calls left blank, so only "Mid" can appear in it.
    TRect box = Rect(0, 30, 90, 60);
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextRect(box, "Mid", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    TTextLayout layout = LayoutText("Mid", -1, {0, 30, 90, 60}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, *face);
    // Just large enough to hold the box; only rows 30 to 59 are compared.
    TSurface mid(90, 60);
    face->DrawText(mid, layout.Runs[0].X, layout.Runs[0].Y, "Mid", 0x0000FF, {0, 30, 90, 60});
    for (int y = 30; y < 60; ++y)
        for (int x = 0; x < 90; ++x) ASSERT_EQ(bitmap.Surface().At(x, y), mid.At(x, y)) << x << "," << y;
}

// ---- bitmap and picture files ----------------------------------------------

namespace {

// Gives its tests a scratch folder as a member, so a new one is made for each test.
class PictureFiles : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return FScratch.File(name); }
    static void Write(const std::string& path, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a test reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    TScratchFolder FScratch;
};

TSurface PatternSurface(int w, int h) {
    TSurface s(w, h);
    // Red follows x, green follows y and blue their sum, for example RGB(80, 30, 60) at (2, 1), so
    // a flipped image or swapped channels would not compare equal.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.At(x, y) = RGB(x * 40, y * 30, (x + y) * 20);
    return s;
}

std::unique_ptr<TBitmap> Pattern(int w, int h) {
    auto b = std::make_unique<TBitmap>();
    b->AssignSurface(PatternSurface(w, h));
    return b;
}

// A component with a picture, for the form-file round trip.
class TPictureHolder : public TComponent {
    TAMARIN_CLASS(TPictureHolder, TComponent)
public:
    explicit TPictureHolder(TComponent* owner) : TComponent(owner), FPicture(std::make_unique<TPicture>()) {}
    TPicture* Picture() const { return FPicture.get(); }

private:
    std::unique_ptr<TPicture> FPicture;
};

}  // namespace

// Publishing the property is what lets the form writer and reader below reach Picture by name.
TAMARIN_REGISTER_CLASS(TPictureHolder) { published.add("Picture", &TPictureHolder::Picture); }

TEST_F(PictureFiles, BitmapRoundTripsThroughBmpAndPng) {
    auto owned = Pattern(5, 4);
    TBitmap& source = *owned;
    // The extension picks the format when saving, in either case of letters; the unknown ".dat"
    // falls back to BMP.
    for (const char* name : {"a.bmp", "b.png", "c.PNG", "d.dat"}) {
        source.SaveToFile(Path(name));
        std::string bytes = tamarin::ReadFileBytes(Path(name));
        bool png = std::string(name).find(".png") != std::string::npos || std::string(name).find(".PNG") != std::string::npos;
        // The span only views the bytes, so the string has to stay alive while the format is
        // detected.
        auto data = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(DetectImageFormat(data), png ? TImageFormat::Png : TImageFormat::Bmp) << name;
        TBitmap loaded;
        loaded.LoadFromFile(Path(name));
        EXPECT_EQ(loaded.Width(), 5);
        EXPECT_EQ(loaded.Surface().Pixels, source.Surface().Pixels) << name;
    }
    std::stringstream stream;
    source.SaveToStream(stream);
    TBitmap fromStream;
    fromStream.LoadFromStream(stream);
    EXPECT_EQ(fromStream.Surface().Pixels, source.Surface().Pixels);
    TBitmap fromBytes;
    // In-memory loading is given PNG bytes without a file name, so the format has to come from the
    // data.
    fromBytes.LoadFromBytes(source.SaveToPngBytes());
    EXPECT_EQ(fromBytes.Surface().Pixels, source.Surface().Pixels);
}

TEST_F(PictureFiles, MonochromeBitmapStaysMonochrome) {
    auto owned = Pattern(9, 3);
    TBitmap& mono = *owned;
    mono.MutableSurface().At(0, 0) = 0xFFFFFF;
    mono.Canvas()->Brush()->SetColor(clWhite);
    mono.SetMonochrome(true);
    mono.SaveToFile(Path("m.bmp"));
    TBitmap loaded;
    loaded.LoadFromFile(Path("m.bmp"));
    EXPECT_TRUE(loaded.Monochrome());
    // Compared with the pixels after the conversion, not with the coloured pattern, which one bit
    // per pixel cannot hold.
    EXPECT_EQ(loaded.Surface().Pixels, mono.Surface().Pixels);
}

TEST_F(PictureFiles, UnreadableFilesRaiseAndLeaveTheBitmapAlone) {
    auto owned = Pattern(3, 3);
    TBitmap& bitmap = *owned;
    // Starts with the right two letters for a BMP, but no valid header follows.
    Write(Path("junk.bmp"), "BM this is not a bitmap");
    Write(Path("empty.png"), "");
    std::string png = [] {
        auto bytes = Pattern(4, 4)->SaveToPngBytes();
        // Half of a real PNG: the signature is intact and the rest breaks off, so the failure
        // comes while decoding and not while detecting the format.
        return std::string(bytes.begin(), bytes.begin() + bytes.size() / 2);
    }();
    Write(Path("half.png"), png);
    for (const char* name : {"junk.bmp", "empty.png", "half.png"}) {
        EXPECT_THROW(bitmap.LoadFromFile(Path(name)), EInvalidGraphic) << name;
        // A failed load must leave the old size and pixels in place, so the new image may be taken
        // over only after it has been decoded completely.
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Surface().Pixels, PatternSurface(3, 3).Pixels);
    }
    // A file that cannot be opened raises a different exception from one that cannot be decoded.
    EXPECT_THROW(bitmap.LoadFromFile(Path("missing.bmp")), EFOpenError);
    EXPECT_THROW(bitmap.SaveToFile(Path("no/such/dir/x.bmp")), EFCreateError);
}

TEST_F(PictureFiles, PictureFilesAndFormDataRoundTrip) {
    TPicture picture;
    EXPECT_TRUE(picture.Data().empty());
    // With no graphic there is nothing to encode, so saving raises instead of writing an empty
    // file.
    EXPECT_THROW(picture.SaveToFile(Path("empty.bmp")), EInvalidGraphic);
    Pattern(6, 2)->SaveToFile(Path("p.bmp"));
    picture.LoadFromFile(Path("p.bmp"));
    EXPECT_EQ(picture.Width(), 6);
    // The picture came from a BMP file; the new name alone makes this a PNG.
    picture.SaveToFile(Path("p.png"));
    TPicture again;
    again.LoadFromFile(Path("p.png"));
    EXPECT_EQ(again.Bitmap()->Surface().Pixels, PatternSurface(6, 2).Pixels);

    TPictureHolder holder(nullptr);
    holder.SetName("Holder");
    holder.Picture()->Assign(&picture);
    std::string text = WriteComponentText(holder);
    EXPECT_NE(text.find("Picture.Data = {"), std::string::npos) << text;
    // Read without an owner, so the test has to delete the component itself.
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* copy = As<TPictureHolder>(read.get());
    // Stops the test here if the picture was not restored, before its bitmap is used.
    ASSERT_TRUE(copy->Picture()->Graphic());
    EXPECT_EQ(copy->Picture()->Bitmap()->Surface().Pixels, PatternSurface(6, 2).Pixels);
    // The stored bytes are a PNG file.
    EXPECT_EQ(DetectImageFormat(copy->Picture()->Data()), TImageFormat::Png);

    // BMP bytes are read too; bad bytes are a read error with the line.
    TPicture fromBmp;
    fromBmp.SetData(Pattern(2, 2)->SaveToBytes());
    EXPECT_EQ(fromBmp.Bitmap()->Surface().Pixels, PatternSurface(2, 2).Pixels);
    // Empty data is not an error: it removes the graphic.
    fromBmp.SetData({});
    EXPECT_EQ(fromBmp.Graphic(), nullptr);
    // The two bytes match no image format, and the form reader reports that as its own read error
    // rather than as EInvalidGraphic.
    EXPECT_THROW(ReadComponentText("object H: TPictureHolder\n  Picture.Data = {0102}\nend\n", nullptr), EReadError);

    // An empty picture writes no data.
    TPictureHolder empty(nullptr);
    empty.SetName("Empty");
    // The property is left out altogether, so the object is written with nothing between its first
    // line and the end.
    EXPECT_EQ(WriteComponentText(empty), "object Empty: TPictureHolder\nend\n");
}

TEST(CanvasHandle, ComesWithTheCanvasFontPenAndBrushSelected) {
    TBitmap bitmap;
    bitmap.SetWidth(20);
    bitmap.SetHeight(20);
    bitmap.Canvas()->Font()->SetHeight(-30);
    bitmap.Canvas()->Brush()->SetColor(clRed);
    // Fetched after the font and brush changes, which must already be selected in the DC it
    // returns.
    HDC dc = bitmap.Canvas()->Handle();
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    // The cell height less the internal leading is the character height, which was requested as
    // 30.
    EXPECT_GE(tm.tmHeight - tm.tmInternalLeading, 30);
    // A raw fill with the selected brush paints the canvas's colour.
    PatBlt(dc, 0, 0, 4, 4, PATCOPY);
    EXPECT_EQ(GetPixel(dc, 1, 1), COLORREF(0x0000FF));
}
