#include "system/KELTFormTopMost.h"

#include "host/user/Windows.h"
#include "host/vcl/Forms.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELTopMost) { published.add("Active", &TKELTopMost::Active, &TKELTopMost::SetActive); }

TKELTopMost::TKELTopMost(TComponent* AOwner) : TKELComponent(AOwner) {}

TKELTopMost::~TKELTopMost() { SetActive(false); }

void TKELTopMost::SetActive(bool Value) {
    FActive = Value;
    if (Designing() || (Owner() && Owner()->Designing())) return;
    // While the form is read, Loaded applies the value once the form is whole.
    if (ComponentState().Contains(csLoading)) return;
    auto* form = dynamic_cast<TCustomForm*>(Owner());
    if (!form) return;
    // Releasing needs no window: one that does not exist is not top-most.
    if (!Value && !form->HandleAllocated()) return;
    SetWindowPos(form->Handle(), Value ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void TKELTopMost::Loaded() {
    inherited::Loaded();
    SetActive(FActive);
}

}  // namespace tamarin
