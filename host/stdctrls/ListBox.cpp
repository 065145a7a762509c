/*
 * Implements a list box that keeps its rows in one vector, which TListBoxStrings exposes as a
 * TStrings and the control paints, scrolls and selects from. Changes to the items go through
 * ItemsChanged, which measures, lays out the scroll bars and repaints unless an update is in
 * progress. Mouse and key messages arrive through Dispatch and KeyDown and mostly end in
 * SelectByUser, while SelectionChangedByUser is called only from the input handlers. Painting and
 * hit testing both start at FTopIndex and add up HeightOf, so they agree on where each row lies.
 */
#include "host/stdctrls/ListBox.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "host/core/StrUtils.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/Edges.h"
#include "host/gdi/Text.h"
#include "host/user/Timers.h"
#include "host/user/Geometry.h"
#include "host/user/Input.h"
#include "host/vcl/ControlText.h"

namespace tamarin {

// ---- TListBoxStrings -----------------------------------------------------

int TListBoxStrings::Count() const { return int(FBox->FItems.size()); }

// Valid positions are 0 to count - 1, so an empty list rejects every index.
static void CheckListIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

std::string TListBoxStrings::Get(int index) const {
    CheckListIndex(index, Count());
    return FBox->FItems[size_t(index)].Text;
}

TObject* TListBoxStrings::GetObject(int index) const {
    CheckListIndex(index, Count());
    return FBox->FItems[size_t(index)].Object;
}

// Replacing a string keeps its place, its object and the selection, also in
// a sorted list (only Add sorts, as the platform list does).
void TListBoxStrings::Put(int index, const std::string& s) {
    CheckListIndex(index, Count());
    FBox->FItems[size_t(index)].Text = s;
    FBox->ItemsChanged();
}

void TListBoxStrings::PutObject(int index, TObject* obj) {
    CheckListIndex(index, Count());
    // The slot already holds the new object when the old one is reported. Storing the same object
    // again reports nothing.
    TObject* old = std::exchange(FBox->FItems[size_t(index)].Object, obj);
    if (old && old != obj) FBox->ItemObjectReleased(old);
}

void TListBoxStrings::Insert(int index, const std::string& s) { InsertObject(index, s, nullptr); }

void TListBoxStrings::InsertObject(int index, const std::string& s, TObject* obj) {
    // Unlike the other index checks, index may equal Count, which appends. The given place is used
    // as it is, even when the box is sorted.
    if (index < 0 || index > Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    FBox->InsertItem(index, s, obj);
}

int TListBoxStrings::AddObject(const std::string& s, TObject* obj) {
    const int index = FBox->FSorted ? FBox->SortedPlace(s) : Count();
    FBox->InsertItem(index, s, obj);
    return index;
}

void TListBoxStrings::Delete(int index) {
    CheckListIndex(index, Count());
    FBox->DeleteItem(index);
}

void TListBoxStrings::Clear() {
    // The items are swapped out first, so the box is already empty and its indexes are reset when
    // ItemObjectReleased runs for each old object.
    std::vector<TCustomListBox::TItem> gone;
    gone.swap(FBox->FItems);
    FBox->FItemIndex = FBox->FCaret = FBox->FAnchor = -1;
    FBox->FTopIndex = 0;
    FBox->ItemsChanged();
    for (const auto& item : gone)
        if (item.Object) FBox->ItemObjectReleased(item.Object);
}

void TListBoxStrings::Exchange(int index1, int index2) {
    CheckListIndex(index1, Count());
    CheckListIndex(index2, Count());
    auto& items = FBox->FItems;
    // Only text and object change places. The Selected flags stay with their positions, and
    // variable heights are measured again by ItemsChanged.
    std::swap(items[size_t(index1)].Text, items[size_t(index2)].Text);
    std::swap(items[size_t(index1)].Object, items[size_t(index2)].Object);
    FBox->ItemsChanged();
}

void TListBoxStrings::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    CheckListIndex(curIndex, Count());
    CheckListIndex(newIndex, Count());
    // This is a copy, since DeleteItem destroys the slot. newIndex counts in the list after the
    // removal: moving 0 to 2 in A B C D first leaves B C D and then gives B C A D.
    const auto item = FBox->FItems[size_t(curIndex)];
    FBox->DeleteItem(curIndex);
    FBox->InsertItem(newIndex, item.Text, item.Object);
}

void TListBoxStrings::SetUpdateState(bool updating) {
    // A counter rather than a flag: while it is above 0, ItemsChanged returns at once, and the
    // call that brings it back to 0 does the postponed measuring and layout in one go.
    FBox->FUpdating += updating ? 1 : -1;
    if (!updating) FBox->ItemsChanged();
}

// ---- TCustomListBox: items ---------------------------------------------

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TCustomControl(AOwner), FItemsView(std::make_unique<TListBoxStrings>(this)) {
    // Clicks are the selection's, not every press and release.
    FControlStyle = {csSetCaption, csDoubleClicks, csOpaque};
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    // The vertical bar counts in items and goes through SetTopIndex, which clamps; the horizontal
    // bar counts in pixels and sets the offset directly.
    FBars.Vert.OnScroll = [this](int pos) { SetTopIndex(pos); };
    FBars.Horz.OnScroll = [this](int pos) {
        FHorzOffset = pos;
        Invalidate();
    };
    FBars.Vert.OnInvalidate = FBars.Horz.OnInvalidate = [this] { Invalidate(); };
}

TCustomListBox::~TCustomListBox() { BeginDestroy(); }

// Finds the first item that compares greater than s, so a new string lands after its equals: "b"
// into "a", "B", "c" gives 2. The binary search relies on the items already being in
// AnsiCompareText order.
int TCustomListBox::SortedPlace(const std::string& s) const {
    auto it = std::upper_bound(FItems.begin(), FItems.end(), s, [](const std::string& a, const TItem& b) {
        return AnsiCompareText(a, b.Text) < 0;
    });
    return int(it - FItems.begin());
}

void TCustomListBox::InsertItem(int index, const std::string& s, TObject* obj) {
    TItem item{s, obj, false, 0};
    FItems.insert(FItems.begin() + index, item);
    // Indexes at or after the new place move down with their items. An index of -1 is below every
    // valid place and so stays "none".
    for (int* i : {&FItemIndex, &FCaret, &FAnchor})
        if (*i >= index) ++*i;
    // The slot is set to the default height and then passed by reference, so a handler that leaves
    // it alone keeps the default. During an update this is skipped, and MeasureAll fills the
    // heights in at the end.
    if (FStyle == lbOwnerDrawVariable && FUpdating == 0) MeasureItem(index, FItems[size_t(index)].Height = FItemHeight);
    ItemsChanged();
}

void TCustomListBox::DeleteItem(int index) {
    // The pointer is read before erase destroys the slot that holds it.
    TObject* gone = FItems[size_t(index)].Object;
    FItems.erase(FItems.begin() + index);
    if (gone) ItemObjectReleased(gone);
    // Deleting the selected item leaves nothing selected; the selection does not pass to a
    // neighbour.
    if (FItemIndex == index) FItemIndex = -1;
    else if (FItemIndex > index) --FItemIndex;
    // Caret and anchor keep their row number unless the deleted row was above them or they would
    // now lie past the end. With three items and the caret on 2, deleting 2 moves it to 1;
    // deleting the only item takes it from 0 to -1.
    for (int* i : {&FCaret, &FAnchor})
        if (*i > index || *i >= int(FItems.size())) --*i;
    ItemsChanged();
}

// Heights must be measured before the scroll bars are laid out, because the layout adds them up.
// The final call from SetUpdateState catches up on whatever was skipped here.
void TCustomListBox::ItemsChanged() {
    if (FUpdating > 0) return;
    if (FStyle == lbOwnerDrawVariable) MeasureAll();
    UpdateScrollBars();
    Invalidate();
}

void TCustomListBox::MeasureAll() {
    for (int i = 0; i < int(FItems.size()); ++i) {
        // Each item starts from the default height again, so an earlier measurement does not carry
        // over when the handler leaves Height untouched.
        int h = FItemHeight;
        MeasureItem(i, h);
        FItems[size_t(i)].Height = h;
    }
}

void TCustomListBox::MeasureItem(int Index, int& Height) {
    if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

int TCustomListBox::FontHeight() const {
    // Measured once and cached until CM_FONTCHANGED sets the field back to 0. The minimum of 1
    // also keeps a measured height apart from the 0 that means "not measured".
    if (FFontHeight == 0) FFontHeight = std::max(1, MeasureText(Font(), "Wg").cy);
    return FFontHeight;
}

int TCustomListBox::ItemHeight() const { return FStyle == lbStandard ? FontHeight() : FItemHeight; }

void TCustomListBox::SetItemHeight(int value) {
    // Zero and negative heights are ignored, not clamped, so the previous height stays.
    if (value <= 0) return;
    value = ClampSize(value);
    if (value == FItemHeight) return;
    FItemHeight = value;
    ItemsChanged();
}

int TCustomListBox::HeightOf(int index) const {
    // A handler may have stored any height, and an item added during an update still has 0, so the
    // value is clamped to at least 1. Rows of no height would break the row counting and hit
    // testing.
    if (FStyle == lbOwnerDrawVariable && index >= 0 && index < int(FItems.size()))
        return std::clamp(FItems[size_t(index)].Height, 1, kMaxCoord);
    return ItemHeight();
}

void TCustomListBox::SetSorted(bool value) {
    if (value == FSorted) return;
    FSorted = value;
    // Turning sorting off leaves the items in their present order.
    if (!FSorted || FItems.size() < 2) return;
    // Sort the items with their objects and selection; the caret, anchor and
    // single selection follow their items.
    std::vector<int> order(FItems.size());
    // order[k] is the old index of the item that goes to place k, and placeOf is the inverse. For
    // C, A, B, order becomes 1, 2, 0 and placeOf becomes 2, 0, 1, so an ItemIndex of 0 (C) turns
    // into 2. The stable sort keeps items with equal text in their earlier order.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return AnsiCompareText(FItems[size_t(a)].Text, FItems[size_t(b)].Text) < 0;
    });
    std::vector<TItem> sorted;
    std::vector<int> placeOf(order.size());
    for (size_t k = 0; k < order.size(); ++k) {
        sorted.push_back(FItems[size_t(order[k])]);
        placeOf[size_t(order[k])] = int(k);
    }
    FItems = std::move(sorted);
    for (int* i : {&FItemIndex, &FCaret, &FAnchor})
        if (*i >= 0) *i = placeOf[size_t(*i)];
    ItemsChanged();
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    ItemsChanged();
}

