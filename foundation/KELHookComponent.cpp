/*
 * Routes the owner form's window messages through the virtual Hooked by replacing the window
 * procedure. HookWin saves the old procedure, Hooked forwards to it, and UnhookWin puts it back.
 * Loaded repeats the hook if the form's handle has changed since.
 */
#include "foundation/KELHookComponent.h"

#include "host/user/Windows.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"

namespace tamarin {

namespace {

TForm* OwnerForm(TComponent* owner) {
    auto* form = dynamic_cast<TForm*>(owner);
    if (!form) throw EInvalidCast("Invalid class typecast");
    return form;
}

}  // namespace

// The owner is checked before anything else is built, so a component with
// the wrong owner never joins it and hooks nothing.
TKELHookComponent::TKELHookComponent(TComponent* AOwner) : TKELComponent((OwnerForm(AOwner), AOwner)) {
    FForm = static_cast<TForm*>(AOwner);
    FHandle = FForm->Handle();
    FAppHandle = Application->Handle();
    HookWin();
}

TKELHookComponent::~TKELHookComponent() { UnhookWin(); }

void TKELHookComponent::HookWin() {
    FHandle = FForm->Handle();
    // Read before the replacement below, or Hooked would forward to itself.
    FOldWndProc = LongToWndProc(GetWindowLongA(FHandle, GWL_WNDPROC));
    FNewWndProc = MakeObjectInstance([this](TMessage& m) { Hooked(m); });
    SetWindowLongA(FHandle, GWL_WNDPROC, WndProcToLong(FNewWndProc));
}

void TKELHookComponent::UnhookWin() {
    // The window must stop using the new procedure before its instance is freed.
    if (FHandle && FOldWndProc) SetWindowLongA(FHandle, GWL_WNDPROC, WndProcToLong(FOldWndProc));
    if (FNewWndProc) FreeObjectInstance(FNewWndProc);
    FNewWndProc = nullptr;
}

void TKELHookComponent::Hooked(TMessage& Msg) {
    Msg.Result = CallWindowProcA(FOldWndProc, FHandle, Msg.Msg, Msg.WParam, Msg.LParam);
}

void TKELHookComponent::Loaded() {
    inherited::Loaded();
    if (FForm->Handle() != FHandle) {
        // Must come first, since HookWin overwrites the handle and both procedures that UnhookWin
        // needs.
        UnhookWin();
        HookWin();
    }
}

TAMARIN_REGISTER_CLASS(TKELHookComponent) {}

}  // namespace tamarin
