/*
 * Implements the non-visual bases: a component that owns its About object, an action component
 * that can be run by assigning a text property, and a dialog component that sounds a beep.
 * Assigning BusyText to DesignExecute calls the virtual Execute, so a descendant's override is
 * what runs. TKELCustomDialog::Execute plays the chosen sound and returns false; it opens no
 * dialog itself.
 */
#include "foundation/KELClasses.h"

#include "host/system/Sound.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELAbout) {}
TAMARIN_REGISTER_CLASS(TKELRegIniFile) {}

// A null or foreign Source fails the cast and goes to the inherited Assign.
void TKELAbout::Assign(TPersistent* Source) {
    if (dynamic_cast<TKELAbout*>(Source)) return;
    TPersistent::Assign(Source);
}

// ---- TKELComponent -----------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELComponent) { published.add("About", &TKELComponent::About); }

TKELComponent::TKELComponent(TComponent* AOwner) : TComponent(AOwner), FAbout(new TKELAbout(this)) {}

TKELComponent::~TKELComponent() { delete FAbout; }

void TKELComponent::Loaded() { inherited::Loaded(); }

// ---- TKELExecComponent -------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELExecComponent) {
    published.add("DesignExecute", &TKELExecComponent::DesignExecute, &TKELExecComponent::SetDesignExecute)
        .Stored(false);
}

TKELExecComponent::TKELExecComponent(TComponent* AOwner) : TKELComponent(AOwner), FDesignExecute(ExecuteText) {}

bool TKELExecComponent::Execute() { return false; }

void TKELExecComponent::SetDesignExecute(const std::string& Value) {
    // A form file is outside input: a value met while reading never runs
    // the action (it could delete files or end the session).
    bool reading = ComponentState().Contains(csReading) || ComponentState().Contains(csLoading);
    // If Execute raises, the reset below is skipped, but FDesignExecute still holds ExecuteText
    // because Value is never stored.
    if (Value == BusyText && !reading) Execute();
    FDesignExecute = ExecuteText;
}

// ---- TKELCustomDialog --------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELCustomDialog) {
    published.add("Sound", &TKELCustomDialog::Sound, &TKELCustomDialog::SetSound).Default(bNone);
}

TKELCustomDialog::TKELCustomDialog(TComponent* AOwner) : TKELExecComponent(AOwner) {}

// bNone and bDefault both give MB_OK, so a caller that wants silence must test for bNone first, as
// TKELCustomDialog::Execute does.
std::uint32_t KELBeepCode(TKELBeeptype Sound) {
    switch (Sound) {
        case bDefault: return MB_OK;
        case bAsterix: return MB_ICONINFORMATION;
        case bExclamation: return MB_ICONWARNING;
        case bQuestion: return MB_ICONQUESTION;
        case bCriticalStop: return MB_ICONERROR;
        case bNone: break;
    }
    return MB_OK;
}

bool TKELCustomDialog::Execute() {
    inherited::Execute();
    if (FSound != bNone) MessageBeep(KELBeepCode(FSound));
    return false;
}

}  // namespace tamarin
