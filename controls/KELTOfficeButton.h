#pragma once
// TKELOfficeButton: a windowless button with a rounded outline, a small LED
// at its left that changes colour when the mouse is over the button and
// when it is pressed, and a centred three-dimensional caption. Outside its
// rounded shape, and wherever its face is white, the parent shows through.
#include <memory>
#include <string>

#include "foundation/KELControls.h"
#include "render/KELFont3D.h"

namespace tamarin {

class TKELOfficeButton : public TKELGraphicControl {
    TAMARIN_CLASS(TKELOfficeButton, TKELGraphicControl)
public:
    explicit TKELOfficeButton(TComponent* AOwner);
    ~TKELOfficeButton() override;

    std::string Caption() const { return Text(); }
    // Stores a new text; repaints in every case.
    void SetCaption(const std::string& Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    // The LED: LedNormal with the mouse outside, LedOut with it over the
    // raised button, LedIn over the pressed one. Only LedNormal repaints.
    TColor LedNormal() const { return FLedNormal; }
    void SetLedNormal(TColor Value);
    TColor LedIn() const { return FLedIn; }
    void SetLedIn(TColor Value) { FLedIn = Value; }
    TColor LedOut() const { return FLedOut; }
    void SetLedOut(TColor Value) { FLedOut = Value; }
    // The corner size of the rounded outlines; 0 draws square ones.
    int RoundSize() const { return FRoundSize; }
    void SetRoundSize(int Value);
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    void SetFont3D(TKELFont3D* Value);
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);

    bool Pressed() const { return FPressed; }
    bool MouseInside() const { return FMouseInside; }
    // Where the LED's 12 x 12 cell starts in the current state.
    TPoint LedPosition() const;

    void Dispatch(TMessage& Message) override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void SetState(bool Pressed, bool MouseInside, int PressOffset);

    TColor FBorderColor = clGray;
    TColor FLedNormal = clNavy;
    TColor FLedIn = clAqua;
    TColor FLedOut = clTeal;
    int FRoundSize = 20;
    std::unique_ptr<TKELFont3D> FFont3D;
    TKELBackgroundLink FBackground{this};
    bool FMouseInside = false;
    bool FPressed = false;
    int FPressOffset = 0;  // how far the LED and the caption move right and down
};

}  // namespace tamarin
