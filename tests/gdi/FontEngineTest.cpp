/*
 * Resolves font requests and draws text on plain pixel surfaces, then checks the numbers and
 * pixels that come back. A test builds a request, ResolveFont turns it into a face, and the face
 * reports metrics or paints a TSurface, which InkOf then reduces to a bounding box and pixel
 * counts. Many expectations compare two drawings, or a drawing and the face's own metrics, so few
 * of them depend on exact glyph shapes. The environment variables are redirected for the whole
 * process before the first test runs, so the tests must not resolve fonts from static
 * initialisers.
 */
#include "host/gdi/FontEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

using namespace tamarin;

namespace {

// fontconfig reads and may write per-user files: point it at a scratch home
// before the first font call of the program.
class TScratchHome : public ::testing::Environment {
public:
    // The process id in the name keeps test programs running at the same time out of each other's
    // directory. The last argument of setenv replaces values inherited from the shell, and setenv
    // copies the string.
    void SetUp() override {
        FDir = std::filesystem::temp_directory_path() / ("tamarin-fonts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FDir);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) ::setenv(name, FDir.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(FDir); }

private:
    std::filesystem::path FDir;
};
// Runs as a static initialiser, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object and deletes it, which is why nothing here does.
const auto* const ScratchHome = ::testing::AddGlobalTestEnvironment(new TScratchHome);

// A negative height asks for the em height and a positive one for the whole cell, as the metrics
// test below checks. Fields not set here keep the defaults of TFontRequest, so a test that wants
// anti-aliasing or lines sets them on the result.
TFontRequest Request(std::string face, int height, int weight = FW_NORMAL, bool italic = false) {
    TFontRequest r;
    r.Face = std::move(face);
    r.Height = height;
    r.Weight = weight;
    r.Italic = italic;
    return r;
}

constexpr std::uint32_t White = 0xFFFFFF, Black = 0x000000;

// Right and Bottom are one past the last ink pixel, so Right - Left is the width. The box starts
// inside out so that the first pixel found replaces all four bounds; with no ink, Count stays 0
// and the bounds keep these starting values.
struct TInk {
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1, Count = 0, Other = 0;
};

// Where the surface differs from white, and how many pixels are neither
// white nor ink.
TInk InkOf(const TSurface& s, std::uint32_t ink) {
    TInk r;
    for (int y = 0; y < s.Height; ++y)
        for (int x = 0; x < s.Width; ++x) {
            std::uint32_t p = s.At(x, y);
            if (p == White) continue;
            // A blended pixel counts in Other and again in Count, so Count - Other is the number
            // of pixels in the pure ink colour. The box covers both kinds.
            if (p != ink) ++r.Other;
            ++r.Count;
            r.Left = std::min(r.Left, x), r.Right = std::max(r.Right, x + 1);
            r.Top = std::min(r.Top, y), r.Bottom = std::max(r.Bottom, y + 1);
        }
    return r;
}

// Larger than any surface used here, so only the edges of the surface limit the drawing.
const TPixelRect Everything{-10000, -10000, 10000, 10000};

}  // namespace

TEST(FontEngine, FacesFallBackToTheirMetricTwins) {
    struct Case {
        const char* face;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},          {"MS Sans Serif", "Liberation Sans"}, {"helvetica", "Liberation Sans"},
        {"System", "Liberation Sans"},         {"Tahoma", "Liberation Sans"},        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},         {"Courier New", "Liberation Mono"},   {"Courier", "Liberation Mono"},
        {"Terminal", "Liberation Mono"},       {"NoSuchFace", "Liberation Sans"},    {"", "Liberation Sans"},
        {"Liberation Serif", "Liberation Serif"}, {"liberation mono", "Liberation Mono"},
    };
    for (const Case& c : cases) {
        // The name lookup and the loaded face have to agree. Lower-case entries show that case is
        // ignored, and the unknown and empty names show the final fallback to the sans family.
        EXPECT_EQ(ResolveFamilyName(c.face), c.family) << c.face;
        EXPECT_EQ(ResolveFont(Request(c.face, -12))->FamilyName(), c.family) << c.face;
    }
    const auto families = InstalledFontFamilies();
    for (const char* name : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
        EXPECT_NE(std::find(families.begin(), families.end(), name), families.end()) << name;
    auto lower = [](std::string s) {
        // std::tolower is undefined for negative values other than EOF, and plain char may be
        // signed, hence the cast.
        for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // Strictly less, not less or equal: the list is sorted without regard to case and holds no
    // name twice, not even in two spellings that differ only in case.
    for (std::size_t i = 1; i < families.size(); ++i) EXPECT_LT(lower(families[i - 1]), lower(families[i]));
}

TEST(FontEngine, MetricsFollowTheRequestedHeight) {
    for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
        // Both signs are covered. For -24 the cell height less the internal leading must be 24,
        // while for 30 the cell height itself must be 30.
        for (int height : {-8, -11, -13, -16, -24, -40, 9, 13, 16, 30}) {
            const TFontMetrics& m = ResolveFont(Request(face, height))->Metrics();
            EXPECT_EQ(m.Height, m.Ascent + m.Descent) << face << height;
            if (height > 0)
                EXPECT_EQ(m.Height, height) << face;
            else
                EXPECT_EQ(m.Height - m.InternalLeading, -height) << face;  // the em height
            EXPECT_GT(m.Descent, 0) << face << height;
            EXPECT_GE(m.InternalLeading, 0) << face << height;
            EXPECT_GE(m.MaxCharWidth, m.AveCharWidth);
            EXPECT_TRUE(m.TrueType);
            EXPECT_TRUE(m.PitchAndFamily & TMPF_TRUETYPE);
        }
    }
    EXPECT_EQ(ResolveFont(Request("Arial", 0))->Metrics().Height, 13);  // the default cell

    auto sans = ResolveFont(Request("Arial", -11));
    // The average width is defined here as the advance of 'x', not as a mean over the alphabet.
    EXPECT_EQ(sans->Metrics().AveCharWidth, sans->Advance('x'));
    // The high four bits of PitchAndFamily hold the family and the low bits the pitch flags, so
    // the mask has to come before the comparison.
    EXPECT_EQ(sans->Metrics().PitchAndFamily & 0xF0, FF_SWISS);
    EXPECT_TRUE(sans->Metrics().PitchAndFamily & TMPF_FIXED_PITCH);  // the bit means variable pitch
    EXPECT_FALSE(sans->Metrics().FixedPitch);
    EXPECT_EQ(ResolveFont(Request("Times New Roman", -11))->Metrics().PitchAndFamily & 0xF0, FF_ROMAN);
    auto mono = ResolveFont(Request("Courier New", -13));
    EXPECT_TRUE(mono->Metrics().FixedPitch);
    EXPECT_EQ(mono->Metrics().PitchAndFamily & 0xF0, FF_MODERN);
    EXPECT_EQ(mono->Advance('i'), mono->Advance('W'));
    // Text width is the plain sum of the advances, which for a fixed pitch face is the number of
    // characters times one advance.
    EXPECT_EQ(mono->TextWidth("iW"), 2 * mono->Advance('W'));
    EXPECT_LT(sans->Advance('i'), sans->Advance('W'));
    EXPECT_EQ(sans->TextWidth("AV"), sans->Advance('A') + sans->Advance('V'));  // no kerning
}

TEST(FontEngine, StylesPickTheirFilesAndFacesAreCached) {
    auto regular = ResolveFont(Request("Arial", -20));
    auto bold = ResolveFont(Request("Arial", -20, FW_BOLD));
    auto italic = ResolveFont(Request("Arial", -20, FW_NORMAL, true));
    // The file name together with the cleared synthesis flags shows that a real bold or italic
    // file was loaded, not a regular one thickened or slanted.
    EXPECT_NE(bold->FileName().find("Bold"), std::string::npos) << bold->FileName();
    EXPECT_NE(italic->FileName().find("Italic"), std::string::npos) << italic->FileName();
    EXPECT_EQ(regular->FileName().find("Bold"), std::string::npos);
    EXPECT_FALSE(bold->SynthesizedBold());
    EXPECT_FALSE(italic->SynthesizedItalic());
    EXPECT_EQ(bold->Metrics().Weight, FW_BOLD);
    EXPECT_GT(bold->TextWidth("Hello world"), regular->TextWidth("Hello world"));
    // Comparing addresses proves that the same face object came back. The regular pointer is still
    // held, so its address cannot have been reused. The cache ignores the case of the name, but
    // one pixel of height makes another face.
    EXPECT_EQ(ResolveFont(Request("Arial", -20)).get(), regular.get());
    EXPECT_EQ(ResolveFont(Request("arial", -20)).get(), regular.get());
    EXPECT_NE(ResolveFont(Request("Arial", -21)).get(), regular.get());
}

TEST(FontEngine, GlyphsAreSolidTextColourWithoutAntiAliasing) {
    auto face = ResolveFont(Request("Arial", -40));
    const TFontMetrics& m = face->Metrics();
    TSurface s(60, 60);
    // The y passed in is the top of the cell, not the baseline, which lies Ascent rows lower. The
    // return value is the advance of the text.
    EXPECT_EQ(face->DrawText(s, 10, 5, "l", Black, Everything), face->Advance('l'));
    TInk ink = InkOf(s, Black);
    EXPECT_EQ(ink.Other, 0);  // no grey
    // 'l' is one solid vertical bar standing on the baseline.
    EXPECT_EQ(ink.Count, (ink.Right - ink.Left) * (ink.Bottom - ink.Top));
    EXPECT_GE(ink.Right - ink.Left, 3);
    EXPECT_EQ(ink.Bottom, 5 + m.Ascent);
    EXPECT_GT(ink.Bottom - ink.Top, m.Ascent * 2 / 3);
    EXPECT_GE(ink.Left, 10);
    EXPECT_LE(ink.Right, 10 + face->Advance('l'));

    // A second 'l' is the same bar moved by the advance, in the colour asked.
    TSurface two(80, 60);
    face->DrawText(two, 10, 5, "ll", 0x0000FF, Everything);
    TInk inkTwo = InkOf(two, 0x0000FF);
    EXPECT_EQ(inkTwo.Other, 0);
    EXPECT_EQ(inkTwo.Count, 2 * ink.Count);
    EXPECT_EQ(inkTwo.Right, ink.Right + face->Advance('l'));
    // This column is the left edge of the second bar, so each of its rows must be inked if the bar
    // was moved by exactly one advance.
    for (int y = ink.Top; y < ink.Bottom; ++y) EXPECT_EQ(two.At(ink.Left + face->Advance('l'), y), 0x0000FFu);
}

TEST(FontEngine, AntiAliasingBlendsOverThePixelsBelow) {
    TFontRequest r = Request("Arial", -30);
    r.AntiAlias = true;
    auto face = ResolveFont(r);
    TSurface s(60, 50);
    face->DrawText(s, 5, 5, "O", Black, Everything);
    TInk ink = InkOf(s, Black);
    EXPECT_GT(ink.Other, 0);  // grey edges
    EXPECT_GT(ink.Count - ink.Other, 0);
    for (std::uint32_t p : s.Pixels) {
        // Multiplying by 0x010101 repeats the low byte in all three channels, so 0x80 gives
        // 0x808080. The comparison also fails if the top byte is not zero.
        const std::uint32_t r8 = p & 0xFF;
        EXPECT_TRUE(p == r8 * 0x010101) << std::hex << p;  // blended black over white stays grey
    }
    // The last argument makes the surface monochrome. The same anti-aliased face must then leave
    // only the two pure colours, with no grey.
    TSurface mono(60, 50, White, true);
    face->DrawText(mono, 5, 5, "O", Black, Everything);
    for (std::uint32_t p : mono.Pixels) EXPECT_TRUE(p == White || p == Black);
}

TEST(FontEngine, DrawingStaysInsideTheClip) {
    auto face = ResolveFont(Request("Arial", -30, FW_BOLD));
    TSurface full(80, 40), clipped(80, 40);
    face->DrawText(full, 2, 2, "WM", Black, Everything);
    // Right and Bottom are exclusive, so columns 10 to 29 and rows 8 to 24 may be painted.
    const TPixelRect clip{10, 8, 30, 25};
    face->DrawText(clipped, 2, 2, "WM", Black, clip);
    int inside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            const bool in = x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
            EXPECT_EQ(clipped.At(x, y), in ? full.At(x, y) : White) << x << "," << y;
            // Counts the inked pixels within the clip. Without the check after the loop, a clip
            // that happened to hold no ink would let the test pass without showing anything.
            inside += in && clipped.At(x, y) == Black;
        }
    EXPECT_GT(inside, 0);
}

