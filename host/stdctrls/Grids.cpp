/*
 * Implements a scrolling cell grid with fixed title cells, range selection, sizing and moving of
 * columns and rows by mouse, and in-place editing, along with one variant driven by event handlers
 * and one that stores strings and objects. Geometry is worked out by a short-lived TAxis per
 * direction, built from the size lists, FTopLeft and the area inside border and scroll bars;
 * painting, hit tests and scrolling share it. Changes of shape end in LayoutChanged, which brings
 * coordinates, bars and editor back into agreement. Messages enter through Dispatch, and moves of
 * the focused cell by key or mouse go through FocusCell, which may be refused by SelectCell.
 * Edited text travels through GetEditText and SetEditText, and an open edit must be closed before
 * FCurrent or the cell order changes, because the commit writes to FCurrent.
 */
#include "host/stdctrls/Grids.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <optional>
#include <utility>

#include "host/core/StrUtils.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/Edges.h"
#include "host/user/Geometry.h"
#include "host/user/Input.h"
#include "host/user/Paint.h"
#include "host/user/Timers.h"

namespace tamarin {

namespace {

constexpr int kSizingSlack = 2;  // pixels either side of a line that grab it

// Utf8Next moves pos past one character, so this counts characters, not bytes: a three-byte text
// of one plain and one two-byte character gives 2. The editor's caret positions are set from and
// compared with this count.
int CodePointCount(std::string_view s) {
    int n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) Utf8Next(s, pos);
    return n;
}

void RangeError() { throw EInvalidGridOperation("Grid index out of range"); }

// Takes one element out and puts it back at to, shifting those between by one. With a b c d,
// moving 0 to 2 gives b c a d, and moving 2 to 0 gives c a b d. Both indices must be valid; the
// callers check them first.
template <class T>
void MoveItem(std::vector<T>& v, int from, int to) {
    if (from < to) std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
    else std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
}

}  // namespace

// ---- one axis of the grid ----------------------------------------------------

// Sizes of the cells along one direction, the fixed ones first, then the
// scrolling ones from First, laid out from Start to End in client
// coordinates. Sizes and the line are within the window layer's range;
// sums over cells are wide and places saturate (ClampScreen).
struct TCustomGrid::TAxis {
    // Refers to the grid's own list, while the other fields are copies taken when the axis is
    // built. After FTopLeft or the bars change, an axis already at hand is out of date and a new
    // one must be asked for.
    const std::vector<int>& Sizes;
    int Line;   // the grid line after every cell
    int Fixed;  // fixed cells at the start
    int First;  // the first scrolling cell shown
    int Start, End;

    int Count() const { return int(Sizes.size()); }
    // The line counts even for a cell of size 0, so such a cell still moves the next one along by
    // Line.
    int Extent(int i) const { return Sizes[size_t(i)] + Line; }
    int FixedExtent() const {
        std::int64_t sum = 0;
        for (int i = 0; i < Fixed; ++i) sum += Extent(i);
        return ClampScreen(sum);
    }
    // Where cell i starts, or nothing when it is scrolled out before First.
    std::optional<int> Pos(int i) const {
        // With Start 0, one fixed cell, First 3, sizes of 64 and a line of 1, cell 0 is at 0, cell
        // 2 has no place, cell 3 is at 65 and cell 4 at 130. End is not looked at here: a cell
        // beyond the view still gets a place, and callers compare it with End themselves.
        if (i < 0 || i >= Count()) return std::nullopt;
        std::int64_t x = Start;
        if (i < Fixed) {
            for (int k = 0; k < i; ++k) x += Extent(k);
            return ClampScreen(x);
        }
        if (i < First) return std::nullopt;
        x += FixedExtent();
        for (int k = First; k < i; ++k) x += Extent(k);
        return ClampScreen(x);
    }
    // Scrolling cells wholly in view from first.
    int VisibleFrom(int first) const {
        // A cell counts when its own size fits, even if the line after it does not. With End 194,
        // a fixed extent of 65 and cells of 64 plus a line of 1, the cells at 65 and 130 both
        // count, as the second ends at exactly 194.
        std::int64_t x = std::int64_t(Start) + FixedExtent();
        int n = 0;
        for (int i = first; i < Count(); ++i) {
            if (x + Sizes[size_t(i)] > End) break;
            x += Extent(i);
            ++n;
        }
        return n;
    }
    // The last First that still fills the view: the end shows the last cell.
    int MaxFirst() const {
        // Walks back from the last cell while whole cells still fit beside the fixed ones. Five
        // cells of 64 with a line of 1, one of them fixed, in a view of 200 leave room for 135:
        // cell 4 brings used to 65, cell 3 fits as 65 + 64 is 129, cell 2 would need 194, so the
        // answer is 3. When all cells fit the result is Fixed, which means no scrolling.
        const std::int64_t room = std::int64_t(End) - Start - FixedExtent();
        std::int64_t used = 0;
        int first = Count();
        while (first > Fixed && used + Sizes[size_t(first - 1)] <= room) used += Extent(--first);
        if (first == Count()) first = Count() - 1;  // one cell larger than the view
        return std::max(first, Fixed);
    }
    // The First that brings cell i wholly into view (as far as it fits).
    int FirstShowing(int i) const {
        // Fixed cells are in view wherever the grid is scrolled, so they ask for no change. A cell
        // before First becomes First itself; one further on moves First forward only as far as
        // needed. With First 1, two cells fitting and i 4, first steps over 2 and stops at 3.
        // Taking at least 1 for VisibleFrom lets a cell larger than the view count as shown once
        // it comes first.
        if (i < Fixed) return First;
        if (i < First) return i;
        int first = First;
        while (first < i && i >= first + std::max(1, VisibleFrom(first))) ++first;
        return first;
    }
    // The cell at p, or -1.
    int Hit(int p) const {
        // The line after a cell belongs to that cell, since Extent includes it. Space behind the
        // last cell gives -1, which callers must tell apart from a real index.
        if (p < Start || p >= End) return -1;
        std::int64_t x = Start;
        for (int i = 0; i < Fixed && i < Count(); ++i) {
            if (p < x + Extent(i)) return i;
            x += Extent(i);
        }
        for (int i = First; i < Count(); ++i) {
            if (p < x + Extent(i)) return i;
            x += Extent(i);
            if (x >= End) break;
        }
        return -1;
    }
    // Covers cells scrolled out of view as well, because UpdateScrollBars needs the full length to
    // decide on the bars.
    long long ScrollingExtent() const {
        long long sum = 0;
        for (int i = Fixed; i < Count(); ++i) sum += Extent(i);
        return sum;
    }
};

// GridArea leaves out the scroll bars being shown, so the same grid can give a different axis
// before and after the bars are laid out.
TCustomGrid::TAxis TCustomGrid::ColAxis() const {
    const TRect a = GridArea();
    return {FColWidths, VertLineWidth(), FFixedCols, FTopLeft.X, a.Left, a.Right};
}

TCustomGrid::TAxis TCustomGrid::RowAxis() const {
    const TRect a = GridArea();
    return {FRowHeights, HorzLineWidth(), FFixedRows, FTopLeft.Y, a.Top, a.Bottom};
}

// ---- TCustomGrid: shape ------------------------------------------------------

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csClickEvents, csDoubleClicks, csOpaque};
    // The layout code clamps to ColCount() - 1 and RowCount() - 1 and so needs at least one cell
    // each way; the lists are therefore filled before SetBounds. The five here matches the
    // Default(5) of ColCount and RowCount in the registration, and the two must change together.
    FColWidths.assign(5, FDefaultColWidth);
    FRowHeights.assign(5, FDefaultRowHeight);
    SetBounds(0, 0, 320, 120);
    SetTabStop(true);
    SetColor(clWindow);
    // The bars count positions from the first scrolling cell, so position 0 means the cell right
    // after the fixed ones; BarScrolled does the conversion.
    FBars.Vert.OnScroll = [this](int pos) { BarScrolled(FBars.Vert, pos); };
    FBars.Horz.OnScroll = [this](int pos) { BarScrolled(FBars.Horz, pos); };
    FBars.Vert.OnInvalidate = FBars.Horz.OnInvalidate = [this] { Invalidate(); };
}

