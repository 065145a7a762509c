/*
 * Joins an integer spin edit to a dataset field through a field link. The link's callbacks bring
 * the field's value into the text and carry the text back when the record is updated, while Change
 * reports other text changes to the link as modifications. FShowingField keeps the two directions
 * apart. The key and message handlers ask for an edit of the record before the inherited code may
 * touch the text.
 */
#include "data/KELDBControls.h"

#include <limits>

#include "host/core/StrUtils.h"
#include "host/data/DataSet.h"
#include "host/dbctrls/DataLinkAnswer.h"
#include "host/dbctrls/DataLinkSteps.h"
#include "host/system/Sound.h"
#include "host/user/VirtualKeys.h"
#include "host/vcl/ControlMessages.h"

namespace tamarin {

TKELDBCustomSpinEdit::TKELDBCustomSpinEdit(TComponent* AOwner)
    : TKELCustomSpinEdit(AOwner), FDataLink(std::make_unique<TFieldDataLink>()) {
    FDataLink->SetControl(this);
    FDataLink->OnDataChange = [this](TObject*) { DataChange(); };
    FDataLink->OnUpdateData = [this](TObject*) { UpdateData(); };
    FDataLink->OnActiveChange = [this](TObject*) { DataChange(); };
}

TKELDBCustomSpinEdit::~TKELDBCustomSpinEdit() {
    // The pointer is already null while the link is being destroyed, so a late callback into
    // DataChange returns at its first test.
    FDataLink.reset();
    BeginDestroy();
}

void TKELDBCustomSpinEdit::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
}

void TKELDBCustomSpinEdit::DataChange() {
    if (!FDataLink) return;
    TField* field = FDataLink->Field();
    // Change tests this flag; without it, text loaded from the field would mark the link as
    // modified.
    FShowingField = true;
    // Without a source the edit keeps its own value.
    if (field) SetText(field->IsNull() ? std::string() : field->AsString());
    else if (FDataLink->DataSource() && !Designing()) SetText("");
    FShowingField = false;
}

void TKELDBCustomSpinEdit::UpdateData() {
    TField* field = FDataLink->Field();
    if (!field) return;
    if (Text().empty()) {
        field->Clear();
        return;
    }
    std::int32_t shown = 0;
    // Text that is no integer, such as a lone minus sign, falls back to what Value gives.
    field->SetAsInteger(TryStrToInt(Text(), shown) ? shown : Value());
}

void TKELDBCustomSpinEdit::Change() {
    if (!FShowingField && FDataLink) FDataLink->Modified();
    inherited::Change();
}

bool TKELDBCustomSpinEdit::CanStep() const {
    TDataSource* source = FDataLink->DataSource();
    if (!source || ReadOnly()) return false;
    return source->State() == dsEdit || source->State() == dsInsert;
}

void TKELDBCustomSpinEdit::UpClick(TObject*) {
    if (CanStep()) StepBy(LineSize());
    else MessageBeep(0);
}

void TKELDBCustomSpinEdit::DownClick(TObject*) {
    // Widened to 64 bits before the sign changes, so negating a 32-bit size cannot overflow.
    if (CanStep()) StepBy(-std::int64_t(LineSize()));
    else MessageBeep(0);
}

void TKELDBCustomSpinEdit::KeyDown(WORD& Key, TShiftState Shift) {
    if (Key == VK_PRIOR || Key == VK_NEXT) {
        if (!ReadOnly() && EditOrBeep(*FDataLink, false))
            StepBy(Key == VK_PRIOR ? std::int64_t(MultipleLineSize()) : -std::int64_t(MultipleLineSize()));
        // Cleared even when the edit was refused, so the inherited handler does not act on the
        // page key as well.
        Key = 0;
    } else if (Key == VK_DELETE && !EditOrBeep(*FDataLink, ReadOnly())) {
        Key = 0;
    }
    inherited::KeyDown(Key, Shift);
}

void TKELDBCustomSpinEdit::KeyPress(char32_t& Key) {
    // Escape is taken only while there is something to undo; otherwise it goes on to the inherited
    // handler.
    if (Key == 27 && FDataLink->IsModified()) {
        FDataLink->Reset();
        SelectAll();
        Key = 0;
        return;
    }
    // A character that changes the text (digits, signs, backspace) needs an
    // edit of the record first.
    const bool changesText = Key >= 32 || Key == 8;
    if (changesText && IsValidChar(Key) && !EditOrBeep(*FDataLink, ReadOnly())) {
        Key = 0;
        return;
    }
    inherited::KeyPress(Key);
}

void TKELDBCustomSpinEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_GETDATALINK:
            Message.Result = DataLinkAnswer(*FDataLink);
            return;
        case WM_CUT:
        case WM_PASTE:
            // Returning here drops the message, so the inherited code never cuts or pastes.
            if (!CutandPaste() || ReadOnly()) return;
            if (!EditOrBeep(*FDataLink, ReadOnly())) return;
            break;
        case CM_EXIT: {
            TCustomEdit::Dispatch(Message);
            // Only an edit puts the text into the range: a browsed value
            // stays what the field holds, and an empty one stays NULL.
            std::int32_t shown = 0;
            // A control joined to no field counts as editing, so its range is still enforced on
            // leaving.
            const bool editing = !FDataLink->Field() || FDataLink->Editing();
            if (editing && !Text().empty() && (!TryStrToInt(Text(), shown) || CheckValue(shown) != shown))
                SetValue(Value());
            UpdateRecordOrStay(*FDataLink, *this);
            return;
        }
        default: break;
    }
    inherited::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TKELDBCustomSpinEdit) {
    using E = TKELDBCustomSpinEdit;
    published.add("DataField", &E::DataField, &E::SetDataField);
    published.add("DataSource", &E::DataSource, &E::SetDataSource);
}

}  // namespace tamarin