// Text running off an edge of the surface keeps the part that is on it,
// each pixel where it belongs (none wrapped into another row); text wholly
// off it draws nothing.
TEST(FontEngine, TextOffTheSurfaceKeepsOnlyItsVisiblePart) {
    auto face = ResolveFont(Request("Arial", -30, FW_BOLD));
    TSurface whole(300, 160);
    // Far enough from the edges that every pixel looked up below lies on the large surface. For
    // text at (70, 25), for example, the small surface maps to columns 30 to 109 and rows 35 to
    // 74.
    const int wholeX = 100, wholeY = 60;
    face->DrawText(whole, wholeX, wholeY, "WWWW", Black, Everything);
    for (TPoint at : {TPoint{-50, -20}, TPoint{70, 25}, TPoint{-60, 20}}) {
        TSurface small(80, 40);
        face->DrawText(small, at.x, at.y, "WWWW", Black, Everything);
        int visible = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x) {
                // Moves a small surface pixel to the matching place in the reference drawing. With
                // text at (-50, -20), pixel (0, 0) is compared with (150, 80).
                const std::uint32_t want = whole.At(x - at.x + wholeX, y - at.y + wholeY);
                // An assertion rather than an expectation, so that the first wrong pixel ends the
                // test instead of reporting thousands.
                ASSERT_EQ(small.At(x, y), want) << "text at " << at.x << "," << at.y << ", pixel " << x << "," << y;
                visible += want == Black;
            }
        EXPECT_GT(visible, 0) << "text at " << at.x << "," << at.y << " shows partly";
    }
    // One position beyond each edge: left, right, above and below. The surface must stay equal to
    // a newly made one.
    for (TPoint at : {TPoint{-400, 5}, TPoint{90, 5}, TPoint{5, -100}, TPoint{5, 45}}) {
        TSurface small(80, 40);
        face->DrawText(small, at.x, at.y, "WWWW", Black, Everything);
        EXPECT_EQ(small.Pixels, TSurface(80, 40).Pixels) << "text at " << at.x << "," << at.y;
    }
}

