#pragma once
// The pictures the tests check are drawn with the Liberation fonts. Without
// them every text test would fail on its pixels; this environment ends the
// program instead, before any test, with one line saying what to install.
// (It exits rather than failing through gtest, which would then list every
// test as skipped; gtest's environments, the scratch home among them, are
// still freed on the way out.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/gdi/FontEngine.h"

namespace tamarin::testing {

// The families of wanted that fontconfig does not list, in their order.
inline std::vector<std::string> MissingFontFamilies(const std::vector<std::string>& wanted) {
    const std::vector<std::string> installed = InstalledFontFamilies();
    std::vector<std::string> missing;
    for (const std::string& family : wanted)
        if (std::find(installed.begin(), installed.end(), family) == installed.end()) missing.push_back(family);
    return missing;
}

class TLiberationFontsCheck : public ::testing::Environment {
public:
    void SetUp() override {
        const std::vector<std::string> missing =
            MissingFontFamilies({"Liberation Sans", "Liberation Serif", "Liberation Mono"});
        if (missing.empty()) return;
        std::string names;
        for (const std::string& family : missing) names += (names.empty() ? "" : ", ") + family;
        std::fprintf(stderr, "fontconfig finds no %s: install the Debian package fonts-liberation2 (the text tests draw with it)\n",
                     names.c_str());
        std::exit(1);
    }
};

}  // namespace tamarin::testing
