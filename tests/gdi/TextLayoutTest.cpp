/*
 * Checks LayoutText, which turns a string, a rectangle and DT_ flags into positioned lines, runs
 * and underlines without drawing them. A measurer with fixed character widths lets the expected
 * positions be worked out by hand, mostly from tables of cases passed through the Layout helper.
 * The last test uses a real font face instead and draws the layout's runs and underlines on a
 * surface, to show that the numbers agree with the inked pixels.
 */
#include <gtest/gtest.h>

#include "host/gdi/FontEngine.h"
#include "host/gdi/TextLayout.h"

using namespace tamarin;

namespace {

// Every character 10 pixels wide, 'i' 4; lines 16 high.
class TFixedMeasurer : public TTextMeasurer {
public:
    // The narrow 'i' shows up code that counts characters instead of adding widths.
    int Advance(char32_t c) const override { return c == U'i' ? 4 : 10; }
    int LineHeight() const override { return 16; }
    int ExternalLeading() const override { return 3; }
    int AveCharWidth() const override { return 10; }
};

// Has no state, so the tests can share it.
const TFixedMeasurer Fixed;
const TPixelRect Box{0, 0, 100, 50};

// A count of -1 takes the text up to its end or its first NUL; a count of 0 or more is a length in
// the string.
TTextLayout Layout(std::string_view text, unsigned format, TPixelRect rect = Box, int count = -1,
                   const TDrawTextParams* params = nullptr) {
    return LayoutText(text, count, rect, format, Fixed, params);
}

std::vector<std::string> LineTexts(const TTextLayout& layout) {
    std::vector<std::string> texts;
    for (const auto& line : layout.Lines) texts.push_back(line.Text);
    return texts;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(TextLayout, AlignmentPlacesTheLineAndReturnsTheHeight) {
    struct Case {
        unsigned format;
        int x, y, height;
    } cases[] = {
        {DT_LEFT, 0, 0, 16},
        {DT_CENTER, 35, 0, 16},
        {DT_RIGHT, 70, 0, 16},
        {DT_SINGLELINE | DT_VCENTER, 0, 17, 33},  // (50 - 16) / 2, return = offset + height
        {DT_SINGLELINE | DT_BOTTOM, 0, 34, 50},
        {DT_VCENTER, 0, 0, 16},  // vertical alignment needs DT_SINGLELINE
        {DT_BOTTOM | DT_RIGHT, 70, 0, 16},
        {DT_SINGLELINE | DT_VCENTER | DT_CENTER, 35, 17, 33},
    };
    // "abc" is 30 wide in a box of 100 x 50: centred at (100 - 30) / 2 = 35, right-aligned at 100
    // - 30 = 70, at the bottom at 50 - 16 = 34.
    for (const Case& c : cases) {
        TTextLayout layout = Layout("abc", c.format);
        ASSERT_EQ(layout.Lines.size(), 1u) << c.format;
        EXPECT_EQ(layout.Lines[0].X, c.x) << c.format;
        EXPECT_EQ(layout.Lines[0].Y, c.y) << c.format;
        EXPECT_EQ(layout.Lines[0].Width, 30) << c.format;
        EXPECT_EQ(layout.Height, c.height) << c.format;
        ASSERT_EQ(layout.Runs.size(), 1u);
        EXPECT_EQ(layout.Runs[0].Text, "abc");
        EXPECT_EQ(layout.Runs[0].X, c.x);
        EXPECT_EQ(layout.Runs[0].Y, c.y);
    }
    // Odd remainders and text wider than the box follow C integer division.
    EXPECT_EQ(Layout("abc", DT_CENTER, {0, 0, 101, 50}).Lines[0].X, 35);
    // The text has eleven characters of 10 and one 'i' of 4, so 114. -13 / 2 is rounded towards
    // zero to -6, not down to -7.
    EXPECT_EQ(Layout("abcdefghijkl", DT_CENTER, {0, 0, 101, 50}).Lines[0].X, -6);  // (101 - 114) / 2
    // The box is 17 high, so the spare pixel gives (17 - 16) / 2 = 0 and the line stays at the
    // top, 10.
    EXPECT_EQ(Layout("abc", DT_SINGLELINE | DT_VCENTER, {0, 10, 100, 27}).Lines[0].Y, 10);
}

TEST(TextLayout, LineBreaksAndCounts) {
    struct Case {
        std::string text;
        int count;
        unsigned format;
        Lines lines;
    } cases[] = {
        {"a\rb\nc\r\nd", -1, DT_LEFT, {"a", "b", "c", "d"}},
        {"a\n\nb", -1, DT_LEFT, {"a", "", "b"}},
        {"a\n\rb", -1, DT_LEFT, {"a", "", "b"}},
        {"abc\r\n", -1, DT_LEFT, {"abc"}},  // a final break starts no line
        {"\n", -1, DT_LEFT, {""}},
        {"a\r\nb\nc", -1, DT_SINGLELINE, {"abc"}},
        {std::string("abc\0def", 7), -1, DT_LEFT, {"abc"}},
        {std::string("abc\0def", 7), 7, DT_LEFT, {std::string("abc\0def", 7)}},
        {"abcdef", 2, DT_LEFT, {"ab"}},
        {"abc", 99, DT_LEFT, {"abc"}},
        {"", -1, DT_LEFT, {}},
    };
    // "\r\n" is one break but "\n\r" is two, which leaves an empty line between. An explicit count
    // keeps an embedded NUL, and a count past the end is cut to the text's length.
    for (const Case& c : cases) EXPECT_EQ(LineTexts(Layout(c.text, c.format, Box, c.count)), c.lines) << c.text;

    TTextLayout four = Layout("a\rb\nc\r\nd", DT_RIGHT);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(four.Lines[std::size_t(i)].Y, 16 * i);
        EXPECT_EQ(four.Lines[std::size_t(i)].X, 90);
    }
    EXPECT_EQ(four.Height, 64);
    // The external leading is added to the line step: 16 + 3 = 19.
    EXPECT_EQ(Layout("a\nb", DT_EXTERNALLEADING).Lines[1].Y, 19);
    EXPECT_EQ(Layout("", DT_LEFT).Height, 0);
    EXPECT_EQ(Layout("é€", DT_LEFT).Lines[0].Width, 20);  // code points, not bytes
}

TEST(TextLayout, WordBreakAtSpacesLetsLongWordsOverflow) {
    struct Case {
        std::string text;
        int width;
        Lines lines;
    } cases[] = {
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 65, {"aaa", "bbb", "ccc"}},
        {"aaaaaaaaaa bb", 50, {"aaaaaaaaaa", "bb"}},
        {"bb aaaaaaaaaa cc", 50, {"bb", "aaaaaaaaaa", "cc"}},
        {"aa    bb", 40, {"aa", "bb"}},       // the spaces at a break go
        {"aa bb   ", 200, {"aa bb   "}},      // no break: trailing spaces stay
        {"  aa bb", 45, {"  aa", "bb"}},       // leading spaces of a paragraph stay
        {"aa bb\ncc dd", 45, {"aa", "bb", "cc", "dd"}},
        {"iiiii iiiii", 50, {"iiiii iiiii"}},  // proportional: 10 * 4 + 10 = 50 fits exactly
    };
    // A line may fill the width exactly: "aaa bbb" is 70 wide and fits in 70, but in 65 it breaks
    // after "aaa". A word wider than the box gets a line to itself and is not split.
    for (const Case& c : cases)
        EXPECT_EQ(LineTexts(Layout(c.text, DT_WORDBREAK, {0, 0, c.width, 100})), c.lines) << c.text << " in " << c.width;
    // DT_SINGLELINE turns wrapping off, although 110 pixels of text do not fit in 40.
    EXPECT_EQ(LineTexts(Layout("aaa bbb ccc", DT_WORDBREAK | DT_SINGLELINE, {0, 0, 40, 100})), Lines{"aaa bbb ccc"});

