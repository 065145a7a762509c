#pragma once
// TControlCanvas: a canvas that draws on a control. Painting code gets its
// DC from the paint message; drawing outside a paint asks the control for a
// DC (its own window's, or for a windowless control its parent's, with the
// origin at the control and clipped to it), kept until FreeHandle or the
// message loop's next idle turn (FreeDeviceContexts).
#include "host/gdi/Canvas.h"
#include "host/user/UserTypes.h"

namespace tamarin {

class TControl;

class TControlCanvas : public TCanvas {
    TAMARIN_CLASS(TControlCanvas, TCanvas)
public:
    TControlCanvas() = default;
    ~TControlCanvas() override;
    TControl* Control() const { return FControl; }
    void SetControl(TControl* value);
    // Gives back a DC this canvas asked for (not one handed in for a paint).
    void FreeHandle();

protected:
    void CreateHandle() override;

private:
    TControl* FControl = nullptr;
    HDC FDeviceContext = nullptr;
    HWND FWindowHandle = nullptr;
};

// A DC over control (origin at its client area, clipped to it); window
// receives the window to give it back to with ReleaseDC.
HDC GetControlDC(TControl* control, HWND& window);
// Gives back the DCs every control canvas took outside a paint.
void FreeDeviceContexts();

}  // namespace tamarin
