#pragma once
// What the data-aware edit and memo share: a field link driving a text
// edit. The edit shows the field; it is read-only until the link's dataset
// is editing, and a key that changes the text first asks the link for an
// edit state (through the source's AutoEdit), so typing into a browsing
// dataset puts it into dsEdit and then takes the key. The typed text goes
// into the field when the record is written (before Post) or the edit is
// left; a text the field refuses keeps the focus in the edit. Escape gives
// back the field's value.
#include <functional>
#include <string>

#include "host/data/FieldDataLink.h"
#include "host/stdctrls/StdEdit.h"

namespace tamarin {

class TDataSource;

class TDBEditing {
public:
    // Read gives the field's text (for editing, or for display), Write
    // stores the edit's text into the field, Show puts a text into the edit,
    // SetEditReadOnly sets the edit's own read-only state. Lines: a memo,
    // whose Return and Tab change the text.
    struct THooks {
        std::function<std::string(TField& field, bool forEditing)> Read;
        std::function<void(TField& field)> Write;
        std::function<void(const std::string& text)> Show;
        std::function<void(bool readOnly)> SetEditReadOnly;
        bool Lines = false;
    };
    TDBEditing(TCustomEdit& edit, THooks hooks);

    TFieldDataLink& Link() { return FLink; }
    TDataSource* DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TDataSource* value) { FLink.SetDataSource(value); }
    const std::string& DataField() const { return FLink.FieldName(); }
    void SetDataField(const std::string& value) { FLink.SetFieldName(value); }
    TField* Field() const { return FLink.Field(); }
    bool ReadOnly() const { return FLink.ReadOnly(); }
    void SetReadOnly(bool value) { FLink.SetReadOnly(value); }

    // Shows the field again (for entering or leaving the edit).
    void ShowField();
    // The edit's text changed: marks the link modified unless the change is
    // the link's own.
    void TextChanged();
    // Key handling before the edit's own: a key that would change the text
    // asks for an edit state; Escape resets. Key 0: swallowed.
    void KeyDown(WORD& key, TShiftState shift);
    void KeyPress(char32_t& key);
    // Before a cut, paste, clear or undo: asks for an edit state as a key does.
    bool BeforeChange() { return EditForKey(); }
    // Leaving the edit writes its text back; a refused text keeps the focus.
    void Exit();
    // The messages of the edit's Dispatch: the answer to CM_GETDATALINK,
    // an edit state before a cut, paste, clear or undo, the write-back on
    // leaving. inherited is the edit class's own Dispatch.
    void Dispatch(TMessage& message, const std::function<void(TMessage&)>& inherited);

private:
    void UpdateReadOnly();
    // Asks for an edit state on behalf of a key.
    bool EditForKey();
    TCustomEdit& FEdit;
    THooks FHooks;
    TFieldDataLink FLink;
    bool FShowing = false;
    bool FKeyEditing = false;
};

}  // namespace tamarin
