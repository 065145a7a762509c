/*
 * Holds a tree of nodes and shows it as a scrolling list of rows. The nodes own their children
 * below a hidden root, and the view flattens the open part of that tree into a cached row list,
 * which drawing, hit testing, keyboard movement and scrolling all index. Changes to the tree end
 * in ShapeChanged, or NodeChanged when the rows stay the same; these drop the caches, then lay out
 * the scroll bars and repaint unless an update is open. Opening, closing, selecting and deleting
 * pass through the view, which raises the events and keeps the selection on a node that still
 * exists.
 */
#include "host/stdctrls/TreeView.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/Edges.h"
#include "host/gdi/Text.h"
#include "host/user/Geometry.h"
#include "host/user/Input.h"
#include "host/vcl/ControlText.h"

namespace tamarin {

namespace {

// Visits every node under root (not root itself) in depth-first order with
// its level, without recursion: trees from files may be deep.
template <class F>
void ForEachNode(const TTreeNode* root, F&& visit) {
    // One entry for each open level: the node whose children are being visited and the index of
    // the next one.
    struct TStep {
        const TTreeNode* Parent;
        int Next;
    };
    std::vector<TStep> stack{{root, 0}};
    while (!stack.empty()) {
        // This reference dies when push_back below makes the stack grow, so Next is advanced
        // before that and top is not used afterwards.
        TStep& top = stack.back();
        if (top.Next >= top.Parent->Count()) {
            stack.pop_back();
            continue;
        }
        TTreeNode* node = top.Parent->Item(top.Next++);
        // The stack holds only the root's entry while its children are visited, so they get level
        // 0 and their children level 1.
        const int level = int(stack.size()) - 1;
        // A visitor that returns false only keeps the walk out of that node's children; the
        // siblings that follow are still visited. The child count is read after the visit.
        if (visit(node, level) && node->Count() > 0) stack.push_back({node, 0});
    }
}

// Accepts a decimal integer that fills the whole text: "12" passes, while "", "12x", " 12" and
// "+12" fail. Reading into 64 bits first lets values beyond int be refused instead of cut off. On
// failure out is unchanged.
bool ParseInt(std::string_view text, int& out) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = int(v);
    return true;
}

}  // namespace

// ---- TTreeNode -----------------------------------------------------------------

TTreeNode::~TTreeNode() {
    // Children go one by one, so that a deep tree never recurses.
    std::vector<std::unique_ptr<TTreeNode>> pending = std::move(FChildren);
    while (!pending.empty()) {
        std::unique_ptr<TTreeNode> node = std::move(pending.back());
        pending.pop_back();
        // The grandchildren are taken over before the node is freed, so its own destructor finds
        // an empty list and the call depth stays constant.
        for (auto& child : node->FChildren) pending.push_back(std::move(child));
        node->FChildren.clear();
    }
}

// Null once the view has detached its nodes in its destructor, which is why callers test the
// result.
TCustomTreeView* TTreeNode::TreeView() const { return FOwner ? FOwner->Owner() : nullptr; }

// Top-level nodes do have an FParent, the hidden root. It is recognised by having no parent itself
// and is reported as null, so the root does not leak out to callers.
TTreeNode* TTreeNode::Parent() const { return FParent && FParent->FParent ? FParent : nullptr; }

void TTreeNode::SetText(const std::string& value) {
    if (value == FText) return;
    FText = value;
    // Marks the cached width as stale, so that TextWidthOf compares it with the font generation
    // and measures the new text.
    FTextWidthFont = -1;
    if (auto* tv = TreeView()) tv->NodeChanged();
}

void TTreeNode::SetImageIndex(int value) {
    if (value == FImageIndex) return;
    FImageIndex = value;
    if (auto* tv = TreeView()) tv->NodeChanged();
}

void TTreeNode::SetSelectedIndex(int value) {
    if (value == FSelectedIndex) return;
    FSelectedIndex = value;
    if (auto* tv = TreeView()) tv->NodeChanged();
}

void TTreeNode::SetHasChildren(bool value) {
    if (value == FHasChildren) return;
    FHasChildren = value;
    // A node marked as having children may own none yet. When the mark goes, such a node cannot
    // stay open; one with real children keeps its state.
    if (!value && FExpanded && FChildren.empty()) FExpanded = false;
    if (auto* tv = TreeView()) tv->ShapeChanged();
}

TTreeNode* TTreeNode::Item(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("Tree node index out of bounds (" + std::to_string(index) + ")");
    return FChildren[size_t(index)].get();
}

// Searches the siblings from the start, so the cost grows with their number. The hidden root has
// no siblings and gives -1.
int TTreeNode::Index() const {
    if (!FParent) return -1;
    const auto& siblings = FParent->FChildren;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return -1;
}

int TTreeNode::Level() const {
    int level = 0;
    for (const TTreeNode* p = Parent(); p; p = p->Parent()) ++level;
    return level;
}

int TTreeNode::AbsoluteIndex() const {
    int index = -1, found = -1;
    // Counts nodes in depth-first order, open or not. Returning false after the match only skips
    // deeper nodes; the later visits leave found alone.
    ForEachNode(FOwner->FRoot.get(), [&](const TTreeNode* node, int) {
        ++index;
        if (node == this) found = index;
        return found < 0;
    });
    return found;
}

TTreeNode* TTreeNode::GetNextSibling() const {
    if (!FParent) return nullptr;
    const int i = Index();
    return i + 1 < FParent->Count() ? FParent->FChildren[size_t(i + 1)].get() : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
    if (!FParent) return nullptr;
    const int i = Index();
    return i > 0 ? FParent->FChildren[size_t(i - 1)].get() : nullptr;
}

// The next node in depth-first order, whether shown or not: the first child, else the next sibling
// of the nearest node on the way up that has one. The climb ends at the hidden root, giving null
// after the last node.
TTreeNode* TTreeNode::GetNext() const {
    if (!FChildren.empty()) return FChildren.front().get();
    for (const TTreeNode* n = this; n && n->FParent; n = n->FParent)
        if (TTreeNode* s = n->GetNextSibling()) return s;
    return nullptr;
}

// The reverse of GetNext: the deepest last descendant of the previous sibling, or the parent when
// there is no such sibling.
TTreeNode* TTreeNode::GetPrev() const {
    TTreeNode* prev = GetPrevSibling();
    if (!prev) return Parent();
    while (prev->Count() > 0) prev = prev->GetLastChild();
    return prev;
}

