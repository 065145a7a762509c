/*
 * Connects a memo to a TDBEditing object, which holds the field link. The constructor supplies
 * hooks that read, write and show the text, and the overrides below forward changes, keys and
 * messages to that object alongside the inherited handling.
 */
#include "host/dbctrls/DBMemo.h"

#include "host/data/DataSource.h"
#include "host/data/Fields.h"

namespace tamarin {

namespace {
bool IsBlob(const TField& field) { return dynamic_cast<const TBlobField*>(&field) != nullptr; }
}  // namespace

TDBMemo::TDBMemo(TComponent* AOwner) : TCustomMemo(AOwner) {
    TDBEditing::THooks hooks;
    // A blob gives its whole content in either mode; other fields give their plain text while
    // edited and their formatted text otherwise.
    hooks.Read = [](TField& field, bool forEditing) {
        if (IsBlob(field)) return field.AsString();
        return forEditing ? field.Text() : field.DisplayText();
    };
    hooks.Write = [this](TField& field) {
        if (IsBlob(field)) field.SetAsString(Text());
        else field.SetText(Text());
    };
    hooks.Show = [this](const std::string& text) { SetText(text); };
    // The qualified call reaches the memo's own setter; this class's SetReadOnly would go back to
    // FEditing instead.
    hooks.SetEditReadOnly = [this](bool readOnly) { TCustomMemo::SetReadOnly(readOnly); };
    hooks.Lines = true;
    FEditing = std::make_unique<TDBEditing>(*this, std::move(hooks));
}

TDBMemo::~TDBMemo() { BeginDestroy(); }

void TDBMemo::Change() {
    // FEditing is null until the constructor's last statement, so a change before that goes only
    // to the inherited handler.
    if (FEditing) FEditing->TextChanged();
    TCustomMemo::Change();
}

void TDBMemo::KeyDown(WORD& Key, TShiftState Shift) {
    // The inherited handler comes first, and a key it sets to 0 is not offered to FEditing.
    TCustomMemo::KeyDown(Key, Shift);
    if (Key != 0) FEditing->KeyDown(Key, Shift);
}

void TDBMemo::KeyPress(char32_t& Key) {
    TCustomMemo::KeyPress(Key);
    if (Key != 0) FEditing->KeyPress(Key);
}

void TDBMemo::Dispatch(TMessage& Message) {
    // FEditing gets the message first, with the inherited Dispatch as a callback to run from its
    // own handling.
    FEditing->Dispatch(Message, [this](TMessage& message) { TCustomMemo::Dispatch(message); });
}

TAMARIN_REGISTER_CLASS(TDBMemo) {
    using M = TCustomMemo;
    published.promote("Align");
    published.add("Alignment", &M::Alignment, &M::SetAlignment).Default(taLeftJustify);
    published.promote({"BorderStyle", "Color", "Ctl3D"});
    published.add("DataField", &TDBMemo::DataField, &TDBMemo::SetDataField);
    published.add("DataSource", &TDBMemo::DataSource, &TDBMemo::SetDataSource);
    published.promote({"DragCursor", "DragMode", "Enabled", "Font", "MaxLength", "ParentColor", "ParentCtl3D",
                       "ParentFont", "ParentShowHint", "PopupMenu"});
    published.add("ReadOnly", &TDBMemo::ReadOnly, &TDBMemo::SetReadOnly).Default(false);
    published.add("ScrollBars", &M::ScrollBars, &M::SetScrollBars).Default(ssNone);
    published.promote({"ShowHint", "TabOrder", "TabStop", "Visible"});
    published.add("WantReturns", &M::WantReturns, &M::SetWantReturns).Default(true);
    published.add("WantTabs", &M::WantTabs, &M::SetWantTabs).Default(false);
    published.add("WordWrap", &M::WordWrap, &M::SetWordWrap).Default(true);
    published.promote({"OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                       "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                       "OnStartDrag"});
}

}  // namespace tamarin