void TCustomListBox::SetBorderStyle(TBorderStyle value) {
    // Every style other than bsNone is stored as bsSingle, so the field holds one of these two.
    // The border width changes the room for items, hence the new scroll bar layout.
    if (value != bsNone) value = bsSingle;
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    UpdateScrollBars();
    Invalidate();
}

void TCustomListBox::SetScrollWidth(int value) {
    value = ClampSize(value);
    if (value == FScrollWidth) return;
    FScrollWidth = value;
    UpdateScrollBars();
    Invalidate();
}

void TCustomListBox::Loaded() {
    TCustomControl::Loaded();
    ItemsChanged();
}

// ---- selection -----------------------------------------------------------

int TCustomListBox::ItemIndex() const { return FMultiSelect ? FCaret : FItemIndex; }

void TCustomListBox::SetItemIndex(int value) {
    // Any index out of range means "none", and MakeVisible then does nothing.
    if (value < -1 || value >= int(FItems.size())) value = -1;
    if (FMultiSelect) {
        // As the platform's multiple-selection list: only the caret moves.
        SetCaret(value);
    } else {
        if (value == FItemIndex) return;
        FItemIndex = value;
        FCaret = value;
        FAnchor = value;
        Invalidate();
    }
    MakeVisible(value);
}

void TCustomListBox::SetCaret(int index) {
    if (index == FCaret) return;
    FCaret = index;
    Invalidate();
}