TTreeNode* TTreeNode::GetNextVisible() const {
    const TCustomTreeView* tv = TreeView();
    // Works on the row list, so a node inside a closed branch has row -1 and no visible neighbour.
    const int row = tv ? tv->RowOf(this) : -1;
    if (row < 0 || row + 1 >= int(tv->Rows().size())) return nullptr;
    return tv->Rows()[size_t(row + 1)];
}

TTreeNode* TTreeNode::GetPrevVisible() const {
    const TCustomTreeView* tv = TreeView();
    const int row = tv ? tv->RowOf(this) : -1;
    return row > 0 ? tv->Rows()[size_t(row - 1)] : nullptr;
}

bool TTreeNode::HasAsParent(const TTreeNode* ancestor) const {
    if (!ancestor) return false;
    for (const TTreeNode* p = Parent(); p; p = p->Parent())
        if (p == ancestor) return true;
    return false;
}

// Tells whether all ancestors are open, that is, whether the node has a row. The row may still be
// scrolled out of view.
bool TTreeNode::IsVisible() const {
    for (const TTreeNode* p = Parent(); p; p = p->Parent())
        if (!p->FExpanded) return false;
    return true;
}

void TTreeNode::SetExpanded(bool value) {
    if (value) Expand(false);
    else Collapse(false);
}

void TTreeNode::Expand(bool recurse) {
    TCustomTreeView* tv = TreeView();
    if (!tv) return;
    if (!recurse) {
        tv->ExpandNode(this);
        return;
    }
    // One new layout at the end, however many nodes open.
    FOwner->BeginUpdate();
    std::vector<TTreeNode*> pending{this};
    while (!pending.empty()) {
        TTreeNode* n = pending.back();
        pending.pop_back();
        tv->ExpandNode(n);
        // The children are collected after ExpandNode, so that nodes added by an OnExpanding
        // handler are opened too. The walk goes on below a node whose opening was refused.
        for (auto& c : n->FChildren) pending.push_back(c.get());
    }
    FOwner->EndUpdate();
}

void TTreeNode::Collapse(bool recurse) {
    TCustomTreeView* tv = TreeView();
    if (!tv) return;
    if (!recurse) {
        tv->CollapseNode(this);
        return;
    }
    FOwner->BeginUpdate();
    std::vector<TTreeNode*> pending;
    for (auto& c : FChildren) pending.push_back(c.get());
    while (!pending.empty()) {
        TTreeNode* n = pending.back();
        pending.pop_back();
        tv->CollapseNode(n);
        for (auto& c : n->FChildren) pending.push_back(c.get());
    }
    // This node closes last. Each closing moves a selection hidden by it up to the closed node, so
    // a selection deep below ends here if this node was open and may close.
    tv->CollapseNode(this);
    FOwner->EndUpdate();
}

bool TTreeNode::Selected() const {
    const TCustomTreeView* tv = TreeView();
    return tv && tv->Selected() == this;
}

void TTreeNode::SetSelected(bool value) {
    TCustomTreeView* tv = TreeView();
    if (!tv) return;
    // Passing false clears the selection only if it is this node; another node's selection stays.
    if (value) tv->SetSelected(this);
    else if (tv->Selected() == this) tv->SetSelected(nullptr);
}

void TTreeNode::MakeVisible() {
    TCustomTreeView* tv = TreeView();
    if (!tv) return;
    std::vector<TTreeNode*> chain;
    for (TTreeNode* p = Parent(); p; p = p->Parent()) chain.push_back(p);
    // The chain was gathered from the nearest ancestor upwards, so it is walked backwards to open
    // the outermost one first. If a handler refuses, the node has no row and MakeRowVisible
    // ignores the -1.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) tv->ExpandNode(*it);
    tv->MakeRowVisible(tv->RowOf(this));
}

// The node's rectangle in client coordinates, empty when a closed ancestor hides it. A row
// scrolled out of view still gets one, lying outside the items area.
TRect TTreeNode::DisplayRect(bool textOnly) const {
    const TCustomTreeView* tv = TreeView();
    const int row = tv ? tv->RowOf(this) : -1;
    if (row < 0) return {};
    const TRect area = tv->ItemsArea();
    const int h = tv->ItemHeight();
    // With the area starting at 2, rows 16 high and row 3 on top, row 5 starts at 2 + 2 * 16 = 34.
    // The product is formed in 64 bits and then clamped, since a long list could overflow int.
    const int y = ClampScreen(std::int64_t(area.Top) + std::int64_t(row - tv->FTopRow) * h);
    if (!textOnly) return {area.Left, y, area.Right, y + h};
    const int left = ClampScreen(std::int64_t(tv->LabelLeft(this)) + tv->ImageWidth());
    // The 4 extra pixels leave room around the text, which PaintRow starts 2 pixels in.
    return {left, y, ClampScreen(std::int64_t(left) + tv->TextWidthOf(this) + 4), y + h};
}

// The node is destroyed by this call, so nothing may touch it afterwards.
void TTreeNode::Delete() { FOwner->Delete(this); }

void TTreeNode::DeleteChildren() {
    // Removing from the back shifts no siblings, and the update bracket leaves one layout for the
    // end.
    FOwner->BeginUpdate();
    while (!FChildren.empty()) FOwner->Delete(FChildren.back().get());
    FOwner->EndUpdate();
}

void TTreeNode::AlphaSort(bool recurse) {
    if (TCustomTreeView* tv = TreeView()) tv->SortLevel(this, recurse);
}

// ---- TTreeNodes ----------------------------------------------------------------

TTreeNodes::TTreeNodes(TCustomTreeView* owner)
    : FOwner(owner), FRoot(std::unique_ptr<TTreeNode>(new TTreeNode(this, nullptr))) {
    // The root counts as open and has no row; its children are the top-level nodes.
    FRoot->FExpanded = true;
}

TTreeNodes::~TTreeNodes() = default;

// Counts by walking the whole tree, so callers should not repeat it in a loop.
int TTreeNodes::Count() const {
    int count = 0;
    ForEachNode(FRoot.get(), [&](const TTreeNode*, int) {
        ++count;
        return true;
    });
    return count;
}

TTreeNode* TTreeNodes::Item(int index) const {
    TTreeNode* found = nullptr;
    // Index 0 is the first top-level node, and counting goes depth-first. Each lookup walks from
    // the start; going through all nodes is much cheaper with GetNext.
    int i = 0;
    if (index >= 0)
        ForEachNode(FRoot.get(), [&](const TTreeNode* node, int) {
            if (i++ == index) found = const_cast<TTreeNode*>(node);
            return !found;
        });
    if (!found) throw EListError("Tree node index out of bounds (" + std::to_string(index) + ")");
    return found;
}

