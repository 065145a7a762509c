#pragma once
// TKELRoundButton: a windowless circular button with a one-pixel circular
// bevel, a centred glyph and an optional shared background inside the
// circle; outside the circle the parent shows. Only the circle reacts to
// the mouse, with any of its buttons, and the button follows the pointer in
// and out of the circle while a button is held.
#include <memory>

#include "foundation/KELControls.h"

namespace tamarin {

class TKELRoundButton : public TKELGraphicControl {
    TAMARIN_CLASS(TKELRoundButton, TKELGraphicControl)
public:
    explicit TKELRoundButton(TComponent* AOwner);
    ~TKELRoundButton() override;

    // btNormal: a black outline; btInset: a sunken ring.
    TKELButtonType ButtonType() const { return FButtonType; }
    void SetButtonType(TKELButtonType Value);
    TBitmap* Bitmap() const { return FBitmap.get(); }
    // Copies Value into the owned glyph.
    void SetBitmap(TBitmap* Value);
    // The key colour of the face composition: where the parent's pixels
    // under the button have it, the face shows through them.
    TColor UnUsedColor() const { return FUnUsedColor; }
    void SetUnUsedColor(TColor Value);
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);

    // Published, and never raised: the button handles the mouse itself.
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;

    // Inside the circle of radius (Width div 2) - 1 around the centre; the
    // distance is rounded with halves to even.
    bool IsInsideButton(int X, int Y) const;
    bool Pressed() const { return FPressed; }
    bool Tracking() const { return FTracking; }

    // Only the release inside the circle clicks (MouseUp).
    void Click() override {}

protected:
    void Paint() override;
    // The circular bevel alone, on the control's canvas.
    void PaintButton();
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    // Shows the bevel for FPressed at once, or asks for a paint.
    void ShowPressed(bool Value);

    std::unique_ptr<TBitmap> FBitmap;
    TKELBackgroundLink FBackground{this};
    TKELButtonType FButtonType = btNormal;
    TColor FUnUsedColor = clLime;
    bool FPressed = false;
    bool FTracking = false;
};

}  // namespace tamarin
