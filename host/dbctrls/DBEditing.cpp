/*
 * Turns the events of a field link into texts and read-only states of an edit, and the edit's keys
 * and messages into requests to the link. FShowing separates a text the link puts in from one the
 * user types, so that only the latter marks the link modified. FKeyEditing spans the request for
 * an edit state, when a notification must not rewrite the text.
 */
#include "host/dbctrls/DBEditing.h"

#include "host/core/StrUtils.h"
#include "host/data/DataSet.h"
#include "host/dbctrls/DataLinkAnswer.h"
#include "host/dbctrls/DataLinkSteps.h"
#include "host/system/Sound.h"
#include "host/user/Input.h"

namespace tamarin {

TDBEditing::TDBEditing(TCustomEdit& edit, THooks hooks) : FEdit(edit), FHooks(std::move(hooks)) {
    FLink.SetControl(&edit);
    FLink.OnDataChange = [this](TObject*) { ShowField(); };
    FLink.OnEditingChange = [this](TObject*) { UpdateReadOnly(); };
    FLink.OnActiveChange = [this](TObject*) { UpdateReadOnly(); };
    FLink.OnUpdateData = [this](TObject*) {
        if (TField* field = FLink.Field()) FHooks.Write(*field);
    };
    // No link event has arrived yet, so the first state is set by hand.
    UpdateReadOnly();
}

void TDBEditing::UpdateReadOnly() {
    if (FHooks.SetEditReadOnly) FHooks.SetEditReadOnly(!FLink.Editing());
}

void TDBEditing::ShowField() {
    std::string text;
    if (TField* field = FLink.Field())
        text = FHooks.Read(*field, FEdit.Focused() && FLink.CanModify());
    else if (FEdit.Designing())
        text = FEdit.Name();
    // The edit state a key asked for changes no value: the caret stays.
    if (FKeyEditing || text == FEdit.Text()) return;
    FShowing = true;
    try {
        FHooks.Show(text);
    } catch (...) {
        FShowing = false;
        throw;
    }
    FShowing = false;
}

void TDBEditing::TextChanged() {
    if (!FShowing) FLink.Modified();
}

bool TDBEditing::EditForKey() {
    FKeyEditing = true;
    try {
        FLink.Edit();
    } catch (...) {
        FKeyEditing = false;
        throw;
    }
    FKeyEditing = false;
    return FLink.Editing();
}

void TDBEditing::KeyDown(WORD& key, TShiftState shift) {
    if (key == VK_DELETE || (key == VK_INSERT && shift.Contains(ssShift))) {
        EditForKey();
    } else if (key == VK_ESCAPE && FLink.IsModified()) {
        // Only a modified link uses up Escape; otherwise the key goes on with its value unchanged.
        FLink.Reset();
        FEdit.SelectAll();
        key = 0;
    }
}

void TDBEditing::KeyPress(char32_t& key) {
    const bool printable = key >= 32 && key != 127;
    if (printable) {
        // Tested before EditForKey, so a character the field refuses does not start an edit.
        if (TField* field = FLink.Field(); field && !field->IsValidChar(key)) {
            MessageBeep(0);
            key = 0;
            return;
        }
    }
    const bool linesKey = FHooks.Lines && (key == '\r' || key == '\n' || key == '\t');
    // Backspace, Ctrl+V and Ctrl+X change the text too.
    if (printable || linesKey || key == 8 || key == 22 || key == 24) EditForKey();
}

void TDBEditing::Exit() {
    UpdateRecordOrStay(FLink, FEdit);
    ShowField();
}

void TDBEditing::Dispatch(TMessage& message, const std::function<void(TMessage&)>& inherited) {
    switch (message.Msg) {
        case CM_GETDATALINK: message.Result = DataLinkAnswer(FLink); return;
        case WM_CUT:
        case WM_PASTE:
        case WM_CLEAR:
        case WM_UNDO:
            // Comes before inherited, because the edit stays read-only until the link is editing.
            BeforeChange();
            break;
        case CM_EXIT:
            inherited(message);
            Exit();
            return;
        default: break;
    }
    inherited(message);
}

}  // namespace tamarin
