#pragma once
// The desktop's clipboard as a service: what other programs copied, as
// MIME-typed bytes (text as UTF-8 under MimeText, images as PNG under
// MimePng), and what this program offers them. The default follows the
// real desktop where a display is open (host/backend/sdl/SdlClipboard.h);
// tests install a TDesktopClipboardRecorder, which stands for a desktop.
//
// TDesktopClipboardLink joins a service to the process's clipboard
// (host/user/Clipboard.h) for as long as it lives: text and bitmaps copied
// here are published, and what the desktop holds comes in when asked and
// when the desktop reports a change (DesktopClipboardChanged). Only text and
// images cross: the component format never comes in from outside, and
// images coming in are decoded within the codec's size limits.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tamarin {

inline constexpr const char* MimeText = "text/plain;charset=utf-8";
inline constexpr const char* MimePng = "image/png";

struct TDesktopClipItem {
    std::string MimeType;
    std::string Bytes;
    bool operator==(const TDesktopClipItem&) const = default;
};

class TDesktopClipboardService {
public:
    virtual ~TDesktopClipboardService() = default;
    // What the desktop holds now, of the types this host reads; empty when
    // it holds none of them.
    virtual std::vector<TDesktopClipItem> Fetch() = 0;
    // Replaces the desktop's content; false when it took none of the items.
    virtual bool Publish(const std::vector<TDesktopClipItem>& items) = 0;
};

// A desktop of its own: Publish keeps the items (and records each call),
// Fetch gives them back; Copy stands for another program copying.
class TDesktopClipboardRecorder : public TDesktopClipboardService {
public:
    std::vector<TDesktopClipItem> Fetch() override;
    bool Publish(const std::vector<TDesktopClipItem>& items) override;
    void Copy(std::vector<TDesktopClipItem> items);
    std::vector<std::vector<TDesktopClipItem>> Published() const;

private:
    mutable std::mutex FLock;
    std::vector<TDesktopClipItem> FHeld;
    std::vector<std::vector<TDesktopClipItem>> FPublished;
};

class TDesktopClipboardLink {
public:
    explicit TDesktopClipboardLink(TDesktopClipboardService& service);
    ~TDesktopClipboardLink();
    TDesktopClipboardLink(const TDesktopClipboardLink&) = delete;
    TDesktopClipboardLink& operator=(const TDesktopClipboardLink&) = delete;

private:
    struct TSeen;
    std::shared_ptr<TSeen> FSeen;
};

// Brings the desktop's new content in and tells the clipboard viewers.
void DesktopClipboardChanged();

}  // namespace tamarin
