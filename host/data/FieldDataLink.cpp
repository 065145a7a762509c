/*
 * Follows one named field of a dataset on behalf of a control and turns dataset events into the
 * control's callbacks. Changes of activation, layout or name lead to UpdateField, which looks the
 * field up again. FModified marks control text not yet written back; a new value or a change of
 * the editing state drops it.
 */
#include "host/data/FieldDataLink.h"

#include "host/data/DataSet.h"
#include "host/user/Messages.h"
#include "host/vcl/Controls.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

void TFieldDataLink::SetFieldName(const std::string& value) {
    if (value == FFieldName) return;
    FFieldName = value;
    UpdateField();
}

bool TFieldDataLink::CanModify() const { return !ReadOnly() && FField && FField->CanModify(); }

bool TFieldDataLink::Edit() {
    if (CanModify()) TDataLink::Edit();
    return FEditing;
}

void TFieldDataLink::UpdateField() {
    TField* field = nullptr;
    if (Active() && !FFieldName.empty()) field = DataSet()->FindField(FFieldName);
    if (field != FField) {
        FField = field;
        // Editing is settled before OnDataChange runs, so that handler sees the state that belongs
        // to the new field.
        UpdateEditing();
        RecordChanged(nullptr);
    }
}

void TFieldDataLink::UpdateEditing() {
    bool editing = TDataLink::Editing() && CanModify();
    if (editing == FEditing) return;
    FEditing = editing;
    FModified = false;
    if (OnEditingChange) OnEditingChange(this);
}

void TFieldDataLink::ActiveChanged() {
    UpdateField();
    if (OnActiveChange) OnActiveChange(this);
}

void TFieldDataLink::EditingChanged() { UpdateEditing(); }

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::RecordChanged(TField* field) {
    if (field != nullptr && field != FField) return;
    FModified = false;
    if (OnDataChange) OnDataChange(this);
}

void TFieldDataLink::UpdateData() {
    if (!FModified) return;
    // The mark is cleared only after the handler returns; if it raises, the text still counts as
    // unwritten.
    if (FField && OnUpdateData) OnUpdateData(this);
    FModified = false;
}

void TFieldDataLink::FocusControl(TField* field) {
    if (field == nullptr || field != FField) return;
    if (auto* control = dynamic_cast<TWinControl*>(FControl); control && control->CanFocus()) control->SetFocus();
}

TDataLink* DataLinkOfControl(TControl* control) {
    if (!control) return nullptr;
    return reinterpret_cast<TDataLink*>(control->Perform(CM_GETDATALINK, 0, 0));
}

}  // namespace tamarin
