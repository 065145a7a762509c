#pragma once
// TCustomMaskEdit and TMaskEdit: an edit whose text follows an edit mask
// (host/stdctrls/MaskUtils.h). With a mask the keys drive a TMaskEditModel: the
// edit text holds one character per mask position, typing overwrites (the
// character at the caret is shown selected: the overwrite look), literals
// are never typed over or deleted, and a character that fits nowhere beeps.
// Without a mask it is a plain edit.
//
// Text is the value (literals only with the save flag, blanks as spaces);
// EditText is the text as shown. ValidateEdit raises EDBEditError when a
// required position is blank and puts the caret there; leaving the control
// (CM_EXIT) validates, and a failed validation keeps the focus in the edit.
// Escape while modified puts back the text the edit had when it was entered.
#include "host/stdctrls/MaskUtils.h"
#include "host/stdctrls/StdEdit.h"

namespace tamarin {

class TCustomMaskEdit : public TCustomEdit {
    TAMARIN_CLASS(TCustomMaskEdit, TCustomEdit)
public:
    explicit TCustomMaskEdit(TComponent* AOwner);

    const std::string& EditMask() const { return FModel.EditMask(); }
    void SetEditMask(const std::string& value);
    std::string EditText() const;
    void SetEditText(const std::string& value);
    bool IsMasked() const { return FModel.IsMasked(); }
    // The masked caret position (the character it overwrites).
    int MaskCaretPos() const { return FModel.CaretPos(); }
    virtual void ValidateEdit();
    // Puts back the text of entry.
    void Reset();
    const TMaskEditModel& Model() const { return FModel; }

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    std::string GetText() const override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    // Whether the text may change now (read-only edits say no); a data-aware
    // descendant puts its data into edit mode here.
    virtual bool EditCanModify();
    void ShowModel(bool fireChange);
    void SelectionSetFromCode() override;

private:
    bool MaskKey(TMessage& m);
    TMaskEditModel FModel;
    std::string FEntryText;
    bool FValidating = false;
    bool FShowing = false;
};

class TMaskEdit : public TCustomMaskEdit {
    TAMARIN_CLASS(TMaskEdit, TCustomMaskEdit)
public:
    explicit TMaskEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {}
};

}  // namespace tamarin
