// The ink box the pixel tests measure text and glyphs with.
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/InkBox.h"

namespace tamarin::testing {
namespace {

// Red sits in the low byte and blue in the third, the 0x00BBGGRR order that InkOf takes.
constexpr std::uint32_t White = 0xFFFFFF, Red = 0x0000FF, Blue = 0xFF0000;

// 8 x 5, white, with red at (1, 1) and (3, 2) and blue at (6, 4).
TSurface Picture() {
    TSurface s(8, 5, White);
    s.At(1, 1) = Red;
    s.At(3, 2) = Red;
    s.At(6, 4) = Blue;
    return s;
}

TEST(InkBox, BoxesThePixelsOfAColourOrOffABackgroundInsideTheArea) {
    const TSurface s = Picture();
    const TRect all{0, 0, 8, 5};
    struct Case {
        const char* Label;
        std::optional<TRect> Got, Want;
    };
    // Right and Bottom are exclusive: red at (1, 1) and (3, 2) gives {1, 1, 4, 3}, and blue at (6,
    // 4) stretches the non-white box to {1, 1, 7, 5}. In the inverted area {5, 5, 2, 2} the pixel
    // loops never run, so no box is started.
    const Case cases[] = {
        {"red", InkOf(s, all, Red), TRect{1, 1, 4, 3}},
        {"red, alpha bits ignored", InkOf(s, all, Red | 0xFF000000u), TRect{1, 1, 4, 3}},
        {"not white", InkOn(s, all, White), TRect{1, 1, 7, 5}},
        {"a colour that is not there", InkOf(s, all, 0x00FF00), std::nullopt},
        {"an area without red", InkOf(s, {4, 0, 8, 5}, Red), std::nullopt},
        {"an area cut at one red pixel", InkOf(s, {2, 0, 8, 5}, Red), TRect{3, 2, 4, 3}},
        {"an area past the surface is clipped", InkOn(s, {-3, -3, 20, 20}, White), TRect{1, 1, 7, 5}},
        {"an empty area", InkOn(s, {5, 5, 2, 2}, White), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Got, c.Want) << c.Label;
}

TEST(InkBox, CountsThePixelsOfAColourInsideTheClippedArea) {
    const TSurface s = Picture();
    EXPECT_EQ(CountOf(s, {0, 0, 8, 5}, Red), 2);
    EXPECT_EQ(CountOf(s, {2, 0, 8, 5}, Red), 1);
    // Clipping leaves the surface's 40 pixels; two red and one blue are not white, so 37 count.
    EXPECT_EQ(CountOf(s, {-5, -5, 50, 50}, White), 8 * 5 - 3);
    EXPECT_EQ(CountOf(s, {0, 0, 8, 5}, 0x00FF00), 0);
}

}  // namespace
}  // namespace tamarin::testing
