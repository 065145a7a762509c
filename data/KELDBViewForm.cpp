/*
 * Builds the window frame that field viewers share and runs it modally. The form's constructor
 * creates the panels and the close button, each owned by the form. ShowViewer sets the caption
 * from the component's own text or the linked field's label, then publishes the form through FForm
 * for as long as ShowModal runs.
 */
#include "data/KELDBViewForm.h"

#include "host/core/StrUtils.h"
#include "host/data/DataSet.h"
#include "host/data/DataSource.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/ExtPanel.h"

namespace tamarin {

TKELDBViewForm::TKELDBViewForm(TComponent* AOwner, const std::string& caption, int width, int height,
                               int buttonLeft)
    : TForm(AOwner) {
    SetCaption(caption);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, width, height);
    TopPanel = new TPanel(this);
    TopPanel->SetParent(this);
    TopPanel->SetAlign(alTop);
    TopPanel->SetHeight(31);
    TopPanel->SetCaption("");
    CloseButton = new TSpeedButton(this);
    CloseButton->SetParent(TopPanel);
    CloseButton->SetBounds(buttonLeft, 4, 25, 25);
    CloseButton->SetFlat(true);
    CloseButton->SetCaption("X");
    CloseButton->SetHint("Close");
    CloseButton->OnClick = [this](TObject*) { Close(); };
    RightPanel = new TPanel(this);
    RightPanel->SetParent(TopPanel);
    RightPanel->SetAlign(alRight);
    RightPanel->SetWidth(183);
    RightPanel->SetBevelOuter(bvLowered);
    RightPanel->SetCaption("");
}

TAMARIN_REGISTER_CLASS(TKELDBViewForm) { published.redeclare("Position").Default(poScreenCenter); }

std::string KELViewerCaption(const std::string& formCaption, TDataSource* source, const std::string& dataField) {
    // Only the test is trimmed; a caption that is not blank is returned with its spaces intact.
    if (!Trim(formCaption).empty()) return formCaption;
    TDataSet* data = source ? source->DataSet() : nullptr;
    TField* field = data ? data->FindField(dataField) : nullptr;
    return "Viewing " + (field ? field->DisplayLabel() : std::string());
}

TKELDBFieldViewer::TKELDBFieldViewer(TComponent* AOwner)
    : TKELExecComponent(AOwner), FDataLink(std::make_unique<TFieldDataLink>()) {}

TKELDBFieldViewer::~TKELDBFieldViewer() {
    FDataLink.reset();
    BeginDestroy();
}

void TKELDBFieldViewer::ShowViewer(TKELDBViewForm& form) {
    form.SetCaption(KELViewerCaption(FFormCaption, DataSource(), DataField()));
    // The form is borrowed, not owned. The pointer is cleared on both ways out, as the caller may
    // destroy the form once this returns or throws.
    FForm = &form;
    try {
        form.ShowModal();
    } catch (...) {
        FForm = nullptr;
        throw;
    }
    FForm = nullptr;
}

TAMARIN_REGISTER_CLASS(TKELDBFieldViewer) {}

}  // namespace tamarin
