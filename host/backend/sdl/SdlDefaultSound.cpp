#include "host/backend/DefaultSound.h"

#include "host/backend/sdl/SdlSound.h"

namespace tamarin {

namespace {

class TSdlSoundWithFallback : public TSoundService {
public:
    explicit TSdlSoundWithFallback(std::unique_ptr<TSoundService> fallback) : FFallback(std::move(fallback)) {}

    bool MessageBeep(std::uint32_t type) override {
        if (FSdl.Available()) return FSdl.MessageBeep(type);
        return FFallback ? FFallback->MessageBeep(type) : false;
    }

private:
    TSdlSound FSdl;
    std::unique_ptr<TSoundService> FFallback;
};

}  // namespace

std::unique_ptr<TSoundService> MakeDefaultSoundService(std::unique_ptr<TSoundService> fallback) {
    return std::make_unique<TSdlSoundWithFallback>(std::move(fallback));
}

}  // namespace tamarin
