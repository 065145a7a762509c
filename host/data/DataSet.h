#pragma once
// TDataSet: a set of records with a current one, its state and its fields,
// told to the data sources that show it. A descendant (TTable) supplies the
// records through the Internal... operations; the rules live here.
//
// Navigation. On an empty set BOF and EOF (Bof(), Eof()) are both True.
// Open and First put the dataset on the first record with BOF True; Last on
// the last with EOF True. Next past the last record leaves it on the last and sets EOF; Prior
// before the first leaves it on the first and sets BOF; any move that lands
// on a record clears the flag of the other end. Every move first leaves an
// edit state as CheckBrowseMode does: the pending edit is posted (or, when
// nothing was changed, cancelled); a failing post stops the move.
//
// Editing. Edit and Insert/Append need CanModify (EDatabaseError "Cannot
// modify a read-only dataset" otherwise); Edit on an empty set inserts.
// Post first asks every data link to write its pending edit back
// (deUpdateRecord, also while controls are disabled), then stores the
// record. A failing Post raises EDatabaseError and leaves the dataset in its
// edit state with the values it had, so the caller may fix them or Cancel.
// Cancel drops the edit and shows the record as it was. Delete removes the
// current record and moves to the one after it (or, when it was the last,
// to the one before, with EOF True). Refresh reads the records anew and
// stays on the same record; a pending edit is posted first (as by a move),
// never dropped.
//
// Edit sends, in this order: BeforeEdit, the state change (deUpdateState:
// links see EditingChanged), a record change (deRecordChange with no field:
// field links re-read their field and clear Modified), AfterEdit. Insert and
// Append send BeforeInsert, the state change, OnNewRecord (values it sets
// are kept but do not count as Modified), deDataSetChange, AfterInsert.
// Close drops a pending edit (post it first to keep it).
//
// DisableControls/EnableControls nest; while disabled no event reaches the
// data sources except deUpdateRecord and the closing of the dataset (so
// that no link keeps a field that is freed); the last EnableControls sends
// one deUpdateState when the state differs, one deLayoutChange when a
// field's DisplayLabel or Visible changed and one deDataSetChange when
// anything happened meanwhile.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Classes.h"
#include "host/data/DataTypes.h"
#include "host/data/FieldDefs.h"
#include "host/data/Fields.h"

namespace tamarin {

class TDataSource;
class TStrings;

// Records read around the current one without moving (TDataSet::ReadRecords).
struct TRecordBlock {
    int From = 0;  // where Records[0] is, counted from the current record
    std::vector<TFieldValues> Records;
};

class TDataSet : public TComponent {
    TAMARIN_CLASS(TDataSet, TComponent)
public:
    explicit TDataSet(TComponent* AOwner);
    ~TDataSet() override;

    // ---- opening
    bool Active() const { return FState != dsInactive; }
    // While a form file loads, True is kept and applied in Loaded.
    void SetActive(bool value);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    TDataSetState State() const { return FState; }

    // ---- navigation
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves up to distance records (negative: backwards); returns how many
    // it moved, with the sign of the direction.
    int MoveBy(int distance);
    // BOF and EOF (EOF itself is the C library's macro, so not a name).
    bool Bof() const { return FBOF; }
    bool Eof() const { return FEOF; }
    bool IsEmpty() const { return Active() && FBOF && FEOF && FState != dsInsert; }
    // The number of records (0 while inactive).
    std::int64_t RecordCount() const;

    // ---- reading without moving
    // The stored records from `from` records after the current one
    // (negative: before it), at most count of them, fewer at the ends of the
    // set. Nothing moves and nothing is told: the position, BOF, EOF and the
    // state stay, no event runs. In an edit state the current record is read
    // as stored (the pending edit is not in it). Empty without records.
    TRecordBlock ReadRecords(int from, int count);
    // What field.DisplayText() shows for a record of ReadRecords.
    std::string DisplayTextOf(const TField& field, const TFieldValues& record) const;

    // ---- bookmarks
    // The current record's bookmark; empty without a current record.
    TBookmark GetBookmark() const;
    // Moves to the record; raises EDatabaseError "Record not found" when it
    // is gone (the position is then unchanged). An empty bookmark does
    // nothing.
    void GotoBookmark(const TBookmark& bookmark);
    bool BookmarkValid(const TBookmark& bookmark) const;

    // ---- editing
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    // Sends deCheckBrowseMode, then posts a changed pending edit or cancels
    // an unchanged one.
    void CheckBrowseMode();
    // Asks the data links to write their pending edits into the fields.
    void UpdateRecord();
    // Whether a field was written since Edit or Insert.
    bool Modified() const { return FModified; }
    virtual bool CanModify() const;
    bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool value) { FReadOnly = value; }