TCustomGrid::~TCustomGrid() { BeginDestroy(); }

// One width serves fixed and scrolling cells alike, which keeps the title cells in step with the
// columns below. With just one of the two options on, the gap remains everywhere and PaintLines
// fills it; it is 0 only when both are off.
int TCustomGrid::VertLineWidth() const {
    return FOptions.Contains(goFixedVertLine) || FOptions.Contains(goVertLine) ? FGridLineWidth : 0;
}

int TCustomGrid::HorzLineWidth() const {
    return FOptions.Contains(goFixedHorzLine) || FOptions.Contains(goHorzLine) ? FGridLineWidth : 0;
}

void TCustomGrid::ResizeArrays(int cols, int rows) {
    const int oldCols = ColCount(), oldRows = RowCount();
    if (cols == oldCols && rows == oldRows) return;
    // The edit is committed while its cell still exists. Focus returns to the grid only if the
    // grid or its editor had it, so changing the counts from a program does not take focus from
    // another control.
    if (FEditing) HideEditor(true, Focused() || (FEditor && FEditor->Focused()));
    FColWidths.resize(size_t(cols), FDefaultColWidth);
    FRowHeights.resize(size_t(rows), FDefaultRowHeight);
    // Derived classes fit their cell data to the new counts here, before LayoutChanged asks for a
    // repaint that will read it.
    SizeChanged(oldCols, oldRows);
    LayoutChanged();
}

void TCustomGrid::SetColCount(int value) {
    value = std::max(1, value);
    // Keeps the rule that at least one cell scrolls: with three fixed columns of five, setting the
    // count to 2 leaves one fixed, and setting it to 1 leaves none. The std::clamp calls elsewhere
    // rely on this, as their lower bound FFixedCols must not exceed ColCount() - 1.
    if (value <= FFixedCols) FFixedCols = value - 1;
    ResizeArrays(value, RowCount());
}

void TCustomGrid::SetRowCount(int value) {
    value = std::max(1, value);
    // Same rule as for columns: the fixed rows give way so that one scrolling row is left.
    if (value <= FFixedRows) FFixedRows = value - 1;
    ResizeArrays(ColCount(), value);
}

void TCustomGrid::SetFixedCols(int value) {
    if (value < 0) RangeError();
    // A count that is too large is refused here, whereas SetColCount lowers the fixed count
    // without complaint. Code that raises both must therefore set ColCount first.
    if (value >= ColCount()) throw EInvalidGridOperation("Fixed column count must be less than column count");
    if (value == FFixedCols) return;
    FFixedCols = value;
    LayoutChanged();
}

void TCustomGrid::SetFixedRows(int value) {
    if (value < 0) RangeError();
    if (value >= RowCount()) throw EInvalidGridOperation("Fixed row count must be less than row count");
    if (value == FFixedRows) return;
    FFixedRows = value;
    LayoutChanged();
}

// Also overwrites widths given to single columns. That is why there is no early return for an
// unchanged value: setting the same default again still resets the list.
void TCustomGrid::SetDefaultColWidth(int value) {
    value = ClampSize(value);
    FDefaultColWidth = value;
    std::fill(FColWidths.begin(), FColWidths.end(), value);
    LayoutChanged();
}

void TCustomGrid::SetDefaultRowHeight(int value) {
    value = ClampSize(value);
    FDefaultRowHeight = value;
    std::fill(FRowHeights.begin(), FRowHeights.end(), value);
    LayoutChanged();
}

int TCustomGrid::ColWidths(int index) const {
    if (index < 0 || index >= ColCount()) RangeError();
    return FColWidths[size_t(index)];
}

void TCustomGrid::SetColWidths(int index, int value) {
    if (index < 0 || index >= ColCount()) RangeError();
    value = ClampSize(value);
    if (FColWidths[size_t(index)] == value) return;
    FColWidths[size_t(index)] = value;
    LayoutChanged();
}

namespace {

// A list shorter than count is accepted and sets just the leading cells, leaving the others as
// they are. A longer one is refused before anything changes.
void SetSizes(TCustomGrid& grid, const TIntegerVector& sizes, int count, void (TCustomGrid::*set)(int, int)) {
    if (int(sizes.size()) > count)
        throw EInvalidGridOperation("Grid size list holds " + std::to_string(sizes.size()) + " sizes for " +
                                    std::to_string(count));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Checked before the cast to int, which could otherwise turn a huge value into a small or
        // negative one. The setter then applies ClampSize as for a single size.
        if (sizes[i] < 0 || sizes[i] > std::numeric_limits<int>::max())
            throw EInvalidGridOperation("Grid size " + std::to_string(sizes[i]) + " out of range");
        (grid.*set)(int(i), int(sizes[i]));
    }
}

bool AnyOther(const std::vector<int>& sizes, int size) {
    return std::any_of(sizes.begin(), sizes.end(), [size](int s) { return s != size; });
}

}  // namespace

void TCustomGrid::SetColWidthsList(const TIntegerVector& value) {
    SetSizes(*this, value, ColCount(), &TCustomGrid::SetColWidths);
}

void TCustomGrid::SetRowHeightsList(const TIntegerVector& value) {
    SetSizes(*this, value, RowCount(), &TCustomGrid::SetRowHeights);
}

// One column that differs from the default is enough for the whole list to be stored; with none,
// the default width alone describes the grid.
bool TCustomGrid::IsColWidthsStored() const { return AnyOther(FColWidths, FDefaultColWidth); }
bool TCustomGrid::IsRowHeightsStored() const { return AnyOther(FRowHeights, FDefaultRowHeight); }

int TCustomGrid::RowHeights(int index) const {
    if (index < 0 || index >= RowCount()) RangeError();
    return FRowHeights[size_t(index)];
}

void TCustomGrid::SetRowHeights(int index, int value) {
    if (index < 0 || index >= RowCount()) RangeError();
    value = ClampSize(value);
    if (FRowHeights[size_t(index)] == value) return;
    FRowHeights[size_t(index)] = value;
    LayoutChanged();
}

void TCustomGrid::SetGridLineWidth(int value) {
    value = ClampSize(value);
    if (value == FGridLineWidth) return;
    FGridLineWidth = value;
    LayoutChanged();
}

void TCustomGrid::SetOptions(TGridOptions value) {
    if (value == FOptions) return;
    FOptions = value;
    // Without range selection the anchor has to sit on the focused cell, or Selection would go on
    // reporting the old range.
    if (!FOptions.Contains(goRangeSelect)) FAnchor = FCurrent;
    // FOptions already holds the new value, so CanEditShow answers for the new options. An edit
    // they no longer allow is committed rather than dropped.
    if (FEditing && !CanEditShow()) HideEditor(true, true);
    // Options decide the line widths and thumb tracking, so a repaint alone would not be enough.
    LayoutChanged();
}

void TCustomGrid::SetScrollBars(TScrollStyle value) {
    if (value == FScrollBars) return;
    FScrollBars = value;
    LayoutChanged();
}

void TCustomGrid::SetBorderStyle(TBorderStyle value) {
    // Anything but bsNone becomes bsSingle, so Paint has just two cases to deal with.
    if (value != bsNone) value = bsSingle;
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    LayoutChanged();
}

void TCustomGrid::SetFixedColor(TColor value) {
    if (value == FFixedColor) return;
    FFixedColor = value;
    Invalidate();
}

void TCustomGrid::SetDefaultDrawing(bool value) {
    if (value == FDefaultDrawing) return;
    FDefaultDrawing = value;
    Invalidate();
}

