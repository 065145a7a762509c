#pragma once
// TKELHeaderList: a panel holding a TKELHeader over an owner-drawn list box
// whose lines split at Delimiter into fields drawn in the header's
// columns; resizing a section redraws the columns. Most published
// properties and events are the list box's or the header's own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/KELTMultiCtrls.h"
#include "foundation/KELClasses.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/ListBox.h"

namespace tamarin {

// The fields of line between delimiters: consecutive delimiters give empty
// fields, a delimiter at the end no empty last field, an empty line none.
std::vector<std::string> KELSplitLine(std::string_view line, char delimiter);

class TKELHeaderList : public TCustomPanel {
    TAMARIN_CLASS(TKELHeaderList, TCustomPanel)
public:
    explicit TKELHeaderList(TComponent* AOwner);
    ~TKELHeaderList() override;

    TKELAbout* About() const { return FAbout.get(); }
    TKELHeader* Header() const { return FHeader; }
    TListBox* ListBox() const { return FListBox; }

    char Delimiter() const { return FDelimiter; }
    void SetDelimiter(char Value);
    // lbStandard: the lines are drawn in columns, at the list box's natural
    // item height. The owner-draw styles hand the drawing to OnDrawItem
    // when there is one.
    TListBoxStyle ListBoxStyle() const { return FListBoxStyle; }
    void SetListBoxStyle(TListBoxStyle Value);
    TColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(TColor Value);
    TStrings* Items() const { return FListBox->Items(); }
    void SetItems(TStrings* Value) { FListBox->SetItems(Value); }
    TStrings* HeaderSections() const { return FHeader->Sections(); }
    // Assigns the sections (keeping surviving widths) and redraws the lines.
    void SetHeaderSections(TStrings* Value);
    int HeaderHeight() const { return FHeader->Height(); }
    void SetHeaderHeight(int Value);
    // The list box's; setting takes effect only with an owner-draw style.
    int ItemHeight() const { return FListBox->ItemHeight(); }
    void SetItemHeight(int Value);
    bool IsItemHeightStored() const { return FListBoxStyle != lbStandard; }
    bool HeaderVisible() const { return FHeader->Visible(); }
    void SetHeaderVisible(bool Value);
    // Both children follow, read from the list box.
    bool ChildrenEnabled() const { return FListBox->Enabled(); }
    void SetChildrenEnabled(bool Value);
    bool ChildrenShowHint() const { return FListBox->ShowHint(); }
    void SetChildrenShowHint(bool Value);
    bool ChildrenParentShowHint() const { return FListBox->ParentShowHint(); }
    void SetChildrenParentShowHint(bool Value);
    std::string ChildrenHint() const { return FListBox->Hint(); }
    void SetChildrenHint(const std::string& Value);
    bool ListTabStop() const { return FListBox->TabStop(); }
    void SetListTabStop(bool Value) { FListBox->SetTabStop(Value); }
    TCursor ListCursor() const { return FListBox->Cursor(); }
    void SetListCursor(TCursor Value) { FListBox->SetCursor(Value); }

    // Joins parts with Delimiter and adds the line; answers its index.
    // Raises ERangeError for no parts.
    int AddLine(const std::vector<std::string>& Parts);
    // Field Part (from 0) of line Index: the text after the Part-th
    // delimiter up to the next one; empty past the last field.
    std::string ItemPart(int Index, int Part) const;
    void Clear() { FListBox->Clear(); }
    int ItemAtPos(TPoint Pos, bool Existing) const { return FListBox->ItemAtPos(Pos, Existing); }
    void SetFocus() override { FListBox->SetFocus(); }
    bool Selected(int Index) const { return FListBox->Selected(Index); }
    void SetSelected(int Index, bool Value) { FListBox->SetSelected(Index, Value); }
    TCanvas* ListCanvas() const { return FListBox->Canvas(); }
    int ItemIndex() const { return FListBox->ItemIndex(); }
    void SetItemIndex(int Value) { FListBox->SetItemIndex(Value); }
    int TopIndex() const { return FListBox->TopIndex(); }
    void SetTopIndex(int Value) { FListBox->SetTopIndex(Value); }
    int SelCount() const { return FListBox->SelCount(); }
    int SectionCount() const { return FHeader->Sections()->Count(); }
    // True lets the list box scroll sideways over its own width.
    bool HorizontalExtent() const { return FHorizontalExtent; }
    void SetHorizontalExtent(bool Value);

    TSectionEvent OnHeaderSized;
    TDrawItemEvent OnDrawItem;

protected:
    void Paint() override;

private:
    // Places the header over the list box inside the panel's bevel.
    void ArrangeControls();
    void HeaderSized(TObject* Sender, int ASection, int AWidth);
    void DrawListItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
    void PrepareDrawItem(int Index, const TRect& Rect, TOwnerDrawState State);

    char FDelimiter = ';';
    TKELHeader* FHeader;
    bool FHorizontalExtent = false;
    TListBox* FListBox;
    TListBoxStyle FListBoxStyle = lbStandard;
    TColor FSelectedColor = clHighlight;
    std::unique_ptr<TKELAbout> FAbout;
};

}  // namespace tamarin
