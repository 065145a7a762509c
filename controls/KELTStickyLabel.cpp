/*
 * Keeps a label beside a control by replacing the control's window procedure. Each WM_MOVE or
 * WM_SIZE seen by Hooked leads to ReAlign, which computes the label's place from the control's
 * bounds. TKELStickyLabel passes its loading, removal and resize events to the attachment, which
 * holds the hook and the position settings.
 */
#include "controls/KELTStickyLabel.h"

#include "host/user/Windows.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELStickyLabel) {
    using L = TKELStickyLabel;
    published.add("About", &L::About);
    published.add("Position", &L::Position, &L::SetPosition).Default(pLeft);
    published.add("AttachToControl", &L::AttachToControl, &L::SetAttachToControl);
    published.add("Space", &L::Space, &L::SetSpace).Default(5);
}

TKELStickyAttachment::TKELStickyAttachment(TControl& label)
    : FLabel(label), FThunk(MakeObjectInstance([this](TMessage& m) { Hooked(m); })) {}

// The window must stop calling the thunk before the thunk is freed.
TKELStickyAttachment::~TKELStickyAttachment() {
    Unhook();
    FreeObjectInstance(FThunk);
}

void TKELStickyAttachment::Hooked(TMessage& Message) {
    if (Message.Msg == WM_MOVE || Message.Msg == WM_SIZE) ReAlign();
    Message.Result = CallWindowProcA(FOldWndProc, FHookedWindow, Message.Msg, Message.WParam, Message.LParam);
}

void TKELStickyAttachment::Unhook() {
    if (FHookedWindow && IsWindow(FHookedWindow))
        SetWindowLongA(FHookedWindow, GWL_WNDPROC, WndProcToLong(FOldWndProc));
    FHookedWindow = nullptr;
    FOldWndProc = nullptr;
}

// Does nothing while loading or for a control with neither window nor parent, as asking for Handle
// may create the window. A window already hooked is left alone; a control whose window was created
// anew is hooked again.
void TKELStickyAttachment::HookControl() {
    if (!FControl || FLabel.ComponentState().Contains(csLoading)) return;
    if (!FControl->HandleAllocated() && !FControl->Parent()) return;
    HWND window = FControl->Handle();
    if (window == FHookedWindow && IsWindow(window)) return;
    Unhook();
    if (!IsWindow(window)) return;
    // The old procedure is stored before the thunk goes in, since Hooked passes each message on
    // through it.
    FOldWndProc = LongToWndProc(GetWindowLongA(window, GWL_WNDPROC));
    SetWindowLongA(window, GWL_WNDPROC, WndProcToLong(FThunk));
    FHookedWindow = window;
}

void TKELStickyAttachment::Attach(TWinControl* control) {
    if (control == FControl) return;
    Unhook();
    if (FControl) FControl->RemoveFreeNotification(&FLabel);
    FControl = control;
    if (FControl) {
        FControl->FreeNotification(&FLabel);
        HookControl();
    }
    ReAlign();
}

void TKELStickyAttachment::SetPosition(TKELPosition value) {
    if (value == FPosition) return;
    FPosition = value;
    ReAlign();
}

void TKELStickyAttachment::SetSpace(int value) {
    if (value == FSpace) return;
    FSpace = value;
    ReAlign();
}

// FRealigning stops the label's own SetBounds from starting a new search for a control. With a
// control at left 100, width 50, a label 30 wide and Space 5, pLeft gives 65 and pRight 155; the
// other coordinate is the control's own.
void TKELStickyAttachment::ReAlign() {
    if (!FControl || FRealigning) return;
    FRealigning = true;
    const TWinControl& c = *FControl;
    const int w = FLabel.Width(), h = FLabel.Height();
    int left = c.Left(), top = c.Top();
    switch (FPosition) {
        case pLeft: left = c.Left() - w - FSpace; break;
        case pRight: left = c.Left() + c.Width() + FSpace; break;
        case pTop: top = c.Top() - h - FSpace; break;
        case pBottom: top = c.Top() + c.Height() + FSpace; break;
    }
    FLabel.SetBounds(left, top, w, h);
    FRealigning = false;
}

void TKELStickyAttachment::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation != opRemove || AComponent != FControl) return;
    Unhook();
    FControl = nullptr;
}

void TKELStickyAttachment::CheckForControl() {
    TComponent* owner = FLabel.Owner();
    if (!owner || FRealigning) return;
    const TRect mine = FLabel.BoundsRect();
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        auto* control = dynamic_cast<TWinControl*>(owner->Components(i));
        // Bounds can be compared only between controls with the same parent.
        if (!control || control->Parent() != FLabel.Parent()) continue;
        if (IsRectEmpty(IntersectRects(mine, control->BoundsRect()))) continue;
        Attach(control);
        if (auto* label = dynamic_cast<TCustomLabel*>(&FLabel)) label->SetFocusControl(control);
        control->Realign();
        return;
    }
}

TKELStickyLabel::TKELStickyLabel(TComponent* AOwner) : TLabel(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {}

TKELStickyLabel::~TKELStickyLabel() { BeginDestroy(); }

void TKELStickyLabel::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!FSticky.Realigning() && ComponentState().Contains(csDesigning) &&
        !ComponentState().Contains(csLoading))
        FSticky.CheckForControl();
}

void TKELStickyLabel::Loaded() {
    inherited::Loaded();
    // A control attached while loading was not hooked then, so the hook is set now.
    FSticky.HookControl();
    FSticky.ReAlign();
}

void TKELStickyLabel::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    FSticky.Notification(AComponent, Operation);
}

}  // namespace tamarin
