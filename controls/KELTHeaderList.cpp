/*
 * Shows delimited text lines as columns under a resizable header. The list box keeps each line as
 * one string; the split into fields happens anew whenever a row is drawn or ItemPart is asked, so
 * nothing else has to follow a change of delimiter or sections but a redraw. DrawListItem receives
 * the list box's draw event and takes the column widths from the header, and HeaderSized redraws
 * the rows after a section was resized. Layout is done in ArrangeControls, which runs on
 * construction and again with each Paint.
 */
#include "controls/KELTHeaderList.h"

#include <algorithm>
#include <climits>

#include "host/core/StrUtils.h"
#include "host/gdi/TextLayout.h"

namespace tamarin {

// A field is added at each delimiter, and the tail when the last character is not one. "a;;b;"
// gives "a", "" and "b": the final delimiter closes "b" and no character is left to start another
// field.
std::vector<std::string> KELSplitLine(std::string_view line, char delimiter) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == delimiter) {
            fields.emplace_back(line.substr(start, i - start));
            start = i + 1;
        } else if (i + 1 == line.size()) {
            fields.emplace_back(line.substr(start));
        }
    }
    return fields;
}

TAMARIN_REGISTER_CLASS(TKELHeaderList) {
    using L = TKELHeaderList;
    // Cursor and Hint keep their place among the common properties but are
    // the list box's.
    published.redeclare("Cursor").Getter(&L::ListCursor).Setter(&L::SetListCursor);
    published.redeclare("Hint").Getter(&L::ChildrenHint).Setter(&L::SetChildrenHint);
    published.add("Delimiter", &L::Delimiter, &L::SetDelimiter).Default(';');
    published.add("ListBoxStyle", &L::ListBoxStyle, &L::SetListBoxStyle).Default(lbStandard);
    published.add("SelectedColor", &L::SelectedColor, &L::SetSelectedColor).Default(clHighlight);
    // Properties registered through L::ListBox or L::Header read and write the child directly; the
    // panel keeps no copy. The white default matches the colour the constructor gives the list
    // box.
    published.add("Color", &L::ListBox, &TControl::Color, &TControl::SetColor).Default(clWhite);
    published.add("Items", &L::ListBox, &TCustomListBox::Items, &TCustomListBox::SetItems);
    published.add("HeaderSections", &L::HeaderSections, &L::SetHeaderSections);
    published.add("HeaderHeight", &L::HeaderHeight, &L::SetHeaderHeight).Default(25);
    // SetItemHeight drops its value while the style is lbStandard, so the height is stored only
    // for the other styles, and ListBoxStyle has to be set before it.
    published.add("ItemHeight", &L::ItemHeight, &L::SetItemHeight).Stored(&L::IsItemHeightStored);
    published.add("HeaderVisible", &L::HeaderVisible, &L::SetHeaderVisible).Default(true);
    published.add("AllowResize", &L::Header, &TKELHeader::AllowResize, &TKELHeader::SetAllowResize).Default(true);
    published.add("Enabled", &L::ChildrenEnabled, &L::SetChildrenEnabled).Default(true);
    published.add("ExtendedSelect", &L::ListBox, &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect)
        .Default(true);
    published.add("MultiSelect", &L::ListBox, &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect)
        .Default(false);
    published.add("Sorted", &L::ListBox, &TCustomListBox::Sorted, &TCustomListBox::SetSorted).Default(false);
    published.add("ShowHint", &L::ChildrenShowHint, &L::SetChildrenShowHint).Default(false);
    published.add("ParentShowHint", &L::ChildrenParentShowHint, &L::SetChildrenParentShowHint).Default(true);
    published.add("TabStop", &L::ListTabStop, &L::SetListTabStop).Default(true);
    published.add("Font", &L::ListBox, &TControl::Font);
    published.add("HeaderFont", &L::Header, &TControl::Font);
    published.add("HeaderFont3D", &L::Header, &TKELHeader::Font3D, &TKELHeader::SetFont3D);
    published.add("HeaderBackground", &L::Header, &TKELCustomControl::Background, &TKELCustomControl::SetBackground);
    published.add("HeaderBorderStyle", &L::Header, &TKELHeader::BorderStyle, &TKELHeader::SetBorderStyle)
        .Default(bsSingle);
    published.add("DragCursor", &L::ListBox, &TControl::DragCursor, &TControl::SetDragCursor).Default(crDrag);
    published.add("DragMode", &L::ListBox, &TControl::DragMode, &TControl::SetDragMode).Default(dmManual);
    published.promote("Align");
    published.promote("BevelInner").Default(bvNone);
    published.promote("BevelOuter").Default(bvRaised);
    published.promote({"PopupMenu", "TabOrder", "Visible"});
    published.add("About", &L::About);
    published.event("OnClick", &L::ListBox, &TControl::OnClick);
    published.event("OnDblClick", &L::ListBox, &TControl::OnDblClick);
    published.event("OnEnter", &L::ListBox, &TWinControl::OnEnter);
    published.event("OnExit", &L::ListBox, &TWinControl::OnExit);
    published.event("OnDragDrop", &L::ListBox, &TControl::OnDragDrop).Type("TDragDropEvent");
    published.event("OnDragOver", &L::ListBox, &TControl::OnDragOver).Type("TDragOverEvent");
    published.event("OnEndDrag", &L::ListBox, &TControl::OnEndDrag).Type("TEndDragEvent");
    published.event("OnStartDrag", &L::ListBox, &TControl::OnStartDrag).Type("TStartDragEvent");
    published.event("OnMeasureItem", &L::ListBox, &TCustomListBox::OnMeasureItem).Type("TMeasureItemEvent");
    published.event("OnMouseDown", &L::ListBox, &TControl::OnMouseDown).Type("TMouseEvent");
    published.event("OnMouseMove", &L::ListBox, &TControl::OnMouseMove).Type("TMouseMoveEvent");
    published.event("OnMouseUp", &L::ListBox, &TControl::OnMouseUp).Type("TMouseEvent");
    published.event("OnKeyDown", &L::ListBox, &TWinControl::OnKeyDown).Type("TKeyEvent");
    published.event("OnKeyUp", &L::ListBox, &TWinControl::OnKeyUp).Type("TKeyEvent");
    published.event("OnKeyPress", &L::ListBox, &TWinControl::OnKeyPress).Type("TKeyPressEvent");
    published.event("OnHeaderSizing", &L::Header, &TKELHeader::OnSizing).Type("TSectionEvent");
    published.event("OnHeaderSized", &L::OnHeaderSized).Type("TSectionEvent");
    published.event("OnDrawItem", &L::OnDrawItem).Type("TDrawItemEvent");
    published.promote("OnResize");
}