    TTextLayout centred = Layout("aaa bbb ccc", DT_WORDBREAK | DT_CENTER, {0, 0, 75, 100});
    EXPECT_EQ(centred.Lines[0].X, 2);   // (75 - 70) / 2
    EXPECT_EQ(centred.Lines[1].X, 22);  // (75 - 30) / 2
    EXPECT_EQ(centred.Lines[1].Y, 16);
    EXPECT_EQ(centred.Height, 32);
}

TEST(TextLayout, ExpandedTabsSplitRunsAtStops) {
    // The rectangle starts at x = 10 so that stops measured from the line start differ from stops
    // measured from the surface edge.
    TTextLayout layout = Layout("a\tbc\td", DT_EXPANDTABS, {10, 5, 300, 50});
    ASSERT_EQ(layout.Runs.size(), 3u);
    EXPECT_EQ(layout.Runs[0].Text, "a");
    EXPECT_EQ(layout.Runs[0].X, 10);
    EXPECT_EQ(layout.Runs[1].Text, "bc");
    EXPECT_EQ(layout.Runs[1].X, 90);   // stop at 8 * 10 from the line start
    EXPECT_EQ(layout.Runs[2].X, 170);  // 80 + 20 = 100 -> next stop 160
    // The last stop at 160 plus the 10 of "d"; the width counts the gaps made by tabs.
    EXPECT_EQ(layout.Lines[0].Width, 170);

    TDrawTextParams params;
    params.TabLength = 2;
    // The tab length is in average character widths: 2 * 10 = 20.
    EXPECT_EQ(LayoutText("a\tb", -1, Box, DT_EXPANDTABS, Fixed, &params).Runs[1].X, 20);

    TTextLayout plain = Layout("a\tb", DT_LEFT);  // a tab is then an ordinary character
    ASSERT_EQ(plain.Runs.size(), 1u);
    EXPECT_EQ(plain.Runs[0].Text, "a\tb");
    EXPECT_EQ(plain.Lines[0].Width, 30);
}

