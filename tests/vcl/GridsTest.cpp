/*
 * Drives a string grid on a real form through injected keys, clicks and drags, then checks its
 * state, its event log and the painted pixels. The shared fixture builds the form and a grid whose
 * cell texts spell their own coordinates, so a wrong cell shows up by its text. Event handlers
 * append short strings to one log, and tests compare that log whole to prove the order of events
 * as well as their content. Later steps inside a test start from the focus, anchor and scroll
 * position that earlier steps left, so they can't be reordered freely. The form file tests write
 * the form as text, read it back and write it again, expecting identical text.
 */
#include "host/stdctrls/Grids.h"

#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"
#include "tests/support/PixelProbe.h"

namespace tamarin::testing {
namespace {

// A form with an 8 x 10 string grid at (10, 10), 360 x 150 pixels: both
// scroll bars, columns 1-4 and rows 1-4 wholly in view, cells "c,r".
class GridTest : public FormTest {
protected:
    GridTest() : FormTest(420, 260) {}
    TStringGrid* FGrid = nullptr;
    // A second control that can take the focus, needed wherever a test has to show what the grid
    // does when the focus leaves it.
    TEdit* FOther = nullptr;

    void SetUp() override {
        FormTest::SetUp();
        FGrid = Put<TStringGrid>("Grid1", 10, 10, 360, 150);
        // The counts have to be set before the cells are filled, because writing to a column or
        // row outside them throws.
        FGrid->SetColCount(8);
        FGrid->SetRowCount(10);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 8; ++c) FGrid->SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
        FOther = Put<TEdit>("Edit1", 10, 200, 100, 21);
        FForm->Show();
        // Keys go to the focused control, so the tests that start with a key press depend on this
        // call.
        FGrid->SetFocus();
        Pump();
    }
    void LogEvents() {
        // The bool is the handler's answer to the move. It is left untouched here, so logging
        // doesn't refuse anything.
        FGrid->OnSelectCell = [this](TObject*, int c, int r, bool&) { Note("select", c, r); };
        FGrid->OnGetEditText = [this](TObject*, int c, int r, std::string& v) { Note("get", c, r, v); };
        FGrid->OnSetEditText = [this](TObject*, int c, int r, const std::string& v) { Note("set", c, r, v); };
        FGrid->OnTopLeftChanged = [this](TObject*) {
            // Reads the grid's values while the event runs, so the entry shows the scroll position
            // already in force at that moment.
            FLog.push_back("topleft " + std::to_string(FGrid->LeftCol()) + "," + std::to_string(FGrid->TopRow()));
        };
    }
    void Note(const std::string& what, int c, int r, const std::string& v = {}) {
        // An empty text adds nothing, so an event with an empty string logs the same entry as one
        // without text.
        FLog.push_back(what + " " + std::to_string(c) + "," + std::to_string(r) + (v.empty() ? "" : " " + v));
    }
    // The middle of a cell, in the grid's client coordinates.
    TPoint Mid(int c, int r) const {
        // A cell that is scrolled out has an empty rect at 0,0, so the result is then (0, 0) and
        // no point in the cell. Callers that mean to hit a cell need it in view.
        const TRect rc = FGrid->CellRect(c, r);
        return {(rc.Left + rc.Right) / 2, (rc.Top + rc.Bottom) / 2};
    }
    void ClickCell(int c, int r) {
        const TPoint p = Mid(c, r);
        ClickAt(FGrid, p.x, p.y);
        // Time is moved on by hand so that the next click on the same cell stands apart as a new
        // click. The test that opens the editor by clicking a cell twice relies on this.
        FClock.Advance(1000);
    }
    void Drag(TPoint from, TPoint to) {
        Press(FGrid, from.x, from.y);
        // A stop halfway gives the grid a move with the button down before the pointer reaches its
        // target, as in a real drag.
        MoveTo(FGrid, (from.x + to.x) / 2, (from.y + to.y) / 2);
        MoveTo(FGrid, to.x, to.y);
        Release(FGrid, to.x, to.y);
        FClock.Advance(1000);
    }
    // Column first, then row, the same order as in CellRect and Cells.
    TGridCoord Current() const { return {FGrid->Col(), FGrid->Row()}; }
    // The grid's client point in form client coordinates.
    TPoint OnForm(TPoint p) const { return {10 + p.x, 10 + p.y}; }
};

TEST_F(GridTest, GeometryFollowsWidthsHeightsAndLines) {
    // Border of 2, then 64 + 1 line per column, 24 + 1 per row.
    EXPECT_EQ(FGrid->CellRect(0, 0), (TRect{2, 2, 66, 26}));
    // Column 0 takes 64 pixels plus a line of 1 after the border, so column 1 starts at 2 + 65 =
    // 67. Row 1 starts at 2 + 25 = 27.
    EXPECT_EQ(FGrid->CellRect(1, 1), (TRect{67, 27, 131, 51}));
    FGrid->SetColWidths(1, 30);
    FGrid->SetGridLineWidth(3);
    // With lines of 3, column 0 takes 64 + 3 = 67 and the narrowed column 1 takes 30 + 3 = 33,
    // which puts column 2 at 102. Row 1 starts at 2 + 24 + 3 = 29.
    EXPECT_EQ(FGrid->CellRect(2, 1), (TRect{2 + 67 + 33, 2 + 27, 2 + 67 + 33 + 64, 2 + 27 + 24}));
    // Start values that are neither a cell nor the -1 for a miss, so a call that leaves them unset
    // is noticed.
    int c = -2, r = -2;
    FGrid->MouseToCell(2 + 67 + 33 + 1, 2 + 27 + 1, c, r);
    EXPECT_EQ((TGridCoord{c, r}), (TGridCoord{2, 1}));
    FGrid->MouseToCell(2 + 67 + 31, 30, c, r);  // on the line after column 1
    EXPECT_EQ(c, 1);
    // x = 500 lies outside the grid's 360 pixels, and such a point gives -1 instead of the nearest
    // column.
    FGrid->MouseToCell(500, 30, c, r);
    EXPECT_EQ(c, -1);
    FGrid->SetBorderStyle(bsNone);
    EXPECT_EQ(FGrid->CellRect(0, 0), (TRect{0, 0, 64, 24}));
    FGrid->SetBorderStyle(bsSingle);

    // Counts keep the fixed ones below them; fixed counts must stay below.
    EXPECT_THROW(FGrid->SetFixedCols(8), EInvalidGridOperation);
    EXPECT_THROW(FGrid->SetColWidths(8, 10), EInvalidGridOperation);
    FGrid->SetFixedCols(3);
    // Unlike setting the fixed count too high, shrinking the column count doesn't throw. The three
    // fixed columns are cut to one, which leaves column 1 as the ordinary one.
    FGrid->SetColCount(2);
    EXPECT_EQ(FGrid->FixedCols(), 1);
    EXPECT_EQ(FGrid->Col(), 1);
    FGrid->SetColCount(4);
    // A column that comes back after a shrink starts at the default width, and with empty text as
    // checked below.
    EXPECT_EQ(FGrid->ColWidths(3), 64);
    EXPECT_EQ(FGrid->Cells(1, 1), "1,1");
    EXPECT_EQ(FGrid->Cells(3, 1), "");  // the shrink dropped the old text
}

// One key press: where the focused cell starts, what is pressed, and where it must end up. The
// name is printed when the case fails.
struct TNavCase {
    const char* Name;
    TGridCoord From;
    UINT Modifier;  // 0: none
    UINT Key;
    TGridCoord To;
};

TEST_F(GridTest, KeysMoveTheFocusedCell) {
    FGrid->SetOptions(FGrid->Options() + goTabs);
    const int page = FGrid->VisibleRowCount();
    // The case that clamps starts at row 8, so a page of one row would land on row 9 without
    // clamping and prove nothing.
    ASSERT_GE(page, 2);
    // With four rows to a page, page down goes from row 1 to 5 and page up from row 9 to 5. Column
    // 0 and row 0 are fixed, so movement stops or wraps at 1, not at 0.
    const TNavCase cases[] = {
        {"right", {1, 1}, 0, VK_RIGHT, {2, 1}},
        {"left stops at the fixed column", {1, 1}, 0, VK_LEFT, {1, 1}},
        {"down", {3, 2}, 0, VK_DOWN, {3, 3}},
        {"up stops at the fixed row", {3, 1}, 0, VK_UP, {3, 1}},
        {"down stops at the last row", {3, 9}, 0, VK_DOWN, {3, 9}},
        {"home", {5, 4}, 0, VK_HOME, {1, 4}},
        {"end", {2, 4}, 0, VK_END, {7, 4}},
        {"ctrl+home", {5, 6}, VK_CONTROL, VK_HOME, {1, 1}},
        {"ctrl+end", {2, 2}, VK_CONTROL, VK_END, {7, 9}},
        {"page down", {2, 1}, 0, VK_NEXT, {2, 1 + page}},
        {"page up", {2, 9}, 0, VK_PRIOR, {2, 9 - page}},
        {"page down clamps", {2, 8}, 0, VK_NEXT, {2, 9}},
        {"tab", {2, 3}, 0, VK_TAB, {3, 3}},
        {"tab wraps to the next row", {7, 3}, 0, VK_TAB, {1, 4}},
        {"tab stops at the last cell", {7, 9}, 0, VK_TAB, {7, 9}},
        {"shift+tab", {3, 3}, VK_SHIFT, VK_TAB, {2, 3}},
        {"shift+tab wraps back", {1, 4}, VK_SHIFT, VK_TAB, {7, 3}},
    };
    for (const TNavCase& c : cases) {
        // Setting a one-cell selection also moves the focused cell there, which makes the cases
        // independent of where the one before ended.
        FGrid->SetSelection({c.From.X, c.From.Y, c.From.X, c.From.Y});
        if (c.Modifier) Chord(c.Modifier, c.Key);
        else Key(c.Key);
        EXPECT_EQ(Current(), c.To) << c.Name;
        // The selection has to follow the focused cell as a single cell. This also holds for the
        // Shift+Tab cases, where Shift doesn't extend a range.
        EXPECT_EQ(FGrid->Selection(), (TGridRect{c.To.X, c.To.Y, c.To.X, c.To.Y})) << c.Name;
        EXPECT_TRUE(FGrid->Focused()) << c.Name;
    }
}

TEST_F(GridTest, TabLeavesTheGridWithoutGoTabs) {
    Key(VK_TAB);
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    EXPECT_TRUE(FOther->Focused());
}

TEST_F(GridTest, ShiftArrowsAndMouseSelectRanges) {
    // This makes 2,2 the anchor. The Shift moves below carry the focused cell from there to 3,4
    // while the anchor stays.
    FGrid->SetSelection({2, 2, 2, 2});
    Chord(VK_SHIFT, VK_RIGHT);
    Chord(VK_SHIFT, VK_DOWN);
    Chord(VK_SHIFT, VK_DOWN);
    EXPECT_EQ(FGrid->Selection(), (TGridRect{2, 2, 3, 4}));
    EXPECT_EQ(Current(), (TGridCoord{3, 4}));
    Chord(VK_SHIFT, VK_LEFT);
    Chord(VK_SHIFT, VK_LEFT);  // past the anchor: the range flips
    // The focused cell is now 1,4 and the anchor still 2,2. The selection is stored in order, left
    // before right, so it reads columns 1 to 2 and rows 2 to 4.
    EXPECT_EQ(FGrid->Selection(), (TGridRect{1, 2, 2, 4}));
    Key(VK_RIGHT);  // a plain move collapses it
    // The plain move starts from the focused cell 1,4, not from the range's corner or the anchor,
    // and so ends at 2,4.
    EXPECT_EQ(FGrid->Selection(), (TGridRect{2, 4, 2, 4}));

    Drag(Mid(1, 1), Mid(2, 3));
    EXPECT_EQ(FGrid->Selection(), (TGridRect{1, 1, 2, 3}));
    EXPECT_EQ(Current(), (TGridCoord{2, 3}));
    // Shift+click spans from the anchor.
    InjectKeyDown(VK_SHIFT);
    ClickCell(3, 2);
    InjectKeyUp(VK_SHIFT);
    Pump();
    // The anchor is still 1,1 from the press that began the drag. The range shrinks from row 3 to
    // row 2 and grows from column 2 to column 3.
    EXPECT_EQ(FGrid->Selection(), (TGridRect{1, 1, 3, 2}));

    // Without goRangeSelect neither Shift nor dragging makes a range.
    FGrid->SetOptions(FGrid->Options() - goRangeSelect);
    // Taking the option away collapses an existing range at once, onto the focused cell 3,2.
    EXPECT_EQ(FGrid->Selection(), (TGridRect{3, 2, 3, 2}));
    Chord(VK_SHIFT, VK_DOWN);
    Drag(Mid(1, 1), Mid(2, 2));
    // The focused cell still follows the drag, but the selection follows with it instead of
    // stretching from 1,1.
    EXPECT_EQ(FGrid->Selection(), (TGridRect{2, 2, 2, 2}));

    // Row select: the selection is whole rows.
    FGrid->SetOptions(FGrid->Options() + goRowSelect + goRangeSelect);
    Chord(VK_SHIFT, VK_DOWN);
    // Columns run from the first ordinary one to the last, 1 to 7. The focused cell keeps its own
    // column, as the check of 2,3 below shows.
    EXPECT_EQ(FGrid->Selection(), (TGridRect{1, 2, 7, 3}));
    // Clicks on fixed cells do not move anything.
    ClickCell(0, 5);
    ClickCell(4, 0);
    EXPECT_EQ(Current(), (TGridCoord{2, 3}));
}

TEST_F(GridTest, DraggingPastTheEdgeScrollsAndSelects) {
    const TRect area = FGrid->GridArea();
    Press(FGrid, Mid(1, 1).x, Mid(1, 1).y);
    // Twenty moves leave room for the eight rows between 1 and 9. Mid is read anew for each move:
    // once row 1 has scrolled out it gives x = 0, over the fixed column, and the selection must
    // still stay in column 1.
    for (int i = 0; i < 20; ++i) MoveTo(FGrid, Mid(1, 1).x, area.Bottom + 5);
    Release(FGrid, Mid(1, 1).x, area.Bottom + 5);
    EXPECT_EQ(FGrid->Selection(), (TGridRect{1, 1, 1, 9}));
    EXPECT_GT(FGrid->TopRow(), 1);
    // A non-empty rect means that the last row was scrolled into view, not merely selected.
    EXPECT_FALSE(IsRectEmpty(FGrid->CellRect(1, 9)));
}

TEST_F(GridTest, OnSelectCellMayRefuseAMove) {
    LogEvents();
    // Replaces the plain logging handler set just before. It logs first and then decides, so
    // refused moves appear in the log too.
    FGrid->OnSelectCell = [this](TObject*, int c, int r, bool& can) {
        Note("select", c, r);
        can = c != 3;
    };
    Key(VK_RIGHT);
    Key(VK_RIGHT);  // to column 3: refused
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    ClickCell(3, 2);
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    ClickCell(4, 2);
    FGrid->SetCol(3);  // code asks too
    EXPECT_EQ(Current(), (TGridCoord{4, 2}));
    // Five questions for five attempts, of which two succeed. The last entry keeps row 2, because
    // setting the column asks about the cell in the current row.
    EXPECT_EQ(FLog, (Strings{"select 2,1", "select 3,1", "select 3,2", "select 4,2", "select 3,2"}));
}

TEST_F(GridTest, TheEditorShowsTheIBeamOverItsCell) {
    FGrid->SetOptions(FGrid->Options() + goEditing);
    Key(VK_F2);
    ASSERT_TRUE(FGrid->EditorMode());
    TInplaceEdit* editor = FGrid->InplaceEditor();
    // The property stays at its default, so the I-beam checked below comes from how the editor
    // resolves that default and not from a value set on it.
    EXPECT_EQ(editor->Cursor(), crDefault);
    MoveTo(editor, editor->Width() / 2, editor->Height() / 2);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
    const TRect other = FGrid->CellRect(2, 2);
    // Cell 2,2 lies outside the editor, so the pointer has to turn back into the arrow even though
    // the editor is still open.
    MoveTo(FGrid, (other.Left + other.Right) / 2, (other.Top + other.Bottom) / 2);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(GridTest, EditorCommitsWithEnterAndRestoresWithEscape) {
    FGrid->SetOptions(FGrid->Options() + goEditing);
    LogEvents();
    // Typing replaces the text; Enter stores it and gives the focus back.
    Type("x");
    ASSERT_TRUE(FGrid->EditorMode());
    TInplaceEdit* editor = FGrid->InplaceEditor();
    EXPECT_TRUE(editor->Focused());
    EXPECT_EQ(editor->Text(), "x");
    const TRect cell = FGrid->CellRect(1, 1);
    // The editor covers the cell exactly, without the grid line around it.
    EXPECT_EQ((TRect{editor->Left(), editor->Top(), editor->Left() + editor->Width(), editor->Top() + editor->Height()}),
              cell);
    Type("yz");
    EXPECT_EQ(FGrid->Cells(1, 1), "1,1");  // not until the commit
    Key(VK_RETURN);
    EXPECT_FALSE(FGrid->EditorMode());
    EXPECT_TRUE(FGrid->Focused());
    EXPECT_EQ(FGrid->Cells(1, 1), "xyz");
    // The text is asked for even though the typed letter replaces it, and the three letters are
    // stored in one event, on the commit.
    EXPECT_EQ(FLog, (Strings{"get 1,1 1,1", "set 1,1 xyz"}));

    // F2 keeps the text with the caret at the end; Escape gives it back.
    FLog.clear();
    Key(VK_F2);
    ASSERT_TRUE(FGrid->EditorMode());
    // The caret stands after the three characters of "xyz", and nothing is selected, so typing
    // appends.
    EXPECT_EQ(editor->SelStart(), 3);
    EXPECT_EQ(editor->SelLength(), 0);
    Type("!!");
    Key(VK_ESCAPE);
    EXPECT_FALSE(FGrid->EditorMode());
    EXPECT_EQ(FGrid->Cells(1, 1), "xyz");
    // There is no "set" entry: Escape drops the edit without reporting it.
    EXPECT_EQ(FLog, (Strings{"get 1,1 xyz"}));

    // Enter opens with the text selected; Enter without a change stores nothing.
    FLog.clear();
    Key(VK_RETURN);
    EXPECT_EQ(editor->SelLength(), 3);
    Key(VK_RETURN);
    EXPECT_EQ(FLog, (Strings{"get 1,1 xyz"}));

    // OnGetEditText may give the editor another text than the cell's.
    FGrid->OnGetEditText = [](TObject*, int, int, std::string& v) { v = "=" + v; };
    Key(VK_F2);
    EXPECT_EQ(editor->Text(), "=xyz");
    Key(VK_ESCAPE);
}

TEST_F(GridTest, LeavingTheCellCommitsTheEdit) {
    FGrid->SetOptions(FGrid->Options() + goEditing);
    LogEvents();
    Type("a");
    Key(VK_DOWN);  // the editor hands the arrow to the grid
    // The old cell is stored before the move is asked about, so a handler for the move already
    // sees the new text.
    EXPECT_EQ(FLog, (Strings{"get 1,1 1,1", "set 1,1 a", "select 1,2"}));
    EXPECT_EQ(Current(), (TGridCoord{1, 2}));
    EXPECT_FALSE(FGrid->EditorMode());
    EXPECT_EQ(FGrid->Cells(1, 1), "a");

    FLog.clear();
    Type("b");
    ClickCell(3, 3);
    // A click on another cell commits in the same order as an arrow key does.
    EXPECT_EQ(FLog, (Strings{"get 1,2 1,2", "set 1,2 b", "select 3,3"}));
    EXPECT_EQ(FGrid->Cells(1, 2), "b");

    // A click on the focused cell of the focused grid edits it; the focus
    // going elsewhere commits.
    FLog.clear();
    // The click before this one has already put the focus on 3,3, so this one asks for no move and
    // logs no "select".
    ClickCell(3, 3);
    ASSERT_TRUE(FGrid->EditorMode());
    // Puts the caret behind the text, so that the sign is appended whatever the click left
    // selected.
    Key(VK_END);
    Type("+");
    FOther->SetFocus();
    Pump();
    EXPECT_FALSE(FGrid->EditorMode());
    EXPECT_EQ(FGrid->Cells(3, 3), "3,3+");
    EXPECT_EQ(FLog, (Strings{"get 3,3 3,3", "set 3,3 3,3+"}));

    // Without goEditing nothing opens.
    FGrid->SetFocus();
    FGrid->SetOptions(FGrid->Options() - goEditing);
    Type("q");
    Key(VK_F2);
    EXPECT_FALSE(FGrid->EditorMode());
}

TEST_F(GridTest, FreeingTheGridWhileEditingStoresNothing) {
    FGrid->SetOptions(FGrid->Options() + goEditing);
    LogEvents();
    Type("unsaved");
    // The editor must hold the focus here, because its loss of focus is what otherwise commits.
    // Destroying the grid must not take that path.
    ASSERT_TRUE(FGrid->InplaceEditor()->Focused());
    delete FGrid;
    FGrid = nullptr;
    Pump();
    EXPECT_EQ(FLog, (Strings{"get 1,1 1,1"}));
}

TEST_F(GridTest, DraggingTitleLinesResizesWithTheSizingOptions) {
    const TRect title = FGrid->CellRect(1, 0);
    // The right edge of a rect lies just outside the cell, so this point is on the line itself.
    const TPoint line{title.Right, (title.Top + title.Bottom) / 2};
    Drag(line, {line.x + 20, line.y});
    EXPECT_EQ(FGrid->ColWidths(1), 64);  // no goColSizing
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));

