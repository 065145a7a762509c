#include <SDL.h>

#include "controls/KELTClipboard.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/stdctrls/Memo.h"
#include "host/user/User.h"
#include "host/vcl/Clipbrd.h"
#include "host/vcl/Vcl.h"
#include "tests/backend/SdlDisplayFixture.h"

namespace tamarin {
namespace {

class SdlClipboardTest : public SdlDisplayTest {};

std::string DesktopText() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

// The display here is the test's own virtual one, so its clipboard is
// nobody else's.
TEST_F(SdlClipboardTest, TheProcessClipboardAndAViewerFollowTheDesktopsClipboard) {
    ResetWindowLayer();
    {
        TApplication app(nullptr);
        TSdlBackend backend;
        auto* form = new TForm(&app);
        form->SetBorderStyle(bsNone);
        form->SetBounds(40, 40, 240, 120);
        auto* viewer = new TKELClipboard(form);
        viewer->SetParent(form);
        viewer->SetBounds(10, 10, 200, 80);
        form->Show();
        app.ProcessMessages();
        auto memoText = [&] {
            auto* memo = dynamic_cast<TMemo*>(viewer->PaintControl());
            return memo ? memo->Text() : std::string("(no memo)");
        };

        Clipboard()->SetAsText("copied in Tamarin");
        EXPECT_EQ(DesktopText(), "copied in Tamarin");
        EXPECT_EQ(memoText(), "copied in Tamarin");

        // Another program copies: the desktop's change notice reaches the viewer.
        ASSERT_EQ(SDL_SetClipboardText("copied on the desktop"), 0) << SDL_GetError();
        SDL_Event update{};
        update.type = SDL_CLIPBOARDUPDATE;
        ASSERT_EQ(SDL_PushEvent(&update), 1) << SDL_GetError();
        while (backend.PumpEvents(0)) {
        }
        app.ProcessMessages();
        EXPECT_EQ(memoText(), "copied on the desktop");
        EXPECT_EQ(Clipboard()->AsText(), "copied on the desktop");
        delete form;
    }
    ResetWindowLayer();
}

}  // namespace
}  // namespace tamarin
