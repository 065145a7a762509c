#pragma once
// TCustomGrid, TDrawGrid and TStringGrid: a table of cells with fixed
// (title) columns at the left and fixed rows at the top that stay in place
// while the rest scrolls.
//
// Geometry: every column has a width (ColWidths, DefaultColWidth for new
// ones) and every row a height; a grid line of GridLineWidth pixels follows
// each cell to the right when vertical lines are on (goFixedVertLine or
// goVertLine) and below when horizontal lines are on. The fixed cells come
// first, then the scrolling ones from LeftCol / TopRow.
//
// Selection: Col/Row is the focused cell; Selection is the rectangle
// between the anchor and the focused cell (one cell without goRangeSelect,
// whole rows with goRowSelect). Every move by the user or by code asks
// SelectCell (OnSelectCell) first, which may refuse it.
//
// Editing (goEditing): a character, F2 or Enter opens the in-place editor
// over the focused cell with GetEditText. A character replaces the text, F2
// keeps it with the caret at the end, Enter selects it all. Enter commits,
// Escape gives the text back, leaving the cell commits. A commit that
// changed the text calls SetEditText (TStringGrid stores it, then
// OnSetEditText runs).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Exceptions.h"
#include "host/core/Strings.h"
#include "host/vcl/CustomControl.h"
#include "host/stdctrls/Memo.h"
#include "host/vcl/ScrollBars.h"
#include "host/stdctrls/StdEdit.h"

namespace tamarin {

TAMARIN_EXCEPTION(EInvalidGridOperation, Exception)

TAMARIN_ENUM(TGridOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect,
             goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs,
             goRowSelect, goAlwaysShowEditor, goThumbTracking)
TAMARIN_SET(TGridOptions, TGridOption)
TAMARIN_ENUM(TGridDrawStateItem, gdSelected, gdFocused, gdFixed)
TAMARIN_SET(TGridDrawState, TGridDrawStateItem)

struct TGridCoord {
    int X = 0, Y = 0;
    bool operator==(const TGridCoord&) const = default;
};

// Inclusive cell rectangle: columns Left..Right, rows Top..Bottom.
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
    bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
};

using TDrawCellEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TGetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, std::string& Value)>;
using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const std::string& Value)>;
using TMovedEvent = std::function<void(TObject* Sender, int FromIndex, int ToIndex)>;

class TCustomGrid;
class TInplaceEdit;

class TCustomGrid : public TCustomControl {
    TAMARIN_CLASS(TCustomGrid, TCustomControl)
public:
    explicit TCustomGrid(TComponent* AOwner);
    ~TCustomGrid() override;

    // ---- shape ----
    int ColCount() const { return int(FColWidths.size()); }
    // At least 1; fewer columns than FixedCols + 1 lowers FixedCols.
    void SetColCount(int value);
    int RowCount() const { return int(FRowHeights.size()); }
    void SetRowCount(int value);
    int FixedCols() const { return FFixedCols; }
    // 0 .. ColCount - 1, else EInvalidGridOperation.
    void SetFixedCols(int value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    // Sets every column to the new width.
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int value);
    int ColWidths(int index) const;
    void SetColWidths(int index, int value);
    int RowHeights(int index) const;
    void SetRowHeights(int index, int value);
    // Every width (height) at once, as form files keep them; a list shorter
    // than the count sets the first ones, a longer one raises.
    TIntegerVector ColWidthsList() const { return {FColWidths.begin(), FColWidths.end()}; }
    void SetColWidthsList(const TIntegerVector& value);
    TIntegerVector RowHeightsList() const { return {FRowHeights.begin(), FRowHeights.end()}; }
    void SetRowHeightsList(const TIntegerVector& value);
    // Stored when some column (row) is not at the default size.
    bool IsColWidthsStored() const;
    bool IsRowHeightsStored() const;
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int value);

    // ---- look ----
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool value);

    // ---- the focused cell, the selection and scrolling ----
    int Col() const { return FCurrent.X; }
    void SetCol(int value) { FocusCell(value, FCurrent.Y, true); }
    int Row() const { return FCurrent.Y; }
    void SetRow(int value) { FocusCell(FCurrent.X, value, true); }
    TGridRect Selection() const;
    // Focuses the rectangle's top-left cell and spans the selection to its
    // bottom-right (one cell without goRangeSelect).
    void SetSelection(TGridRect value);
    int TopRow() const { return FTopLeft.Y; }
    void SetTopRow(int value) { MoveTopLeft(FTopLeft.X, value); }
    int LeftCol() const { return FTopLeft.X; }
    void SetLeftCol(int value) { MoveTopLeft(value, FTopLeft.Y); }
    // Scrolling columns and rows wholly in view from LeftCol / TopRow.
    int VisibleColCount() const;
    int VisibleRowCount() const;

    // ---- hit testing ----
    // The cell under a client point; (-1, -1) outside every cell.
    TGridCoord MouseCoord(int X, int Y) const;
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    // A cell's rectangle without its grid lines, in client coordinates;
    // empty for a cell out of view or out of range.
    TRect CellRect(int ACol, int ARow) const;
    // Where the cells are drawn: inside the border, beside the scroll bars.
    TRect GridArea() const;

    // ---- editing ----
    bool EditorMode() const;
    // Opens the editor (when CanEditShow) or closes it, committing.
    void SetEditorMode(bool value);
    TInplaceEdit* InplaceEditor() const { return FEditor; }

    const TScrollBarPart& VertScrollBar() const { return FBars.Vert; }
    const TScrollBarPart& HorzScrollBar() const { return FBars.Horz; }
    TCanvas* Canvas() const { return TCustomControl::Canvas(); }

    void Dispatch(TMessage& Message) override;
    void Loaded() override;

    // Moves a column or a row to another place, with its size, and calls
    // ColumnMoved / RowMoved. Fixed ones do not move.
    void MoveColumn(int FromIndex, int ToIndex);
    void MoveRow(int FromIndex, int ToIndex);

