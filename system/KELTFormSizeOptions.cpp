/*
 * Subclasses the owner's window so that the component sees its messages from construction to
 * destruction. Hook saves the window procedure it finds and puts a thunk in its place, Unhook
 * reverses that, and Loaded does both again when the window has changed. The thunk leads to
 * WndProc, which passes a message on first and then reads or adjusts it. FHookedWindow,
 * FOldWndProc and FThunk belong together: Hook sets them and Unhook clears them.
 */
#include "system/KELTFormSizeOptions.h"

#include "host/user/UserTypes.h"
#include "host/user/Windows.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFormSizes) {
    published.add("MinimumWidth", &TKELFormSizes::MinimumWidth, &TKELFormSizes::SetMinimumWidth);
    published.add("MinimumHeight", &TKELFormSizes::MinimumHeight, &TKELFormSizes::SetMinimumHeight);
    published.add("MaximumWidth", &TKELFormSizes::MaximumWidth, &TKELFormSizes::SetMaximumWidth);
    published.add("MaximumHeight", &TKELFormSizes::MaximumHeight, &TKELFormSizes::SetMaximumHeight);
    published.add("Options", &TKELFormSizes::Options, &TKELFormSizes::SetOptions);
}

TKELFormSizes::TKELFormSizes(TComponent* AOwner) : TKELComponent(AOwner) {
    // An owner that is not a windowed control leaves FControl null, and Hook then does nothing.
    FControl = dynamic_cast<TWinControl*>(AOwner);
    Hook();
}

TKELFormSizes::~TKELFormSizes() { Unhook(); }

void TKELFormSizes::Hook() {
    if (!FControl) return;
    FHookedWindow = FControl->Handle();
    FOldWndProc = LongToWndProc(GetWindowLongA(FHookedWindow, GWL_WNDPROC));
    FThunk = MakeObjectInstance([this](TMessage& m) { WndProc(m); });
    SetWindowLongA(FHookedWindow, GWL_WNDPROC, WndProcToLong(FThunk));
}

// Putting back the procedure found takes only this hook off the chain, also
// when later hooks stand above it.
void TKELFormSizes::Unhook() {
    // The window must stop pointing at the thunk before the thunk is freed, or its next message
    // would call freed memory.
    if (FHookedWindow && FOldWndProc) SetWindowLongA(FHookedWindow, GWL_WNDPROC, WndProcToLong(FOldWndProc));
    if (FThunk) FreeObjectInstance(FThunk);
    FHookedWindow = nullptr;
    FOldWndProc = FThunk = nullptr;
}

// A form read from a file may have made its window anew since construction.
void TKELFormSizes::Loaded() {
    inherited::Loaded();
    if (FControl && FControl->HandleAllocated() && FControl->Handle() != FHookedWindow) {
        Unhook();
        Hook();
    }
}

void TKELFormSizes::WndProc(TMessage& Message) {
    // The earlier procedure runs first, so the limits written below override what it put into
    // MINMAXINFO.
    Message.Result = CallWindowProcA(FOldWndProc, FHookedWindow, Message.Msg, Message.WParam, Message.LParam);
    // The state set must equal csDesigning exactly; a WM_SIZE that arrives while another flag is
    // set as well records nothing.
    const bool designing = ComponentState() == TComponentState{csDesigning};
    if (Message.Msg == WM_SIZE && designing && FControl) {
        if (FOptions.Contains(mMinimumWidth)) FMinimumWidth = FControl->Width();
        if (FOptions.Contains(mMaximumWidth)) FMaximumWidth = FControl->Width();
        if (FOptions.Contains(mMinimumHeight)) FMinimumHeight = FControl->Height();
        if (FOptions.Contains(mMaximumHeight)) FMaximumHeight = FControl->Height();
    } else if (Message.Msg == WM_GETMINMAXINFO && !designing && Message.LParam) {
        auto* info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
        // With a minimum width of 300 and the other limits 0, just ptMinTrackSize.x changes.
        if (FMinimumWidth > 0) info->ptMinTrackSize.x = FMinimumWidth;
        if (FMaximumWidth > 0) info->ptMaxTrackSize.x = FMaximumWidth;
        if (FMinimumHeight > 0) info->ptMinTrackSize.y = FMinimumHeight;
        if (FMaximumHeight > 0) info->ptMaxTrackSize.y = FMaximumHeight;
    }
}

}  // namespace tamarin
