/*
 * Draws and runs a tabbed notebook: a strip of tabs above a raised frame in which one sheet at a
 * time is shown. The control keeps the sheets in page order, and each listed sheet points back to
 * it, so joining, leaving and destruction must keep both sides in step. Changes to captions, sizes
 * or visibility go through TabsChanged, which marks the layout stale; Layout then rebuilds the tab
 * rectangles that painting, hit tests and the page area share. User input goes through
 * ChangeByUser, which asks OnChanging and reports OnChange, while code that calls SetActivePage
 * fires neither.
 */
#include "host/stdctrls/PageControl.h"

#include <algorithm>

#include "host/gdi/Edges.h"
#include "host/gdi/TextLayout.h"
#include "host/user/Input.h"
#include "host/user/VirtualKeys.h"
#include "host/vcl/ControlText.h"
#include "host/vcl/Forms.h"

namespace tamarin {

namespace {
constexpr int StripMargin = 2;   // left of the first tab, above the top row
constexpr int SelectedRaise = 2; // the selected tab stands out by this much on each side
constexpr int PageInset = 4;     // from the frame's outside to the pages
constexpr int TabPaddingX = 6;
constexpr int TabPaddingY = 3;
constexpr int ArrowSize = 16;

// The caption as shown: single '&' marks the accelerator, "&&" is one '&'.
std::string ShownCaption(const std::string& caption) {
    std::string s;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // "&File" becomes "File" and "A&&B" becomes "A&B": the extra ++i steps over the second
            // '&' of a pair, and a lone '&' at the end is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == '&') s += '&', ++i;
            continue;
        }
        s += caption[i];
    }
    return s;
}

// Callers count on the GDI rule that LineTo leaves out the end point, so their end coordinates lie
// one pixel past the last one drawn.
void Line(TCanvas* c, TColor color, int x1, int y1, int x2, int y2) {
    c->Pen()->SetColor(color);
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
}
// Leaves the brush in the pixel's colour, so a caller that fills afterwards must set its own
// colour again.
void Pixel(TCanvas* c, TColor color, int x, int y) {
    c->Brush()->SetColor(color);
    c->FillRect({x, y, x + 1, y + 1});
}
}  // namespace

// ---- TTabSheet ----------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
    FControlStyle = TControlStyle{csAcceptsControls, csClickEvents, csSetCaption, csDoubleClicks};
    // A sheet starts hidden; ShowActivePage makes it visible once it becomes the active page.
    SetVisible(false);
}

TTabSheet::~TTabSheet() {
    BeginDestroy();
    // Leaves the list while the sheet is still whole, since RemovePage searches the list for it
    // and may activate a neighbour.
    if (FPageControl) FPageControl->RemovePage(this);
}

// The order matters: RemovePage clears the old link, the parent is changed next, and InsertPage
// comes last because it may size and show the sheet in its new parent at once. With null the sheet
// ends up without parent or page control.
void TTabSheet::SetPageControl(TPageControl* value) {
    if (value == FPageControl) return;
    if (FPageControl) FPageControl->RemovePage(this);
    SetParent(value);
    if (value) value->InsertPage(this);
}

void TTabSheet::SetParentComponent(TComponent* Value) {
    // A page control as parent must also list the sheet, which setting the parent alone would not
    // do here.
    if (auto* pc = dynamic_cast<TPageControl*>(Value)) SetPageControl(pc);
    else TWinControl::SetParentComponent(Value);
}

// The place among all pages, hidden tabs included; -1 without a page control.
int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& pages = FPageControl->FPages;
    return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
    if (FPageControl) FPageControl->MovePage(this, value);
}

