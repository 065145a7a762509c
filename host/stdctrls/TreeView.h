#pragma once
// TTreeView: nodes in a hierarchy (TTreeNodes / TTreeNode), each with a
// text, a data pointer and pictures from an image list, drawn by the control
// in a sunken box with dotted lines and plus/minus buttons, scrolled on the
// control's own scroll-bar pair (rows vertically, pixels horizontally).
//
// Expanding and collapsing ask OnExpanding / OnCollapsing first (the handler
// may refuse, or fill a node that has HasChildren set but no children yet:
// a node that still has none afterwards loses its button) and tell
// OnExpanded / OnCollapsed after. A change of the selection, by the user or
// from code, asks OnChanging (which may refuse) and tells OnChange; a node
// whose ancestor collapses hands the selection to that ancestor.
//
// Mouse: a press on a button toggles its node; a press elsewhere on a row
// selects the row's node; a double click on a row toggles it. Keys: Up and
// Down move a row, Home and End to the first and last row, PgUp and PgDn a
// page; Right expands (or goes to the first child of an expanded node), Left
// collapses (or goes to the parent); + and - expand and collapse.
//
// Form files store the items as Items.Nodes, one line per node in
// depth-first order: "<level> <image index> <selected index> <text>", the
// level 0 for a top node and at most one more than the line before's, the
// text taken as it stands after the third space.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/stdctrls/ImgList.h"
#include "host/vcl/CustomControl.h"
#include "host/vcl/OwnerDraw.h"
#include "host/vcl/ScrollBars.h"

namespace tamarin {

class TTreeNodes;
class TCustomTreeView;

TAMARIN_ENUM(TSortType, stNone, stText)

class TTreeNode : public TPersistent {
    TAMARIN_CLASS(TTreeNode, TPersistent)
public:
    ~TTreeNode() override;

    TTreeNodes* Owner() const { return FOwner; }
    TCustomTreeView* TreeView() const;
    TTreeNode* Parent() const;  // nullptr for a top node

    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    void* Data() const { return FData; }
    void SetData(void* value) { FData = value; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int value);
    // Whether the node shows a button: set when a child is added, cleared
    // when the last goes; set by hand for a node filled on expanding.
    bool HasChildren() const { return FHasChildren; }
    void SetHasChildren(bool value);

    int Count() const { return int(FChildren.size()); }
    TTreeNode* Item(int index) const;
    int Index() const;  // among its siblings
    int Level() const;  // 0 for a top node
    int AbsoluteIndex() const;
    TTreeNode* GetFirstChild() const { return FChildren.empty() ? nullptr : FChildren.front().get(); }
    TTreeNode* GetLastChild() const { return FChildren.empty() ? nullptr : FChildren.back().get(); }
    TTreeNode* GetNextSibling() const;
    TTreeNode* GetPrevSibling() const;
    // The next and previous node in depth-first order, expanded or not.
    TTreeNode* GetNext() const;
    TTreeNode* GetPrev() const;
    // The next and previous row shown (every ancestor expanded).
    TTreeNode* GetNextVisible() const;
    TTreeNode* GetPrevVisible() const;
    bool HasAsParent(const TTreeNode* ancestor) const;
    bool IsVisible() const;  // every ancestor expanded

    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool value);
    void Expand(bool recurse);
    void Collapse(bool recurse);
    bool Selected() const;
    void SetSelected(bool value);
    // Expands the ancestors and scrolls the node into view.
    void MakeVisible();
    // The node's row (textOnly: the label's box), in the control's client
    // coordinates; empty when the node is not shown.
    TRect DisplayRect(bool textOnly) const;

    void Delete();
    void DeleteChildren();
    // Sorts the children (and with recurse theirs) by text, ignoring case.
    void AlphaSort(bool recurse = false);

private:
    friend class TTreeNodes;
    friend class TCustomTreeView;
    TTreeNode(TTreeNodes* owner, TTreeNode* parent) : FOwner(owner), FParent(parent) {}

