#pragma once
// The frame the two field viewers share: a form centred on the screen with a
// top panel 31 pixels high holding a flat close button and a right-aligned
// panel, and the caption rule of the viewers.
#include <string>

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

}  // namespace tamarin