void TTabSheet::SetTabVisible(bool value) {
    if (value == FTabVisible) return;
    // Set before the search below, so that FindNextPage no longer counts this page. If no other
    // tab is left it returns null and no page is active.
    FTabVisible = value;
    if (!FPageControl) return;
    // A page whose tab goes away gives way to a neighbour with a tab.
    if (!value && FPageControl->FActivePage == this) {
        TTabSheet* next = FPageControl->FindNextPage(this, true, true);
        FPageControl->SetActivePage(next != this ? next : nullptr);
    }
    FPageControl->TabsChanged();
}

// Counts shown tabs only. With pages A, B and C where B's tab is hidden, C has PageIndex 2 but
// TabIndex 1, and B has TabIndex -1.
int TTabSheet::TabIndex() const {
    if (!FPageControl || !FTabVisible) return -1;
    const auto shown = FPageControl->ShownTabs();
    return int(std::find(shown.begin(), shown.end(), this) - shown.begin());
}

void TTabSheet::Dispatch(TMessage& Message) {
    TWinControl::Dispatch(Message);
    // A new caption can change the tab's width and so move the tabs after it.
    if (Message.Msg == CM_TEXTCHANGED && FPageControl) FPageControl->TabsChanged();
}

// ---- TPageControl ----------------------------------------------------------

TPageControl::TPageControl(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = TControlStyle{csDoubleClicks, csOpaque};
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    BeginDestroy();
    // The sheets go with their parent; they need not tell us.
    for (TTabSheet* page : FPages) page->FPageControl = nullptr;
    // With the back pointers cleared above, the sheets' own destructors skip RemovePage and do not
    // reach into this half-destroyed control.
    FPages.clear();
    FActivePage = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount()) throw EListError("Page index out of bounds (" + std::to_string(index) + ")");
    return FPages[size_t(index)];
}

std::vector<TTabSheet*> TPageControl::ShownTabs() const {
    std::vector<TTabSheet*> shown;
    for (TTabSheet* p : FPages)
        if (p->FTabVisible) shown.push_back(p);
    return shown;
}

void TPageControl::InsertPage(TTabSheet* page) {
    // The link comes first because SetActivePage refuses a page that belongs to another control.
    // The first page inserted becomes active even if its tab is hidden.
    page->FPageControl = this;
    FPages.push_back(page);
    if (!FActivePage) SetActivePage(page);
    else page->SetVisible(false);
    TabsChanged();
}

void TPageControl::RemovePage(TTabSheet* page) {
    auto it = std::find(FPages.begin(), FPages.end(), page);
    if (it == FPages.end()) return;
    TTabSheet* next = nullptr;
    // The successor is chosen while the page is still in the list, because FindNextPage starts
    // from its position there.
    if (page == FActivePage) {
        next = FindNextPage(page, true, true);
        // The search wraps round, so a page that has the only visible tab finds itself.
        if (next == page) next = nullptr;
        if (!next) {
            // No other page with a tab: any other page.
            for (TTabSheet* p : FPages)
                if (p != page) {
                    next = p;
                    break;
                }
        }
    }
    FPages.erase(std::find(FPages.begin(), FPages.end(), page));
    page->FPageControl = nullptr;
    if (page == FActivePage) {
        // Cleared before SetActivePage so that ShowActivePage gets no old page: the leaving sheet
        // receives no OnHide and no focus handling.
        FActivePage = nullptr;
        if (!Destroying()) SetActivePage(next);
    }
    if (!Destroying()) TabsChanged();
}

void TPageControl::MovePage(TTabSheet* page, int index) {
    auto it = std::find(FPages.begin(), FPages.end(), page);
    if (it == FPages.end()) return;
    FPages.erase(it);
    // The index counts after the page has been taken out. Moving A to 2 in A, B, C leaves B, C and
    // gives B, C, A; a negative index puts the page first and a large one last.
    index = std::clamp(index, 0, int(FPages.size()));
    FPages.insert(FPages.begin() + index, page);
    TabsChanged();
}

