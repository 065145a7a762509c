#include "host/stdctrls/ListBox.h"

#include "host/core/FormFiles.h"
#include "tests/support/CodeHandlers.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

class ListBoxTest : public FormTest {
protected:
    TListBox* FList = nullptr;

    void SetUp() override {
        FormTest::SetUp();
        FList = Put<TListBox>("List", 10, 10, 120, 100);
        for (const char* s : {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel", "India",
                              "Juliet", "Kilo", "Lima"})
            FList->Items()->Add(s);
        FList->OnClick = [this](TObject*) { FLog.push_back("Click:" + std::to_string(FList->ItemIndex())); };
        FList->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            FLog.push_back("MouseDown:" + std::to_string(FList->ItemIndex()));
        };
        FList->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { FLog.push_back("MouseUp"); };
        ShowForm();
    }
    // A point in the middle of item i's row (the item must be in view).
    TPoint Mid(int i) const {
        TRect r = FList->ItemRect(i);
        return {r.Left + 20, (r.Top + r.Bottom) / 2};
    }
    void ClickItem(int i, UINT modifier = 0) {
        if (modifier) InjectKeyDown(modifier);
        TPoint p = Mid(i);
        ClickAt(FList, p.x, p.y);
        if (modifier) InjectKeyUp(modifier);
        Pump();
        FClock.Advance(1000);  // no double clicks between separate clicks
    }
    std::uint32_t Pixel(int x, int y) { return Px(FList, x, y); }
};

TEST_F(ListBoxTest, ClicksAndKeysChangeItemIndexAndClickOnlyOnUserChanges) {
    EXPECT_EQ(FList->ItemIndex(), -1);
    ClickItem(2);
    // The selection is made before OnMouseDown; OnClick comes with the release.
    EXPECT_EQ(FLog, (Strings{"MouseDown:2", "Click:2", "MouseUp"}));
    EXPECT_TRUE(FList->Focused());
    FLog.clear();
    ClickItem(2);  // no change, no click
    EXPECT_EQ(FLog, (Strings{"MouseDown:2", "MouseUp"}));

    FLog.clear();
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_UP);
    Key(VK_END);
    Key(VK_HOME);
    Key(VK_HOME);  // already there
    EXPECT_EQ(FLog, (Strings{"Click:3", "Click:4", "Click:3", "Click:11", "Click:0"}));

    FLog.clear();
    Key('G');  // type-ahead: the first item starting with g
    EXPECT_EQ(FList->ItemIndex(), 6);
    Key(VK_NEXT);
    EXPECT_GT(FList->ItemIndex(), 6);
    EXPECT_GE(FList->ItemIndex(), FList->TopIndex());
    FList->SetItemIndex(1);  // from code: no OnClick
    EXPECT_EQ(FLog.size(), 2u);
    EXPECT_EQ(FList->TopIndex(), 1);  // brought into view

    // Deleting the selected item clears the selection; inserting above moves it.
    FList->SetItemIndex(5);
    FList->Items()->Insert(0, "Zulu");
    EXPECT_EQ(FList->ItemIndex(), 6);
    FList->Items()->Delete(6);
    EXPECT_EQ(FList->ItemIndex(), -1);
}

TEST_F(ListBoxTest, DoubleClickAfterTheSelection) {
    TPoint p = Mid(1);
    ClickAt(FList, p.x, p.y);
    FLog.clear();
    ClickAt(FList, p.x, p.y);
    Strings events;
    FList->OnDblClick = [&](TObject*) { events.push_back("dbl:" + std::to_string(FList->ItemIndex())); };
    FClock.Advance(1000);
    ClickAt(FList, Mid(3).x, Mid(3).y);
    ClickAt(FList, Mid(3).x, Mid(3).y);
    EXPECT_EQ(events, Strings{"dbl:3"});
}

