#pragma once
// The sound service: every beep, tone and wave file of the library goes
// through it. The default sounds on the machine; tests install a
// TSoundRecorder and check what was asked.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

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

class TSoundService {
public:
    virtual ~TSoundService() = default;
    // One of the MB_ codes above; false when nothing could sound.
    virtual bool MessageBeep(std::uint32_t type) = 0;
};

// Rings the terminal bell of the controlling terminal, where there is one.
class TTerminalSound : public TSoundService {
public:
    bool MessageBeep(std::uint32_t type) override;
};

// Remembers what was asked instead of sounding.
class TSoundRecorder : public TSoundService {
public:
    bool MessageBeep(std::uint32_t type) override;
    std::vector<std::uint32_t> Beeps() const;
    void Clear();

private:
    mutable std::mutex FLock;
    std::vector<std::uint32_t> FBeeps;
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