// Walks the pages as a ring and tests the starting page last, so the result can be that page
// itself; null means that no page qualifies.
TTabSheet* TPageControl::FindNextPage(TTabSheet* page, bool goForward, bool checkTabVisible) const {
    if (FPages.empty()) return nullptr;
    const int n = PageCount();
    auto it = std::find(FPages.begin(), FPages.end(), page);
    // A page not in the list, null included, starts just outside the ring: with three pages,
    // forward starts at 2 and tries 0 first, backward starts at 0 and tries 2 first.
    int start = it == FPages.end() ? (goForward ? n - 1 : 0) : int(it - FPages.begin());
    int i = start;
    for (int step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i + n - 1) % n;
        TTabSheet* p = FPages[size_t(i)];
        if (!checkTabVisible || p->FTabVisible) return p;
    }
    return nullptr;
}

// Null is allowed and leaves no page active. The new page is stored before ShowActivePage runs, so
// OnShow and OnHide handlers already read it as the active one.
void TPageControl::SetActivePage(TTabSheet* page) {
    if (page && page->FPageControl != this) return;
    if (page == FActivePage) return;
    TTabSheet* old = FActivePage;
    FActivePage = page;
    ShowActivePage(old);
}

void TPageControl::ShowActivePage(TTabSheet* old) {
    // The focus does not stay on a page that is going away.
    HWND focus = GetFocus();
    TWinControl* focused = FindControl(focus);
    const bool focusWasOnOld = old && focused && (focused == old || old->ContainsControl(focused));
    if (FActivePage) {
        // The sheet gets its bounds before it is made visible, so it does not appear at an old
        // size. The new page is shown before the old one is hidden.
        FActivePage->SetBounds(DisplayRect().Left, DisplayRect().Top, DisplayRect().Width(),
                               DisplayRect().Height());
        FActivePage->SetVisible(true);
        FActivePage->BringToFront();
        if (FActivePage->OnShow && !Loading()) FActivePage->OnShow(FActivePage);
    }
    if (old && old != FActivePage) {
        // Focus moves before the old page is hidden: to the first control the new page offers, or
        // else to the page control itself.
        if (focusWasOnOld) {
            TWinControl* next = FActivePage ? FActivePage->FindNextControl(nullptr, true, true, false) : nullptr;
            if (next && next->CanFocus()) next->SetFocus();
            else if (CanFocus()) SetFocus();
        }
        old->SetVisible(false);
        if (old->OnHide && !Loading()) old->OnHide(old);
    }
    // A newly selected tab scrolled out of a single row comes into view.
    if (FActivePage && !FMultiLine) {
        // Layout works on FActivePage, which has just changed, so the rectangles tested below must
        // be fresh.
        FLayoutDirty = true;
        Layout();
        const int t = FActivePage->TabIndex();
        if (t >= 0 && t < FFirstTab) FFirstTab = t;
        else if (t >= 0) {
            // An empty rectangle marks a tab that is scrolled out. The strip moves on one tab at a
            // time until this one has a width; the guard ends the loop for a tab too wide to fit
            // at all.
            for (int guard = 0; guard < PageCount() && FPlaces[size_t(t)].Rect.Right == FPlaces[size_t(t)].Rect.Left;
                 ++guard) {
                ++FFirstTab;
                FLayoutDirty = true;
                Layout();
            }
        }
    }
    TabsChanged();
}

int TPageControl::ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int value) {
    // An index out of range deselects, leaving no active page, whereas SetTabIndex ignores such a
    // value.
    SetActivePage(value >= 0 && value < PageCount() ? FPages[size_t(value)] : nullptr);
}

int TPageControl::TabIndex() const { return FActivePage ? FActivePage->TabIndex() : -1; }

void TPageControl::SetTabIndex(int value) {
    const auto shown = ShownTabs();
    if (value >= 0 && value < int(shown.size())) SetActivePage(shown[size_t(value)]);
}

bool TPageControl::CanChange() {
    // Without a handler the change is allowed; a handler vetoes it by clearing the flag it gets by
    // reference.
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    return allow;
}

