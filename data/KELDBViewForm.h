#pragma once
// What the two field viewers share: the frame of their window (a form
// centred on the screen with a top panel 31 pixels high holding a flat close
// button and a right-aligned panel), the caption rule, and the component's
// source, field and caption with the showing of the window.
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/data/FieldDataLink.h"
#include "host/vcl/Forms.h"

namespace tamarin {

class TDataSource;
class TPanel;
class TSpeedButton;

class TKELDBViewForm : public TForm {
    TAMARIN_CLASS(TKELDBViewForm, TForm)
public:
    // buttonLeft: where the close button stands in the top panel.
    TKELDBViewForm(TComponent* AOwner, const std::string& caption, int width, int height, int buttonLeft);

    TPanel* TopPanel = nullptr;
    TSpeedButton* CloseButton = nullptr;
    TPanel* RightPanel = nullptr;
};

// formCaption when it is not blank; otherwise "Viewing " and the display
// label of the field named dataField in the source's dataset ("Viewing "
// alone without a source, a dataset or such a field).
std::string KELViewerCaption(const std::string& formCaption, TDataSource* source, const std::string& dataField);

class TKELDBFieldViewer : public TKELExecComponent {
    TAMARIN_CLASS(TKELDBFieldViewer, TKELExecComponent)
public:
    explicit TKELDBFieldViewer(TComponent* AOwner);
    ~TKELDBFieldViewer() override;

    const std::string& FormCaption() const { return FFormCaption; }
    void SetFormCaption(const std::string& Value) { FFormCaption = Value; }
    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value) { FDataLink->SetDataSource(Value); }
    const std::string& DataField() const { return FDataLink->FieldName(); }
    void SetDataField(const std::string& Value) { FDataLink->SetFieldName(Value); }

protected:
    // Captions form by the rule above and shows it modally; ShownForm gives
    // it meanwhile.
    void ShowViewer(TKELDBViewForm& form);
    TKELDBViewForm* ShownForm() const { return FForm; }
    TFieldDataLink& Link() { return *FDataLink; }

private:
    std::string FFormCaption;
    std::unique_ptr<TFieldDataLink> FDataLink;
    TKELDBViewForm* FForm = nullptr;
};

}  // namespace tamarin