// Keeps the focused cell, the anchor and the top-left inside the scrolling
// part after any change of shape or size, and re-lays the scroll bars.
void TCustomGrid::LayoutChanged() {
    // Needs FFixedCols <= ColCount() - 1, and the same for rows, since std::clamp has no defined
    // result with crossed bounds. The count and fixed count setters see to that.
    auto clampCoord = [this](TGridCoord& c) {
        c.X = std::clamp(c.X, FFixedCols, ColCount() - 1);
        c.Y = std::clamp(c.Y, FFixedRows, RowCount() - 1);
    };
    clampCoord(FCurrent);
    clampCoord(FAnchor);
    // This first pass settles which bars are shown, and with them the size of the area that
    // MaxFirst measures below.
    UpdateScrollBars();
    FTopLeft.X = std::clamp(FTopLeft.X, FFixedCols, ColAxis().MaxFirst());
    FTopLeft.Y = std::clamp(FTopLeft.Y, FFixedRows, RowAxis().MaxFirst());
    // The second pass gives the bars their positions from the corrected FTopLeft. Whether they are
    // shown does not change again, because that depends on total extents and not on First.
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

void TCustomGrid::Loaded() {
    TCustomControl::Loaded();
    LayoutChanged();
}

// Follows the two passes of LayoutChanged but leaves FCurrent and FAnchor alone, since a new
// window size changes no cell counts.
void TCustomGrid::Resize() {
    UpdateScrollBars();
    FTopLeft.X = std::clamp(FTopLeft.X, FFixedCols, ColAxis().MaxFirst());
    FTopLeft.Y = std::clamp(FTopLeft.Y, FFixedRows, RowAxis().MaxFirst());
    UpdateScrollBars();
    PlaceEditor();
    TCustomControl::Resize();
}

// ---- geometry ----------------------------------------------------------------

TRect TCustomGrid::GridArea() const {
    TRect r = ClientRect();
    InflateRect(r, -BorderSize(), -BorderSize());
    return FBars.Inside(r);
}

void TCustomGrid::UpdateScrollBars() {
    TRect inner = ClientRect();
    InflateRect(inner, -BorderSize(), -BorderSize());
    const bool allowV = FScrollBars == ssVertical || FScrollBars == ssBoth;
    const bool allowH = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    // The bars are laid out first, so measure with the bars hidden.
    FBars.Vert.SetVisible(false);
    FBars.Horz.SetVisible(false);
    // These axes serve only for the total extents. Layout may shrink the area afterwards, so
    // setBar is given freshly built ones.
    const TAxis cols = ColAxis(), rows = RowAxis();
    const long long needW = cols.FixedExtent() + cols.ScrollingExtent();
    const long long needH = rows.FixedExtent() + rows.ScrollingExtent();
    FBars.Layout(inner, needW, needH, allowV, allowH);
    auto setBar = [](TScrollBarPart& bar, const TAxis& axis) {
        // Bars count cells, not pixels, and the page is chosen so that the last position lands on
        // MaxFirst. With 10 rows, 1 fixed and MaxFirst 6, range is 9 and the page is 9 - 5 = 4,
        // which leaves 5 as the highest position, meaning First 6.
        const int range = axis.Count() - axis.Fixed;
        bar.SetParams(range, range - (axis.MaxFirst() - axis.Fixed));
        bar.SetPosition(axis.First - axis.Fixed);
    };
    setBar(FBars.Vert, RowAxis());
    setBar(FBars.Horz, ColAxis());
    FBars.Vert.SetTrackThumb(FOptions.Contains(goThumbTracking));
    FBars.Horz.SetTrackThumb(FOptions.Contains(goThumbTracking));
}

// Counts scrolling columns that fit whole; fixed ones and one cut off at the edge are left out.
int TCustomGrid::VisibleColCount() const {
    const TAxis a = ColAxis();
    return a.VisibleFrom(a.First);
}

int TCustomGrid::VisibleRowCount() const {
    const TAxis a = RowAxis();
    return a.VisibleFrom(a.First);
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
    const TAxis cols = ColAxis(), rows = RowAxis();
    const auto x = cols.Pos(ACol), y = rows.Pos(ARow);
    // Gives an empty rectangle for a cell that is out of range, scrolled out or starts beyond the
    // view, and callers test for that with IsRectEmpty. A missing place also stops the size lists
    // from being indexed with a bad cell. The rectangle leaves out the line and is not cut off at
    // the edge of the view.
    if (!x || !y || *x >= cols.End || *y >= rows.End) return {};
    return {*x, *y, *x + FColWidths[size_t(ACol)], *y + FRowHeights[size_t(ARow)]};
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const {
    const int c = ColAxis().Hit(X), r = RowAxis().Hit(Y);
    // A point counts only when both directions hit, so callers can test either coordinate alone
    // for -1.
    if (c < 0 || r < 0) return {-1, -1};
    return {c, r};
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    const TGridCoord c = MouseCoord(X, Y);
    ACol = c.X;
    ARow = c.Y;
}

TGridCoord TCustomGrid::ClampedCoord(int X, int Y) const {
    // Turns a drag position into a scrolling cell, even outside the cells, so that a drag past an
    // edge scrolls. With First 3 and four whole rows in view, a pointer over the titles gives row
    // 2, and one beyond the end gives 3 + 4 = 7, the first row not wholly shown. Focusing that
    // cell then brings it into view. The results stay between Fixed and Count() - 1.
    auto along = [](const TAxis& a, int p) {
        if (p < a.Start + a.FixedExtent()) return std::max(a.Fixed, a.First - 1);  // scroll back one
        if (p >= a.End) return std::min(a.Count() - 1, a.First + a.VisibleFrom(a.First));  // forward one
        const int hit = a.Hit(p);
        return hit >= a.Fixed ? hit : a.Count() - 1;  // past the last cell
    };
    return {along(ColAxis(), X), along(RowAxis(), Y)};
}

// A line is grabbed within kSizingSlack pixels of it, in the fixed rows
// (columns) or fixed columns (rows), where the titles are: the line after
// cell i of along at coordinate at, with cross inside across's fixed cells.
int TCustomGrid::SizingLine(const TAxis& along, const TAxis& across, int at, int cross) {
    if (across.Fixed == 0 || cross < across.Start || cross >= across.Start + across.FixedExtent()) return -1;
    for (int i = 0; i < along.Count(); ++i) {
        const auto p = along.Pos(i);
        if (!p) continue;
        if (*p >= along.End) break;
        const int line = *p + along.Sizes[size_t(i)];
        // A cell at 65 that is 64 wide with a line of 1 has its line at 129 and is grabbed from
        // 127 to 131. Where the reach of two lines overlaps, as with very narrow cells, the lower
        // index wins.
        if (at >= line - kSizingSlack && at < line + along.Line + kSizingSlack) return i;
    }
    return -1;
}

int TCustomGrid::ColSizingLine(int X, int Y) const { return SizingLine(ColAxis(), RowAxis(), X, Y); }

int TCustomGrid::RowSizingLine(int X, int Y) const { return SizingLine(RowAxis(), ColAxis(), Y, X); }

// ---- selection and scrolling -------------------------------------------------

TGridRect TCustomGrid::Selection() const {
    // Anchor and focused cell are opposite corners in any order: anchor 3,4 and focus 1,2 give
    // left 1, top 2, right 3, bottom 4. The right and bottom cells belong to the selection.
    TGridRect r{std::min(FAnchor.X, FCurrent.X), std::min(FAnchor.Y, FCurrent.Y), std::max(FAnchor.X, FCurrent.X),
                std::max(FAnchor.Y, FCurrent.Y)};
    if (FOptions.Contains(goRowSelect)) {
        r.Left = FFixedCols;
        r.Right = ColCount() - 1;
    }
    return r;
}

void TCustomGrid::SetSelection(TGridRect value) {
    auto clampCol = [this](int c) { return std::clamp(c, FFixedCols, ColCount() - 1); };
    auto clampRow = [this](int r) { return std::clamp(r, FFixedRows, RowCount() - 1); };
    // Must come before FCurrent changes, because the commit writes to the cell FCurrent names.
    if (FEditing) HideEditor(true, true);
    // Focus goes to the top-left corner and the anchor to the bottom-right, so extending with
    // Shift afterwards moves the top-left one. The fields are set directly, so SelectCell is not
    // asked as it is in FocusCell.
    FCurrent = {clampCol(std::min(value.Left, value.Right)), clampRow(std::min(value.Top, value.Bottom))};
    FAnchor = FOptions.Contains(goRangeSelect)
                  ? TGridCoord{clampCol(std::max(value.Left, value.Right)), clampRow(std::max(value.Top, value.Bottom))}
                  : FCurrent;
    ShowCurrent();
    Invalidate();
}

void TCustomGrid::MoveTopLeft(int col, int row) {
    col = std::clamp(col, FFixedCols, ColAxis().MaxFirst());
    row = std::clamp(row, FFixedRows, RowAxis().MaxFirst());
    // Leaving early when nothing moves keeps TopLeftChanged from being called for requests that
    // the limits cancel out.
    if (col == FTopLeft.X && row == FTopLeft.Y) return;
    FTopLeft = {col, row};
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
    // Called last, so that a handler finds the bars and the editor already in their new places.
    TopLeftChanged();
}

void TCustomGrid::ShowCurrent() {
    MoveTopLeft(ColAxis().FirstShowing(FCurrent.X), RowAxis().FirstShowing(FCurrent.Y));
}

// Returns false only when SelectCell refuses the move; the focused cell and the anchor then stay
// as they were. Coordinates may lie outside the grid and are clamped, which lets the key code step
// past an edge without checking.
bool TCustomGrid::FocusCell(int col, int row, bool moveAnchor) {
    col = std::clamp(col, FFixedCols, ColCount() - 1);
    row = std::clamp(row, FFixedRows, RowCount() - 1);
    moveAnchor = moveAnchor || !FOptions.Contains(goRangeSelect);
    const TGridCoord to{col, row};
    // Focus is already there and no range has to be collapsed, so it is enough to scroll the cell
    // back into view.
    if (to == FCurrent && (!moveAnchor || FAnchor == FCurrent)) {
        ShowCurrent();
        return true;
    }
    // Leaving the cell commits its edit before anyone is asked about the move.
    if (FEditing && to != FCurrent) HideEditor(true, true);
    // Asked only when the cell really changes; collapsing a range onto the focused cell passes
    // without a question.
    if (to != FCurrent && !SelectCell(col, row)) return false;
    FCurrent = to;
    if (moveAnchor) FAnchor = to;
    Invalidate();
    ShowCurrent();
    if (FOptions.Contains(goAlwaysShowEditor) && Focused()) ShowEditor(nullptr, true);
    return true;
}

// ---- painting ------------------------------------------------------------------

TGridDrawState TCustomGrid::CellState(int col, int row) const {
    // Fixed cells carry gdFixed alone: they are never reported as selected or focused, even when
    // the selection covers their row.
    TGridDrawState state;
    if (col < FFixedCols || row < FFixedRows) {
        state.Include(gdFixed);
        return state;
    }
    const bool focused = col == FCurrent.X && row == FCurrent.Y;
    if (focused && Focused()) state.Include(gdFocused);
    if (Selection().Contains(col, row)) {
        // The focused cell stands out from the range unless asked to be drawn
        // like it (or the whole row is the selection).
        const bool plainFocus = focused && !FOptions.Contains(goDrawFocusSelected) && !FOptions.Contains(goRowSelect);
        if (!plainFocus) state.Include(gdSelected);
    }
    return state;
}

void TCustomGrid::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    canvas->Brush()->SetStyle(bsSolid);
    if (FBorderStyle == bsSingle) {
        TRect edge = client;
        DrawEdge(canvas->Handle(), &edge, EDGE_SUNKEN, BF_RECT);
    }
    FBars.Paint(canvas);
    const TRect area = GridArea();
    if (IsRectEmpty(area)) return;
    // The clip to the area inside border and bars lasts until the matching RestoreDC at the end,
    // and it also cuts off cells that reach past the right or bottom edge.
    const int saved = SaveDC(canvas->Handle());
    IntersectClipRect(canvas->Handle(), area.Left, area.Top, area.Right, area.Bottom);
    canvas->Brush()->SetColor(Color());
    // Covers the space behind the last column and row, which no cell paints.
    canvas->FillRect(area);
    const TAxis cols = ColAxis(), rows = RowAxis();
    auto visible = [](const TAxis& a, auto&& each) {
        for (int i = 0; i < a.Count(); ++i) {
            // Skips the cells between the fixed ones and First. These are the ones in range for
            // which Pos has no value, so p can be read below without a test.
            if (i >= a.Fixed && i < a.First) continue;
            const auto p = a.Pos(i);
            if (*p >= a.End) break;
            each(i);
        }
    };
    visible(rows, [&](int r) {
        visible(cols, [&](int c) {
            const TRect rect = CellRect(c, r);
            const TGridDrawState state = CellState(c, r);
            // Font and brush are set anew for each cell, because highlight colours or a drawing
            // handler may have left them changed by the cell before.
            canvas->Font()->Assign(Font());
            canvas->Brush()->SetStyle(bsSolid);
            if (state.Contains(gdFixed)) {
                canvas->Brush()->SetColor(FFixedColor);
                if (!Enabled()) canvas->Font()->SetColor(clGrayText);
            } else if (state.Contains(gdSelected)) {
                canvas->Brush()->SetColor(clHighlight);
                canvas->Font()->SetColor(clHighlightText);
            } else {
                canvas->Brush()->SetColor(Color());
                if (!Enabled()) canvas->Font()->SetColor(clGrayText);
            }
            // Clips to the one cell, so long text or a handler's drawing cannot spill into its
            // neighbours, and undoes the clip before the next cell.
            const int cellSaved = SaveDC(canvas->Handle());
            IntersectClipRect(canvas->Handle(), rect.Left, rect.Top, rect.Right, rect.Bottom);
            DrawCell(c, r, rect, state);
            RestoreDC(canvas->Handle(), cellSaved);
        });
    });
    PaintLines(canvas, area);
    // The focus frame is left out while editing, as the editor itself marks the cell.
    if (Focused() && !FOptions.Contains(goDrawFocusSelected) && !FEditing) {
        TRect focus = CellRect(FCurrent.X, FCurrent.Y);
        if (FOptions.Contains(goRowSelect)) {
            // Around the visible part of the row.
            const auto y = rows.Pos(FCurrent.Y);
            if (y && *y < rows.End) {
                const int left = area.Left + cols.FixedExtent();
                int right = left;
                // Columns come left to right, so the last call leaves right at the end of the last
                // one shown. With only fixed columns in view, right stays equal to left and no
                // frame is drawn.
                visible(cols, [&](int c) {
                    if (c >= FFixedCols) right = *cols.Pos(c) + FColWidths[size_t(c)];
                });
                focus = {left, *y, std::min(right, area.Right), *y + FRowHeights[size_t(FCurrent.Y)]};
            }
        }
        if (!IsRectEmpty(focus)) canvas->DrawFocusRect(focus);
    }
    RestoreDC(canvas->Handle(), saved);
}

// The line right of and below every cell shown: black between fixed cells,
// silver between the others (grey on a silver grid), the cell's own colour
// where that kind of line is switched off but the other kind takes room.
void TCustomGrid::PaintLines(TCanvas* canvas, const TRect& area) {
    const TAxis cols = ColAxis(), rows = RowAxis();
    if (cols.Line == 0 && rows.Line == 0) return;
    const TColor normalLine = ColorToRGB(Color()) == ColorToRGB(clSilver) ? clGray : clSilver;
    auto span = [](const TAxis& a) {
        // The end of the fixed part and of the last cell shown.
        int fixedEnd = a.Start + a.FixedExtent();
        int end = fixedEnd;
        for (int i = a.First; i < a.Count() && end < a.End; ++i) end += a.Extent(i);
        return std::pair{fixedEnd, std::min(end, a.End)};
    };
    const auto [fixedRight, right] = span(cols);
    const auto [fixedBottom, bottom] = span(rows);
    const int top = area.Top, left = area.Left;
    auto fill = [&](const TRect& r, TColor c) {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(c);
        canvas->FillRect(r);
    };
    auto lineColor = [&](bool fixed) {
        const bool on = fixed ? FOptions.Contains(goFixedVertLine) : FOptions.Contains(goVertLine);
        return on ? (fixed ? clBlack : normalLine) : (fixed ? FFixedColor : Color());
    };
    auto hLineColor = [&](bool fixed) {
        const bool on = fixed ? FOptions.Contains(goFixedHorzLine) : FOptions.Contains(goHorzLine);
        return on ? (fixed ? clBlack : normalLine) : (fixed ? FFixedColor : Color());
    };
    // Vertical lines: in the fixed rows every line is a fixed one; in the
    // other rows the lines after fixed columns are.
    if (cols.Line > 0) {
        for (int c = 0; c < cols.Count(); ++c) {
            const auto x = cols.Pos(c);
            if (!x) continue;
            if (*x >= cols.End) break;
            const int lx = *x + FColWidths[size_t(c)];
            const bool fixedCol = c < FFixedCols;
            // Each vertical line is filled in two pieces that meet at the bottom of the fixed
            // rows, since the two parts can differ in colour.
            fill({lx, top, lx + cols.Line, fixedBottom}, lineColor(true));
            fill({lx, fixedBottom, lx + cols.Line, bottom}, lineColor(fixedCol));
        }
    }
    // Drawn after the vertical lines, so the horizontal colour is the one that stays where two
    // lines cross.
    if (rows.Line > 0) {
        for (int r = 0; r < rows.Count(); ++r) {
            const auto y = rows.Pos(r);
            if (!y) continue;
            if (*y >= rows.End) break;
            const int ly = *y + FRowHeights[size_t(r)];
            const bool fixedRow = r < FFixedRows;
            fill({left, ly, fixedRight, ly + rows.Line}, hLineColor(true));
            fill({fixedRight, ly, right, ly + rows.Line}, hLineColor(fixedRow));
        }
    }
}

void TCustomGrid::DrawCellDefault(int ACol, int ARow, const TRect& rect, TGridDrawState state,
                                  const std::string& text) {
    TCanvas* canvas = Canvas();
    // Uses the brush and font that Paint has already set for the state of the cell; a caller from
    // elsewhere must set them first.
    canvas->FillRect(rect);
    if (!text.empty()) {
        // A clear brush keeps the text from painting a background of its own. It is set back to
        // solid for whoever draws next.
        canvas->Brush()->SetStyle(bsClear);
        canvas->TextRect(rect, rect.Left + 2, rect.Top + 2, text);
        canvas->Brush()->SetStyle(bsSolid);
    }
    if (state.Contains(gdFixed)) {
        TRect edge = rect;
        DrawEdge(canvas->Handle(), &edge, BDR_RAISEDINNER, BF_RECT);
    }
}

// ---- keyboard ------------------------------------------------------------------

void TCustomGrid::KeyDown(WORD& Key, TShiftState Shift) {
    // The inherited call comes first so that a key handler can claim the key by setting it to 0.
    TCustomControl::KeyDown(Key, Shift);
    if (Key == 0) return;
    const bool extend = Shift.Contains(ssShift) && FOptions.Contains(goRangeSelect);
    const bool ctrl = Shift.Contains(ssCtrl);
    const bool rowSelect = FOptions.Contains(goRowSelect);
    const int page = std::max(1, VisibleRowCount());
    // These are wishes that may fall outside the grid: Up in the first scrolling row asks for
    // FFixedRows - 1, which FocusCell clamps back to where it was.
    int col = FCurrent.X, row = FCurrent.Y;
    switch (Key) {
        case VK_UP: --row; break;
        case VK_DOWN: ++row; break;
        case VK_LEFT:
        case VK_RIGHT: {
            const int step = Key == VK_LEFT ? -1 : 1;
            if (rowSelect) {  // the row is the selection: sideways only scrolls
                SetLeftCol(FTopLeft.X + step);
                Key = 0;
                return;
            }
            col += step;
            break;
        }
        case VK_HOME:
            if (ctrl) col = FFixedCols, row = FFixedRows;
            else if (rowSelect) row = FFixedRows;
            else col = FFixedCols;
            break;
        case VK_END:
            if (ctrl) col = ColCount() - 1, row = RowCount() - 1;
            else if (rowSelect) row = RowCount() - 1;
            else col = ColCount() - 1;
            break;
        case VK_PRIOR:
        case VK_NEXT: {
            const int step = Key == VK_PRIOR ? -page : page;
            row += step;
            // Moving the view by the same step as the focus keeps the focused row at the same
            // height on screen: with top row 1, focus on 3 and a page of 4, they become 5 and 7.
            // Near the ends FocusCell still makes sure the cell is in view.
            SetTopRow(FTopLeft.Y + step);
            break;
        }
        case VK_TAB:
            if (!FOptions.Contains(goTabs) || ctrl) return;
            if (Shift.Contains(ssShift)) {
                // Tab runs through the scrolling cells row by row. With five columns, one fixed,
                // Tab on column 4 of row 2 goes to column 1 of row 3, and Shift+Tab goes back. At
                // the very first or last cell the clamp in FocusCell keeps the focus in place.
                if (--col < FFixedCols && row > FFixedRows) col = ColCount() - 1, --row;
            } else if (++col >= ColCount() && row < RowCount() - 1) {
                col = FFixedCols, ++row;
            }
            // The anchor moves along even with Shift held, as Shift means backwards here and not
            // extending.
            FocusCell(col, row, true);
            Key = 0;
            return;
        case VK_F2:
        case VK_RETURN:
            if (!CanEditShow()) return;
            // Enter selects the whole text so that typing replaces it, while F2 puts the caret at
            // the end to add to it.
            ShowEditor(nullptr, Key == VK_RETURN);
            Key = 0;
            return;
        // Keys the grid has no use for leave with Key unchanged, so they are not swallowed.
        default: return;
    }
    FocusCell(col, row, !extend);
    Key = 0;
}

void TCustomGrid::KeyPress(char32_t& Key) {
    TCustomControl::KeyPress(Key);
    // Control characters and 0x7F do not start an edit, and with an editor already open the
    // character is not the grid's to use.
    if (Key < 0x20 || Key == 0x7F || !CanEditShow() || FEditing) return;
    const std::string typed = Utf8Encode(Key);
    // The typed character takes the place of the cell text and the caret goes behind it.
    // FEditOriginal still holds the old text, so Escape drops the change.
    ShowEditor(&typed, false);
    Key = 0;
}

// ---- mouse -----------------------------------------------------------------------

void TCustomGrid::HandleMouseDown(TMessage& m) {
    const TPoint p{MsgX(m), MsgY(m)};
    const TShiftState shift = KeysToShiftState(m.WParam);
    // Read before SetFocus below, so that the click which brings focus to the grid is not taken
    // for a click that starts editing.
    const bool wasFocused = Focused();
    if (FEditing) HideEditor(true, true);
    if (CanFocus() && !Focused()) SetFocus();
    if (FBars.MouseDown(p, Handle())) {
        // The mouse is captured only while a thumb or button is being tracked; HandleMouseUp lets
        // it go again.
        if (FBars.Tracking()) SetMouseCapture(true);
        return;
    }
    auto begin = [&](TGridState state, int index, int origin) {
        FState = state;
        FSizingIndex = index;
        FSizingOrigin = origin;
        // Starting with the target equal to the source means that a press and release without a
        // drag moves nothing.
        FMoveTarget = index;
        SetMouseCapture(true);
    };
    if (FOptions.Contains(goColSizing)) {
        // Sizing is tested before moving, because both start in the title cells. SizingLine
        // returns only cells that have a place, so Pos can be read directly. The origin is where
        // the column starts: 65 there and a pointer at 165 later give a width of 100.
        if (int c = ColSizingLine(p.x, p.y); c >= 0) return begin(TGridState::ColSizing, c, *ColAxis().Pos(c));
    }
    if (FOptions.Contains(goRowSizing)) {
        if (int r = RowSizingLine(p.x, p.y); r >= 0) return begin(TGridState::RowSizing, r, *RowAxis().Pos(r));
    }
    const TGridCoord cell = MouseCoord(p.x, p.y);
    if (cell.X < 0) return;
    if (cell.Y < FFixedRows && cell.X >= FFixedCols) {
        if (FOptions.Contains(goColMoving)) begin(TGridState::ColMoving, cell.X, 0);
        return;
    }
    if (cell.X < FFixedCols && cell.Y >= FFixedRows) {
        if (FOptions.Contains(goRowMoving)) begin(TGridState::RowMoving, cell.Y, 0);
        return;
    }
    // The corner where fixed rows and fixed columns meet responds to nothing.
    if (cell.X < FFixedCols || cell.Y < FFixedRows) return;
    const bool extend = shift.Contains(ssShift) && FOptions.Contains(goRangeSelect);
    // The second press of a double click arrives as WM_LBUTTONDBLCLK, so it does not open the
    // editor here.
    if (!extend && wasFocused && cell == FCurrent && CanEditShow() && m.Msg == WM_LBUTTONDOWN) {
        // A click on the focused cell of a focused grid edits it.
        ShowEditor(nullptr, true);
        return;
    }
    // If SelectCell refuses the cell, no drag starts either.
    if (!FocusCell(cell.X, cell.Y, !extend)) return;
    FState = TGridState::Selecting;
    SetMouseCapture(true);
}

void TCustomGrid::HandleMouseMove(TMessage& m) {
    const TPoint p{MsgX(m), MsgY(m)};
    if (FBars.MouseMove(p)) return;
    switch (FState) {
        case TGridState::Selecting: {
            const TGridCoord cell = ClampedCoord(p.x, p.y);
            // The anchor is left behind so that the range grows from where the drag began. Without
            // goRangeSelect, FocusCell moves it anyway and the drag just carries the focus along.
            FocusCell(cell.X, cell.Y, false);
            break;
        }
        // The size follows the pointer during the drag and is kept to at least 1, so dragging
        // cannot make a column vanish.
        case TGridState::ColSizing: SetColWidths(FSizingIndex, std::max(1, p.x - FSizingOrigin)); break;
        case TGridState::RowSizing: SetRowHeights(FSizingIndex, std::max(1, p.y - FSizingOrigin)); break;
        // Only the target is noted here; the order of the columns changes when the button is
        // released.
        case TGridState::ColMoving: FMoveTarget = ClampedCoord(p.x, p.y).X; break;
        case TGridState::RowMoving: FMoveTarget = ClampedCoord(p.x, p.y).Y; break;
        case TGridState::Normal: break;
    }
}

void TCustomGrid::HandleMouseUp(TMessage& m) {
    const TPoint p{MsgX(m), MsgY(m)};
    if (FBars.MouseUp(p)) {
        SetMouseCapture(false);
        return;
    }
    // The state is copied and reset before the capture is released, because releasing it sends
    // WM_CAPTURECHANGED, whose handler in Dispatch resets FState. Reading FState after that would
    // lose the move.
    const TGridState state = FState;
    FState = TGridState::Normal;
    if (state == TGridState::Normal) return;
    SetMouseCapture(false);
    if (state == TGridState::ColMoving && FMoveTarget != FSizingIndex) MoveColumn(FSizingIndex, FMoveTarget);
    if (state == TGridState::RowMoving && FMoveTarget != FSizingIndex) MoveRow(FSizingIndex, FMoveTarget);
}

void TCustomGrid::BarScrolled(TScrollBarPart& bar, int position) {
    if (&bar == &FBars.Vert) SetTopRow(FFixedRows + position);
    else SetLeftCol(FFixedCols + position);
    // The requested position may have been limited on the way, so the bar is given the one that
    // took effect.
    bar.SetPosition(&bar == &FBars.Vert ? FTopLeft.Y - FFixedRows : FTopLeft.X - FFixedCols);
}

bool TCustomGrid::SetSizingCursor() {
    TPoint p;
    GetCursorPos(&p);
    p = ScreenToClient(p);
    TCursor cursor = crDefault;
    if (FOptions.Contains(goColSizing) && ColSizingLine(p.x, p.y) >= 0) cursor = crHSplit;
    else if (FOptions.Contains(goRowSizing) && RowSizingLine(p.x, p.y) >= 0) cursor = crVSplit;
    // A size drag under way decides the cursor, wherever the pointer has got to.
    if (FState == TGridState::ColSizing) cursor = crHSplit;
    if (FState == TGridState::RowSizing) cursor = crVSplit;
    // Returning false lets Dispatch pass WM_SETCURSOR on, so the usual cursor is used.
    if (cursor == crDefault) return false;
    ::tamarin::SetCursor(CursorHandle(cursor));
    return true;
}

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex) {
    // Fixed columns can be neither moved nor moved to.
    if (FromIndex < FFixedCols || ToIndex < FFixedCols || FromIndex >= ColCount() || ToIndex >= ColCount()) RangeError();
    if (FromIndex == ToIndex) return;
    // An open edit belongs to a position, not to a column, so it is committed before the columns
    // change places.
    if (FEditing) HideEditor(true, true);
    MoveItem(FColWidths, FromIndex, ToIndex);
    // Lets a derived class move its data in the same way before the repaint. FCurrent is not
    // changed, so the focus stays at its position and does not travel with the column.
    ColumnMoved(FromIndex, ToIndex);
    LayoutChanged();
}