    // ---- fields
    TFields& Fields() { return FFields; }
    const TFields& Fields() const { return FFields; }
    // The column definitions in column order; filled while open (a
    // descendant may fill them while closed too, see TTable).
    TFieldDefs& FieldDefs() { return FFieldDefs; }
    const TFieldDefs& FieldDefs() const { return FFieldDefs; }
    TField* FindField(const std::string& name) const { return FFields.FindField(name); }
    // Raises EDatabaseError "Field 'X' not found" (while closed too).
    TField* FieldByName(const std::string& name) const { return FFields.FieldByName(name); }
    // The field names in column order; while closed, from the definitions
    // (which a descendant reads from its database for the question).
    void GetFieldNames(TStrings* list);

    // ---- controls
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // ---- events (Sender is the dataset)
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh, OnNewRecord;

    void Loaded() override;

    // ---- for fields and data sources
    // The value of the current record's column (NULL without one).
    const TFieldValue& FieldValue(const TField& field) const;
    // Stores a field's new value into the pending edit; needs an edit state.
    void SetFieldValue(TField& field, TFieldValue value);
    // Tells the data sources; while controls are disabled, remembers it.
    void DataEvent(TDataEvent event, std::intptr_t info);
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);

protected:
    // The record source, given by descendants. Each move returns whether a
    // record is current afterwards; a failed Next/Prior leaves the old one.
    virtual void InternalOpen() = 0;  // fills FieldDefs
    virtual void InternalClose() = 0;
    virtual bool InternalFirst() = 0;
    virtual bool InternalLast() = 0;
    virtual bool InternalNext() = 0;
    virtual bool InternalPrior() = 0;
    // The values of the current record, in column order; nullptr if none.
    virtual const TFieldValues* InternalCurrentRecord() const = 0;
    // Stores the record (a new one when inserting) and makes it current.
    // Raises EDatabaseError when the database refuses it.
    virtual void InternalPost(bool inserting, const TFieldValues& values, const std::vector<bool>& changed) = 0;
    // Removes the current record; returns whether a record is current after
    // it and sets movedBack when that is the one before.
    virtual bool InternalDelete(bool& movedBack) = 0;
    // Reads the records anew; returns whether a record is current.
    virtual bool InternalRefresh() = 0;
    virtual TBookmark InternalGetBookmark() const = 0;
    virtual bool InternalGotoBookmark(const TBookmark& bookmark) = 0;
    virtual bool InternalBookmarkValid(const TBookmark& bookmark) const = 0;
    virtual std::int64_t InternalRecordCount() const = 0;
    // Up to `before` records before the current one, the current one and up
    // to `after` after it, without moving (first: how many come before it).
    // By default the records are stepped to and the current one found
    // again by its bookmark.
    virtual std::vector<TFieldValues> InternalReadAround(std::size_t before, std::size_t after, std::size_t& first);
    // Values a new record starts with (column defaults where known).
    virtual TFieldValues InternalNewRecord() const;
    virtual bool InternalCanModify() const { return true; }
    // Fills FieldDefs while closed, where the descendant can.
    virtual void InternalInitFieldDefs() {}

    void SetState(TDataSetState value);
    void CheckActive() const;
    // For a descendant that changes the order or the position itself
    // (TTable's index and key search): leaves an edit state first, then
    // runs move (returning whether a record is current, and setting atEnd
    // when that is the last one reached by falling off the end) and shows
    // the outcome as a scroll.
    void Reposition(const std::function<bool(bool& atEnd)>& move);

private:
    void OpenCursor();
    void CloseCursor();
    void CreateFields();
    void StartInsert();
    void CheckEditing() const;
    void CheckCanModify() const;
    void Fire(const TDataSetNotifyEvent& event) {
        if (event) event(this);
    }
    void NotifyDataSources(TDataEvent event, std::intptr_t info);

    TDataSetState FState = dsInactive;
    bool FBOF = true;
    bool FEOF = true;
    bool FReadOnly = false;
    bool FStreamedActive = false;
    bool FModified = false;
    int FDisableCount = 0;
    TDataSetState FDisableState = dsInactive;
    bool FEventWhileDisabled = false;
    bool FLayoutWhileDisabled = false;
    TFields FFields;
    TFieldDefs FFieldDefs;
    TFieldValues FEditValues;   // the pending edit (dsEdit, dsInsert)
    std::vector<bool> FChanged;  // which of FEditValues were written
    std::vector<TDataSource*> FDataSources;
    mutable const TFieldValues* FShownRecord = nullptr;  // while DisplayTextOf runs
};

}  // namespace tamarin