TEST(TextLayout, PrefixesUnderlineTheNextCharacter) {
    struct Case {
        std::string text;
        unsigned format;
        std::string shown;
        int underlineX;  // -1: none
    } cases[] = {
        {"&File", 0, "File", 0},
        {"Save &As", 0, "Save As", 50},
        {"A&&B", 0, "A&B", -1},
        {"a&", 0, "a&", -1},
        {"&a&b", 0, "ab", 10},  // the last prefix of a line counts
        {"&File", DT_NOPREFIX, "&File", -1},
        {"&File", DT_HIDEPREFIX, "File", -1},
    };
    // Underline positions are measured in the shown text, after the prefix characters are gone:
    // "Save " is five characters, so the A of "Save &As" starts at 50.
    for (const Case& c : cases) {
        TTextLayout layout = Layout(c.text, c.format);
        EXPECT_EQ(layout.Lines[0].Text, c.shown) << c.text;
        if (c.underlineX < 0) {
            EXPECT_TRUE(layout.Underlines.empty()) << c.text;
        } else {
            ASSERT_EQ(layout.Underlines.size(), 1u) << c.text;
            EXPECT_EQ(layout.Underlines[0].X, c.underlineX) << c.text;
            EXPECT_EQ(layout.Underlines[0].Width, 10);
        }
    }
    // With DT_PREFIXONLY there is nothing to draw but the underline, yet the hidden text still
    // sets the alignment: (100 - 40) / 2 = 30.
    TTextLayout only = Layout("&Open", DT_PREFIXONLY | DT_CENTER);
    EXPECT_TRUE(only.Runs.empty());
    ASSERT_EQ(only.Underlines.size(), 1u);
    EXPECT_EQ(only.Underlines[0].X, 30);

    TTextLayout twoLines = Layout("&one\nt&wo", DT_LEFT);
    // The rule that the last prefix counts applies per line, so two lines give two underlines.
    ASSERT_EQ(twoLines.Underlines.size(), 2u);
    EXPECT_EQ(twoLines.Underlines[1].X, 10);
    EXPECT_EQ(twoLines.Underlines[1].Y, 16);
}