void TPageControl::Change() {
    if (OnChange) OnChange(this);
}

// The common path for clicks, arrow keys, accelerators and Ctrl+Tab. OnChanging is asked first,
// and a veto leaves everything as it was; OnChange comes after the new page is shown. Choosing the
// page that is already active fires nothing.
void TPageControl::ChangeByUser(TTabSheet* page) {
    if (!page || page == FActivePage || !CanChange()) return;
    SetActivePage(page);
    Change();
}

void TPageControl::SelectNextPage(bool goForward) { ChangeByUser(FindNextPage(FActivePage, goForward, true)); }

void TPageControl::SetMultiLine(bool value) {
    if (value == FMultiLine) return;
    FMultiLine = value;
    // The scroll position has a meaning only in a single row, so switching modes starts again at
    // the first tab.
    FFirstTab = 0;
    TabsChanged();
}

void TPageControl::SetTabHeight(int value) {
    // Zero means that the height follows the font; negative values are taken as zero.
    value = std::max(0, value);
    if (value == FTabHeight) return;
    FTabHeight = value;
    TabsChanged();
}

void TPageControl::SetTabWidth(int value) {
    value = std::max(0, value);
    if (value == FTabWidth) return;
    FTabWidth = value;
    TabsChanged();
}

void TPageControl::TabsChanged() {
    // Marked stale even during destruction, but realigning and repainting are skipped then.
    FLayoutDirty = true;
    if (Destroying()) return;
    Realign();
    Invalidate();
}

// ---- layout ------------------------------------------------------------------

int TPageControl::TabHeightNow() { return FTabHeight > 0 ? FTabHeight : MeasureText(Font(), "Wg").cy + 2 * TabPaddingY; }

int TPageControl::TabWidthOf(TTabSheet* page) {
    // A fixed width applies to each tab whatever its caption. Otherwise a caption 40 pixels wide
    // gives 40 + 2 * 6 = 52.
    if (FTabWidth > 0) return FTabWidth;
    return MeasureText(Font(), ShownCaption(page->Caption())).cx + 2 * TabPaddingX;
}

// Does nothing until something has set FLayoutDirty, so readers of the rectangles can call it
// freely. It fills FPlaces, FRows, FArrows and FStripHeight together and corrects FFirstTab.
void TPageControl::Layout() {
    if (!FLayoutDirty) return;
    FLayoutDirty = false;
    FPlaces.clear();
    const auto shown = ShownTabs();
    const int th = TabHeightNow();
    const int limit = Width() - StripMargin;
    std::vector<int> widths;
    int total = 0;
    for (TTabSheet* p : shown) {
        widths.push_back(TabWidthOf(p));
        total += widths.back();
    }
    FArrows = false;
    FRows = 1;
    if (FMultiLine) {
        FFirstTab = 0;
        // Rows filled from the left; the row of the selected tab goes next to the page.
        std::vector<int> rowOf(shown.size(), 0);
        int x = StripMargin, row = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            // At width 100 the limit is 98: tabs 40 wide start at 2 and 42, and the third would
            // end at 122, so it opens row 1. The test on x keeps a tab wider than the strip from
            // leaving an empty row before it.
            if (x > StripMargin && x + widths[i] > limit) ++row, x = StripMargin;
            rowOf[i] = row;
            x += widths[i];
        }
        FRows = row + 1;
        const int selected = FActivePage ? FActivePage->TabIndex() : -1;
        // Without a selected tab the last row counts as selected, which makes the rotation below
        // leave the rows in order.
        const int selRow = selected >= 0 ? rowOf[size_t(selected)] : FRows - 1;
        x = StripMargin;
        int lastRow = -1;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (rowOf[i] != lastRow) x = StripMargin, lastRow = rowOf[i];
            // Rotate so that the selected row is the bottom one.
            const int place = (rowOf[i] - selRow - 1 + 2 * FRows) % FRows;
            // With three rows and the selection in row 0, row 0 gets place 2 at the bottom, row 1
            // place 0 and row 2 place 1. Adding 2 * FRows keeps the remainder from going negative.
            const int top = StripMargin + place * th;
            FPlaces.push_back({shown[i], {x, top, x + widths[i], top + th}});
            x += widths[i];
        }
    } else {
        // At width 200 the tabs may take 196 pixels. Beyond that the arrows appear and the tabs
        // must end by 200 - 32 - 2 = 166.
        FArrows = total > limit - StripMargin;
        const int right = FArrows ? Width() - 2 * ArrowSize - StripMargin : limit;
        if (!FArrows) FFirstTab = 0;
        // Tabs may have gone since the last layout; the clamp keeps at least one of the remaining
        // ones in scroll range.
        FFirstTab = std::clamp(FFirstTab, 0, std::max(0, int(shown.size()) - 1));
        int x = StripMargin;
        for (size_t i = 0; i < shown.size(); ++i) {
            TRect r{};
            if (int(i) >= FFirstTab && x + widths[i] <= right) {
                r = {x, StripMargin, x + widths[i], StripMargin + th};
                x += widths[i];
            } else if (int(i) >= FFirstTab) {
                // Pushing x past the limit makes the later tabs fail the test too, so a narrow tab
                // cannot slip in after a wide one that was left out.
                x = right + 1;  // nothing after a tab that does not fit
            }
            // Tabs out of view get an entry too, with an empty rectangle, so that an index into
            // FPlaces equals the tab index.
            FPlaces.push_back({shown[i], r});
        }
    }
    FStripHeight = StripMargin + FRows * th;
}