    TTreeNodes* FOwner;
    TTreeNode* FParent;  // the hidden root for top nodes
    std::vector<std::unique_ptr<TTreeNode>> FChildren;
    std::string FText;
    void* FData = nullptr;
    int FImageIndex = -1;
    int FSelectedIndex = -1;
    bool FHasChildren = false;
    bool FExpanded = false;
    // The label's width, measured in the tree's font of this generation.
    mutable int FTextWidth = 0;
    mutable int FTextWidthFont = -1;
};

class TTreeNodes : public TPersistent {
    TAMARIN_CLASS(TTreeNodes, TPersistent)
public:
    explicit TTreeNodes(TCustomTreeView* owner);
    ~TTreeNodes() override;

    TCustomTreeView* Owner() const { return FOwner; }
    // Every node, in depth-first order.
    int Count() const;
    TTreeNode* Item(int index) const;
    TTreeNode* GetFirstNode() const { return FRoot->GetFirstChild(); }

    // A node after the last sibling of sibling (nullptr: a top node).
    TTreeNode* Add(TTreeNode* sibling, const std::string& text);
    TTreeNode* AddObject(TTreeNode* sibling, const std::string& text, void* data);
    // A node before the first sibling of sibling.
    TTreeNode* AddFirst(TTreeNode* sibling, const std::string& text);
    // The last (first) child of parent (nullptr: a top node).
    TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
    TTreeNode* AddChildObject(TTreeNode* parent, const std::string& text, void* data);
    TTreeNode* AddChildFirst(TTreeNode* parent, const std::string& text);
    // A node just before sibling (nullptr: the last top node).
    TTreeNode* Insert(TTreeNode* sibling, const std::string& text);
    void Delete(TTreeNode* node);
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    void Assign(TPersistent* Source) override;

    // The stored form (see the unit's comment); SetNodeLines raises
    // EReadError for a line it cannot take.
    TStringVector NodeLines() const;
    void SetNodeLines(const TStringVector& lines);

private:
    friend class TTreeNode;
    friend class TCustomTreeView;
    // sorted: a tree sorted by text puts the node in its place.
    TTreeNode* InsertNode(TTreeNode* parent, int place, const std::string& text, void* data, bool sorted = true);

    TCustomTreeView* FOwner;
    std::unique_ptr<TTreeNode> FRoot;
    int FUpdating = 0;
};

using TTVChangingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVExpandingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowExpansion)>;
using TTVCollapsingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowCollapse)>;
using TTVExpandedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;

// Where a point falls on the tree (GetHitTestInfoAt).
TAMARIN_ENUM(THitTest, htAbove, htBelow, htNowhere, htOnItem, htOnButton, htOnIcon, htOnIndent, htOnLabel,
             htOnRight, htToLeft, htToRight)
TAMARIN_SET(THitTests, THitTest)

class TCustomTreeView : public TCustomControl {
    TAMARIN_CLASS(TCustomTreeView, TCustomControl)
public:
    explicit TCustomTreeView(TComponent* AOwner);
    ~TCustomTreeView() override;

