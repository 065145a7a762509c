/*
 * Turns port writes into tones: Out sorts each byte into the gate, control word or divisor, then
 * Update works out the resulting frequency and passes it to the sound service if it changed. Gate
 * and divisor may be set in either order, as each write recomputes the tone.
 */
#include "host/system/EmulatedSpeaker.h"

#include "host/system/Sound.h"

namespace tamarin {

namespace {
constexpr BYTE GateBits = 0x03;
constexpr BYTE Channel2 = 0x80;  // select bits 7..6 = 10
}  // namespace

TEmulatedSpeaker::~TEmulatedSpeaker() {
    if (FToneHz != 0) SoundService().StopTone();
}

BYTE TEmulatedSpeaker::In(WORD port) const {
    if (port == GatePort) return FGate;
    if (port == CounterPort) return BYTE(FDivisor & 0xFF);
    return 0xFF;  // nothing answers
}

void TEmulatedSpeaker::Out(WORD port, BYTE value) {
    if (port == GatePort) {
        FGate = value;
    } else if (port == ControlPort && (value & 0xC0) == Channel2) {
        FControl = value;
        FHighNext = false;
    } else if (port == CounterPort) {
        // Access bits 5..4: 01 low byte only, 10 high byte only, 11 low then high.
        switch ((FControl >> 4) & 0x03) {
            case 1: FDivisor = value; break;
            case 2: FDivisor = std::uint32_t(value) << 8; break;
            case 3:
                // The old divisor keeps sounding until the high byte arrives, so a half-loaded
                // count gives no false tone. Bytes A9h, 04h load 04A9h, which is 1193.
                if (!FHighNext) {
                    FLowByte = value;
                    FHighNext = true;
                } else {
                    FDivisor = FLowByte | (std::uint32_t(value) << 8);
                    FHighNext = false;
                }
                break;
            default: break;  // a latch command: the count stays
        }
        if (FDivisor == 0 && ((FControl >> 4) & 0x03) != 0 && !FHighNext) FDivisor = 0x10000;
    }
    Update();
    if (OnWrite) OnWrite(port, value);
}

void TEmulatedSpeaker::Update() {
    int hz = 0;
    // Adding half the divisor rounds to nearest: 1193 gives 1193777 / 1193 = 1000 Hz, and the
    // longest count, 65536, gives 18 Hz.
    if ((FGate & GateBits) == GateBits && FDivisor != 0)
        hz = int((std::uint32_t(InputClockHz) + FDivisor / 2) / FDivisor);
    if (hz == FToneHz) return;
    FToneHz = hz;
    if (hz == 0) SoundService().StopTone();
    else SoundService().StartTone(hz);
}

}  // namespace tamarin