int TPageControl::RowCount() {
    Layout();
    return FRows;
}

// Empty both for an index out of range and for a tab scrolled out of the row.
TRect TPageControl::TabRect(int tabIndex) {
    Layout();
    if (tabIndex < 0 || tabIndex >= int(FPlaces.size())) return {};
    return FPlaces[size_t(tabIndex)].Rect;
}

TRect TPageControl::FrameRect() {
    Layout();
    return {0, FStripHeight, Width(), std::max(FStripHeight, Height())};
}

// With a strip 21 high in a control of 289 by 193, the pages get 4, 25 to 285, 189. The maxima
// keep the rectangle from turning inside out when the control is very small.
TRect TPageControl::DisplayRect() {
    const TRect f = FrameRect();
    return {PageInset, f.Top + PageInset, std::max(PageInset, f.Right - PageInset),
            std::max(f.Top + PageInset, f.Bottom - PageInset)};
}

TRect TPageControl::ScrollArrowRect(bool right) {
    Layout();
    if (!FArrows) return {};
    const int th = TabHeightNow();
    const int size = std::min(ArrowSize, th);
    // Sits one pixel above the strip's lower edge. For tabs 19 high the size is 16 and the top 2 +
    // 19 - 16 - 1 = 4, so the arrow ends at 20 under a strip of 21.
    const int top = StripMargin + th - size - 1 > 0 ? StripMargin + th - size - 1 : 0;
    const int left = Width() - 2 * ArrowSize + (right ? ArrowSize : 0);
    return {left, top, left + ArrowSize, top + size};
}

int TPageControl::IndexOfTabAt(int x, int y) {
    Layout();
    // The selected tab stands out over its neighbours.
    const int selected = TabIndex();
    if (selected >= 0) {
        // Tested first and with the same enlargement as in Paint, so the raised edges belong to
        // the selected tab although they overlap its neighbours' rectangles.
        TRect r = FPlaces[size_t(selected)].Rect;
        if (r.Right > r.Left && x >= r.Left - SelectedRaise && x < r.Right + SelectedRaise && y >= r.Top - SelectedRaise &&
            y < r.Bottom)
            return selected;
    }
    for (size_t i = 0; i < FPlaces.size(); ++i) {
        const TRect& r = FPlaces[i].Rect;
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return int(i);
    }
    return -1;
}

