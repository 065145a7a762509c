/*
 * Makes sound on two SDL audio devices, each opened on first use. Short beeps are synthesized
 * whole and pushed into the queue of the first; lasting tones and waves become the single voice of
 * the second, which SDL's audio thread pulls through FillVoice. FLock guards the opening and the
 * public calls that change sound, and is taken before the device lock, which guards FVoice against
 * the callback. The callback takes neither FLock nor FEndLock, so a caller holding FLock can wait
 * for the device lock without a deadlock.
 */
#include "host/backend/sdl/SdlSound.h"

#include "host/backend/sdl/SdlHints.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace tamarin {

namespace {

// Peak level of a sample, about 7209 of 32767. The two sine parts weigh 0.85 and 0.15, so their
// sum stays within 1 and cannot overflow 16 bits.
constexpr double Amplitude = 0.22 * 32767;
constexpr int AttackMs = 5;
constexpr int ReleaseMs = 25;
// 48 samples of two bytes, so 96 bytes for a millisecond of mono sound. The division is exact
// because the rate is a multiple of 1000.
constexpr int BytesPerMs = TSdlSound::SampleRate / 1000 * int(sizeof(std::int16_t));

}  // namespace

std::vector<TTone> BeepTones(std::uint32_t type) {
    if (type == MB_SIMPLEBEEP) return {{880, 150}};
    // Only the icon bits choose the figure, so button bits in the same value do not matter: 0x34
    // plays the same as 0x30, the exclamation.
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
        // 150 ms at 48000 Hz gives 7200 samples. A negative duration counts as 0 and adds nothing.
        std::size_t count = std::size_t(std::max(0, t.DurationMs)) * std::size_t(sampleRate) / 1000;
        std::size_t first = samples.size();
        samples.resize(first + count, 0);
        // The samples were added as zeros, so a tone without a frequency is already finished as a
        // pause.
        if (t.FrequencyHz <= 0 || count == 0) continue;
        double attack = double(AttackMs) * sampleRate / 1000;
        // Held to half the tone so that a short one still fades out over its own length: 5 ms is
        // 240 samples, and the release is then 120 instead of 1200.
        double release = std::min(double(ReleaseMs) * sampleRate / 1000, double(count) / 2);
        double step = 2 * std::numbers::pi * t.FrequencyHz / sampleRate;
        for (std::size_t i = 0; i < count; ++i) {
            // The lowest of full level, rise and fall applies. It is 0 at the first sample and at
            // the last, which lets tones follow each other without a jump.
            double envelope = std::min({1.0, double(i) / attack, double(count - 1 - i) / release});
            // A little second harmonic makes the tone round rather than thin.
            double wave = 0.85 * std::sin(step * double(i)) + 0.15 * std::sin(2 * step * double(i));
            samples[first + i] = std::int16_t(std::lround(Amplitude * envelope * wave));
        }
    }
    return samples;
}

