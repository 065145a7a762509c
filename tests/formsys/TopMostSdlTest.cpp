// A form made top-most after it shows is top-most on the real display too.
#include <gtest/gtest.h>

#include <SDL.h>

#include "host/backend/sdl/SdlBackend.h"
#include "host/user/User.h"
#include "host/vcl/Vcl.h"
#include "system/KELTFormTopMost.h"
#include "tests/backend/SdlDisplayFixture.h"

namespace tamarin {
namespace {

using TopMostOnSdl = SdlDisplayTest;

TEST_F(TopMostOnSdl, TheSdlWindowFollowsActive) {
    // The form, its window and the back end live only inside the block below, so the window layer
    // is reset once before they exist and once after they are gone.
    ResetWindowLayer();
    {
        TApplication app(nullptr);
        TSdlBackend backend;
        auto* form = new TForm(&app);
        form->SetBorderStyle(bsNone);
        form->SetBounds(40, 40, 160, 90);
        form->Show();
        app.ProcessMessages();
        TSdlWindow* window = backend.WindowOf(form->Handle());
        ASSERT_NE(window, nullptr);
        // Asks SDL for the window's flags on each call, so the checks see the state of the real
        // window and not what the component remembers.
        auto onTop = [&] { return (SDL_GetWindowFlags(SDL_GetWindowFromID(window->Id())) & SDL_WINDOW_ALWAYS_ON_TOP) != 0; };
        EXPECT_FALSE(onTop());
        auto* topMost = new TKELTopMost(form);
        topMost->SetActive(true);
        EXPECT_TRUE(onTop());
        topMost->SetActive(false);
        EXPECT_FALSE(onTop());
        // Switched on once more so that the component is deleted while active: its destructor
        // alone then has to take the flag off the window.
        topMost->SetActive(true);
        delete topMost;
        EXPECT_FALSE(onTop());
    }
    ResetWindowLayer();
}

}  // namespace
}  // namespace tamarin