void TCustomGrid::MoveRow(int FromIndex, int ToIndex) {
    if (FromIndex < FFixedRows || ToIndex < FFixedRows || FromIndex >= RowCount() || ToIndex >= RowCount()) RangeError();
    if (FromIndex == ToIndex) return;
    if (FEditing) HideEditor(true, true);
    MoveItem(FRowHeights, FromIndex, ToIndex);
    RowMoved(FromIndex, ToIndex);
    LayoutChanged();
}

// ---- the in-place editor ---------------------------------------------------------------

bool TCustomGrid::CanEditShow() const {
    // Row selection rules out editing, since the whole row and not a single cell is then what is
    // selected.
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && Enabled();
}

bool TCustomGrid::EditorMode() const { return FEditing; }

void TCustomGrid::SetEditorMode(bool value) {
    if (value) ShowEditor(nullptr, true);
    else HideEditor(true, true);
}

TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

void TCustomGrid::ShowEditor(const std::string* replaceWith, bool selectAll) {
    // FHidingEditor blocks opening while HideEditor is at work, as its focus changes can lead back
    // here through WM_SETFOCUS.
    if (FEditing || !CanEditShow() || FHidingEditor) return;
    ShowCurrent();
    // The cell can have an empty rectangle even after scrolling, for instance with a width of 0,
    // and there is then nowhere to put an editor.
    if (IsRectEmpty(CellRect(FCurrent.X, FCurrent.Y))) return;
    // Created on first use and kept for later edits. It is hidden before it gets its parent, so it
    // does not show up before it has a place.
    if (!FEditor) {
        FEditor = CreateEditor();
        FEditor->SetGrid(this);
        FEditor->SetVisible(false);
        FEditor->SetParent(this);
    }
    // Kept so that HideEditor can tell whether the text was changed at all.
    FEditOriginal = GetEditText(FCurrent.X, FCurrent.Y);
    // Has to be set before PlaceEditor, which does nothing while no edit is open.
    FEditing = true;
    FEditor->SetText(replaceWith ? *replaceWith : FEditOriginal);
    PlaceEditor();
    FEditor->SetVisible(true);
    FEditor->SetFocus();
    if (selectAll) FEditor->SelectAll();
    else FEditor->SetSelStart(CodePointCount(FEditor->Text()));
    Invalidate();
}