// Closing a device ends its callback, so the voice goes while FVoice still exists. Each open
// device holds one count on SDL's audio subsystem, given back here. No lock is taken: no other
// thread may still be using the object.
TSdlSound::~TSdlSound() {
    if (FVoiceDevice != 0) {
        SDL_CloseAudioDevice(FVoiceDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (FDevice != 0) {
        SDL_CloseAudioDevice(FDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Call with FLock held. The first attempt is final: after a failure later calls answer false at
// once and FReason keeps the cause.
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
        // The error text is copied before SDL_QuitSubSystem, which could change it.
        FReason = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens audio devices paused; without this the queue would fill and nothing be heard.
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
    // Does not open the device; before the first sound the answer is 0.
    return FDevice ? int(SDL_GetQueuedAudioSize(FDevice) / BytesPerMs) : 0;
}

bool TSdlSound::Play(const std::vector<TTone>& tones) {
    std::lock_guard guard(FLock);
    if (!OpenLocked()) return false;
    std::vector<std::int16_t> samples = SynthesizeTones(tones, SampleRate);
    Uint32 bytes = Uint32(samples.size() * sizeof(std::int16_t));
    // The limit is 96000 bytes, or the new sound's own size if larger. A 5000 ms tone takes 480000
    // bytes, so it is still accepted, but drops whatever is waiting before it.
    Uint32 limit = std::max<Uint32>(Uint32(MaxQueuedMs * BytesPerMs), bytes);
    if (SDL_GetQueuedAudioSize(FDevice) + bytes > limit) SDL_ClearQueuedAudio(FDevice);
    return SDL_QueueAudio(FDevice, samples.data(), bytes) == 0;
}

bool TSdlSound::MessageBeep(std::uint32_t type) { return Play(BeepTones(type)); }

// Call with FLock held. It has its own tried flag and subsystem count, so the voice and the queue
// device succeed or fail independently.
bool TSdlSound::OpenVoiceLocked() {
    if (FVoiceTried) return FVoiceDevice != 0;
    FVoiceTried = true;
    ApplySdlHints();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &TSdlSound::FillVoice;
    want.userdata = this;
    FVoiceDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (FVoiceDevice == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The callback can run from here on; FVoice is still empty, so it writes silence until Voice
    // hands it something.
    SDL_PauseAudioDevice(FVoiceDevice, 0);
    return true;
}

void TSdlSound::FillVoice(void* self, std::uint8_t* stream, int length) {
    auto* sound = static_cast<TSdlSound*>(self);
    TVoice& v = sound->FVoice;
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t count = std::size_t(length) / sizeof(std::int16_t);
    bool ended = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Wrapping before the read lets a loop go on within the same buffer, without a gap.
        if (v.Position >= v.Samples.size() && v.Loop && !v.Samples.empty()) v.Position = 0;
        if (v.Position < v.Samples.size()) {
            out[i] = v.Samples[v.Position++];
        } else {
            out[i] = 0;
            // A wave is over when a sample is asked for beyond its end. With 1024-sample buffers,
            // 48000 samples end in the 47th, after 896 of them; the rest is zeros. Later calls
            // find Kind None and report nothing again.
            ended = ended || v.Kind != TVoice::None;
        }
    }
    if (ended) {
        v.Kind = TVoice::None;
        // The device lock is held here: the waiter is woken without its
        // mutex and looks again at short intervals, so no wake is lost for long.
        sound->FWavePlaying = false;
        sound->FEnded.notify_all();
    }
}

// Call with FLock held and the voice device open. There is one voice, so a new tone or wave
// replaces what was playing. FWavePlaying changes under the device lock together with FVoice, so
// the callback cannot see one without the other.
void TSdlSound::Voice(TVoice voice) {
    SDL_LockAudioDevice(FVoiceDevice);
    FWavePlaying = voice.Kind == TVoice::Wave;
    FVoice = std::move(voice);
    SDL_UnlockAudioDevice(FVoiceDevice);
}

// Stops the voice only if it is still of this kind: StopTone leaves a wave alone that has since
// taken the tone's place. The notify lets a waiting PlayWave return early.
void TSdlSound::StopVoice(TVoice::TKind kind) {
    std::lock_guard guard(FLock);
    if (FVoiceDevice == 0) return;
    SDL_LockAudioDevice(FVoiceDevice);
    if (FVoice.Kind == kind) {
        FVoice = {};
        FWavePlaying = false;
    }
    SDL_UnlockAudioDevice(FVoiceDevice);
    FEnded.notify_all();
}

bool TSdlSound::StartTone(int frequencyHz) {
    if (frequencyHz < MinToneHz || frequencyHz > MaxToneHz) return false;
    std::lock_guard guard(FLock);
    if (!OpenVoiceLocked()) return false;
    // One second holds a whole number of periods, so the loop joins without a click.
    TVoice tone;
    tone.Kind = TVoice::Tone;
    tone.Loop = true;
    tone.Samples.resize(SampleRate);
    const std::int16_t level = std::int16_t(Amplitude * 0.6);
    // The integer quotient numbers the half periods, and odd ones are negative. At 440 Hz samples
    // 0 to 54 are high and 55 starts the low half; the last sample falls in half period 879, which
    // is low, so the wrap to sample 0 is a regular edge.
    for (int i = 0; i < SampleRate; ++i)
        tone.Samples[std::size_t(i)] = (std::int64_t(i) * frequencyHz * 2 / SampleRate) % 2 ? -level : level;
    Voice(std::move(tone));
    return true;
}

void TSdlSound::StopTone() { StopVoice(TVoice::Tone); }

bool TSdlSound::PlayWave(const TWaveSound& sound, const TWavePlayback& how) {
    if (sound.Channels <= 0 || sound.SampleRate <= 0) return false;
    // Resampled to the voice's rate, a long sound at a low rate would grow without bound.
    if (sound.Frames() > std::size_t(MaxWaveSeconds) * std::size_t(sound.SampleRate)) return false;
    {
        std::lock_guard guard(FLock);
        if (!OpenVoiceLocked()) return false;
        SDL_AudioStream* stream =
            SDL_NewAudioStream(AUDIO_S16SYS, Uint8(sound.Channels), sound.SampleRate, AUDIO_S16SYS, 1, SampleRate);
        if (!stream) return false;
        TVoice wave;
        wave.Kind = TVoice::Wave;
        // A synchronous call drops the loop, since it would wait for an end that never comes.
        wave.Loop = how.Loop && how.Async;
        const int inBytes = int(sound.Samples.size() * sizeof(std::int16_t));
        // The flush makes the converter give out the tail it holds back for resampling; without it
        // the size asked for below would leave out the end of the wave.
        bool ok = SDL_AudioStreamPut(stream, sound.Samples.data(), inBytes) == 0 && SDL_AudioStreamFlush(stream) == 0;
        if (ok) {
            wave.Samples.resize(std::size_t(SDL_AudioStreamAvailable(stream)) / sizeof(std::int16_t));
            const int outBytes = int(wave.Samples.size() * sizeof(std::int16_t));
            const int got = SDL_AudioStreamGet(stream, wave.Samples.data(), outBytes);
            ok = got >= 0;
            if (ok) wave.Samples.resize(std::size_t(got) / sizeof(std::int16_t));
        }
        SDL_FreeAudioStream(stream);
        if (!ok) return false;
        Voice(std::move(wave));
    }
    // FLock is released by now, so another thread can call StopWave during the wait. True means
    // that the wave was started, even if it is then stopped early.
    if (how.Async) return true;
    // A device that stops taking samples never ends the wave: wait for its
    // length and a second more at most.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1) +
                       std::chrono::milliseconds(sound.Frames() * 1000 / std::size_t(sound.SampleRate));
    std::unique_lock ended(FEndLock);
    while (FWavePlaying && std::chrono::steady_clock::now() < limit)
        FEnded.wait_for(ended, std::chrono::milliseconds(20));
    return true;
}

void TSdlSound::StopWave() { StopVoice(TVoice::Wave); }

// Reads the atomic without FLock, so it does not wait while another call opens a device or
// converts a wave.
bool TSdlSound::WavePlaying() { return FWavePlaying; }

// Goes through the queue device, unlike StartTone: it returns at once and does not disturb the
// voice.
bool TSdlSound::Tone(int frequencyHz, int durationMs) {
    if (frequencyHz < MinToneHz || frequencyHz > MaxToneHz || durationMs < 1 || durationMs > MaxToneMs) return false;
    return Play({{frequencyHz, durationMs}});
}

}  // namespace tamarin
