// The string grid page: a focused grid with a range selected, a grid
// scrolled to its end with row selection, and a disabled one.
#include "apps/gallery/Gallery.h"
#include "host/vcl/Forms.h"
#include "host/stdctrls/Grids.h"

namespace tamarin::gallery {
namespace {

// Writes letters along row 0, row numbers down column 0 and row * 10 + column elsewhere, so column
// 2 of row 3 shows 32 under "B". It reads the grid's counts, so they must be set before the call.
// Cell 0,0 is left alone.
void Fill(TStringGrid* grid) {
    for (int c = 1; c < grid->ColCount(); ++c) grid->SetCells(c, 0, std::string(1, char('A' + c - 1)));
    for (int r = 1; r < grid->RowCount(); ++r) {
        grid->SetCells(0, r, std::to_string(r));
        for (int c = 1; c < grid->ColCount(); ++c) grid->SetCells(c, r, std::to_string(r * 10 + c));
    }
}

TStringGrid* AddGrid(TForm& form, const char* name, int x, int y, int w, int h) {
    auto* grid = new TStringGrid(&form);
    grid->SetName(name);
    grid->SetParent(&form);
    grid->SetBounds(x, y, w, h);
    return grid;
}

const TGalleryPageRegistration registration{{
    "std-grid",
    "String grids",
    [](TForm& form) {
        form.SetClientWidthValue(620);
        form.SetClientHeightValue(330);
        TStringGrid* sel = AddGrid(form, "RangeGrid", 10, 10, 330, 150);
        sel->SetOptions(sel->Options() + goEditing);
        Fill(sel);
        // Left, top, right, bottom: columns 2 to 3 of rows 1 to 3, the cells from 12 to 33.
        sel->SetSelection({2, 1, 3, 3});

        TStringGrid* rows = AddGrid(form, "RowGrid", 350, 10, 260, 150);
        rows->SetRowCount(12);
        rows->SetColCount(6);
        rows->SetDefaultRowHeight(20);
        rows->SetOptions(rows->Options() + goRowSelect);
        Fill(rows);
        // Row 11 is the last of the 12, since rows count from 0; selecting it brings the end of
        // the grid into view.
        rows->SetRow(11);
        rows->SetLeftCol(3);

        TStringGrid* off = AddGrid(form, "DisabledGrid", 10, 170, 330, 150);
        off->SetColCount(4);
        off->SetRowCount(4);
        off->SetFixedColor(clInfoBk);
        Fill(off);
        off->SetEnabled(false);

        TStringGrid* plain = AddGrid(form, "NoFixedGrid", 350, 170, 260, 150);
        // With no fixed cells, the letters and row numbers that Fill writes land in ordinary
        // cells.
        plain->SetFixedCols(0);
        plain->SetFixedRows(0);
        plain->SetColCount(3);
        plain->SetRowCount(4);
        plain->SetGridLineWidth(2);
        plain->SetScrollBars(ssNone);
        Fill(plain);
    },
    [](TForm& form, THeadlessBackend&) {
        // Focus needs a window that is showing, so it is set in the pose and not while the form is
        // built.
        if (auto* grid = dynamic_cast<TStringGrid*>(form.FindComponent("RangeGrid"))) grid->SetFocus();
    },
}};

}  // namespace
}  // namespace tamarin::gallery
