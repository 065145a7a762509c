#pragma once
// TKELDBImageView: an action component whose Execute shows a picture field
// of the current record in a modal window, TKELImageViewForm ("DB Image
// Viewer"). The picture in it is a read-only TDBImage.
#include "data/KELDBViewForm.h"
#include "host/dbctrls/DBImage.h"

namespace tamarin {

class TKELImageViewForm : public TKELDBViewForm {
    TAMARIN_CLASS(TKELImageViewForm, TKELDBViewForm)
public:
    explicit TKELImageViewForm(TComponent* AOwner);
    TDBImage* Image = nullptr;
};

class TKELDBImageView : public TKELDBFieldViewer {
    TAMARIN_CLASS(TKELDBImageView, TKELDBFieldViewer)
public:
    explicit TKELDBImageView(TComponent* AOwner) : TKELDBFieldViewer(AOwner) {}

    bool Execute() override;

    // The window while Execute shows it (nullptr otherwise).
    TKELImageViewForm* Form() const { return static_cast<TKELImageViewForm*>(ShownForm()); }
};

}  // namespace tamarin
