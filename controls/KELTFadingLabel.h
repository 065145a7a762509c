#pragma once
// TKELFadingLabel: a label whose caption fades between its Color and its
// font colour in BetweenColors steps, one every FadeSpeed milliseconds on
// a thread timer: out to the background (OnNotVisible), in to the font
// colour (OnTotallyVisible), and again while FadeAlltheTime is set.
#include <cstdint>
#include <memory>

#include "foundation/KELClasses.h"
#include "host/stdctrls/StdLabel.h"
#include "routines/KELTimer32.h"

namespace tamarin {

// The colour of fade step `step` of `between` from back to fore: back at
// step 0, fore from step between - 1 on (and always fore for a one-step
// fade), each component within 0..255.
TColor KELFadeColor(TColor back, TColor fore, int step, int between);

class TKELFadingLabel : public TCustomLabel {
    TAMARIN_CLASS(TKELFadingLabel, TCustomLabel)
public:
    explicit TKELFadingLabel(TComponent* AOwner);
    ~TKELFadingLabel() override;

    TKELAbout* About() const { return FAbout.get(); }
    // The published Showing (TControl::Showing already names whether the
    // control shows). True jumps to the fully visible colour, false to the
    // faded-out one.
    bool CaptionShowing() const { return FShowing; }
    void SetShowing(bool Value);
    bool Fade() const { return FFade; }
    // Starts or stops the timer.
    void SetFade(bool Value);
    int BetweenColors() const { return FBetweenColors; }
    // Takes 1..255; other values are ignored.
    void SetBetweenColors(int Value);
    bool FadeAlltheTime() const { return FFadeAlltheTime; }
    void SetFadeAlltheTime(bool Value) { FFadeAlltheTime = Value; }
    int FadeSpeed() const { return FFadeSpeed; }
    // Milliseconds between steps, 0..65535.
    void SetFadeSpeed(int Value);

    TNotifyEvent OnNotVisible;
    TNotifyEvent OnTotallyVisible;

    // Starts or stops the timer without changing Fade.
    void Execute();
    // One step of the fade, as the timer makes it.
    void FadeStep();

    const TKELTimer32& Timer() const { return *FTimer; }
    int Step() const { return FStep; }
    // The colour the caption is drawn in now.
    TColor FadeColor() const { return FFadeColor; }

protected:
    void Paint() override;

private:
    void DrawCaption();

    std::unique_ptr<TKELAbout> FAbout;
    std::unique_ptr<TKELTimer32> FTimer;
    TColor FFadeColor = clBlack;
    bool FShowing = false;
    bool FFade = true;
    int FStep = 1;
    int FBetweenColors = 16;
    bool FFadeAlltheTime = true;
    bool FCountingUp = false;
    int FFadeSpeed = 2;
};

}  // namespace tamarin
