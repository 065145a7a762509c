#pragma once
// The spin button and the spin edit.
//
// TKELCustomSpinButton is one square split by its diagonal from the
// bottom-left to the top-right corner: the upper-left triangle is the top
// part with an up arrow, the lower-right one the bottom part with a down
// arrow. Its four looks (TKELSpinButtonState) are drawn once into a strip of
// four images and copied from there; the strip is drawn again when the size
// or a colour changes. A left press shows the part under the mouse pressed;
// dragging off it shows no part pressed, dragging back shows it again, and
// only a left release over the pressed part fires that part's click.
//
// TKELCustomSpinEdit is an integer edit with a range (MinValue..MaxValue, not
// checked when both are equal), step sizes and a spin button at its right
// edge. Only signs and digits can be typed; leaving the edit puts a value
// outside the range back into it and replaces a text that is no number by
// the value it reads as. Steps saturate at the limits of Integer.
#include <cstdint>
#include <memory>

#include "foundation/KELControls.h"
#include "host/stdctrls/StdEdit.h"

namespace tamarin {

// No part pressed, the top part pressed, the bottom part pressed, disabled.
TAMARIN_ENUM(TKELSpinButtonState, sbUp, sbTopDown, sbBottomDown, sbDisabled)

class TKELCustomSpinButton : public TKELGraphicControl {
    TAMARIN_CLASS(TKELCustomSpinButton, TKELGraphicControl)
public:
    explicit TKELCustomSpinButton(TComponent* AOwner);
    ~TKELCustomSpinButton() override;

    // The face colour of the button, its own (not the parent's).
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor ArrowColor() const { return FArrowColor; }
    void SetArrowColor(TColor Value);

    TKELSpinButtonState State() const { return FState; }
    // Shows state s; at once when it is a new one.
    void SetDown(TKELSpinButtonState s);
    // The part (sbTopDown or sbBottomDown) that holds the client point.
    TKELSpinButtonState PartAt(int X, int Y) const;
    // The strip of the four looks, 4 x Width by Height once painted.
    const TBitmap& Glyphs() const { return *FGlyphs; }

    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnTopClick;
    TNotifyEvent OnBottomClick;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void BuildGlyphs();
    void DrawGlyph(TCanvas* c, TKELSpinButtonState s) const;
    void ShowState(TKELSpinButtonState s);
    bool Inside(int X, int Y) const { return X >= 0 && Y >= 0 && X < Width() && Y < Height(); }

    std::unique_ptr<TBitmap> FGlyphs;
    TKELSpinButtonState FState = sbUp;
    TKELSpinButtonState FLastDown = sbUp;
    bool FMouseDown = false;
    TColor FArrowColor = clBlack;
    TColor FColor = clBtnFace;
};

class TKELSpinButton : public TKELCustomSpinButton {
    TAMARIN_CLASS(TKELSpinButton, TKELCustomSpinButton)
public:
    explicit TKELSpinButton(TComponent* AOwner) : TKELCustomSpinButton(AOwner) {}
};

class TKELCustomSpinEdit : public TCustomEdit {
    TAMARIN_CLASS(TKELCustomSpinEdit, TCustomEdit)
public:
    explicit TKELCustomSpinEdit(TComponent* AOwner);
    ~TKELCustomSpinEdit() override;
    TKELAbout* About() const { return FAbout.get(); }

    // The number the text stands for; MinValue when the text is empty or no
    // Integer.
    int Value() const;
    // Shows Value put into the range.
    void SetValue(int Value);
    // A new maximum is taken only above MinValue, a new minimum only below
    // MaxValue; the value follows into the new range. While a form file is
    // read they are stored as they come and checked in Loaded.
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value) { SetInteger(0, Value); }
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value) { SetInteger(1, Value); }
    int LineSize() const { return FLineSize; }
    void SetLineSize(int Value) { SetInteger(2, Value); }
    int MultipleLineSize() const { return FMultipleLineSize; }
    void SetMultipleLineSize(int Value) { SetInteger(3, Value); }
    // Off: nothing can be typed, cut or pasted (the arrows still spin).
    bool CutandPaste() const { return FCutandPaste; }
    void SetCutandPaste(bool Value) { FCutandPaste = Value; }
    // The spin button's colours.
    TColor ButtonColor() const { return FButton ? FButton->Color() : clBtnFace; }
    void SetButtonColor(TColor Value) {
        if (FButton) FButton->SetColor(Value);
    }
    TColor ArrowColor() const { return FButton ? FButton->ArrowColor() : clBlack; }
    void SetArrowColor(TColor Value) {
        if (FButton) FButton->SetArrowColor(Value);
    }

    // The button and its holder, owned by the edit (nullptr once freed).
    TKELCustomSpinButton* Button() const { return FButton; }
    TWinControl* ButtonPanel() const { return FButtonPanel; }

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Loaded() override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The button's clicks: one LineSize up or down, a beep when read-only.
    virtual void UpClick(TObject* Sender);
    virtual void DownClick(TObject* Sender);
    // Signs, digits and control characters; with CutandPaste off only the
    // control characters below space other than backspace.
    virtual bool IsValidChar(char32_t Key);
    // Value put into the range (unchanged when MinValue equals MaxValue).
    int CheckValue(int NewValue) const;
    // Value + delta, saturated at the limits of Integer, then put into the range.
    void StepBy(std::int64_t delta);

    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    TSize ReservedSpace() override;

private:
    void SetInteger(int Index, int Value);
    // The text's height plus a quarter of the smaller of the system font's
    // and the edit font's, plus four border widths.
    int MinHeight();
    // Grows the edit to MinHeight when it is lower, then puts the button
    // square at the right edge inside the border.
    void LayoutButton();

    std::unique_ptr<TKELAbout> FAbout;
    int FMinValue = 0;
    int FMaxValue = 100;
    int FLineSize = 1;
    int FMultipleLineSize = 10;
    bool FCutandPaste = true;
    TWinControl* FButtonPanel = nullptr;
    TKELCustomSpinButton* FButton = nullptr;
};

class TKELSpinEdit : public TKELCustomSpinEdit {
    TAMARIN_CLASS(TKELSpinEdit, TKELCustomSpinEdit)
public:
    explicit TKELSpinEdit(TComponent* AOwner) : TKELCustomSpinEdit(AOwner) {}
};

}  // namespace tamarin
