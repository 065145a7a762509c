#pragma once
// The PC speaker as programs drive it by port input and output, emulated:
// channel 2 of the programmable interval timer (control port 43h, counter
// port 42h, input clock 1193181 Hz) and the speaker gate at port 61h
// (bit 0 gates the counter, bit 1 lets its output reach the speaker).
// While both bits are set and the counter holds a divisor, the tone the
// speaker would give sounds through the sound service; nothing touches a
// real port.
#include <cstdint>
#include <functional>

#include "host/user/UserTypes.h"

namespace tamarin {

class TEmulatedSpeaker {
public:
    static constexpr int InputClockHz = 1193181;
    static constexpr WORD CounterPort = 0x42;
    static constexpr WORD ControlPort = 0x43;
    static constexpr WORD GatePort = 0x61;

    TEmulatedSpeaker() = default;
    // A tone still sounding stops.
    ~TEmulatedSpeaker();
    TEmulatedSpeaker(const TEmulatedSpeaker&) = delete;
    TEmulatedSpeaker& operator=(const TEmulatedSpeaker&) = delete;

    BYTE In(WORD port) const;
    void Out(WORD port, BYTE value);

    BYTE Gate() const { return FGate; }
    BYTE ControlWord() const { return FControl; }
    // The count loaded into channel 2; 0 until one is (a loaded 0 counts 65536).
    std::uint32_t Divisor() const { return FDivisor; }
    // The frequency the speaker gives now, rounded; 0 when silent.
    int ToneHz() const { return FToneHz; }

    // Told of every write, after the chip has taken it.
    std::function<void(WORD port, BYTE value)> OnWrite;

private:
    void Update();

    BYTE FGate = 0;
    BYTE FControl = 0;
    std::uint32_t FDivisor = 0;
    BYTE FLowByte = 0;
    bool FHighNext = false;  // the low byte of a two-byte count came
    int FToneHz = 0;
};

}  // namespace tamarin
