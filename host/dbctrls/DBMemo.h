#pragma once
// TDBMemo: a memo showing and editing one field of the current record
// through a field link (see DBEditing.h). A memo field shows its text (not
// the "(MEMO)" marker a grid shows); any other field its text as an edit
// would.
#include <memory>

#include "host/dbctrls/DBEditing.h"
#include "host/stdctrls/Memo.h"

namespace tamarin {

class TDBMemo : public TCustomMemo {
    TAMARIN_CLASS(TDBMemo, TCustomMemo)
public:
    explicit TDBMemo(TComponent* AOwner);
    ~TDBMemo() override;

    TDataSource* DataSource() const { return FEditing->DataSource(); }
    void SetDataSource(TDataSource* value) { FEditing->SetDataSource(value); }
    const std::string& DataField() const { return FEditing->DataField(); }
    void SetDataField(const std::string& value) { FEditing->SetDataField(value); }
    TField* Field() const { return FEditing->Field(); }
    bool ReadOnly() const { return FEditing->ReadOnly(); }
    void SetReadOnly(bool value) { FEditing->SetReadOnly(value); }
    TFieldDataLink& DataLink() { return FEditing->Link(); }

    void Dispatch(TMessage& Message) override;

protected:
    void Change() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;

private:
    std::unique_ptr<TDBEditing> FEditing;
};

}  // namespace tamarin