    FGrid->SetOptions(FGrid->Options() + goColSizing + goRowSizing);
    // The same point still fits, because the first drag left the column width unchanged.
    Drag(line, {line.x + 20, line.y});
    EXPECT_EQ(FGrid->ColWidths(1), 84);
    // Column 0 with its line takes 65 and the widened column 1 takes 84 + 1 = 85.
    EXPECT_EQ(FGrid->CellRect(2, 1).Left, 2 + 65 + 85);
    // The new width is the distance from the column's left edge to the pointer, here 10.
    Drag({title.Left + 84, line.y}, {title.Left + 10, line.y});
    EXPECT_EQ(FGrid->ColWidths(1), 10);

    const TRect rowTitle = FGrid->CellRect(0, 2);
    Drag({(rowTitle.Left + rowTitle.Right) / 2, rowTitle.Bottom}, {(rowTitle.Left + rowTitle.Right) / 2, rowTitle.Bottom - 10});
    // Pulled up by 10 from the default height, 24 - 10 = 14.
    EXPECT_EQ(FGrid->RowHeights(2), 14);
    // Lines between ordinary cells do not size.
    const TRect cell = FGrid->CellRect(2, 2);
    Drag({cell.Right, cell.Top + 5}, {cell.Right + 30, cell.Top + 5});
    EXPECT_EQ(FGrid->ColWidths(2), 64);
}

