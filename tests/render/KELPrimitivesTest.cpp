/*
 * Runs drawing helpers against small in-memory bitmaps and compares the resulting pixels with a
 * surface worked out separately in the test, by direct GDI calls or plain loops. Targets mostly
 * start in one flat ground colour, so a pixel still holding it was left alone and a stray write
 * fails the comparison. Several tests also pin what a call leaves behind, such as the canvas's
 * pen, brush and font, and that the source bitmap or font is unchanged. The last tests need no
 * canvas and check how a string is split into a list.
 */
#include "render/KELPrimitives.h"

#include <gtest/gtest.h>

#include "host/gdi/Text.h"
#include "tests/support/FontHome.h"

using namespace tamarin;

namespace {

constexpr std::uint32_t Ground = RGB(0, 128, 0);  // unlike every colour drawn
const std::uint32_t HighlightRGB = ColorToRGB(clBtnHighlight);
const std::uint32_t ShadowRGB = ColorToRGB(clBtnShadow);

std::unique_ptr<TBitmap> Canvas(int w, int h, std::uint32_t fill = Ground) {
    auto b = std::make_unique<TBitmap>();
    b->AssignSurface(TSurface(w, h, fill));
    return b;
}

// Rows run from top to bottom. The width comes from the first row, so there must be at least one
// row and none may be shorter than the first. Values are in RGB() order with red in the low byte:
// 0x0000FF is red.
std::unique_ptr<TBitmap> FromRows(const std::vector<std::vector<std::uint32_t>>& rows) {
    TSurface s(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < s.Height; ++y)
        for (int x = 0; x < s.Width; ++x) s.At(x, y) = rows[std::size_t(y)][std::size_t(x)];
    auto b = std::make_unique<TBitmap>();
    b->AssignSurface(std::move(s));
    return b;
}

}  // namespace

// ---- KELDrawDisabledText ---------------------------------------------------

TEST(KELDrawDisabledText, HighlightBelowRightThenShadowAtTheRectangle) {
    const unsigned format = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS;
    // DT_CENTER 1, DT_VCENTER 4, DT_SINGLELINE 0x20 and DT_END_ELLIPSIS 0x8000 add up to 0x8025,
    // the literal the empty-text test passes.
    ASSERT_EQ(format, 0x8025u);
    TFont font;
    font.SetName("Arial");
    font.SetHeight(-18);
    // Neither pass draws in red, so the checks at the end can tell the canvas's font, turned to
    // the shadow colour, from the caller's, which must stay red.
    font.SetColor(clRed);
    auto target = Canvas(120, 40);
    const TRect rect{5, 5, 110, 35};
    KELDrawDisabledText(&font, target->Canvas(), rect, "Disabled", format);

    // The same two calls made by hand on a DC with the font selected.
    auto expected = Canvas(120, 40);
    HDC dc = expected->Canvas()->Handle();
    HGDIOBJ old = SelectObject(dc, font.Handle());
    SetBkMode(dc, TRANSPARENT);
    // Both edges move by one, so the rectangle keeps its size of 105 x 30 and the centring and
    // ellipsis come out alike in both passes. The copy of rect is needed because DrawTextExA takes
    // a pointer to a rectangle it may change.
    TRect below{6, 6, 111, 36}, at = rect;
    SetTextColor(dc, HighlightRGB);
    DrawTextExA(dc, "Disabled", 8, &below, format, nullptr);
    SetTextColor(dc, ShadowRGB);
    // The shadow goes second so that it wins wherever the two copies of the text overlap.
    DrawTextExA(dc, "Disabled", 8, &at, format, nullptr);
    SelectObject(dc, old);
    int highlight = 0;
    // Without this count the comparison would also pass if no text had been rendered on either
    // bitmap.
    for (std::uint32_t p : expected->Surface().Pixels) highlight += p == HighlightRGB;
    EXPECT_GT(highlight, 5);
    EXPECT_EQ(target->Surface().Pixels, expected->Surface().Pixels);

    TCanvas* c = target->Canvas();
    EXPECT_EQ(c->Font()->Color(), clBtnShadow);
    EXPECT_EQ(c->Font()->Name(), "Arial");
    EXPECT_EQ(c->Font()->Height(), -18);
    EXPECT_EQ(c->Brush()->Style(), bsClear);
    EXPECT_EQ(font.Color(), clRed);
}

TEST(KELDrawDisabledText, EmptyTextDrawsNothingButSetsTheCanvas) {
    TFont font;
    auto target = Canvas(30, 20);
    // The cast gives both list elements the type const char*; a bare nullptr would keep the loop's
    // list type from being deduced.
    for (const char* text : {"", static_cast<const char*>(nullptr)}) {
        KELDrawDisabledText(&font, target->Canvas(), TRect{0, 0, 30, 20}, text, 0x8025);
        for (std::uint32_t p : target->Surface().Pixels) ASSERT_EQ(p, Ground);
        EXPECT_EQ(target->Canvas()->Font()->Color(), clBtnShadow);
        EXPECT_EQ(target->Canvas()->Brush()->Style(), bsClear);
    }
}

