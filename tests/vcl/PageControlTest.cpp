#include "host/stdctrls/PageControl.h"

#include "host/core/FormFiles.h"
#include "host/stdctrls/StdButtons.h"
#include "tests/support/CodeHandlers.h"
#include "tests/support/FormFixture.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/SamePixels.h"
#include "tests/vcl/TestControls.h"

namespace tamarin::testing {
namespace {

// Three sheets, each with a focusable box on it; the log shows the page
// control's events with the active page index at the time.
class PageControlTest : public FormTest {
protected:
    PageControlTest() : FormTest(320, 240) {}
    TPageControl* FPages = nullptr;
    TTabSheet* FSheet[3] = {};
    TTestBox* FBox[3] = {};
    bool FAllow = true;

    void SetUp() override {
        FormTest::SetUp();
        FForm->SetColor(clBtnFace);
        FPages = Put<TPageControl>("Pages", 10, 10, 240, 160);
        const char* captions[] = {"&First", "Second", "Third"};
        for (int i = 0; i < 3; ++i) {
            FSheet[i] = new TTabSheet(FForm);
            FSheet[i]->SetName("Sheet" + std::to_string(i + 1));
            FSheet[i]->SetCaption(captions[i]);
            FSheet[i]->SetPageControl(FPages);
            FBox[i] = Add<TTestBox>(FSheet[i], "Box" + std::to_string(i + 1), 10, 10, 60, 30);
        }
        FPages->OnChanging = [this](TObject*, bool& allow) {
            FLog.push_back("Changing:" + std::to_string(FPages->ActivePageIndex()));
            allow = FAllow;
        };
        FPages->OnChange = [this](TObject*) { FLog.push_back("Change:" + std::to_string(FPages->ActivePageIndex())); };
        ShowForm();
    }
    TPoint TabCenter(int tab) {
        TRect r = FPages->TabRect(tab);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void ClickTab(int tab) {
        TPoint p = TabCenter(tab);
        ClickAt(FPages, p.x, p.y);
    }
    void CtrlTab(bool shift) {
        InjectKeyDown(VK_CONTROL);
        if (shift) InjectKeyDown(VK_SHIFT);
        Key(VK_TAB);
        if (shift) InjectKeyUp(VK_SHIFT);
        InjectKeyUp(VK_CONTROL);
        Pump();
    }
};

TEST_F(PageControlTest, ClickingATabAsksThenChangesAndARefusalStays) {
    EXPECT_EQ(FPages->PageCount(), 3);
    EXPECT_EQ(FPages->ActivePage(), FSheet[0]);  // the first page added
    ClickTab(2);
    EXPECT_EQ(FLog, (Strings{"Changing:0", "Change:2"}));
    EXPECT_EQ(FPages->ActivePage(), FSheet[2]);
    EXPECT_TRUE(FPages->Focused());
    EXPECT_TRUE(FSheet[2]->Visible());
    EXPECT_FALSE(FSheet[0]->Visible());

    FLog.clear();
    FAllow = false;
    ClickTab(1);
    EXPECT_EQ(FLog, (Strings{"Changing:2"}));
    EXPECT_EQ(FPages->ActivePageIndex(), 2);
    ClickTab(2);  // the selected tab: nothing to ask
    EXPECT_EQ(FLog, (Strings{"Changing:2"}));

    // In code: no events.
    FLog.clear();
    FPages->SetActivePageIndex(1);
    FPages->SetTabIndex(0);
    EXPECT_EQ(FPages->ActivePage(), FSheet[0]);
    EXPECT_TRUE(FLog.empty());
}

TEST_F(PageControlTest, KeyboardCyclesThePagesAndSkipsHiddenTabs) {
    FPages->SetFocus();
    Key(VK_RIGHT);
    EXPECT_EQ(FPages->ActivePageIndex(), 1);
    Key(VK_LEFT);
    Key(VK_LEFT);  // no wrapping with the arrows
    EXPECT_EQ(FPages->ActivePageIndex(), 0);
    EXPECT_EQ(FLog, (Strings{"Changing:0", "Change:1", "Changing:1", "Change:0"}));

    // Ctrl+Tab works from a control on the page too, and wraps.
    FBox[0]->SetFocus();
    FSheet[1]->SetTabVisible(false);
    EXPECT_EQ(FSheet[1]->TabIndex(), -1);
    EXPECT_EQ(FSheet[2]->TabIndex(), 1);
    CtrlTab(false);
    EXPECT_EQ(FPages->ActivePage(), FSheet[2]);
    // The focus left the page that went away for the new page's control.
    EXPECT_TRUE(FBox[2]->Focused());
    CtrlTab(false);
    EXPECT_EQ(FPages->ActivePage(), FSheet[0]);
    CtrlTab(true);
    EXPECT_EQ(FPages->ActivePage(), FSheet[2]);
    // The accelerator of "&First" picks its tab.
    InjectKeyDown(VK_MENU);
    Key('F');
    InjectKeyUp(VK_MENU);
    Pump();
    EXPECT_EQ(FPages->ActivePage(), FSheet[0]);
}

TEST_F(PageControlTest, ControlsOnHiddenPagesNeitherShowNorTakeTheFocus) {
    EXPECT_TRUE(FBox[0]->Showing());
    EXPECT_FALSE(FBox[1]->Showing());
    EXPECT_FALSE(FBox[1]->CanFocus());
    FBox[0]->SetFocus();
    Key(VK_TAB);  // the tab order passes over the hidden pages' boxes
    EXPECT_FALSE(FBox[1]->Focused());
    EXPECT_FALSE(FBox[2]->Focused());
    // The pages fill the area inside the frame.
    const TRect d = FPages->DisplayRect();
    EXPECT_EQ(FSheet[0]->BoundsRect(), d);
    EXPECT_EQ(d.Left, 4);
    EXPECT_EQ(d.Right, 236);
    EXPECT_EQ(d.Bottom, 156);
}

TEST_F(PageControlTest, SelectedTabIsRaisedAndJoinedToTheFrame) {
    FPages->SetActivePageIndex(1);
    Pump();
    TSurface s = CaptureWindowPixels(FPages->Handle(), false);
    const TRect sel = FPages->TabRect(1), other = FPages->TabRect(0);
    const int frameTop = FPages->FrameRect().Top;
    ASSERT_EQ(sel.Bottom, frameTop);
    const int selMid = (sel.Left + sel.Right) / 2, otherMid = (other.Left + other.Right) / 2;
    // Top edges: the selected tab two pixels higher.
    EXPECT_EQ(s.At(selMid, sel.Top - 2), Rgb(clBtnHighlight));
    EXPECT_EQ(s.At(otherMid, other.Top), Rgb(clBtnHighlight));
    EXPECT_EQ(s.At(otherMid, other.Top - 2), Rgb(clBtnFace));
    // Wider by two pixels each side: its left edge stands over the neighbour's right.
    EXPECT_EQ(s.At(sel.Left - 2, frameTop - 4), Rgb(clBtnHighlight));
    // The frame's top line is open under the selected tab only.
    EXPECT_EQ(s.At(selMid, frameTop), Rgb(clBtnFace));
    EXPECT_EQ(s.At(otherMid, frameTop), Rgb(clBtnHighlight));
    // The frame's far edges are dark.
    EXPECT_EQ(s.At(239, 100), Rgb(cl3DDkShadow));
    EXPECT_EQ(s.At(100, 159), Rgb(cl3DDkShadow));
    // A caption's text is drawn in the tab.
    TPixelProbe probe(FForm);
    EXPECT_TRUE(probe.Ink({10 + other.Left + 2, 10 + other.Top + 2, 10 + other.Right - 2, 10 + other.Bottom - 1},
                          clBtnFace));
}

// The page control paints its whole frame when the focus leaves it; every
// control on the page, also those inside a control of the page, must paint
// again after it.
TEST_F(PageControlTest, ControlsOnThePageShowWholeAfterTheFocusLeavesThePageControl) {
    auto* group = Add<TRadioGroup>(FSheet[0], "Group", 80, 10, 120, 90);
    group->SetCaption("Style");
    for (const char* item : {"Empty", "Text", "Bitmap"}) group->Items()->Add(item);
    auto* button = Add<TButton>(FSheet[0], "Button", 10, 60, 60, 24);
    button->SetCaption("Add");
    Pump();
    ClickTab(0);
    ASSERT_TRUE(FPages->Focused());
    ClickAt(button, 30, 12);
    ASSERT_TRUE(button->Focused());
    const TSurface shown = FBackend.CaptureForm(FForm);
    RedrawWindow(FForm->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(SamePixels(shown, FBackend.CaptureForm(FForm)));
}

TEST_F(PageControlTest, TabsThatDoNotFitScrollOrWrap) {
    FPages->SetTabWidth(90);  // 270 pixels of tabs in 240
    ASSERT_NE(FPages->ScrollArrowRect(true).Right, 0);
    EXPECT_EQ(FPages->TabRect(2).Right, 0);  // out of view
    TRect right = FPages->ScrollArrowRect(true);
    ClickAt(FPages, (right.Left + right.Right) / 2, (right.Top + right.Bottom) / 2);
    EXPECT_EQ(FPages->FirstVisibleTab(), 1);
    EXPECT_EQ(FPages->TabRect(0).Right, 0);
    EXPECT_GT(FPages->TabRect(2).Right, 0);
    EXPECT_TRUE(FLog.empty());  // scrolling the strip changes no page
    // Selecting a tab out of view brings it into the strip.
    FPages->SetActivePageIndex(1);
    FPages->SetActivePageIndex(0);
    EXPECT_EQ(FPages->FirstVisibleTab(), 0);
    FPages->SetFocus();
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    EXPECT_EQ(FPages->ActivePageIndex(), 2);
    EXPECT_GT(FPages->TabRect(2).Right, 0);
    EXPECT_EQ(FPages->FirstVisibleTab(), 1);
    FPages->SetActivePageIndex(0);
    FLog.clear();

    const int oneRowTop = FPages->DisplayRect().Top;
    FPages->SetMultiLine(true);
    EXPECT_EQ(FPages->RowCount(), 2);
    EXPECT_EQ(FPages->ScrollArrowRect(true).Right, 0);
    EXPECT_GT(FPages->DisplayRect().Top, oneRowTop);
    // The selected tab's row lies next to the page.
    EXPECT_EQ(FPages->TabRect(0).Bottom, FPages->FrameRect().Top);
    ClickTab(2);
    EXPECT_EQ(FPages->ActivePageIndex(), 2);
    EXPECT_EQ(FPages->TabRect(2).Bottom, FPages->FrameRect().Top);
}

TEST_F(PageControlTest, FreeingAndReorderingSheets) {
    FSheet[2]->SetPageIndex(0);
    EXPECT_EQ(FPages->Pages(0), FSheet[2]);
    EXPECT_EQ(FSheet[0]->PageIndex(), 1);
    EXPECT_EQ(FPages->ActivePage(), FSheet[0]);

    // Hiding the active page's tab hands over to the next page with a tab.
    FSheet[0]->SetTabVisible(false);
    EXPECT_EQ(FPages->ActivePage(), FSheet[1]);
    FSheet[0]->SetTabVisible(true);
    FPages->SetActivePage(FSheet[0]);

    delete FSheet[0];  // the active one: its right-hand neighbour takes over
    EXPECT_EQ(FPages->PageCount(), 2);
    EXPECT_EQ(FPages->ActivePage(), FSheet[1]);
    EXPECT_TRUE(FSheet[1]->Visible());
    delete FSheet[1];  // the last one: wraps to the first
    EXPECT_EQ(FPages->ActivePage(), FSheet[2]);
    delete FSheet[2];
    EXPECT_EQ(FPages->ActivePage(), nullptr);
    EXPECT_EQ(FPages->TabIndex(), -1);
    EXPECT_THROW(FPages->Pages(0), EListError);
    Pump();
    EXPECT_TRUE(FLog.empty());
}

TEST_F(PageControlTest, FormFileKeepsPagesTheirControlsAndTheActivePage) {
    FPages->SetActivePage(FSheet[1]);
    FSheet[2]->SetTabVisible(false);
    FPages->SetTabHeight(22);
    ClearHandlersAssignedInCode(*FForm);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("ActivePage = Sheet2"), std::string::npos);
    EXPECT_NE(text.find("object Sheet1: TTabSheet"), std::string::npos);
    EXPECT_EQ(text.find("PageIndex"), std::string::npos);

    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* pages = static_cast<TPageControl*>(again->FindComponent("Pages"));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->Pages(1)->Name(), "Sheet2");
    EXPECT_EQ(pages->ActivePage(), pages->Pages(1));
    EXPECT_TRUE(pages->Pages(1)->Visible());
    EXPECT_FALSE(pages->Pages(0)->Visible());
    EXPECT_FALSE(pages->Pages(2)->TabVisible());
    EXPECT_EQ(pages->Pages(0)->Caption(), "&First");
    EXPECT_EQ(static_cast<TControl*>(again->FindComponent("Box3"))->Parent(), pages->Pages(2));
    EXPECT_EQ(WriteComponentText(*again), text);
}

}  // namespace
}  // namespace tamarin::testing
