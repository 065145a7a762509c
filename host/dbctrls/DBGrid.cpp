/*
 * Shows the records around a dataset's current one as a grid of cached texts and lets cells be
 * edited in place. FRows holds the display texts, and FActive is the index in it of the current
 * record. Vertical keys and clicks move the dataset, not the grid: the link reports the move, a
 * Link handler brings FRows and FActive up to date, and ShowRecords sets the focus from them.
 * Edits go from the in-place editor into the field once the link has granted an edit state.
 * LayoutColumns has to run before rows are read, since a row has one text per entry of FFields.
 */
#include "host/dbctrls/DBGrid.h"

#include <algorithm>

#include "host/core/StrUtils.h"
#include "host/data/DataSet.h"
#include "host/data/Fields.h"
#include "host/dbctrls/DataLinkAnswer.h"
#include "host/system/Sound.h"
#include "host/user/Input.h"
#include "host/vcl/ControlText.h"

namespace tamarin {

// ---- the link

void TGridDataLink::ActiveChanged() { FGrid.LinkActiveChanged(); }
// The indicator's shape depends on the dataset's state, so a repaint is enough; the cached texts
// stay.
void TGridDataLink::EditingChanged() { FGrid.Invalidate(); }
void TGridDataLink::DataSetChanged() { FGrid.LinkDataSetChanged(); }
void TGridDataLink::DataSetScrolled(int distance) { FGrid.LinkScrolled(distance); }
void TGridDataLink::LayoutChanged() { FGrid.LinkLayoutChanged(); }
void TGridDataLink::RecordChanged(TField*) { FGrid.LinkRecordChanged(); }
void TGridDataLink::UpdateData() { FGrid.LinkUpdateData(); }

// ---- the in-place editor: a key that changes the text asks for an edit state

class TDBGridInplaceEdit : public TInplaceEdit {
    TAMARIN_CLASS(TDBGridInplaceEdit, TInplaceEdit)
public:
    TDBGridInplaceEdit(TComponent* AOwner, TDBGrid& grid) : TInplaceEdit(AOwner), FDBGrid(grid) {}

protected:
    void KeyDown(WORD& Key, TShiftState Shift) override {
        // EditForTyping is reached only for Delete and Shift+Insert. When it refuses, the key is
        // cleared and the base editor never sees it.
        if ((Key == VK_DELETE || (Key == VK_INSERT && Shift.Contains(ssShift))) && !FDBGrid.EditForTyping()) {
            MessageBeep(0);
            Key = 0;
            return;
        }
        TInplaceEdit::KeyDown(Key, Shift);
    }
    void KeyPress(char32_t& Key) override {
        const bool printable = Key >= 32 && Key != 127;
        if (printable) {
            TField* field = FDBGrid.SelectedField();
            if (field && !field->IsValidChar(Key)) {
                MessageBeep(0);
                Key = 0;
                return;
            }
        }
        // Codes 8, 22 and 24 are Backspace, Ctrl+V and Ctrl+X. The character test above comes
        // first, so a character the field refuses does not put the dataset into an edit state.
        if ((printable || Key == 8 || Key == 22 || Key == 24) && !FDBGrid.EditForTyping()) {
            MessageBeep(0);
            Key = 0;
            return;
        }
        TInplaceEdit::KeyPress(Key);
    }

private:
    TDBGrid& FDBGrid;
};

// ---- the grid

TDBGrid::TDBGrid(TComponent* AOwner) : TCustomGrid(AOwner) {
    // There is no vertical bar because the grid holds only the rows that fit; other records are
    // reached by moving the dataset.
    SetScrollBars(ssHorizontal);
    SetBounds(Left(), Top(), 320, 120);
    ApplyGridOptions();
    LayoutColumns();
}

TDBGrid::~TDBGrid() { BeginDestroy(); }

void TDBGrid::SetOptions(TDBGridOptions value) {
    if (value == FOptions) return;
    FOptions = value;
    ApplyGridOptions();
    LayoutColumns();
    // Titles and row lines change how many records fit, so the rows are read again under the new
    // layout.
    ReadRecords();
}

void TDBGrid::ApplyGridOptions() {
    TGridOptions options{goFixedVertLine, goFixedHorzLine};
    const std::pair<TDBGridOption, TGridOption> map[] = {
        {dgColLines, goVertLine},   {dgRowLines, goHorzLine},         {dgEditing, goEditing},
        {dgTabs, goTabs},           {dgRowSelect, goRowSelect},       {dgColumnResize, goColSizing},
        {dgAlwaysShowEditor, goAlwaysShowEditor},
    };
    // dgAlwaysShowSelection has no pair in the map because DrawCell tests it itself.
    for (const auto& [from, to] : map)
        if (FOptions.Contains(from)) options.Include(to);
    TCustomGrid::SetOptions(options);
}

TField* TDBGrid::Fields(int index) const {
    if (index < 0 || index >= FieldCount()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return FFields[std::size_t(index)];
}

// Gives nullptr for the indicator column and for the blank column shown when there are no fields,
// so callers test the result or rely on CanEditShow having done so. With an indicator offset of 1,
// column 3 is FFields[2].
TField* TDBGrid::ColumnField(int col) const {
    const int index = col - IndicatorOffset();
    return index >= 0 && index < FieldCount() ? FFields[std::size_t(index)] : nullptr;
}

TField* TDBGrid::SelectedField() const { return ColumnField(Col()); }

std::string TDBGrid::CellText(int recordRow, int fieldIndex) const {
    if (recordRow < 0 || recordRow >= RecordRows() || fieldIndex < 0 || fieldIndex >= FieldCount()) return {};
    return FRows[std::size_t(recordRow)][std::size_t(fieldIndex)];
}

// A column is as wide as its title or a number of typical characters for
// its kind, whichever is wider.
void TDBGrid::LayoutColumns() {
    // These are plain pointers to fields the dataset owns, so they have to be collected again
    // whenever its set of fields changes.
    FFields.clear();
    if (FDataLink.Active())
        for (const auto& field : FDataLink.DataSet()->Fields())
            if (field->Visible()) FFields.push_back(field.get());
    const int indicator = IndicatorOffset();
    const int textHeight = MeasureText(Font(), "Wg").cy;
    SetDefaultRowHeight(textHeight + 4);
    // One column remains beside the indicator even when there is no field to show.
    SetColCount(indicator + std::max(1, FieldCount()));
    SetFixedCols(indicator);
    if (indicator) SetColWidths(0, IndicatorWidth);
    const int digit = MeasureText(Font(), "0").cx;
    for (int i = 0; i < FieldCount(); ++i) {
        TField* field = FFields[std::size_t(i)];
        int chars = 10;
        switch (field->DataType()) {
            case ftString: chars = field->Size() > 0 ? std::min(field->Size(), 24) : 20; break;
            case ftInteger: chars = 7; break;
            case ftBoolean: chars = 5; break;
            case ftMemo:
            case ftBlob:
            case ftGraphic: chars = 8; break;
            default: break;
        }
        // With digits 7 pixels wide, an integer column needs 7 * 7 = 49 pixels; a title of 60
        // pixels wins over that, and the margin makes the column 66 wide.
        const int width = std::max(MeasureText(Font(), field->DisplayLabel()).cx, digit * chars) + 6;
        SetColWidths(indicator + i, width);
    }
}

// Counts whole rows only. An area 120 high with rows of 17, a line of 1 and one title row gives
// (120 - 18) / 18 = 5. The result is at least 1, so callers can use Capacity() - 1 as the last row
// index.
int TDBGrid::Capacity() const {
    const TRect area = GridArea();
    const int line = GridLineWidth();
    const int rowExtent = DefaultRowHeight() + line;
    const int titles = TitleOffset() * rowExtent;
    return std::max(1, (area.Bottom - area.Top - titles) / std::max(1, rowExtent));
}

std::vector<std::string> TDBGrid::CurrentRowTexts() const {
    std::vector<std::string> texts;
    texts.reserve(FFields.size());
    for (TField* field : FFields) texts.push_back(field->DisplayText());
    return texts;
}

// On entry FActive is the row the current record should take, and ReadStoredRows may have to
// change it. An inactive or empty dataset leaves FRows empty with FActive 0.
void TDBGrid::ReadRecords() {
    TDataSet* dataSet = FDataLink.Active() ? FDataLink.DataSet() : nullptr;
    if (dataSet && dataSet->State() != dsBrowse) {
        // While a record is edited or inserted only its row is read anew.
        if (FRows.empty()) {
            FRows.push_back(CurrentRowTexts());
            FActive = 0;
            FInsertRow = dataSet->State() == dsInsert;
        } else {
            FRows[std::size_t(FActive)] = CurrentRowTexts();
        }
        ShowRecords();
        return;
    }
    FInsertRow = false;
    FRows.clear();
    if (!dataSet || dataSet->IsEmpty()) {
        FActive = 0;
        ShowRecords();
        return;
    }
    ReadStoredRows();
    ShowRecords();
}

void TDBGrid::ReadStoredRows() {
    TDataSet* dataSet = FDataLink.DataSet();
    FRows.clear();
    const int capacity = Capacity();
    const int wanted = std::clamp(FActive, 0, capacity - 1);
    // Every record that could show: the current one keeps its row where it
    // can, and near the end the rows above fill the space below.
    const TRecordBlock block = dataSet->ReadRecords(-(capacity - 1), 2 * capacity - 1);
    const int count = int(block.Records.size()), current = -block.From;
    // With a capacity of 5 and the current record wanted in row 3, a block of 5 records from -4
    // has the current one at index 4. Then top starts as 1, but 1 + 5 is past the 5 records, so
    // top becomes 0 and FActive 4. At the start of the table, a block from -1 gives top 0 and
    // FActive 1.
    int top = std::max(0, current - wanted);
    if (top + capacity > count) top = std::max(0, count - capacity);
    FActive = count > 0 ? current - top : 0;
    for (int i = top; i < std::min(count, top + capacity); ++i) {
        const TFieldValues& record = block.Records[std::size_t(i)];
        std::vector<std::string> texts;
        texts.reserve(FFields.size());
        for (TField* field : FFields) texts.push_back(dataSet->DisplayTextOf(*field, record));
        FRows.push_back(std::move(texts));
    }
}

void TDBGrid::ShowRecords() {
    const int titles = TitleOffset();
    SetRowCount(titles + std::max(1, RecordRows()));
    SetFixedRows(titles);
    // Marks the focus change as the grid's own, so SelectCell accepts it without moving the
    // dataset. The flag is cleared on an exception too, because a flag left set would stop later
    // selections from moving the dataset.
    FSyncing = true;
    try {
        SetRow(titles + FActive);
    } catch (...) {
        FSyncing = false;
        throw;
    }
    FSyncing = false;
    Invalidate();
}

void TDBGrid::LinkActiveChanged() {
    if (Destroying()) return;
    // The editor is closed while the columns it was opened on still exist; LayoutColumns then
    // replaces them.
    CloseEditor();
    LayoutColumns();
    FRows.clear();
    FInsertRow = false;
    FActive = 0;
    ReadRecords();
}

// The columns change while the records stay: every row is read again for
// the new columns, and an edit or a new record keeps its row.
void TDBGrid::LinkLayoutChanged() {
    if (Destroying()) return;
    CloseEditor();
    LayoutColumns();
    TDataSet* dataSet = FDataLink.DataSet();
    if (dataSet->State() == dsBrowse || FRows.empty()) {
        ReadRecords();
        return;
    }
    const bool inserting = FInsertRow;
    ReadStoredRows();
    if (inserting) {
        // ReadStoredRows has rebuilt FRows from stored records, without the new one, and may have
        // changed FActive. The limit allows an insert at the very end, and gives position 0 when
        // there are no stored rows.
        FActive = std::min(FActive, RecordRows());
        FRows.insert(FRows.begin() + FActive, CurrentRowTexts());
        // The row dropped is never the new one: FActive is below the capacity, while the surplus
        // row lies at that index.
        if (RecordRows() > Capacity()) FRows.pop_back();
    } else if (!FRows.empty()) {
        FRows[std::size_t(FActive)] = CurrentRowTexts();
    } else {
        FRows.push_back(CurrentRowTexts());
    }
    ShowRecords();
}

void TDBGrid::LinkDataSetChanged() {
    TDataSet* dataSet = FDataLink.DataSet();
    // FInsertRow tells the first notice of an insert from later ones, which only read the active
    // row again. With a capacity of 5, rows A B C D E and FActive 2, the grid becomes A B, the new
    // record, C D.
    if (dataSet && dataSet->State() == dsInsert && !FRows.empty() && !FInsertRow) {
        // The new record shows where the current one was, the rest below.
        FRows.insert(FRows.begin() + FActive, CurrentRowTexts());
        if (RecordRows() > Capacity()) FRows.pop_back();
        FInsertRow = true;
        ShowRecords();
        return;
    }
    if (dataSet && dataSet->State() != dsBrowse && !FRows.empty()) {
        LinkRecordChanged();
        return;
    }
    ReadRecords();
}

void TDBGrid::LinkScrolled(int distance) {
    // The dataset has already moved when this runs. A target among the cached rows therefore needs
    // only a new focus, and no record is read.
    const int to = FActive + distance;
    const bool browsing = FDataLink.DataSet()->State() == dsBrowse && !FInsertRow && !FRows.empty();
    if (browsing && to >= 0 && to < RecordRows()) {
        FActive = to;
        ShowRecords();
        return;
    }
    // One record past either end of a full grid: it is the current one.
    if (browsing && RecordRows() == Capacity() && (to == -1 || to == RecordRows())) {
        if (to == -1) {
            FRows.pop_back();
            FRows.insert(FRows.begin(), CurrentRowTexts());
            FActive = 0;
        } else {
            // With 5 rows and FActive 4, a step of 1 gives 5: the first row goes, the new current
            // record is added as the last, and FActive stays 4. This costs one row of texts
            // instead of a whole block.
            FRows.erase(FRows.begin());
            FRows.push_back(CurrentRowTexts());
            FActive = RecordRows() - 1;
        }
        ShowRecords();
        return;
    }
    // The clamped target is the row ReadStoredRows tries to keep. A jump of 12 from row 1 with a
    // capacity of 5 asks for row 4, so the current record appears at the bottom.
    FActive = std::clamp(to, 0, Capacity() - 1);
    ReadRecords();
}

void TDBGrid::LinkRecordChanged() {
    if (FRows.empty()) return;
    FRows[std::size_t(FActive)] = CurrentRowTexts();
    Invalidate();
}

void TDBGrid::LinkUpdateData() {
    if (!EditorMode()) return;
    TField* field = SelectedField();
    const std::string text = InplaceEditor()->Text();
    // The comparison keeps an editor that was opened but not changed from writing to the field.
    if (field && text != field->Text()) field->SetText(text);
}

void TDBGrid::CloseEditor() {
    if (EditorMode()) SetEditorMode(false);
}

// Callers treat False as a refusal, beep and swallow the key. The field is asked before the link,
// so a field that cannot be modified leaves the dataset's state alone.
bool TDBGrid::EditForTyping() {
    TField* field = SelectedField();
    if (!field || !field->CanModify()) return false;
    return FDataLink.Edit();
}

bool TDBGrid::CanEditShow() const {
    if (!TCustomGrid::CanEditShow() || !FDataLink.Active() || FDataLink.ReadOnly()) return false;
    TField* field = SelectedField();
    // The lower limit of 1 lets the single blank row of an empty dataset pass this test.
    return field && field->CanModify() && Row() - TitleOffset() < std::max(1, RecordRows());
}

std::string TDBGrid::GetEditText(int ACol, int) {
    TField* field = ColumnField(ACol);
    // The editor gets the editing text, while the cells show the display text. The row is ignored
    // because a field reads the current record, which is the one in the focused row.
    return field ? field->Text() : std::string();
}

void TDBGrid::SetEditText(int ACol, int, const std::string& Value) {
    TField* field = ColumnField(ACol);
    // An unchanged text returns before Edit is called, so it does not put a browsing dataset into
    // an edit state.
    if (!field || Value == field->Text()) return;
    if (!FDataLink.Edit()) return;
    field->SetText(Value);
}

TInplaceEdit* TDBGrid::CreateEditor() { return new TDBGridInplaceEdit(this, *this); }

bool TDBGrid::SelectCell(int, int ARow) {
    if (FSyncing || !FDataLink.Active()) return true;
    // With a title offset of 1 and FActive 2, choosing row 5 moves the dataset by 5 - 1 - 2 = 2.
    // If it gets there, LinkScrolled sets FActive to 4 and the final comparison holds; if it stops
    // short, the comparison fails and the cell is refused.
    const int distance = ARow - TitleOffset() - FActive;
    if (distance == 0) return true;
    FDataLink.DataSet()->MoveBy(distance);
    // The move has put the focus on the record's row already.
    return ARow == TitleOffset() + FActive;
}

void TDBGrid::KeyDown(WORD& Key, TShiftState Shift) {
    if (!FDataLink.Active()) {
        TCustomGrid::KeyDown(Key, Shift);
        return;
    }
    TDataSet* dataSet = FDataLink.DataSet();
    const bool ctrl = Shift.Contains(ssCtrl);
    const bool rowSelect = FOptions.Contains(dgRowSelect);
    auto move = [&](auto&& step) {
        // The editor closes while its record is still the current one. Clearing Key afterwards
        // marks the key as used.
        CloseEditor();
        step();
        Key = 0;
    };
    switch (Key) {
        case VK_UP: move([&] { dataSet->Prior(); }); return;
        case VK_DOWN: move([&] { dataSet->Next(); }); return;
        case VK_PRIOR: move([&] { dataSet->MoveBy(-Capacity()); }); return;
        case VK_NEXT: move([&] { dataSet->MoveBy(Capacity()); }); return;
        case VK_HOME:
            // Without Ctrl or row selection the key keeps its value and goes to the base grid.
            if (ctrl || rowSelect) move([&] { dataSet->First(); });
            break;
        case VK_END:
            if (ctrl || rowSelect) move([&] { dataSet->Last(); });
            break;
        case VK_ESCAPE:
            if (dataSet->State() == dsEdit || dataSet->State() == dsInsert) move([&] { dataSet->Cancel(); });
            return;
        case VK_INSERT:
            // Shift+Insert and Ctrl+Insert are the usual paste and copy keys, so they do not
            // insert a record.
            if (!Shift.Contains(ssShift) && !ctrl && FOptions.Contains(dgEditing) && !ReadOnly() &&
                dataSet->CanModify())
                move([&] { dataSet->Insert(); });
            return;
        default: break;
    }
    // Home and End arrive here with Key 0 when they have moved the dataset, and the base grid must
    // not act on them again.
    if (Key != 0) TCustomGrid::KeyDown(Key, Shift);
}

void TDBGrid::KeyPress(char32_t& Key) {
    // A character opens the editor with it, which changes the cell.
    if (Key >= 32 && Key != 127 && !EditorMode() && CanEditShow()) {
        TField* field = SelectedField();
        // CanEditShow has already made sure there is a field. The character is checked before
        // EditForTyping, so a refused one starts no edit.
        if (!field->IsValidChar(Key) || !EditForTyping()) {
            MessageBeep(0);
            Key = 0;
            return;
        }
    }
    TCustomGrid::KeyPress(Key);
}

void TDBGrid::Resize() {
    TCustomGrid::Resize();
    // Rows are kept during an edit or insert. In browse state they are read again if their number
    // differs from what now fits.
    if (FDataLink.Active() && FDataLink.DataSet()->State() == dsBrowse && Capacity() != RecordRows())
        ReadRecords();
}

void TDBGrid::DrawIndicator(const TRect& rect) {
    TDataSet* dataSet = FDataLink.DataSet();
    if (!dataSet) return;
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clWindowText);
    const int cx = (rect.Left + rect.Right) / 2, cy = (rect.Top + rect.Bottom) / 2;
    // FillRect leaves out the right and bottom edges, so a rectangle from cx to cx + 1 is one
    // pixel wide. The arrow's columns run from 9 pixels high at k = 0 down to 1 at k = 4.
    switch (dataSet->State()) {
        case dsEdit:
            // An I-beam.
            canvas->FillRect(Rect(cx, cy - 4, cx + 1, cy + 5));
            canvas->FillRect(Rect(cx - 2, cy - 4, cx + 3, cy - 3));
            canvas->FillRect(Rect(cx - 2, cy + 4, cx + 3, cy + 5));
            break;
        case dsInsert:
            // A star of three strokes.
            canvas->FillRect(Rect(cx, cy - 3, cx + 1, cy + 4));
            for (int d = -2; d <= 2; ++d) {
                canvas->FillRect(Rect(cx + d, cy + d, cx + d + 1, cy + d + 1));
                canvas->FillRect(Rect(cx + d, cy - d, cx + d + 1, cy - d + 1));
            }
            break;
        default:
            // An arrow pointing at the row: five columns narrowing to the tip.
            for (int k = 0; k < 5; ++k)
                canvas->FillRect(Rect(cx - 2 + k, cy - 4 + k, cx - 1 + k, cy + 5 - k));
            break;
    }
}

void TDBGrid::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) {
    TCanvas* canvas = Canvas();
    const int titles = TitleOffset(), indicator = IndicatorOffset();
    if (ARow < titles) {
        TField* field = ColumnField(ACol);
        DrawCellDefault(ACol, ARow, ARect, AState, field ? field->DisplayLabel() : std::string());
        return;
    }
    const int record = ARow - titles;
    if (ACol < indicator) {
        DrawCellDefault(ACol, ARow, ARect, AState, {});
        // An empty dataset still has one blank row at index 0, equal to FActive, so the row count
        // is tested as well.
        if (record == FActive && RecordRows() > 0) DrawIndicator(ARect);
        return;
    }
    // Without the focus, a selected cell gets the grid's own colours and looks like the others.
    if (AState.Contains(gdSelected) && !Focused() && !FOptions.Contains(dgAlwaysShowSelection)) {
        canvas->Brush()->SetColor(Color());
        canvas->Font()->SetColor(Font()->Color());
    }
    canvas->FillRect(ARect);
    const int fieldIndex = ACol - indicator;
    const std::string text = CellText(record, fieldIndex);
    // Returns only after the fill, so that a cell that became empty is still erased.
    if (text.empty()) return;
    int x = ARect.Left + 2;
    if (TField* field = ColumnField(ACol); field && field->Alignment() != taLeftJustify) {
        const int width = canvas->TextWidth(text);
        // In a cell from 10 to 110, a text 40 wide starts at 68 when right-aligned and at 40 when
        // centred.
        x = field->Alignment() == taRightJustify ? ARect.Right - 2 - width
                                                 : (ARect.Left + ARect.Right - width) / 2;
    }
    // A clear brush draws the text without its own background; solid is put back for the fills
    // that follow.
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextRect(ARect, x, ARect.Top + 2, text);
    canvas->Brush()->SetStyle(bsSolid);
}

