/*
 * Drives a dataset through its states: closed, browsing, editing and inserting. The public calls
 * check the state, fire the Before and After events and keep the BOF and EOF flags, while the
 * Internal methods do the actual cursor work. Changes gather in an edit buffer (FEditValues, with
 * FChanged marking the assigned fields) and reach storage through Post. Calls that move the cursor
 * first go through CheckBrowseMode, which posts or cancels a pending edit. Data sources hear of
 * each step through DataEvent, which holds most events back while controls are disabled.
 */
#include "host/data/DataSet.h"

#include <algorithm>

#include "host/core/Strings.h"
#include "host/data/DataSource.h"

namespace tamarin {

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner) {}

// A descendant closes its cursor in its own destructor; here only the data
// sources still naming this dataset are let go (through free notification).
TDataSet::~TDataSet() { BeginDestroy(); }

void TDataSet::SetActive(bool value) {
    // While the component is loading, the value is just remembered; Loaded opens the dataset once
    // loading is over.
    if (Loading()) {
        FStreamedActive = value;
        return;
    }
    if (value == Active()) return;
    if (value) {
        Fire(BeforeOpen);
        OpenCursor();
        Fire(AfterOpen);
    } else {
        // Close handlers are skipped during destruction, but the cursor is still closed.
        if (!Destroying()) Fire(BeforeClose);
        CloseCursor();
        if (!Destroying()) Fire(AfterClose);
    }
}

void TDataSet::Loaded() {
    TComponent::Loaded();
    if (FStreamedActive) {
        FStreamedActive = false;
        SetActive(true);
    }
}

// The state changes last, so whoever hears of dsBrowse finds the fields built and the cursor
// placed. If a step throws, the fields and cursor are undone and the state is left untouched.
void TDataSet::OpenCursor() {
    try {
        InternalOpen();
        CreateFields();
        bool any = InternalFirst();
        FBOF = true;
        FEOF = !any;
    } catch (...) {
        FFields.Clear();
        // InternalClose may meet a half-opened cursor here. Its own error is swallowed so that the
        // caller gets the one that made the open fail.
        try {
            InternalClose();
        } catch (...) {
        }
        throw;
    }
    SetState(dsBrowse);
}

void TDataSet::CloseCursor() {
    // A pending edit is dropped, not posted; call CheckBrowseMode or Post first to keep it.
    FEditValues.clear();
    FChanged.clear();
    FModified = false;
    // The links let go of their fields before the fields go.
    SetState(dsInactive);
    InternalClose();
    FFields.Clear();
    // Both flags are set on a closed dataset, so a loop that runs until EOF ends at once.
    FBOF = FEOF = true;
}

void TDataSet::CreateFields() {
    FFields.Clear();
    for (const TFieldDef& def : FFieldDefs) {
        // FieldNo ties a field to its value: FieldValue and SetFieldValue use FieldNo - 1 as the
        // index into a record.
        auto field = CreateField(this, def.Name, def.DataType, def.FieldNo);
        field->SetSize(def.Size);
        field->SetRequired(def.Required);
        FFields.Add(std::move(field));
    }
}

void TDataSet::SetState(TDataSetState value) {
    if (FState == value) return;
    // Assigned before the event goes out, because DataEvent itself looks at FState to recognise a
    // close.
    FState = value;
    DataEvent(TDataEvent::deUpdateState, 0);
}

