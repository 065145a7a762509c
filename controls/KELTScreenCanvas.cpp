/*
 * Lends out the screen's device context through a canvas made on demand: GetCanvas starts painting
 * when needed, and FPainting makes a repeated BeginPaint or EndPaint do nothing. The destructor
 * ends painting too, so the DC goes back with the component.
 */
#include "controls/KELTScreenCanvas.h"

#include "host/gdi/Canvas.h"
#include "host/gdi/DeviceContext.h"
#include "host/user/Paint.h"
#include "host/vcl/Screen.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELScreenCanvas) {
    published.add("AutoRestore", &TKELScreenCanvas::AutoRestore, &TKELScreenCanvas::SetAutoRestore).Default(false);
}

TKELScreenCanvas::TKELScreenCanvas(TComponent* AOwner) : TKELComponent(AOwner) {}

TKELScreenCanvas::~TKELScreenCanvas() { EndPaint(); }

TCanvas* TKELScreenCanvas::GetCanvas() {
    if (!FPainting) BeginPaint();
    return FCanvas.get();
}

int TKELScreenCanvas::GetWidth() const { return Screen->Width(); }

int TKELScreenCanvas::GetHeight() const { return Screen->Height(); }

void TKELScreenCanvas::BeginPaint() {
    if (FPainting) return;
    FCanvas = std::make_unique<TCanvas>();
    FCanvas->SetHandle(GetDC(nullptr));
    FPainting = true;
}

void TKELScreenCanvas::EndPaint() {
    if (!FPainting) return;
    // The handle is read first, because the canvas has to let go of the DC before both are given
    // up.
    const HDC dc = FCanvas->Handle();
    FCanvas->SetHandle(nullptr);
    FCanvas.reset();
    ReleaseDC(nullptr, dc);
    FPainting = false;
    if (FAutoRestore) RestoreScreen();
}

void TKELScreenCanvas::RestoreScreen() { InvalidateRect(nullptr, nullptr, TRUE); }

}  // namespace tamarin
