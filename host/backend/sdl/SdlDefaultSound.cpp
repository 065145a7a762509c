/*
 * Plays sounds through SDL, handing message beeps to a second service while SDL has no audio
 * device.
 */
#include "host/backend/DefaultSound.h"

#include "host/backend/sdl/SdlSound.h"

namespace tamarin {

namespace {

class TSdlSoundWithFallback : public TSoundService {
public:
    explicit TSdlSoundWithFallback(std::unique_ptr<TSoundService> fallback) : FFallback(std::move(fallback)) {}

    bool MessageBeep(std::uint32_t type) override {
        // Asked again at every beep, so the choice is not fixed at construction; once SDL is
        // available its result stands, and a failed beep is not retried on the fallback.
        if (FSdl.Available()) return FSdl.MessageBeep(type);
        return FFallback ? FFallback->MessageBeep(type) : false;
    }

    // Tones and waves have no fallback: without a device they stay silent.
    bool StartTone(int frequencyHz) override { return FSdl.StartTone(frequencyHz); }
    void StopTone() override { FSdl.StopTone(); }
    bool PlayWave(const TWaveSound& sound, const TWavePlayback& how) override { return FSdl.PlayWave(sound, how); }
    void StopWave() override { FSdl.StopWave(); }
    bool WavePlaying() override { return FSdl.WavePlaying(); }

private:
    TSdlSound FSdl;
    // May be null; a beep without a device then returns false.
    std::unique_ptr<TSoundService> FFallback;
};

}  // namespace

std::unique_ptr<TSoundService> MakeDefaultSoundService(std::unique_ptr<TSoundService> fallback) {
    return std::make_unique<TSdlSoundWithFallback>(std::move(fallback));
}

}  // namespace tamarin