void TCustomGrid::HideEditor(bool commit, bool refocus) {
    // Closes the edit; commit decides whether the text is written back or dropped, refocus whether
    // the grid takes the focus. Calling it with no edit open does nothing, so callers need not
    // always check.
    if (!FEditing || FHidingEditor) return;
    // Moving the focus or hiding the editor sends WM_KILLFOCUS, which leads back here through
    // EditorLostFocus. The flag makes that inner call return at once.
    FHidingEditor = true;
    const std::string text = FEditor->Text();
    if (refocus && CanFocus()) SetFocus();
    FEditor->SetVisible(false);
    FEditing = false;
    FHidingEditor = false;
    Invalidate();
    // Runs after the edit is fully closed, so a handler that changes the grid does not meet a
    // half-open editor. Text equal to the original is not written, and no handler is called for
    // it.
    if (commit && text != FEditOriginal) SetEditText(FCurrent.X, FCurrent.Y, text);
    if (refocus && FOptions.Contains(goAlwaysShowEditor) && Focused()) ShowEditor(nullptr, true);
}

void TCustomGrid::PlaceEditor() {
    if (!FEditing || !FEditor) return;
    TRect r = CellRect(FCurrent.X, FCurrent.Y);
    const TRect area = GridArea();
    if (IsRectEmpty(r)) {
        // Scrolled out of view: the edit ends there.
        HideEditor(true, FEditor->Focused());
        return;
    }
    // Only right and bottom need trimming: a scrolling cell that is shown never starts before the
    // end of the fixed cells.
    r.Right = std::min(r.Right, area.Right);
    r.Bottom = std::min(r.Bottom, area.Bottom);
    FEditor->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

// The edit is committed first and the grid then handles the key as its own, so Down in the editor
// stores the text and moves the focus one row down.
void TCustomGrid::EditorKey(WORD& key, TShiftState shift) {
    HideEditor(true, true);
    KeyDown(key, shift);
}

void TCustomGrid::EditorLostFocus(HWND to) {
    // Focus going to the grid is left to the grid's own code, which closes the edit itself where
    // needed. For another target the text is committed without pulling the focus back.
    if (to == (HandleAllocated() ? Handle() : nullptr)) return;
    HideEditor(true, false);
}

TInplaceEdit::TInplaceEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
    // PlaceEditor fits the edit to the cell, so it has no border and must not choose its own
    // height. It is reached through the grid and is no tab stop of its own.
    SetBorderStyle(bsNone);
    SetAutoSize(false);
    SetTabStop(false);
}

