/*
 * Shows a window of dataset records in a grid whose first row holds titles and whose first column
 * marks the current record. The link's notifications lead to ReadRecords, which copies the visible
 * texts into FTitles and FRows and then has Reshape fit the grid to them. Painting uses those
 * copies and does not touch the dataset. Keys and row picks go the other way: they move the
 * dataset, and the grid follows through the link. FActive is the current record's index in FRows,
 * and FReading stops the grid's own moves from starting another read or move.
 */
#include "data/KELDBTableGrid.h"

#include <algorithm>

#include "host/data/DataSet.h"
#include "host/gdi/Gdi.h"
#include "host/user/VirtualKeys.h"
#include "data/KELDataLinks.h"

namespace tamarin {

void TKELGridDataLink::ActiveChanged() { FGrid->ReadRecords(); }
void TKELGridDataLink::DataSetChanged() { FGrid->ReadRecords(); }
void TKELGridDataLink::DataSetScrolled(int distance) { FGrid->Scrolled(distance); }
void TKELGridDataLink::RecordChanged(TField*) { FGrid->ReadRecords(); }

TKELDBTableGrid::TKELDBTableGrid(TComponent* AOwner)
    : TCustomGrid(AOwner), FDataLink(std::make_unique<TKELGridDataLink>(this)), FTitleFont(std::make_unique<TFont>()) {
    SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect, goDrawFocusSelected});
    SetDefaultRowHeight(18);
    SetDefaultColWidth(80);
    Reshape();
}

TKELDBTableGrid::~TKELDBTableGrid() {
    // The link goes first, while the grid it calls is still whole; ReadRecords tolerates the null
    // pointer.
    FDataLink.reset();
    BeginDestroy();
}

void TKELDBTableGrid::SetDataSource(TDataSource* Value) {
    KELSetLinkSource(*this, *FDataLink, Value);
    ReadRecords();
}

void TKELDBTableGrid::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    KELForgetRemovedSource(FDataLink.get(), AComponent, Operation);
}

// Counts the whole rows that fit under the title row. With an area 200 high, rows of 18 and lines
// of 1, 181 remain and 181 / 19 gives 9. The result is at least 1, so the clamps that use it keep
// a valid range.
int TKELDBTableGrid::RowsInView() const {
    const int height = GridArea().Height() - DefaultRowHeight() - GridLineWidth();
    return std::max(1, height / std::max(1, DefaultRowHeight() + GridLineWidth()));
}

void TKELDBTableGrid::ReadRecords() {
    if (FReading || Destroying() || !FDataLink) return;
    FTitles.clear();
    FRows.clear();
    TDataSet* data = FDataLink->Active() ? FDataLink->DataSet() : nullptr;
    if (data) {
        for (const auto& field : data->Fields())
            if (field->Visible()) FTitles.push_back(field->DisplayLabel());
        auto texts = [data] {
            std::vector<std::string> row;
            for (const auto& field : data->Fields())
                if (field->Visible()) row.push_back(field->DisplayText());
            return row;
        };
        if (data->IsEmpty()) {
            FActive = 0;
        } else if (data->State() != dsBrowse) {
            // A record being edited or inserted is shown alone at index 0, which avoids any move
            // of the dataset.
            FActive = 0;
            FRows.push_back(texts());
        } else {
            // Set before the first move, so a notification or row pick caused by the walk returns
            // at once.
            FReading = true;
            data->DisableControls();
            try {
                const TBookmark here = data->GetBookmark();
                const int count = RowsInView();
                // Tries to keep the current record on the same window row as before, within the
                // present height.
                int back = std::clamp(FActive, 0, count - 1);
                // A second pass starts further back when the end of the
                // records left rows of the view empty.
                for (int pass = 0; pass < 2; ++pass) {
                    FRows.clear();
                    // MoveBy gives the steps really taken, so near the first record FActive comes
                    // out smaller than back.
                    FActive = -data->MoveBy(-back);
                    for (int i = 0; i < count; ++i) {
                        FRows.push_back(texts());
                        // No step is made after the last row wanted, and a step of 0 means the
                        // records have ended.
                        if (i + 1 < count && data->MoveBy(1) == 0) break;
                    }
                    data->GotoBookmark(here);
                    // Stops when the view is full or the walk back met the first record, as no
                    // earlier rows exist. Otherwise the shortfall is added to back: with 5 rows,
                    // back 1 and the last of 10 records current, the first pass reads records 9
                    // and 10, back becomes 4, and the second reads 6 to 10.
                    if (int(FRows.size()) == count || FActive < back) break;
                    back += count - int(FRows.size());
                }
            } catch (...) {
                data->EnableControls();
                FReading = false;
                throw;
            }
            data->EnableControls();
            FReading = false;
        }
    }
    Reshape();
}