// The Add and Insert methods, Assign and SetNodeLines all create their nodes here. A null parent
// means the top level. Text and data are written straight to the fields, so there is one
// ShapeChanged for the finished node. The tree owns the node; the returned pointer is valid until
// it is deleted.
TTreeNode* TTreeNodes::InsertNode(TTreeNode* parent, int place, const std::string& text, void* data, bool sorted) {
    if (!parent) parent = FRoot.get();
    if (parent->FOwner != this) throw EInvalidOperation("The node belongs to another tree");
    auto node = std::unique_ptr<TTreeNode>(new TTreeNode(this, parent));
    node->FText = text;
    node->FData = data;
    TTreeNode* raw = node.get();
    auto& siblings = parent->FChildren;
    if (sorted && FOwner && FOwner->FSortType == stText) {
        // In a text-sorted tree the requested place is replaced. The search finds the first
        // sibling that sorts after the text, so equal texts keep their order of arrival: "b" put
        // into a, b, c gets place 2. It relies on the siblings being in order already.
        auto it = std::upper_bound(siblings.begin(), siblings.end(), text,
                                   [](const std::string& t, const auto& n) { return AnsiCompareText(t, n->FText) < 0; });
        place = int(it - siblings.begin());
    }
    // Callers pass the largest int to append; the clamp turns it into the sibling count.
    place = std::clamp(place, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + place, std::move(node));
    parent->FHasChildren = true;
    if (FOwner) FOwner->ShapeChanged();
    return raw;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) { return AddObject(sibling, text, nullptr); }

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const std::string& text, void* data) {
    // Uses FParent rather than Parent(), because Parent() gives null for a top-level sibling and
    // Count() is needed here.
    TTreeNode* parent = sibling ? sibling->FParent : FRoot.get();
    return InsertNode(parent, parent->Count(), text, data);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const std::string& text) {
    return InsertNode(sibling ? sibling->FParent : nullptr, 0, text, nullptr);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
    return AddChildObject(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& text, void* data) {
    TTreeNode* p = parent ? parent : FRoot.get();
    return InsertNode(p, p->Count(), text, data);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const std::string& text) {
    return InsertNode(parent, 0, text, nullptr);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const std::string& text) {
    // Without a sibling to stand before, the text is appended at the top level.
    if (!sibling) return Add(nullptr, text);
    return InsertNode(sibling->FParent, sibling->Index(), text, nullptr);
}

void TTreeNodes::Delete(TTreeNode* node) {
    if (!node || node == FRoot.get() || node->FOwner != this) return;
    // Comes first, while the node is still linked in: the handlers can read it, and the new
    // selection is picked from its siblings and parent.
    if (FOwner) FOwner->NodeGoing(node);
    TTreeNode* parent = node->FParent;
    auto& siblings = parent->FChildren;
    const int index = node->Index();
    std::unique_ptr<TTreeNode> gone = std::move(siblings[size_t(index)]);
    siblings.erase(siblings.begin() + index);
    // With its last child gone, a parent loses its button and its open state; a later child then
    // starts under a closed node. The hidden root is left out.
    if (siblings.empty() && parent != FRoot.get()) {
        parent->FHasChildren = false;
        parent->FExpanded = false;
    }
    // The node is already unlinked here, and its destructor frees the whole branch.
    gone.reset();
    if (FOwner) FOwner->ShapeChanged();
}

void TTreeNodes::Clear() {
    if (FRoot->FChildren.empty()) return;
    TTreeNode* selected = nullptr;
    // Deletion is reported for each node while the tree is still whole. The selection is dropped
    // before the nodes are freed, and its old value is kept only to know whether OnChange is due;
    // that event comes last, when the tree is empty.
    if (FOwner && !FOwner->Destroying()) {
        ForEachNode(FRoot.get(), [this](const TTreeNode* n, int) {
            FOwner->Deleting(const_cast<TTreeNode*>(n));
            return true;
        });
        selected = std::exchange(FOwner->FSelected, nullptr);
    }
    // Taking the list out first leaves the root without children while the nodes are being freed.
    std::vector<std::unique_ptr<TTreeNode>> gone = std::move(FRoot->FChildren);
    FRoot->FChildren.clear();
    gone.clear();
    if (!FOwner) return;
    FOwner->FTopRow = 0;
    FOwner->ShapeChanged();
    if (selected) FOwner->Change(nullptr);
}

// Calls nest by counting. While the count is above zero, changes still mark the caches stale but
// do no layout or repaint.
void TTreeNodes::BeginUpdate() { ++FUpdating; }

void TTreeNodes::EndUpdate() {
    // Only the outermost call lays out, and a call without a matching BeginUpdate is ignored.
    if (FUpdating > 0 && --FUpdating == 0 && FOwner) FOwner->ShapeChanged();
}

void TTreeNodes::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TTreeNodes*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    // Without this check, Clear would destroy the very nodes to be copied.
    if (source == this) return;
    BeginUpdate();
    Clear();
    // Copies level by level: the newest node of each level is where the
    // next deeper one goes.
    std::vector<TTreeNode*> lastAt;
    ForEachNode(source->FRoot.get(), [&](const TTreeNode* from, int level) {
        // Cuts the path back to the ancestors of the coming node. After nodes a (level 0) and b
        // (level 1), another level 1 node shrinks the path from a, b to a, and a becomes its
        // parent.
        lastAt.resize(size_t(level));
        // Sorting is off here, so the copy follows the source's order; one sort at the end does it
        // if this tree is sorted. The data pointer is copied as it is, and the open state is not
        // copied.
        TTreeNode* to = InsertNode(level == 0 ? nullptr : lastAt.back(), std::numeric_limits<int>::max(),
                                   from->FText, from->FData, false);
        to->FImageIndex = from->FImageIndex;
        to->FSelectedIndex = from->FSelectedIndex;
        // Copied separately because a node may be marked as having children while it owns none.
        to->FHasChildren = from->FHasChildren;
        lastAt.push_back(to);
        return true;
    });
    if (FOwner && FOwner->FSortType == stText) FOwner->AlphaSort();
    EndUpdate();
}

TStringVector TTreeNodes::NodeLines() const {
    TStringVector lines;
    ForEachNode(FRoot.get(), [&](const TTreeNode* node, int level) {
        // A line is the level, the two image indexes and the text, such as "1 0 2 My file". The
        // text comes last because it may contain spaces. Data pointers and open states are not
        // stored.
        lines.push_back(std::to_string(level) + " " + std::to_string(node->FImageIndex) + " " +
                        std::to_string(node->FSelectedIndex) + " " + node->FText);
        return true;
    });
    return lines;
}