TEST_F(GridTest, DraggingTitlesMovesColumnsAndRowsWithTheirCells) {
    Strings moves;
    FGrid->OnColumnMoved = [&](TObject*, int from, int to) {
        moves.push_back("col " + std::to_string(from) + ">" + std::to_string(to));
    };
    FGrid->OnRowMoved = [&](TObject*, int from, int to) {
        moves.push_back("row " + std::to_string(from) + ">" + std::to_string(to));
    };
    Drag(Mid(1, 0), Mid(3, 0));
    EXPECT_TRUE(moves.empty());  // no goColMoving
    FGrid->SetOptions(FGrid->Options() + goColMoving + goRowMoving);
    FGrid->SetColWidths(1, 40);
    Drag(Mid(1, 0), Mid(3, 0));
    // Column 1 lands at index 3, and columns 2 and 3 each move one to the left. The other columns
    // keep their places.
    EXPECT_EQ(FGrid->Rows(2)->Text(), "0,2\r\n2,2\r\n3,2\r\n1,2\r\n4,2\r\n5,2\r\n6,2\r\n7,2\r\n");
    // The width belongs to the column and travels with it, so the 40 set at index 1 is now found
    // at index 3.
    EXPECT_EQ(FGrid->ColWidths(3), 40);
    Drag(Mid(0, 3), Mid(0, 1));
    // Moving upwards works the same way: row 3 takes index 1, and rows 1 and 2 move down by one.
    // The fixed column's texts move too.
    EXPECT_EQ(FGrid->Cols(0)->Text(), "0,0\r\n0,3\r\n0,1\r\n0,2\r\n0,4\r\n0,5\r\n0,6\r\n0,7\r\n0,8\r\n0,9\r\n");
    EXPECT_EQ(moves, (Strings{"col 1>3", "row 3>1"}));
}