void TDBGrid::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_GETDATALINK:
            Message.Result = DataLinkAnswer(FDataLink);
            return;
        case WM_LBUTTONDOWN:
            // A click on the indicator moves to that row's record.
            if (const TGridCoord cell = MouseCoord(MsgX(Message), MsgY(Message));
                Enabled() && FDataLink.Active() && cell.X >= 0 && cell.X < IndicatorOffset() &&
                cell.Y >= TitleOffset() && cell.Y - TitleOffset() < RecordRows()) {
                // The editor closes before the record is left, and the distance is taken from
                // FActive after that. The base grid then handles the same click.
                CloseEditor();
                FDataLink.DataSet()->MoveBy(cell.Y - TitleOffset() - FActive);
            }
            break;
        case CM_FONTCHANGED:
            TCustomGrid::Dispatch(Message);
            // The base class handles the message first, then the columns are measured with the new
            // font. A new row height changes how many records fit, hence the read in browse state.
            LayoutColumns();
            if (FDataLink.Active() && FDataLink.DataSet()->State() == dsBrowse) ReadRecords();
            return;
        default: break;
    }
    TCustomGrid::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TDBGridInplaceEdit) {}

TAMARIN_REGISTER_CLASS(TDBGrid) {
    using G = TCustomGrid;
    published.promote("Align");
    published.add("BorderStyle", &G::BorderStyle, &G::SetBorderStyle).Default(bsSingle);
    published.promote({"Color", "Ctl3D"});
    published.add("DataSource", &TDBGrid::DataSource, &TDBGrid::SetDataSource);
    published.promote({"DragCursor", "DragMode", "Enabled"});
    published.add("FixedColor", &G::FixedColor, &G::SetFixedColor).Default(clBtnFace);
    published.promote("Font");
    published.add("Options", &TDBGrid::Options, &TDBGrid::SetOptions)
        .Default(TDBGridOptions{dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
                                dgConfirmDelete, dgCancelOnExit});
    published.promote("ParentColor").Default(false);
    published.promote({"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
    published.add("ReadOnly", &TDBGrid::ReadOnly, &TDBGrid::SetReadOnly).Default(false);
    published.promote({"ShowHint", "TabOrder"});
    published.promote("TabStop").Default(true);
    published.promote({"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                       "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                       "OnStartDrag"});
}

}  // namespace tamarin
