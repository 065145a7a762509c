/*
 * Gives a windowed control its own canvas: PaintWindow runs the virtual Paint on it, and both
 * window teardown and the destructor free the canvas handle while the window still exists.
 */
#include "host/vcl/CustomControl.h"

#include "host/vcl/GraphicControl.h"

namespace tamarin {

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
}

TCustomControl::~TCustomControl() {
    BeginDestroy();
    FCanvas->FreeHandle();
    DestroyHandle();
}

void TCustomControl::PaintWindow(HDC dc) { PaintOnCanvas(FCanvas.get(), dc, [this] { Paint(); }); }

void TCustomControl::DestroyWnd() {
    FCanvas->FreeHandle();
    TWinControl::DestroyWnd();
}

TAMARIN_REGISTER_CLASS(TCustomControl) {}

}  // namespace tamarin