void TTreeNodes::SetNodeLines(const TStringVector& lines) {
    struct TLine {
        int Level, Image, Selected;
        std::string Text;
    };
    // Every line is parsed before the tree is touched, so a malformed one raises EReadError and
    // leaves the old nodes in place.
    std::vector<TLine> parsed;
    parsed.reserve(lines.size());
    int previous = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& s = lines[i];
        auto fail = [&](const std::string& why) -> void {
            throw EReadError("Tree node " + std::to_string(i + 1) + " (\"" + s + "\"): " + why);
        };
        TLine line{};
        size_t pos = 0;
        int* fields[] = {&line.Level, &line.Image, &line.Selected};
        // Each number ends at the next space, and pos moves past it. In "1 0 2 My file" the loop
        // reads 1, 0 and 2 and leaves pos at "My file". A space is needed after the third number
        // even when the text is empty.
        for (int* field : fields) {
            const size_t space = s.find(' ', pos);
            if (space == std::string::npos || !ParseInt(std::string_view(s).substr(pos, space - pos), *field))
                fail("expected a level, an image index, a selected index and the text, separated by spaces");
            pos = space + 1;
        }
        // A node may go at most one level deeper than the one before. With previous at -1 the
        // first must be level 0. This guarantees below that resize only shortens the path and that
        // lastAt.back() exists for deeper levels.
        if (line.Level < 0 || line.Level > previous + 1)
            fail(previous < 0 ? "the first node must have level 0"
                              : "the level may be at most one more than the node before's");
        line.Text = s.substr(pos);
        previous = line.Level;
        parsed.push_back(std::move(line));
    }
    BeginUpdate();
    Clear();
    std::vector<TTreeNode*> lastAt;
    for (const TLine& line : parsed) {
        lastAt.resize(size_t(line.Level));
        TTreeNode* node = InsertNode(line.Level == 0 ? nullptr : lastAt.back(), std::numeric_limits<int>::max(),
                                     line.Text, nullptr, false);
        node->FImageIndex = line.Image;
        node->FSelectedIndex = line.Selected;
        lastAt.push_back(node);
    }
    if (FOwner && FOwner->FSortType == stText) FOwner->AlphaSort();
    EndUpdate();
}

// ---- TCustomTreeView: state ------------------------------------------------------

TCustomTreeView::TCustomTreeView(TComponent* AOwner)
    : TCustomControl(AOwner), FNodes(std::make_unique<TTreeNodes>(this)) {
    FControlStyle = {csSetCaption, csDoubleClicks, csOpaque};
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    // The vertical bar counts in rows, the horizontal one in pixels.
    FBars.Vert.OnScroll = [this](int pos) { SetTopRow(pos); };
    FBars.Horz.OnScroll = [this](int pos) {
        FHorzOffset = pos;
        Invalidate();
    };
    FBars.Vert.OnInvalidate = FBars.Horz.OnInvalidate = [this] { Invalidate(); };
}

TCustomTreeView::~TCustomTreeView() {
    BeginDestroy();
    // The nodes go without telling anyone: the handlers' objects may be gone.
    FSelected = nullptr;
    // With no owner, the nodes' code finds no view to notify.
    FNodes->FOwner = nullptr;
    FNodes.reset();
}

void TCustomTreeView::Loaded() {
    TCustomControl::Loaded();
    // ShapeChanged skips the layout during loading, so it is done here once.
    ShapeChanged();
}

void TCustomTreeView::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImages) {
        FImages = nullptr;
        ShapeChanged();
    }
}

void TCustomTreeView::SetImages(TCustomImageList* value) {
    if (value == FImages) return;
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = value;
    if (FImages) FImages->FreeNotification(this);
    ShapeChanged();
}

void TCustomTreeView::SetIndent(int value) {
    // The limits keep the column arithmetic free of negative steps.
    value = std::clamp(value, 0, 1000);
    if (value == FIndent) return;
    FIndent = value;
    ShapeChanged();
}

void TCustomTreeView::SetShowLines(bool value) {
    if (value == FShowLines) return;
    FShowLines = value;
    // Lines take no room of their own, so a repaint is enough. ShowRoot adds a column and needs a
    // new layout.
    Invalidate();
}

void TCustomTreeView::SetShowButtons(bool value) {
    if (value == FShowButtons) return;
    FShowButtons = value;
    Invalidate();
}

void TCustomTreeView::SetShowRoot(bool value) {
    if (value == FShowRoot) return;
    FShowRoot = value;
    ShapeChanged();
}

void TCustomTreeView::SetHideSelection(bool value) {
    if (value == FHideSelection) return;
    FHideSelection = value;
    Invalidate();
}

void TCustomTreeView::SetSortType(TSortType value) {
    if (value == FSortType) return;
    FSortType = value;
    // Only stText reorders nodes. Leaving it keeps the order they have now.
    if (value == stText) AlphaSort();
}

void TCustomTreeView::SetBorderStyle(TBorderStyle value) {
    // Values other than bsNone are treated as bsSingle, as only one border is drawn.
    if (value != bsNone) value = bsSingle;
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    ShapeChanged();
}

// Lists the nodes whose ancestors are all open, in display order, so that an index is a row
// number. It is rebuilt on the first call after ShapeChanged; returning FExpanded to the walk
// leaves out closed branches. The returned reference is to the cache itself, so its contents
// change with the tree.
const std::vector<TTreeNode*>& TCustomTreeView::Rows() const {
    if (!FRowsValid) {
        FRows.clear();
        ForEachNode(FNodes->FRoot.get(), [this](const TTreeNode* node, int) {
            FRows.push_back(const_cast<TTreeNode*>(node));
            return node->FExpanded;
        });
        FRowsValid = true;
    }
    return FRows;
}

int TCustomTreeView::RowOf(const TTreeNode* node) const {
    if (!node) return -1;
    const auto& rows = Rows();
    // A linear search; a node that is null or hidden gives -1, which callers use as "no row".
    auto it = std::find(rows.begin(), rows.end(), node);
    return it == rows.end() ? -1 : int(it - rows.begin());
}

void TCustomTreeView::ShapeChanged() {
    // The caches are dropped before the early returns, so that a query made during an update or
    // while loading still sees the current tree. Only the layout and repaint wait.
    FRowsValid = false;
    FContentWidth = -1;
    if (FNodes && FNodes->FUpdating > 0) return;
    if (Loading() || Destroying()) return;
    UpdateScrollBars();
    Invalidate();
}

