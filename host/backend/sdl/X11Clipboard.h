#pragma once
// The desktop's clipboard on an X11 display: the CLIPBOARD selection, with
// text (UTF8_STRING and text/plain;charset=utf-8) and PNG images
// (image/png) both ways. The SDL backend uses it when SDL runs on X11.
//
// Two connections of its own: one owns the selection and answers other
// programs' requests on a thread of its own (so pasting elsewhere works
// while this program is busy), the other fetches. Items larger than the
// server's request size go out in INCR steps and are read that way too.
// What comes in is outside input: every wait for another program is
// bounded by FetchWait, and an item beyond MaxItemBytes is dropped.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "host/system/DesktopClipboard.h"

namespace tamarin {

class TX11DesktopClipboard : public TDesktopClipboardService {
public:
    struct TOptions {
        std::chrono::milliseconds FetchWait{1000};
        std::size_t MaxItemBytes = std::size_t(64) << 20;
        // Called on the clipboard's own thread when another program takes
        // the selection (needs the XFixes extension).
        std::function<void()> OwnerChanged;
    };

    // Nullptr when no X11 display opens.
    static std::unique_ptr<TX11DesktopClipboard> Open(TOptions options);
    ~TX11DesktopClipboard() override;

    std::vector<TDesktopClipItem> Fetch() override;
    bool Publish(const std::vector<TDesktopClipItem>& items) override;

    struct TImpl;

private:
    explicit TX11DesktopClipboard(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> F;
};

}  // namespace tamarin