void TDataSet::CheckActive() const {
    if (!Active()) throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckEditing() const {
    if (FState != dsEdit && FState != dsInsert) throw EDatabaseError("Dataset not in edit or insert mode");
}

void TDataSet::CheckCanModify() const {
    if (!CanModify()) throw EDatabaseError("Cannot modify a read-only dataset");
}

bool TDataSet::CanModify() const { return Active() && !FReadOnly && InternalCanModify(); }

std::int64_t TDataSet::RecordCount() const { return Active() ? InternalRecordCount() : 0; }

// ---- navigation

void TDataSet::First() {
    // Settles a pending edit before the cursor leaves its row. If posting throws, the move does
    // not happen.
    CheckBrowseMode();
    Fire(BeforeScroll);
    bool any = InternalFirst();
    FBOF = true;
    FEOF = !any;
    DataEvent(TDataEvent::deDataSetChange, 0);
    Fire(AfterScroll);
}

void TDataSet::Last() {
    CheckBrowseMode();
    Fire(BeforeScroll);
    bool any = InternalLast();
    FEOF = true;
    FBOF = !any;
    DataEvent(TDataEvent::deDataSetChange, 0);
    Fire(AfterScroll);
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

// Returns the signed number of rows really moved. With two rows below the current one, MoveBy(5)
// moves twice, fails on the third step, sets FEOF and returns 2. Standing on the last row is
// therefore not yet EOF; it takes a failed step to set the flag.
int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    if (distance == 0 || (distance > 0 && FEOF) || (distance < 0 && FBOF)) return 0;
    Fire(BeforeScroll);
    int moved = 0;
    if (distance > 0) {
        while (moved < distance) {
            if (!InternalNext()) {
                FEOF = true;
                break;
            }
            ++moved;
        }
        // Leaving the start clears BOF only if a row was passed. In a one-row dataset Next sets
        // FEOF and leaves FBOF as it was.
        if (moved > 0) FBOF = false;
    } else {
        while (moved > distance) {
            if (!InternalPrior()) {
                FBOF = true;
                break;
            }
            --moved;
        }
        if (moved < 0) FEOF = false;
    }
    DataEvent(TDataEvent::deDataSetScroll, moved);
    Fire(AfterScroll);
    return moved;
}

// Shared frame for jumps: move places the cursor, returns whether there is a row, and may set
// atEnd to have FEOF raised. If it throws, the flags keep their values and AfterScroll does not
// fire.
void TDataSet::Reposition(const std::function<bool(bool& atEnd)>& move) {
    CheckBrowseMode();
    Fire(BeforeScroll);
    bool atEnd = false;
    bool any = move(atEnd);
    FBOF = !any;
    FEOF = !any || atEnd;
    DataEvent(TDataEvent::deDataSetChange, 0);
    Fire(AfterScroll);
}

// ---- reading without moving

TRecordBlock TDataSet::ReadRecords(int from, int count) {
    // Offsets are relative to the current row, which is 0. For from = -2 and count = 5, last is 2,
    // so two rows are asked for on each side. With just one row above, first comes back as 1, the
    // offsets run from -1 to 2, and block.From is -1.
    CheckActive();
    TRecordBlock block;
    if (count <= 0 || InternalCurrentRecord() == nullptr) return block;
    // Worked out in 64 bits, since from + count can exceed an int and the lowest int has no
    // positive counterpart.
    const std::int64_t last = std::int64_t(from) + count - 1;
    const std::size_t before = from < 0 ? std::size_t(-std::int64_t(from)) : 0;
    const std::size_t after = last > 0 ? std::size_t(last) : 0;
    std::size_t first = 0;
    std::vector<TFieldValues> rows = InternalReadAround(before, after, first);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int64_t offset = std::int64_t(i) - std::int64_t(first);
        // The rows read include the current one and those between it and the window. For from = 3
        // and count = 2, offsets 0 to 2 are dropped here.
        if (offset < from || offset > last) continue;
        if (block.Records.empty()) block.From = int(offset);
        block.Records.push_back(std::move(rows[i]));
    }
    return block;
}

// Walks the real cursor up and then down, copying rows, and returns it by bookmark even after an
// error. No events fire and the BOF and EOF flags stay untouched. There must be a current record,
// as ReadRecords checks; first returns how many rows were found above it.
std::vector<TFieldValues> TDataSet::InternalReadAround(std::size_t before, std::size_t after, std::size_t& first) {
    std::vector<TFieldValues> rows;
    first = 0;
    const TBookmark here = InternalGetBookmark();
    try {
        while (first < before && InternalPrior()) ++first;
        for (;;) {
            rows.push_back(*InternalCurrentRecord());
            // Stops at first + after + 1 rows, the extra one being the current row, or earlier
            // when the rows run out.
            if (rows.size() > first + after || !InternalNext()) break;
        }
    } catch (...) {
        InternalGotoBookmark(here);
        throw;
    }
    InternalGotoBookmark(here);
    return rows;
}

std::string TDataSet::DisplayTextOf(const TField& field, const TFieldValues& record) const {
    // Puts the earlier pointer back on every way out, exceptions included, so nested calls work
    // and FieldValue returns to its usual source.
    struct TShown {
        const TFieldValues*& shown;
        const TFieldValues* before;
        ~TShown() { shown = before; }
    } restore{FShownRecord, FShownRecord};
    FShownRecord = &record;
    return field.DisplayText();
}

// ---- bookmarks