void TCustomListBox::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    if (value) {
        // Single selection uses FItemIndex and does not maintain the flags, so they may be out of
        // date here. They are cleared before the one selected item is carried over.
        for (auto& item : FItems) item.Selected = false;
        if (FItemIndex >= 0) FItems[size_t(FItemIndex)].Selected = true;
    } else {
        // One item at most can stay selected: the caret's if it is selected, else the first
        // selected one. With 1 and 3 selected, a caret on 3 keeps 3 and a caret on 2 keeps 1.
        int keep = -1;
        if (FCaret >= 0 && FItems[size_t(FCaret)].Selected) keep = FCaret;
        for (int i = 0; i < int(FItems.size()) && keep < 0; ++i)
            if (FItems[size_t(i)].Selected) keep = i;
        FItemIndex = keep;
        if (keep >= 0) FCaret = keep;
    }
    FMultiSelect = value;
    Invalidate();
}

bool TCustomListBox::Selected(int index) const {
    if (index < 0 || index >= int(FItems.size()))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FMultiSelect ? FItems[size_t(index)].Selected : index == FItemIndex;
}

void TCustomListBox::SetSelected(int index, bool value) {
    if (index < 0 || index >= int(FItems.size()))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    if (FMultiSelect) {
        if (FItems[size_t(index)].Selected == value) return;
        FItems[size_t(index)].Selected = value;
    } else {
        if (value) FItemIndex = FCaret = index;
        else if (FItemIndex == index) FItemIndex = -1;
        else return;
    }
    Invalidate();
}

