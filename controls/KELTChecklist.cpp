/*
 * Keeps a check state for each list item and draws it as a glyph in front of the item's text.
 * Painting, clicks and the public accessors all reach the state through StateOf, which ties an
 * item to its state object by the pointer in the item's Objects slot. FStates owns those objects,
 * and ItemObjectReleased frees one when the host list lets go of its slot. Changes go through
 * SetChecked or SetState, which keep the two fields of a state in step and repaint.
 */
#include "controls/KELTChecklist.h"

#include <string_view>

#include "host/gdi/Text.h"
#include "host/vcl/ControlText.h"

namespace tamarin {
namespace {

// Also the length every row below must have: MakeChecklistGlyph reads this many characters from
// each row without a bounds check.
constexpr int kGlyphSize = 11;

// W white, S silver, K black; rows from the top.
constexpr std::string_view kChecked[kGlyphSize] = {
    "WWWWWWWWWWW", "WSSSSSSSSSK", "WSWWWWWWKSK", "WSWWWWWKKSK", "WSKWWWKKKSK", "WSKKWKKKWSK",
    "WSKKKKKWWSK", "WSWKKKWWWSK", "WSWWKWWWWSK", "WSSSSSSSSSK", "KKKKKKKKKKK"};
constexpr std::string_view kGrayed[kGlyphSize] = {
    "WWWWWWWWWWW", "WSSSSSSSSSK", "WSSSSSSSKSK", "WSSSSSSKKSK", "WSKSSSKKKSK", "WSKKSKKKSSK",
    "WSKKKKKSSSK", "WSSKKKSSSSK", "WSSSKSSSSSK", "WSSSSSSSSSK", "WKKKKKKKKKK"};
constexpr std::string_view kUnchecked[kGlyphSize] = {
    "WWWWWWWWWWW", "WSSSSSSSSSK", "WSWWWWWWWSK", "WSWWWWWWWSK", "WSWWWWWWWSK", "WSWWWWWWWSK",
    "WSWWWWWWWSK", "WSWWWWWWWSK", "WSWWWWWWWSK", "WSSSSSSSSSK", "WKKKKKKKKKK"};

TColor ColorOf(char c) {
    switch (c) {
        case 'W': return clWhite;
        case 'S': return clSilver;
        default: return clBlack;
    }
}

}  // namespace

std::unique_ptr<TBitmap> MakeChecklistGlyph(TCheckBoxState state) {
    const std::string_view* rows = state == cbChecked ? kChecked : state == cbGrayed ? kGrayed : kUnchecked;
    auto bmp = std::make_unique<TBitmap>(kGlyphSize, kGlyphSize);
    TCanvas* c = bmp->Canvas();
    for (int y = 0; y < kGlyphSize; ++y)
        for (int x = 0; x < kGlyphSize; ++x) c->SetPixels(x, y, ColorOf(rows[y][size_t(x)]));
    return bmp;
}

TKELChecklist::TKELChecklist(TComponent* AOwner)
    : TCustomListBox(AOwner),
      FFont3D(std::make_unique<TKELFont3D>(this)),
      FAbout(std::make_unique<TKELAbout>(this)) {
    // FGlyphs is indexed by the state's numeric value. The glyphs and the font painter have to
    // exist before AdjustItemHeight, which reads both.
    for (TCheckBoxState s : {cbUnchecked, cbChecked, cbGrayed}) FGlyphs[size_t(s)] = MakeChecklistGlyph(s);
    SetColor(clBtnFace);
    SetStyle(lbOwnerDrawFixed);
    AdjustItemHeight();
}

TKELChecklist::~TKELChecklist() { BeginDestroy(); }

void TKELChecklist::SetOffset(int Value) {
    if (Value == FOffset) return;
    FOffset = Value;
    Invalidate();
}

void TKELChecklist::Set3D(TKELFont3D* Value) {
    FFont3D->Assign(Value);
    Invalidate();
}

void TKELChecklist::Setfloat(bool Value) {
    FFloat = Value;
    // The float styles are only applied in CreateParams, so the window has to be made anew for a
    // change to show.
    RecreateWnd();
}

// Even a read may create a state and write it into the slot. The slot's pointer is only looked up
// in FStates, not dereferenced, so a foreign object is neither read nor deleted; a fresh unchecked
// state takes its place in the slot. The new state enters FStates before PutObject, so it already
// has an owner when the slot starts to point to it.
TKELItemState* TKELChecklist::StateOf(int Index) {
    TObject* slot = Items()->GetObject(Index);
    if (auto it = FStates.find(slot); slot && it != FStates.end()) return it->second.get();
    auto state = std::make_unique<TKELItemState>();
    TKELItemState* made = state.get();
    FStates.emplace(made, std::move(state));
    Items()->PutObject(Index, made);
    return made;
}

// Erasing the entry deletes the state; a pointer that is not a key, such as a foreign object,
// changes nothing.
void TKELChecklist::ItemObjectReleased(TObject* Object) { FStates.erase(Object); }

bool TKELChecklist::Checked(int Index) {
    if (Index < 0 || Index >= Items()->Count()) return false;
    return StateOf(Index)->Checked;
}

void TKELChecklist::SetChecked(int Index, bool Value) {
    if (Index < 0 || Index >= Items()->Count()) return;
    TKELItemState* s = StateOf(Index);
    // A grayed item has Checked false, so writing false leaves it grayed, while writing true makes
    // it checked.
    if (Value == s->Checked) return;
    s->Checked = Value;
    s->State = Value ? cbChecked : cbUnchecked;
    Invalidate();
}

TCheckBoxState TKELChecklist::State(int Index) {
    if (Index < 0 || Index >= Items()->Count()) return cbUnchecked;
    return StateOf(Index)->State;
}

void TKELChecklist::SetState(int Index, TCheckBoxState Value) {
    if (Index < 0 || Index >= Items()->Count()) return;
    TKELItemState* s = StateOf(Index);
    if (Value == s->State) return;
    s->State = Value;
    s->Checked = Value == cbChecked;
    Invalidate();
}

void TKELChecklist::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    if (FFloat) {
        Params.Style |= WS_CAPTION | WS_THICKFRAME;
        Params.ExStyle |= WS_EX_TOOLWINDOW;
    }
    FCreatedStyle = Params.Style;
    FCreatedExStyle = Params.ExStyle;
}