    TTreeNodes* Items() const { return FNodes.get(); }
    void SetItems(TTreeNodes* value) { FNodes->Assign(value); }
    TTreeNode* Selected() const { return FSelected; }
    // Asks OnChanging and tells OnChange; the node is scrolled into view.
    void SetSelected(TTreeNode* value);
    TTreeNode* TopItem() const;
    void SetTopItem(TTreeNode* value);

    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* value);
    int Indent() const { return FIndent; }
    void SetIndent(int value);
    bool ShowLines() const { return FShowLines; }
    void SetShowLines(bool value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool value);
    bool ShowRoot() const { return FShowRoot; }
    void SetShowRoot(bool value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    TSortType SortType() const { return FSortType; }
    // stText sorts every level now and keeps new nodes in order.
    void SetSortType(TSortType value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);

    // The node of the row at a client point, nullptr off the rows.
    TTreeNode* GetNodeAt(int X, int Y) const;
    THitTests GetHitTestInfoAt(int X, int Y) const;
    void AlphaSort();
    void FullExpand();
    void FullCollapse();

    // Geometry, in client coordinates.
    int ItemHeight() const;
    TRect ItemsArea() const;  // inside the border, beside the scroll bars
    // The plus/minus button's box of a shown node that has one, else empty.
    TRect ButtonRect(const TTreeNode* node) const;
    const TScrollBarPart& VertScrollBar() const { return FBars.Vert; }
    const TScrollBarPart& HorzScrollBar() const { return FBars.Horz; }
    TCanvas* Canvas() const { return TCustomControl::Canvas(); }

    TTVChangingEvent OnChanging;
    TTVChangedEvent OnChange;
    TTVExpandingEvent OnExpanding;
    TTVExpandedEvent OnExpanded;
    TTVCollapsingEvent OnCollapsing;
    TTVExpandedEvent OnCollapsed;
    TTVExpandedEvent OnDeletion;

    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    void Paint() override;
    void Resize() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual bool CanExpand(TTreeNode* Node);
    virtual void Expanded(TTreeNode* Node);
    virtual bool CanCollapse(TTreeNode* Node);
    virtual void Collapsed(TTreeNode* Node);
    virtual bool CanChange(TTreeNode* Node);
    virtual void Change(TTreeNode* Node);
    virtual void Deleting(TTreeNode* Node);

private:
    friend class TTreeNode;
    friend class TTreeNodes;
    // The nodes shown, top to bottom, made again after a change of shape.
    const std::vector<TTreeNode*>& Rows() const;
    int RowOf(const TTreeNode* node) const;  // -1 when not shown
    void ShapeChanged();
    void NodeChanged();
    void ExpandNode(TTreeNode* node);
    void CollapseNode(TTreeNode* node);
    void NodeGoing(TTreeNode* node);
    // Moves the selection as the user does; true when it moved.
    bool SelectByUser(TTreeNode* node);
    void MakeRowVisible(int row);
    int VisibleRows() const;  // rows wholly inside the area, at least 1
    int MaxTopRow() const;
    void SetTopRow(int row);
    void UpdateScrollBars();
    int ContentWidth() const;
    // The left edge of a node's picture (or label) at its level.
    int LabelLeft(const TTreeNode* node) const;
    int ImageWidth() const;
    int TextWidthOf(const TTreeNode* node) const;
    void PaintRow(TCanvas* canvas, TTreeNode* node, int y);
    void PaintLines(TCanvas* canvas, TTreeNode* node, int y);
    void PaintButton(TCanvas* canvas, const TRect& box, bool expanded);
    void HandleMouseDown(TMessage& m, bool dbl);
    void SortLevel(TTreeNode* parent, bool recurse);

    std::unique_ptr<TTreeNodes> FNodes;
    TTreeNode* FSelected = nullptr;
    TCustomImageList* FImages = nullptr;
    int FTopRow = 0;
    int FHorzOffset = 0;
    int FIndent = 19;
    bool FShowLines = true;
    bool FShowButtons = true;
    bool FShowRoot = true;
    bool FHideSelection = true;
    TSortType FSortType = stNone;
    TBorderStyle FBorderStyle = bsSingle;
    TScrollBarPair FBars;
    mutable std::vector<TTreeNode*> FRows;
    mutable bool FRowsValid = false;
    mutable int FContentWidth = -1;
    mutable int FFontHeight = 0;
    int FFontGeneration = 0;  // counts font changes, so labels are measured again
};

class TTreeView : public TCustomTreeView {
    TAMARIN_CLASS(TTreeView, TCustomTreeView)
public:
    using TCustomTreeView::TCustomTreeView;
};

}  // namespace tamarin