int TCustomListBox::SelCount() const {
    if (!FMultiSelect) return -1;
    return int(std::count_if(FItems.begin(), FItems.end(), [](const TItem& i) { return i.Selected; }));
}

void TCustomListBox::ClearSelection() {
    if (FMultiSelect)
        for (auto& item : FItems) item.Selected = false;
    else
        FItemIndex = -1;
    Invalidate();
}

void TCustomListBox::SelectAll() {
    if (!FMultiSelect) return;
    for (auto& item : FItems) item.Selected = true;
    Invalidate();
}

// A snapshot that reads through Selected, so it is valid in both selection modes. The input code
// compares two of them to find out whether the user changed anything.
std::vector<bool> TCustomListBox::SelectionState() const {
    std::vector<bool> out;
    out.reserve(FItems.size());
    for (int i = 0; i < int(FItems.size()); ++i) out.push_back(Selected(i));
    return out;
}

bool TCustomListBox::SelectRange(int from, int to, bool keepOthers) {
    // Without an anchor yet (-1) the range is just the item at to. The ends may come in either
    // order: from 4 to 2 covers 2, 3 and 4. Items outside are deselected unless keepOthers is set,
    // and repainting is left to the caller.
    if (from < 0) from = to;
    const int lo = std::min(from, to), hi = std::max(from, to);
    bool changed = false;
    for (int i = 0; i < int(FItems.size()); ++i) {
        const bool in = i >= lo && i <= hi;
        if (!in && keepOthers) continue;
        if (FItems[size_t(i)].Selected != in) {
            FItems[size_t(i)].Selected = in;
            changed = true;
        }
    }
    return changed;
}

bool TCustomListBox::SelectByUser(int index, TShiftState shift, bool fromMouse) {
    if (index < 0 || index >= int(FItems.size())) return false;
    const std::vector<bool> before = SelectionState();
    const int caretBefore = FCaret;
    if (!FMultiSelect) {
        FItemIndex = FCaret = FAnchor = index;
    } else if (!FExtendedSelect) {
        // Clicks toggle; keys only move the caret (Space toggles).
        if (fromMouse) FItems[size_t(index)].Selected = !FItems[size_t(index)].Selected;
        FCaret = FAnchor = index;
    } else if (shift.Contains(ssShift)) {
        // The anchor stays put here, so further Shift selections pivot on the same item. With Ctrl
        // held as well, selected items outside the range are kept.
        SelectRange(FAnchor, index, shift.Contains(ssCtrl));
        FCaret = index;
    } else if (shift.Contains(ssCtrl)) {
        if (fromMouse) FItems[size_t(index)].Selected = !FItems[size_t(index)].Selected;
        FCaret = FAnchor = index;
    } else {
        SelectRange(index, index, false);
        FCaret = FAnchor = index;
    }
    const bool changed = SelectionState() != before;
    // A caret that moved without a selection change still needs a repaint for the focus rectangle,
    // but it does not count as a change in the result.
    if (changed || FCaret != caretBefore) Invalidate();
    return changed;
}

// ---- geometry and scrolling ------------------------------------------------

TRect TCustomListBox::ItemsArea() const {
    TRect r = ClientRect();
    InflateRect(r, -BorderSize(), -BorderSize());
    // The result depends on which bars FBars currently shows, so after a change of size or content
    // it holds only once UpdateScrollBars has run Layout.
    return FBars.Inside(r);
}

