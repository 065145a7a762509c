#pragma once
// TDBEdit: an edit (with the field's edit mask) showing and editing one
// field of the current record through a field link (see DBEditing.h).
// ReadOnly is the link's: a read-only edit never puts its dataset into an
// edit state.
#include <memory>

#include "host/dbctrls/DBEditing.h"
#include "host/stdctrls/MaskEdit.h"

namespace tamarin {

class TDBEdit : public TCustomMaskEdit {
    TAMARIN_CLASS(TDBEdit, TCustomMaskEdit)
public:
    explicit TDBEdit(TComponent* AOwner);
    ~TDBEdit() override;

    TDataSource* DataSource() const { return FEditing->DataSource(); }
    void SetDataSource(TDataSource* value) { FEditing->SetDataSource(value); }
    const std::string& DataField() const { return FEditing->DataField(); }
    void SetDataField(const std::string& value) { FEditing->SetDataField(value); }
    TField* Field() const { return FEditing->Field(); }
    bool ReadOnly() const { return FEditing->ReadOnly(); }
    void SetReadOnly(bool value) { FEditing->SetReadOnly(value); }

    void Dispatch(TMessage& Message) override;

protected:
    void Change() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    bool EditCanModify() override;

private:
    std::unique_ptr<TDBEditing> FEditing;
};

}  // namespace tamarin