TBookmark TDataSet::GetBookmark() const {
    // A record being inserted has no place in the table yet, so it gets an empty bookmark, which
    // GotoBookmark ignores.
    if (!Active() || FState == dsInsert || InternalCurrentRecord() == nullptr) return {};
    return InternalGetBookmark();
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
    if (bookmark.Empty()) return;
    CheckActive();
    CheckBrowseMode();
    // Tested before Reposition, so a missing record raises the error without firing BeforeScroll.
    // A pending edit has already been settled by then.
    if (!InternalBookmarkValid(bookmark)) throw EDatabaseError("Record not found");
    Reposition([&](bool&) {
        if (!InternalGotoBookmark(bookmark)) throw EDatabaseError("Record not found");
        return true;
    });
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const {
    return Active() && !bookmark.Empty() && InternalBookmarkValid(bookmark);
}

// ---- editing

void TDataSet::Edit() {
    if (FState == dsEdit || FState == dsInsert) return;
    CheckActive();
    CheckCanModify();
    // With no row to edit, Edit turns into an insert.
    if (InternalCurrentRecord() == nullptr) {
        Insert();
        return;
    }
    Fire(BeforeEdit);
    FEditValues = *InternalCurrentRecord();
    FChanged.assign(FEditValues.size(), false);
    FModified = false;
    SetState(dsEdit);
    DataEvent(TDataEvent::deRecordChange, 0);
    Fire(AfterEdit);
}

void TDataSet::Insert() { StartInsert(); }
void TDataSet::Append() { StartInsert(); }

// Where the new record shows is the table's order's business: it takes its
// place there when posted, so Insert and Append do the same.
void TDataSet::StartInsert() {
    CheckActive();
    CheckBrowseMode();
    CheckCanModify();
    Fire(BeforeInsert);
    FEditValues = InternalNewRecord();
    // Gives each field definition a slot even if InternalNewRecord returned a shorter record;
    // SetFieldValue refuses an index outside the buffer.
    FEditValues.resize(std::size_t(std::max(FFieldDefs.Count(), int(FEditValues.size()))));
    FChanged.assign(FEditValues.size(), false);
    // Must come before OnNewRecord, whose handler can assign fields only in an editing state.
    SetState(dsInsert);
    if (OnNewRecord) {
        try {
            OnNewRecord(this);
        } catch (...) {
            FEditValues.clear();
            FChanged.clear();
            SetState(dsBrowse);
            throw;
        }
    }
    // Defaults set by OnNewRecord do not count as modification, so CheckBrowseMode cancels an
    // otherwise untouched new record. Their FChanged marks remain, and Post still hands them on.
    FModified = false;
    DataEvent(TDataEvent::deDataSetChange, 0);
    Fire(AfterInsert);
}

void TDataSet::UpdateRecord() {
    CheckEditing();
    DataEvent(TDataEvent::deUpdateRecord, 0);
}

void TDataSet::Post() {
    CheckActive();
    CheckEditing();
    // Lets the data sources write their pending input into the buffer before BeforePost sees it.
    // The state is still editing, so that handler may change fields or throw to stop the post.
    UpdateRecord();
    Fire(BeforePost);
    // If this throws, the buffer and state stay as they are, and the user can correct the values
    // and post again.
    InternalPost(FState == dsInsert, FEditValues, FChanged);
    FEditValues.clear();
    FChanged.clear();
    FModified = false;
    FBOF = FEOF = false;
    SetState(dsBrowse);
    DataEvent(TDataEvent::deDataSetChange, 0);
    Fire(AfterPost);
}

void TDataSet::Cancel() {
    if (FState != dsEdit && FState != dsInsert) return;
    Fire(BeforeCancel);
    FEditValues.clear();
    FChanged.clear();
    FModified = false;
    SetState(dsBrowse);
    DataEvent(TDataEvent::deDataSetChange, 0);
    Fire(AfterCancel);
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    DataEvent(TDataEvent::deCheckBrowseMode, 0);
    if (FState == dsEdit || FState == dsInsert) {
        // Pending input has to arrive before FModified is tested, since it may be the only change.
        UpdateRecord();
        if (FModified) Post();
        else Cancel();
    }
}

void TDataSet::Delete() {
    CheckActive();
    // Deleting an unposted new record just cancels the insert. In dsEdit the buffered changes are
    // discarded along with the row, not posted.
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (InternalCurrentRecord() == nullptr) throw EDatabaseError("Cannot perform this operation on an empty dataset");
    CheckCanModify();
    DataEvent(TDataEvent::deCheckBrowseMode, 0);
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    bool movedBack = false;
    bool any = InternalDelete(movedBack);
    FEditValues.clear();
    FChanged.clear();
    FModified = false;
    FBOF = !any;
    FEOF = !any || movedBack;
    SetState(dsBrowse);
    DataEvent(TDataEvent::deDataSetChange, 0);
    Fire(AfterDelete);
    Fire(AfterScroll);
}

void TDataSet::Refresh() {
    CheckBrowseMode();
    Fire(BeforeRefresh);
    // The flags change only when no row is left; otherwise they keep their values.
    if (!InternalRefresh()) FBOF = FEOF = true;
    DataEvent(TDataEvent::deDataSetChange, 0);
    Fire(AfterRefresh);
}

TFieldValues TDataSet::InternalNewRecord() const { return TFieldValues(std::size_t(FFieldDefs.Count())); }

// ---- fields

const TFieldValue& TDataSet::FieldValue(const TField& field) const {
    // Returned by reference for a field without a value, hence static. A FieldNo of 0 wraps to a
    // huge index and ends here too.
    static const TFieldValue null;
    std::size_t index = std::size_t(field.FieldNo() - 1);
    // The record lent by DisplayTextOf comes first, then the edit buffer, then the cursor's row.
    // That order lets other rows be shown during an edit.
    if (FShownRecord) return index < FShownRecord->size() ? (*FShownRecord)[index] : null;
    if (FState == dsEdit || FState == dsInsert) return index < FEditValues.size() ? FEditValues[index] : null;
    const TFieldValues* record = Active() ? InternalCurrentRecord() : nullptr;
    return record && index < record->size() ? (*record)[index] : null;
}

void TDataSet::SetFieldValue(TField& field, TFieldValue value) {
    CheckEditing();
    if (!field.CanModify()) throw EDatabaseError("Field '" + field.FieldName() + "' cannot be modified");
    std::size_t index = std::size_t(field.FieldNo() - 1);
    if (index >= FEditValues.size()) throw EDatabaseError("Field '" + field.FieldName() + "' not found");
    FEditValues[index] = std::move(value);
    FChanged[index] = true;
    FModified = true;
    DataEvent(TDataEvent::deFieldChange, reinterpret_cast<std::intptr_t>(&field));
}

void TDataSet::GetFieldNames(TStrings* list) {
    list->Clear();
    if (Active()) {
        for (const auto& field : FFields) list->Add(field->FieldName());
        return;
    }
    // A closed dataset has no fields, so names come from the definitions, which are loaded first
    // if there are none.
    if (FFieldDefs.Count() == 0) InternalInitFieldDefs();
    for (const auto& def : FFieldDefs) list->Add(def.Name);
}

// ---- controls and data sources

void TDataSet::DisableControls() {
    // Calls nest; the outermost one records the state that EnableControls later compares with.
    if (FDisableCount++ == 0) {
        FDisableState = FState;
        FEventWhileDisabled = FLayoutWhileDisabled = false;
    }
}

void TDataSet::EnableControls() {
    if (FDisableCount == 0) return;
    if (--FDisableCount > 0) return;
    // Data sources learn the state first, then the layout, then the data. However many events were
    // held back, each kind is sent at most once: a hundred Next calls end in one deDataSetChange.
    if (FState != FDisableState) NotifyDataSources(TDataEvent::deUpdateState, 0);
    if (FLayoutWhileDisabled && FState != dsInactive) NotifyDataSources(TDataEvent::deLayoutChange, 0);
    FLayoutWhileDisabled = false;
    if (FEventWhileDisabled && FState != dsInactive) NotifyDataSources(TDataEvent::deDataSetChange, 0);
    FEventWhileDisabled = false;
}

void TDataSet::DataEvent(TDataEvent event, std::intptr_t info) {
    // Closing goes through: the links must let go of the fields before the
    // fields are freed.
    if (FDisableCount > 0 && event == TDataEvent::deUpdateState && FState == dsInactive) FDisableState = dsInactive;
    else if (FDisableCount > 0 && event != TDataEvent::deUpdateRecord) {
        FEventWhileDisabled = true;
        if (event == TDataEvent::deLayoutChange) FLayoutWhileDisabled = true;
        return;
    }
    NotifyDataSources(event, info);
}

void TDataSet::NotifyDataSources(TDataEvent event, std::intptr_t info) {
    // A handler may attach or detach sources while this runs.
    std::vector<TDataSource*> sources = FDataSources;
    // Walks the copy but skips a source detached meanwhile, whose pointer may no longer be valid.
    // One attached during the loop misses this event.
    for (TDataSource* source : sources)
        if (std::find(FDataSources.begin(), FDataSources.end(), source) != FDataSources.end())
            source->DataEvent(event, info);
}

void TDataSet::AddDataSource(TDataSource* source) {
    // Attaching a source twice has no effect, so it gets each event once.
    if (std::find(FDataSources.begin(), FDataSources.end(), source) == FDataSources.end())
        FDataSources.push_back(source);
}

void TDataSet::RemoveDataSource(TDataSource* source) {
    FDataSources.erase(std::remove(FDataSources.begin(), FDataSources.end(), source), FDataSources.end());
}

TAMARIN_REGISTER_CLASS(TDataSet) {}

}  // namespace tamarin