// Counts whole rows only. With an area 93 high and rows of 16, five fit (80), as a sixth would
// need 96. With only three items the loop uses 48, and the remaining 45 add two empty rows, again
// giving five.
int TCustomListBox::VisibleRows(int top) const {
    const TRect area = ItemsArea();
    const int height = area.Bottom - area.Top;
    int rows = 0, used = 0;
    for (int i = std::max(0, top); i < int(FItems.size()); ++i) {
        used += HeightOf(i);
        if (used > height) break;
        ++rows;
    }
    if (top + rows >= int(FItems.size()) && FStyle != lbOwnerDrawVariable) {
        // Past the last item the rows continue at the fixed height.
        rows += std::max(0, (height - used) / std::max(1, ItemHeight()));
    }
    return std::max(1, rows);
}

int TCustomListBox::MaxTopIndex() const {
    const TRect area = ItemsArea();
    const int height = area.Bottom - area.Top;
    // Walks back from the last item while whole rows still fit, which gives the highest top index
    // that leaves no needless gap below. Ten rows of 16 in an area 93 high give 5, so items 5 to 9
    // fill the box.
    int used = 0, top = int(FItems.size());
    while (top > 0 && used + HeightOf(top - 1) <= height) used += HeightOf(--top);
    if (top == int(FItems.size()) && top > 0) top = int(FItems.size()) - 1;  // one item taller than the box
    return std::max(0, top);
}

void TCustomListBox::UpdateScrollBars() {
    TRect inner = ClientRect();
    InflateRect(inner, -BorderSize(), -BorderSize());
    auto totalHeight = [this] {
        long long sum = 0;
        for (int i = 0; i < int(FItems.size()); ++i) sum += HeightOf(i);
        return sum;
    };
    // Layout comes first because MaxTopIndex and ItemsArea below depend on which bars are shown.
    FBars.Layout(inner, FScrollWidth, totalHeight());
    const int count = int(FItems.size());
    const int maxTop = MaxTopIndex();
    // The page is the number of items in view at the far end: 10 items with a maxTop of 5 give a
    // page of 5. The position is clamped again afterwards, since the list may have become shorter
    // or the box taller.
    FBars.Vert.SetParams(count, count - maxTop);
    FTopIndex = std::clamp(FTopIndex, 0, maxTop);
    FBars.Vert.SetPosition(FTopIndex);
    const TRect area = ItemsArea();
    FBars.Horz.SetLineSize(8);
    FBars.Horz.SetParams(FScrollWidth, area.Right - area.Left);
    FHorzOffset = FBars.Horz.Visible() ? std::clamp(FHorzOffset, 0, FBars.Horz.Max()) : 0;
    FBars.Horz.SetPosition(FHorzOffset);
}

void TCustomListBox::SetTopIndex(int value) {
    value = std::clamp(value, 0, MaxTopIndex());
    if (value == FTopIndex) return;
    FTopIndex = value;
    FBars.Vert.SetPosition(value);
    Invalidate();
}

void TCustomListBox::MakeVisible(int index) {
    if (index < 0 || index >= int(FItems.size())) return;
    if (index < FTopIndex) SetTopIndex(index);
    else {
        // Moves the top down only as far as needed: with five rows in view from 0, item 7 gives a
        // top of 3. The test top < index ends the loop for an item taller than the area.
        int top = FTopIndex;
        while (top < index && index >= top + VisibleRows(top)) ++top;
        SetTopIndex(top);
    }
}

void TCustomListBox::Resize() {
    UpdateScrollBars();
    TCustomControl::Resize();
}