void TPageControl::AlignControls(TControl* AControl, TRect& rect) {
    FLayoutDirty = true;
    Layout();
    const TRect d = DisplayRect();
    // Hidden pages are sized too, so that each already fits when it is turned to.
    for (TTabSheet* p : FPages) p->SetBounds(d.Left, d.Top, d.Width(), d.Height());
    // Handing on the page area makes the base class align other children inside the frame, not
    // over the tabs.
    rect = d;
    TCustomControl::AlignControls(AControl, rect);
}

void TPageControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    // Pages in page order, so that reading them back keeps it.
    for (TTabSheet* p : FPages)
        if (p->Owner() == root) proc(p);
    // Children that are not sheets follow; the sheets were already passed on above.
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (c->Owner() == root && !dynamic_cast<TTabSheet*>(c)) proc(c);
    }
}

bool TPageControl::AcceptsChildComponent(const TComponent& child) const {
    return dynamic_cast<const TTabSheet*>(&child) || TCustomControl::AcceptsChildComponent(child);
}

void TPageControl::Loaded() {
    TCustomControl::Loaded();
    // Brings each sheet's visibility in line with the active page once loading is done, whatever
    // was set on the way.
    for (TTabSheet* p : FPages) p->SetVisible(p == FActivePage);
    TabsChanged();
}

// ---- painting ----------------------------------------------------------------

void TPageControl::PaintTab(const TRect& r, TTabSheet* page, bool selected) {
    TCanvas* c = Canvas();
    // For r.Bottom at 21, the selected tab is drawn down to row 22 and so erases the frame's top
    // highlight beneath it; the others stop at row 20, just above the frame.
    const int bottom = selected ? r.Bottom + 1 : r.Bottom - 1;  // the last row drawn
    c->Brush()->SetColor(clBtnFace);
    c->FillRect({r.Left, r.Top + 1, r.Right, bottom + 1});
    Line(c, clBtnHighlight, r.Left, bottom, r.Left, r.Top + 1);
    Pixel(c, clBtnHighlight, r.Left + 1, r.Top + 1);
    Line(c, clBtnHighlight, r.Left + 2, r.Top, r.Right - 2, r.Top);
    Pixel(c, cl3DDkShadow, r.Right - 2, r.Top + 1);
    Line(c, cl3DDkShadow, r.Right - 1, r.Top + 2, r.Right - 1, bottom + 1);
    Line(c, clBtnShadow, r.Right - 2, r.Top + 2, r.Right - 2, bottom + 1);
    TRect text = r;
    // Shifts the centred caption up along with the raised tab.
    if (selected) text.Top -= 1, text.Bottom -= 2;
    // A clear brush keeps the text from painting a background box; the solid style is restored for
    // the fills that follow.
    c->Brush()->SetStyle(bsClear);
    c->Font()->Assign(Font());
    DrawControlText(c, page->Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Enabled() && page->Enabled());
    c->Brush()->SetStyle(bsSolid);
    if (selected && Focused()) {
        TRect f{r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 2};
        c->Brush()->SetColor(clBtnFace);
        c->Font()->SetColor(clBtnText);
        c->DrawFocusRect(f);
    }
}

void TPageControl::PaintArrow(const TRect& r, bool right, bool enabled) {
    TCanvas* c = Canvas();
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    TRect edge = r;
    DrawEdge(c->Handle(), &edge, EDGE_RAISED, BF_RECT);
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    const TColor color = enabled ? clBtnText : clGrayText;
    // Four columns of 7, 5, 3 and 1 pixels form the triangle. They run rightwards from cx - 2 or
    // leftwards from cx + 1, so both arrows cover the same columns.
    for (int i = 0; i < 4; ++i) {
        const int x = right ? cx - 2 + i : cx + 1 - i;
        Line(c, color, x, cy - 3 + i, x, cy + 4 - i);
    }
}

