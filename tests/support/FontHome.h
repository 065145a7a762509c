#pragma once
// fontconfig reads and may write per-user files: every test program that
// draws text points HOME and the XDG folders at a scratch folder before its
// first test (the folder goes at the end), and then checks that the fonts the
// pictures are drawn with are installed.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/LiberationFonts.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {

class TFontScratchHome : public ::testing::Environment {
public:
    void SetUp() override {
        FHome = std::make_unique<TScratchFolder>();
        FHome->BecomeHome();
    }
    void TearDown() override { FHome.reset(); }

private:
    std::unique_ptr<TScratchFolder> FHome;
};

// Registered in this order: the check asks fontconfig, which must see the
// scratch home from its start.
inline ::testing::Environment* const FontScratchHome = ::testing::AddGlobalTestEnvironment(new TFontScratchHome);
inline ::testing::Environment* const LiberationFontsCheck =
    ::testing::AddGlobalTestEnvironment(new TLiberationFontsCheck);

}  // namespace tamarin::testing
