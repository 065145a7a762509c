/*
 * Routes sound requests to one service that can be swapped while the program runs. SoundService
 * returns the service held in g_service, or the machine's default when none is installed, and the
 * free MessageBeep goes through it. TTerminalSound writes a bell to the terminal; TSoundRecorder
 * keeps lists of the requests under one lock, so calls and queries may come from different
 * threads, and its list getters return copies.
 */
#include "host/system/Sound.h"

#include "host/backend/DefaultSound.h"

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

namespace tamarin {

namespace {
std::atomic<TSoundService*> g_service{nullptr};
}

bool TTerminalSound::MessageBeep(std::uint32_t) {
    // Reaches the controlling terminal even when standard output is redirected; without one the
    // open fails.
    int fd = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::write(fd, "\a", 1) == 1;
    ::close(fd);
    return ok;
}

bool TSoundRecorder::MessageBeep(std::uint32_t type) {
    std::lock_guard guard(FLock);
    FBeeps.push_back(type);
    return true;
}

bool TSoundRecorder::StartTone(int frequencyHz) {
    std::lock_guard guard(FLock);
    FTones.push_back(frequencyHz);
    FToneHz = frequencyHz;
    return true;
}

void TSoundRecorder::StopTone() {
    std::lock_guard guard(FLock);
    // A stop is recorded just for a sounding tone: StartTone(440) and then two StopTone calls
    // leave 440, 0 in FTones.
    if (FToneHz == 0) return;
    FTones.push_back(0);
    FToneHz = 0;
}

bool TSoundRecorder::PlayWave(const TWaveSound& sound, const TWavePlayback& how) {
    std::lock_guard guard(FLock);
    FWaves.push_back({sound.SampleRate, sound.Channels, sound.BitsPerSample, sound.Frames(), how.Async, how.Loop});
    // A synchronous wave counts as over once the call returns, so it also clears the flag an
    // earlier asynchronous one set.
    FWavePlaying = how.Async;
    return true;
}

void TSoundRecorder::StopWave() {
    std::lock_guard guard(FLock);
    ++FWaveStops;
    FWavePlaying = false;
}

bool TSoundRecorder::WavePlaying() {
    std::lock_guard guard(FLock);
    return FWavePlaying;
}

std::vector<int> TSoundRecorder::Tones() const {
    std::lock_guard guard(FLock);
    return FTones;
}

int TSoundRecorder::ToneHz() const {
    std::lock_guard guard(FLock);
    return FToneHz;
}

std::vector<TRecordedWave> TSoundRecorder::Waves() const {
    std::lock_guard guard(FLock);
    return FWaves;
}

int TSoundRecorder::WaveStops() const {
    std::lock_guard guard(FLock);
    return FWaveStops;
}

std::vector<std::uint32_t> TSoundRecorder::Beeps() const {
    std::lock_guard guard(FLock);
    return FBeeps;
}

void TSoundRecorder::Clear() {
    std::lock_guard guard(FLock);
    FBeeps.clear();
    FTones.clear();
    FToneHz = 0;
    FWaves.clear();
    FWaveStops = 0;
    FWavePlaying = false;
}

TSoundService& SoundService() {
    static const std::unique_ptr<TSoundService> machine = MakeDefaultSoundService(std::make_unique<TTerminalSound>());
    // Loaded once, so the test and the use see the same pointer even if another thread swaps it.
    TSoundService* s = g_service.load();
    return s ? *s : *machine;
}

TSoundService* SetSoundService(TSoundService* service) { return g_service.exchange(service); }

bool MessageBeep(std::uint32_t uType) { return SoundService().MessageBeep(uType); }

}  // namespace tamarin
