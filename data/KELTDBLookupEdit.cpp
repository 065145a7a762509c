/*
 * Ties the lookup edit to one dataset field through a field data link whose three callbacks are
 * wired in the constructor. DataChange carries the field into the edit, UpdateData carries the
 * text back, and EditingChange makes the edit writable while the link is editing. Keys, cut and
 * paste first ask the link for edit mode, and Change then marks the link modified. FFocused
 * decides whether the editable or the formatted text is shown, and FShowingField keeps text loaded
 * from the field from counting as input.
 */
#include "data/KELTDBLookupEdit.h"

#include "host/core/StrUtils.h"
#include "host/data/Fields.h"
#include "host/dbctrls/DataLinkAnswer.h"
#include "host/dbctrls/DataLinkSteps.h"
#include "host/system/Sound.h"
#include "host/user/Input.h"
#include "host/user/VirtualKeys.h"
#include "host/user/Windows.h"

namespace tamarin {

// The stored default of AutoSize is the value the constructor gives it
// (False), so a stored True comes back.
TAMARIN_REGISTER_CLASS(TKELDBLookupedit) {
    using E = TKELDBLookupedit;
    published.promote({"LookupButton", "OnButtonClick"});
    published.add("ButtonKey", &E::ClickKey, &E::SetClickKey).Type("TShortCut");
    published.promote("ReadonlyClickable");
    published.add("DataSource", &E::DataSource, &E::SetDataSource);
    published.add("DataField", &E::DataField, &E::SetDataField);
    published.promote({"Readonly", "AutoSelect"});
    published.promote("AutoSize").Default(false);
    published.promote("CharCase");
    published.promote("Color").Default(clWindow);
    published.promote({"Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "MaxLength", "ParentColor",
                       "ParentCtl3D", "ParentFont", "ParentShowHint", "PasswordChar", "PopupMenu", "ShowHint",
                       "TabOrder", "TabStop", "Text", "Visible", "OnChange", "OnClick", "OnDblClick", "OnDragDrop",
                       "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                       "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

TKELDBLookupedit::TKELDBLookupedit(TComponent* AOwner)
    : TKELCustomLookupEdit(AOwner), FDataLink(std::make_unique<TFieldDataLink>()) {
    FDataLink->SetControl(this);
    FDataLink->OnDataChange = [this](TObject* Sender) { DataChange(Sender); };
    FDataLink->OnEditingChange = [this](TObject* Sender) { EditingChange(Sender); };
    FDataLink->OnUpdateData = [this](TObject* Sender) { UpdateData(Sender); };
}

TKELDBLookupedit::~TKELDBLookupedit() {
    // The callbacks go before the data source is detached, so that detaching cannot call into an
    // edit that is being destroyed.
    FDataLink->OnDataChange = nullptr;
    FDataLink->OnEditingChange = nullptr;
    FDataLink->OnUpdateData = nullptr;
    FDataLink->SetDataSource(nullptr);
    BeginDestroy();
}

void TKELDBLookupedit::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
}

void TKELDBLookupedit::SetReadonly(bool Value) {
    // The link is set even when FReadonly already equals Value, since Readonly() answers from the
    // link.
    FDataLink->SetReadOnly(Value);
    if (Value == FReadonly) return;
    FReadonly = Value;
    SetReadOnly(Value);
}

DWORD TKELDBLookupedit::AlignmentStyle() const {
    // A focused or masked edit stays left aligned. A right-aligned field thus gives ES_RIGHT at
    // rest and ES_LEFT once the edit is entered.
    if (FFocused || IsMasked()) return ES_LEFT;
    switch (FFieldAlignment) {
        case taRightJustify: return ES_RIGHT;
        case taCenter: return ES_CENTER;
        default: return ES_LEFT;
    }
}

// The host edit aligns its text by the window's style, so the shown
// alignment is a style change, not a painting of its own.
void TKELDBLookupedit::ShowAlignment() {
    if (!HandleAllocated()) return;
    const DWORD style = DWORD(GetWindowLongA(Handle(), GWL_STYLE));
    // ES_LEFT is zero, so clearing the other two alignment bits is what selects it; the remaining
    // style bits are kept.
    const DWORD wanted = (style & ~DWORD(ES_CENTER | ES_RIGHT)) | AlignmentStyle();
    if (wanted == style) return;
    SetWindowLongA(Handle(), GWL_STYLE, LONG(wanted));
    LayoutChanged();
}

// Showing the field is no change of the user's to write back.
void TKELDBLookupedit::DataChange(TObject*) {
    // The earlier value is restored rather than false, so a nested call does not end the outer
    // one's protection, and the destructor restores it on an exception too.
    const bool showing = FShowingField;
    FShowingField = true;
    struct TRestore {
        bool& Flag;
        bool Value;
        ~TRestore() { Flag = Value; }
    } restore{FShowingField, showing};
    UpdateEditRect();
    if (TField* field = FDataLink->Field()) {
        if (FFieldAlignment != field->Alignment()) {
            SetEditText("");
            FFieldAlignment = field->Alignment();
        }
        SetEditMask(field->EditMask());
        // Only string fields limit the length: size 20 allows 20 characters, while other types
        // pass 0, which means no limit.
        SetMaxLength(field->DataType() == ftString ? field->Size() : 0);
        if (FFocused && FDataLink->CanModify()) SetText(field->Text());
        else SetEditText(field->DisplayText());
    } else {
        FFieldAlignment = taLeftJustify;
        SetEditMask("");
        SetMaxLength(0);
        SetEditText(Designing() ? Name() : "");
    }
    ShowAlignment();
}

void TKELDBLookupedit::EditingChange(TObject*) { SetReadOnly(!FDataLink->Editing()); }

void TKELDBLookupedit::UpdateData(TObject*) {
    // Validation comes first, so if it throws the field keeps its old value.
    ValidateEdit();
    if (TField* field = FDataLink->Field()) field->SetText(Text());
}

void TKELDBLookupedit::Change() {
    if (!FShowingField) FDataLink->Modified();
    inherited::Change();
}

bool TKELDBLookupedit::EditCanModify() { return FDataLink->Edit(); }

void TKELDBLookupedit::Reset() {
    FDataLink->Reset();
    // Selecting last covers the text that the link's reset has put back.
    SelectAll();
}

void TKELDBLookupedit::KeyDown(WORD& Key, TShiftState Shift) {
    // These keys change the text without a character that KeyPress could act on, so edit mode is
    // requested here.
    if (Key == VK_DELETE || (Key == VK_INSERT && Shift.Contains(ssShift))) FDataLink->Edit();
    inherited::KeyDown(Key, Shift);
}

void TKELDBLookupedit::KeyPress(char32_t& Key) {
    // The inherited handler goes first; a key it sets to 0 ends at case 0 below.
    inherited::KeyPress(Key);
    if (Key >= 32 && FDataLink->Field() && !FDataLink->Field()->IsValidChar(Key)) {
        MessageBeep(0);
        Key = 0;
    }
    switch (Key) {
        case 0: return;
        // Backspace, Ctrl+V and Ctrl+X lie below 32 and so pass by the IsValidChar test; other
        // control characters, such as Ctrl+C, start no edit.
        case 8:
        case 22:
        case 24: FDataLink->Edit(); return;
        case 27:
            Reset();
            Key = 0;
            return;
        default:
            if (Key >= 32) FDataLink->Edit();
    }
}

void TKELDBLookupedit::SetFocusedState(bool Value) {
    if (Value == FFocused) return;
    // Set before the focus call, so a CM_ENTER arriving from it finds the state unchanged and
    // returns at once. The link's reset comes last, to reload the text in the form that suits the
    // new state.
    FFocused = Value;
    if (Value && HandleAllocated()) ::tamarin::SetFocus(Handle());
    ShowAlignment();
    FDataLink->Reset();
}

void TKELDBLookupedit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CUT:
        case WM_PASTE:
            if (!ClipboardAllowed()) return;
            FDataLink->Edit();
            break;
        case CM_ENTER:
            inherited::Dispatch(Message);
            SetFocusedState(true);
            // Selection follows SetFocusedState, which reloads the text. It is left out during a
            // left click, where the mouse places the caret.
            if (AutoSelect() && !ControlState().Contains(csLButtonDown)) SelectAll();
            return;
        case CM_EXIT:
            // If the write throws, the lines below do not run and FFocused stays true.
            UpdateRecordOrStay(*FDataLink, *this);
            SetFocusedState(false);
            inherited::Dispatch(Message);
            return;
        case CM_GETDATALINK: Message.Result = DataLinkAnswer(*FDataLink); return;
        default: break;
    }
    inherited::Dispatch(Message);
}

}  // namespace tamarin
