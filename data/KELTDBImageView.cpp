/*
 * Builds a window around a read-only, centred picture, binds it to the component's data source and
 * field, and shows it for one Execute call.
 */
#include "data/KELTDBImageView.h"

#include "host/dbctrls/DBImage.h"
#include "host/vcl/Application.h"

namespace tamarin {

TKELImageViewForm::TKELImageViewForm(TComponent* AOwner)
    : TKELDBViewForm(AOwner, "DB Image Viewer", 502, 380, 8) {
    Image = new TDBImage(this);
    Image->SetParent(this);
    Image->SetAlign(alClient);
    Image->SetBorderStyle(bsNone);
    Image->SetCenter(true);
    Image->SetReadOnly(true);
}

TAMARIN_REGISTER_CLASS(TKELImageViewForm) {}

bool TKELDBImageView::Execute() {
    // Application is the owner, but the unique_ptr frees the form as soon as ShowViewer returns or
    // throws; the form in turn owns Image.
    std::unique_ptr<TKELImageViewForm> form(new TKELImageViewForm(Application));
    form->Image->SetDataSource(DataSource());
    form->Image->SetDataField(DataField());
    ShowViewer(*form);
    return true;
}

TAMARIN_REGISTER_CLASS(TKELDBImageView) {
    using V = TKELDBImageView;
    published.add("FormCaption", &V::FormCaption, &V::SetFormCaption);
    published.add("DataField", &V::DataField, &V::SetDataField);
    published.add("DataSource", &V::DataSource, &V::SetDataSource);
}

}  // namespace tamarin
