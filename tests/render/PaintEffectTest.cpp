#include "render/KELPaintEffect.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "host/gdi/Bitmap.h"
#include "tests/support/FormFixture.h"
#include "tests/support/SamePixels.h"

using namespace tamarin;
using tamarin::testing::SamePixels;

namespace {

// Every pixel of the new image tells where it lies; the old one is black.
std::uint32_t Marked(int x, int y) { return std::uint32_t(RGB(8 * x + 3, 8 * y + 3, 0xC8)); }
constexpr std::uint32_t Old = 0;

// A new image of w x h over an old one, and a transition between them that
// counts its pumps and may look at the destination at each.
struct TTransition {
    TTransition(int w, int h) : Source(std::max(w, 0), std::max(h, 0)), Dest(std::max(w, 0), std::max(h, 0)) {
        for (int y = 0; y < Source.Height(); ++y)
            for (int x = 0; x < Source.Width(); ++x) Source.MutableSurface().At(x, y) = Marked(x, y);
        for (auto& p : Dest.MutableSurface().Pixels) p = Old;
        Run.Pump = [this] {
            ++Pumps;
            if (OnPump) OnPump(Pumps);
        };
    }
    void Paint(int effect, int w, int h) { KELPaintEffect(effect, Source.Canvas(), Dest.Canvas(), w, h, Run); }
    void Paint(int effect) { Paint(effect, Source.Width(), Source.Height()); }
    // The pixels of the destination that hold the new image.
    std::set<std::pair<int, int>> Copied() const {
        std::set<std::pair<int, int>> out;
        const TSurface& d = Dest.Surface();
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x)
                if (d.At(x, y) != Old) out.insert({x, y});
        return out;
    }

    TBitmap Source, Dest;
    TKELEffectRun Run;
    int Pumps = 0;
    std::function<void(int)> OnPump;
};

// rnd(v) with halves to the even neighbour, as the floating-point unit does.
int Rnd(double v) { return int(std::nearbyint(v)); }

// The pumps the stated steps of an effect make on W x H (both >= 0).
long ExpectedPumps(int no, long W, long H) {
    const long all = (W + 1) * (H + 1);
    const long HW = Rnd((W + 1) * 0.5), HH = Rnd((H + 1) * 0.5);
    const long QW = Rnd((W + 1) * 0.25), QH = Rnd((H + 1) * 0.25);
    const long TW = Rnd((W + 1) / 3.0), TH = Rnd((H + 1) / 3.0);
    // Values of 0, 2, ... <= n, and of those below n.
    const auto evens = [](long n) { return n / 2 + 1; };
    const auto evensBelow = [&](long n) { return evens(n) - (n % 2 == 0 ? 1 : 0); };
    switch (no) {
        case 2: case 3: case 4: case 5: return all;
        case 6: case 7: return H + 1;
        case 8: case 9: return W + 1;
        case 10: case 11: return 2 * (HW + 1) * (H + 1);
        case 12: case 13: return 2 * (HH + 1) * (W + 1);
        case 14: return (W + 1) * (evens(H) + evensBelow(H));
        case 15: return (H + 1) * (evens(W) + evensBelow(W));
        case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23: return all;
        case 24: case 25: case 26: case 27: return all;
        // Each front draws every diagonal but the one it starts on, which
        // is a single corner pixel.
        case 28: return 2 * all - 2;
        case 29: return W == 0 ? 0 : 2 * all - 2;
        case 30: return 4 * (H + 1) * (QW + 1);
        case 31: return 4 * (W + 1) * (QH + 1);
        case 32: return 2 * (H + 1) * (HW + 1);
        case 33: return 2 * (W + 1) * (HH + 1);
        case 34: case 35: case 36: case 37: case 51: case 52: case 53: case 54: return 4 * (HW + 1) * (HH + 1);
        case 38: case 39: case 40: return 2 * (HW + 1) * (TH + 1) + 2 * (TH + 1) * (W + 1);
        case 48: case 49: case 50: return 2 * (HH + 1) * (TW + 1) + 2 * (TW + 1) * (H + 1);
        case 41: return all;
        case 42: return H + 1;
        case 43: return 2 * (W + 1) + (W + 1) * (W + 2) / 2;
        case 44: case 45: return all;
        case 46: {
            // Rings k = 0 .. W / 2: two edges of W - 2k + 1 pixels, two of
            // H - 2k + 1 while that is positive.
            long n = 0;
            for (long k = 0; 2 * k <= W; ++k) n += 2 * (W - 2 * k + 1) + 2 * std::max(0L, H - 2 * k + 1);
            return n;
        }
        case 47: return all;
        default: return -1;
    }
}