TEST_F(ListBoxTest, MultiSelectWithShiftAndCtrlAndToggling) {
    FList->SetMultiSelect(true);
    EXPECT_EQ(FList->SelCount(), 0);
    ClickItem(1);
    ClickItem(4, VK_SHIFT);
    EXPECT_EQ(FList->SelCount(), 4);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FList->Selected(i), i >= 1 && i <= 4) << i;
    ClickItem(2, VK_CONTROL);
    EXPECT_EQ(FList->SelCount(), 3);
    EXPECT_FALSE(FList->Selected(2));
    EXPECT_EQ(FList->ItemIndex(), 2);  // the caret
    // Shift+Down extends from the anchor (2) to 3, replacing the rest.
    InjectKeyDown(VK_SHIFT);
    Key(VK_DOWN);
    InjectKeyUp(VK_SHIFT);
    Pump();
    EXPECT_EQ(FList->SelCount(), 2);
    EXPECT_TRUE(FList->Selected(2) && FList->Selected(3));
    ClickItem(0);  // a plain click selects only that one
    EXPECT_EQ(FList->SelCount(), 1);
    // Every click and the key changed the selection: five OnClicks.
    EXPECT_EQ(std::count_if(FLog.begin(), FLog.end(), [](auto& e) { return e.starts_with("Click"); }), 5);
    FLog.clear();

    // Without ExtendedSelect every click toggles one item; Space toggles the caret.
    FList->SetExtendedSelect(false);
    ClickItem(3);
    ClickItem(5);
    ClickItem(3);
    EXPECT_EQ(FList->SelCount(), 2);
    EXPECT_TRUE(FList->Selected(0) && FList->Selected(5));
    Key(VK_DOWN);  // caret only
    EXPECT_EQ(FList->SelCount(), 2);
    Key(VK_SPACE);
    EXPECT_TRUE(FList->Selected(4));
    EXPECT_THROW(FList->Selected(99), EListError);
}

TEST_F(ListBoxTest, StandardLookSelectionFocusAndBorder) {
    FList->SetItemIndex(1);
    FList->SetFocus();
    Pump();
    const TRect r1 = FList->ItemRect(1);
    const int h = FList->ItemHeight();
    EXPECT_EQ(r1, (TRect{2, 2 + h, 2 + 120 - 4 - 16, 2 + 2 * h}));  // 12 items do not fit: a bar on the right
    EXPECT_EQ(Pixel(r1.Right - 3, r1.Top + 2), Rgb(clHighlight));
    EXPECT_EQ(Pixel(r1.Right - 3, r1.Top + h + 2), Rgb(clWindow));
    // The focus rectangle inverts every other outline pixel of the focused item.
    const bool even = (10 + r1.Left + 10 + r1.Top) % 2 == 0;
    const std::uint32_t corner = Pixel(r1.Left, r1.Top);
    EXPECT_EQ(corner, even ? (~Rgb(clHighlight) & 0xFFFFFF) : Rgb(clHighlight));
    // Sunken edge: shadow at the top-left, highlight at the bottom-right.
    EXPECT_EQ(Pixel(0, 0), Rgb(clBtnShadow));
    EXPECT_EQ(Pixel(119, 99), Rgb(clBtnHighlight));
    // The bar's arrow button face and its black glyph.
    const TRect up = FList->VertScrollBar().ArrowRect(true);
    EXPECT_EQ(Pixel(up.Left + 3, up.Top + 3), Rgb(clBtnFace));
    bool glyph = false;
    for (int y = up.Top; y < up.Bottom; ++y)
        for (int x = up.Left; x < up.Right; ++x) glyph = glyph || Pixel(x, y) == Rgb(clBtnText);
    EXPECT_TRUE(glyph);
    // Some text pixel of the selected item is drawn in the highlight text colour.
    bool text = false;
    for (int y = r1.Top; y < r1.Bottom; ++y)
        for (int x = r1.Left + 2; x < r1.Left + 30; ++x) text = text || Pixel(x, y) == Rgb(clHighlightText);
    EXPECT_TRUE(text);
}