TEST_F(GridTest, KeyboardAndScrollBarsScrollKeepingTheFocusInView) {
    LogEvents();
    const int visible = FGrid->VisibleRowCount();
    for (int i = 0; i < visible; ++i) Key(VK_DOWN);
    EXPECT_EQ(FGrid->Row(), 1 + visible);
    // With rows 1 to 4 in view, four presses reach row 5, one beyond the view. The grid scrolls by
    // just that one row.
    EXPECT_EQ(FGrid->TopRow(), 2);
    // The scroll is reported after the move that caused it, so it is the last entry.
    EXPECT_EQ(FLog.back(), "topleft 1,2");
    EXPECT_EQ(FGrid->CellRect(1, 1), TRect{});  // scrolled out
    EXPECT_EQ(FGrid->CellRect(0, 0), (TRect{2, 2, 66, 26}));  // titles stay

    Chord(VK_CONTROL, VK_END);
    EXPECT_FALSE(IsRectEmpty(FGrid->CellRect(7, 9)));
    const TRect last = FGrid->CellRect(7, 9), area = FGrid->GridArea();
    // The last cell has to fit as a whole, not just be partly visible at the edge.
    EXPECT_LE(last.Right, area.Right);
    EXPECT_LE(last.Bottom, area.Bottom);
    Chord(VK_CONTROL, VK_HOME);
    EXPECT_EQ(FGrid->TopRow(), 1);
    EXPECT_EQ(FGrid->LeftCol(), 1);

    // The bars: a click on the down arrow scrolls one row, the right part of
    // the horizontal track one page; the focused cell stays where it was.
    ASSERT_TRUE(FGrid->VertScrollBar().Visible());
    ASSERT_TRUE(FGrid->HorzScrollBar().Visible());
    const TRect down = FGrid->VertScrollBar().ArrowRect(false);
    ClickAt(FGrid, (down.Left + down.Right) / 2, (down.Top + down.Bottom) / 2);
    EXPECT_EQ(FGrid->TopRow(), 2);
    // Scrolling by the bar doesn't drag the focused cell along, even though row 1 is now out of
    // view.
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    const TRect track = FGrid->HorzScrollBar().TrackRect();
    // The grid stands at its first column, so the thumb is at the left end and a point near the
    // right end hits the free track.
    ClickAt(FGrid, track.Right - 3, (track.Top + track.Bottom) / 2);
    EXPECT_GT(FGrid->LeftCol(), 1);
    // The wheel scrolls rows.
    FGrid->SetTopRow(1);
    const TPoint p = At(FGrid, Mid(2, 2).x, Mid(2, 2).y);
    InjectMouseWheel(-WHEEL_DELTA, p.x, p.y);
    Pump();
    EXPECT_GT(FGrid->TopRow(), 1);

    // Without scroll bars the cells take the room.
    FGrid->SetScrollBars(ssNone);
    EXPECT_FALSE(FGrid->VertScrollBar().Visible());
    // The whole 360 x 150 less the border of 2 on each side.
    EXPECT_EQ(FGrid->GridArea(), (TRect{2, 2, 358, 148}));
}

