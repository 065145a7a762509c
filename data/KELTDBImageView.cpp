#include "data/KELTDBImageView.h"

#include "host/data/Fields.h"
#include "host/gdi/Graphics.h"
#include "host/vcl/Application.h"
#include "data/KELDataLinks.h"

namespace tamarin {

TKELDBImage::TKELDBImage(TComponent* AOwner) : TImage(AOwner), FDataLink(std::make_unique<TFieldDataLink>()) {
    FDataLink->SetControl(this);
    FDataLink->OnDataChange = [this](TObject*) { DataChange(); };
    FDataLink->OnActiveChange = [this](TObject*) { DataChange(); };
}

TKELDBImage::~TKELDBImage() { FDataLink.reset(); }

void TKELDBImage::SetDataSource(TDataSource* Value) { KELSetLinkSource(*this, *FDataLink, Value); }

void TKELDBImage::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    KELForgetRemovedSource(FDataLink.get(), AComponent, Operation);
}

void TKELDBImage::DataChange() {
    if (!FDataLink) return;
    TField* field = FDataLink->Field();
    TBytes bytes = field && !field->IsNull() ? field->AsBytes() : TBytes();
    try {
        Picture()->SetData(bytes);
    } catch (const EInvalidGraphic&) {
        Picture()->SetData({});
    }
}

TAMARIN_REGISTER_CLASS(TKELDBImage) {
    published.add("DataField", &TKELDBImage::DataField, &TKELDBImage::SetDataField);
    published.add("DataSource", &TKELDBImage::DataSource, &TKELDBImage::SetDataSource);
}

TKELImageViewForm::TKELImageViewForm(TComponent* AOwner)
    : TKELDBViewForm(AOwner, "DB Image Viewer", 502, 380, 8) {
    Image = new TKELDBImage(this);
    Image->SetParent(this);
    Image->SetAlign(alClient);
    Image->SetCenter(true);
}

TAMARIN_REGISTER_CLASS(TKELImageViewForm) {}

TKELDBImageView::TKELDBImageView(TComponent* AOwner)
    : TKELExecComponent(AOwner), FDataLink(std::make_unique<TFieldDataLink>()) {}

TKELDBImageView::~TKELDBImageView() {
    FDataLink.reset();
    BeginDestroy();
}

void TKELDBImageView::SetDataSource(TDataSource* Value) {
    KELSetLinkSource(*this, *FDataLink, Value);
}

void TKELDBImageView::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    KELForgetRemovedSource(FDataLink.get(), AComponent, Operation);
}

bool TKELDBImageView::Execute() {
    std::unique_ptr<TKELImageViewForm> form(new TKELImageViewForm(Application));
    form->SetCaption(KELViewerCaption(FFormCaption, DataSource(), DataField()));
    form->Image->SetDataSource(DataSource());
    form->Image->SetDataField(DataField());
    FForm = form.get();
    try {
        form->ShowModal();
    } catch (...) {
        FForm = nullptr;
        throw;
    }
    FForm = nullptr;
    return true;
}

TAMARIN_REGISTER_CLASS(TKELDBImageView) {
    using V = TKELDBImageView;
    published.add("FormCaption", &V::FormCaption, &V::SetFormCaption);
    published.add("DataField", &V::DataField, &V::SetDataField);
    published.add("DataSource", &V::DataSource, &V::SetDataSource);
}

}  // namespace tamarin