void TInplaceEdit::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomEdit::KeyDown(Key, Shift);
    if (Key == 0 || !FGrid) return;
    const int length = CodePointCount(Text());
    bool toGrid = false;
    switch (Key) {
        case VK_RETURN: FGrid->HideEditor(true, true); Key = 0; return;
        case VK_ESCAPE: FGrid->HideEditor(false, true); Key = 0; return;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT: toGrid = true; break;
        case VK_TAB: toGrid = FGrid->Options().Contains(goTabs); break;
        // Left and Right leave the cell only when the caret can go no further and nothing is
        // selected. In a text of three characters Right leaves from position 3; in an empty one
        // both leave at once. After opening with Enter the whole text is selected, so the first
        // arrow key stays in the edit.
        case VK_LEFT: toGrid = !Shift.Contains(ssShift) && SelLength() == 0 && SelStart() == 0; break;
        case VK_RIGHT: toGrid = !Shift.Contains(ssShift) && SelLength() == 0 && SelStart() == length; break;
        default: break;
    }
    if (toGrid) {
        // The grid gets the key before it is cleared, and clearing it keeps the edit from acting
        // on it too.
        FGrid->EditorKey(Key, Shift);
        Key = 0;
    }
}

void TInplaceEdit::KeyPress(char32_t& Key) {
    TCustomEdit::KeyPress(Key);
    if (Key == '\r' || Key == 0x1B || Key == '\t') Key = 0;  // handled as keys
}

void TInplaceEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            // The inherited answer is taken first and added to. Asking for all keys brings Enter
            // and Escape to KeyDown instead of letting a dialog act on them, and Tab is claimed
            // only when the grid uses it.
            TCustomEdit::Dispatch(Message);
            Message.Result |= DLGC_WANTALLKEYS | DLGC_WANTARROWS |
                              (FGrid && FGrid->Options().Contains(goTabs) ? LRESULT(DLGC_WANTTAB) : LRESULT(0));
            return;
        case WM_KILLFOCUS:
            TCustomEdit::Dispatch(Message);
            if (FGrid) FGrid->EditorLostFocus(reinterpret_cast<HWND>(Message.WParam));
            return;
        default: break;
    }
    TCustomEdit::Dispatch(Message);
}

// ---- messages ----------------------------------------------------------------------------

void TCustomGrid::Dispatch(TMessage& Message) {
    // The bars see each message first and can take it, so the grid's handling below runs only for
    // what they leave.
    if (HandleAllocated() && FBars.Dispatch(Message, Handle())) return;
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // The grid acts before the inherited call, so the focused cell has already changed
            // when the inherited mouse handling runs.
            if (Enabled()) HandleMouseDown(Message);
            TCustomControl::Dispatch(Message);
            return;
        case WM_MOUSEMOVE:
            HandleMouseMove(Message);
            TCustomControl::Dispatch(Message);
            return;
        case WM_LBUTTONUP:
            HandleMouseUp(Message);
            TCustomControl::Dispatch(Message);
            return;
        case WM_CANCELMODE:
        case WM_CAPTURECHANGED:
            // Losing the capture ends a drag without moving a column or row; sizes already changed
            // by the drag stay.
            FState = TGridState::Normal;
            break;
        case WM_SETCURSOR:
            // The low word of LParam holds the hit-test code, so the sizing cursor is set only
            // over the client area and not over the window frame.
            if (LOWORD(std::uintptr_t(Message.LParam)) == HTCLIENT && SetSizingCursor()) {
                Message.Result = TRUE;
                return;
            }
            break;
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FOptions.Contains(goTabs) ? LRESULT(DLGC_WANTTAB) : LRESULT(0));
            return;
        case CM_WANTSPECIALKEY:
            // Enter opens the editor rather than pressing the default button.
            Message.Result = Message.WParam == VK_RETURN && CanEditShow() ? 1 : 0;
            return;
        case WM_SETFOCUS:
            TCustomControl::Dispatch(Message);
            // The focused cell and its frame are drawn differently with focus, so gaining it needs
            // a repaint, and so does losing it below.
            Invalidate();
            if (FOptions.Contains(goAlwaysShowEditor)) ShowEditor(nullptr, true);
            return;
        case WM_KILLFOCUS:
            Invalidate();
            break;
        case CM_ENABLEDCHANGED:
            // The text is kept, but the focus is not asked for, since the grid is now disabled.
            if (!Enabled() && FEditing) HideEditor(true, false);
            Invalidate();
            break;
        default: break;
    }
    TCustomControl::Dispatch(Message);
}

// ---- TDrawGrid ------------------------------------------------------------------------------

void TDrawGrid::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) {
    // Default drawing comes first so that a handler can paint over it. With DefaultDrawing off the
    // handler has to fill the cell itself, using the brush and font that Paint has set.
    if (DefaultDrawing()) DrawCellDefault(ACol, ARow, ARect, AState, CellText(ACol, ARow));
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

bool TDrawGrid::SelectCell(int ACol, int ARow) {
    // Without a handler each move is allowed; a handler refuses by setting can to false.
    bool can = true;
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, can);
    return can;
}

std::string TDrawGrid::GetEditText(int ACol, int ARow) {
    std::string value;
    if (OnGetEditText) OnGetEditText(this, ACol, ARow, value);
    return value;
}

void TDrawGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
    if (OnSetEditText) OnSetEditText(this, ACol, ARow, Value);
}

void TDrawGrid::TopLeftChanged() {
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TDrawGrid::ColumnMoved(int FromIndex, int ToIndex) {
    if (OnColumnMoved) OnColumnMoved(this, FromIndex, ToIndex);
}

void TDrawGrid::RowMoved(int FromIndex, int ToIndex) {
    if (OnRowMoved) OnRowMoved(this, FromIndex, ToIndex);
}

// ---- TStringGridStrings -----------------------------------------------------------------------

int TStringGridStrings::Count() const { return FColumn ? FGrid->RowCount() : FGrid->ColCount(); }

// The line's own index is checked on each call too, because a view handed out earlier stays in
// being after the grid has shrunk and may name a line that is gone.
void TStringGridStrings::Check(int index) const {
    if (FIndex >= (FColumn ? FGrid->ColCount() : FGrid->RowCount()) || index < 0 || index >= Count()) RangeError();
}

std::string TStringGridStrings::Get(int index) const {
    Check(index);
    return FGrid->Cells(ColOf(index), RowOf(index));
}

TObject* TStringGridStrings::GetObject(int index) const {
    Check(index);
    return FGrid->Objects(ColOf(index), RowOf(index));
}

void TStringGridStrings::Put(int index, const std::string& s) {
    Check(index);
    FGrid->SetCells(ColOf(index), RowOf(index), s);
}

void TStringGridStrings::PutObject(int index, TObject* obj) {
    Check(index);
    FGrid->SetObjects(ColOf(index), RowOf(index), obj);
}

int TStringGridStrings::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStringGridStrings::AddObject(const std::string& s, TObject* obj) {
    for (int i = 0; i < Count(); ++i) {
        // A cell is free when it has neither text nor object. Adding an empty string without an
        // object therefore leaves its cell free, and the next Add uses the same one.
        if (Get(i).empty() && !GetObject(i)) {
            Put(i, s);
            PutObject(i, obj);
            return i;
        }
    }
    throw EInvalidGridOperation("The line has no empty cell left");
}

// The length of a line is set by the counts of the grid, so Insert and Delete always throw, and
// Add can only fill cells that exist.
void TStringGridStrings::Insert(int, const std::string&) {
    throw EInvalidGridOperation("A grid line cannot take more cells");
}

void TStringGridStrings::Delete(int) { throw EInvalidGridOperation("A grid line cannot lose cells"); }

// Empties the cells but keeps their number, so Count is the same afterwards.
void TStringGridStrings::Clear() {
    for (int i = 0; i < Count(); ++i) {
        Put(i, "");
        PutObject(i, nullptr);
    }
}

// ---- TStringGrid --------------------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* AOwner) : TDrawGrid(AOwner) { SizeChanged(0, 0); }

TStringGrid::~TStringGrid() = default;

// Reads the current counts and ignores the old ones, which is why the constructor can call it with
// zeros to build the first table. FData is indexed by row, then column; cells cut off by a smaller
// count lose their contents.
void TStringGrid::SizeChanged(int, int) {
    FData.resize(size_t(RowCount()));
    for (auto& row : FData) row.resize(size_t(ColCount()));
}

void TStringGrid::CheckCell(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) RangeError();
}

