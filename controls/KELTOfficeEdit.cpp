/*
 * Joins a single-line edit to a border object that sees each message before the edit does. The
 * constructor sets the border up, and Loaded passes on the end of form loading after the inherited
 * work.
 */
#include "controls/KELTOfficeEdit.h"

namespace tamarin {

// The predicate given to the border accepts only controls of this class or its descendants.
TKELOfficeEdit::TKELOfficeEdit(TComponent* AOwner)
    : TCustomEdit(AOwner),
      FAbout(std::make_unique<TKELAbout>(this)),
      FBorder(*this, [](TWinControl* c) { return dynamic_cast<TKELOfficeEdit*>(c) != nullptr; }) {
    FBorder.Setup();
    FControlStyle.Exclude(csFramed);
}

TKELOfficeEdit::~TKELOfficeEdit() { BeginDestroy(); }

void TKELOfficeEdit::Dispatch(TMessage& Message) {
    // A true answer means the message is finished, so it must not be dispatched again; the lambda
    // lets the border run the inherited handling itself.
    if (!FBorder.Dispatch(Message, [this](TMessage& m) { inherited::Dispatch(m); })) inherited::Dispatch(Message);
}

void TKELOfficeEdit::Loaded() {
    inherited::Loaded();
    FBorder.Loaded();
}

TAMARIN_REGISTER_CLASS(TKELOfficeEdit) {
    published.add("About", &TKELOfficeEdit::About);
    published.promote({"CharCase", "Color", "DragCursor", "DragMode", "Enabled", "Font", "HideSelection", "ImeMode",
                       "ImeName", "MaxLength", "OEMConvert", "ParentColor"});
    // Ctl3D is fixed off, which clears ParentCtl3D.
    published.promote("ParentCtl3D").Default(false);
    published.promote({"ParentFont", "ParentShowHint", "PasswordChar", "PopupMenu", "Readonly", "ShowHint", "TabOrder", "TabStop",
                       "Text", "Visible", "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                       "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                       "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

}  // namespace tamarin
