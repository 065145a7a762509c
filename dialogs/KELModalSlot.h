#pragma once
// A component hands out its open dialog form through a slot: the slot points
// at the form while it is open and is null again afterwards, also when the
// dialog ends by an exception.
#include "host/vcl/Forms.h"

namespace tamarin {

// Points slot at form for the lifetime of the scope.
template <class F>
class TKELFormSlot {
public:
    TKELFormSlot(F*& slot, F* form) : FSlot(slot) { FSlot = form; }
    ~TKELFormSlot() { FSlot = nullptr; }
    TKELFormSlot(const TKELFormSlot&) = delete;
    TKELFormSlot& operator=(const TKELFormSlot&) = delete;

private:
    F*& FSlot;
};

// Shows form modally with slot pointing at it meanwhile.
template <class F>
TModalResult ShowModalInSlot(F& form, F*& slot) {
    const TKELFormSlot<F> shown(slot, &form);
    return form.ShowModal();
}

}  // namespace tamarin
