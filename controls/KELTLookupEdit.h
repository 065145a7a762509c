#pragma once
// The lookup edit: a single-line masked edit with a small lookup button
// inside its right end. The button, or the ClickKey shortcut, focuses the
// edit and fires OnButtonClick, after a Yes to LookupButton.ConfirmMessage
// when LookupButton.ConfirmOnPress is set. A read-only edit still looks up
// while ReadonlyClickable is set; without it the button and the key do
// nothing, and entering the edit selects nothing. Cut and paste work only
// in an edit that is neither read-only nor kept from direct input
// (ReadonlyClickable off).
//
// The edit takes every key: Enter and Escape reach it as characters and go
// on to the form once as CM_DIALOGKEY (the default and cancel buttons
// answer), Enter without being typed. The edit never gets lower than
// MinEditHeight (outside loading); the button is 2 x font size + 1 pixels
// wide and as high as the inside of the border.
#include <memory>

#include "foundation/KELButtonDetails.h"
#include "foundation/KELClasses.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/MaskEdit.h"
#include "host/vcl/Menus.h"

namespace tamarin {

class TKELCustomLookupEdit : public TCustomMaskEdit {
    TAMARIN_CLASS(TKELCustomLookupEdit, TCustomMaskEdit)
public:
    explicit TKELCustomLookupEdit(TComponent* AOwner);
    ~TKELCustomLookupEdit() override;

    TKELAbout* About() const { return FAbout.get(); }
    TKELButtonDetails* LookupButton() const { return FButtonDetails.get(); }
    // Copies the given details and recreates the window.
    void SetBInfo(TKELButtonDetails* Value);
    TShortCut ClickKey() const { return FClickKey; }
    void SetClickKey(TShortCut Value) { FClickKey = Value; }
    virtual bool Readonly() const { return FReadonly; }
    virtual void SetReadonly(bool Value);
    bool ReadonlyClickable() const { return FReadonlyClickable; }
    void SetDirectInput(bool Value) { FReadonlyClickable = Value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    // The lookup button, owned by the edit.
    TSpeedButton* Button() const { return FButton; }
    // Selects the whole text, only while ReadonlyClickable is set.
    void SelectAll();
    // The least height that shows the text whole.
    int MinEditHeight();

    void Invalidate() override;
    void Loaded() override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    TNotifyEvent OnButtonClick;

protected:
    // The confirmation when asked for, then OnButtonClick.
    virtual void ButtonClick();
    // Whether a press of the button or the shortcut looks up.
    virtual bool ClickAllowed() const { return !FReadonly || FReadonlyClickable; }
    // Where a lookup puts the focus first.
    virtual void FocusForClick();
    // Whether cut and paste may change the text.
    virtual bool ClipboardAllowed() const { return FReadonlyClickable && !FReadonly; }
    // The alignment style of the window (ES_LEFT, ES_RIGHT or ES_CENTER).
    virtual DWORD AlignmentStyle() const;
    void LookupClick(TObject* Sender);
    void UpdateEditRect();

    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    TSize ReservedSpace() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The own read-only flag; the data-aware edit keeps its copy here.
    bool FReadonly = false;

private:
    void MirrorDetails(bool withGlyph);
    void PlaceButton();
    void Resized();

    std::unique_ptr<TKELAbout> FAbout;
    TSpeedButton* FButton = nullptr;
    std::unique_ptr<TKELButtonDetails> FButtonDetails;
    TShortCut FClickKey = 0;
    bool FReadonlyClickable = true;
    TAlignment FAlignment = taLeftJustify;
    bool FGrowing = false;
};

class TKELLookupEdit : public TKELCustomLookupEdit {
    TAMARIN_CLASS(TKELLookupEdit, TKELCustomLookupEdit)
public:
    explicit TKELLookupEdit(TComponent* AOwner) : TKELCustomLookupEdit(AOwner) {}
};

}  // namespace tamarin
