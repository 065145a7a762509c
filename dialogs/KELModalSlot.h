#pragma once
// Shows a dialog's form modally with slot pointing at it meanwhile, so that
// the component can hand out its open form; slot is null again afterwards,
// also when the modal loop ends by an exception.
#include "host/vcl/Forms.h"

namespace tamarin {

template <class F>
TModalResult ShowModalInSlot(F& form, F*& slot) {
    slot = &form;
    struct TForget {
        F*& Slot;
        ~TForget() { Slot = nullptr; }
    } forget{slot};
    return form.ShowModal();
}

}  // namespace tamarin
