#pragma once
// Tests that need a real display skip, saying why, when there is none.
// scripts/run-tests.sh gives them a virtual one (Xvfb) where it can.
#include "host/backend/sdl/SdlBackend.h"
#include "host/backend/sdl/SdlDisplay.h"
#include "host/vcl/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace tamarin {

class SdlDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TSdlDisplay::Open()) GTEST_SKIP() << TSdlDisplay::Reason() << " (run under xvfb-run)";
    }
};

// Runs the backend and the application's messages until done() holds, five
// seconds at most (a real display answers in real time); false when it never did.
inline bool PumpSdlUntil(TSdlBackend& backend, TApplication& app, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        backend.PumpEvents(50);
        app.ProcessMessages();
    }
    return true;
}

}  // namespace tamarin
