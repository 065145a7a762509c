#pragma once
// TKELDBLookupedit: the lookup edit (controls/KELTLookupEdit.h) showing and
// editing one field of a dataset through a data source. Typing, Backspace,
// Delete, Shift+Insert, Ctrl+V and Ctrl+X put the dataset into edit mode; a
// character the field refuses (TField::IsValidChar of the code point) is
// dropped with a beep; Escape undoes
// the edit of the field and still reaches the form. Leaving the edit writes
// the text into the field; a failing write keeps the focus in the edit,
// selects its text and passes the exception on. While unfocused, a field
// aligned right or centred shows its text so, clear of the button.
#include <memory>

#include "controls/KELTLookupEdit.h"
#include "host/data/FieldDataLink.h"

namespace tamarin {

class TDataSource;
class TField;

class TKELDBLookupedit : public TKELCustomLookupEdit {
    TAMARIN_CLASS(TKELDBLookupedit, TKELCustomLookupEdit)
public:
    explicit TKELDBLookupedit(TComponent* AOwner);
    ~TKELDBLookupedit() override;

    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    const std::string& DataField() const { return FDataLink->FieldName(); }
    void SetDataField(const std::string& Value) { FDataLink->SetFieldName(Value); }
    // The link's read-only state.
    bool Readonly() const override { return FDataLink->ReadOnly(); }
    void SetReadonly(bool Value) override;
    TField* Field() const { return FDataLink->Field(); }
    TFieldDataLink* DataLink() const { return FDataLink.get(); }
    // Whether the edit holds the focus as far as its field is concerned.
    bool FocusedState() const { return FFocused; }

    // Drops the edit of the field and selects the text.
    void Reset();
    void Dispatch(TMessage& Message) override;

protected:
    void Change() override;
    bool EditCanModify() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void FocusForClick() override { SetFocusedState(true); }
    bool ClipboardAllowed() const override { return ReadonlyClickable() && !FDataLink->ReadOnly(); }
    DWORD AlignmentStyle() const override;

private:
    void DataChange(TObject* Sender);
    void EditingChange(TObject* Sender);
    void UpdateData(TObject* Sender);
    void SetFocusedState(bool Value);
    void ShowAlignment();

    TAlignment FFieldAlignment = taLeftJustify;
    std::unique_ptr<TFieldDataLink> FDataLink;
    bool FFocused = false;
    bool FShowingField = false;
};

}  // namespace tamarin
