/*
 * Compares KELFontHeight with the metrics of the font that a TFont's LogFont resolves to, and
 * checks that size 24 is taller than size 8 and that a null font gives 0.
 */
#include <gtest/gtest.h>

#include "host/gdi/Text.h"
#include "host/gdi/GraphicsObjects.h"
#include "routines/KELFontHeight.h"
#include "tests/support/FontHome.h"

using namespace tamarin;

TEST(KELFontHeight, IsTheCellHeightOfTheFont) {
    struct TCase {
        const char* face;
        int height;
        TFontStyles style;
    } cases[] = {{"Arial", -20, {}}, {"Times New Roman", -13, TFontStyles{fsBold}}, {"Courier New", 30, {}}};
    for (const TCase& c : cases) {
        TFont font;
        font.SetName(c.face);
        font.SetHeight(c.height);
        font.SetStyle(c.style);
        TFontRequest request = FontRequestOf(font.LogFont());
        int expected = ResolveFont(request)->Metrics().Height;
        EXPECT_EQ(KELFontHeight(&font), expected) << c.face;
        // A positive height asks for the cell height itself, so Courier New must give back exactly
        // 30; a negative one asks for the character height.
        if (c.height > 0) {
            EXPECT_EQ(KELFontHeight(&font), c.height);
        }
    }
}

TEST(KELFontHeight, BiggerFontsAreTallerAndNoFontGivesZero) {
    TFont small, large;
    small.SetSize(8);
    large.SetSize(24);
    EXPECT_GT(KELFontHeight(&small), 0);
    EXPECT_GT(KELFontHeight(&large), KELFontHeight(&small));
    EXPECT_EQ(KELFontHeight(nullptr), 0);
}
