#pragma once
// TKELDBSpinEdit: the data-aware spin edit as it goes on a form.
#include "data/KELDBControls.h"

namespace tamarin {

class TKELDBSpinEdit : public TKELDBCustomSpinEdit {
    TAMARIN_CLASS(TKELDBSpinEdit, TKELDBCustomSpinEdit)
public:
    explicit TKELDBSpinEdit(TComponent* AOwner) : TKELDBCustomSpinEdit(AOwner) {}
};

}  // namespace tamarin
