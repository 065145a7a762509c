/*
 * Checks integer scaling, rounding and colour conversion against literal tables of inputs and
 * expected results. The two arithmetic tests pin down where exact halves go, which differs between
 * the two functions. The colour tests go from names to values and back, from system colours to
 * RGB, and from RGB to hue, luminance and saturation and back, so a change on one side shows
 * against the other.
 */
#include <gtest/gtest.h>

#include "host/gdi/Arithmetic.h"
#include "host/gdi/Colors.h"

using namespace tamarin;

TEST(Arithmetic, MulDivRoundsHalvesAwayFromZero) {
    struct Case { int a, b, c, expected; };
    // A zero divisor or a quotient outside int gives -1, so -1 alone does not tell an error from a
    // true result such as -1 * 1 / 2. The product needs more than 32 bits: 2000000000 * 3
    // overflows int although dividing by 3 brings it back in range.
    const Case cases[] = {
        {1, 1, 2, 1},     {-1, 1, 2, -1},   {3, 1, 2, 2},      {5, 1, -2, -3},    {-5, -1, 2, 3},
        {1, 1, 3, 0},     {2, 1, 3, 1},     {8, 96, 72, 11},   {-11, 72, 96, -8}, {7, 0, 5, 0},
        {1, 1, 0, -1},    {0, 0, 0, -1},    {2000000000, 2, 1, -1},
        {2000000000, 3, 3, 2000000000},     {65536, 65536, 65536, 65536},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Arithmetic, RoundTakesHalvesToEven) {
    // A half goes to the even neighbour, so 2.5 goes down to 2 but 3.5 up to 4.
    const std::pair<double, long long> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0},
                                                  {1.5, 2}, {2.4, 2}, {2.6, 3},   {-2.6, -3}, {7.0, 7}};
    for (auto [x, expected] : cases) EXPECT_EQ(Round(x), expected) << x;
}

TEST(Colors, NamesBothWays) {
    const std::pair<TColor, const char*> cases[] = {
        {clBlack, "clBlack"}, {clRed, "clRed"}, {clNavy, "clNavy"}, {clBtnFace, "clBtnFace"},
        {clInfoBk, "clInfoBk"}, {clNone, "clNone"}, {clDefault, "clDefault"}, {cl3DDkShadow, "cl3DDkShadow"}};
    for (auto [color, name] : cases) {
        EXPECT_EQ(ColorToString(color), name);
        EXPECT_EQ(StringToColor(name), color);
        EXPECT_EQ(StringToColor(std::string(name).insert(2, "")), color);
    }
    EXPECT_EQ(StringToColor("CLRED"), clRed);
    EXPECT_EQ(ColorToString(TColor(0x00FF8000)), "$00FF8000");
    EXPECT_EQ(StringToColor("$00FF8000"), TColor(0x00FF8000));
    EXPECT_EQ(StringToColor("255"), clRed);
    // This is 0x8000000F read as a signed 32-bit number, so decimal text must reach colours with
    // the top bit set.
    EXPECT_EQ(StringToColor("-2147483633"), clBtnFace);
    // A valid beginning is not enough: clReddish starts with a colour name and 12abc with a
    // number, yet both must throw.
    for (const char* bad : {"clReddish", "", "$", "red", "12abc"}) EXPECT_THROW(StringToColor(bad), EConvertError) << bad;
    TColor c;
    EXPECT_FALSE(IdentToColor("clNothing", c));
    std::string ident;
    EXPECT_FALSE(ColorToIdent(TColor(0x123456), ident));
}

