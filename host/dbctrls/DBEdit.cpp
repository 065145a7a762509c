/*
 * Binds a masked edit to one field of a data source by giving TDBEditing its hooks and passing on
 * the edit's events. A key goes first to the mask edit's handler and, unless that sets it to 0, to
 * TDBEditing, which may ask for an edit state. Text comes from the field through Show and goes
 * back through Write, while Change reports each change of the text.
 */
#include "host/dbctrls/DBEdit.h"

#include "host/data/DataSource.h"
#include "host/data/Fields.h"

namespace tamarin {

TDBEdit::TDBEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
    TDBEditing::THooks hooks;
    hooks.Read = [](TField& field, bool forEditing) { return forEditing ? field.Text() : field.DisplayText(); };
    hooks.Write = [this](TField& field) {
        // Runs before SetText, so an exception from it leaves the field's value as it was.
        ValidateEdit();
        field.SetText(Text());
    };
    hooks.Show = [this](const std::string& text) {
        // The mask is set before the text, so SetText already works under the mask of the field
        // being shown.
        if (TField* field = Field()) SetEditMask(field->EditMask());
        SetText(text);
    };
    hooks.SetEditReadOnly = [this](bool readOnly) { TCustomMaskEdit::SetReadOnly(readOnly); };
    FEditing = std::make_unique<TDBEditing>(*this, std::move(hooks));
}

TDBEdit::~TDBEdit() { BeginDestroy(); }

void TDBEdit::Change() {
    // FEditing is null until the constructor's last line, so a change raised by the base class
    // before then is not passed on.
    if (FEditing) FEditing->TextChanged();
    TCustomMaskEdit::Change();
}

void TDBEdit::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomMaskEdit::KeyDown(Key, Shift);
    if (Key != 0) FEditing->KeyDown(Key, Shift);
}

void TDBEdit::KeyPress(char32_t& Key) {
    TCustomMaskEdit::KeyPress(Key);
    if (Key != 0) FEditing->KeyPress(Key);
}

bool TDBEdit::EditCanModify() { return FEditing->BeforeChange(); }

void TDBEdit::Dispatch(TMessage& Message) {
    auto inherited = [this](TMessage& message) { TCustomMaskEdit::Dispatch(message); };
    if (Message.Msg == CM_ENTER) {
        inherited(Message);
        FEditing->ShowField();
        return;
    }
    FEditing->Dispatch(Message, inherited);
}

TAMARIN_REGISTER_CLASS(TDBEdit) {
    published.promote({"AutoSelect", "AutoSize", "BorderStyle", "CharCase", "Color", "Ctl3D"});
    published.add("DataField", &TDBEdit::DataField, &TDBEdit::SetDataField);
    published.add("DataSource", &TDBEdit::DataSource, &TDBEdit::SetDataSource);
    published.promote({"DragCursor", "DragMode", "Enabled", "Font", "MaxLength", "ParentColor", "ParentCtl3D",
                       "ParentFont", "ParentShowHint", "PasswordChar", "PopupMenu"});
    published.add("ReadOnly", &TDBEdit::ReadOnly, &TDBEdit::SetReadOnly).Default(false);
    published.promote({"ShowHint", "TabOrder", "TabStop", "Visible", "OnChange", "OnClick", "OnDblClick",
                       "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                       "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

}  // namespace tamarin
