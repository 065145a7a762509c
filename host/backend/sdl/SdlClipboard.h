#pragma once
// The desktop's clipboard through SDL: text both ways. SDL 2 carries no
// other data types, so images neither come in nor go out here.
#include "host/system/DesktopClipboard.h"

namespace tamarin {

class TSdlDesktopClipboard : public TDesktopClipboardService {
public:
    std::vector<TDesktopClipItem> Fetch() override;
    bool Publish(const std::vector<TDesktopClipItem>& items) override;
};

}  // namespace tamarin