TEST_F(ListBoxTest, OwnerDrawGetsRectsAndStatesAndTheFocusRectangleComesAfter) {
    FList->Items()->SetText("One\nTwo\nThree\nFour\n");
    FList->SetStyle(lbOwnerDrawFixed);
    FList->SetItemHeight(20);
    struct TCall {
        int index;
        TRect rect;
        TOwnerDrawState state;
    };
    std::vector<TCall> calls;
    TColor brushOfSelected = clNone;
    FList->OnDrawItem = [&](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
        EXPECT_EQ(c, FList);
        calls.push_back({i, r, s});
        if (s.Contains(odSelected)) brushOfSelected = FList->Canvas()->Brush()->Color();
        FList->Canvas()->Brush()->SetColor(clLime);
        FList->Canvas()->FillRect(r);
    };
    FList->SetItemIndex(2);
    FList->SetFocus();
    Pump();
    ASSERT_EQ(calls.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].index, i);
        EXPECT_EQ(calls[i].rect, (TRect{2, 2 + 20 * i, 118, 22 + 20 * i})) << i;  // four fit: no bar
        EXPECT_EQ(calls[i].state.Contains(odSelected), i == 2) << i;
        EXPECT_EQ(calls[i].state.Contains(odFocused), i == 2) << i;
    }
    EXPECT_EQ(brushOfSelected, clHighlight);
    // The handler painted lime; the focus rectangle then inverted the item's outline.
    const std::uint32_t lime = Rgb(clLime), inverted = ~lime & 0xFFFFFF;
    int invertedOnOutline = 0;
    for (int x = 2; x < 118; ++x) invertedOnOutline += Pixel(x, 42) == inverted;
    EXPECT_EQ(invertedOnOutline, 58);
    EXPECT_EQ(Pixel(50, 30), lime);  // inside item 1, no outline
    EXPECT_EQ(Pixel(50, 95), Rgb(clWindow));  // below the items

    // Variable heights come from OnMeasureItem.
    FList->OnMeasureItem = [](TWinControl*, int i, int& h) { h = 10 + 5 * i; };
    FList->SetStyle(lbOwnerDrawVariable);
    EXPECT_EQ(FList->ItemRect(0), (TRect{2, 2, 118, 12}));
    EXPECT_EQ(FList->ItemRect(2), (TRect{2, 27, 118, 47}));
    EXPECT_EQ(FList->ItemAtPos({5, 26}, true), 1);
    EXPECT_EQ(FList->ItemAtPos({5, 27}, true), 2);
    EXPECT_EQ(FList->ItemAtPos({5, 90}, true), -1);
    EXPECT_EQ(FList->ItemAtPos({5, 90}, false), 4);
    EXPECT_EQ(FList->ItemAtPos({-5, 20}, false), -1);
    EXPECT_EQ(FList->ItemRect(9), TRect{});
}

