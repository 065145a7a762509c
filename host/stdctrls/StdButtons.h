#pragma once
// The standard windowed buttons: TButton (push button with Default, Cancel
// and ModalResult), TCheckBox (two or three states), TRadioButton (one of
// the buttons of its parent) and TRadioGroup (a framed group of radio
// buttons made from a string list), all drawn in the classic look.
//
// TButtonControl holds what they share: the pressed look while the left
// button is held inside (or Space is held), the action when it is released
// there, focus on click, and the caption drawn plain or embossed.
#include <memory>
#include <vector>

#include "host/core/Strings.h"
#include "host/vcl/CustomControl.h"
#include "host/vcl/Forms.h"

namespace tamarin {

TAMARIN_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)

// Draws text with DrawText flags in the canvas's font and a clear brush: in
// clBtnText, or embossed (clBtnHighlight one pixel down-right under
// clBtnShadow) when not enabled. DT_CALCRECT measures into r instead.
void DrawButtonText(TCanvas* canvas, const std::string& text, TRect& r, unsigned format, bool enabled);
// The height of a line of text in font.
int FontTextHeight(TFont* font);

class TButtonControl : public TCustomControl {
    TAMARIN_CLASS(TButtonControl, TCustomControl)
public:
    explicit TButtonControl(TComponent* AOwner);
    void Dispatch(TMessage& Message) override;

    // True while the button is drawn pushed in: the left button went down on
    // it and the mouse is inside, or Space is held while it has the focus.
    bool Pressed() const { return FSpaceDown || (FMouseDown && FMouseInside); }

protected:
    // What releasing the mouse inside, or Space, does: TButton clicks,
    // TCheckBox toggles, TRadioButton gets checked.
    virtual void Activate() = 0;
    // What the caption's accelerator (Alt+letter, CM_DIALOGCHAR) does; the
    // control is enabled and visible. Activate by default.
    virtual void AcceleratorPressed() { Activate(); }
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyUp(WORD& Key, TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;
    // The caption through DrawButtonText in the control's font.
    void DrawCaption(TRect& r, unsigned format);

private:
    void SetPressState(bool mouseDown, bool inside, bool spaceDown);
    bool FMouseDown = false, FMouseInside = false, FSpaceDown = false;
};

class TButton : public TButtonControl {
    TAMARIN_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* AOwner);

    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    // The button Return clicks: this one when it has the focus, or when it is
    // the Default button and no other button has the focus. It shows the
    // black default frame.
    bool IsActive() const;

    // Sets the parent form's ModalResult to ModalResult (when not mrNone),
    // then calls OnClick.
    void Click() override;
    void Dispatch(TMessage& Message) override;

protected:
    void Activate() override { Click(); }
    void Paint() override;
    // The face inside the frames; TBitBtn draws a glyph there too.
    virtual void PaintFace(TRect face, bool pressed);

private:
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

// The pieces check boxes and radio buttons share: the box at one side,
// the caption beside it with the focus rectangle around it.
class TBoxButton : public TButtonControl {
    TAMARIN_CLASS(TBoxButton, TButtonControl)
public:
    explicit TBoxButton(TComponent* AOwner);
    // taRightJustify (the default): the box at the left, the caption to its
    // right; taLeftJustify: the caption at the left, the box at the right.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // Where the box and the caption go in the client area.
    TRect BoxRect() const;
    TRect CaptionRect();

protected:
    void AcceleratorPressed() override;
    void Paint() override;
    virtual void PaintBox(const TRect& box) = 0;
    static constexpr int kBoxSize = 13;

private:
    TAlignment FAlignment = taRightJustify;
};

// The classic 13x13 check box square at box: a sunken edge round clWindow
// (clBtnFace with faceInside) and, when checked, the mark of seven columns
// of three pixels falling from (3,5) to (5,7) and rising to (9,3), in
// clWindowText (clBtnShadow when faded).
void DrawCheckBox(TCanvas* canvas, const TRect& box, bool checked, bool faded, bool faceInside);

class TCheckBox : public TBoxButton {
    TAMARIN_CLASS(TCheckBox, TBoxButton)
public:
    explicit TCheckBox(TComponent* AOwner);

    TCheckBoxState State() const { return FState; }
    // A change calls Click (OnClick), as a change by the user does.
    void SetState(TCheckBoxState value);
    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }
    // The user's step: unchecked, then grayed (when allowed), checked, unchecked.
    void Toggle();
    void Dispatch(TMessage& Message) override;

protected:
    void Activate() override { Toggle(); }
    void PaintBox(const TRect& box) override;

private:
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
};

class TRadioButton : public TBoxButton {
    TAMARIN_CLASS(TRadioButton, TBoxButton)
public:
    explicit TRadioButton(TComponent* AOwner);

    bool Checked() const { return FChecked; }
    // Checking unchecks the other radio buttons of the same parent and calls
    // Click (OnClick). Only the checked button of a group is a tab stop.
    void SetChecked(bool value);
    void Dispatch(TMessage& Message) override;

protected:
    void Activate() override { SetChecked(true); }
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void PaintBox(const TRect& box) override;

private:
    bool FChecked = false;
};

// A framed group of radio buttons, one per line of Items, laid out in
// Columns. The buttons are internal children (owned by the group, never
// streamed). OnClick reports a change of ItemIndex made by the user.
class TRadioGroup : public TCustomControl {
    TAMARIN_CLASS(TRadioGroup, TCustomControl)
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* value) { FItems->Assign(value); }
    // -1 for none; values outside Items are clamped to -1 .. Count - 1.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    // 1..16.
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    int ButtonCount() const { return int(FButtons.size()); }
    TRadioButton* Buttons(int index) const { return FButtons.at(std::size_t(index)); }

    void Loaded() override;
    void Dispatch(TMessage& Message) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    void Paint() override;

private:
    void ItemsChanged(TObject*);
    void UpdateButtons();
    void ArrangeButtons();
    void ButtonClicked(TRadioButton* button);

    std::unique_ptr<TStringList> FItems;
    std::vector<TRadioButton*> FButtons;
    int FItemIndex = -1;
    int FColumns = 1;
    bool FUpdating = false;
};

}  // namespace tamarin
