#pragma once
// Tests that need a real display skip, saying why, when there is none.
// scripts/run-tests.sh gives them a virtual one (Xvfb) where it can.
#include "host/backend/sdl/SdlDisplay.h"

#include <gtest/gtest.h>

namespace tamarin {

class SdlDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TSdlDisplay::Open()) GTEST_SKIP() << TSdlDisplay::Reason() << " (run under xvfb-run)";
    }
};

}  // namespace tamarin
