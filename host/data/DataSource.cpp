/*
 * Sits between a dataset and its links: dataset events enter at TDataSource::DataEvent and fan out
 * to the links, where TDataLink::DataEvent turns each into a virtual call. State travels by pull:
 * a deUpdateState makes the source read the dataset's state into FState, and the links then derive
 * FActive and FEditing from that. Source and link hold plain pointers to each other, set through
 * SetDataSource with AddLink and RemoveLink, and each destructor undoes the join from its own
 * side.
 */
#include "host/data/DataSource.h"

#include <algorithm>

#include "host/data/DataSet.h"

namespace tamarin {

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

TDataSource::~TDataSource() {
    BeginDestroy();
    // A copy, because SetDataSource(nullptr) calls back into RemoveLink, which erases from FLinks
    // during the loop.
    std::vector<TDataLink*> links = FLinks;
    for (TDataLink* link : links) link->SetDataSource(nullptr);
    if (FDataSet) FDataSet->RemoveDataSource(this);
}

void TDataSource::SetDataSet(TDataSet* value) {
    if (value == FDataSet) return;
    if (FDataSet) {
        FDataSet->RemoveDataSource(this);
        FDataSet->RemoveFreeNotification(this);
    }
    FDataSet = value;
    if (FDataSet) {
        FDataSet->AddDataSource(this);
        // Makes Notification run when the dataset is freed first, so that FDataSet does not
        // dangle.
        FDataSet->FreeNotification(this);
    }
    UpdateState();
}

void TDataSource::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    UpdateState();
}

// A null argument gives False even when the source has no dataset itself.
bool TDataSource::IsLinkedTo(const TDataSet* dataSet) const { return dataSet && FDataSet == dataSet; }

void TDataSource::Edit() {
    // FState is dsInactive while the source is disabled, so a disabled source leaves the dataset
    // alone.
    if (FAutoEdit && FState == dsBrowse && FDataSet) FDataSet->Edit();
}

void TDataSource::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FDataSet) {
        FDataSet->RemoveDataSource(this);
        // Cleared before UpdateState, which would otherwise ask the departing dataset for its
        // state.
        FDataSet = nullptr;
        UpdateState();
    }
}

void TDataSource::UpdateState() {
    TDataSetState state = (FDataSet && FEnabled) ? FDataSet->State() : dsInactive;
    bool changed = state != FState;
    // Stored before the links are told, since they read it back through State(). They are told
    // even when it is unchanged, as each compares for itself.
    FState = state;
    // A link's handler may detach or free other links. The copy keeps the iteration valid, and the
    // lookup in FLinks skips a link that has gone meanwhile.
    std::vector<TDataLink*> links = FLinks;
    for (TDataLink* link : links)
        if (std::find(FLinks.begin(), FLinks.end(), link) != FLinks.end()) link->UpdateState();
    if (changed && OnStateChange) OnStateChange(this);
}

void TDataSource::DataEvent(TDataEvent event, std::intptr_t info) {
    // Handled ahead of the dsInactive test: a source whose dataset was closed learns only this way
    // that it has opened.
    if (event == TDataEvent::deUpdateState) {
        UpdateState();
        return;
    }
    if (FState == dsInactive) return;
    if (event == TDataEvent::deUpdateRecord && OnUpdateData) OnUpdateData(this);
    NotifyLinks(event, info);
    if (OnDataChange) {
        if (event == TDataEvent::deFieldChange)
            OnDataChange(this, reinterpret_cast<TField*>(info));
        else if (event == TDataEvent::deRecordChange || event == TDataEvent::deDataSetChange ||
                 event == TDataEvent::deDataSetScroll || event == TDataEvent::deLayoutChange)
            OnDataChange(this, nullptr);
    }
}

void TDataSource::NotifyLinks(TDataEvent event, std::intptr_t info) {
    std::vector<TDataLink*> links = FLinks;
    for (TDataLink* link : links)
        if (std::find(FLinks.begin(), FLinks.end(), link) != FLinks.end()) link->DataEvent(event, info);
}

void TDataSource::AddLink(TDataLink* link) {
    if (std::find(FLinks.begin(), FLinks.end(), link) == FLinks.end()) FLinks.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) { FLinks.erase(std::remove(FLinks.begin(), FLinks.end(), link), FLinks.end()); }

// ---- TDataLink

TDataLink::TDataLink() = default;

TDataLink::~TDataLink() {
    // Not SetDataSource(nullptr): its UpdateState would call ActiveChanged, and from here that no
    // longer reaches a descendant's override.
    if (FDataSource) FDataSource->RemoveLink(this);
}

TDataSet* TDataLink::DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }

void TDataLink::SetDataSource(TDataSource* value) {
    if (value == FDataSource) return;
    if (FDataSource) FDataSource->RemoveLink(this);
    FDataSource = value;
    if (FDataSource) FDataSource->AddLink(this);
    UpdateState();
}

void TDataLink::SetReadOnly(bool value) {
    if (value == FReadOnly) return;
    FReadOnly = value;
    UpdateState();
}

bool TDataLink::Edit() {
    if (!FReadOnly && FDataSource) FDataSource->Edit();
    // FEditing is not set here; it changes when the dataset's new state comes back through
    // UpdateState.
    return FEditing;
}

void TDataLink::UpdateRecord() {
    FUpdating = true;
    try {
        UpdateData();
    } catch (...) {
        // Reset on failure too, or the link would go on ignoring record changes in DataEvent.
        FUpdating = false;
        throw;
    }
    FUpdating = false;
}

void TDataLink::UpdateState() {
    TDataSetState state = FDataSource ? FDataSource->State() : dsInactive;
    bool active = state != dsInactive;
    bool editing = active && !FReadOnly && (state == dsEdit || state == dsInsert);
    if (active != FActive) {
        FActive = active;
        // Closing from dsEdit clears Editing silently, so only ActiveChanged runs. Going from
        // dsInactive straight to dsInsert runs ActiveChanged, then EditingChanged.
        if (!active) FEditing = false;
        ActiveChanged();
    }
    if (editing != FEditing) {
        FEditing = editing;
        EditingChanged();
    }
}

void TDataLink::DataEvent(TDataEvent event, std::intptr_t info) {
    switch (event) {
    case TDataEvent::deFieldChange:
    case TDataEvent::deRecordChange:
        // For deRecordChange info is 0, which becomes the nullptr that means the whole record.
        if (!FUpdating) RecordChanged(reinterpret_cast<TField*>(info));
        break;
    case TDataEvent::deDataSetChange:
        DataSetChanged();
        break;
    case TDataEvent::deDataSetScroll:
        DataSetScrolled(int(info));
        break;
    case TDataEvent::deLayoutChange:
        LayoutChanged();
        break;
    case TDataEvent::deUpdateRecord:
        UpdateRecord();
        break;
    case TDataEvent::deUpdateState:
        UpdateState();
        break;
    case TDataEvent::deCheckBrowseMode:
        CheckBrowseMode();
        break;
    case TDataEvent::deFocusControl:
        FocusControl(reinterpret_cast<TField*>(info));
        break;
    }
}

TAMARIN_REGISTER_CLASS(TDataSource) {
    published.add("AutoEdit", &TDataSource::AutoEdit, &TDataSource::SetAutoEdit).Default(true);
    published.add("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
    published.add("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled).Default(true);
    published.event("OnDataChange", &TDataSource::OnDataChange).Type("TDataChangeEvent");
    published.event("OnStateChange", &TDataSource::OnStateChange);
    published.event("OnUpdateData", &TDataSource::OnUpdateData);
}

}  // namespace tamarin