TEST(FontEngine, UnderlineAndStrikeOutRows) {
    TFontRequest r = Request("Arial", -20);
    r.Underline = true;
    auto underlined = ResolveFont(r);
    const TFontMetrics& m = underlined->Metrics();
    TSurface s(60, 30);
    const int width = underlined->DrawText(s, 4, 2, "  ", Black, Everything);  // spaces: only the line shows
    ASSERT_GT(width, 0);
    TInk ink = InkOf(s, Black);
    EXPECT_EQ(ink.Left, 4);
    EXPECT_EQ(ink.Right, 4 + width);
    // UnderlineOffset counts rows down from the baseline. StrikeOutOffset is measured from the
    // same place and is negative, which puts that line above the baseline.
    EXPECT_EQ(ink.Top, 2 + m.Ascent + m.UnderlineOffset);
    EXPECT_EQ(ink.Bottom - ink.Top, m.UnderlineThickness);
    EXPECT_LE(ink.Bottom, 2 + m.Height);  // inside the cell
    // Ink equal to width times thickness means the line runs unbroken across both spaces.
    EXPECT_EQ(ink.Count, width * m.UnderlineThickness);

    // Only one line may be on at a time, or the top row of the ink could belong to the other one.
    r.Underline = false;
    r.StrikeOut = true;
    auto struck = ResolveFont(r);
    TSurface t(60, 30);
    struck->DrawText(t, 4, 2, "  ", Black, Everything);
    TInk strike = InkOf(t, Black);
    EXPECT_EQ(strike.Top, 2 + m.Ascent + struck->Metrics().StrikeOutOffset);
    EXPECT_LT(strike.Top, 2 + m.Ascent);  // above the baseline
    EXPECT_GT(strike.Top, 2);
}

TEST(FontEngine, ConcurrentDrawingGivesTheSamePixels) {
    auto face = ResolveFont(Request("Times New Roman", -17, FW_BOLD, true));
    TSurface expected(200, 30);
    face->DrawText(expected, 0, 0, "Concurrent glyphs ÀÉÎ", Black, Everything);
    // All surfaces exist before any thread starts, so the vector never reallocates and each thread
    // writes to its own element only.
    std::vector<TSurface> results(4, TSurface(200, 30));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] {
            // Each thread resolves its own face, so the lookup runs in parallel as well as the
            // drawing. Threads 1 and 3 ask for -18 and draw nothing; their part is to bring in
            // another size while threads 0 and 2 draw at -17.
            auto own = ResolveFont(Request("Times New Roman", -17 - int(i % 2), FW_BOLD, true));
            if (i % 2 == 0) own->DrawText(results[i], 0, 0, "Concurrent glyphs ÀÉÎ", Black, Everything);
        });
    // The results may be read only after every thread has ended.
    for (auto& t : threads) t.join();
    EXPECT_EQ(results[0].Pixels, expected.Pixels);
    EXPECT_EQ(results[2].Pixels, expected.Pixels);
}
