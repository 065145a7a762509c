#pragma once
// TKELCheckbox and TKELRadiobutton: windowed, focusable selection controls
// drawn by the library. Each draws a 12 x 12 indicator at its left edge in
// one of three looks (bCorvo: a flat box or diamond, bNormal: a classic
// sunken box or circle, bButton: the whole control as a push button), then
// its caption with a three-dimensional text painter, over the base of its
// background, with a focus rectangle around the caption while focused.
//
// OnClick tells a change of the state, once and after it: the control
// raises it from the State or Checked setter, never for the release of the
// mouse button itself.
#include <memory>
#include <string>

#include "foundation/KELControls.h"
#include "host/stdctrls/StdButtons.h"
#include "render/KELFont3D.h"
#include "render/KELFrame.h"

namespace tamarin {

// What the check box and the radio button share: the indicator's colours
// and geometry, the caption, the pressed flag and the focus handling.
class TKELSelectionButton : public TKELCustomControl {
    TAMARIN_CLASS(TKELSelectionButton, TKELCustomControl)
public:
    explicit TKELSelectionButton(TComponent* AOwner);
    ~TKELSelectionButton() override;

    std::string Caption() const { return Text(); }
    // Stores a new text; repaints in every case.
    void SetCaption(const std::string& Value);
    TColor CheckMarkColor() const { return FCheckMarkColor; }
    void SetCheckMarkColor(TColor Value);
    TColor CheckBoxColor() const { return FCheckBoxColor; }
    void SetCheckBoxColor(TColor Value);
    // Leaves the inside of the indicator unfilled, so the base shows there.
    bool TransparentCheckbox() const { return FTransparentCheckbox; }
    void SetTransparentCheckbox(bool Value);
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    // Copies Value's settings into the owned painter.
    void SetFont3D(TKELFont3D* Value);
    TKELButtonTypeB ButtonType() const { return FButtonType; }
    // Held down by the mouse or the space bar.
    bool Down() const { return FDown; }
    virtual void SetDown(bool Value) = 0;

    // Whether the focus rectangle shows.
    bool FocusShown() const { return FFocused; }
    // The indicator's top edge: (Height div 2) - 6.
    int IndicatorTop() const { return Height() / 2 - 6; }

protected:
    static constexpr int IndicatorLeft = 1;
    static constexpr int IndicatorRight = 13;
    static constexpr int CaptionLeft = IndicatorRight + 5;

    TKELFrame* IndicatorFrame() const { return FFrame.get(); }
    // Writes the caption with the 3D painter and gives back the rectangle
    // the focus rectangle goes around.
    TRect WriteCaption();
    // The focus rectangle around r, while focused.
    void DrawFocus(const TRect& r);
    // The change a release inside or the space bar makes.
    virtual void Choose() = 0;
    // Inside as the mouse handling counts it: edges included.
    bool IsInside(int X, int Y) const { return X >= 0 && X <= Width() && Y >= 0 && Y <= Height(); }

    void DoEnter() override;
    void DoExit() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;

    TKELButtonTypeB FButtonType = bCorvo;
    bool FDown = false;

private:
    std::unique_ptr<TKELFont3D> FFont3D;
    std::unique_ptr<TKELFrame> FFrame;
    TColor FCheckMarkColor = clBlack;
    TColor FCheckBoxColor = clWhite;
    bool FTransparentCheckbox = false;
    bool FFocused = false;
};

class TKELCheckbox : public TKELSelectionButton {
    TAMARIN_CLASS(TKELCheckbox, TKELSelectionButton)
public:
    explicit TKELCheckbox(TComponent* AOwner);

    TCheckBoxState State() const { return FState; }
    // A change repaints and raises OnClick.
    void SetState(TCheckBoxState Value);
    bool Checked() const { return FState == cbChecked; }
    // Changes nothing while the box is greyed.
    void SetChecked(bool Value);
    // Recreates the window.
    void SetButtonType(TKELButtonTypeB Value);
    // Stores only: the box shows the flag at its next paint.
    void SetDown(bool Value) override;

protected:
    void Paint() override;
    void Choose() override;
    void KeyUp(WORD& Key, TShiftState Shift) override;

private:
    void DrawMark(int T);

    TCheckBoxState FState = cbUnchecked;
};

// Radio buttons of one parent with the same GroupIndex form a group: checking
// one unchecks the others, which raise no event. The checked one is the
// group's tab stop, and the focus checks the button it moves onto.
class TKELRadiobutton : public TKELSelectionButton {
    TAMARIN_CLASS(TKELRadiobutton, TKELSelectionButton)
public:
    explicit TKELRadiobutton(TComponent* AOwner);

    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    int GroupIndex() const { return FGroupIndex; }
    // 0 to 255; other values are ignored.
    void SetGroupIndex(int Value);
    void SetButtonType(TKELButtonTypeB Value);
    void SetDown(bool Value) override;

protected:
    void Paint() override;
    void Choose() override;
    void DoEnter() override;
    void KeyUp(WORD& Key, TShiftState Shift) override;

private:
    void DrawDiamond(int T);
    void DrawCircle(int T);

    bool FChecked = false;
    int FGroupIndex = 0;
};

}  // namespace tamarin