TEST(TextLayout, EllipsesShortenLinesThatDoNotFit) {
    struct Case {
        std::string text;
        unsigned format;
        int width;
        std::string shown;
    } cases[] = {
        {"abcdefghij", DT_END_ELLIPSIS, 55, "ab..."},
        {"abcdefghij", DT_END_ELLIPSIS, 100, "abcdefghij"},
        {"abcdefghij", DT_END_ELLIPSIS, 10, "..."},
        {"C:\\dir\\sub\\file.txt", DT_PATH_ELLIPSIS, 150, "C:\\...\\file.txt"},
        {"C:\\dir\\sub\\file.txt", DT_PATH_ELLIPSIS, 115, "...\\file.txt"},
        {"/usr/share/doc", DT_PATH_ELLIPSIS, 100, "/us.../doc"},
        {"nopathhere", DT_PATH_ELLIPSIS, 70, "nopa..."},
        {"&Long label", DT_END_ELLIPSIS, 60, "Lon..."},
    };
    // The dots take 30 pixels: in 55, 25 are left for "ab". When not even the dots fit, they are
    // still shown. A path keeps its last part with the separator: "\file.txt" is 84 wide, so 30 +
    // 30 + 84 = 144 fits in 150, and at 115 only the dots and the name do, 114. Without a
    // separator the end is cut instead.
    for (const Case& c : cases)
        EXPECT_EQ(Layout(c.text, c.format | DT_SINGLELINE, {0, 0, c.width, 20}).Lines[0].Text, c.shown) << c.text;

    TTextLayout underlined = Layout("&Long label", DT_END_ELLIPSIS | DT_SINGLELINE, {0, 0, 60, 20});
    // The L is within the kept "Lon", so its underline stays.
    ASSERT_EQ(underlined.Underlines.size(), 1u);
    TTextLayout cut = Layout("Long &label", DT_END_ELLIPSIS | DT_SINGLELINE, {0, 0, 60, 20});
    EXPECT_TRUE(cut.Underlines.empty());  // the prefixed character was cut off

    TTextLayout modified = Layout("abcdefghij", DT_END_ELLIPSIS | DT_MODIFYSTRING, {0, 0, 55, 20});
    EXPECT_TRUE(modified.Modified);
    EXPECT_EQ(modified.ModifiedText, "ab...");
    // The line is shortened here too, but without DT_MODIFYSTRING the caller is not told to change
    // its string.
    EXPECT_FALSE(Layout("abcdefghij", DT_END_ELLIPSIS, {0, 0, 55, 20}).Modified);
}

TEST(TextLayout, CalcRectMeasuresWithoutDrawing) {
    // The result may be larger than the rectangle passed in: the bottom goes from 8 to 7 + 2 * 16
    // = 39. DT_RIGHT does not move the left edge.
    TTextLayout wrapped = Layout("aaa bbb ccc", DT_CALCRECT | DT_WORDBREAK | DT_RIGHT, {5, 7, 80, 8});
    EXPECT_TRUE(wrapped.Runs.empty());
    EXPECT_EQ(wrapped.Rect, (TPixelRect{5, 7, 75, 39}));  // left kept, right = left + widest line
    EXPECT_EQ(wrapped.Height, 32);

    EXPECT_EQ(Layout("abcd", DT_CALCRECT | DT_SINGLELINE, {0, 0, 10, 10}).Rect, (TPixelRect{0, 0, 40, 16}));
    EXPECT_EQ(Layout("", DT_CALCRECT).Rect, (TPixelRect{0, 0, 0, 0}));
    EXPECT_EQ(Layout("ab\nabcd", DT_CALCRECT).Rect, (TPixelRect{0, 0, 40, 32}));

    TDrawTextParams margins;
    margins.LeftMargin = 4;
    margins.RightMargin = 6;
    // The margins leave 60 - 4 - 6 = 50 for the text, and the result adds them back: 50 + 10 = 60.
    TTextLayout hint = LayoutText("aa bb", -1, {0, 0, 60, 0}, DT_CALCRECT | DT_WORDBREAK, Fixed, &margins);
    EXPECT_EQ(hint.Rect, (TPixelRect{0, 0, 60, 16}));  // 50 wide: fits between the margins
    TTextLayout narrow = LayoutText("aa bb", -1, {0, 0, 55, 0}, DT_CALCRECT | DT_WORDBREAK, Fixed, &margins);
    // Now only 45 are left, so the text wraps into two lines of 20, and the width is 20 + 10 = 30.
    EXPECT_EQ(narrow.Rect, (TPixelRect{0, 0, 30, 32}));
    // The right margin pulls the line in: 100 - 6 - 20 = 74.
    EXPECT_EQ(LayoutText("ab", -1, Box, DT_RIGHT, Fixed, &margins).Lines[0].X, 74);
}