struct TSize2 {
    int W, H;
};

}  // namespace

TEST(KELPaintEffect, EveryEffectEndsOnTheNewImageWithTheStatedPumps) {
    const TSize2 sizes[] = {{13, 9}, {8, 10}, {1, 1}, {2, 17}, {17, 2}, {9, 13}, {10, 8}, {3, 3}, {0, 5}, {5, 0}};
    for (int no = 2; no <= 54; ++no) {
        for (const auto [w, h] : sizes) {
            SCOPED_TRACE(std::string(KELEffectNames()[std::size_t(no)]) + " on " + std::to_string(w) + "x" +
                         std::to_string(h));
            TTransition t(w, h);
            t.Paint(no);
            EXPECT_TRUE(SamePixels(t.Dest.Surface(), t.Source.Surface()));
            EXPECT_EQ(t.Pumps, ExpectedPumps(no, w, h));
        }
    }
}

TEST(KELPaintEffect, NamesRunFromRandomToTheLastDoppel) {
    const auto& names = KELEffectNames();
    EXPECT_EQ(names[0], "00 - Random");
    EXPECT_EQ(names[1], "01 - None");
    EXPECT_EQ(names[36], "36 - Vetical Quad Down");
    EXPECT_EQ(names[41], "41 - BitBlt");
    EXPECT_EQ(names[54], "54 - Horizontal Doppel Left");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i) + " - ";
        EXPECT_EQ(names[i].substr(0, 5), number);
    }
}

TEST(KELPaintEffect, NumbersOutsideTheTableDrawNothingAndNegativeSizesOnlyTheSingleCopy) {
    for (const auto [no, w, h] : std::vector<std::array<int, 3>>{{55, 6, 4}, {-1, 6, 4}, {2, -1, 4}, {28, -1, 4},
                                                                 {29, 6, -3}, {46, -2, -2}, {43, -5, 4}}) {
        SCOPED_TRACE(std::to_string(no) + " on " + std::to_string(w) + "x" + std::to_string(h));
        TTransition t(6, 4);
        t.Paint(no, w, h);
        EXPECT_TRUE(t.Copied().empty());
        EXPECT_EQ(t.Pumps, 0);
    }
    TTransition t(6, 4);
    t.Paint(1, -3, -3);
    EXPECT_TRUE(SamePixels(t.Dest.Surface(), t.Source.Surface()));
}

TEST(KELPaintEffect, NoneCopiesTheSourceClipRectangleInOneStepWithoutPumping) {
    TTransition whole(13, 9);
    whole.Paint(1, 3, 2);  // the clip rectangle, not the size, says what to copy
    EXPECT_TRUE(SamePixels(whole.Dest.Surface(), whole.Source.Surface()));
    EXPECT_EQ(whole.Pumps, 0);

    TTransition clipped(13, 9);
    IntersectClipRect(clipped.Source.Canvas()->Handle(), 2, 1, 5, 3);
    clipped.Paint(1);
    std::set<std::pair<int, int>> expected;
    for (int y = 1; y < 3; ++y)
        for (int x = 2; x < 5; ++x) expected.insert({x, y});
    EXPECT_EQ(clipped.Copied(), expected);
    EXPECT_EQ(clipped.Dest.Surface().At(2, 1), Marked(2, 1));
    EXPECT_EQ(clipped.Pumps, 0);
}