void TCustomTreeView::NodeChanged() {
    // For changes to a node's text or images: its row stays where it is, so the row list is kept
    // and only the width is worked out again.
    FContentWidth = -1;
    if (FNodes && FNodes->FUpdating > 0) return;
    UpdateScrollBars();
    Invalidate();
}

TTreeNode* TCustomTreeView::TopItem() const {
    const auto& rows = Rows();
    return FTopRow < int(rows.size()) ? rows[size_t(FTopRow)] : nullptr;
}

void TCustomTreeView::SetTopItem(TTreeNode* value) {
    const int row = RowOf(value);
    // A hidden node has no row and is ignored. SetTopRow limits the rest, so a node near the end
    // may not reach the top.
    if (row >= 0) SetTopRow(row);
}

// ---- events ---------------------------------------------------------------------

bool TCustomTreeView::CanExpand(TTreeNode* Node) {
    bool allow = true;
    if (OnExpanding) OnExpanding(this, Node, allow);
    return allow;
}

void TCustomTreeView::Expanded(TTreeNode* Node) {
    if (OnExpanded) OnExpanded(this, Node);
}

bool TCustomTreeView::CanCollapse(TTreeNode* Node) {
    bool allow = true;
    if (OnCollapsing) OnCollapsing(this, Node, allow);
    return allow;
}

void TCustomTreeView::Collapsed(TTreeNode* Node) {
    if (OnCollapsed) OnCollapsed(this, Node);
}

bool TCustomTreeView::CanChange(TTreeNode* Node) {
    bool allow = true;
    if (OnChanging) OnChanging(this, Node, allow);
    return allow;
}

void TCustomTreeView::Change(TTreeNode* Node) {
    if (OnChange) OnChange(this, Node);
}

void TCustomTreeView::Deleting(TTreeNode* Node) {
    if (OnDeletion) OnDeletion(this, Node);
}

// Opens a node if the handler allows it. FHasChildren may be set on a node without children, so
// that an OnExpanding handler can add them on demand; for this reason the child list is looked at
// only after CanExpand.
void TCustomTreeView::ExpandNode(TTreeNode* node) {
    if (!node || node->FExpanded || !node->FHasChildren) return;
    if (!CanExpand(node)) return;
    if (node->FChildren.empty()) {
        // Nothing came on expanding: the node has no children after all.
        node->FHasChildren = false;
        ShapeChanged();
        // Leaves without raising OnExpanded, since nothing was opened.
        return;
    }
    node->FExpanded = true;
    ShapeChanged();
    Expanded(node);
}

void TCustomTreeView::CollapseNode(TTreeNode* node) {
    if (!node || !node->FExpanded) return;
    if (!CanCollapse(node)) return;
    node->FExpanded = false;
    ShapeChanged();
    // The selection may not stay on a row that has just vanished, so it moves to the closed node.
    // This bypasses CanChange: OnChange is raised but a handler cannot refuse.
    if (FSelected && FSelected->HasAsParent(node)) {
        FSelected = node;
        Change(node);
    }
    Collapsed(node);
}

// Reports the node and then its descendants to OnDeletion, while they are all still linked, and
// moves the selection out of the doomed branch. Delete calls it before unlinking.
void TCustomTreeView::NodeGoing(TTreeNode* node) {
    if (Destroying()) return;
    Deleting(node);
    ForEachNode(node, [this](const TTreeNode* n, int) {
        Deleting(const_cast<TTreeNode*>(n));
        return true;
    });
    // A selection outside the branch stays as it is.
    if (FSelected != node && !(FSelected && FSelected->HasAsParent(node))) return;
    // The selection goes to the next sibling, else the previous one, else
    // the parent, as it does in the platform's tree.
    TTreeNode* next = node->GetNextSibling();
    if (!next) next = node->GetPrevSibling();
    if (!next) next = node->Parent();
    FSelected = next;
    Change(next);
}

void TCustomTreeView::SetSelected(TTreeNode* value) {
    // Nodes of another tree are ignored; null passes and clears the selection.
    if (value && value->FOwner != FNodes.get()) return;
    if (value == FSelected) return;
    if (!CanChange(value)) return;
    FSelected = value;
    Invalidate();
    Change(value);
    // The OnChange handler may have selected something else, in which case that nested call has
    // already brought its own node into view.
    if (FSelected == value && value) value->MakeVisible();
}

bool TCustomTreeView::SelectByUser(TTreeNode* node) {
    if (!node || node == FSelected) return false;
    SetSelected(node);
    // The change may have been refused or redirected by a handler, so the result is read back.
    return FSelected == node;
}

// Sorts the children of parent and, with recurse, every level below, using a work list instead of
// recursion. Equal texts keep their order. Only the owning pointers move, so node addresses stay
// valid and each branch travels with its node.
void TCustomTreeView::SortLevel(TTreeNode* parent, bool recurse) {
    std::vector<TTreeNode*> pending{parent};
    while (!pending.empty()) {
        TTreeNode* p = pending.back();
        pending.pop_back();
        std::stable_sort(p->FChildren.begin(), p->FChildren.end(),
                         [](const auto& a, const auto& b) { return AnsiCompareText(a->FText, b->FText) < 0; });
        if (recurse)
            for (auto& c : p->FChildren) pending.push_back(c.get());
    }
    ShapeChanged();
}

void TCustomTreeView::AlphaSort() { SortLevel(FNodes->FRoot.get(), true); }

void TCustomTreeView::FullExpand() {
    // Each top-level node brackets its own update, so without an outer BeginUpdate there is a
    // layout for every one of them.
    for (TTreeNode* n = FNodes->GetFirstNode(); n; n = n->GetNextSibling()) n->Expand(true);
}

void TCustomTreeView::FullCollapse() {
    for (TTreeNode* n = FNodes->GetFirstNode(); n; n = n->GetNextSibling()) n->Collapse(true);
}

// ---- geometry and scrolling ---------------------------------------------------------

int TCustomTreeView::ItemHeight() const {
    // Zero means not measured yet; a font change sets it back to zero. The lower limit of 1 keeps
    // the height usable as a divisor.
    if (FFontHeight == 0) FFontHeight = std::max(1, MeasureText(Font(), "Wg").cy);
    // A font 13 high gives rows of 16; with images 16 high the result is max(16, 17) = 17.
    return std::max(FFontHeight + 3, FImages ? FImages->Height() + 1 : 0);
}

int TCustomTreeView::ImageWidth() const { return FImages ? FImages->Width() + 2 : 0; }

