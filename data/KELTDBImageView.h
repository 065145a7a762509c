#pragma once
// TKELDBImageView: an action component whose Execute shows a picture field
// of the current record in a modal window, TKELImageViewForm ("DB Image
// Viewer"). The picture in it is a read-only TDBImage.
#include <memory>
#include <string>

#include "data/KELDBViewForm.h"
#include "foundation/KELClasses.h"
#include "host/data/FieldDataLink.h"
#include "host/dbctrls/DBImage.h"

namespace tamarin {

class TKELImageViewForm : public TKELDBViewForm {
    TAMARIN_CLASS(TKELImageViewForm, TKELDBViewForm)
public:
    explicit TKELImageViewForm(TComponent* AOwner);
    TDBImage* Image = nullptr;
};

class TKELDBImageView : public TKELExecComponent {
    TAMARIN_CLASS(TKELDBImageView, TKELExecComponent)
public:
    explicit TKELDBImageView(TComponent* AOwner);
    ~TKELDBImageView() override;

    bool Execute() override;

    const std::string& FormCaption() const { return FFormCaption; }
    void SetFormCaption(const std::string& Value) { FFormCaption = Value; }
    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    const std::string& DataField() const { return FDataLink->FieldName(); }
    void SetDataField(const std::string& Value) { FDataLink->SetFieldName(Value); }

    // The window while Execute shows it (nullptr otherwise).
    TKELImageViewForm* Form() const { return FForm; }

private:
    std::string FFormCaption;
    std::unique_ptr<TFieldDataLink> FDataLink;
    TKELImageViewForm* FForm = nullptr;
};

}  // namespace tamarin