protected:
    friend class TInplaceEdit;

    // ---- for descendants ----
    virtual void DrawCell(int /*ACol*/, int /*ARow*/, TRect /*ARect*/, TGridDrawState /*AState*/) {}
    virtual bool SelectCell(int /*ACol*/, int /*ARow*/) { return true; }
    virtual bool CanEditShow() const;
    virtual std::string GetEditText(int /*ACol*/, int /*ARow*/) { return {}; }
    virtual void SetEditText(int /*ACol*/, int /*ARow*/, const std::string& /*Value*/) {}
    virtual void TopLeftChanged() {}
    virtual void ColumnMoved(int /*FromIndex*/, int /*ToIndex*/) {}
    virtual void RowMoved(int /*FromIndex*/, int /*ToIndex*/) {}
    // The shape changed: from the old counts to the new ones.
    virtual void SizeChanged(int /*OldColCount*/, int /*OldRowCount*/) {}
    virtual TInplaceEdit* CreateEditor();

    void Paint() override;
    void Resize() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    // The frame around the grid: its width (a sunken edge for bsSingle).
    virtual int BorderSize() const { return FBorderStyle == bsSingle ? 2 : 0; }
    // Paints one cell's background, text and decoration (the default look).
    void DrawCellDefault(int ACol, int ARow, const TRect& rect, TGridDrawState state, const std::string& text);

private:
    enum class TGridState { Normal, Selecting, ColSizing, RowSizing, ColMoving, RowMoving };
    // One direction of the grid: columns across or rows down.
    struct TAxis;
    // The grid line after each cell across (vertical lines) and down.
    int VertLineWidth() const;
    int HorzLineWidth() const;
    TAxis ColAxis() const;
    TAxis RowAxis() const;
    void UpdateScrollBars();
    void MoveTopLeft(int col, int row);
    // Moves the focus by the user or by code; false when refused.
    bool FocusCell(int col, int row, bool moveAnchor);
    void ShowCurrent();
    void ResizeArrays(int cols, int rows);
    void LayoutChanged();
    // The scrolling cell nearest a client point (dragging past an edge).
    TGridCoord ClampedCoord(int X, int Y) const;
    // The column whose right grid line is under X in the fixed rows, or -1;
    // the same for rows in the fixed columns.
    static int SizingLine(const TAxis& along, const TAxis& across, int at, int cross);
    int ColSizingLine(int X, int Y) const;
    int RowSizingLine(int X, int Y) const;
    TGridDrawState CellState(int col, int row) const;

    void HandleMouseDown(TMessage& m);
    void HandleMouseMove(TMessage& m);
    void HandleMouseUp(TMessage& m);
    void BarScrolled(TScrollBarPart& bar, int position);
    // The sizing cursor over a title line that can be dragged; false elsewhere.
    bool SetSizingCursor();
    void PaintLines(TCanvas* canvas, const TRect& area);

    void ShowEditor(const std::string* replaceWith, bool selectAll);
    // Commits (commit) or restores and hides the editor, giving the focus
    // back to the grid when refocus.
    void HideEditor(bool commit, bool refocus);
    void PlaceEditor();
    void EditorKey(WORD& key, TShiftState shift);
    void EditorLostFocus(HWND to);

    std::vector<int> FColWidths;
    std::vector<int> FRowHeights;
    int FFixedCols = 1, FFixedRows = 1;
    int FDefaultColWidth = 64, FDefaultRowHeight = 24;
    int FGridLineWidth = 1;
    TGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TScrollStyle FScrollBars = ssBoth;
    TBorderStyle FBorderStyle = bsSingle;
    TColor FFixedColor = clBtnFace;
    bool FDefaultDrawing = true;

    TGridCoord FCurrent{1, 1};
    TGridCoord FAnchor{1, 1};
    TGridCoord FTopLeft{1, 1};

    TScrollBarPair FBars;
    // Without goThumbTracking a dragged thumb scrolls only when let go.

    TGridState FState = TGridState::Normal;
    int FSizingIndex = -1;  // the column or row being sized or moved
    int FSizingOrigin = 0;  // its left or top edge
    int FMoveTarget = -1;
    bool FHidingEditor = false;

    TInplaceEdit* FEditor = nullptr;  // owned by the grid
    bool FEditing = false;
    std::string FEditOriginal;
};