TRect TCustomListBox::ItemRect(int index) const {
    if (index < 0 || index >= int(FItems.size())) return {};
    const TRect area = ItemsArea();
    // Summed in 64 bits, because many tall rows could exceed an int, and then limited by
    // ClampScreen. Rows above the top get smaller values: with top index 3 and rows of 16, item 1
    // starts 32 above the area.
    std::int64_t top = area.Top;
    if (index >= FTopIndex)
        for (int i = FTopIndex; i < index; ++i) top += HeightOf(i);
    else
        for (int i = index; i < FTopIndex; ++i) top -= HeightOf(i);
    const int y = ClampScreen(top);
    // A row is at least as wide as the area, so the selection colour reaches the right edge, and
    // as wide as ScrollWidth when that is larger.
    const int width = std::max(area.Right - area.Left, FScrollWidth);
    const int left = area.Left - FHorzOffset;
    return {left, y, left + width, y + HeightOf(index)};
}

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
    const TRect area = ItemsArea();
    // The right and bottom edges do not belong to the area, so two adjoining areas never claim the
    // same point.
    if (pos.x < area.Left || pos.x >= area.Right || pos.y < area.Top || pos.y >= area.Bottom) return -1;
    int y = area.Top;
    for (int i = FTopIndex; i < int(FItems.size()); ++i) {
        const int h = HeightOf(i);
        if (pos.y < y + h) return i;
        y += h;
    }
    return existing ? -1 : int(FItems.size());
}

// ---- painting --------------------------------------------------------------

void TCustomListBox::Paint() {
    TCanvas* canvas = Canvas();
    TRect client = ClientRect();
    canvas->Brush()->SetStyle(bsSolid);
    PaintBorder(canvas, client);
    FBars.Paint(canvas);
    const TRect area = ItemsArea();
    if (IsRectEmpty(area)) return;
    // The last row may be only partly in view and a row may be wider than the area; the clip keeps
    // both off the border and the scroll bars.
    IntersectClipRect(canvas->Handle(), area.Left, area.Top, area.Right, area.Bottom);
    int bottom = area.Top;
    for (int i = FTopIndex; i < int(FItems.size()) && bottom < area.Bottom; ++i) {
        PaintItem(i);
        bottom = ItemRect(i).Bottom;
    }
    // The control declares itself csOpaque, so the space below the last item has to be filled
    // here.
    if (bottom < area.Bottom) {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(Color());
        canvas->FillRect({area.Left, bottom, area.Right, area.Bottom});
    }
    // A focused empty list still shows where the caret is.
    if (FItems.empty() && Focused()) {
        canvas->DrawFocusRect({area.Left, area.Top, area.Right, area.Top + ItemHeight()});
    }
}

void TCustomListBox::PaintBorder(TCanvas* canvas, const TRect& client) {
    if (FBorderStyle != bsSingle) return;
    TRect edge = client;
    DrawEdge(canvas->Handle(), &edge, EDGE_SUNKEN, BF_RECT);
}

void TCustomListBox::PaintItem(int index) {
    TCanvas* canvas = Canvas();
    const TRect rect = ItemRect(index);
    TOwnerDrawState state;
    const bool selected = Selected(index);
    if (selected) state.Include(odSelected);
    if (!Enabled()) state.Include(odDisabled);
    // With no caret yet, a focused list shows the focus on item 0.
    const bool focused = Focused() && index == (FCaret >= 0 ? FCaret : 0);
    if (focused) state.Include(odFocused);
    // Font and brush are set up afresh for every item, so highlight colours, or changes an
    // owner-draw handler made, do not carry over to the next row.
    canvas->Font()->Assign(Font());
    canvas->Brush()->SetStyle(bsSolid);
    if (selected) {
        canvas->Brush()->SetColor(clHighlight);
        canvas->Font()->SetColor(clHighlightText);
    } else {
        canvas->Brush()->SetColor(Color());
        if (!Enabled()) canvas->Font()->SetColor(clGrayText);
    }
    DrawItem(index, rect, state);
    // Drawn after the item, whose background fill would otherwise cover it.
    if (focused) canvas->DrawFocusRect(rect);
}