TKELHeaderList::TKELHeaderList(TComponent* AOwner)
    : TCustomPanel(AOwner),
      FHeader(new TKELHeader(this)),
      FListBox(new TListBox(this)),
      FAbout(std::make_unique<TKELAbout>(this)) {
    SetBounds(Left(), Top(), 250, 150);
    SetCtl3D(false);
    FHeader->SetParent(this);
    // The panel occupies the header's OnSized to keep the rows in step with the sections. Outside
    // code listens on OnHeaderSized instead; replacing this handler would stop the redraw.
    FHeader->OnSized = [this](TObject* sender, int section, int width) { HeaderSized(sender, section, width); };
    FHeader->SetTabStop(false);
    FListBox->SetParent(this);
    FListBox->SetParentCtl3D(false);
    FListBox->SetCtl3D(false);
    FListBox->SetBorderStyle(bsNone);
    FListBox->SetColor(clWhite);
    FListBox->OnDrawItem = [this](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
        DrawListItem(control, index, rect, state);
    };
    // The list box itself is owner-drawn even while FListBoxStyle says lbStandard, since the
    // columns are drawn by DrawListItem. The two styles are therefore not interchangeable when
    // read.
    FListBox->SetStyle(lbOwnerDrawFixed);
    // Without these styles the panel takes no controls dropped on it at design time and does not
    // show its name as a caption.
    FControlStyle.Exclude(csAcceptsControls);
    FControlStyle.Exclude(csSetCaption);
    ArrangeControls();
}

