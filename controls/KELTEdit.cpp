/*
 * Puts a shared background behind the text of a single-line edit and registers what the edit
 * publishes. SetBackground stores the component in a link and invalidates, and PaintBackground
 * then draws it or, with none linked, leaves the fill to the inherited method. Notification
 * empties the link when the component is removed.
 */
#include "controls/KELTEdit.h"

#include "render/KELTBackground.h"

namespace tamarin {

TKELCustomEdit::TKELCustomEdit(TComponent* AOwner)
    : TCustomEdit(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {
    SetBounds(Left(), Top(), 121, 25);
    SetHideSelection(false);
}

TKELCustomEdit::~TKELCustomEdit() {
    // The link is cleared directly, since SetBackground would also invalidate an edit that is
    // going away.
    FBackground.Set(nullptr);
    BeginDestroy();
}

void TKELCustomEdit::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELCustomEdit::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Going through SetBackground also invalidates, so the edit returns to its inherited face.
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
}

void TKELCustomEdit::PaintBackground(const TRect& r) {
    TKELBackground* back = FBackground.Get();
    if (!back) {
        inherited::PaintBackground(r);
        return;
    }
    // Draw gets the size of the whole edit rather than r, so the background is laid out the same
    // whatever rectangle is asked for.
    back->Draw(Canvas()->Handle(), Width(), Height(), true);
}

TAMARIN_REGISTER_CLASS(TKELCustomEdit) {}

// The edit starts with HideSelection off, which is also its declared
// default, so that a form file stores the value whenever it differs.
TAMARIN_REGISTER_CLASS(TKELEdit) {
    published.promote({"AutoSelect", "AutoSize"});
    published.add("Background", &TKELEdit::Background, &TKELEdit::SetBackground);
    published.promote({"BorderStyle", "CharCase", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font"});
    published.promote("HideSelection").Default(false);
    published.promote({"ImeMode", "ImeName", "MaxLength", "OEMConvert", "ParentColor", "ParentCtl3D", "ParentFont",
                       "ParentShowHint", "PasswordChar", "PopupMenu", "Readonly", "ShowHint", "TabOrder", "TabStop",
                       "Text", "Visible"});
    published.add("About", &TKELEdit::About);
    published.promote({"OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                       "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                       "OnStartDrag"});
}

}  // namespace tamarin
