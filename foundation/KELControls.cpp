#include "foundation/KELControls.h"

namespace tamarin {

TKELGraphicControl::TKELGraphicControl(TComponent* AOwner)
    : TGraphicControl(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {}

TKELGraphicControl::~TKELGraphicControl() { BeginDestroy(); }

void TKELGraphicControl::Loaded() { inherited::Loaded(); }

TAMARIN_REGISTER_CLASS(TKELGraphicControl) {}

TKELCustomControl::TKELCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FAbout(std::make_unique<TKELAbout>(this)), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
}

TKELCustomControl::~TKELCustomControl() {
    BeginDestroy();
    FCanvas->FreeHandle();
    DestroyHandle();
}

void TKELCustomControl::Loaded() { inherited::Loaded(); }

void TKELCustomControl::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
}

void TKELCustomControl::PaintWindow(HDC dc) { PaintOnCanvas(FCanvas.get(), dc, [this] { Paint(); }); }

void TKELCustomControl::DestroyWnd() {
    FCanvas->FreeHandle();
    inherited::DestroyWnd();
}

void TKELCustomControl::Paint() {
    FCanvas->Brush()->SetColor(clBtnFace);
    FCanvas->Brush()->SetStyle(bsSolid);
    FCanvas->FillRect({0, 0, Width(), Height()});
}

TAMARIN_REGISTER_CLASS(TKELCustomControl) {}

}  // namespace tamarin
