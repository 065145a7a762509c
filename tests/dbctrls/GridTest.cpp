// The data-aware grid over ten records: the rows it shows as the dataset
// moves, keys and clicks that move the dataset, titles, the record
// indicator and row select in pixels, and editing in place.
#include <optional>

#include "host/data/FieldDataLink.h"
#include "host/dbctrls/DBGrid.h"
#include "host/user/Input.h"
#include "host/vcl/ControlText.h"
#include "tests/dbctrls/DBControlsFixture.h"

namespace tamarin::testing {
namespace {

constexpr int kName = 1;  // NAME is the second field: ID, NAME, AGE, CITY
// Given to each grid made by Grid, so that title and indicator are there unless a test removes
// them. dgConfirmDelete and dgCancelOnExit, which a grid has by itself, are left out.
const TDBGridOptions kDefaults{dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs};

// Ten records and helpers that turn a field index and a record row, both counted from 0, into grid
// cells, clicks and pixels.
class GridTest : public DBControlsTest {
protected:
    // The base constructor has opened the table by now, so its fields exist. Hiding NOTES leaves
    // fields 0 to 3.
    GridTest() : DBControlsTest(10) { FTable->FieldByName("NOTES")->SetVisible(false); }

    // A grid with room for records rows under the titles.
    TDBGrid* Grid(int records, TDBGridOptions options = kDefaults) {
        auto* grid = Put<TDBGrid>("Grid1", 5, 5, 410, 100);
        grid->SetOptions(options);
        grid->SetDataSource(FSource);
        const int extent = grid->DefaultRowHeight() + grid->GridLineWidth();
        // The options must be set before this, as TitleOffset depends on dgTitles. For four
        // records with titles it makes room for five rows, and the extra half row absorbs small
        // differences without holding another whole record.
        grid->SetHeight(4 + extent * (records + grid->TitleOffset()) + extent / 2);
        return grid;
    }
    // The indicator, when shown, is column 0 and pushes the fields right: NAME, field 1, is then
    // column 2.
    static int ColOf(TDBGrid* grid, int field) { return grid->IndicatorOffset() + field; }
    // Takes the record's row on the screen, not its number in the table: after a scroll, record
    // row 0 may be P7.
    static int RowOf(TDBGrid* grid, int record) { return grid->TitleOffset() + record; }
    TRect Cell(TDBGrid* grid, int field, int record) {
        return grid->CellRect(ColOf(grid, field), RowOf(grid, record));
    }
    TRect IndicatorCell(TDBGrid* grid, int record) { return grid->CellRect(0, RowOf(grid, record)); }
    void ClickCell(TDBGrid* grid, int field, int record) {
        const TRect r = Cell(grid, field, record);
        ClickAt(grid, r.Left + 3, r.Top + 3);
    }
    // The box of the pixels of colour inside r (grid coordinates).
    std::optional<TRect> InkIn(TDBGrid* grid, TRect r, TColor colour) {
        // CellRect counts from the grid and the probe from the form, so the box is shifted before
        // the search and back after it.
        OffsetRect(r, grid->Left(), grid->Top());
        std::optional<TRect> box = TPixelProbe(FForm).InkOf(r, colour);
        if (box) OffsetRect(*box, -grid->Left(), -grid->Top());
        return box;
    }
    // Joins the NAME cells from the top row down. A record without a name leaves an empty place,
    // as in "P1,P2,,P3".
    std::string Names(TDBGrid* grid) {
        std::string out;
        for (int r = 0; r < grid->RecordRows(); ++r) out += (r ? "," : "") + grid->CellText(r, kName);
        return out;
    }
};

// Covers which records are visible after each move; the grid scrolls only as far as it takes to
// keep the current record in view.
TEST_F(GridTest, ShowsTheRecordsAroundTheCurrentOneAndFollowsTheDataSet) {
    auto* grid = Grid(4);
    ShowForm();
    EXPECT_EQ(Names(grid), "P1,P2,P3,P4");
    EXPECT_EQ(grid->FieldCount(), 4) << "NOTES is not visible";
    EXPECT_EQ(grid->CellText(0, 2), "21");
    struct TStep {
        std::function<void()> Move;
        std::string Current, Shown;
        int Active;
    };
    // The steps build on each other. From P1, two records on is P3, still in view at row 2; two
    // more is P5, one past P4, so the rows become P2 to P5 with the current one last. From P10,
    // three back is P7, already the top row, and nothing scrolls.
    const TStep steps[] = {
        {[&] { FTable->MoveBy(2); }, "P3", "P1,P2,P3,P4", 2},  // inside the rows: the indicator moves
        {[&] { FTable->MoveBy(2); }, "P5", "P2,P3,P4,P5", 3},  // past the last row: one row scrolls
        {[&] { FTable->Last(); }, "P10", "P7,P8,P9,P10", 3},
        {[&] { FTable->MoveBy(-3); }, "P7", "P7,P8,P9,P10", 0},
        {[&] { FTable->Prior(); }, "P6", "P6,P7,P8,P9", 0},
        {[&] { FTable->First(); }, "P1", "P1,P2,P3,P4", 0},
    };
    for (const TStep& step : steps) {
        step.Move();
        SCOPED_TRACE("at " + step.Current);
        EXPECT_EQ(Name(), step.Current);
        EXPECT_EQ(Names(grid), step.Shown);
        EXPECT_EQ(grid->ActiveRecord(), step.Active);
        // Row counts the title as well, so active record 0 is grid row 1.
        EXPECT_EQ(grid->Row(), RowOf(grid, step.Active));
    }
    // A step to the record just past an end scrolls without reading: the
    // dataset moves only as the program moved it.
    int scrolls = 0;
    // The grid has to visit other records to fill its rows; the count shows whether such visits
    // reach the program's handler.
    FTable->AfterScroll = [&](TDataSet*) { ++scrolls; };
    FTable->MoveBy(3);
    EXPECT_EQ(Names(grid), "P1,P2,P3,P4");
    FTable->Next();
    EXPECT_EQ(Names(grid), "P2,P3,P4,P5");
    // From P5 back to P1, one row above the top row P2, so the rows scroll down by one.
    FTable->MoveBy(-4);
    EXPECT_EQ(Names(grid), "P1,P2,P3,P4");
    // One call each for MoveBy(3), Next and MoveBy(-4), however many records each passes.
    EXPECT_EQ(scrolls, 3);
    // The handler refers to a local variable and must not outlive it on the table.
    FTable->AfterScroll = nullptr;
    // Reading the rows leaves the ends as they were.
    FTable->Last();
    // Filling the rows above the last record must not cost the dataset its Eof, nor filling those
    // below the first its Bof.
    EXPECT_TRUE(FTable->Eof());
    FTable->First();
    EXPECT_TRUE(FTable->Bof());
    EXPECT_FALSE(FTable->Eof());

    FTable->Close();
    EXPECT_EQ(grid->RecordRows(), 0);
    EXPECT_EQ(grid->FieldCount(), 0);
}

// Filling, painting and resizing the grid must go unnoticed by the program, while each real move
// is reported exactly once.
TEST_F(GridTest, ShowingTheRowsRunsNoScrollHandlers) {
    // The program's handlers and a second source see the real moves only.
    int before = 0, after = 0, changes = 0;
    FTable->BeforeScroll = [&](TDataSet*) { ++before; };
    FTable->AfterScroll = [&](TDataSet*) { ++after; };
    auto* other = new TDataSource(FForm);
    other->SetDataSet(FTable);
    other->OnDataChange = [&](TObject*, TField*) { ++changes; };
    // Compares the three counters and sets them back to zero, so each call covers only what
    // happened since the one before.
    auto expectMoves = [&](int moves) {
        EXPECT_EQ(before, moves);
        EXPECT_EQ(after, moves);
        EXPECT_EQ(changes, moves);
        before = after = changes = 0;
    };
    // Done before there is a grid, to show the plain count: a move over five records to P6 is
    // still one scroll.
    FTable->MoveBy(5);
    expectMoves(1);
    auto* grid = Grid(4);
    ShowForm();
    grid->Invalidate();
    Pump();
    // One row's height more turns four rows into five. The grid has to read another record for it,
    // and that must not count as a move.
    grid->SetHeight(grid->Height() + grid->DefaultRowHeight() + grid->GridLineWidth());
    Pump();
    EXPECT_EQ(Names(grid), "P6,P7,P8,P9,P10");
    expectMoves(0);
    grid->SetFocus();
    Pump();
    // Each step starts where the last one ended. Up from P6, the top row, brings in P5; from P1
    // four records on reaches P5, the last row in view, so the next Down scrolls by one.
    const struct {
        std::function<void()> Step;
        std::string Current, Shown;
    } steps[] = {
        {[&] { Key(VK_UP); }, "P5", "P5,P6,P7,P8,P9"},  // one row past the top
        {[&] { Chord(VK_CONTROL, VK_END); }, "P10", "P6,P7,P8,P9,P10"},
        {[&] { Key(VK_UP); }, "P9", "P6,P7,P8,P9,P10"},
        {[&] { Chord(VK_CONTROL, VK_HOME); }, "P1", "P1,P2,P3,P4,P5"},
        {[&] { FTable->MoveBy(4); }, "P5", "P1,P2,P3,P4,P5"},
        {[&] { Key(VK_DOWN); }, "P6", "P2,P3,P4,P5,P6"},  // one row past the bottom
        {[&] { FTable->MoveBy(3); }, "P9", "P5,P6,P7,P8,P9"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE("to " + step.Current);
        step.Step();
        // Lets the grid paint before the counters are compared, so that records read while
        // painting would show up in them.
        Pump();
        EXPECT_EQ(Name(), step.Current);
        EXPECT_EQ(Names(grid), step.Shown);
        expectMoves(1);
    }
    FTable->BeforeScroll = FTable->AfterScroll = nullptr;
}

// RecordRows gives the records shown, not the rows there is room for: a grid sized for twelve has
// ten.
TEST_F(GridTest, FewerRecordsThanRowsShowAllOfThem) {
    auto* grid = Grid(12);
    ShowForm();
    FTable->Last();
    EXPECT_EQ(grid->RecordRows(), 10);
    EXPECT_EQ(grid->CellText(0, kName), "P1");
    EXPECT_EQ(grid->ActiveRecord(), 9);
    // Growing the grid after a scroll fills it from above.
    auto* small = Put<TDBGrid>("Grid2", 5, 200, 410, 70);
    // Bound while the dataset stands on P10, a grid too low for all ten records must still show
    // the current one, here in its last row.
    small->SetDataSource(FSource);
    EXPECT_EQ(small->CellText(small->RecordRows() - 1, kName), "P10");
    small->SetHeight(300);
    // The dataset is at its end, so the new room can only be filled with earlier records, and P10
    // moves down to row 9.
    EXPECT_EQ(small->RecordRows(), 10);
    EXPECT_EQ(small->ActiveRecord(), 9);
}

// Each move is checked by the dataset's current name, as the grid's own selection could change
// without the dataset following.
TEST_F(GridTest, KeysAndClicksMoveTheDataSet) {
    auto* grid = Grid(4);
    ShowForm();
    grid->SetFocus();
    Pump();
    Key(VK_DOWN);
    EXPECT_EQ(Name(), "P2");
    // Page Down goes on by the four visible rows, from P2 to P6, and scrolls just enough to show
    // it: P3 to P6.
    Key(VK_NEXT);
    EXPECT_EQ(Name(), "P6");
    EXPECT_EQ(Names(grid), "P3,P4,P5,P6");
    ClickCell(grid, kName, 1);
    EXPECT_EQ(Name(), "P4");
    EXPECT_EQ(grid->ActiveRecord(), 1);
    EXPECT_EQ(grid->Col(), ColOf(grid, kName));
    // A click on the indicator column also selects the record of its row; row 3 holds P6.
    const TRect mark = IndicatorCell(grid, 3);
    ClickAt(grid, mark.Left + 3, mark.Top + 3);
    EXPECT_EQ(Name(), "P6");
    EXPECT_EQ(grid->ActiveRecord(), 3);
    Chord(VK_CONTROL, VK_END);
    EXPECT_EQ(Name(), "P10");
    Key(VK_UP);
    EXPECT_EQ(Name(), "P9");
    Chord(VK_CONTROL, VK_HOME);
    EXPECT_EQ(Name(), "P1");
    // Up on the first record stays there and leaves the dataset at Bof.
    Key(VK_UP);
    EXPECT_EQ(Name(), "P1");
    EXPECT_TRUE(FTable->Bof());
}

// The title's text is recognised by the width of its ink, compared with the label measured in the
// grid's font.
TEST_F(GridTest, TitlesAreTheFieldsDisplayLabels) {
    FTable->FieldByName("NAME")->SetDisplayLabel("Person name");
    auto* grid = Grid(4);
    ShowForm();
    const TRect title = grid->CellRect(ColOf(grid, kName), 0);
    // Sampled in the top right corner of the cell, away from the letters.
    EXPECT_EQ(Px(grid, title.Right - 2, title.Top + 2), Rgb(clBtnFace)) << "a fixed cell";
    const std::optional<TRect> ink = InkIn(grid, title, clWindowText);
    ASSERT_TRUE(ink);
    const int expected = MeasureText(grid->Font(), "Person name").cx;
    EXPECT_NEAR(ink->Right - ink->Left, expected, 2);
    EXPECT_LE(ink->Left - title.Left, 3) << "written from the cell's left";
    // The ID title is "ID", much narrower.
    const std::optional<TRect> id = InkIn(grid, grid->CellRect(ColOf(grid, 0), 0), clWindowText);
    ASSERT_TRUE(id);
    EXPECT_LT(id->Right - id->Left, ink->Right - ink->Left);
    // Without titles the first row is a record.
    grid->SetOptions(kDefaults - TDBGridOptions{dgTitles});
    Pump();
    EXPECT_EQ(grid->TitleOffset(), 0);
    EXPECT_EQ(grid->FixedRows(), 0);
    // The grid keeps its height, so the title's room may now show a further record; the first
    // eight characters cover just the three that must be there.
    EXPECT_EQ(Names(grid).substr(0, 8), "P1,P2,P3");
}

// Changes the fields while the grid is shown, first when browsing, then during an edit and an
// insert, which the new layout must neither post nor cancel.
TEST_F(GridTest, ALabelOrVisibilityChangeLaysTheColumnsOutAgain) {
    auto* grid = Grid(4);
    ShowForm();
    FTable->MoveBy(2);
    // Paints first, then gives the width of the title's ink, or 0 when there is none, so a missing
    // title fails the comparison.
    auto titleInk = [&](int field) {
        Pump();
        const std::optional<TRect> ink = InkIn(grid, grid->CellRect(ColOf(grid, field), 0), clWindowText);
        return ink ? ink->Right - ink->Left : 0;
    };
    auto measured = [&](const char* text) { return MeasureText(grid->Font(), text).cx; };
    const int nameWidth = grid->ColWidths(ColOf(grid, kName));
    FTable->FieldByName("NAME")->SetDisplayLabel("Person name of the record");
    EXPECT_NEAR(titleInk(kName), measured("Person name of the record"), 2);
    EXPECT_GT(grid->ColWidths(ColOf(grid, kName)), nameWidth);
    FTable->FieldByName("CITY")->SetDisplayLabel("Home town");
    EXPECT_NEAR(titleInk(3), measured("Home town"), 2);
    // CITY was field 3 and becomes field 2, so title and cell are now looked up there.
    FTable->FieldByName("AGE")->SetVisible(false);
    EXPECT_EQ(grid->FieldCount(), 3);
    EXPECT_NEAR(titleInk(2), measured("Home town"), 2) << "CITY moved into the third column";
    EXPECT_EQ(grid->CellText(0, 2), kCities[1]);
    EXPECT_EQ(Names(grid), "P1,P2,P3,P4");
    EXPECT_EQ(grid->ActiveRecord(), 2) << "the current record keeps its row";

    // An edit and a new record stay, shown in the new columns.
    FTable->Edit();
    FTable->FieldByName("NAME")->SetAsString("Typed");
    FTable->FieldByName("AGE")->SetVisible(true);
    EXPECT_EQ(FTable->State(), dsEdit);
    // The row of P3 shows the value not yet posted, and hiding or showing a field must not read
    // over it.
    EXPECT_EQ(Names(grid), "P1,P2,Typed,P4");
    // Record row 2 is still P3, whose age is 20 + 3.
    EXPECT_EQ(grid->CellText(2, 2), "23");
    EXPECT_NEAR(titleInk(2), measured("AGE"), 2);
    FTable->Cancel();
    FTable->Insert();
    FTable->FieldByName("NAME")->SetAsString("New");
    FTable->FieldByName("AGE")->SetDisplayLabel("Years");
    EXPECT_EQ(FTable->State(), dsInsert);
    // The new record takes row 2, P3 moves one down and P4 leaves the view.
    EXPECT_EQ(Names(grid), "P1,P2,New,P3");
    EXPECT_NEAR(titleInk(2), measured("Years"), 2);
    FTable->Cancel();
    EXPECT_EQ(Names(grid), "P1,P2,P3,P4");
}

// Tells arrow, I-beam and star apart by their box and by a few pixels around the centre of the
// cell.
TEST_F(GridTest, TheIndicatorMarksTheCurrentRecordAndItsState) {
    auto* grid = Grid(4);
    ShowForm();
    auto mark = [&](int record) { return InkIn(grid, IndicatorCell(grid, record), clWindowText); };
    const std::optional<TRect> arrow = mark(0);
    ASSERT_TRUE(arrow);
    // Five columns, cx - 2 to cx + 2, and nine rows, cy - 4 to cy + 4; the pixels below are
    // counted from that centre.
    EXPECT_EQ(arrow->Right - arrow->Left, 5);
    EXPECT_EQ(arrow->Bottom - arrow->Top, 9);
    for (int r = 1; r < 4; ++r) EXPECT_FALSE(mark(r)) << "record row " << r;
    // The arrow narrows to its tip: the left column is whole, the right one a point.
    const TRect cell = IndicatorCell(grid, 0);
    const int cx = (cell.Left + cell.Right) / 2, cy = (cell.Top + cell.Bottom) / 2;
    EXPECT_EQ(Px(grid, cx - 2, cy - 4), Rgb(clWindowText));
    EXPECT_EQ(Px(grid, cx + 2, cy), Rgb(clWindowText));
    EXPECT_NE(Px(grid, cx + 2, cy - 1), Rgb(clWindowText));

    FTable->MoveBy(2);
    Pump();
    EXPECT_FALSE(mark(0));
    TRect moved = *arrow;
    // Shifted by the distance between the two rows, the box must match exactly: same size and same
    // column, only lower.
    OffsetRect(moved, 0, IndicatorCell(grid, 2).Top - cell.Top);
    EXPECT_EQ(mark(2), std::optional<TRect>(moved));

    // Editing shows an I-beam: a stem in the middle with bars top and bottom.
    FTable->Edit();
    Pump();
    const TRect edited = IndicatorCell(grid, 2);
    const int ey = (edited.Top + edited.Bottom) / 2;
    EXPECT_EQ(Px(grid, cx, ey), Rgb(clWindowText));
    // This pixel is empty beside the stem but belongs to the arrow's whole left column, so it
    // tells the two marks apart.
    EXPECT_NE(Px(grid, cx - 2, ey), Rgb(clWindowText));
    EXPECT_EQ(Px(grid, cx - 2, ey - 4), Rgb(clWindowText));
    FTable->Cancel();

    // Inserting shows the new record in the current row, the others below it.
    FTable->Insert();
    Pump();
    // The new record has no name yet, hence the empty place between the commas.
    EXPECT_EQ(Names(grid), "P1,P2,,P3");
    EXPECT_EQ(grid->ActiveRecord(), 2);
    // The arrow has only its tip in this column, at the middle, and the I-beam's bar lies four
    // rows from it, so ink here belongs to neither.
    EXPECT_EQ(Px(grid, cx + 2, ey + 2), Rgb(clWindowText)) << "a stroke of the star";
    // Changing the look meanwhile keeps the rows.
    grid->SetOptions(kDefaults - TDBGridOptions{dgRowLines});
    EXPECT_EQ(Names(grid), "P1,P2,,P3");
    FTable->Cancel();
    EXPECT_EQ(Names(grid), "P1,P2,P3,P4");
    EXPECT_EQ(Name(), "P3");
}

// After Post or Delete the grid has to find the current record's new place and fill its rows
// around it.
TEST_F(GridTest, PostingAndDeletingReadTheRowsAgain) {
    auto* grid = Grid(4);
    ShowForm();
    FTable->MoveBy(2);
    FTable->Insert();
    // NAME is NOT NULL and needs a value. ID stays empty, and SQLite then gives an INTEGER PRIMARY
    // KEY the number after the largest, 11, which puts the record last.
    FTable->FieldByName("NAME")->SetAsString("New");
    EXPECT_EQ(Names(grid), "P1,P2,New,P3");
    FTable->Post();
    // The new record takes its place in the order: the last.
    EXPECT_EQ(Name(), "New");
    EXPECT_EQ(Names(grid), "P8,P9,P10,New");
    EXPECT_EQ(grid->ActiveRecord(), 3);
    FTable->Delete();
    // Nothing follows the deleted last record, so the one before it becomes current; after the
    // first is deleted below, the next one moves up to row 0.
    EXPECT_EQ(Name(), "P10");
    EXPECT_EQ(Names(grid), "P7,P8,P9,P10");
    FTable->First();
    FTable->Delete();
    EXPECT_EQ(Names(grid), "P2,P3,P4,P5");
    EXPECT_EQ(grid->ActiveRecord(), 0);
}

TEST_F(GridTest, RowSelectHighlightsTheWholeCurrentRow) {
    auto* grid = Grid(4, kDefaults + TDBGridOptions{dgRowSelect});
    auto* other = Put<TEdit>("Other", 5, 250, 100, 24);
    ShowForm();
    grid->SetFocus();
    Pump();
    // One letter for each field of the row: H for highlight, w for window colour, ? for anything
    // else. The pixel lies in the cell's lower right corner, clear of the text, so "HHHH" means
    // that the whole row is filled.
    auto filled = [&](int record) {
        std::string out;
        for (int f = 0; f < grid->FieldCount(); ++f) {
            const TRect r = Cell(grid, f, record);
            const std::uint32_t p = Px(grid, r.Right - 2, r.Bottom - 2);
            out += p == Rgb(clHighlight) ? 'H' : p == Rgb(clWindow) ? 'w' : '?';
        }
        return out;
    };
    EXPECT_EQ(filled(0), "HHHH");
    EXPECT_EQ(filled(1), "wwww");
    Key(VK_DOWN);
    EXPECT_EQ(Name(), "P2");
    EXPECT_EQ(filled(0), "wwww");
    EXPECT_EQ(filled(1), "HHHH");
    // Row select never edits in place.
    Type("x");
    // kDefaults still contains dgEditing, so it is dgRowSelect that keeps the editor closed.
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(FTable->State(), dsBrowse);
    // Without the focus the row shows only with dgAlwaysShowSelection.
    other->SetFocus();
    Pump();
    EXPECT_EQ(filled(1), "wwww");
    grid->SetOptions(grid->Options() + TDBGridOptions{dgAlwaysShowSelection});
    Pump();
    EXPECT_EQ(filled(1), "HHHH");
}

// Follows typed text on its way from the editor to the field and then to the file, each of which
// takes it at a different step.
TEST_F(GridTest, TypingIntoACellEditsTheRecordAndLeavingItPosts) {
    auto* grid = Grid(4);
    ShowForm();
    grid->SetFocus();
    grid->SetCol(ColOf(grid, kName));
    Pump();
    Type("Z");
    ASSERT_TRUE(grid->EditorMode());
    // The first key replaces the cell's text: the editor holds "Z", not "P1Z".
    EXPECT_EQ(grid->InplaceEditor()->Text(), "Z");
    EXPECT_EQ(FTable->State(), dsEdit);
    Type("ed");
    // Return closes the editor and hands its text to the field; the file still has P1 until the
    // record is posted.
    Key(VK_RETURN);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(FTable->FieldByName("NAME")->AsString(), "Zed");
    EXPECT_EQ(grid->CellText(0, kName), "Zed");
    EXPECT_EQ(StoredText(1, "NAME"), "P1");
    // Moving to another record posts the one being left.
    Key(VK_DOWN);
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(StoredText(1, "NAME"), "Zed");
    EXPECT_EQ(Name(), "P2");

    // Post from code takes the text still in the editor.
    Type("Q");
    FTable->Post();
    // No key closed the editor here, so Post itself must have fetched its text.
    EXPECT_EQ(StoredText(2, "NAME"), "Q");

    // Escape leaves the editor, a second Escape drops the record's edit.
    Type("W");
    Key(VK_ESCAPE);
    EXPECT_FALSE(grid->EditorMode());
    // The first Escape throws away only the editor's text; the dataset stays in dsEdit until the
    // second.
    EXPECT_EQ(FTable->State(), dsEdit);
    Key(VK_ESCAPE);
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(grid->CellText(1, kName), "Q");
    EXPECT_EQ(StoredText(2, "NAME"), "Q");
}

// Goes through a letter for a number field, a read-only grid and a source without AutoEdit; none
// of them may start an edit.
TEST_F(GridTest, CellsThatCannotTakeTheKeyRefuseIt) {
    auto* grid = Grid(4);
    ShowForm();
    grid->SetFocus();
    grid->SetCol(ColOf(grid, 2));  // AGE, a number
    Pump();
    Type("a");
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(FTable->State(), dsBrowse);
    Type("5");
    EXPECT_TRUE(grid->EditorMode());
    Key(VK_TAB);
    // Tab leaves the cell and writes the editor's text to the field. The 5 has replaced 21 instead
    // of being added to it.
    EXPECT_EQ(FTable->FieldByName("AGE")->AsInteger(), 5);
    // Back to dsBrowse, or the checks of the state below would see the edit begun here.
    FTable->Cancel();

    grid->SetReadOnly(true);
    grid->SetCol(ColOf(grid, kName));
    Type("x");
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(FTable->State(), dsBrowse);
    grid->SetReadOnly(false);
    FSource->SetAutoEdit(false);
    Type("x");
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(StoredText(1, "NAME"), "P1");
}

// Deletes the grid first, then, with a new grid, the table and the source, while an editor is
// open, and checks what the remaining objects still refer to.
TEST_F(GridTest, FreeingTheGridOrItsDataWhileEditingLeavesNothingBehind) {
    auto* grid = Grid(4);
    ShowForm();
    grid->SetFocus();
    grid->SetCol(ColOf(grid, kName));
    Pump();
    Type("Z");
    ASSERT_TRUE(grid->EditorMode());
    delete grid;
    // The grid's link must leave the source with it, or the source would go on notifying a deleted
    // object.
    EXPECT_EQ(FSource->LinkCount(), 0);
    // Deleting the grid neither posts nor cancels; the edit belongs to the dataset.
    EXPECT_EQ(FTable->State(), dsEdit);
    FTable->Cancel();

    auto* again = Grid(4);
    again->SetFocus();
    again->SetCol(ColOf(again, kName));
    Pump();
    Type("Y");
    ASSERT_TRUE(again->EditorMode());
    // The table goes before its source, so the grid stays linked to a source without a dataset.
    // Pump then makes it paint in that state, with no rows and an inactive link.
    delete FTable;
    Pump();
    EXPECT_EQ(again->RecordRows(), 0);
    EXPECT_FALSE(DataLinkOfControl(again)->Active());
    delete FSource;
    // With the source gone too, the grid must hold no pointer to it.
    EXPECT_EQ(again->DataSource(), nullptr);
}

}  // namespace
}  // namespace tamarin::testing