TRect TCustomTreeView::ItemsArea() const {
    TRect r = ClientRect();
    const int border = FBorderStyle == bsSingle ? 2 : 0;
    InflateRect(r, -border, -border);
    // What is left for rows after taking off the border and the scroll bars, so it depends on the
    // last bar layout.
    return FBars.Inside(r);
}

int TCustomTreeView::LabelLeft(const TTreeNode* node) const {
    // Each level takes one indent, plus one for the root column. At level 1 with ShowRoot, an
    // indent of 19 and no scrolling, the label starts 38 pixels into the area. Any image is drawn
    // from here, and the text follows it.
    const std::int64_t columns = std::int64_t(node->Level()) + (FShowRoot ? 1 : 0);
    return ClampScreen(std::int64_t(ItemsArea().Left) - FHorzOffset + columns * FIndent);
}

int TCustomTreeView::TextWidthOf(const TTreeNode* node) const {
    // The width is cached in the node together with the font generation it was measured for, so a
    // font change makes all widths stale without visiting the nodes. An empty text is measured as
    // a space, to keep its label from having only the padding as width.
    if (node->FTextWidthFont != FFontGeneration) {
        node->FTextWidth = MeasureText(Font(), node->FText.empty() ? std::string(" ") : node->FText).cx;
        node->FTextWidthFont = FFontGeneration;
    }
    return node->FTextWidth;
}

int TCustomTreeView::ContentWidth() const {
    if (FContentWidth < 0) {
        std::int64_t widest = 0;
        // Takes the widest node among those with a row; closed branches do not count. The first
        // call after a change may measure many texts, hence the cache, where -1 means unknown.
        ForEachNode(FNodes->FRoot.get(), [&](const TTreeNode* node, int level) {
            const std::int64_t columns = std::int64_t(level) + (FShowRoot ? 1 : 0);
            widest = std::max(widest, columns * FIndent + ImageWidth() + TextWidthOf(node) + 6);
            return node->FExpanded;
        });
        FContentWidth = ClampSize(widest);
    }
    return FContentWidth;
}

int TCustomTreeView::VisibleRows() const {
    const TRect area = ItemsArea();
    // Counts only rows that fit completely: 100 pixels with rows of 16 give 6. At least 1 is
    // returned, so that paging and scrolling still move in a very low control.
    return std::max(1, (area.Bottom - area.Top) / ItemHeight());
}

// With 20 rows and 6 fitting, the last top row is 14; when all rows fit it is 0.
int TCustomTreeView::MaxTopRow() const { return std::max(0, int(Rows().size()) - VisibleRows()); }

void TCustomTreeView::SetTopRow(int row) {
    row = std::clamp(row, 0, MaxTopRow());
    if (row == FTopRow) return;
    FTopRow = row;
    FBars.Vert.SetPosition(row);
    Invalidate();
}

void TCustomTreeView::MakeRowVisible(int row) {
    if (row < 0) return;
    // Scrolls as little as needed. With row 0 on top and 6 rows visible, asking for row 8 makes
    // row 3 the top one, and rows 3 to 8 are shown.
    if (row < FTopRow) SetTopRow(row);
    else if (row >= FTopRow + VisibleRows()) SetTopRow(row - VisibleRows() + 1);
}

void TCustomTreeView::UpdateScrollBars() {
    TRect inner = ClientRect();
    const int border = FBorderStyle == bsSingle ? 2 : 0;
    InflateRect(inner, -border, -border);
    const int count = int(Rows().size());
    // Has to come first: it lays out the bars, and ItemsArea, VisibleRows and MaxTopRow below
    // depend on the space they leave.
    FBars.Layout(inner, ContentWidth(), std::int64_t(count) * ItemHeight());
    const int maxTop = MaxTopRow();
    // The page is derived from maxTop so that the bar's range ends there: 20 rows with maxTop 14
    // give a page of 6, and 3 rows that all fit give a page of 3.
    FBars.Vert.SetParams(count, count - maxTop);
    // The list may have become shorter, so the old top row is brought back into range.
    FTopRow = std::clamp(FTopRow, 0, maxTop);
    FBars.Vert.SetPosition(FTopRow);
    const TRect area = ItemsArea();
    FBars.Horz.SetLineSize(8);
    FBars.Horz.SetParams(ContentWidth(), area.Right - area.Left);
    // Without a horizontal bar there is no way to scroll back, so the offset returns to 0.
    FHorzOffset = FBars.Horz.Visible() ? std::clamp(FHorzOffset, 0, FBars.Horz.Max()) : 0;
    FBars.Horz.SetPosition(FHorzOffset);
}

void TCustomTreeView::Resize() {
    UpdateScrollBars();
    TCustomControl::Resize();
}

TRect TCustomTreeView::ButtonRect(const TTreeNode* node) const {
    if (!FShowButtons || !node || !node->FHasChildren) return {};
    // Without the root column, top-level nodes have no place for a button.
    if (node->Parent() == nullptr && !FShowRoot) return {};
    const TRect row = node->DisplayRect(false);
    if (IsRectEmpty(row)) return {};
    // The button is centred in the column left of the label. With the label at 21 and an indent of
    // 19, cx is 21 - 19 + 9 = 11, and the 9 pixel wide box runs from 7 up to, not including, 16.
    const int cx = LabelLeft(node) - FIndent + FIndent / 2;
    const int cy = row.Top + (row.Bottom - row.Top) / 2;
    return {cx - 4, cy - 4, cx + 5, cy + 5};
}

TTreeNode* TCustomTreeView::GetNodeAt(int X, int Y) const {
    const TRect area = ItemsArea();
    if (X < area.Left || X >= area.Right || Y < area.Top || Y >= area.Bottom) return nullptr;
    // The whole width of a row counts. With the area at 2, rows of 16 and row 3 on top, Y = 40
    // gives 3 + 38 / 16 = 5.
    const int row = FTopRow + (Y - area.Top) / ItemHeight();
    const auto& rows = Rows();
    return row < int(rows.size()) ? rows[size_t(row)] : nullptr;
}

THitTests TCustomTreeView::GetHitTestInfoAt(int X, int Y) const {
    const TRect area = ItemsArea();
    // The vertical tests come first, so a point beyond a corner is reported as above or below.
    // Inside, the tests run from left to right, with the button checked before the indent that
    // contains it.
    if (Y < area.Top) return {htAbove};
    if (Y >= area.Bottom) return {htBelow};
    if (X < area.Left) return {htToLeft};
    if (X >= area.Right) return {htToRight};
    TTreeNode* node = GetNodeAt(X, Y);
    if (!node) return {htNowhere};
    if (PtInRect(ButtonRect(node), {X, Y})) return {htOnButton};
    const int left = LabelLeft(node);
    if (X < left) return {htOnIndent};
    if (X < left + ImageWidth()) return {htOnItem, htOnIcon};
    if (X < node->DisplayRect(true).Right) return {htOnItem, htOnLabel};
    return {htOnRight};
}

