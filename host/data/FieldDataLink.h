#pragma once
// TFieldDataLink: the link of a control that shows one field. Field is the
// dataset's field named FieldName while the link is active (nullptr while
// inactive, or when the dataset has no field of that name).
//
// Notifications, each a TNotifyEvent with the link as Sender:
//   OnActiveChange   the link became active or inactive (after Field)
//   OnDataChange     the field's value is new: the record moved or changed
//                    (RecordChanged for this field or for the whole record);
//                    Modified is cleared first
//   OnEditingChange  Editing changed
//   OnUpdateData     write the control's text into Field (only when
//                    Modified; runs before a Post and from UpdateRecord)
//
// A data-aware control answers CM_GETDATALINK with its link (the result is
// the TDataLink*, 0 from a control without one); DataLinkOfControl asks.
#include <string>

#include "host/data/DataSource.h"

namespace tamarin {

class TControl;

class TFieldDataLink : public TDataLink {
public:
    TFieldDataLink() = default;

    const std::string& FieldName() const { return FFieldName; }
    void SetFieldName(const std::string& value);
    TField* Field() const { return FField; }
    // The control that shows the field (not owned).
    TComponent* Control() const { return FControl; }
    void SetControl(TComponent* value) { FControl = value; }

    // Not read-only, a field, and the field CanModify.
    bool CanModify() const;
    // Puts the dataset into an edit state when it can; returns Editing.
    bool Edit() override;
    // Editing here also needs CanModify.
    bool Editing() const { return FEditing; }
    // Marks the control's text as changed, to be written back.
    void Modified() { FModified = true; }
    bool IsModified() const { return FModified; }
    // Drops the control's change: OnDataChange shows the field again.
    void Reset() { RecordChanged(nullptr); }

    TNotifyEvent OnDataChange;
    TNotifyEvent OnEditingChange;
    TNotifyEvent OnUpdateData;
    TNotifyEvent OnActiveChange;

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void DataSetChanged() override { RecordChanged(nullptr); }
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;
    void FocusControl(TField* field) override;

private:
    void UpdateField();
    void UpdateEditing();

    std::string FFieldName;
    TField* FField = nullptr;
    TComponent* FControl = nullptr;
    bool FEditing = false;
    bool FModified = false;
};

// The link a control answers CM_GETDATALINK with; nullptr when none.
TDataLink* DataLinkOfControl(TControl* control);

}  // namespace tamarin