void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
    if (FStyle != lbStandard && OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    TCanvas* canvas = Canvas();
    // The whole row is filled before the text is indented by 2, so the background also covers the
    // margin. The clear brush then lets the text sit on that fill, and the solid style is restored
    // afterwards.
    canvas->FillRect(Rect);
    Rect.Left += 2;
    canvas->Brush()->SetStyle(bsClear);
    std::string text = FItems[size_t(Index)].Text;
    canvas->TextRect(Rect, text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    canvas->Brush()->SetStyle(bsSolid);
}

// ---- input -------------------------------------------------------------------

void TCustomListBox::HandleMouseDown(TMessage& m) {
    const TPoint p{MsgX(m), MsgY(m)};
    const TShiftState shift = KeysToShiftState(m.WParam);
    if (CanFocus() && !Focused()) SetFocus();
    // The scroll bars get the press first. Only one that starts a drag needs the capture, and no
    // press on a bar reaches the items.
    if (FBars.MouseDown(p, Handle())) {
        if (FBars.Tracking()) SetMouseCapture(true);
        return;
    }
    const int index = ItemAtPos(p, true);
    if (index < 0) return;
    // The state is saved before SelectByUser changes it, since HandleMouseUp compares against it
    // to decide whether to notify.
    FSelectionAtPress = SelectionState();
    FCaretAtPress = FCaret;
    FSelecting = true;
    SetMouseCapture(true);
    SelectByUser(index, shift, true);
}

void TCustomListBox::HandleMouseMove(TMessage& m) {
    const TPoint p{MsgX(m), MsgY(m)};
    if (FBars.MouseMove(p)) return;
    if (!FSelecting || FItems.empty()) return;
    if (FMultiSelect && !FExtendedSelect) return;  // toggling lists do not drag
    // Dragging past the edge scrolls one item per move.
    const TRect area = ItemsArea();
    int index;
    if (p.y < area.Top) {
        SetTopIndex(FTopIndex - 1);
        index = FTopIndex;
    } else if (p.y >= area.Bottom) {
        SetTopIndex(FTopIndex + 1);
        // Takes the last row fully in view after the scroll, but not past the last item: top 3
        // with five rows gives 7, or 5 if the list has only six items.
        index = std::min(int(FItems.size()) - 1, FTopIndex + VisibleRows(FTopIndex) - 1);
    } else {
        // The x position is pulled into the area, so dragging out sideways still selects the row
        // at that height. Below the last item, the last one is taken.
        index = ItemAtPos({std::clamp(p.x, area.Left, area.Right - 1), p.y}, true);
        if (index < 0) index = int(FItems.size()) - 1;
    }
    if (!FMultiSelect) SelectByUser(index, {}, true);
    else if (index != FCaret) {  // a move within the pressed item keeps a Ctrl+click's selection
        if (SelectRange(FAnchor, index, false)) Invalidate();
        SetCaret(index);
    }
}

void TCustomListBox::HandleMouseUp(TMessage& m) {
    const TPoint p{MsgX(m), MsgY(m)};
    if (FBars.MouseUp(p)) {
        SetMouseCapture(false);
        return;
    }
    if (!FSelecting) return;
    FSelecting = false;
    SetMouseCapture(false);
    // Compared with the state at the press, so in single selection dragging away and back to the
    // old item sends no notification. With MultiSelect a moved caret counts as well.
    if (SelectionState() != FSelectionAtPress || (FMultiSelect && FCaret != FCaretAtPress))
        SelectionChangedByUser();
}

void TCustomListBox::MoveCaretByKey(int index, TShiftState shift) {
    if (FItems.empty()) return;
    // Callers may pass targets beyond the ends: Up on item 0 asks for -1 and stays on 0.
    index = std::clamp(index, 0, int(FItems.size()) - 1);
    bool changed = false;
    // In an extended list, Ctrl without Shift moves only the caret, leaving the selection as it
    // is; Space with Ctrl can then toggle the item there.
    if (FMultiSelect && FExtendedSelect && shift.Contains(ssCtrl) && !shift.Contains(ssShift)) SetCaret(index);
    else if (FMultiSelect && !FExtendedSelect) SetCaret(index);
    else {
        const int caretBefore = FCaret;
        changed = SelectByUser(index, shift, false) || (FMultiSelect && FCaret != caretBefore);
    }
    MakeVisible(index);
    if (changed) SelectionChangedByUser();
}

void TCustomListBox::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    // The inherited call runs first and may set Key to 0, which means the key has been used up.
    if (Key == 0 || FItems.empty()) return;
    const int caret = FMultiSelect ? FCaret : FItemIndex;
    // One row less than is in view, so the pages overlap: with five rows, Page Down from item 0
    // goes to 4.
    const int page = std::max(1, VisibleRows(FTopIndex) - 1);
    int target;
    switch (Key) {
        case VK_UP: target = caret < 0 ? 0 : caret - 1; break;
        case VK_DOWN: target = caret + 1; break;
        case VK_HOME: target = 0; break;
        case VK_END: target = int(FItems.size()) - 1; break;
        case VK_PRIOR: target = caret - page; break;
        case VK_NEXT: target = caret < 0 ? page : caret + page; break;
        case VK_SPACE:
            if (FMultiSelect && FCaret >= 0 && (!FExtendedSelect || Shift.Contains(ssCtrl))) {
                FItems[size_t(FCaret)].Selected = !FItems[size_t(FCaret)].Selected;
                // A toggled item becomes the anchor, as with a click, so a following Shift
                // selection starts from it.
                FAnchor = FCaret;
                Invalidate();
                SelectionChangedByUser();
            }
            return;
        default: return;
    }
    MoveCaretByKey(target, Shift);
    // Marks the key as handled.
    Key = 0;
}

