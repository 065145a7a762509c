#pragma once
// TKELDBDatePicker: the date picker bound to a date or date-time field.
//
// It always shows the current record's value (date 0 without a field); a
// read-only link only keeps it from writing. A date the user picks puts the
// dataset into edit mode and goes into the field: the picked date is kept
// across the record change that the edit sends, and a date-time field keeps
// its time of day. Leaving the picker updates the record; when that fails
// the picker takes the focus back and the error passes on.
#include <memory>

#include "foundation/KELClasses.h"
#include "host/data/FieldDataLink.h"
#include "host/stdctrls/DateTimePicker.h"

namespace tamarin {

class TKELDBDatePicker : public TDateTimePicker {
    TAMARIN_CLASS(TKELDBDatePicker, TDateTimePicker)
public:
    explicit TKELDBDatePicker(TComponent* AOwner);
    ~TKELDBDatePicker() override;
    TKELAbout* About() const { return FAbout.get(); }

    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    const std::string& DataField() const { return FDataLink->FieldName(); }
    void SetDataField(const std::string& Value) { FDataLink->SetFieldName(Value); }
    TField* Field() const { return FDataLink->Field(); }

    void Dispatch(TMessage& Message) override;

protected:
    void Change() override;

private:
    void DataChange();
    void UpdateField();

    std::unique_ptr<TKELAbout> FAbout;
    bool FCanModify = false;
    std::unique_ptr<TFieldDataLink> FDataLink;
};

}  // namespace tamarin
