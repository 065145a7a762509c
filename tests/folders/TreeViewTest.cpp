// The tree view as a user drives it: mouse and keys through the headless
// backend, events in order, scrolling, pixels of lines and buttons, and the
// items through a form file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/core/Exceptions.h"
#include "host/core/FormFiles.h"
#include "host/stdctrls/TreeView.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// Puts a tree with two top nodes and three children on a form and drives it through the headless
// backend or its own methods. Clicks are aimed with the rectangles the tree reports, so hit
// testing, layout and drawing have to agree. The handlers log each event with its node's text in
// FLog, and tests that replace a handler do their own logging or none. Pixel tests call ShowForm
// first, and Pump after a change made in code, so that the new state is painted before it is read.
// The last tests load the nodes from text lines, including malformed and very deep ones.
class TreeViewTest : public FormTest {
protected:
    // The nodes are added before the handlers are set, so building the tree leaves nothing in the
    // log. Both top nodes start closed and nothing is selected.
    TreeViewTest() : FormTest(300, 240) {
        FTree = Put<TTreeView>("Tree1", 10, 10, 200, 150);
        TTreeNodes* items = FTree->Items();
        FFruit = items->Add(nullptr, "Fruit");
        FApple = items->AddChild(FFruit, "Apple");
        FPear = items->AddChild(FFruit, "Pear");
        FVeg = items->Add(nullptr, "Vegetables");
        FLeek = items->AddChild(FVeg, "Leek");
        FTree->OnChanging = [this](TObject*, TTreeNode* n, bool& allow) {
            FLog.push_back("changing " + Name(n));
            // Refuses the one node a test has put into FRefuse. While that is null, every real
            // node is allowed.
            allow = FRefuse != n;
        };
        FTree->OnChange = [this](TObject*, TTreeNode* n) { FLog.push_back("change " + Name(n)); };
        FTree->OnExpanding = [this](TObject*, TTreeNode* n, bool&) { FLog.push_back("expanding " + Name(n)); };
        FTree->OnExpanded = [this](TObject*, TTreeNode* n) { FLog.push_back("expanded " + Name(n)); };
        FTree->OnCollapsing = [this](TObject*, TTreeNode* n, bool&) { FLog.push_back("collapsing " + Name(n)); };
        FTree->OnCollapsed = [this](TObject*, TTreeNode* n) { FLog.push_back("collapsed " + Name(n)); };
    }
    static std::string Name(TTreeNode* n) { return n ? n->Text() : "nil"; }
    // The centre of a node's label, in the tree's client coordinates.
    TPoint LabelOf(TTreeNode* n) const {
        const TRect r = n->DisplayRect(true);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The box's centre lies 4 pixels in from its top left corner.
    TPoint ButtonOf(TTreeNode* n) const {
        const TRect r = FTree->ButtonRect(n);
        return {r.Left + 4, r.Top + 4};
    }
    // The label's place is asked for at the moment of the click, since opening or closing a node
    // moves the rows below it.
    void ClickNode(TTreeNode* n) {
        const TPoint p = LabelOf(n);
        FBackend.Click({FTree, p.x, p.y});
    }
    void ClickButton(TTreeNode* n) {
        const TPoint p = ButtonOf(n);
        FBackend.Click({FTree, p.x, p.y});
    }
    std::uint32_t TreePx(int x, int y) const { return Px(FTree, x, y); }

    TTreeView* FTree;
    TTreeNode *FFruit, *FApple, *FPear, *FVeg, *FLeek;
    TTreeNode* FRefuse = nullptr;
};

TEST_F(TreeViewTest, ButtonClicksExpandAndCollapseWithoutSelecting) {
    ShowForm();
    EXPECT_EQ(FTree->GetNodeAt(LabelOf(FVeg).x, LabelOf(FVeg).y), FVeg);
    ClickButton(FFruit);
    EXPECT_TRUE(FFruit->Expanded());
    // Vegetables has moved down by two rows. Its label is looked up afresh, and the hit test has
    // to find it at the new place.
    EXPECT_EQ(FTree->GetNodeAt(LabelOf(FVeg).x, LabelOf(FVeg).y), FVeg);
    EXPECT_EQ(FFruit->DisplayRect(false).Bottom, FApple->DisplayRect(false).Top);
    EXPECT_EQ(FPear->GetNextVisible(), FVeg);
    ClickButton(FFruit);
    EXPECT_FALSE(FFruit->Expanded());
    // A node under a closed parent takes no room and reports an empty rectangle.
    EXPECT_TRUE(IsRectEmpty(FApple->DisplayRect(false)));
    EXPECT_EQ(FTree->Selected(), nullptr);
    EXPECT_EQ(FLog, (Strings{"expanding Fruit", "expanded Fruit", "collapsing Fruit", "collapsed Fruit"}));
}

TEST_F(TreeViewTest, ClickSelectsAndDoubleClickToggles) {
    ShowForm();
    ClickNode(FVeg);
    EXPECT_EQ(FTree->Selected(), FVeg);
    EXPECT_TRUE(FTree->Focused());
    FLog.clear();
    const TPoint p = LabelOf(FVeg);
    FBackend.DoubleClick({FTree, p.x, p.y});
    EXPECT_TRUE(FVeg->Expanded());
    // The node was already selected, so the double click logs the opening and no change of
    // selection.
    EXPECT_EQ(FLog, (Strings{"expanding Vegetables", "expanded Vegetables"}));
}

TEST_F(TreeViewTest, KeysWalkTheRowsAndOpenAndCloseNodes) {
    ShowForm();
    ClickNode(FFruit);
    FLog.clear();
    struct TStep {
        const char* key;
        TTreeNode* selected;
        bool fruitOpen;
    };
    // Right opens a closed node, and only the next Right goes to its first child. Left mirrors
    // this: from Pear it goes to the parent, and only then does it close Fruit. With Fruit closed,
    // End lands on Vegetables, the last row showing.
    const TStep steps[] = {
        {"Right", FFruit, true},       // expands
        {"Right", FApple, true},       // to the first child
        {"Down", FPear, true},         //
        {"Down", FVeg, true},          //
        {"Up", FPear, true},           //
        {"Left", FFruit, true},        // to the parent
        {"Left", FFruit, false},       // collapses
        {"End", FVeg, false},          //
        {"Home", FFruit, false},       //
    };
    for (const TStep& s : steps) {
        FBackend.Keys(s.key);
        EXPECT_EQ(FTree->Selected(), s.selected) << s.key;
        EXPECT_EQ(FFruit->Expanded(), s.fruitOpen) << s.key;
    }
    // The typed characters and the numeric keypad's key codes arrive as different messages, so
    // both ways are tried.
    FBackend.Type("+");
    EXPECT_TRUE(FFruit->Expanded());
    FBackend.Type("-");
    EXPECT_FALSE(FFruit->Expanded());
    FBackend.Key(VK_ADD);
    EXPECT_TRUE(FFruit->Expanded());
    FBackend.Key(VK_SUBTRACT);
    EXPECT_FALSE(FFruit->Expanded());
    EXPECT_EQ(FLog[0], "expanding Fruit");
    // The first Right logged "expanding" and "expanded" at 0 and 1, so the move to Apple starts at
    // 2.
    EXPECT_EQ(FLog[2], "changing Apple");
    EXPECT_EQ(FLog[3], "change Apple");
}

TEST_F(TreeViewTest, ChangingMayRefuseAndCollapsingHandsTheSelectionUp) {
    ShowForm();
    FFruit->Expand(false);
    FRefuse = FPear;
    ClickNode(FPear);
    // The refused click leaves the selection as it was, which is none.
    EXPECT_EQ(FTree->Selected(), nullptr);
    ClickNode(FApple);
    EXPECT_EQ(FTree->Selected(), FApple);
    FLog.clear();
    ClickButton(FFruit);
    EXPECT_EQ(FTree->Selected(), FFruit);
    // Closing Fruit would hide the selected Apple, so the selection goes up to Fruit between the
    // two collapse events. OnChanging is not asked, so this move cannot be refused.
    EXPECT_EQ(FLog, (Strings{"collapsing Fruit", "change Fruit", "collapsed Fruit"}));
    FTree->OnCollapsing = [](TObject*, TTreeNode*, bool& allow) { allow = false; };
    FTree->OnExpanding = [](TObject*, TTreeNode*, bool& allow) { allow = false; };
    FBackend.Keys("Right");
    EXPECT_FALSE(FFruit->Expanded());
}

TEST_F(TreeViewTest, NodeFilledOnExpandingAndOneThatStaysEmptyLosesItsButton) {
    TTreeNode* lazy = FTree->Items()->Add(nullptr, "Lazy");
    // Gives the node a button although it has no children yet, so that they can be added when it
    // is opened.
    lazy->SetHasChildren(true);
    TTreeNode* empty = FTree->Items()->Add(nullptr, "Empty");
    empty->SetHasChildren(true);
    FTree->OnExpanding = [&](TObject*, TTreeNode* n, bool&) {
        // The count is checked so that opening the node again would not add a second child.
        if (n == lazy && n->Count() == 0) FTree->Items()->AddChild(n, "Filled");
    };
    ShowForm();
    EXPECT_FALSE(IsRectEmpty(FTree->ButtonRect(empty)));
    ClickButton(lazy);
    EXPECT_TRUE(lazy->Expanded());
    EXPECT_EQ(lazy->Item(0)->Text(), "Filled");
    ClickButton(empty);
    EXPECT_FALSE(empty->Expanded());
    // The handler added nothing, so the tree takes back the promise of children and the button
    // goes with it.
    EXPECT_FALSE(empty->HasChildren());
    EXPECT_TRUE(IsRectEmpty(FTree->ButtonRect(empty)));
}

TEST_F(TreeViewTest, ButtonsAndDottedLinesInPixels) {
    FFruit->Expand(false);
    ShowForm();
    const TRect box = FTree->ButtonRect(FFruit);
    ASSERT_FALSE(IsRectEmpty(box));
    const int cx = box.Left + 4, cy = box.Top + 4;
    // Box outline grey, inside white, a minus (no vertical stroke) when open.
    EXPECT_EQ(TreePx(box.Left, cy), Rgb(clGray));
    EXPECT_EQ(TreePx(box.Left + 1, box.Top + 1), Rgb(clWindow));
    // Both signs have the horizontal stroke through the centre. The pixel 2 above it tells them
    // apart: white for a minus, black for a plus.
    EXPECT_EQ(TreePx(cx, cy), Rgb(clBlack));
    EXPECT_EQ(TreePx(cx, cy - 2), Rgb(clWindow));
    const TRect vegBox = FTree->ButtonRect(FVeg);
    EXPECT_EQ(TreePx(vegBox.Left + 4, vegBox.Top + 2), Rgb(clBlack));  // plus: collapsed
    // The root column's line runs from Fruit's button down to Vegetables',
    // dotted: every other pixel.
    const int gapTop = box.Bottom + 1, gapBottom = vegBox.Top - 1;
    int grey = 0, white = 0;
    // The conditional picks one of the two counters, and the increment then applies to that
    // counter.
    for (int y = gapTop; y < gapBottom; ++y) (TreePx(cx, y) == Rgb(clGray) ? grey : white)++;
    EXPECT_GT(grey, 4);
    // Dots on every other pixel make the counts equal or, for an odd length, one apart.
    EXPECT_NEAR(grey, white, 1);
    // Apple's own branch: a horizontal dotted line towards its label.
    const TRect apple = FApple->DisplayRect(false);
    const int appleMid = (apple.Top + apple.Bottom) / 2;
    const int branchX = FApple->DisplayRect(true).Left - 4;
    // Where the dots begin is left open, so one of two neighbouring pixels has to be grey.
    EXPECT_TRUE(TreePx(branchX, appleMid) == Rgb(clGray) || TreePx(branchX + 1, appleMid) == Rgb(clGray));
    FTree->SetShowLines(false);
    FTree->SetShowButtons(false);
    Pump();
    EXPECT_EQ(TreePx(cx, cy), Rgb(clWindow));
    for (int y = gapTop; y < gapBottom; ++y) EXPECT_EQ(TreePx(cx, y), Rgb(clWindow)) << y;
}

TEST_F(TreeViewTest, PicturesFromTheImageListFollowTheSelection) {
    auto* images = new TImageList(FForm);
    // Makes picture 0 red and picture 1 lime. The fuchsia corner is the mask colour, so the tree's
    // background has to show through there.
    for (TColor colour : {clRed, clLime}) {
        TBitmap bmp;
        bmp.SetSize(16, 16);
        bmp.Canvas()->Brush()->SetColor(colour);
        bmp.Canvas()->FillRect({0, 0, 16, 16});
        bmp.Canvas()->Brush()->SetColor(clFuchsia);
        bmp.Canvas()->FillRect({0, 0, 4, 4});
        images->AddMasked(&bmp, clFuchsia);
    }
    FTree->SetImages(images);
    FVeg->SetImageIndex(0);
    FVeg->SetSelectedIndex(1);
    ShowForm();
    const TRect row = FVeg->DisplayRect(false);
    const int left = FVeg->DisplayRect(true).Left - 18;  // the picture, 2 pixels before the label
    const int top = row.Top + (row.Bottom - row.Top - 16) / 2;
    // The rows have to grow to hold a 16 pixel picture with at least one pixel to spare.
    EXPECT_GE(FTree->ItemHeight(), 17);
    EXPECT_EQ(TreePx(left + 8, top + 8), Rgb(clRed));
    EXPECT_EQ(TreePx(left + 1, top + 1), Rgb(clWindow));  // the masked corner
    FTree->SetSelected(FVeg);
    Pump();
    // The selected node shows its SelectedIndex, 1, in place of ImageIndex, 0.
    EXPECT_EQ(TreePx(left + 8, top + 8), Rgb(clLime));
    // The tree refers to the list without owning it, so it has to drop the pointer when the list
    // goes, before the next paint.
    delete images;
    EXPECT_EQ(FTree->Images(), nullptr);
    Pump();
    EXPECT_EQ(FVeg->DisplayRect(true).Left, left);  // the label moves into the picture's place
}

TEST_F(TreeViewTest, SelectionIsHighlightedWhileFocused) {
    ShowForm();
    ClickNode(FVeg);
    const TPoint p = LabelOf(FVeg);
    const TRect label = FVeg->DisplayRect(true);
    // Two pixels inside the label's right edge is past the text, so the colour there is the
    // highlight's own. Three pixels outside it is plain again: the label is highlighted and not
    // the whole row.
    EXPECT_EQ(TreePx(label.Right - 2, p.y), Rgb(clHighlight));
    EXPECT_EQ(TreePx(label.Right + 3, p.y), Rgb(clWindow));
}

TEST_F(TreeViewTest, KeysScrollTheSelectionIntoViewAndTheBarFollows) {
    FTree->Items()->Clear();
    TTreeNode* last = nullptr;
    // Forty rows are far more than the tree's 150 pixels can show, so the vertical bar has to
    // appear.
    for (int i = 0; i < 40; ++i) last = FTree->Items()->Add(nullptr, "Node " + std::to_string(i));
    ShowForm();
    EXPECT_TRUE(FTree->VertScrollBar().Visible());
    FBackend.Click({FTree, 30, 10});
    EXPECT_EQ(FTree->Selected(), FTree->Items()->GetFirstNode());
    FBackend.Keys("End");
    EXPECT_EQ(FTree->Selected(), last);
    const TRect area = FTree->ItemsArea();
    const TRect r = last->DisplayRect(false);
    EXPECT_GE(r.Top, area.Top);
    EXPECT_LE(r.Bottom, area.Bottom);
    EXPECT_EQ(FTree->VertScrollBar().Position(), FTree->VertScrollBar().Max());
    FBackend.Keys("PageUp");
    // A page is one row less than the number of whole rows showing. With room for nine whole rows
    // it would be 8, and PageUp from node 39 would land on 31.
    const int page = (area.Bottom - area.Top) / FTree->ItemHeight() - 1;
    EXPECT_EQ(FTree->Selected()->AbsoluteIndex(), 39 - page);
    FBackend.Keys("Home");
    EXPECT_EQ(FTree->TopItem(), FTree->Items()->GetFirstNode());
    FBackend.Keys("PageDown");
    EXPECT_EQ(FTree->Selected()->AbsoluteIndex(), page);
    // The wheel scrolls without moving the selection.
    FBackend.Wheel({FTree, 50, 50}, -120);
    // One notch of the wheel is 120 and moves three rows. PageDown had stopped at the last whole
    // row showing, so the view still began at node 0.
    EXPECT_EQ(FTree->TopItem()->AbsoluteIndex(), 3);
    EXPECT_EQ(FTree->Selected()->AbsoluteIndex(), page);
    FTree->SetTopItem(last);
    // The last node cannot stand at the top with empty rows below it, so the position stops at the
    // bar's maximum.
    EXPECT_EQ(FTree->VertScrollBar().Position(), FTree->VertScrollBar().Max());
}

TEST_F(TreeViewTest, DeletingTheSelectedNodeMovesTheSelection) {
    FFruit->Expand(false);
    FTree->SetSelected(FPear);
    FLog.clear();
    std::vector<std::string> deleted;
    FTree->OnDeletion = [&](TObject*, TTreeNode* n) { deleted.push_back(n->Text()); };
    FPear->Delete();
    // The selection goes to a remaining sibling, and when there is none left it goes to the
    // parent, as the next deletion shows.
    EXPECT_EQ(FTree->Selected(), FApple);
    FApple->Delete();
    EXPECT_EQ(FTree->Selected(), FFruit);
    EXPECT_FALSE(FFruit->HasChildren());
    FVeg->Delete();
    // Deleting Vegetables also reports its child, the parent first.
    EXPECT_EQ(deleted, (Strings{"Pear", "Apple", "Vegetables", "Leek"}));
    // These moves skip OnChanging, since the old selection cannot be kept. Deleting the unselected
    // Vegetables logs nothing.
    EXPECT_EQ(FLog, (Strings{"change Apple", "change Fruit"}));
    // Empties the tree while the local vector the deletion handler writes to still exists.
    FTree->Items()->Clear();
    EXPECT_EQ(FTree->Selected(), nullptr);
    EXPECT_EQ(FTree->Items()->Count(), 0);
}

TEST_F(TreeViewTest, AlphaSortAndSortedInsertIgnoreCase) {
    TTreeNodes* items = FTree->Items();
    items->AddChild(FFruit, "banana");
    items->AddChild(FFruit, "Apricot");
    FTree->AlphaSort();
    std::string order;
    for (int i = 0; i < FFruit->Count(); ++i) order += FFruit->Item(i)->Text() + " ";
    // By character codes "banana" would come last; ignoring case puts it before "Pear".
    EXPECT_EQ(order, "Apple Apricot banana Pear ");
    FTree->SetSortType(stText);
    // With stText set, a node added later goes to its sorted place and not to the end.
    items->Add(nullptr, "avocado");
    EXPECT_EQ(items->GetFirstNode()->Text(), "avocado");
    EXPECT_EQ(items->Item(0)->Text(), "avocado");
    // Five nodes from the fixture, two added to Fruit and one at the top.
    EXPECT_EQ(items->Count(), 8);
}

TEST_F(TreeViewTest, ItemsRoundTripThroughAFormFile) {
    FTree->OnChanging = nullptr;
    FTree->OnChange = nullptr;
    FTree->OnExpanding = nullptr;
    FTree->OnExpanded = nullptr;
    FTree->OnCollapsing = nullptr;
    FTree->OnCollapsed = nullptr;
    FApple->SetImageIndex(2);
    FApple->SetSelectedIndex(3);
    // The blanks at both ends belong to the text and have to survive the file.
    FTree->Items()->AddChild(FApple, "  Red, crisp ");
    FTree->Items()->Add(nullptr, "");
    FTree->SetIndent(24);
    FTree->SetShowRoot(false);
    const std::string text = WriteComponentText(*FForm);
    // A line holds the level, the two picture indexes and the text.
    EXPECT_NE(text.find("'1 2 3 Apple'"), std::string::npos) << text;
    // One blank ends the last number, and the other two are the text's own, so reading must take
    // off exactly one.
    EXPECT_NE(text.find("'2 -1 -1   Red, crisp '"), std::string::npos) << text;
    // The text above already holds the form's first name, and the old form gives it up before a
    // second form is read under that name.
    FForm->SetName("Old");
    std::unique_ptr<TComponent> loaded(ReadComponentText(text, FApp.get()));
    auto* tree = dynamic_cast<TTreeView*>(loaded->FindComponent("Tree1"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Items()->NodeLines(), FTree->Items()->NodeLines());
    EXPECT_EQ(tree->Indent(), 24);
    EXPECT_FALSE(tree->ShowRoot());
    // Items are numbered down the tree, children before the next sibling: Fruit 0, Apple 1, this
    // one 2.
    EXPECT_EQ(tree->Items()->Item(2)->Text(), "  Red, crisp ");
    EXPECT_EQ(tree->Items()->Item(2)->Parent()->Text(), "Apple");
    EXPECT_EQ(WriteComponentText(*loaded), text);
}

TEST_F(TreeViewTest, MalformedNodeLinesFailTheReadAndKeepTheTree) {
    const std::vector<TStringVector> bad = {
        {"1 -1 -1 Orphan"},            // the first must be level 0
        {"0 -1 -1 A", "2 -1 -1 B"},    // skips a level
        {"0 -1 A"},                    // a field missing
        {"0 x -1 A"},                  // not a number
        {"0 -1 99999999999 A"},        // beyond an integer
        {"-1 -1 -1 A"},                // negative level
        {"0"},
    };
    // The old tree has to survive each failure whole. The second case starts with a good line, so
    // a loader that changed the tree as it read would be caught.
    const TStringVector before = FTree->Items()->NodeLines();
    for (const TStringVector& lines : bad) {
        EXPECT_THROW(FTree->Items()->SetNodeLines(lines), EReadError) << lines.back();
        EXPECT_EQ(FTree->Items()->NodeLines(), before);
    }
    // A node with empty text is valid and may have children. The level may drop by any amount but
    // rise only one at a time.
    FTree->Items()->SetNodeLines({"0 -1 -1 A", "1 0 0 B", "0 -1 -1 C", "1 -1 -1 ", "2 -1 -1 deep"});
    EXPECT_EQ(FTree->Items()->Count(), 5);
    EXPECT_EQ(FTree->Items()->Item(4)->Level(), 2);
}

TEST_F(TreeViewTest, ADeepChainFromAFileLoadsPaintsAndGoes) {
    TStringVector lines;
    // Node i has level i, so every node is the only child of the one before it.
    for (int i = 0; i < 20000; ++i) lines.push_back(std::to_string(i) + " -1 -1 n");
    FTree->Items()->SetNodeLines(lines);
    // Code that called itself once per level would need 20000 nested calls here, in opening and
    // painting as well as in clearing.
    FTree->FullExpand();
    ShowForm();
    TTreeNode* deepest = FTree->Items()->Item(19999);
    deepest->MakeVisible();
    Pump();
    EXPECT_EQ(deepest->Level(), 19999);
    // Each level is indented further, so the deepest label lies far beyond the right edge.
    EXPECT_TRUE(FTree->HorzScrollBar().Visible());
    // Takes the chain down inside the test, so that this step is exercised here and not left to
    // the fixture's end.
    FTree->Items()->Clear();
    EXPECT_EQ(FTree->Items()->Count(), 0);
}

}  // namespace
}  // namespace tamarin::testing
