/*
 * Gives visual controls immediate painting, a shared background and an ordered teardown.
 * PaintAtOnce and PaintWindow both lead to the virtual Paint on the control's one canvas, the
 * first outside a paint message, the second with the DC it is handed. TKELBackgroundLink keeps the
 * background's client list and the control's pointer in step, and Notification clears the pointer
 * when the background is removed.
 */
#include "foundation/KELControls.h"

#include "render/KELTBackground.h"

namespace tamarin {

bool KELCanPaintAtOnce(const TControl* control) {
    return control && control->Parent() && control->Showing() && !control->Loading() && !control->Destroying();
}

void KELPaintAtOnce(TControl* control, TControlCanvas* canvas, const std::function<void()>& paint) {
    if (!KELCanPaintAtOnce(control)) {
        if (control) control->Invalidate();
        return;
    }
    canvas->Lock();
    try {
        paint();
    } catch (...) {
        // Without this path an exception from paint would leave the canvas locked and its DC held.
        canvas->FreeHandle();
        canvas->Unlock();
        throw;
    }
    canvas->FreeHandle();
    canvas->Unlock();
}

TKELBackgroundLink::~TKELBackgroundLink() {
    if (FBackground) FBackground->RemoveItem(FClient);
}

void TKELBackgroundLink::Set(TKELBackground* Value) {
    // Leaving before joining keeps a single entry when the same background is set again; a null
    // Value only leaves.
    if (FBackground) FBackground->RemoveItem(FClient);
    if (Value) Value->AddItem(FClient);
    FBackground = Value;
    if (Value) Value->FreeNotification(FClient);
}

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
    // This also empties the link, so its own destructor later has nothing to remove.
    FBackground.Set(nullptr);
    BeginDestroy();
    FCanvas->FreeHandle();
    DestroyHandle();
}

void TKELCustomControl::Loaded() { inherited::Loaded(); }

void TKELCustomControl::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
}

void TKELCustomControl::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELCustomControl::PaintAtOnce() { KELPaintAtOnce(this, FCanvas.get(), [this] { Paint(); }); }

void TKELCustomControl::PaintWindow(HDC dc) { PaintOnCanvas(FCanvas.get(), dc, [this] { Paint(); }); }

void TKELCustomControl::DestroyWnd() {
    // The canvas lets go of its DC while the window still exists.
    FCanvas->FreeHandle();
    inherited::DestroyWnd();
}

void TKELCustomControl::Paint() {
    FCanvas->Brush()->SetColor(clBtnFace);
    FCanvas->Brush()->SetStyle(bsSolid);
    if (TKELBackground* back = FBackground.Get())
        back->Draw(FCanvas->Handle(), Width(), Height(), true);
    else
        FCanvas->FillRect({0, 0, Width(), Height()});
}

TAMARIN_REGISTER_CLASS(TKELCustomControl) {}

}  // namespace tamarin