void TPageControl::Paint() {
    Layout();
    TCanvas* c = Canvas();
    c->Brush()->SetColor(Color());
    c->FillRect({0, 0, Width(), FStripHeight});
    // The page's raised frame.
    const TRect f = FrameRect();
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(f);
    Line(c, clBtnHighlight, f.Left, f.Bottom - 2, f.Left, f.Top);
    Line(c, clBtnHighlight, f.Left, f.Top, f.Right - 1, f.Top);
    Line(c, cl3DDkShadow, f.Left, f.Bottom - 1, f.Right - 1, f.Bottom - 1);
    Line(c, cl3DDkShadow, f.Right - 1, f.Top, f.Right - 1, f.Bottom);
    Line(c, clBtnShadow, f.Left + 1, f.Bottom - 2, f.Right - 2, f.Bottom - 2);
    Line(c, clBtnShadow, f.Right - 2, f.Top + 1, f.Right - 2, f.Bottom - 1);
    const int selected = TabIndex();
    for (size_t i = 0; i < FPlaces.size(); ++i) {
        const TRect& r = FPlaces[i].Rect;
        if (int(i) != selected && r.Right > r.Left) PaintTab(r, FPlaces[i].Page, false);
    }
    // The selected tab is painted after the others and the frame because it overlaps both.
    if (selected >= 0) {
        const TRect& r = FPlaces[size_t(selected)].Rect;
        if (r.Right > r.Left)
            PaintTab({r.Left - SelectedRaise, r.Top - SelectedRaise, r.Right + SelectedRaise, r.Bottom},
                     FPlaces[size_t(selected)].Page, true);
    }
    if (FArrows) {
        const auto shown = FPlaces.size();
        // If the last tab has a width there is nothing further to scroll to, and the right arrow
        // turns gray; the click handler applies the same test.
        const bool lastShown = !FPlaces.empty() && FPlaces[shown - 1].Rect.Right > FPlaces[shown - 1].Rect.Left;
        PaintArrow(ScrollArrowRect(false), false, FFirstTab > 0);
        PaintArrow(ScrollArrowRect(true), true, !lastShown);
    }
}

// ---- input -------------------------------------------------------------------

void TPageControl::KeyDown(WORD& Key, TShiftState Shift) {
    // The base class goes first and gets the key by reference, so a key it changes or clears is
    // respected below.
    TCustomControl::KeyDown(Key, Shift);
    if (Key != VK_LEFT && Key != VK_RIGHT && Key != VK_UP && Key != VK_DOWN) return;
    const auto shown = ShownTabs();
    const int t = TabIndex();
    // The arrow keys stop at the ends, unlike SelectNextPage, which wraps round. With no tab
    // selected t is -1, so Right or Down picks the first tab.
    const int next = (Key == VK_LEFT || Key == VK_UP) ? t - 1 : t + 1;
    if (next >= 0 && next < int(shown.size())) ChangeByUser(shown[size_t(next)]);
    // Cleared even when the selection could not move, so the arrow key counts as used.
    Key = 0;
}

void TPageControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        // Windows sends this in place of the second press of a quick pair, so fast clicks on an
        // arrow scroll once each.
        case WM_LBUTTONDBLCLK: {
            const int x = MsgX(Message), y = MsgY(Message);
            const auto inside = [&](const TRect& r) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; };
            Layout();
            if (FArrows && inside(ScrollArrowRect(false))) {
                // Scrolling leaves the active page alone, so the selected tab may move out of
                // view.
                if (FFirstTab > 0) --FFirstTab, TabsChanged();
            } else if (FArrows && inside(ScrollArrowRect(true))) {
                if (!FPlaces.empty() && FPlaces.back().Rect.Right == FPlaces.back().Rect.Left) ++FFirstTab, TabsChanged();
            } else if (const int t = IndexOfTabAt(x, y); t >= 0) {
                // Taking the focus before the change means that it has already left the old page
                // when that page is hidden.
                if (CanFocus() && !Focused()) SetFocus();
                ChangeByUser(FPlaces[size_t(t)].Page);
            }
            // The base class sees the click after the tab has been handled.
            TCustomControl::Dispatch(Message);
            return;
        }
        // Asks the dialog navigation to leave the arrow keys to this control, so that KeyDown
        // receives them.
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The focus rectangle on the selected tab appears or goes with the focus.
            Invalidate();
            break;
        case WM_SIZE:
            // Tab rows and arrows depend on the width; the layout is marked stale before the base
            // class handles the new size.
            FLayoutDirty = true;
            break;
        case CM_DIALOGKEY:
            // Ctrl+Tab and Ctrl+Shift+Tab turn the pages while the focus is here or on them.
            if (Message.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0 && FActivePage) {
                TWinControl* focused = FindControl(GetFocus());
                if (focused && (focused == this || ContainsControl(focused))) {
                    // GetKeyState is negative while a key is down, so without Shift the pages turn
                    // forward. The message counts as handled even if a handler vetoes the change.
                    SelectNextPage(GetKeyState(VK_SHIFT) >= 0);
                    Message.Result = 1;
                    return;
                }
            }
            break;
        case CM_DIALOGCHAR:
            // Only shown tabs answer to their accelerator, and the first match in page order wins.
            for (TTabSheet* p : ShownTabs())
                if (IsAccel(unsigned(Message.WParam), p->Caption()) && CanFocus()) {
                    if (!Focused()) SetFocus();
                    ChangeByUser(p);
                    Message.Result = 1;
                    return;
                }
            break;
        case CM_FONTCHANGED:
            // Automatic tab widths and heights are measured in the control's font.
            TabsChanged();
            break;
        default: break;
    }
    TCustomControl::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TTabSheet) {
    // The bounds are not stored because AlignControls gives each sheet the page area anyway.
    published.redeclare("Left").Stored(false);
    published.redeclare("Top").Stored(false);
    published.redeclare("Width").Stored(false);
    published.redeclare("Height").Stored(false);
    published.promote({"Caption", "DragMode", "Enabled", "Font"});
    // The page order is already kept by the order in which GetChildren passes the sheets on, so
    // the index need not be stored.
    published.add("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex).Stored(false);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    published.add("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).Default(true);
    // Which page shows is the page control's ActivePage.
    published.promote("Visible").NoDefault().Stored(false);
    published.promote({"OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit"});
    published.event("OnHide", &TTabSheet::OnHide);
    published.promote({"OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
    published.event("OnShow", &TTabSheet::OnShow);
    published.promote("OnStartDrag");
}

TAMARIN_REGISTER_CLASS(TPageControl) {
    // Setting this property goes through SetActivePage, so it asks no OnChanging and fires no
    // OnChange.
    published.add("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
    published.promote({"Align", "DragCursor", "DragMode", "Enabled", "Font"});
    published.add("MultiLine", &TPageControl::MultiLine, &TPageControl::SetMultiLine).Default(false);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    // Zero, the default, stands for a height taken from the font, and likewise for TabWidth a
    // width taken from the caption.
    published.add("TabHeight", &TPageControl::TabHeight, &TPageControl::SetTabHeight).Default(0);
    published.promote("TabOrder");
    published.promote("TabStop").Default(true);
    published.add("TabWidth", &TPageControl::TabWidth, &TPageControl::SetTabWidth).Default(0);
    published.promote("Visible");
    published.event("OnChange", &TPageControl::OnChange);
    published.event("OnChanging", &TPageControl::OnChanging).Type("TTabChangingEvent");
    published.promote({"OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                       "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDrag"});
}

}  // namespace tamarin
