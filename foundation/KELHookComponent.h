#pragma once
// TKELHookComponent: a component that subclasses the window procedure of the
// form that owns it and sees every message of that window in Hooked.
#include "foundation/KELClasses.h"
#include "host/user/WndProc.h"

namespace tamarin {

class TForm;

class TKELHookComponent : public TKELComponent {
    TAMARIN_CLASS(TKELHookComponent, TKELComponent)
public:
    // Raises EInvalidCast (and hooks nothing) when the owner is not a form.
    explicit TKELHookComponent(TComponent* AOwner);
    ~TKELHookComponent() override;
    void Loaded() override;

    // The replacement window procedure: descendants act on what they want
    // and finish with the inherited Hooked, which passes the message on.
    virtual void Hooked(TMessage& Msg);

protected:
    void HookWin();
    void UnhookWin();

    HWND FAppHandle = nullptr;
    HWND FHandle = nullptr;
    TForm* FForm = nullptr;
    WNDPROC FOldWndProc = nullptr;
    WNDPROC FNewWndProc = nullptr;
};

}  // namespace tamarin
