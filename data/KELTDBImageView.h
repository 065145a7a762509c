#pragma once
// TKELDBImageView: an action component whose Execute shows a picture field
// of the current record in a modal window, TKELImageViewForm ("DB Image
// Viewer"). TKELDBImage is the picture in it: an image that shows a graphic
// field's PNG or BMP bytes (nothing for NULL or bytes it cannot read).
#include <memory>
#include <string>

#include "data/KELDBViewForm.h"
#include "foundation/KELClasses.h"
#include "host/data/FieldDataLink.h"
#include "host/stdctrls/ExtImage.h"

namespace tamarin {

class TKELDBImage : public TImage {
    TAMARIN_CLASS(TKELDBImage, TImage)
public:
    explicit TKELDBImage(TComponent* AOwner);
    ~TKELDBImage() override;
    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    const std::string& DataField() const { return FDataLink->FieldName(); }
    void SetDataField(const std::string& Value) { FDataLink->SetFieldName(Value); }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void DataChange();
    std::unique_ptr<TFieldDataLink> FDataLink;
};

class TKELImageViewForm : public TKELDBViewForm {
    TAMARIN_CLASS(TKELImageViewForm, TKELDBViewForm)
public:
    explicit TKELImageViewForm(TComponent* AOwner);
    TKELDBImage* Image = nullptr;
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

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::string FFormCaption;
    std::unique_ptr<TFieldDataLink> FDataLink;
    TKELImageViewForm* FForm = nullptr;
};

}  // namespace tamarin
