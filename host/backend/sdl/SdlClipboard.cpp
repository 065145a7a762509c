/*
 * Moves text between the process and SDL's clipboard, and picks the service the backend uses.
 */
#include "host/backend/sdl/SdlClipboard.h"

#include <SDL.h>

#include "host/backend/sdl/SdlDisplay.h"
#include "host/backend/sdl/X11Clipboard.h"

namespace tamarin {

std::vector<TDesktopClipItem> TSdlDesktopClipboard::Fetch() {
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    // The item copies the text, so SDL's buffer can be freed before returning.
    std::vector<TDesktopClipItem> items{{MimeText, text}};
    SDL_free(text);
    return items;
}

bool TSdlDesktopClipboard::Publish(const std::vector<TDesktopClipItem>& items) {
    // The first text item wins; a list without one changes nothing and gives false.
    for (const TDesktopClipItem& item : items)
        if (item.MimeType == MimeText) return SDL_SetClipboardText(item.Bytes.c_str()) == 0;
    return false;
}

std::unique_ptr<TDesktopClipboardService> OpenSdlDesktopClipboard() {
    if (TSdlDisplay::DriverName() == "x11") {
        TX11DesktopClipboard::TOptions options;
        // Pushing an SDL event lets the change come out of the event pump in order with input.
        options.OwnerChanged = [] {
            SDL_Event update{};
            update.type = SDL_CLIPBOARDUPDATE;
            SDL_PushEvent(&update);
        };
        if (std::unique_ptr<TX11DesktopClipboard> x11 = TX11DesktopClipboard::Open(std::move(options))) return x11;
    }
    return std::make_unique<TSdlDesktopClipboard>();
}

}  // namespace tamarin
