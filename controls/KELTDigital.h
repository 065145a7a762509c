#pragma once
// TKELDigital: a framed panel showing a non-negative integer in tiny
// seven-segment digits, centred; OnNewNumber tells of every new number.
#include <memory>

#include "foundation/KELControls.h"
#include "render/KELFrame.h"

namespace tamarin {

class TKELDigital : public TKELGraphicControl {
    TAMARIN_CLASS(TKELDigital, TKELGraphicControl)
public:
    explicit TKELDigital(TComponent* AOwner);
    ~TKELDigital() override;

    int Number() const { return FNumber; }
    // Negative values are ignored. The display shows the number at once
    // when it can draw now; OnNewNumber follows a change of the number.
    void SetNumber(int Value);
    TColor DigitOnColor() const { return FDigitOnColor; }
    void SetDigitOnColor(TColor Value);
    TColor DigitShadow() const { return FDigitShadow; }
    void SetDigitShadow(TColor Value);
    TColor DigitBackground() const { return FDigitBackground; }
    void SetDigitBackground(TColor Value);
    TKELFrame* OutsideBorder() const { return FOutsideBorder.get(); }
    void SetOutsideBorder(TKELFrame* Value);
    TKELFrame* InsideBorder() const { return FInsideBorder.get(); }
    void SetInsideBorder(TKELFrame* Value);
    // Kept for form files; the drawing does not depend on it.
    bool Border3D() const { return FBorder3D; }
    void SetBorder3D(bool Value);

    TNotifyEvent OnNewNumber;

    // Where the number's first digit goes (its reference point).
    TPoint DigitOrigin(int Value) const;

protected:
    void Paint() override;

private:
    void DrawNumber(int Value, TColor First, TColor Second);

    int FNumber = 123456789;
    TColor FDigitOnColor = clYellow;
    TColor FDigitShadow = clBlack;
    TColor FDigitBackground = clOlive;
    std::unique_ptr<TKELFrame> FOutsideBorder;
    std::unique_ptr<TKELFrame> FInsideBorder;
    bool FBorder3D = true;
};

}  // namespace tamarin
