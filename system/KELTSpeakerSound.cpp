/*
 * Makes tones by writing to the ports of an emulated speaker, and waits while the application goes
 * on handling messages. Sound opens the gate and loads the counter, NoSound closes the gate, and
 * the destructor calls NoSound so that a tone ends with its component. Delay touches no port, so a
 * timed beep is Sound, Delay, NoSound in that order.
 */
#include "system/KELTSpeakerSound.h"

#include "host/core/Clock.h"
#include "host/user/Timers.h"
#include "host/vcl/Application.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELSpeakerSound) {
    using S = TKELSpeakerSound;
    published.add("SoundEnabled", &S::SoundEnabled, &S::SetSoundEnabled);
    published.add("DelayEnabled", &S::DelayEnabled, &S::SetDelayEnabled);
}

namespace {
constexpr BYTE GateBits = 0x03;
constexpr BYTE SquareWaveOnChannel2 = 0xB6;
void WakeDelay(HWND, UINT, UINT_PTR, DWORD) {}
}  // namespace

TKELSpeakerSound::TKELSpeakerSound(TComponent* AOwner) : TKELExecComponent(AOwner) {}

TKELSpeakerSound::~TKELSpeakerSound() { NoSound(); }

void TKELSpeakerSound::Sound(std::uint16_t Hz) {
    // The divisor has to fit the 16 bits sent below. With the PC timer's clock of about 1.19 MHz,
    // 18 Hz would need some 66000, which is too much, while 19 Hz needs about 62800. The test also
    // keeps zero out of the division.
    if (!FSoundEnabled || Hz <= 18) return;
    const std::uint32_t divisor = std::uint32_t(TEmulatedSpeaker::InputClockHz) / Hz;
    const BYTE gate = FSpeaker.In(TEmulatedSpeaker::GatePort);
    // With the speaker already on, just the divisor is sent, so a running tone changes pitch.
    if ((gate & GateBits) == 0) {
        FSpeaker.Out(TEmulatedSpeaker::GatePort, gate | GateBits);
        FSpeaker.Out(TEmulatedSpeaker::ControlPort, SquareWaveOnChannel2);
    }
    // The control word makes the counter expect the low byte first, then the high one: a divisor
    // of 0x0A97 goes out as 0x97, 0x0A.
    FSpeaker.Out(TEmulatedSpeaker::CounterPort, BYTE(divisor & 0xFF));
    FSpeaker.Out(TEmulatedSpeaker::CounterPort, BYTE((divisor >> 8) & 0xFF));
}

void TKELSpeakerSound::NoSound() {
    FSpeaker.Out(TEmulatedSpeaker::GatePort, FSpeaker.In(TEmulatedSpeaker::GatePort) & 0xFC);
}

void TKELSpeakerSound::Delay(std::uint32_t Milliseconds) {
    if (!FDelayEnabled) {
        Application->ProcessMessages();
        return;
    }
    const std::uint64_t start = Clock().TickCount();
    // A timer of its own brings a message when the time is up, so the loop
    // sleeps between messages instead of turning.
    const UINT_PTR timer = SetTimer(nullptr, 0, Milliseconds, WakeDelay);
    // Compares elapsed time, so a delay of 0 skips the loop; ending the application also ends the
    // wait.
    while (Clock().TickCount() - start < Milliseconds && !Application->Terminated())
        if (!Application->HandleMessage()) break;
    KillTimer(nullptr, timer);
}

}  // namespace tamarin
