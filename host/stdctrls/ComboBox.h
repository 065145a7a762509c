#pragma once
// TCustomComboBox / TComboBox: a one-line field with a list of choices.
//
// Styles: csDropDown (an editable field and a drop button), csDropDownList
// (the chosen item shown read-only, highlighted while focused), csSimple
// (the field over a list that is always shown), and the owner-drawn
// csOwnerDrawFixed / csOwnerDrawVariable (drop-down lists whose items, and
// the chosen one in the field with odComboBoxEdit, OnDrawItem draws).
//
// The drop-down list is a pop-up top-level window (WS_POPUP, topmost, not
// activating) below the control, DropDownCount rows high, holding the mouse
// capture while open. A click on an item or Return chooses the highlighted
// item; Escape, a click outside and the loss of focus close it without a
// choice. Alt+Down, Alt+Up and F4 open and close it; Up and Down change the
// chosen item in place while it is closed.
//
// Events: OnDropDown before the list opens, OnCloseUp after it closed;
// a choice by the user sets Text, then fires OnClick and OnSelect (OnChange
// when no OnSelect is assigned, as classically); editing the field fires
// OnChange. Changes made from code fire nothing.
#include <memory>
#include <string>

#include "host/stdctrls/ListBox.h"

namespace tamarin {

TAMARIN_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable)

class TCustomComboBox;

// The list of a combo box: a pop-up window, or for csSimple a child below the field.
class TComboListBox : public TCustomListBox {
    TAMARIN_CLASS(TComboListBox, TCustomListBox)
public:
    TComboListBox(TComponent* AOwner, TCustomComboBox* combo);
    void Dispatch(TMessage& Message) override;
    bool Popup() const { return FPopup; }
    void SetPopup(bool value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
    void MeasureItem(int Index, int& Height) override;
    void SelectionChangedByUser() override;
    int BorderSize() const override { return FPopup ? 1 : TCustomListBox::BorderSize(); }
    void PaintBorder(TCanvas* canvas, const TRect& client) override;

private:
    TCustomComboBox* FCombo;
    bool FPopup = true;
    bool FReleasingBar = false;  // the bar gives the capture back while the list stays open
};

class TCustomComboBox : public TCustomControl {
    TAMARIN_CLASS(TCustomComboBox, TCustomControl)
public:
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;

    TStrings* Items() const { return FList->Items(); }
    void SetItems(TStrings* value) { FList->Items()->Assign(value); }
    void Clear();
    // While the list is open, the item chosen before it opened.
    int ItemIndex() const { return FDropped ? FChosen : FList->ItemIndex(); }
    void SetItemIndex(int value);
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    bool Sorted() const { return FList->Sorted(); }
    void SetSorted(bool value) { FList->SetSorted(value); }
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value) { FDropDownCount = value > 0 ? value : 1; }
    // The height of the list's items (owner-draw styles: as set; otherwise
    // the font's text height).
    int ItemHeight() const;
    void SetItemHeight(int value);
    int FixedItemHeight() const { return FList->FixedItemHeight(); }
    // The most characters the user may type (0: no limit); text set from
    // code is never cut.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value) { FMaxLength = value > 0 ? value : 0; }

    // The field's selection (editable styles), in bytes of Text.
    int SelStart() const { return FSelStart; }
    int SelLength() const { return FSelLength; }
    void SetSelStart(int value);
    void SetSelLength(int value);
    std::string SelText() const;
    void SelectAll();

    bool DroppedDown() const { return FDropped; }
    void SetDroppedDown(bool value);
    // The pop-up list (or the csSimple list), for callers that look at it.
    TComboListBox* ListBox() const { return FList; }
    TCanvas* Canvas() const { return TCustomControl::Canvas(); }
    // Where the field, the drop button and (csSimple) the list lie.
    TRect EditRect() const;
    TRect ButtonRect() const;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void Dispatch(TMessage& Message) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Loaded() override;
    // The list is the combo's own part, never streamed.
    void GetChildren(const std::function<void(TComponent*)>&, TComponent*) const override {}

protected:
    friend class TComboListBox;
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Resize() override;
    std::string GetText() const override { return FEditText; }
    // Draws an item of the list (on the list's DC) or, with odComboBoxEdit,
    // the chosen item in the field; the default calls OnDrawItem for the
    // owner-draw styles and otherwise fills Rect and writes the text.
    virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
    virtual void MeasureItem(int Index, int& Height);
    virtual void Change();
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();

private:
    bool Editable() const { return FStyle == csDropDown || FStyle == csSimple; }
    bool OwnerDraw() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
    int FieldHeight() const;
    int FontHeight() const;
    void SyncList();
    void PlaceSimpleList();
    // The list's choice, made by the user.
    void ChooseByUser(int index, bool changed);
    void CloseList(bool choose);
    void SetEditText(const std::string& text);  // stores Text without events
    void EditKey(WORD key, TShiftState shift);
    void EditInsert(const std::string& text);
    int CaretFromX(int x);
    void PaintField(TCanvas* canvas);
    void PaintButton(TCanvas* canvas);

    TComboListBox* FList = nullptr;
    TComboBoxStyle FStyle = csDropDown;
    std::string FEditText;
    int FSelStart = 0, FSelLength = 0;
    int FMaxLength = 0;
    int FDropDownCount = 8;
    bool FDropped = false;
    int FChosen = -1;  // ItemIndex when the list opened
    bool FButtonDown = false;
    bool FSettingText = false;
    mutable int FFontHeight = 0;
};

class TComboBox : public TCustomComboBox {
    TAMARIN_CLASS(TComboBox, TCustomComboBox)
public:
    using TCustomComboBox::TCustomComboBox;
};

}  // namespace tamarin
