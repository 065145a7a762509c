#pragma once
// TKELLed: a 15 x 15 round light that is on or off and can blink by itself,
// timed by its own thread timer.
#include <memory>

#include "foundation/KELControls.h"
#include "routines/KELTimer32.h"

namespace tamarin {

class TKELLed : public TKELGraphicControl {
    TAMARIN_CLASS(TKELLed, TKELGraphicControl)
public:
    explicit TKELLed(TComponent* AOwner);
    ~TKELLed() override;

    bool LedisOn() const { return FLedisOn; }
    void SetLedisOn(bool Value);
    // Shown at once when the LED can draw now.
    TColor LedOnColor() const { return FLedOnColor; }
    void SetLedOnColor(TColor Value);
    TColor LedOffColor() const { return FLedOffColor; }
    void SetLedOffColor(TColor Value);
    // The highlight in the upper-left quarter.
    TColor LedShadow() const { return FLedShadow; }
    void SetLedShadow(TColor Value);
    // Runs or stops the blinking timer.
    bool Blinking() const { return FBlinking; }
    void SetBlinking(bool Value);
    // Milliseconds between blinks, 0..65535 (ERangeError outside, nothing
    // changed); 0 keeps the LED from blinking.
    int Interval() const { return FInterval; }
    void SetInterval(int Value);

    // Stop the timer and switch the light; Blinking keeps its value.
    void LedOn();
    void LedOff();
    // Starts the timer when it stands, stops it when it runs; the light goes off.
    void Blink();
    // The timer's handler: flips the light.
    void Runit(TObject* Sender);

    const TKELTimer32& Timer() const { return *FTimer; }

protected:
    void Paint() override;

private:
    // Shows a change at once when the LED can draw now, else asks for a paint.
    void ShowChange();

    bool FLedisOn = false;
    TColor FLedOnColor = clRed;
    TColor FLedOffColor = clGreen;
    TColor FLedShadow = clWhite;
    bool FBlinking = false;
    int FInterval = 200;
    std::unique_ptr<TKELTimer32> FTimer;
};

}  // namespace tamarin
