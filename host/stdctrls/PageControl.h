#pragma once
// TPageControl and TTabSheet: a stack of pages with a strip of tabs above
// them, one page shown at a time.
//
// Pages are TTabSheet children of the page control, in page order
// (PageIndex). The active page is the only visible one, so controls on the
// other pages neither show nor take the focus. A sheet whose TabVisible is
// False has no tab and is skipped by the keyboard.
//
// The user changes pages by clicking a tab, by Left/Right while the page
// control has the focus and by Ctrl+Tab / Ctrl+Shift+Tab anywhere inside
// it; each asks OnChanging (which may refuse) and then fires OnChange.
// Setting ActivePage, ActivePageIndex or TabIndex in code fires neither.
//
// Look: tabs TabHeight high (0: the caption's height + 6) and TabWidth wide
// (0: the caption's width + 12) in a row from the left; the selected tab is
// raised two pixels and joined to the page's raised frame. When the tabs do
// not fit, MultiLine wraps them into rows (the selected tab's row next to
// the page); otherwise two small arrow buttons at the right end scroll the
// strip.
#include <vector>

#include "host/vcl/CustomControl.h"

namespace tamarin {

class TPageControl;

class TTabSheet : public TWinControl {
    TAMARIN_CLASS(TTabSheet, TWinControl)
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* value);
    // The place among the page control's pages (-1 without one); setting it
    // moves the page.
    int PageIndex() const;
    void SetPageIndex(int value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool value);
    // The index among the shown tabs; -1 when the tab is hidden.
    int TabIndex() const;

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

    void SetParentComponent(TComponent* Value) override;
    void Dispatch(TMessage& Message) override;

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
};

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TCustomControl {
    TAMARIN_CLASS(TPageControl, TCustomControl)
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    int PageCount() const { return int(FPages.size()); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int value);
    // The selected tab among the shown ones; -1 when none.
    int TabIndex() const;
    void SetTabIndex(int value);
    // The page after (or before) page whose tab shows, wrapping around;
    // nullptr when none. page nullptr starts at the ends.
    TTabSheet* FindNextPage(TTabSheet* page, bool goForward, bool checkTabVisible) const;
    // As the user would: asks OnChanging, changes, fires OnChange.
    void SelectNextPage(bool goForward);

    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool value);
    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int value);
    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int value);

    // Geometry in client coordinates: the rectangle of the shown tab with
    // index tabIndex as drawn when not selected (empty when scrolled out of
    // view), the tab at a point (-1: none), the page frame and the area the
    // pages fill.
    TRect TabRect(int tabIndex);
    int IndexOfTabAt(int x, int y);
    TRect FrameRect();
    TRect DisplayRect();
    // The scroll arrows of a single row that does not fit (empty otherwise),
    // and the first tab shown in that row.
    TRect ScrollArrowRect(bool right);
    int FirstVisibleTab() const { return FFirstTab; }
    int RowCount();

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

    void Dispatch(TMessage& Message) override;
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
    // Its pages; other controls go onto a page.
    bool AcceptsChildComponent(const TComponent& child) const override;
    void Loaded() override;
    void AlignControls(TControl* AControl, TRect& rect) override;

protected:
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    virtual bool CanChange();
    virtual void Change();

private:
    friend class TTabSheet;
    struct TTabPlace {
        TTabSheet* Page;
        TRect Rect;  // unselected rectangle; empty when scrolled out of view
    };
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    void TabsChanged();
    void ShowActivePage(TTabSheet* old);
    std::vector<TTabSheet*> ShownTabs() const;
    void Layout();
    int TabHeightNow();
    int TabWidthOf(TTabSheet* page);
    void ChangeByUser(TTabSheet* page);
    void PaintTab(const TRect& r, TTabSheet* page, bool selected);
    void PaintArrow(const TRect& r, bool right, bool enabled);

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    bool FMultiLine = false;
    int FTabHeight = 0;
    int FTabWidth = 0;
    int FFirstTab = 0;
    // Layout, rebuilt when dirty.
    bool FLayoutDirty = true;
    std::vector<TTabPlace> FPlaces;
    int FRows = 1;
    int FStripHeight = 0;
    bool FArrows = false;
};

}  // namespace tamarin