void TCustomListBox::KeyPress(char32_t& Key) {
    TCustomControl::KeyPress(Key);
    if (Key < 0x20 || Key == 0x7F || FItems.empty()) return;
    // Type-ahead by the first letter: the next item after the caret that
    // starts with it, wrapping around.
    const std::string typed = AnsiLowerCase(Utf8Encode(Key));
    const int count = int(FItems.size());
    const int from = FMultiSelect ? FCaret : FItemIndex;
    for (int k = 1; k <= count; ++k) {
        // Counting k from 1 to count visits the caret's item last. With four items and the caret
        // on 2 the order is 3, 0, 1, 2, so a single match is found again; with no caret it starts
        // at 0.
        const int i = ((from < 0 ? -1 : from) + k) % count;
        if (AnsiLowerCase(FItems[size_t(i)].Text).starts_with(typed)) {
            MoveCaretByKey(i, {});
            break;
        }
    }
}

void TCustomListBox::Dispatch(TMessage& Message) {
    // Messages the scroll bars consume stop here and do not reach the item handling or the
    // inherited one.
    if (HandleAllocated() && FBars.Dispatch(Message, Handle())) return;
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (Enabled()) HandleMouseDown(Message);
            TCustomControl::Dispatch(Message);
            if (Message.Msg == WM_LBUTTONDBLCLK && !FBars.Tracking()) DblClick();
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
            // Losing the capture ends the drag without a notification; the selection made so far
            // stays.
            FSelecting = false;
            break;
        // Asks dialog navigation to leave the arrow keys and characters to the list, which KeyDown
        // and KeyPress need.
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The focus rectangle is painted only while the list has the focus, so it must be
            // drawn or removed now.
            Invalidate();
            break;
        case CM_FONTCHANGED:
            // The cached height has to go before ItemsChanged, which lays out the rows with the
            // new font's height.
            FFontHeight = 0;
            TCustomControl::Dispatch(Message);
            ItemsChanged();
            return;
        default: break;
    }
    TCustomControl::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TListBoxStrings) {}

TAMARIN_REGISTER_CLASS(TCustomListBox) {}

TAMARIN_REGISTER_CLASS(TListBox) {
    published.promote("Align");
    published.add("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle).Default(bsSingle);
    published.promote({"Color", "Enabled"});
    published.add("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect).Default(true);
    published.promote("Font");
    // Reads FixedItemHeight, not ItemHeight, because the latter answers the font's height for
    // lbStandard and not the value that was set.
    published.add("ItemHeight", &TListBox::FixedItemHeight, &TListBox::SetItemHeight).Default(16);
    published.add("Items", &TListBox::Items, &TListBox::SetItems);
    published.add("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect).Default(false);
    published.promote("ParentColor").Default(false);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    published.add("Sorted", &TListBox::Sorted, &TListBox::SetSorted).Default(false);
    published.add("Style", &TListBox::Style, &TListBox::SetStyle).Default(lbStandard);
    published.promote("TabOrder");
    published.promote("TabStop").Default(true);
    published.promote({"Visible", "OnClick", "OnDblClick"});
    published.event("OnDrawItem", &TListBox::OnDrawItem).Type("TDrawItemEvent");
    published.promote({"OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
    published.event("OnMeasureItem", &TListBox::OnMeasureItem).Type("TMeasureItemEvent");
    published.promote({"OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

}  // namespace tamarin
