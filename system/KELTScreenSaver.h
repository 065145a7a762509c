#pragma once
// TKELScreenSaver reads and sets the desktop's screen-saver settings through
// the screen-saver service (host/system/ScreenSaver.h) and starts the screen
// saver. The settings are the desktop's, not the form's: they are not
// written to form files, and values met while a form file is read or while
// the form is designed are not passed on, so loading or designing a form
// never changes the desktop.
#include "foundation/KELClasses.h"

namespace tamarin {

class TKELScreenSaver : public TKELExecComponent {
    TAMARIN_CLASS(TKELScreenSaver, TKELExecComponent)
public:
    explicit TKELScreenSaver(TComponent* AOwner);

    // Starts the screen saver when it is active (WM_SYSCOMMAND SC_SCREENSAVE
    // to the owner form's window). True.
    bool Execute() override;

    bool Active() const;
    void SetActive(bool Value);
    int SecondsToActivate() const;
    void SetSecondsToActivate(int Value);

private:
    bool PassesOn() const;
};

}  // namespace tamarin