TEST_F(GridTest, ThumbScrollsOnReleaseUnlessThumbTracking) {
    for (bool tracking : {false, true}) {
        // Each pass ends scrolled down, so the second needs this reset. It has to come before the
        // thumb is measured, as the thumb moves with the top row.
        FGrid->SetTopRow(1);
        FGrid->SetOptions(tracking ? FGrid->Options() + goThumbTracking : FGrid->Options() - goThumbTracking);
        const TRect thumb = FGrid->VertScrollBar().ThumbRect();
        const TRect track = FGrid->VertScrollBar().TrackRect();
        const int x = (thumb.Left + thumb.Right) / 2;
        // Two pixels inside the thumb, so the press grabs it instead of paging in the track.
        Press(FGrid, x, thumb.Top + 2);
        MoveTo(FGrid, x, track.Bottom - 2);
        // Checked while the button is still down: the rows may have moved by now only with
        // tracking on.
        EXPECT_EQ(FGrid->TopRow() > 1, tracking) << tracking;
        Release(FGrid, x, track.Bottom - 2);
        EXPECT_GT(FGrid->TopRow(), 1) << tracking;
        FClock.Advance(1000);
    }
}

TEST_F(GridTest, EditorHandsEdgeArrowsToTheGridAndCanStayOpen) {
    FGrid->SetOptions(FGrid->Options() + goEditing);
    Key(VK_F2);  // caret at the end: Right leaves the cell
    Type("r");
    Key(VK_RIGHT);
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    EXPECT_EQ(FGrid->Cells(1, 1), "1,1r");
    Key(VK_F2);
    Key(VK_LEFT);  // inside the text the arrows stay with the editor
    Key(VK_LEFT);
    EXPECT_TRUE(FGrid->EditorMode());
    // "2,1" opens with the caret at 3, and two presses to the left bring it to 1 without leaving
    // the cell.
    EXPECT_EQ(FGrid->InplaceEditor()->SelStart(), 1);
    Key(VK_ESCAPE);

    // goAlwaysShowEditor: every cell reached opens its editor, and Enter
    // stores without closing it.
    FGrid->SetOptions(FGrid->Options() + goAlwaysShowEditor);
    Key(VK_DOWN);
    ASSERT_TRUE(FGrid->EditorMode());
    EXPECT_EQ(FGrid->InplaceEditor()->Text(), "2,2");
    // Typing replaces "2,2" instead of adding to it, so the editor that opened on arrival had its
    // text selected.
    Type("new");
    Key(VK_RETURN);
    EXPECT_EQ(FGrid->Cells(2, 2), "new");
    EXPECT_TRUE(FGrid->EditorMode());
    EXPECT_EQ(FGrid->InplaceEditor()->Text(), "new");
}