// ---- KELDrawDisabledBitmap ---------------------------------------------------

TEST(KELDrawDisabledBitmap, EmbossesOnlyTheBlackPixels) {
    constexpr std::uint32_t K = 0x000000, W = 0xFFFFFF, R = 0x0000FF, D = 0x010101;  // D: nearly black
    auto glyph = FromRows({{K, W, R, K}, {W, K, D, W}, {R, W, W, K}});
    auto target = Canvas(10, 8);
    KELDrawDisabledBitmap(target->Canvas(), 3, 2, glyph.get());

    TSurface expected(10, 8, Ground);
    const TSurface& g = glyph->Surface();
    for (int y = 0; y < g.Height; ++y)
        for (int x = 0; x < g.Width; ++x)
            if (g.At(x, y) == K) expected.At(3 + x + 1, 2 + y + 1) = HighlightRGB;
    // Shadow must cover highlight. The black pixel (0, 0) puts its highlight at (4, 3), which is
    // also where the black pixel (1, 1) has its shadow, so (4, 3) ends in the shadow colour.
    for (int y = 0; y < g.Height; ++y)
        for (int x = 0; x < g.Width; ++x)
            if (g.At(x, y) == K) expected.At(3 + x, 2 + y) = ShadowRGB;
    EXPECT_EQ(target->Surface().Pixels, expected.Pixels);
    EXPECT_EQ(target->Canvas()->Brush()->Color(), clBtnShadow);
    EXPECT_FALSE(glyph->Monochrome());
    EXPECT_EQ(glyph->Surface().At(0, 0), K);
}

TEST(KELDrawDisabledBitmap, GlyphWithoutBlackDrawsNothing) {
    // 0x010000 differs from black by one step in a single channel, which is enough to leave it
    // out.
    auto glyph = FromRows({{0xFFFFFF, 0x0000FF}, {0x808080, 0x010000}});
    auto target = Canvas(6, 6);
    KELDrawDisabledBitmap(target->Canvas(), 1, 1, glyph.get());
    for (std::uint32_t p : target->Surface().Pixels) EXPECT_EQ(p, Ground);
}

// ---- KELDrawTransparentBitmap ------------------------------------------------

TEST(KELDrawTransparentBitmap, LeavesOutPixelsOfTheTransparentColour) {
    constexpr std::uint32_t F = 0xFF00FF, A = 0x112233, B = 0x445566;
    auto image = FromRows({{F, A, F}, {B, F, A}});
    struct TCase {
        TColor transparent;
        int x, y;
    } cases[] = {{clFuchsia, 2, 1}, {clLime, 2, 1}, {clFuchsia, -1, -1}, {clFuchsia, 5, 4}};
    for (const TCase& c : cases) {
        auto target = Canvas(7, 5);
        // The red part runs from 0 to 34 * 7 = 238 without wrapping, so no two target pixels are
        // alike and a skipped pixel must show exactly what was there before.
        for (int i = 0; i < 35; ++i) target->MutableSurface().Pixels[std::size_t(i)] = RGB(i * 7, 0, 100);
        TSurface before = target->Surface();
        KELDrawTransparentBitmap(target->Canvas(), image.get(), c.x, c.y, c.transparent);
        TSurface expected = before;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                std::uint32_t p = image->Surface().At(x, y);
                if (p != ColorToRGB(c.transparent) && expected.Contains(c.x + x, c.y + y))
                    expected.At(c.x + x, c.y + y) = p;
            }
        EXPECT_EQ(target->Surface().Pixels, expected.Pixels) << c.x << "," << c.y;
    }
    EXPECT_EQ(image->Surface().At(0, 0), F);  // the source keeps its pixels
}

TEST(KELDrawTransparentBitmap, SingleColourBitmapAndSystemColours) {
    const std::uint32_t face = ColorToRGB(clBtnFace);
    auto plain = Canvas(4, 4, face);
    auto target = Canvas(8, 8);
    KELDrawTransparentBitmap(target->Canvas(), plain.get(), 2, 2, TColor(face));
    for (std::uint32_t p : target->Surface().Pixels) EXPECT_EQ(p, Ground);
    // A system colour names the same pixels as its RGB value.
    KELDrawTransparentBitmap(target->Canvas(), plain.get(), 2, 2, clBtnFace);
    for (std::uint32_t p : target->Surface().Pixels) EXPECT_EQ(p, Ground);
    // The bitmap does not contain this colour, so the whole 4 x 4 block appears, covering 2 to 5
    // both ways; (6, 6) is the first pixel past its corner.
    KELDrawTransparentBitmap(target->Canvas(), plain.get(), 2, 2, clBtnShadow);
    EXPECT_EQ(target->Surface().At(2, 2), face);
    EXPECT_EQ(target->Surface().At(5, 5), face);
    EXPECT_EQ(target->Surface().At(6, 6), Ground);
}