TEST(KELPaintEffect, RandomRunsTheEffectItsGeneratorPicks) {
    for (std::uint32_t seed : {1u, 7u, 2026u}) {
        TKELEffectRandom twin(seed);
        const int picked = twin.Next(54) + 1;
        // The order of the pieces tells one effect from another: keep the
        // picture at every pump.
        const auto film = [](int no, TKELEffectRandom* random) {
            TTransition t(7, 5);
            std::vector<std::vector<std::uint32_t>> frames;
            t.OnPump = [&](int) { frames.push_back(t.Dest.Surface().Pixels); };
            t.Run.Random = random;
            t.Paint(no);
            frames.push_back(t.Dest.Surface().Pixels);
            return frames;
        };
        TKELEffectRandom random(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + " picks " + std::to_string(picked));
        EXPECT_EQ(film(0, &random), film(picked, nullptr));
    }
    // Without a generator a private one still picks a real effect.
    TTransition t(6, 4);
    t.Paint(0);
    EXPECT_TRUE(SamePixels(t.Dest.Surface(), t.Source.Surface()));
}

TEST(KELPaintEffect, TheGeneratorIsUniformAndRepeatsItsSequence) {
    TKELEffectRandom a(99), b(99);
    std::vector<int> counts(54);
    for (int i = 0; i < 54 * 1000; ++i) {
        const int v = a.Next(54);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 54);
        ++counts[std::size_t(v)];
        ASSERT_EQ(v, b.Next(54));
    }
    for (int c : counts) {
        EXPECT_GT(c, 850);
        EXPECT_LT(c, 1150);
    }
}

TEST(KELPaintEffect, HalvesRoundToTheEvenNeighbour) {
    // The open curtain starts on column HW: W = 8 gives 4, W = 10 gives 6.
    for (const auto& [w, hw] : std::vector<std::pair<int, int>>{{8, 4}, {10, 6}}) {
        TTransition t(w, 3);
        std::set<std::pair<int, int>> first;
        t.OnPump = [&](int n) {
            if (n == 1) first = t.Copied();
        };
        t.Paint(11);
        EXPECT_EQ(first, (std::set<std::pair<int, int>>{{hw, 0}})) << "W = " << w;
    }
    // The third step of the quad interlace lands at column 2 QW of row 0:
    // W = 9 gives QW = 2.
    TTransition t(9, 4);
    std::set<std::pair<int, int>> firstThree;
    t.OnPump = [&](int n) {
        if (n == 3) firstThree = t.Copied();
    };
    t.Paint(30);
    EXPECT_EQ(firstThree, (std::set<std::pair<int, int>>{{0, 0}, {4, 0}}));
}

TEST(KELPaintEffect, AnsweringStopStopsAtOnceWithNoMoreDrawing) {
    // Pixels, stretches, the row drip (one pump per row) and the column
    // drip, whose bands pump before each copy: on 9 x 6 its 16th pump comes
    // after column 8 has fallen onto column 0, before it falls onto column 1.
    for (const auto& [no, stopAfter] : std::vector<std::pair<int, int>>{{2, 5}, {28, 7}, {7, 3}, {42, 4}, {43, 16}}) {
        const int stopAt = stopAfter;  // a plain local: lambdas capture it
        SCOPED_TRACE(KELEffectNames()[std::size_t(no)]);
        TTransition t(9, 6);
        std::vector<std::uint32_t> atStop;
        t.OnPump = [&](int n) {
            if (n == stopAt) atStop = t.Dest.Surface().Pixels;
        };
        t.Run.Proceed = [&] { return t.Pumps < stopAt; };
        t.Paint(no);
        EXPECT_EQ(t.Pumps, stopAt);
        EXPECT_EQ(t.Dest.Surface().Pixels, atStop);
        EXPECT_NE(t.Dest.Surface().Pixels, t.Source.Surface().Pixels);
    }
}

TEST(KELPaintEffect, AWipeCopiesRowByRowWithColumnWJustOutside) {
    TTransition t(13, 9);
    std::set<std::pair<int, int>> seen;
    t.OnPump = [&](int n) {
        if (n == 16) seen = t.Copied();
    };
    t.Paint(2);
    // Row 0 takes 14 steps (the last on column 13, outside), then row 1 starts.
    std::set<std::pair<int, int>> expected;
    for (int x = 0; x < 13; ++x) expected.insert({x, 0});
    expected.insert({0, 1});
    expected.insert({1, 1});
    EXPECT_EQ(seen, expected);
}