TEST_F(GridTest, PixelsShowTitlesLinesSelectionFocusAndText) {
    FGrid->SetSelection({1, 1, 2, 2});  // focused 1,1; range to 2,2
    Pump();
    TPixelProbe probe(FForm);
    // The probe works in form coordinates, and the grid sits at 10, 10 on the form.
    auto at = [&](int x, int y) { return probe.At(10 + x, 10 + y); };
    const TRect title = FGrid->CellRect(1, 0);
    // Raised title cell: highlight top-left, shadow bottom-right, face inside.
    EXPECT_EQ(at(title.Left, title.Top + 5), Rgb(clBtnHighlight));
    EXPECT_EQ(at(title.Left + 5, title.Top), Rgb(clBtnHighlight));
    // Right and bottom are exclusive, so the cell's last pixel is one before them, and the pixel
    // at Right itself belongs to the line checked below.
    EXPECT_EQ(at(title.Right - 1, title.Top + 5), Rgb(clBtnShadow));
    EXPECT_EQ(at(title.Left + 5, title.Bottom - 1), Rgb(clBtnShadow));
    EXPECT_EQ(at(title.Right - 5, title.Bottom - 5), Rgb(clBtnFace));
    // Lines: black after title cells, silver between ordinary ones.
    EXPECT_EQ(at(title.Right, title.Top + 5), Rgb(clBlack));
    EXPECT_EQ(at(title.Left + 5, title.Bottom), Rgb(clBlack));
    const TRect c33 = FGrid->CellRect(3, 3);
    EXPECT_EQ(at(c33.Right, c33.Top + 5), Rgb(clSilver));
    EXPECT_EQ(at(c33.Left + 5, c33.Bottom), Rgb(clSilver));
    EXPECT_EQ(at(c33.Right - 3, c33.Bottom - 3), Rgb(clWindow));
    // The range is highlighted except the focused cell, which has the focus
    // rectangle; text starts two pixels into its cell.
    const TRect c21 = FGrid->CellRect(2, 1), c12 = FGrid->CellRect(1, 2), c11 = FGrid->CellRect(1, 1);
    EXPECT_EQ(at(c21.Right - 3, c21.Bottom - 3), Rgb(clHighlight));
    EXPECT_EQ(at(c12.Right - 3, c12.Bottom - 3), Rgb(clHighlight));
    EXPECT_EQ(at(c11.Right - 3, c11.Bottom - 3), Rgb(clWindow));
    // Looks at the top pixel row of the focused cell. If every pixel had the window color there
    // would be no focus rectangle.
    EXPECT_NE(probe.Count({10 + c11.Left, 10 + c11.Top, 10 + c11.Right, 10 + c11.Top + 1}, clWindow), c11.Right - c11.Left);
    const auto ink = probe.Ink({10 + c33.Left, 10 + c33.Top, 10 + c33.Right, 10 + c33.Bottom}, clWindow);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->Left, 10 + c33.Left + 2);
    // One pixel of play, since a glyph may leave its first pixel column blank.
    EXPECT_LE(ink->Left, 10 + c33.Left + 3);
    EXPECT_GE(ink->Top, 10 + c33.Top + 2);
    const auto selInk = probe.Ink({10 + c21.Left, 10 + c21.Top, 10 + c21.Right, 10 + c21.Bottom}, clHighlight);
    ASSERT_TRUE(selInk);
    EXPECT_GT(probe.Count(*selInk, clHighlightText), 0);

    // goDrawFocusSelected: the focused cell is highlighted too, no focus box.
    FGrid->SetOptions(FGrid->Options() + goDrawFocusSelected);
    Pump();
    TPixelProbe again(FForm);
    // This corner pixel belongs to the focus box when one is drawn, so a plain highlight color
    // there shows that the box is gone.
    EXPECT_EQ(again.At(10 + c11.Left, 10 + c11.Top), Rgb(clHighlight));
    // Unfocused, the focus box goes.
    FGrid->SetOptions(FGrid->Options() - goDrawFocusSelected);
    FOther->SetFocus();
    Pump();
    TPixelProbe unfocused(FForm);
    EXPECT_EQ(unfocused.Count({10 + c11.Left, 10 + c11.Top, 10 + c11.Right, 10 + c11.Top + 1}, clWindow),
              c11.Right - c11.Left);
}