// The header and the list box are owned components and go with the panel.
TKELHeaderList::~TKELHeaderList() { BeginDestroy(); }

void TKELHeaderList::ArrangeControls() {
    // For a panel of 250 by 150 with a visible header 25 high, top is 28, the list box gets (4,
    // 28, 242, 118) and the header (3, 3, 244, 25). The header's width comes from the list box's,
    // so the list box is placed first.
    const int top = FHeader->Height() + 3;
    if (FHeader->Visible())
        FListBox->SetBounds(4, top, Width() - 8, Height() - top - 4);
    else
        FListBox->SetBounds(3, top, Width() - 6, Height() - top - 3);
    if (!FListBox->Visible()) FListBox->SetVisible(true);
    if (FHeader->Visible()) FHeader->SetBounds(3, 3, FListBox->Width() + 2, FHeader->Height());
}

void TKELHeaderList::Paint() {
    inherited::Paint();
    // SetHeaderHeight and SetHeaderVisible only invalidate the panel and count on this call to
    // move the children.
    ArrangeControls();
}

void TKELHeaderList::SetDelimiter(char Value) {
    if (Value == FDelimiter) return;
    // Lines already in the list are not rewritten; they are split at the new character from now
    // on.
    FDelimiter = Value;
    FListBox->Refresh();
}

void TKELHeaderList::SetListBoxStyle(TListBoxStyle Value) {
    if (Value == FListBoxStyle) return;
    // The list box is switched to the real lbStandard for a moment so that its natural item height
    // can be read, then set back to owner drawing with that height. FListBoxStyle must still hold
    // the old style here, because SetItemHeight ignores the call once it is lbStandard; hence it
    // is assigned last.
    if (Value == lbStandard) {
        FListBox->SetStyle(lbStandard);
        SetItemHeight(FListBox->ItemHeight());
        FListBox->SetStyle(lbOwnerDrawFixed);
    } else {
        FListBox->SetStyle(Value);
    }
    FListBoxStyle = Value;
}

void TKELHeaderList::SetSelectedColor(TColor Value) {
    if (Value == FSelectedColor) return;
    FSelectedColor = Value;
    FListBox->Invalidate();
}

void TKELHeaderList::SetHeaderSections(TStrings* Value) {
    // A null Value leaves the sections as they are.
    if (Value) FHeader->Sections()->Assign(Value);
    FListBox->Refresh();
}

void TKELHeaderList::SetHeaderHeight(int Value) {
    if (Value == FHeader->Height()) return;
    FHeader->SetHeight(Value);
    Invalidate();
}

void TKELHeaderList::SetItemHeight(int Value) {
    if (FListBoxStyle != lbStandard) FListBox->SetItemHeight(Value);
}

void TKELHeaderList::SetHeaderVisible(bool Value) {
    if (Value == FHeader->Visible()) return;
    FHeader->SetVisible(Value);
    Invalidate();
}

void TKELHeaderList::SetChildrenEnabled(bool Value) {
    FListBox->SetEnabled(Value);
    FHeader->SetEnabled(Value);
}

void TKELHeaderList::SetChildrenShowHint(bool Value) {
    FListBox->SetShowHint(Value);
    FHeader->SetShowHint(Value);
}

void TKELHeaderList::SetChildrenParentShowHint(bool Value) {
    FListBox->SetParentShowHint(Value);
    FHeader->SetParentShowHint(Value);
}

void TKELHeaderList::SetChildrenHint(const std::string& Value) {
    if (Value == FListBox->Hint()) return;
    FListBox->SetHint(Value);
    FHeader->SetHint(Value);
}

void TKELHeaderList::SetHorizontalExtent(bool Value) {
    if (Value == FHorizontalExtent) return;
    FHorizontalExtent = Value;
    // The extent is the list box's width at the time of this call; 0 takes it away again.
    FListBox->SetScrollWidth(Value ? FListBox->Width() : 0);
}