// The editor over the focused cell: a borderless edit, a child of the grid,
// that hands the grid its navigation keys.
class TInplaceEdit : public TCustomEdit {
    TAMARIN_CLASS(TInplaceEdit, TCustomEdit)
public:
    explicit TInplaceEdit(TComponent* AOwner);
    TCustomGrid* Grid() const { return FGrid; }
    void SetGrid(TCustomGrid* grid) { FGrid = grid; }
    void Dispatch(TMessage& Message) override;

protected:
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;

private:
    TCustomGrid* FGrid = nullptr;
};

class TDrawGrid : public TCustomGrid {
    TAMARIN_CLASS(TDrawGrid, TCustomGrid)
public:
    using TCustomGrid::TCustomGrid;

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TGetEditEvent OnGetEditText;
    TSetEditEvent OnSetEditText;
    TNotifyEvent OnTopLeftChanged;
    TMovedEvent OnColumnMoved;
    TMovedEvent OnRowMoved;

protected:
    // Paints the default look (without text) and then calls OnDrawCell; with
    // DefaultDrawing off only OnDrawCell paints.
    void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override;
    bool SelectCell(int ACol, int ARow) override;
    std::string GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;
    void TopLeftChanged() override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    // The text DrawCell writes with the default look (none for a draw grid).
    virtual std::string CellText(int /*ACol*/, int /*ARow*/) const { return {}; }
};

class TStringGrid;

// A column or a row of a string grid as a list of strings: as many entries
// as the grid has rows (a column) or columns (a row). The line has a fixed
// length: Add fills the first empty cell, and Insert and Delete are refused.
class TStringGridStrings : public TStrings {
    TAMARIN_CLASS(TStringGridStrings, TStrings)
public:
    TStringGridStrings(TStringGrid* grid, bool column, int index) : FGrid(grid), FColumn(column), FIndex(index) {}
    int Count() const override;
    std::string Get(int index) const override;
    TObject* GetObject(int index) const override;
    void Put(int index, const std::string& s) override;
    void PutObject(int index, TObject* obj) override;
    int Add(const std::string& s) override;
    int AddObject(const std::string& s, TObject* obj) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    // Empties every cell of the line.
    void Clear() override;

private:
    int ColOf(int index) const { return FColumn ? FIndex : index; }
    int RowOf(int index) const { return FColumn ? index : FIndex; }
    void Check(int index) const;
    TStringGrid* FGrid;
    bool FColumn;
    int FIndex;
};

class TStringGrid : public TDrawGrid {
    TAMARIN_CLASS(TStringGrid, TDrawGrid)
public:
    explicit TStringGrid(TComponent* AOwner);
    ~TStringGrid() override;

    // Out of range: an empty string and no object to read, and
    // EInvalidGridOperation to write.
    std::string Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const std::string& value);
    TObject* Objects(int ACol, int ARow) const;
    void SetObjects(int ACol, int ARow, TObject* value);
    // Views of one column or one row (valid while the grid lives; an index
    // out of range raises EInvalidGridOperation).
    TStrings* Cols(int index);
    TStrings* Rows(int index);
    void SetCols(int index, TStrings* value) { Cols(index)->Assign(value); }
    void SetRows(int index, TStrings* value) { Rows(index)->Assign(value); }

protected:
    std::string GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    void SizeChanged(int OldColCount, int OldRowCount) override;
    std::string CellText(int ACol, int ARow) const override { return Cells(ACol, ARow); }

private:
    struct TCell {
        std::string Text;
        TObject* Object = nullptr;
    };
    void CheckCell(int ACol, int ARow) const;
    void InvalidateCell(int ACol, int ARow);
    TStrings* LineView(bool column, int index);
    // FData[row][col], sized with the grid.
    std::vector<std::vector<TCell>> FData;
    std::vector<std::unique_ptr<TStringGridStrings>> FColViews, FRowViews;
};

}  // namespace tamarin