void TKELDBTableGrid::Scrolled(int distance) {
    // Shifts the marker with the record until it meets an edge of the view. With 9 rows and
    // FActive 2, a distance of 1 gives 3, and a distance of 20 gives 8.
    FActive = std::clamp(FActive + distance, 0, RowsInView() - 1);
    ReadRecords();
}

void TKELDBTableGrid::Reshape() {
    // SetRow may ask SelectCell, which accepts any cell without moving the dataset while this flag
    // is set.
    FReading = true;
    // One ordinary column and row remain beside the fixed ones even with no data; CellText leaves
    // their cells blank.
    SetColCount(std::max<int>(2, int(FTitles.size()) + 1));
    SetRowCount(std::max<int>(2, int(FRows.size()) + 1));
    SetFixedCols(1);
    SetFixedRows(1);
    SetColWidths(0, 12);
    if (!FRows.empty()) SetRow(FActive + 1);
    FReading = false;
    Invalidate();
}

void TKELDBTableGrid::Resize() {
    inherited::Resize();
    // The height decides how many records are in view, so a new size needs a new read.
    if (!Loading()) ReadRecords();
}

std::string TKELDBTableGrid::CellText(int ACol, int ARow) const {
    // Leaving here for the indicator column also keeps the unsigned index below from wrapping
    // around.
    if (ACol == 0) return {};
    const std::size_t column = std::size_t(ACol - 1);
    if (ARow == 0) return column < FTitles.size() ? FTitles[column] : std::string();
    const std::size_t row = std::size_t(ARow - 1);
    if (row >= FRows.size() || column >= FRows[row].size()) return {};
    return FRows[row][column];
}

void TKELDBTableGrid::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) {
    // The title font is lent to the canvas for this cell only; the grid's own font is put back at
    // the end.
    if (ARow == 0) Canvas()->Font()->Assign(FTitleFont.get());
    DrawCellDefault(ACol, ARow, ARect, AState, CellText(ACol, ARow));
    // The indicator: a small triangle pointing at the current record.
    if (ACol == 0 && ARow == FActive + 1 && !FRows.empty()) {
        TCanvas* c = Canvas();
        c->Brush()->SetColor(clWindowText);
        c->Pen()->SetColor(clWindowText);
        const int x = ARect.Left + 3, y = (ARect.Top + ARect.Bottom) / 2;
        c->Polygon({{x, y - 4}, {x + 4, y}, {x, y + 4}});
        c->Brush()->SetColor(Color());
    }
    if (ARow == 0) Canvas()->Font()->Assign(Font());
}

bool TKELDBTableGrid::SelectCell(int ACol, int ARow) {
    if (FReading) return true;
    TDataSet* data = FDataLink->Active() ? FDataLink->DataSet() : nullptr;
    if (!data || ARow < 1 || ARow > int(FRows.size())) return false;
    // With FActive 2, picking grid row 5 gives 5 - 1 - 2 = 2 records forward. During an edit only
    // row 1 can be picked, the distance is 0 and the record is not left.
    const int distance = ARow - 1 - FActive;
    if (distance != 0) data->MoveBy(distance);
    return ACol >= 0;
}

void TKELDBTableGrid::KeyDown(WORD& Key, TShiftState Shift) {
    TDataSet* data = FDataLink->Active() ? FDataLink->DataSet() : nullptr;
    if (data) {
        switch (Key) {
            // The key is cleared and the inherited handler skipped, so the selection changes only
            // by following the dataset.
            case VK_UP: data->Prior(); Key = 0; return;
            case VK_DOWN: data->Next(); Key = 0; return;
            case VK_PRIOR: data->MoveBy(-RowsInView()); Key = 0; return;
            case VK_NEXT: data->MoveBy(RowsInView()); Key = 0; return;
            case VK_HOME:
                if (Shift.Contains(ssCtrl)) { data->First(); Key = 0; return; }
                break;
            case VK_END:
                if (Shift.Contains(ssCtrl)) { data->Last(); Key = 0; return; }
                break;
            default: break;
        }
    }
    inherited::KeyDown(Key, Shift);
}

TAMARIN_REGISTER_CLASS(TKELDBTableGrid) {
    using G = TKELDBTableGrid;
    published.add("DataSource", &G::DataSource, &G::SetDataSource);
    published.promote({"Align", "Color", "Enabled", "Font", "ParentFont", "TabOrder"});
    published.promote("TabStop").Default(true);
    published.promote("Visible");
    published.promote({"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown"});
}

}  // namespace tamarin
