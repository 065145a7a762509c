#pragma once
// TDBText: a label showing the display text of one field of the current
// record (its own name at design time without a field, nothing at run
// time). It does not size itself to the text unless AutoSize is set.
#include "host/data/FieldDataLink.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin {

class TDBText : public TCustomLabel {
    TAMARIN_CLASS(TDBText, TCustomLabel)
public:
    explicit TDBText(TComponent* AOwner);
    ~TDBText() override;

    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* value) { FDataLink.SetDataSource(value); }
    const std::string& DataField() const { return FDataLink.FieldName(); }
    void SetDataField(const std::string& value) { FDataLink.SetFieldName(value); }
    TField* Field() const { return FDataLink.Field(); }

    void Dispatch(TMessage& Message) override;

protected:
    std::string GetLabelText() const override;

private:
    void DataChange();
    TFieldDataLink FDataLink;
};

}  // namespace tamarin
