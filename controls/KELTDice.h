#pragma once
// TKELDice: a windowless 32 x 32 die showing one face (0 to 6 pips) that can
// be rolled at random and held, drawn over a shared background of its own
// for each of the two states.
#include <random>

#include "foundation/KELControls.h"

namespace tamarin {

class TKELDice : public TKELGraphicControl {
    TAMARIN_CLASS(TKELDice, TKELGraphicControl)
public:
    explicit TKELDice(TComponent* AOwner);
    ~TKELDice() override;

    // Clamped to 0..6 (0 shows no pip); shown at once when the die can draw.
    int Value() const { return FValue; }
    void SetValue(int Value);
    // A held die does not roll; it shows HoldBackground.
    bool Hold() const { return FHold; }
    void SetHold(bool Value);
    TColor DotColor() const { return FDotColor; }
    void SetDotColor(TColor Value);
    TKELBackground* NormalBackground() const { return FNormalBackground.Get(); }
    void SetNormalBackground(TKELBackground* Value);
    TKELBackground* HoldBackground() const { return FHoldBackground.Get(); }
    void SetHoldBackground(TKELBackground* Value);

    // Unless held, Value becomes a random face from 1 to 6.
    void Roll();

    // The die keeps its 32 x 32 size whatever it is given.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    static constexpr int kSize = 32;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void ShowChange();

    int FValue = 1;
    TColor FDotColor = clBlack;
    TKELBackgroundLink FNormalBackground{this};
    TKELBackgroundLink FHoldBackground{this};
    bool FHold = false;
    std::minstd_rand FRandom;
};

}  // namespace tamarin
