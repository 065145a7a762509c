/*
 * Connects the process's clipboard with a desktop clipboard service through a TClipboardBridge
 * whose callbacks share one TSeen. Publishing records what went out and fetching compares the
 * service's content with that record, so this program's own copy does not come back in as news.
 * The bridge is set when a link is built and cleared when it is destroyed. The service is held by
 * reference, so it must outlive the link.
 */
#include "host/system/DesktopClipboard.h"

#include <algorithm>

#include "host/core/Exceptions.h"
#include "host/gdi/ImageCodecs.h"
#include "host/user/Clipboard.h"

namespace tamarin {

std::vector<TDesktopClipItem> TDesktopClipboardRecorder::Fetch() {
    std::lock_guard guard(FLock);
    return FHeld;
}

bool TDesktopClipboardRecorder::Publish(const std::vector<TDesktopClipItem>& items) {
    std::lock_guard guard(FLock);
    FPublished.push_back(items);
    FHeld = items;
    return true;
}

void TDesktopClipboardRecorder::Copy(std::vector<TDesktopClipItem> items) {
    std::lock_guard guard(FLock);
    FHeld = std::move(items);
}

std::vector<std::vector<TDesktopClipItem>> TDesktopClipboardRecorder::Published() const {
    std::lock_guard guard(FLock);
    return FPublished;
}

namespace {

std::optional<std::string> ItemOf(const std::vector<TDesktopClipItem>& items, const char* mime) {
    auto it = std::find_if(items.begin(), items.end(), [&](const TDesktopClipItem& i) { return i.MimeType == mime; });
    if (it == items.end()) return std::nullopt;
    return it->Bytes;
}

}  // namespace

// What of each type was last seen on the desktop or published to it, so
// that only what another program copied since comes in.
struct TDesktopClipboardLink::TSeen {
    TDesktopClipboardService& Service;
    std::optional<std::string> Text;
    std::optional<std::string> Png;

    std::optional<std::string> Fresh(std::optional<std::string>& last, const char* mime) {
        std::optional<std::string> now = ItemOf(Service.Fetch(), mime);
        // An item that has gone counts as a change too: last becomes empty, so the same bytes
        // copied again later are reported again, provided a fetch saw the gap.
        if (now == last) return std::nullopt;
        last = now;
        return now;
    }
};

TDesktopClipboardLink::TDesktopClipboardLink(TDesktopClipboardService& service)
    : FSeen(std::make_shared<TSeen>(TSeen{service, std::nullopt, std::nullopt})) {
    // The callbacks share ownership of TSeen, so a bridge that outlives the link still finds its
    // record.
    std::shared_ptr<TSeen> seen = FSeen;
    TClipboardBridge bridge;
    bridge.PublishText = [seen](const std::string& utf8) {
        if (seen->Service.Publish({{MimeText, utf8}})) {
            seen->Text = utf8;
            // Publishing replaces all the desktop held, so the remembered picture is forgotten; if
            // another program copies that same picture next, it counts as new.
            seen->Png.reset();
        }
    };
    bridge.PublishImage = [seen](const TSurface& pixels) {
        std::vector<std::uint8_t> png = EncodePng(pixels);
        std::string bytes(png.begin(), png.end());
        if (seen->Service.Publish({{MimePng, bytes}})) {
            seen->Png = std::move(bytes);
            seen->Text.reset();
        }
    };
    bridge.FetchText = [seen]() { return seen->Fresh(seen->Text, MimeText); };
    bridge.FetchImage = [seen]() -> std::shared_ptr<TSurface> {
        // Fresh records the bytes before they are decoded, so a picture that fails to decode is
        // not tried again until the desktop's content changes.
        std::optional<std::string> png = seen->Fresh(seen->Png, MimePng);
        if (!png) return nullptr;
        try {
            const auto* data = reinterpret_cast<const std::uint8_t*>(png->data());
            if (DetectImageFormat({data, png->size()}) != TImageFormat::Png) return nullptr;
            return std::make_shared<TSurface>(DecodePng({data, png->size()}).Surface);
        } catch (Exception&) {
            return nullptr;  // not a picture this host can read: nothing comes in
        }
    };
    SetClipboardBridge(std::move(bridge));
}

TDesktopClipboardLink::~TDesktopClipboardLink() { SetClipboardBridge({}); }

void DesktopClipboardChanged() { ClipboardChangedOutside(); }

}  // namespace tamarin
