#pragma once
// TKELDBCustomSpinEdit: the library's integer spin edit bound to a field.
//
// It shows the field's value and writes its text back when the record is
// updated (on leaving the control, or before a post); an empty text writes
// NULL. Typing, cutting and pasting first ask the link to edit the record;
// where it cannot, the key is refused with a beep. The spin button and the
// arrow keys step only while the dataset is already editing (they never
// start an edit themselves); Page Up and Page Down ask the link to edit
// first, and beep when it cannot.
//
// Reading Value never writes anything: an empty text (a NULL field) reads as
// MinValue but stays empty, so tabbing through a NULL field changes nothing.
// Leaving the control puts a value outside the range back into it only
// while the record is being edited.
#include <memory>

#include "controls/KELTSpinEdit.h"
#include "host/data/FieldDataLink.h"

namespace tamarin {

class TKELDBCustomSpinEdit : public TKELCustomSpinEdit {
    TAMARIN_CLASS(TKELDBCustomSpinEdit, TKELCustomSpinEdit)
public:
    explicit TKELDBCustomSpinEdit(TComponent* AOwner);
    ~TKELDBCustomSpinEdit() override;

    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    const std::string& DataField() const { return FDataLink->FieldName(); }
    void SetDataField(const std::string& Value) { FDataLink->SetFieldName(Value); }
    TField* Field() const { return FDataLink->Field(); }
    TFieldDataLink* DataLink() const { return FDataLink.get(); }

    void Dispatch(TMessage& Message) override;

protected:
    void UpClick(TObject* Sender) override;
    void DownClick(TObject* Sender) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void Change() override;

private:
    // The dataset is editing and the control may write.
    bool CanStep() const;
    void DataChange();
    void UpdateData();

    std::unique_ptr<TFieldDataLink> FDataLink;
    bool FShowingField = false;
};

}  // namespace tamarin
