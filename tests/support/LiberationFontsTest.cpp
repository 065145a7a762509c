// The check that stops a program whose pictures would be drawn without the
// Liberation fonts: it names exactly the families fontconfig lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FontHome.h"

namespace tamarin::testing {
namespace {

using Names = std::vector<std::string>;

TEST(LiberationFonts, TheCheckNamesOnlyTheFamiliesFontconfigLacks) {
    EXPECT_EQ(MissingFontFamilies({"Liberation Sans", "Liberation Serif", "Liberation Mono"}), Names{});
    EXPECT_EQ(MissingFontFamilies({"No Such Family Anywhere", "Liberation Sans", "Liberation Nothing"}),
              (Names{"No Such Family Anywhere", "Liberation Nothing"}));
}

}  // namespace
}  // namespace tamarin::testing