TEST(Colors, SystemColoursFollowTheFixedTable) {
    // COLORREF keeps red in the lowest byte, so 0x800000 is dark blue. A top byte of 02 is
    // dropped, while clNone comes through whole.
    const std::pair<TColor, COLORREF> cases[] = {
        {clBtnFace, 0xC0C0C0}, {clMenu, 0xC0C0C0}, {clScrollBar, 0xC0C0C0}, {clActiveBorder, 0xC0C0C0},
        {clInactiveBorder, 0xC0C0C0}, {cl3DLight, 0xC0C0C0}, {clBtnShadow, 0x808080}, {clGrayText, 0x808080},
        {clAppWorkSpace, 0x808080}, {clInactiveCaption, 0x808080}, {clBtnHighlight, 0xFFFFFF},
        {clWindow, 0xFFFFFF}, {clCaptionText, 0xFFFFFF}, {clHighlightText, 0xFFFFFF}, {clBtnText, 0},
        {clWindowText, 0}, {clMenuText, 0}, {clWindowFrame, 0}, {cl3DDkShadow, 0}, {clInfoText, 0},
        {clHighlight, 0x800000}, {clActiveCaption, 0x800000}, {clInfoBk, 0xE1FFFF}, {clBackground, 0x808000},
        {clRed, 0x0000FF}, {TColor(0x02112233), 0x112233}, {clNone, 0x1FFFFFFF}};
    for (auto [color, rgb] : cases) EXPECT_EQ(ColorToRGB(color), rgb) << ColorToString(color);
    EXPECT_EQ(GetRValue(RGB(1, 2, 3)), 1);
    EXPECT_EQ(GetGValue(RGB(1, 2, 3)), 2);
    EXPECT_EQ(GetBValue(RGB(1, 2, 3)), 3);
    EXPECT_EQ(RGB(0, 128, 0), COLORREF(clGreen));
}

TEST(Colors, TypeInfoWritesNamesOrEightHexDigits) {
    const TTypeInfo& t = TypeInfoOf<TColor>();
    EXPECT_EQ(t.Name, "TColor");
    EXPECT_EQ(t.Kind, TTypeKind::Integer);
    EXPECT_EQ(t.HexDigits, 8);
    EXPECT_EQ(t.IntToIdent(std::int64_t(clBtnFace)).value(), "clBtnFace");
    EXPECT_FALSE(t.IntToIdent(0x123456).has_value());
    EXPECT_EQ(t.IdentToInt("clYellow").value(), 0x00FFFF);
    EXPECT_FALSE(t.IdentToInt("clYellowish").has_value());
}TEST(Colors, HueLuminanceSaturationOnTheClassicScale) {
    struct Case {
        COLORREF Rgb;
        int Hue, Lum, Sat;
    };
    // Greys have no hue and get 160, the same as pure blue, with saturation 0. For 255, 128, 64
    // the hue is 64/191 of 40, about 13, and the luminance (255 + 64) / 510 of 240, about 150.
    const Case cases[] = {
        {RGB(0, 0, 0), 160, 0, 0},          {RGB(255, 255, 255), 160, 240, 0}, {RGB(128, 128, 128), 160, 120, 0},
        {RGB(255, 0, 0), 0, 120, 240},      {RGB(0, 255, 0), 80, 120, 240},    {RGB(0, 0, 255), 160, 120, 240},
        {RGB(255, 128, 64), 13, 150, 240},  {RGB(0, 128, 128), 120, 60, 240},  {RGB(192, 192, 192), 160, 181, 0},
    };
    for (const Case& c : cases) {
        // The start values lie off the scale, so a result that is never written fails the
        // comparison.
        int hue = -1, lum = -1, sat = -1;
        ColorRGBToHLS(c.Rgb, hue, lum, sat);
        EXPECT_EQ(hue, c.Hue) << std::hex << c.Rgb;
        EXPECT_EQ(lum, c.Lum) << std::hex << c.Rgb;
        EXPECT_EQ(sat, c.Sat) << std::hex << c.Rgb;
    }
    // Back again: pure and grey colours exactly, any colour within rounding.
    auto roundTrip = [](COLORREF rgb) {
        int h, l, s;
        ColorRGBToHLS(rgb, h, l, s);
        return ColorHLSToRGB(h, l, s);
    };
    for (COLORREF rgb : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0), RGB(255, 255, 255)})
        EXPECT_EQ(roundTrip(rgb), rgb) << std::hex << rgb;
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 85) {
                int h, l, s;
                ColorRGBToHLS(RGB(r, g, b), h, l, s);
                const COLORREF back = ColorHLSToRGB(h, l, s);
                // Whole steps on a scale of about 240 cannot hold all 256 channel levels, hence a
                // tolerance instead of equality.
                EXPECT_NEAR(GetRValue(back), r, 4) << r << "," << g << "," << b;
                EXPECT_NEAR(GetGValue(back), g, 4) << r << "," << g << "," << b;
                EXPECT_NEAR(GetBValue(back), b, 4) << r << "," << g << "," << b;
            }
    EXPECT_EQ(ColorHLSToRGB(500, 120, -3), ColorHLSToRGB(239, 120, 0)) << "clamped to the scale";
}


