#pragma once
// The desktop's clipboard for the SDL backend. On X11 it is the X11
// selection (host/backend/sdl/X11Clipboard.h): text and PNG images both
// ways, and another program's copy arrives as SDL_CLIPBOARDUPDATE. Anywhere
// else it is SDL's own clipboard, which in SDL 2 carries text only.
#include <memory>

#include "host/system/DesktopClipboard.h"

namespace tamarin {

class TSdlDesktopClipboard : public TDesktopClipboardService {
public:
    std::vector<TDesktopClipItem> Fetch() override;
    bool Publish(const std::vector<TDesktopClipItem>& items) override;
};

// The X11 clipboard when SDL runs on X11 and it opens, else SDL's.
std::unique_ptr<TDesktopClipboardService> OpenSdlDesktopClipboard();

}  // namespace tamarin
