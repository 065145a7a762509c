/*
 * Shows a linked background component across the whole of a control. FBackground holds the link:
 * SetBackground changes it and asks for a repaint, and Paint hands the linked component the
 * control's canvas and size.
 */
#include "render/KELTFillBackground.h"

#include "render/KELTBackground.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFillBackground) {
    published.add("AutoSize", &TKELFillBackground::AutoSize, &TKELFillBackground::SetAutoSize).Default(false);
    published.add("Background", &TKELFillBackground::Background, &TKELFillBackground::SetBackground);
    published.promote({"Align", "DragCursor", "DragMode", "Enabled", "ParentShowHint", "PopupMenu",
                       "ShowHint", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                       "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
    published.add("About", &TKELFillBackground::About);
}

TKELFillBackground::TKELFillBackground(TComponent* AOwner) : TKELGraphicControl(AOwner) {
    SetBounds(Left(), Top(), 150, 150);
}

TKELFillBackground::~TKELFillBackground() {
    // Unlinked first, while this control and its link member are still whole; BeginDestroy
    // follows.
    FBackground.Set(nullptr);
    BeginDestroy();
}

void TKELFillBackground::SetAutoSize(bool Value) {
    FAutoSize = Value;
    Invalidate();
}

void TKELFillBackground::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELFillBackground::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Going through the setter also repaints, so the departed background's picture does not linger
    // on screen.
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
}

void TKELFillBackground::Paint() {
    if (TKELBackground* back = FBackground.Get()) back->Draw(Canvas()->Handle(), Width(), Height(), true);
}

}  // namespace tamarin