TEST_F(ListBoxTest, ScrollingByTheBarTheWheelAndDragging) {
    const TScrollBarPart& bar = FList->VertScrollBar();
    ASSERT_TRUE(bar.Visible());
    const int rows = (100 - 4) / FList->ItemHeight();
    EXPECT_EQ(bar.Max(), 12 - rows);
    const TRect down = bar.ArrowRect(false);
    ClickAt(FList, down.Left + 5, down.Top + 5);
    EXPECT_EQ(FList->TopIndex(), 1);
    EXPECT_EQ(FList->ItemAtPos({10, 3}, true), 1);
    EXPECT_EQ(FList->ItemRect(0).Bottom, 2);  // scrolled above the area

    // Holding the arrow repeats after the first delay.
    Press(FList, down.Left + 5, down.Top + 5);
    EXPECT_EQ(FList->TopIndex(), 2);
    FClock.Advance(450);
    Pump();
    EXPECT_EQ(FList->TopIndex(), 3);
    Release(FList, down.Left + 5, down.Top + 5);
    FClock.Advance(500);
    Pump();
    EXPECT_EQ(FList->TopIndex(), std::min(3, bar.Max()));

    FList->SetTopIndex(0);
    TPoint p = At(FList, 40, 40);
    FList->SetFocus();
    InjectMouseWheel(-WHEEL_DELTA, p.x, p.y);
    Pump();
    EXPECT_EQ(FList->TopIndex(), std::min(3, bar.Max()));
    InjectMouseWheel(WHEEL_DELTA * 2, p.x, p.y);
    Pump();
    EXPECT_EQ(FList->TopIndex(), 0);

    // Page on the track below the thumb, then drag the thumb to the end.
    const TRect thumb = bar.ThumbRect();
    ClickAt(FList, thumb.Left + 5, thumb.Bottom + 2);
    EXPECT_EQ(FList->TopIndex(), std::min(rows, bar.Max()));
    const TRect t2 = bar.ThumbRect();
    Press(FList, t2.Left + 5, t2.Top + 2);
    MoveTo(FList, t2.Left + 5, 300);
    Release(FList, t2.Left + 5, 300);
    EXPECT_EQ(FList->TopIndex(), bar.Max());
    EXPECT_EQ(bar.ThumbRect().Bottom, bar.TrackRect().Bottom);
    // The last item now ends inside the area.
    EXPECT_LE(FList->ItemRect(11).Bottom, FList->ItemsArea().Bottom);
    for (auto& e : FLog) EXPECT_FALSE(e.starts_with("Click")) << e;  // scrolling selects nothing
}

TEST_F(ListBoxTest, HorizontalExtentGivesAHorizontalBar) {
    EXPECT_FALSE(FList->HorzScrollBar().Visible());
    FList->SetScrollWidth(300);
    ASSERT_TRUE(FList->HorzScrollBar().Visible());
    const TRect right = FList->HorzScrollBar().ArrowRect(false);
    ClickAt(FList, right.Left + 5, right.Top + 5);
    EXPECT_EQ(FList->HorzOffset(), 8);
    EXPECT_EQ(FList->ItemRect(0).Left, 2 - 8);
    EXPECT_EQ(FList->ItemRect(0).Right - FList->ItemRect(0).Left, 300);
}

TEST_F(ListBoxTest, SortedItemsKeepObjectsAndFormFilesRoundTrip) {
    TObject marker;
    FList->Items()->Clear();
    FList->Items()->AddObject("pear", &marker);
    FList->Items()->Add("Apple");
    FList->SetItemIndex(0);
    FList->SetSorted(true);
    EXPECT_EQ(FList->Items()->ToVector(), (Strings{"Apple", "pear"}));
    EXPECT_EQ(FList->Items()->Objects(1), &marker);
    EXPECT_EQ(FList->ItemIndex(), 1);  // followed its item
    FList->Items()->Add("banana");
    EXPECT_EQ(FList->Items()->ToVector(), (Strings{"Apple", "banana", "pear"}));

    FList->SetMultiSelect(true);
    FList->SetStyle(lbOwnerDrawFixed);
    FList->SetItemHeight(18);
    FList->SetBorderStyle(bsNone);
    ClearHandlersAssignedInCode(*FForm);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("    Items.Strings = (\n      'Apple'\n      'banana'\n      'pear')\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("    Sorted = True\n"), std::string::npos);
    EXPECT_EQ(text.find("TabStop"), std::string::npos);  // the default True is not written
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* list = dynamic_cast<TListBox*>(again->FindComponent("List"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Items()->ToVector(), (Strings{"Apple", "banana", "pear"}));
    EXPECT_TRUE(list->MultiSelect() && list->Sorted());
    EXPECT_EQ(list->Style(), lbOwnerDrawFixed);
    EXPECT_EQ(list->ItemHeight(), 18);
    EXPECT_EQ(list->BorderStyle(), bsNone);
    EXPECT_EQ(WriteComponentText(*again), text);
}

}  // namespace
}  // namespace tamarin::testing