TEST(TextLayout, ClipFollowsNoClip) {
    EXPECT_TRUE(Layout("a", DT_LEFT).Clip);
    EXPECT_FALSE(Layout("a", DT_NOCLIP).Clip);
    // ClipRect is filled in even when Clip is false.
    EXPECT_EQ(Layout("a", DT_NOCLIP).ClipRect, Box);
    EXPECT_EQ(Layout("a", DT_LEFT).Rect, Box);  // without DT_CALCRECT the rectangle stays
}

TEST(TextLayout, RealFontLayoutDrawsInsideTheRectangle) {
    TFontRequest request;
    request.Face = "Arial";
    request.Height = -13;
    auto face = ResolveFont(request);
    const TPixelRect rect{10, 10, 110, 50};
    TTextLayout layout = LayoutText("Hello &world", -1, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, *face);
    ASSERT_EQ(layout.Lines.size(), 1u);
    const int width = face->TextWidth("Hello world");
    EXPECT_EQ(layout.Lines[0].Width, width);
    // Expected values come from the face's own measurements, so the test does not depend on the
    // exact font found.
    EXPECT_EQ(layout.Lines[0].X, (10 + 110 - width) / 2);
    EXPECT_EQ(layout.Lines[0].Y, 10 + (40 - face->Metrics().Height) / 2);
    ASSERT_EQ(layout.Underlines.size(), 1u);
    EXPECT_EQ(layout.Underlines[0].X, layout.Lines[0].X + face->TextWidth("Hello "));
    EXPECT_EQ(layout.Underlines[0].Width, face->Advance('w'));

    TSurface surface(120, 60);
    for (const TTextRun& run : layout.Runs) face->DrawText(surface, run.X, run.Y, run.Text, 0x000000, layout.ClipRect);
    for (const TTextUnderline& u : layout.Underlines) face->DrawUnderline(surface, u.X, u.Y, u.Width, 0x000000, layout.ClipRect);
    int inked = 0;
    for (int y = 0; y < surface.Height; ++y)
        for (int x = 0; x < surface.Width; ++x)
            if (surface.At(x, y) != 0xFFFFFF) {
                ++inked;
                // One extra column on the right is tolerated for ink that reaches past the last
                // character's advance.
                EXPECT_TRUE(x >= layout.Lines[0].X && x < layout.Lines[0].X + width + 1) << x;
                EXPECT_TRUE(y >= layout.Lines[0].Y && y < layout.Lines[0].Y + face->Metrics().Height) << y;
            }
    // Without this, a blank surface would pass the loop above.
    EXPECT_GT(inked, 50);

    // Only "one two" fits with 2 pixels to spare; "three" and "four" then take a line apiece,
    // which makes three.
    TTextLayout calc = LayoutText("one two three four", -1, {0, 0, face->TextWidth("one two") + 2, 0},
                                  DT_CALCRECT | DT_WORDBREAK, *face);
    EXPECT_EQ(calc.Rect.Bottom, 3 * face->Metrics().Height);
    EXPECT_EQ(calc.Rect.Right, face->TextWidth("one two"));
}
