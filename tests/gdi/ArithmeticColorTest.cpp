#include <gtest/gtest.h>

#include "host/gdi/Arithmetic.h"
#include "host/gdi/Colors.h"

using namespace tamarin;

TEST(Arithmetic, MulDivRoundsHalvesAwayFromZero) {
    struct Case { int a, b, c, expected; };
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
    EXPECT_EQ(StringToColor("-2147483633"), clBtnFace);
    for (const char* bad : {"clReddish", "", "$", "red", "12abc"}) EXPECT_THROW(StringToColor(bad), EConvertError) << bad;
    TColor c;
    EXPECT_FALSE(IdentToColor("clNothing", c));
    std::string ident;
    EXPECT_FALSE(ColorToIdent(TColor(0x123456), ident));
}

TEST(Colors, SystemColoursFollowTheFixedTable) {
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
}