// ---- KELCreateDeepOutLine ----------------------------------------------------

TEST(KELCreateDeepOutLine, ThreeRingsTopLeftFirstThenBottomRight) {
    const TColor tl[] = {TColor(0x000001), TColor(0x000002), TColor(0x000003)};
    const TColor br[] = {TColor(0x000010), TColor(0x000020), TColor(0x000030)};
    // On 5 x 4 the rings run into each other: pixel (2, 1) takes tl[1] and then tl[2], so the
    // drawing order shows in the result.
    for (TSize size : {TSize{12, 9}, TSize{5, 4}}) {
        const int w = size.cx, h = size.cy;
        auto target = Canvas(w, h);
        // A width other than 1 beforehand proves that the call sets the pen width itself.
        target->Canvas()->Pen()->SetWidth(3);
        KELCreateDeepOutLine(target->Canvas(), w, h, tl[0], tl[1], tl[2], br[0], br[1], br[2]);
        // The pixels of each line, end points left out, in drawing order.
        TSurface expected(w, h, Ground);
        // An upright or level line from (x0, y0) up to but not including (x1, y1).
        auto line = [&](int x0, int y0, int x1, int y1, TColor c) {
            // The steps are signs, -1, 0 or 1, so lines can run either way, and one whose ends
            // coincide draws nothing.
            int dx = (x1 > x0) - (x1 < x0), dy = (y1 > y0) - (y1 < y0);
            for (int x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy)
                if (expected.Contains(x, y)) expected.At(x, y) = std::uint32_t(c);
        };
        for (int k = 0; k < 3; ++k) {
            line(k, h - 1 - k, k, k, tl[k]);
            line(k, k, w - 1 - k, k, tl[k]);
        }
        // With end points left out, the bottom-left corner of a ring keeps its top-left colour and
        // the top-right corner takes the bottom-right one: (0, 8) and (11, 0) for the outer ring
        // on 12 x 9.
        for (int k = 0; k < 3; ++k) {
            line(w - 1 - k, k, w - 1 - k, h - 1 - k, br[k]);
            line(w - 1 - k, h - 1 - k, k, h - 1 - k, br[k]);
        }
        EXPECT_EQ(target->Surface().Pixels, expected.Pixels) << w << "x" << h;
        EXPECT_EQ(target->Canvas()->Pen()->Color(), br[2]);
        EXPECT_EQ(target->Canvas()->Pen()->Width(), 1);
    }
}

// ---- KELStringIntoPieces -----------------------------------------------------

TEST(KELStringIntoPieces, SplitsAndAppends) {
    // Each separator found adds a piece, even an empty one, so empty text still gives one piece.
    // An empty separator splits nothing. Matching goes from left to right: in "a---b" the first
    // two dashes are used up and the third stays with the b.
    struct TCase {
        std::string text, separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a;b;;c", ";", {"a", "b", "", "c"}},
        {"a;", ";", {"a", ""}},
        {";a", ";", {"", "a"}},
        {"", ";", {""}},
        {"a;b", "", {"a;b"}},
        {"a--b", "--", {"a", "b"}},
        {"a---b", "--", {"a", "-b"}},
        {"C:\\dir\\file.txt", "\\", {"C:", "dir", "file.txt"}},
    };
    for (const TCase& c : cases) {
        TStringList list;
        // An entry already in the list shows that pieces are appended; the loop below starts at 1
        // to step over it.
        list.Add("kept");
        EXPECT_EQ(KELStringIntoPieces(c.text, c.separator, &list), &list);
        std::vector<std::string> got;
        for (int i = 1; i < list.Count(); ++i) got.push_back(list[i]);
        EXPECT_EQ(list[0], "kept");
        EXPECT_EQ(got, c.pieces) << c.text;
    }
}

TEST(KELStringIntoPieces, SeparatorsFarIntoLongTextsAreFound) {
    // The separators stand at offsets 300 and 100301, past what an 8-bit and a 16-bit position
    // could hold.
    const std::string longPiece(100000, 'x');
    TStringList list;
    KELStringIntoPieces(std::string(300, 'a') + ";" + longPiece + ";end", ";", &list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], std::string(300, 'a'));
    EXPECT_EQ(list[1], longPiece);
    EXPECT_EQ(list[2], "end");
}
