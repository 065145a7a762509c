#pragma once
// TKELStickyLabel: a label that keeps itself beside a windowed control
// (AttachToControl), Space pixels to its left, right, top or bottom
// (Position), wherever the control moves or however it is sized. It hooks
// the control's window procedure through the window layer's chain and asks
// for a free notification, so a control that goes simply detaches it.
// Dropped onto a windowed control in the designer it docks to that control.
#include <memory>

#include "foundation/KELClasses.h"
#include "host/stdctrls/StdLabel.h"
#include "host/user/WndProc.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

// The attachment a sticky label (plain or data-aware) keeps to its control.
class TKELStickyAttachment {
public:
    explicit TKELStickyAttachment(TControl& label);
    ~TKELStickyAttachment();
    TKELStickyAttachment(const TKELStickyAttachment&) = delete;
    TKELStickyAttachment& operator=(const TKELStickyAttachment&) = delete;

    TWinControl* Control() const { return FControl; }
    // Unhooks the previous control, hooks the new one and realigns.
    void Attach(TWinControl* control);
    TKELPosition Position() const { return FPosition; }
    void SetPosition(TKELPosition value);
    int Space() const { return FSpace; }
    void SetSpace(int value);

    // Moves the label beside its control.
    void ReAlign();
    bool Realigning() const { return FRealigning; }
    // Hooks the control's window once it has one (after loading, say).
    void HookControl();
    // The label's Notification: a control that goes is simply forgotten.
    void Notification(TComponent* AComponent, TOperation Operation);
    // In the designer: docks to the first windowed component of the
    // label's owner whose bounds meet the label's.
    void CheckForControl();

private:
    void Unhook();
    void Hooked(TMessage& Message);

    TControl& FLabel;
    TWinControl* FControl = nullptr;
    TKELPosition FPosition = pLeft;
    int FSpace = 5;
    HWND FHookedWindow = nullptr;
    WNDPROC FOldWndProc = nullptr;
    WNDPROC FThunk = nullptr;
    bool FRealigning = false;
};

class TKELStickyLabel : public TLabel {
    TAMARIN_CLASS(TKELStickyLabel, TLabel)
public:
    explicit TKELStickyLabel(TComponent* AOwner);
    ~TKELStickyLabel() override;

    TKELAbout* About() const { return FAbout.get(); }
    TKELPosition Position() const { return FSticky.Position(); }
    void SetPosition(TKELPosition Value) { FSticky.SetPosition(Value); }
    TWinControl* AttachToControl() const { return FSticky.Control(); }
    void SetAttachToControl(TWinControl* Value) { FSticky.Attach(Value); }
    int Space() const { return FSticky.Space(); }
    void SetSpace(int Value) { FSticky.SetSpace(Value); }

    void ReAlign() { FSticky.ReAlign(); }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Loaded() override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::unique_ptr<TKELAbout> FAbout;
    TKELStickyAttachment FSticky{*this};
};

}  // namespace tamarin
