#pragma once
// TDBGrid: the records of a dataset as rows of a grid, one column per
// visible field, titled with the fields' DisplayLabel, with a record
// indicator column at the left (an arrow at the current record, an I-beam
// while it is edited, a star for a new one).
//
// The grid shows as many records as fit, around the current one, and
// follows the dataset: a move inside the rows shown moves the indicator,
// a move to the record just past either end scrolls by that one. Any
// other change reads the rows around the current record with
// TDataSet::ReadRecords, which moves nothing (no scroll event runs for a
// paint); nothing is read while a record is edited.
//
// Keys and mouse move the dataset: Up, Down, Page Up, Page Down, Ctrl+Home
// and Ctrl+End (Home and End too with dgRowSelect), a click on a row or
// its indicator;
// Insert inserts a record, Escape cancels the record's edit. Typing into a
// cell (dgEditing, not dgRowSelect, a field that can be modified) opens the
// in-place editor and puts the dataset into dsEdit through the data
// source's AutoEdit; the editor's text goes into the field when the cell
// is left or the record is written, and leaving the record posts it.
//
// Options dgConfirmDelete, dgCancelOnExit and dgMultiSelect are stored
// only. Without dgAlwaysShowSelection the selected cells show as the
// others while the grid has no focus.
#include <string>
#include <vector>

#include "host/data/DataSource.h"
#include "host/stdctrls/Grids.h"

namespace tamarin {

TAMARIN_ENUM(TDBGridOption, dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines,
             dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit, dgMultiSelect)
TAMARIN_SET(TDBGridOptions, TDBGridOption)

class TDBGrid;

class TGridDataLink : public TDataLink {
public:
    explicit TGridDataLink(TDBGrid& grid) : FGrid(grid) {}

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;

private:
    TDBGrid& FGrid;
};

class TDBGrid : public TCustomGrid {
    TAMARIN_CLASS(TDBGrid, TCustomGrid)
public:
    explicit TDBGrid(TComponent* AOwner);
    ~TDBGrid() override;

    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* value) { FDataLink.SetDataSource(value); }
    TDBGridOptions Options() const { return FOptions; }
    void SetOptions(TDBGridOptions value);
    // A read-only grid never puts its dataset into an edit state.
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool value) { FDataLink.SetReadOnly(value); }
    TDataLink* DataLink() { return &FDataLink; }

    // The fields shown, left to right.
    int FieldCount() const { return int(FFields.size()); }
    TField* Fields(int index) const;
    // The field of the focused column; nullptr without one.
    TField* SelectedField() const;
    // The records shown and the one that is current, counted from the top.
    int RecordRows() const { return int(FRows.size()); }
    int ActiveRecord() const { return FActive; }
    // The text a cell shows: the field's display text of that record.
    std::string CellText(int recordRow, int fieldIndex) const;
    // Where the records and fields start in the grid's rows and columns.
    int TitleOffset() const { return FOptions.Contains(dgTitles) ? 1 : 0; }
    int IndicatorOffset() const { return FOptions.Contains(dgIndicator) ? 1 : 0; }

    void Dispatch(TMessage& Message) override;

    static constexpr int IndicatorWidth = 11;

protected:
    void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override;
    bool SelectCell(int ACol, int ARow) override;
    bool CanEditShow() const override;
    std::string GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;
    TInplaceEdit* CreateEditor() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void Resize() override;

private:
    friend class TGridDataLink;
    friend class TDBGridInplaceEdit;

    void LinkActiveChanged();
    void LinkLayoutChanged();
    void LinkDataSetChanged();
    void LinkScrolled(int distance);
    void LinkRecordChanged();
    void LinkUpdateData();

    // The fields and the columns' widths.
    void LayoutColumns();
    void ApplyGridOptions();
    // Reads the records shown around the current one.
    void ReadRecords();
    // The stored records around the current one, keeping its row where it can.
    void ReadStoredRows();
    std::vector<std::string> CurrentRowTexts() const;
    // The grid's shape and focused row follow the records.
    void ShowRecords();
    int Capacity() const;
    TField* ColumnField(int col) const;
    // An edit state for typing into the focused cell; false when refused.
    bool EditForTyping();
    void CloseEditor();
    void DrawIndicator(const TRect& rect);

    TGridDataLink FDataLink{*this};
    TDBGridOptions FOptions{dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
                            dgConfirmDelete, dgCancelOnExit};
    std::vector<TField*> FFields;
    std::vector<std::vector<std::string>> FRows;
    int FActive = 0;
    bool FInsertRow = false;  // FRows[FActive] is the record being inserted
    bool FSyncing = false;
};

}  // namespace tamarin
