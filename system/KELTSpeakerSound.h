#pragma once
// TKELSpeakerSound plays tones on the PC speaker, programmed as a program
// programs the interval timer's channel 2 and the speaker gate, on an
// emulated chip (host/system/EmulatedSpeaker.h) whose tone the sound
// service plays. The speaker stays on after Sound until NoSound or the
// component's end.
#include <cstdint>

#include "foundation/KELClasses.h"
#include "host/system/EmulatedSpeaker.h"

namespace tamarin {

class TKELSpeakerSound : public TKELExecComponent {
    TAMARIN_CLASS(TKELSpeakerSound, TKELExecComponent)
public:
    explicit TKELSpeakerSound(TComponent* AOwner);
    ~TKELSpeakerSound() override;

    // Frequencies of 18 Hz and below, or with SoundEnabled false, do nothing.
    void Sound(std::uint16_t Hz);
    void NoSound();
    // With DelayEnabled, handles the application's messages until the clock
    // has moved on Milliseconds, sleeping while none come; else handles the
    // waiting messages once. Returns early when no message can ever come.
    void Delay(std::uint32_t Milliseconds);

    bool SoundEnabled() const { return FSoundEnabled; }
    void SetSoundEnabled(bool Value) { FSoundEnabled = Value; }
    bool DelayEnabled() const { return FDelayEnabled; }
    void SetDelayEnabled(bool Value) { FDelayEnabled = Value; }

    TEmulatedSpeaker& Speaker() { return FSpeaker; }

private:
    TEmulatedSpeaker FSpeaker;
    bool FSoundEnabled = true;
    bool FDelayEnabled = true;
};

}  // namespace tamarin
