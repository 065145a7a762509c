#pragma once
// TDBListBox: a list of choices for one field of the current record. The
// item equal to the field's text (ignoring case) is selected, none when no
// item is. A selection by the user first asks the field link for an edit
// state and is refused (left as it was) when the dataset cannot be edited;
// the chosen item's text goes into the field when the record is written or
// the list is left.
#include "host/data/FieldDataLink.h"
#include "host/stdctrls/ListBox.h"

namespace tamarin {

class TDBListBox : public TCustomListBox {
    TAMARIN_CLASS(TDBListBox, TCustomListBox)
public:
    explicit TDBListBox(TComponent* AOwner);
    ~TDBListBox() override;

    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* value) { FDataLink.SetDataSource(value); }
    const std::string& DataField() const { return FDataLink.FieldName(); }
    void SetDataField(const std::string& value) { FDataLink.SetFieldName(value); }
    TField* Field() const { return FDataLink.Field(); }
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool value) { FDataLink.SetReadOnly(value); }

    void Dispatch(TMessage& Message) override;

protected:
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void SelectionChangedByUser() override;

private:
    void DataChange();
    void UpdateData();
    TFieldDataLink FDataLink;
};

}  // namespace tamarin