// ---- painting -------------------------------------------------------------------------

void TCustomTreeView::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    if (FBorderStyle == bsSingle) {
        TRect edge = client;
        DrawEdge(canvas->Handle(), &edge, EDGE_SUNKEN, BF_RECT);
    }
    FBars.Paint(canvas);
    const TRect area = ItemsArea();
    if (IsRectEmpty(area)) return;
    // The border and bars lie outside the items area and are painted before the clipping. From
    // here on, a partly visible last row or a long text cannot run over them.
    IntersectClipRect(canvas->Handle(), area.Left, area.Top, area.Right, area.Bottom);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(area);
    const auto& rows = Rows();
    const int h = ItemHeight();
    int y = area.Top;
    // Begins at the top row and stops at the first row below the area, so the cost depends on the
    // rows shown.
    for (int row = FTopRow; row < int(rows.size()) && y < area.Bottom; ++row, y += h) PaintRow(canvas, rows[size_t(row)], y);
}

void TCustomTreeView::PaintRow(TCanvas* canvas, TTreeNode* node, int y) {
    // The lines go first so that the button box covers them where they meet.
    if (FShowLines) PaintLines(canvas, node, y);
    if (FShowButtons) {
        const TRect box = ButtonRect(node);
        if (!IsRectEmpty(box)) PaintButton(canvas, box, node->FExpanded);
    }
    const int h = ItemHeight();
    const int left = LabelLeft(node);
    const bool selected = node == FSelected;
    if (FImages) {
        // A negative selected index means that the node has no separate image for the selected
        // state.
        const int index = selected && node->FSelectedIndex >= 0 ? node->FSelectedIndex : node->FImageIndex;
        FImages->Draw(canvas, left, y + (h - FImages->Height()) / 2, index);
    }
    TRect label = node->DisplayRect(true);
    // Each row starts from the control's font again, because the row before may have changed the
    // colour.
    canvas->Font()->Assign(Font());
    canvas->Brush()->SetStyle(bsSolid);
    const bool focused = Focused();
    if (selected && focused) {
        canvas->Brush()->SetColor(clHighlight);
        canvas->Font()->SetColor(clHighlightText);
    } else if (selected && !FHideSelection) {
        canvas->Brush()->SetColor(clBtnFace);
    } else {
        canvas->Brush()->SetColor(Color());
    }
    // Comes after the selection colours, so a disabled view shows grey text even on a selected
    // row.
    if (!Enabled()) canvas->Font()->SetColor(clGrayText);
    canvas->FillRect(label);
    TRect text = label;
    text.Left += 2;
    // The label has just been filled, so the text is drawn without a background of its own.
    canvas->Brush()->SetStyle(bsClear);
    std::string caption = node->FText;
    canvas->TextRect(text, caption, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    canvas->Brush()->SetStyle(bsSolid);
    if (selected && focused) canvas->DrawFocusRect(label);
}

void TCustomTreeView::PaintLines(TCanvas* canvas, TTreeNode* node, int y) {
    const int h = ItemHeight();
    const int cy = y + h / 2;
    const TColor line = clGray;
    const TRect area = ItemsArea();
    // Dots go on even coordinates of the client area, not of the row, so the pattern continues
    // from one row to the next.
    auto vertical = [&](int x, int from, int to) {
        for (int yy = from; yy < to; ++yy)
            if ((yy & 1) == 0) canvas->SetPixels(x, yy, line);
    };
    const bool rootColumn = FShowRoot || node->Parent() != nullptr;
    int cx = LabelLeft(node) - FIndent + FIndent / 2;
    if (rootColumn) {
        for (int xx = cx; xx < LabelLeft(node); ++xx)
            if ((xx & 1) == 0) canvas->SetPixels(xx, cy, line);
        const bool above = node->Parent() != nullptr || node->GetPrevSibling() != nullptr;
        // The line starts at the top of the row if anything is connected above, and reaches the
        // bottom only if a sibling follows. For a row at 34, 16 high, a last child gets 34 to 42,
        // and the first of several top-level nodes 42 to 49.
        vertical(cx, above ? y : cy, node->GetNextSibling() ? y + h : cy + 1);
    }
    // Each ancestor that has siblings below carries its line through the row.
    for (TTreeNode* a = node->Parent(); a; a = a->Parent()) {
        // Moves one column left for each ancestor, so cx must change even when that ancestor draws
        // nothing.
        cx -= FIndent;
        // Further ancestors lie still further left, so none of them can be seen either.
        if (cx < area.Left - FIndent) break;
        if (!FShowRoot && a->Parent() == nullptr) break;
        if (a->GetNextSibling()) vertical(cx, y, y + h);
    }
}

void TCustomTreeView::PaintButton(TCanvas* canvas, const TRect& box, bool expanded) {
    canvas->Pen()->SetColor(clGray);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clWindow);
    canvas->Rectangle(box);
    const int cx = box.Left + 4, cy = box.Top + 4;
    canvas->Pen()->SetColor(clBlack);
    canvas->MoveTo(cx - 2, cy);
    // LineTo leaves out its end point, so the stroke covers five pixels, cx - 2 to cx + 2. The
    // second stroke turns the minus of an open node into the plus of a closed one.
    canvas->LineTo(cx + 3, cy);
    if (!expanded) {
        canvas->MoveTo(cx, cy - 2);
        canvas->LineTo(cx, cy + 3);
    }
}

// ---- input ---------------------------------------------------------------------------

void TCustomTreeView::HandleMouseDown(TMessage& m, bool dbl) {
    const TPoint p{MsgX(m), MsgY(m)};
    if (CanFocus() && !Focused()) SetFocus();
    // The bars get the press before the rows. The mouse is captured only while they are tracking,
    // and released when WM_LBUTTONUP ends that.
    if (FBars.MouseDown(p, Handle())) {
        if (FBars.Tracking()) SetMouseCapture(true);
        return;
    }
    TTreeNode* node = GetNodeAt(p.x, p.y);
    if (!node) return;
    auto toggle = [this](TTreeNode* n) {
        if (n->FExpanded) CollapseNode(n);
        else ExpandNode(n);
    };
    // A press on the button opens or closes the node without selecting it, and a double click
    // there toggles once for each of its two presses.
    if (PtInRect(ButtonRect(node), p)) {
        toggle(node);
        return;
    }
    // The first press of a double click has already selected the node, so the second only toggles
    // it.
    if (dbl) toggle(node);
    else SelectByUser(node);
}