TEST_F(GridTest, OwnerDrawGetsEveryCellWithItsState) {
    std::vector<std::pair<TGridCoord, TGridDrawState>> drawn;
    FGrid->SetSelection({1, 1, 2, 1});
    FGrid->OnDrawCell = [&](TObject* sender, int c, int r, TRect rect, TGridDrawState state) {
        // Records the state passed for the cell. The lookup below returns the first entry for a
        // cell, should it be painted more than once.
        drawn.push_back({{c, r}, state});
        if (c == 2 && r == 2) {
            auto* canvas = static_cast<TStringGrid*>(sender)->Canvas();
            canvas->Brush()->SetColor(clRed);
            canvas->FillRect(rect);
        }
    };
    FGrid->Invalidate();
    Pump();
    auto stateOf = [&](int c, int r) {
        for (auto& [coord, s] : drawn)
            if (coord == TGridCoord{c, r}) return s;
        ADD_FAILURE() << "cell " << c << "," << r << " not drawn";
        return TGridDrawState{};
    };
    EXPECT_EQ(stateOf(0, 0), (TGridDrawState{gdFixed}));
    EXPECT_EQ(stateOf(3, 0), (TGridDrawState{gdFixed}));
    // The focused cell is part of the selection 1,1 to 2,1 but is reported as focused only, not as
    // selected too.
    EXPECT_EQ(stateOf(1, 1), (TGridDrawState{gdFocused}));
    EXPECT_EQ(stateOf(2, 1), (TGridDrawState{gdSelected}));
    EXPECT_EQ(stateOf(3, 3), TGridDrawState{});
    const TRect c22 = FGrid->CellRect(2, 2);
    // The red survives, so default drawing doesn't paint over what the handler drew.
    EXPECT_EQ(PixelOf(FForm, 10 + c22.Left + 1, 10 + c22.Top + 1), Rgb(clRed));

    // Without default drawing only the handler paints: no text in 3,3.
    FGrid->SetDefaultDrawing(false);
    // Pins the background to the color that the probe treats as empty, so that anything else in
    // 3,3 would count as ink.
    FGrid->SetColor(clWindow);
    Pump();
    TPixelProbe probe(FForm);
    const TRect c33 = FGrid->CellRect(3, 3);
    EXPECT_FALSE(probe.Ink({10 + c33.Left, 10 + c33.Top, 10 + c33.Right, 10 + c33.Bottom}, clWindow));
}

