#pragma once
// The sound service: every beep, tone and wave file of the library goes
// through it. The default sounds on the machine; tests install a
// TSoundRecorder and check what was asked.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "host/system/WaveFile.h"

namespace tamarin {

constexpr std::uint32_t MB_OK = 0x00000000;
constexpr std::uint32_t MB_ICONHAND = 0x00000010;
constexpr std::uint32_t MB_ICONERROR = MB_ICONHAND;
constexpr std::uint32_t MB_ICONSTOP = MB_ICONHAND;
constexpr std::uint32_t MB_ICONQUESTION = 0x00000020;
constexpr std::uint32_t MB_ICONEXCLAMATION = 0x00000030;
constexpr std::uint32_t MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr std::uint32_t MB_ICONASTERISK = 0x00000040;
constexpr std::uint32_t MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr std::uint32_t MB_SIMPLEBEEP = 0xFFFFFFFF;

struct TWavePlayback {
    bool Async = false;  // return at once; else return when the sound has ended
    bool Loop = false;   // play again and again until stopped (with Async only)
};

class TSoundService {
public:
    virtual ~TSoundService() = default;
    // One of the MB_ codes above; false when nothing could sound.
    virtual bool MessageBeep(std::uint32_t type) = 0;
    // A tone that sounds until StopTone or the next StartTone (the PC
    // speaker's); false when it cannot sound. A service without tones
    // makes none.
    virtual bool StartTone(int /*frequencyHz*/) { return false; }
    virtual void StopTone() {}
    // Plays decoded wave samples, ending the wave that plays; false when
    // nothing could sound.
    virtual bool PlayWave(const TWaveSound& /*sound*/, const TWavePlayback& /*how*/) { return false; }
    virtual void StopWave() {}
    virtual bool WavePlaying() { return false; }
};

// Rings the terminal bell of the controlling terminal, where there is one.
class TTerminalSound : public TSoundService {
public:
    bool MessageBeep(std::uint32_t type) override;
};

// What a TSoundRecorder heard of a wave.
struct TRecordedWave {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    std::size_t Frames = 0;
    bool Async = false;
    bool Loop = false;
};

// Remembers what was asked instead of sounding. A wave played
// asynchronously counts as playing until it is stopped or another plays.
class TSoundRecorder : public TSoundService {
public:
    bool MessageBeep(std::uint32_t type) override;
    bool StartTone(int frequencyHz) override;
    void StopTone() override;
    bool PlayWave(const TWaveSound& sound, const TWavePlayback& how) override;
    void StopWave() override;
    bool WavePlaying() override;

    std::vector<std::uint32_t> Beeps() const;
    // The tones started, in order, with 0 for each stop of a sounding tone.
    std::vector<int> Tones() const;
    // The tone sounding now; 0 for none.
    int ToneHz() const;
    std::vector<TRecordedWave> Waves() const;
    int WaveStops() const;
    void Clear();

private:
    mutable std::mutex FLock;
    std::vector<std::uint32_t> FBeeps;
    std::vector<int> FTones;
    int FToneHz = 0;
    std::vector<TRecordedWave> FWaves;
    int FWaveStops = 0;
    bool FWavePlaying = false;
};

TSoundService& SoundService();
// Installs service (nullptr: back to the default); returns the previous one.
TSoundService* SetSoundService(TSoundService* service);

class TSoundServiceScope {
public:
    explicit TSoundServiceScope(TSoundService& s) : FPrevious(SetSoundService(&s)) {}
    ~TSoundServiceScope() { SetSoundService(FPrevious); }

private:
    TSoundService* FPrevious;
};

bool MessageBeep(std::uint32_t uType);

}  // namespace tamarin
