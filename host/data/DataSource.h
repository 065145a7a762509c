#pragma once
// TDataSource joins a dataset to the data-aware controls; TDataLink is a
// control's end of that join. A dataset's events reach every data source
// that names it and, while the source is Enabled, every link on the source.
//
// A link is told (each a virtual of TDataLink):
//   ActiveChanged    the dataset opened or closed, or the link's source or
//                    the source's dataset changed (also when disabled)
//   EditingChanged   Editing changed
//   DataSetChanged   the records or the position changed as a whole
//   DataSetScrolled  the current record moved (by default DataSetChanged)
//   LayoutChanged    a field's DisplayLabel or Visible changed (by default
//                    DataSetChanged)
//   RecordChanged    the current record's values changed; field is the
//                    field that changed, or nullptr for the whole record
//   UpdateData       write a pending edit into the fields (before Post)
//   CheckBrowseMode  the dataset is about to leave an edit state
//   FocusControl     a field asks for its control to be focused
// A link is never told of a record change it caused itself while writing
// back in UpdateRecord.
#include <cstdint>
#include <vector>

#include "host/core/Classes.h"
#include "host/data/DataTypes.h"

namespace tamarin {

class TDataLink;

class TDataSource : public TComponent {
    TAMARIN_CLASS(TDataSource, TComponent)
public:
    explicit TDataSource(TComponent* AOwner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* value);
    // Whether a link's Edit may put a browsing dataset into dsEdit.
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool value) { FAutoEdit = value; }
    // A disabled source tells its links nothing and shows dsInactive.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // The dataset's state; dsInactive without a dataset or while disabled.
    TDataSetState State() const { return FState; }

    // Puts the dataset into dsEdit when AutoEdit and it is browsing.
    void Edit();
    bool IsLinkedTo(const TDataSet* dataSet) const;

    TDataChangeEvent OnDataChange;  // records, position or a field changed
    TNotifyEvent OnStateChange;
    TNotifyEvent OnUpdateData;      // before the links write back

    // ---- for datasets and links
    void DataEvent(TDataEvent event, std::intptr_t info);
    void AddLink(TDataLink* link);
    void RemoveLink(TDataLink* link);
    int LinkCount() const { return int(FLinks.size()); }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void UpdateState();
    void NotifyLinks(TDataEvent event, std::intptr_t info);

    TDataSet* FDataSet = nullptr;
    bool FAutoEdit = true;
    bool FEnabled = true;
    TDataSetState FState = dsInactive;
    std::vector<TDataLink*> FLinks;
};

class TDataLink : public TObject {
public:
    TDataLink();
    ~TDataLink() override;
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* value);
    TDataSet* DataSet() const;
    // The source is enabled and its dataset open.
    bool Active() const { return FActive; }
    // Active and the dataset in dsEdit or dsInsert.
    bool Editing() const { return FEditing; }
    // A read-only link never puts its dataset into an edit state.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    // Asks for an edit state (through the source's AutoEdit); returns
    // Editing afterwards.
    virtual bool Edit();
    // Runs UpdateData, without telling this link of the changes it makes.
    void UpdateRecord();

    // ---- for data sources
    void DataEvent(TDataEvent event, std::intptr_t info);

protected:
    virtual void ActiveChanged() {}
    virtual void EditingChanged() {}
    virtual void DataSetChanged() {}
    virtual void DataSetScrolled(int /*distance*/) { DataSetChanged(); }
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField* /*field*/) {}
    virtual void UpdateData() {}
    virtual void CheckBrowseMode() {}
    virtual void FocusControl(TField* /*field*/) {}

private:
    friend class TDataSource;
    void UpdateState();

    TDataSource* FDataSource = nullptr;
    bool FActive = false;
    bool FEditing = false;
    bool FReadOnly = false;
    bool FUpdating = false;
};

}  // namespace tamarin
