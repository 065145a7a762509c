#pragma once
// TKELDBTableGrid: a read-only grid of a dataset's records, one row per
// record under a title row of display labels, with an indicator column that
// marks the current record. Picking a row moves the dataset there; the arrow
// and page keys move the dataset too.
//
// The grid keeps only the records in view: when the dataset changes it
// reads the rows around the current one (with the dataset's controls
// disabled, so no link sees those steps) and returns to it. While the
// dataset is in an edit state only the current record is shown, as moving
// would post the edit.
#include <memory>
#include <string>
#include <vector>

#include "host/data/DataSource.h"
#include "host/stdctrls/Grids.h"

namespace tamarin {

class TKELDBTableGrid;

class TKELGridDataLink : public TDataLink {
public:
    explicit TKELGridDataLink(TKELDBTableGrid* grid) : FGrid(grid) {}

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;
    void RecordChanged(TField* field) override;

private:
    TKELDBTableGrid* FGrid;
};

class TKELDBTableGrid : public TCustomGrid {
    TAMARIN_CLASS(TKELDBTableGrid, TCustomGrid)
public:
    explicit TKELDBTableGrid(TComponent* AOwner);
    ~TKELDBTableGrid() override;

    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    TFont* TitleFont() const { return FTitleFont.get(); }

    // The window row (0 first below the titles) of the current record.
    int ActiveRecord() const { return FActive; }
    // The texts of the records in view, current one at ActiveRecord.
    const std::vector<std::vector<std::string>>& Rows() const { return FRows; }
    // The text of a cell: titles in row 0, nothing in the indicator column.
    std::string CellText(int ACol, int ARow) const;

    // ---- for the link
    void ReadRecords();
    void Scrolled(int distance);

protected:
    void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override;
    bool SelectCell(int ACol, int ARow) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void Resize() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    int RowsInView() const;
    void Reshape();

    std::unique_ptr<TKELGridDataLink> FDataLink;
    std::unique_ptr<TFont> FTitleFont;
    std::vector<std::string> FTitles;
    std::vector<std::vector<std::string>> FRows;
    int FActive = 0;
    bool FReading = false;
};

}  // namespace tamarin
