/*
 * Gives a data-aware edit an office-style frame: the constructor sets up the border helper and
 * drops csFramed from the control style, and from then on messages and the end of loading pass
 * through that helper as well as the base class.
 */
#include "data/KELTDBOfficeEdit.h"

namespace tamarin {

TKELDBOfficeEdit::TKELDBOfficeEdit(TComponent* AOwner)
    : TDBEdit(AOwner),
      FAbout(std::make_unique<TKELAbout>(this)),
      FBorder(*this, [](TWinControl* c) { return dynamic_cast<TKELDBOfficeEdit*>(c) != nullptr; }) {
    FBorder.Setup();
    FControlStyle.Exclude(csFramed);
}

TKELDBOfficeEdit::~TKELDBOfficeEdit() { BeginDestroy(); }

void TKELDBOfficeEdit::Dispatch(TMessage& Message) {
    // The border sees each message first and gets the inherited handler as a callback; only when
    // it returns false is the message passed on here.
    if (!FBorder.Dispatch(Message, [this](TMessage& m) { inherited::Dispatch(m); })) inherited::Dispatch(Message);
}

void TKELDBOfficeEdit::Loaded() {
    inherited::Loaded();
    FBorder.Loaded();
}

// The data-aware edit publishes its frame settings; the office edit fixes
// them, so they are never stored.
TAMARIN_REGISTER_CLASS(TKELDBOfficeEdit) {
    published.redeclare("AutoSize").Default(false).Stored(false);
    published.redeclare("BorderStyle").Default(bsNone).Stored(false);
    published.redeclare("Ctl3D").Default(false).Stored(false);
    published.redeclare("ParentCtl3D").Default(false);
    published.add("About", &TKELDBOfficeEdit::About);
    published.promote({"HideSelection", "ImeMode", "ImeName", "OEMConvert"});
    published.promote("Text").Stored(&TKELDBOfficeEdit::IsTextStored);
}

}  // namespace tamarin
