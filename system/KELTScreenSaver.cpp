/*
 * Forwards the two settings to the screen-saver service and keeps no copy, so a getter gives the
 * service's answer of that moment. The setters ask PassesOn first; Execute does not.
 */
#include "system/KELTScreenSaver.h"

#include "host/system/ScreenSaver.h"
#include "host/user/User.h"
#include "host/vcl/Forms.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELScreenSaver) {
    using S = TKELScreenSaver;
    published.add("Active", &S::Active, &S::SetActive).Stored(false);
    published.add("SecondsToActivate", &S::SecondsToActivate, &S::SetSecondsToActivate).Stored(false);
}

TKELScreenSaver::TKELScreenSaver(TComponent* AOwner) : TKELExecComponent(AOwner) {}

bool TKELScreenSaver::PassesOn() const {
    const TComponentState state = ComponentState();
    // A value refused here is dropped, not put off: nothing applies it once loading is over.
    return !state.Contains(csReading) && !state.Contains(csLoading) && !state.Contains(csDesigning);
}

bool TKELScreenSaver::Active() const { return ScreenSaverService().Active(); }

void TKELScreenSaver::SetActive(bool Value) {
    if (PassesOn()) ScreenSaverService().SetActive(Value);
}

int TKELScreenSaver::SecondsToActivate() const { return ScreenSaverService().Timeout(); }

void TKELScreenSaver::SetSecondsToActivate(int Value) {
    if (PassesOn()) ScreenSaverService().SetTimeout(Value);
}

bool TKELScreenSaver::Execute() {
    if (!Active()) return true;
    // Without an owner, or with one that is not a form, the cast gives null and nothing is sent;
    // the result is still true.
    if (auto* form = dynamic_cast<TCustomForm*>(Owner())) SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
    return true;
}

}  // namespace tamarin
