/*
 * Lends a windowless control's canvas the device context that arrives in WM_PAINT's WParam, for
 * the length of one Paint call.
 */
#include "host/vcl/GraphicControl.h"

namespace tamarin {

void PaintOnCanvas(TCanvas* canvas, HDC dc, const std::function<void()>& paint) {
    canvas->Lock();
    // As a local's destructor this also runs when paint throws; the handle goes before the lock,
    // so the next thread to lock the canvas finds no borrowed DC.
    struct TRelease {
        TCanvas* C;
        ~TRelease() {
            C->SetHandle(nullptr);
            C->Unlock();
        }
    } release{canvas};
    canvas->SetHandle(dc);
    paint();
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
}

TGraphicControl::~TGraphicControl() {
    BeginDestroy();
    FCanvas->FreeHandle();
}

void TGraphicControl::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_PAINT) {
        if (HDC dc = reinterpret_cast<HDC>(Message.WParam)) PaintOnCanvas(FCanvas.get(), dc, [this] { Paint(); });
        return;
    }
    TControl::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TGraphicControl) {}

}  // namespace tamarin