void TCustomTreeView::KeyDown(WORD& Key, TShiftState Shift) {
    // The inherited handling runs first and may set Key to 0 to stop the rest.
    TCustomControl::KeyDown(Key, Shift);
    const auto& rows = Rows();
    if (Key == 0 || rows.empty()) return;
    TTreeNode* node = FSelected;
    const int row = RowOf(node);
    // Paging moves one row less than fits, so one row stays in view as a link.
    const int page = std::max(1, VisibleRows() - 1);
    // The clamp lets the cases below step past either end; with nothing selected, row is -1 and
    // Down reaches row 0.
    auto rowAt = [&](int r) { return rows[size_t(std::clamp(r, 0, int(rows.size()) - 1))]; };
    TTreeNode* target = nullptr;
    switch (Key) {
        case VK_UP: target = rowAt(row < 0 ? 0 : row - 1); break;
        case VK_DOWN: target = rowAt(row + 1); break;
        case VK_HOME: target = rowAt(0); break;
        case VK_END: target = rowAt(int(rows.size()) - 1); break;
        case VK_PRIOR: target = rowAt(row - page); break;
        case VK_NEXT: target = rowAt(row < 0 ? page : row + page); break;
        case VK_RIGHT:
            // Right opens a closed node and, on the next press, goes to its first child. On a node
            // without children ExpandNode does nothing. Left mirrors this with closing and the
            // parent.
            if (!node) target = rowAt(0);
            else if (!node->FExpanded) ExpandNode(node);
            else target = node->GetFirstChild();
            break;
        case VK_LEFT:
            if (!node) target = rowAt(0);
            else if (node->FExpanded) CollapseNode(node);
            else target = node->Parent();
            break;
        case VK_ADD: ExpandNode(node); break;
        case VK_SUBTRACT: CollapseNode(node); break;
        // Keys not handled here leave with Key unchanged.
        default: return;
    }
    if (target) SelectByUser(target);
    // Brings the selection back into view even if it did not move, for instance after scrolling
    // away with the mouse.
    if (FSelected) MakeRowVisible(RowOf(FSelected));
    Key = 0;
}

void TCustomTreeView::KeyPress(char32_t& Key) {
    TCustomControl::KeyPress(Key);
    // Both methods return at once when nothing is selected or the node is already in the wanted
    // state.
    if (Key == U'+') ExpandNode(FSelected);
    else if (Key == U'-') CollapseNode(FSelected);
    else return;
    Key = 0;
}

void TCustomTreeView::Dispatch(TMessage& Message) {
    // Messages the scroll bars take go no further. The handle is checked first, since Handle() is
    // needed for the call.
    if (HandleAllocated() && FBars.Dispatch(Message, Handle())) return;
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const bool dbl = Message.Msg == WM_LBUTTONDBLCLK;
            if (Enabled()) HandleMouseDown(Message, dbl);
            TCustomControl::Dispatch(Message);
            // A double press that started dragging a scroll bar does not count as a double click
            // on the tree.
            if (dbl && !FBars.Tracking()) DblClick();
            return;
        }
        case WM_MOUSEMOVE:
            FBars.MouseMove({MsgX(Message), MsgY(Message)});
            break;
        case WM_LBUTTONUP:
            if (FBars.MouseUp({MsgX(Message), MsgY(Message)})) SetMouseCapture(false);
            break;
        // Tells a dialog to pass the arrow keys and characters here instead of using them for
        // navigation.
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
        case WM_SETFOCUS:
        // The selected row is coloured by focus, so gaining or losing it needs a repaint.
        case WM_KILLFOCUS: Invalidate(); break;
        case CM_FONTCHANGED:
            // Both font caches are made stale before the inherited handling, so that anything it
            // measures uses the new font. The layout follows when that is done.
            FFontHeight = 0;
            ++FFontGeneration;
            TCustomControl::Dispatch(Message);
            ShapeChanged();
            return;
        default: break;
    }
    TCustomControl::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TTreeNode) {}

// The whole tree is published as one list of lines, written by NodeLines and checked when
// SetNodeLines reads it.
TAMARIN_REGISTER_CLASS(TTreeNodes) { published.add("Nodes", &TTreeNodes::NodeLines, &TTreeNodes::SetNodeLines); }

TAMARIN_REGISTER_CLASS(TCustomTreeView) {}

TAMARIN_REGISTER_CLASS(TTreeView) {
    using T = TTreeView;
    published.promote("Align");
    published.add("BorderStyle", &T::BorderStyle, &T::SetBorderStyle).Default(bsSingle);
    published.promote({"Color", "Enabled", "Font"});
    published.add("HideSelection", &T::HideSelection, &T::SetHideSelection).Default(true);
    published.add("Images", &T::Images, &T::SetImages);
    published.add("Indent", &T::Indent, &T::SetIndent).Default(19);
    published.add("Items", &T::Items, &T::SetItems);
    published.promote("ParentColor").Default(false);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu"});
    published.add("ShowButtons", &T::ShowButtons, &T::SetShowButtons).Default(true);
    published.promote("ShowHint");
    published.add("ShowLines", &T::ShowLines, &T::SetShowLines).Default(true);
    published.add("ShowRoot", &T::ShowRoot, &T::SetShowRoot).Default(true);
    published.add("SortType", &T::SortType, &T::SetSortType).Default(stNone);
    published.promote("TabOrder");
    published.promote("TabStop").Default(true);
    published.promote("Visible");
    published.event("OnChange", &T::OnChange).Type("TTVChangedEvent");
    published.event("OnChanging", &T::OnChanging).Type("TTVChangingEvent");
    published.promote("OnClick");
    // The events that only report a node, such as this one and OnDeletion, share a type name with
    // OnExpanded, as they take the same arguments.
    published.event("OnCollapsed", &T::OnCollapsed).Type("TTVExpandedEvent");
    published.event("OnCollapsing", &T::OnCollapsing).Type("TTVCollapsingEvent");
    published.promote("OnDblClick");
    published.event("OnDeletion", &T::OnDeletion).Type("TTVExpandedEvent");
    published.promote({"OnEnter", "OnExit"});
    published.event("OnExpanded", &T::OnExpanded).Type("TTVExpandedEvent");
    published.event("OnExpanding", &T::OnExpanding).Type("TTVExpandingEvent");
    published.promote({"OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

}  // namespace tamarin
