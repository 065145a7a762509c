#include "host/backend/sdl/SdlClipboard.h"

#include <SDL.h>

namespace tamarin {

std::vector<TDesktopClipItem> TSdlDesktopClipboard::Fetch() {
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::vector<TDesktopClipItem> items{{MimeText, text}};
    SDL_free(text);
    return items;
}

bool TSdlDesktopClipboard::Publish(const std::vector<TDesktopClipItem>& items) {
    for (const TDesktopClipItem& item : items)
        if (item.MimeType == MimeText) return SDL_SetClipboardText(item.Bytes.c_str()) == 0;
    return false;
}

}  // namespace tamarin