void TKELChecklist::AdjustItemHeight() {
    const int glyph = GlyphOf(cbChecked)->Height();
    const int text = MeasureText(Font(), "W").cy;
    // Text 16 high with a 3D offset of 2 gives lines of 18; text of 11 or less gives the glyph's
    // 11, without the offset.
    SetItemHeight(glyph < text ? text + FFont3D->Offset() : glyph);
}

void TKELChecklist::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_FONTCHANGED) {
        inherited::Dispatch(Message);
        AdjustItemHeight();
        return;
    }
    inherited::Dispatch(Message);
}

void TKELChecklist::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
    if (OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    // The parameter State hides the method of that name, hence the this->.
    const TBitmap* glyph = GlyphOf(this->State(Index));
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(Rect);
    const int x = Rect.Left + FOffset;
    const int y = Rect.Top + (Rect.Height() - glyph->Height()) / 2;
    canvas->Draw(x, y, const_cast<TBitmap*>(glyph));
    // Offset is used on both sides of the glyph: with Left 0 and Offset 4 the glyph covers 4 to 14
    // and the text starts at 19.
    Rect.Left = x + glyph->Width() + FOffset;
    canvas->Font()->SetColor(Font()->Color());
    FFont3D->Write(canvas->Font(), canvas->Handle(), Rect, Items()->Get(Index), DT_VCENTER | DT_END_ELLIPSIS);
}

void TKELChecklist::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const int index = ItemAtPos({X, Y}, true);
    if (index >= 0 && Button == mbLeft) {
        const TRect r = ItemRect(index);
        const int start = r.Left + FOffset;
        // Widened to long long so that a very large Offset cannot wrap the right edge round to a
        // negative number. The edge itself is outside the zone: with start 4, a text width of 50
        // and a 3D offset of 2, end is 67 and X from 4 to 66 toggles.
        const long long end = static_cast<long long>(start) + GlyphOf(cbChecked)->Width() +
                              MeasureText(Font(), Items()->Get(index)).cx + FFont3D->Offset();
        if (X >= start && X < end) {
            if (FAllowGrayed) {
                // Indexed by the current state, so it depends on the enumerators' order; clicks go
                // from unchecked to grayed to checked and back to unchecked.
                static constexpr TCheckBoxState next[] = {cbGrayed, cbUnchecked, cbChecked};  // after each state
                SetState(index, next[size_t(State(index))]);
            } else {
                // An item set to grayed by code reads as not checked, so a click here makes it
                // checked.
                SetChecked(index, !Checked(index));
            }
        }
        Invalidate();
    }
    // Runs after the toggle, so an OnMouseDown handler sees the new state.
    inherited::MouseDown(Button, Shift, X, Y);
}

TAMARIN_REGISTER_CLASS(TKELItemState) {}

// AllowGrayed declares False, the value it starts with, so that a list set
// to allow the grayed state keeps it through a form file.
TAMARIN_REGISTER_CLASS(TKELChecklist) {
    published.add("About", &TKELChecklist::About);
    published.add("AllowGrayed", &TKELChecklist::AllowGrayed, &TKELChecklist::SetAllowGrayed).Default(false);
    published.add("Offset", &TKELChecklist::Offset, &TKELChecklist::SetOffset).Default(4);
    published.add("Font3D", &TKELChecklist::Font3D, &TKELChecklist::Set3D);
    // Starts true and declares no default, so it is stored with either value, as ItemHeight is.
    published.add("Float", &TKELChecklist::Float, &TKELChecklist::Setfloat);
    published.promote({"Align", "Caption"});
    published.add("BorderStyle", &TKELChecklist::BorderStyle, &TKELChecklist::SetBorderStyle).Default(bsSingle);
    published.promote("Color").Default(clBtnFace);
    published.add("Columns", &TKELChecklist::Columns, &TKELChecklist::SetColumns).Default(0);
    published.promote({"Ctl3D", "DragCursor", "DragMode", "Enabled"});
    published.add("ExtendedSelect", &TKELChecklist::ExtendedSelect, &TKELChecklist::SetExtendedSelect).Default(true);
    published.promote("Font");
    published.add("IntegralHeight", &TKELChecklist::IntegralHeight, &TKELChecklist::SetIntegralHeight).Default(false);
    // The height follows the font, so it is always stored.
    published.add("ItemHeight", &TKELChecklist::FixedItemHeight, &TKELChecklist::SetItemHeight);
    published.add("Items", &TKELChecklist::Items, &TKELChecklist::SetItems);
    published.promote("ParentColor").Default(false);
    published.promote({"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    published.add("Sorted", &TKELChecklist::Sorted, &TKELChecklist::SetSorted).Default(false);
    published.promote("TabOrder");
    published.add("TabWidth", &TKELChecklist::TabWidth, &TKELChecklist::SetTabWidth).Default(0);
    published.promote({"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"});
    published.event("OnDrawItem", &TKELChecklist::OnDrawItem).Type("TDrawItemEvent");
    published.promote({"OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
    published.event("OnMeasureItem", &TKELChecklist::OnMeasureItem).Type("TMeasureItemEvent");
    published.promote({"OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

}  // namespace tamarin