// {"a", "b"} becomes "a;b" with the default delimiter. Parts are not escaped, so a part that
// contains the delimiter comes back as two fields and shifts the ones after it.
int TKELHeaderList::AddLine(const std::vector<std::string>& Parts) {
    if (Parts.empty()) throw ERangeError("AddLine needs at least one part");
    std::string line = Parts.front();
    for (size_t i = 1; i < Parts.size(); ++i) {
        line += FDelimiter;
        line += Parts[i];
    }
    return FListBox->Items()->Add(line);
}

// For "a;b;c" and Part 1 the loop moves start to 2, the next delimiter is at 3 and the answer is
// "b". Part 3 runs out of delimiters and gives an empty string; a negative Part skips the loop and
// gives the first field.
std::string TKELHeaderList::ItemPart(int Index, int Part) const {
    const std::string line = FListBox->Items()->Get(Index);
    size_t start = 0;
    for (int k = 0; k < Part; ++k) {
        const size_t next = line.find(FDelimiter, start);
        if (next == std::string::npos) return {};
        start = next + 1;
    }
    const size_t end = line.find(FDelimiter, start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void TKELHeaderList::HeaderSized(TObject*, int ASection, int AWidth) {
    // The rows are redrawn before the handler runs, so it finds the list already in its new
    // columns.
    FListBox->Refresh();
    if (OnHeaderSized) OnHeaderSized(FHeader, ASection, AWidth);
}

void TKELHeaderList::PrepareDrawItem(int, const TRect& Rect, TOwnerDrawState State) {
    TCanvas* canvas = FListBox->Canvas();
    if (State.Contains(odSelected)) {
        canvas->Brush()->SetColor(FSelectedColor);
        canvas->Font()->SetColor(clHighlightText);
    } else {
        canvas->Brush()->SetColor(FListBox->Color());
        canvas->Font()->SetColor(FListBox->Enabled() ? FListBox->Font()->Color() : clInactiveCaption);
    }
    canvas->Brush()->SetStyle(bsSolid);
    // The whole row is filled, since a line with fewer fields than sections leaves columns that no
    // text call touches.
    canvas->FillRect(Rect);
    // The list box draws the focus rectangle of the focused line itself.
    canvas->Brush()->SetStyle(bsClear);
}

void TKELHeaderList::DrawListItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
    // With a handler the row is left entirely to it, background included. An owner-draw style
    // without a handler still gets the columns below.
    if (FListBoxStyle != lbStandard && OnDrawItem) {
        OnDrawItem(Control, Index, Rect, State);
        return;
    }
    PrepareDrawItem(Index, Rect, State);
    const std::string line = FListBox->Items()->Get(Index);
    if (Trim(line).empty()) return;
    TCanvas* canvas = FListBox->Canvas();
    const int sections = FHeader->Sections()->Count();
    // Without sections there are no columns, and the line is shown whole with its delimiters.
    if (sections == 0) {
        canvas->TextRect(Rect, Rect.Left + 2, Rect.Top, line);
        return;
    }
    const std::vector<std::string> fields = KELSplitLine(line, FDelimiter);
    // The columns as the header's GetWidth gives them, summed on the way
    // (the last one ends where the header's client area does).
    TRect r = Rect;
    long long sum = 0;
    for (int i = 0; i < int(fields.size()) && i < sections; ++i) {
        // The last section takes what is left of the header: with a client width of 240 and
        // sections of 100, 80 and 50, the third column is 240 - 180 = 60 wide. Fields beyond the
        // last section are not drawn.
        const long long width = i == sections - 1 ? FHeader->ClientWidth() - sum : FHeader->SectionList()->Section(i).Width;
        sum += width;
        // The sum is formed in 64 bits and clamped, so huge section widths cannot overflow the int
        // coordinate.
        r.Right = int(std::clamp<long long>((long long)r.Left + width, INT_MIN, INT_MAX));
        canvas->TextRect(r, r.Left + 2, r.Top + 1, fields[size_t(i)]);
        r.Left = r.Right;
    }
}

}  // namespace tamarin