TEST(KELPaintEffect, DripsSmearEachLineOverEveryLineBeforeIt) {
    // At the third pump row 9 (outside) and row 8 have fallen: rows 0..8 all
    // hold source row 8, and only it.
    TTransition rows(5, 9);
    std::vector<std::uint32_t> smear;
    rows.OnPump = [&](int n) {
        if (n == 3) smear = rows.Dest.Surface().Pixels;
    };
    rows.Paint(42);
    ASSERT_EQ(smear.size(), 45u);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(smear[std::size_t(y * 5 + x)], Marked(x, 8)) << x << "," << y;

    // Columns: column 5 (outside) takes 2 + 6 pumps, then column 4's band
    // and its explicit pump: at pump 10 nothing of column 4 is drawn; by
    // pump 13 it covers columns 0 and 1.
    TTransition columns(5, 3);
    std::vector<std::uint32_t> at10, at13;
    columns.OnPump = [&](int n) {
        if (n == 10) at10 = columns.Dest.Surface().Pixels;
        if (n == 13) at13 = columns.Dest.Surface().Pixels;
    };
    columns.Paint(43);
    EXPECT_EQ(at10, std::vector<std::uint32_t>(15, Old));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(at13[std::size_t(y * 5 + x)], x < 2 ? Marked(4, y) : Old) << x << "," << y;
}

TEST(KELPaintEffect, AStretchSqueezesTheWholeImageIntoTheGrowingBand) {
    // Stretch Down on 4 x 8: the fifth step draws all eight rows into rows
    // 0..3, each from the middle of the two it stands for.
    TTransition t(4, 8);
    std::vector<std::uint32_t> half;
    t.OnPump = [&](int n) {
        if (n == 5) half = t.Dest.Surface().Pixels;
    };
    t.Paint(7);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(half[std::size_t(y * 4 + x)], y < 4 ? Marked(x, 2 * y + 1) : Old) << x << "," << y;
}

TEST(KELPaintEffect, DiagonalsAndCurtainsStartWhereTheirHeadsStand) {
    struct TCase {
        int No, Pumps;
        std::set<std::pair<int, int>> Copied;
    };
    // On 6 x 4 (W = 6, H = 4).
    const TCase cases[] = {
        {24, 3, {{0, 0}, {1, 0}, {0, 1}}},
        // (6, 4), then (5, 4) and (6, 3) lie outside.
        {27, 5, {{5, 3}}},
        // Both fronts advance first: from (1, 0) and from (6, 3), outside.
        {28, 4, {{1, 0}, {0, 1}}},
        {46, 8, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        // The lattice of block centres, column by column; (1, 4) lies outside.
        {41, 3, {{1, 1}, {4, 1}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(KELEffectNames()[std::size_t(c.No)]);
        TTransition t(6, 4);
        std::set<std::pair<int, int>> seen;
        t.OnPump = [&](int n) {
            if (n == c.Pumps) seen = t.Copied();
        };
        t.Paint(c.No);
        EXPECT_EQ(seen, c.Copied);
    }
}

namespace {
class KELPaintEffectOnForm : public tamarin::testing::FormTest {};
}  // namespace

TEST_F(KELPaintEffectOnForm, TheApplicationPumpServesTheFormAndItsCloseStopsTheTransition) {
    ShowForm();
    TTransition t(40, 30);
    t.Run.Pump = nullptr;  // the application's own pump
    int asked = 0;
    t.Run.Proceed = [&] {
        ++asked;
        return true;
    };
    KELPaintEffect(41, t.Source.Canvas(), FForm->Canvas(), 40, 30, t.Run);
    EXPECT_EQ(asked, ExpectedPumps(41, 40, 30));
    tamarin::testing::TPixelProbe shown(FForm);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(shown.At(x, y), Marked(x, y)) << x << "," << y;

    // A close waiting in the queue frees the form at the first pump; the
    // transition then leaves its canvas alone.
    bool alive = true, askedAfterStop = false;
    FForm->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    FForm->OnDestroy = [&](TObject*) { alive = false; };
    asked = 0;
    t.Run.Proceed = [&] {
        if (asked++ > 0 && !alive) askedAfterStop = true;
        return alive;
    };
    PostMessageA(FForm->Handle(), WM_CLOSE, 0, 0);
    KELPaintEffect(2, t.Source.Canvas(), FForm->Canvas(), 40, 30, t.Run);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(askedAfterStop);
    EXPECT_LT(asked, ExpectedPumps(2, 40, 30));
}
