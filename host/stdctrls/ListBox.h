#pragma once
// TCustomListBox / TListBox: a list of strings (with objects) in a sunken
// box, one or many selected, drawn by itself or by its owner (fixed or
// variable item heights), with a vertical scroll bar when the items do not
// fit and a horizontal one when ScrollWidth is wider than the box.
//
// Selection: without MultiSelect, ItemIndex is the one selected item (-1:
// none). With MultiSelect, Selected[i] holds each item's state, SelCount
// counts them and ItemIndex is the item with the focus rectangle (the
// caret); ExtendedSelect (the default) makes a click select only the item
// clicked, Ctrl+click toggle it and Shift+click select the range from the
// last anchor; without it every click toggles one item.
//
// OnClick runs when the user changes the selection (mouse: on release;
// keyboard: at once), never for changes made from code.
#include <memory>
#include <string>
#include <vector>

#include "host/core/Strings.h"
#include "host/vcl/CustomControl.h"
#include "host/vcl/OwnerDraw.h"
#include "host/vcl/ScrollBars.h"

namespace tamarin {

TAMARIN_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable)

class TCustomListBox;

// The Items of a list box: a TStrings over the box's own storage.
class TListBoxStrings : public TStrings {
    TAMARIN_CLASS(TListBoxStrings, TStrings)
public:
    explicit TListBoxStrings(TCustomListBox* box) : FBox(box) {}
    int Count() const override;
    std::string Get(int index) const override;
    TObject* GetObject(int index) const override;
    void Put(int index, const std::string& s) override;
    void PutObject(int index, TObject* obj) override;
    void Insert(int index, const std::string& s) override;
    void InsertObject(int index, const std::string& s, TObject* obj) override;
    int Add(const std::string& s) override { return AddObject(s, nullptr); }
    int AddObject(const std::string& s, TObject* obj) override;
    void Delete(int index) override;
    void Clear() override;
    void Exchange(int index1, int index2) override;
    void Move(int curIndex, int newIndex) override;

protected:
    void SetUpdateState(bool updating) override;

private:
    TCustomListBox* FBox;
};

class TCustomListBox : public TCustomControl {
    TAMARIN_CLASS(TCustomListBox, TCustomControl)
public:
    explicit TCustomListBox(TComponent* AOwner);
    ~TCustomListBox() override;

    TStrings* Items() const { return FItemsView.get(); }
    void SetItems(TStrings* value) { FItemsView->Assign(value); }
    void Clear() { FItemsView->Clear(); }

    int ItemIndex() const;
    void SetItemIndex(int value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool value) { FExtendedSelect = value; }
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    int SelCount() const;  // -1 without MultiSelect, as the classic list answers
    void ClearSelection();
    void SelectAll();

    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int value);
    // The height of every item for lbStandard (the font's text height) and
    // lbOwnerDrawFixed (the ItemHeight set); the default for
    // lbOwnerDrawVariable, whose items OnMeasureItem sizes.
    int ItemHeight() const;
    void SetItemHeight(int value);
    int FixedItemHeight() const { return FItemHeight; }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // The width in pixels the items may need; wider than the box, it gives
    // a horizontal scroll bar.
    int ScrollWidth() const { return FScrollWidth; }
    void SetScrollWidth(int value);
    int HorzOffset() const { return FHorzOffset; }

    // The item at a client point; with existing false a point below the last
    // item answers Count (the place a new item would go).
    int ItemAtPos(TPoint pos, bool existing) const;
    // The item's rectangle in client coordinates (also for items scrolled
    // out of view); empty for an index out of range.
    TRect ItemRect(int index) const;
    // The area the items are drawn in: inside the border, left of and above
    // the scroll bars.
    TRect ItemsArea() const;
    const TScrollBarPart& VertScrollBar() const { return FBars.Vert; }
    const TScrollBarPart& HorzScrollBar() const { return FBars.Horz; }
    TCanvas* Canvas() const { return TCustomControl::Canvas(); }

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    void Paint() override;
    void Resize() override;
    // Draws one item; the default calls OnDrawItem for owner-draw styles
    // that have one, and otherwise fills Rect and writes the text.
    virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
    virtual void MeasureItem(int Index, int& Height);
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    // The control's own notifications of a change made by the user.
    virtual void SelectionChangedByUser() { Click(); }
    // The frame around the items: its width and its drawing (a sunken edge
    // for bsSingle).
    virtual int BorderSize() const { return FBorderStyle == bsSingle ? 2 : 0; }
    virtual void PaintBorder(TCanvas* canvas, const TRect& client);
    // An item's object left the list: its item was deleted, the list
    // cleared or the slot given another object.
    virtual void ItemObjectReleased(TObject* /*Object*/) {}

private:
    friend class TListBoxStrings;
    struct TItem {
        std::string Text;
        TObject* Object = nullptr;
        bool Selected = false;
        int Height = 0;  // lbOwnerDrawVariable only
    };
    int SortedPlace(const std::string& s) const;
    void InsertItem(int index, const std::string& s, TObject* obj);
    void DeleteItem(int index);
    void ItemsChanged();
    void MeasureAll();
    int HeightOf(int index) const;
    int FontHeight() const;
    void UpdateScrollBars();
    int MaxTopIndex() const;
    int VisibleRows(int top) const;  // items fully inside the area from top (at least 1)
    void MakeVisible(int index);
    void PaintItem(int index);
    // Selection by the user; true when anything changed.
    bool SelectByUser(int index, TShiftState shift, bool fromMouse);
    bool SelectRange(int from, int to, bool keepOthers);
    void MoveCaretByKey(int index, TShiftState shift);
    void SetCaret(int index);
    std::vector<bool> SelectionState() const;
    void HandleMouseDown(TMessage& m);
    void HandleMouseMove(TMessage& m);
    void HandleMouseUp(TMessage& m);

    std::unique_ptr<TListBoxStrings> FItemsView;
    std::vector<TItem> FItems;
    int FItemIndex = -1;  // without MultiSelect
    int FCaret = -1;
    int FAnchor = -1;
    int FTopIndex = 0;
    int FItemHeight = 16;
    int FScrollWidth = 0;
    int FHorzOffset = 0;
    int FUpdating = 0;
    mutable int FFontHeight = 0;  // 0: not measured since the last font change
    bool FMultiSelect = false;
    bool FExtendedSelect = true;
    bool FSorted = false;
    TListBoxStyle FStyle = lbStandard;
    TBorderStyle FBorderStyle = bsSingle;
    TScrollBarPair FBars;
    bool FSelecting = false;  // the left button went down on the items
    std::vector<bool> FSelectionAtPress;
    int FCaretAtPress = -1;
};

class TListBox : public TCustomListBox {
    TAMARIN_CLASS(TListBox, TCustomListBox)
public:
    using TCustomListBox::TCustomListBox;
};

}  // namespace tamarin