std::string TStringGrid::Cells(int ACol, int ARow) const {
    // Reading outside the grid gives an empty text, while SetCells throws there through CheckCell.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) return {};
    return FData[size_t(ARow)][size_t(ACol)].Text;
}

void TStringGrid::SetCells(int ACol, int ARow, const std::string& value) {
    CheckCell(ACol, ARow);
    std::string& text = FData[size_t(ARow)][size_t(ACol)].Text;
    // An unchanged text causes no repaint, so filling a grid again with the same values is cheap
    // on screen.
    if (text == value) return;
    text = value;
    InvalidateCell(ACol, ARow);
}

TObject* TStringGrid::Objects(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) return nullptr;
    return FData[size_t(ARow)][size_t(ACol)].Object;
}

void TStringGrid::SetObjects(int ACol, int ARow, TObject* value) {
    CheckCell(ACol, ARow);
    // Only the pointer is replaced: the object that was there is not deleted, and no repaint is
    // asked for.
    FData[size_t(ARow)][size_t(ACol)].Object = value;
}

void TStringGrid::InvalidateCell(int ACol, int ARow) {
    // Without a window there is nothing to repaint, and asking for Handle() is avoided.
    if (!HandleAllocated()) return;
    const TRect r = CellRect(ACol, ARow);
    if (IsRectEmpty(r)) return;
    const TRect dirty = r;
    InvalidateRect(Handle(), &dirty, FALSE);
}

// Views are made on first request and belong to the grid, so callers must not delete them. When
// the list grows, only the owning pointers move, so views handed out earlier stay where they are.
TStrings* TStringGrid::LineView(bool column, int index) {
    if (index < 0 || index >= (column ? ColCount() : RowCount())) RangeError();
    auto& views = column ? FColViews : FRowViews;
    if (size_t(index) >= views.size()) views.resize(size_t(index) + 1);
    if (!views[size_t(index)]) views[size_t(index)] = std::make_unique<TStringGridStrings>(this, column, index);
    return views[size_t(index)].get();
}

TStrings* TStringGrid::Cols(int index) { return LineView(true, index); }
TStrings* TStringGrid::Rows(int index) { return LineView(false, index); }

std::string TStringGrid::GetEditText(int ACol, int ARow) {
    std::string value = Cells(ACol, ARow);
    // The handler starts from the stored text and may change what the editor shows. The changed
    // text is also what HideEditor compares with, so leaving it as shown writes nothing back.
    if (OnGetEditText) OnGetEditText(this, ACol, ARow, value);
    return value;
}

void TStringGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
    // Stored first, so that the handler called next already finds the new text in the cell.
    SetCells(ACol, ARow, Value);
    TDrawGrid::SetEditText(ACol, ARow, Value);
}

void TStringGrid::ColumnMoved(int FromIndex, int ToIndex) {
    // FData is held by rows, so a column move has to shift one cell in each row, while RowMoved
    // shifts whole rows. Both do so before the event, whose handler then sees the new order.
    for (auto& row : FData) MoveItem(row, FromIndex, ToIndex);
    TDrawGrid::ColumnMoved(FromIndex, ToIndex);
}

void TStringGrid::RowMoved(int FromIndex, int ToIndex) {
    MoveItem(FData, FromIndex, ToIndex);
    TDrawGrid::RowMoved(FromIndex, ToIndex);
}

// ---- registration ---------------------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TCustomGrid) {}
TAMARIN_REGISTER_CLASS(TInplaceEdit) {}
TAMARIN_REGISTER_CLASS(TStringGridStrings) {}

// The published grid properties, in the classic order: each count before its
// fixed count, so that a form file can always be read back.
TAMARIN_REGISTER_CLASS(TDrawGrid) {
    using G = TCustomGrid;
    published.promote("Align");
    published.add("BorderStyle", &G::BorderStyle, &G::SetBorderStyle).Default(bsSingle);
    published.promote("Color");
    // The default has to agree with the counts that the TCustomGrid constructor sets up.
    published.add("ColCount", &G::ColCount, &G::SetColCount).Default(5);
    published.promote("Ctl3D");
    published.add("DefaultColWidth", &G::DefaultColWidth, &G::SetDefaultColWidth).Default(64);
    published.add("DefaultRowHeight", &G::DefaultRowHeight, &G::SetDefaultRowHeight).Default(24);
    published.add("DefaultDrawing", &G::DefaultDrawing, &G::SetDefaultDrawing).Default(true);
    published.promote({"DragCursor", "DragMode", "Enabled"});
    published.add("FixedColor", &G::FixedColor, &G::SetFixedColor).Default(clBtnFace);
    published.add("FixedCols", &G::FixedCols, &G::SetFixedCols).Default(1);
    published.add("RowCount", &G::RowCount, &G::SetRowCount).Default(5);
    published.add("FixedRows", &G::FixedRows, &G::SetFixedRows).Default(1);
    published.promote("Font");
    published.add("GridLineWidth", &G::GridLineWidth, &G::SetGridLineWidth).Default(1);
    published.add("Options", &G::Options, &G::SetOptions)
        .Default(TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect});
    published.promote("ParentColor").Default(false);
    published.promote({"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
    published.add("ScrollBars", &G::ScrollBars, &G::SetScrollBars).Default(ssBoth);
    published.promote({"ShowHint", "TabOrder"});
    // Matches SetTabStop(true) in the constructor.
    published.promote("TabStop").Default(true);
    published.promote({"Visible", "OnClick"});
    published.event("OnColumnMoved", &TDrawGrid::OnColumnMoved).Type("TMovedEvent");
    published.promote({"OnDblClick", "OnDragDrop", "OnDragOver"});
    published.event("OnDrawCell", &TDrawGrid::OnDrawCell).Type("TDrawCellEvent");
    published.promote({"OnEndDrag", "OnEnter", "OnExit"});
    published.event("OnGetEditText", &TDrawGrid::OnGetEditText).Type("TGetEditEvent");
    published.promote({"OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp"});
    published.event("OnRowMoved", &TDrawGrid::OnRowMoved).Type("TMovedEvent");
    published.event("OnSelectCell", &TDrawGrid::OnSelectCell).Type("TSelectCellEvent");
    published.event("OnSetEditText", &TDrawGrid::OnSetEditText).Type("TSetEditEvent");
    published.promote("OnStartDrag");
    published.event("OnTopLeftChanged", &TDrawGrid::OnTopLeftChanged);
    // Last, as they need the counts and the default sizes read first.
    published.add("ColWidths", &G::ColWidthsList, &G::SetColWidthsList).Stored(&G::IsColWidthsStored);
    // Stored only when some row differs from the default height. Otherwise SetDefaultRowHeight has
    // filled the list already, and it can be left out.
    published.add("RowHeights", &G::RowHeightsList, &G::SetRowHeightsList).Stored(&G::IsRowHeightsStored);
}

// The string grid publishes what the draw grid does; its cells are not stored.
TAMARIN_REGISTER_CLASS(TStringGrid) {}

}  // namespace tamarin
