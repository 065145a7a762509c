#pragma once
// Beeps and tones through SDL audio: the machine's sound for MessageBeep.
//
// The audio device is opened on the first sound, once; without one (no
// sound server, no sound card, SDL_AUDIODRIVER naming nothing usable) every
// call does nothing, quietly, and answers false. Sounds are queued and
// played by SDL's audio thread, so no call waits for a sound to end; when
// more than MaxQueuedMs would be waiting, what waits is dropped first, so
// that a burst of beeps never piles up into seconds of sound.
//
// Each MessageBeep code has its own short figure of sine tones, about
// 150 ms to 300 ms, soft at both ends so that nothing clicks:
//   MB_OK, MB_SIMPLEBEEP, unknown codes   one tone (880 Hz)
//   MB_ICONASTERISK (information)         two bright notes, stepping up
//   MB_ICONQUESTION                       two notes, rising a fourth
//   MB_ICONEXCLAMATION (warning)          the same note twice
//   MB_ICONHAND (error, stop)             two low notes, falling
//
// Tones that last until stopped and wave files play on a second device, a
// voice fed by SDL's audio callback: a tone is one second of a square wave
// (a whole number of periods) played round and round; a wave is converted
// to the voice's format and played once or in a loop.
#include "host/system/Sound.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tamarin {

struct TTone {
    int FrequencyHz = 0;  // 0: silence
    int DurationMs = 0;
};

// The figure MessageBeep plays for type.
std::vector<TTone> BeepTones(std::uint32_t type);

// Mono signed 16-bit samples of tones at sampleRate, each tone starting
// and ending at silence.
std::vector<std::int16_t> SynthesizeTones(const std::vector<TTone>& tones, int sampleRate);

class TSdlSound : public TSoundService {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int MaxQueuedMs = 1000;
    static constexpr int MinToneHz = 37;      // the range Win32's Beep takes, up to what people hear
    static constexpr int MaxToneHz = 20000;
    static constexpr int MaxToneMs = 5000;
    static constexpr int MaxWaveSeconds = 30 * 60;  // longer waves are refused

    TSdlSound() = default;
    ~TSdlSound() override;
    TSdlSound(const TSdlSound&) = delete;
    TSdlSound& operator=(const TSdlSound&) = delete;

    bool MessageBeep(std::uint32_t type) override;
    // One tone; false when there is no device or the tone is out of range
    // (MinToneHz..MaxToneHz, 1..MaxToneMs).
    bool Tone(int frequencyHz, int durationMs);
    // A tone until StopTone; false out of MinToneHz..MaxToneHz.
    bool StartTone(int frequencyHz) override;
    void StopTone() override;
    // A synchronous wave waits until it has played (a loop never is); false
    // for a wave longer than MaxWaveSeconds.
    bool PlayWave(const TWaveSound& sound, const TWavePlayback& how) override;
    void StopWave() override;
    bool WavePlaying() override;

    // Opens the device if it is not open yet; true when sound can be made.
    bool Available();
    // Why there is no sound; empty when there is (or nothing was tried yet).
    std::string Reason() const;
    // How much sound is waiting to be played, in milliseconds.
    int QueuedMs() const;

    // What the voice plays; read by the audio callback under the device lock.
    struct TVoice {
        enum TKind { None, Tone, Wave } Kind = None;
        std::vector<std::int16_t> Samples;
        std::size_t Position = 0;
        bool Loop = false;
    };

private:
    bool OpenLocked();
    bool OpenVoiceLocked();
    bool Play(const std::vector<TTone>& tones);
    void Voice(TVoice voice);
    void StopVoice(TVoice::TKind kind);
    static void FillVoice(void* self, std::uint8_t* stream, int length);

    mutable std::mutex FLock;
    bool FTried = false;
    std::uint32_t FDevice = 0;
    std::string FReason;
    bool FVoiceTried = false;
    std::uint32_t FVoiceDevice = 0;
    TVoice FVoice;
    std::atomic<bool> FWavePlaying{false};
    std::mutex FEndLock;
    std::condition_variable FEnded;
};

}  // namespace tamarin
