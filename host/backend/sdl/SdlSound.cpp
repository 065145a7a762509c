#include "host/backend/sdl/SdlSound.h"

#include "host/backend/sdl/SdlHints.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamarin {

namespace {

constexpr double Amplitude = 0.22 * 32767;
constexpr int AttackMs = 5;
constexpr int ReleaseMs = 25;
constexpr int BytesPerMs = TSdlSound::SampleRate / 1000 * int(sizeof(std::int16_t));

}  // namespace

std::vector<TTone> BeepTones(std::uint32_t type) {
    if (type == MB_SIMPLEBEEP) return {{880, 150}};
    switch (type & 0xF0) {
        case MB_ICONHAND: return {{392, 120}, {262, 180}};
        case MB_ICONQUESTION: return {{659, 100}, {880, 130}};
        case MB_ICONEXCLAMATION: return {{988, 90}, {0, 40}, {988, 110}};
        case MB_ICONASTERISK: return {{1047, 90}, {1319, 120}};
        default: return {{880, 150}};
    }
}

std::vector<std::int16_t> SynthesizeTones(const std::vector<TTone>& tones, int sampleRate) {
    std::vector<std::int16_t> samples;
    if (sampleRate <= 0) return samples;
    for (const TTone& t : tones) {
        std::size_t count = std::size_t(std::max(0, t.DurationMs)) * std::size_t(sampleRate) / 1000;
        std::size_t first = samples.size();
        samples.resize(first + count, 0);
        if (t.FrequencyHz <= 0 || count == 0) continue;
        double attack = double(AttackMs) * sampleRate / 1000;
        double release = std::min(double(ReleaseMs) * sampleRate / 1000, double(count) / 2);
        double step = 2 * std::numbers::pi * t.FrequencyHz / sampleRate;
        for (std::size_t i = 0; i < count; ++i) {
            double envelope = std::min({1.0, double(i) / attack, double(count - 1 - i) / release});
            // A little second harmonic makes the tone round rather than thin.
            double wave = 0.85 * std::sin(step * double(i)) + 0.15 * std::sin(2 * step * double(i));
            samples[first + i] = std::int16_t(std::lround(Amplitude * envelope * wave));
        }
    }
    return samples;
}

TSdlSound::~TSdlSound() {
    if (FDevice != 0) {
        SDL_CloseAudioDevice(FDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool TSdlSound::OpenLocked() {
    if (FTried) return FDevice != 0;
    FTried = true;
    ApplySdlHints();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        FReason = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    // No allowed changes: SDL converts to whatever the device plays.
    FDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (FDevice == 0) {
        FReason = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(FDevice, 0);
    return true;
}

bool TSdlSound::Available() {
    std::lock_guard guard(FLock);
    return OpenLocked();
}

std::string TSdlSound::Reason() const {
    std::lock_guard guard(FLock);
    return FReason;
}

int TSdlSound::QueuedMs() const {
    std::lock_guard guard(FLock);
    return FDevice ? int(SDL_GetQueuedAudioSize(FDevice) / BytesPerMs) : 0;
}

bool TSdlSound::Play(const std::vector<TTone>& tones) {
    std::lock_guard guard(FLock);
    if (!OpenLocked()) return false;
    std::vector<std::int16_t> samples = SynthesizeTones(tones, SampleRate);
    Uint32 bytes = Uint32(samples.size() * sizeof(std::int16_t));
    Uint32 limit = std::max<Uint32>(Uint32(MaxQueuedMs * BytesPerMs), bytes);
    if (SDL_GetQueuedAudioSize(FDevice) + bytes > limit) SDL_ClearQueuedAudio(FDevice);
    return SDL_QueueAudio(FDevice, samples.data(), bytes) == 0;
}

bool TSdlSound::MessageBeep(std::uint32_t type) { return Play(BeepTones(type)); }

bool TSdlSound::Tone(int frequencyHz, int durationMs) {
    if (frequencyHz < MinToneHz || frequencyHz > MaxToneHz || durationMs < 1 || durationMs > MaxToneMs) return false;
    return Play({{frequencyHz, durationMs}});
}

}  // namespace tamarin
