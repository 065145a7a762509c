#pragma once
// TKELFormSizes: bounds the size of the windowed control it sits on (its
// form) while the user resizes it: WM_GETMINMAXINFO gets each limit above
// 0. In the designer, resizing the form records its size into the limits
// that Options selects. It hooks the owner's window procedure through the
// window layer's chain, so other hooks may come and go in any order.
#include "foundation/KELClasses.h"
#include "host/user/WndProc.h"

namespace tamarin {

class TWinControl;

class TKELFormSizes : public TKELComponent {
    TAMARIN_CLASS(TKELFormSizes, TKELComponent)
public:
    explicit TKELFormSizes(TComponent* AOwner);
    ~TKELFormSizes() override;
    void Loaded() override;

    int MinimumWidth() const { return FMinimumWidth; }
    void SetMinimumWidth(int Value) { FMinimumWidth = Value; }
    int MinimumHeight() const { return FMinimumHeight; }
    void SetMinimumHeight(int Value) { FMinimumHeight = Value; }
    int MaximumWidth() const { return FMaximumWidth; }
    void SetMaximumWidth(int Value) { FMaximumWidth = Value; }
    int MaximumHeight() const { return FMaximumHeight; }
    void SetMaximumHeight(int Value) { FMaximumHeight = Value; }
    TKELFormSizeOptions Options() const { return FOptions; }
    void SetOptions(TKELFormSizeOptions Value) { FOptions = Value; }

private:
    void Hook();
    void Unhook();
    void WndProc(TMessage& Message);

    TWinControl* FControl = nullptr;
    HWND FHookedWindow = nullptr;
    WNDPROC FOldWndProc = nullptr;
    WNDPROC FThunk = nullptr;
    int FMinimumWidth = 0, FMinimumHeight = 0, FMaximumWidth = 0, FMaximumHeight = 0;
    TKELFormSizeOptions FOptions;
};

}  // namespace tamarin