TEST_F(GridTest, ColumnsAndRowsAsStringLists) {
    TStrings* col = FGrid->Cols(2);
    EXPECT_EQ(col->Count(), 10);
    EXPECT_EQ(col->Get(4), "2,4");
    // The list is a view of the grid: writing to it changes the cell, with no copy to hand back.
    col->Put(4, "four");
    EXPECT_EQ(FGrid->Cells(2, 4), "four");
    TStrings* row = FGrid->Rows(5);
    EXPECT_EQ(row->Count(), 8);
    row->Clear();
    EXPECT_EQ(FGrid->Cells(3, 5), "");
    // After Clear, Add fills the row's existing cells from the left and returns the column used.
    // The row stays eight cells long.
    EXPECT_EQ(row->Add("first"), 0);
    EXPECT_EQ(row->Add("second"), 1);
    EXPECT_EQ(FGrid->Cells(1, 5), "second");
    TStringList source;
    source.Add("a");
    source.Add("b");
    FGrid->SetRows(5, &source);
    // Two strings fill the first two cells, and the other six become empty, which gives eight
    // lines in all.
    EXPECT_EQ(FGrid->Rows(5)->Text(), "a\r\nb\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    // The length of a row is the grid's column count, so operations that would change it through
    // the list are refused.
    EXPECT_THROW(row->Insert(0, "x"), EInvalidGridOperation);
    EXPECT_THROW(row->Delete(0), EInvalidGridOperation);
    EXPECT_THROW(FGrid->Cols(8), EInvalidGridOperation);
    EXPECT_THROW(FGrid->SetCells(8, 0, "x"), EInvalidGridOperation);
    // Reading outside the grid gives an empty string, while writing there throws.
    EXPECT_EQ(FGrid->Cells(8, 0), "");

    TStringList owner;
    FGrid->SetObjects(1, 1, &owner);
    EXPECT_EQ(FGrid->Cols(1)->GetObject(1), &owner);
    FGrid->SetRowCount(3);
    // The list object outlives its row and looks up the grid when used, so it notices that only
    // rows 0 to 2 are left.
    EXPECT_THROW(row->Get(0), EInvalidGridOperation);  // row 5 is gone
}

TEST_F(GridTest, FormFileKeepsPropertiesButNotCells) {
    FGrid->SetFixedCols(0);
    FGrid->SetColCount(3);
    FGrid->SetRowCount(4);
    FGrid->SetDefaultRowHeight(18);
    FGrid->SetOptions(FGrid->Options() + goEditing + goTabs - goRangeSelect);
    FGrid->SetScrollBars(ssVertical);
    FGrid->SetFixedColor(clInfoBk);
    FGrid->SetGridLineWidth(2);
    Key(VK_F2);  // the editor is the grid's own, never written
    Key(VK_ESCAPE);
    // The editor must exist by now, or the check that it isn't written would prove nothing.
    ASSERT_NE(FGrid->InplaceEditor(), nullptr);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("ColCount = 3"), std::string::npos);
    EXPECT_NE(text.find("Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goTabs]"),
              std::string::npos);
    EXPECT_EQ(text.find("1,1"), std::string::npos);
    EXPECT_EQ(text.find("TInplaceEdit"), std::string::npos);
    EXPECT_EQ(text.find("DefaultColWidth"), std::string::npos);  // the default stays out
    // The order matters when reading: the fixed count is checked against the column count, so that
    // one has to be set first.
    EXPECT_LT(text.find("ColCount"), text.find("FixedCols"));
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* grid = As<TStringGrid>(again->FindComponent("Grid1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_EQ(grid->RowHeights(3), 18);
    EXPECT_EQ(grid->Cells(1, 1), "");
    // Writing the copy again must give the same text, which catches properties that are lost or
    // changed in ways the single checks miss.
    EXPECT_EQ(WriteComponentText(*again), text);
}

TEST_F(GridTest, FormFileKeepsSizesSetByDraggingAndRefusesBadLists) {
    FGrid->SetColCount(3);
    FGrid->SetRowCount(2);
    // Sizes are written only where something differs from the default, so the list must be absent
    // at first.
    EXPECT_EQ(WriteComponentText(*FForm).find("ColWidths"), std::string::npos) << "all at the default";
    // Widen the middle column by dragging its right line in the title row.
    FGrid->SetOptions(FGrid->Options() + goColSizing);
    const TRect title = FGrid->CellRect(1, 0);
    // The drag widens the column from 64 to 64 + 26 = 90.
    Drag({title.Right, title.Top + 5}, {title.Right + 26, title.Top + 5});
    ASSERT_EQ(FGrid->ColWidths(1), 90);
    FGrid->SetRowHeights(1, 40);
    const std::string text = WriteComponentText(*FForm);
    const std::string widths = "ColWidths = (\n      64\n      " + std::to_string(FGrid->ColWidths(1)) + "\n      64)";
    // Once one width differs, the list holds the widths of all three columns, the fixed one and
    // the defaults included.
    EXPECT_NE(text.find(widths), std::string::npos) << text;
    EXPECT_NE(text.find("RowHeights = (\n      24\n      40)"), std::string::npos) << text;
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* grid = As<TStringGrid>(again->FindComponent("Grid1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ColWidths(1), FGrid->ColWidths(1));
    EXPECT_EQ(grid->RowHeights(1), 40);
    EXPECT_EQ(WriteComponentText(*again), text);

    // Four widths for three columns, a negative width, and a text where a number belongs.
    for (const std::string& bad : {std::string("(64 64 64 64)"), std::string("(64 -1)"), std::string("('wide')")}) {
        std::string broken = text;
        const std::size_t at = broken.find("ColWidths = (");
        // Cuts from the property's name up to and including the first closing bracket after it, so
        // the rest of the form text stays valid and only this list can cause the error.
        broken.replace(at, broken.find(')', at) + 1 - at, "ColWidths = " + bad);
        EXPECT_THROW(ReadComponentText(broken, nullptr), Exception) << bad;
    }
}

}  // namespace
}  // namespace tamarin::testing
