/*
 * Offers the colour table as a combo box in which an item's position is its index into
 * KELColorTable. The constructor adds one item per entry, and every lookup goes from ItemIndex or
 * the drawn index to the table, so the items must keep their number and order. GetColor reads an
 * entry and lets OnGetColor alter it; drawing and the selected name go through it, while
 * ColorSelected reads the table directly.
 */
#include "controls/KELTColorCombo.h"

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"
#include "host/gdi/Text.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELColorCombo) {
    using C = TKELColorCombo;
    published.add("About", &C::About);
    // ColorSelected throws when no item is selected, so the stored check guards it. The default,
    // black, is entry 0, which the constructor selects.
    published.add("ColorSelected", &C::ColorSelected, &C::SetColorSelected).Default(clBlack).Stored(&C::ColorSelectedStored);
    published.add("ColorDisplayWidth", &C::ColorDisplayWidth, &C::SetColorDisplayWidth).Default(32);
    published.event("OnGetColor", &C::OnGetColor).Type("TOnGetColorEvent");
    published.add("ColorFrame", &C::ColorFrame, &C::SetColorFrame);
    published.add("Font3D", &C::Font3D, &C::SetFont3D);
    published.promote("Color").Default(clSilver);
    published.promote({"Ctl3D", "DragMode", "DragCursor"});
    published.add("DropDownCount", &C::DropDownCount, &C::SetDropDownCount).Default(8);
    published.promote({"Enabled", "Font"});
    published.add("ItemHeight", &C::FixedItemHeight, &C::SetItemHeight).Default(16);
    published.promote("ParentColor").Default(false);
    published.promote({"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder"});
    published.promote("TabStop").Default(true);
    published.promote("Visible");
    published.event("OnChange", &C::OnChange);
    published.promote({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"});
    published.event("OnDrawItem", &C::OnDrawItem).Type("TDrawItemEvent");
    published.event("OnDropDown", &C::OnDropDown);
    published.promote({"OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
}

// Positions in this table are the item indexes of the combo, so reordering it changes what an
// index means. Red is in the lowest byte: 0x000080 is Maroon and 0x800000 is Navy. The entries
// from 0x80000000 on carry a system colour index in their low byte, not a fixed colour.
const std::array<TKELColorEntry, KELColorCount>& KELColorTable() {
    static const std::array<TKELColorEntry, KELColorCount> table{{
        {TColor(0x000000), "Black"},     {TColor(0x000080), "Maroon"},  {TColor(0x008000), "Green"},
        {TColor(0x008080), "Olive"},     {TColor(0x800000), "Navy"},    {TColor(0x800080), "Purple"},
        {TColor(0x808000), "Teal"},      {TColor(0x808080), "Gray"},    {TColor(0xC0C0C0), "Silver"},
        {TColor(0x0000FF), "Red"},       {TColor(0x00FF00), "Lime"},    {TColor(0x00FFFF), "Yellow"},
        {TColor(0xFF0000), "Blue"},      {TColor(0xFF00FF), "Fuchsia"}, {TColor(0xFFFF00), "Aqua"},
        {TColor(0xFFFFFF), "White"},
        {TColor(0x80000000), "ScrollBar"},     {TColor(0x80000001), "Background"},
        {TColor(0x80000002), "ActiveCaption"}, {TColor(0x80000003), "InactiveCaption"},
        {TColor(0x80000004), "Menu"},          {TColor(0x80000005), "Window"},
        {TColor(0x80000006), "WindowFrame"},   {TColor(0x80000007), "MenuText"},
        {TColor(0x80000008), "WindowText"},    {TColor(0x80000009), "CaptionText"},
        {TColor(0x8000000A), "ActiveBorder"},  {TColor(0x8000000B), "InactiveBorder"},
        {TColor(0x8000000C), "AppWorkSpace"},  {TColor(0x8000000D), "Highlight"},
        {TColor(0x8000000E), "HighlightText"}, {TColor(0x8000000F), "BtnFace"},
        {TColor(0x80000010), "BtnShadow"},     {TColor(0x80000011), "GrayText"},
        {TColor(0x80000012), "BtnText"},       {TColor(0x80000013), "InactiveCaptionText"},
        {TColor(0x80000014), "BtnHighlight"},  {TColor(0x80000015), "3DDkShadow"},
        {TColor(0x80000016), "3DLight"},       {TColor(0x80000017), "InfoText"},
        {TColor(0x80000018), "InfoBk"},        {TColor(0x1FFFFFFF), "None"},
    }};
    return table;
}

TKELColorCombo::TKELColorCombo(TComponent* AOwner)
    : TCustomComboBox(AOwner),
      FAbout(std::make_unique<TKELAbout>(this)),
      FColorFrame(std::make_unique<TKELFrame>(this)),
      FFont3D(std::make_unique<TKELFont3D>(this)) {
    SetColor(clSilver);
    // Sorting the index texts would put "10" before "2" and break the match between position and
    // table entry.
    SetSorted(false);
    SetStyle(csOwnerDrawFixed);
    Items()->Clear();
    for (std::size_t i = 0; i < KELColorCount; ++i) Items()->Add(IntToStr(int(i)));
    SetItemIndex(0);
}

TKELColorCombo::~TKELColorCombo() { BeginDestroy(); }

TColor TKELColorCombo::ColorSelected() const {
    const int i = ItemIndex();
    if (i < 0 || i >= int(KELColorCount)) throw EListError("List index out of bounds (" + IntToStr(i) + ")");
    return KELColorTable()[std::size_t(i)].Color;
}

// Compares raw values, so a system colour matches its own entry even if it looks the same as a
// basic one: 0x80000005 selects "Window", not "White". The table's values are all distinct, so at
// most one item matches although the loop runs on.
void TKELColorCombo::SetColorSelected(TColor Value) {
    const auto& table = KELColorTable();
    for (std::size_t i = 0; i < KELColorCount; ++i)
        if (table[i].Color == Value) SetItemIndex(int(i));
}

// A negative width is kept in the field but read back as 32; zero makes DrawItem leave out the
// swatch.
void TKELColorCombo::SetColorDisplayWidth(int Value) {
    if (Value == FColorDisplayWidth) return;
    FColorDisplayWidth = Value;
    Invalidate();
}

// Null and the combo's own frame are not assigned, but the control is repainted in either case.
void TKELColorCombo::SetColorFrame(TKELFrame* Value) {
    if (Value && Value != FColorFrame.get()) FColorFrame->Assign(Value);
    Invalidate();
}

void TKELColorCombo::SetFont3D(TKELFont3D* Value) {
    if (Value && Value != FFont3D.get()) FFont3D->Assign(Value);
    Invalidate();
}

// Both results are filled from the table before OnGetColor runs, so a handler sees the standard
// values and changes only what it wants. An index outside 0 to 41 throws before the handler is
// reached.
void TKELColorCombo::GetColor(int Index, TColor& Color, std::string& ColorName) {
    if (Index < 0 || Index >= int(KELColorCount)) throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    const TKELColorEntry& entry = KELColorTable()[std::size_t(Index)];
    ColorName = entry.Name;
    Color = entry.Color;
    if (OnGetColor) OnGetColor(this, Index, Color, ColorName);
}

std::string TKELColorCombo::GetSelectedColorName() {
    if (ItemIndex() < 0) return {};
    TColor colour = clBlack;
    std::string name;
    GetColor(ItemIndex(), colour, name);
    return name;
}

void TKELColorCombo::Click() {
    // The colour and name are discarded; the call serves to run OnGetColor for the selected entry
    // before OnClick. With no selection GetColor would throw, hence the check.
    if (ItemIndex() >= 0) {
        TColor colour = clBlack;
        std::string name;
        GetColor(ItemIndex(), colour, name);
    }
    inherited::Click();
}

// Paints in layers: background, swatch, frame, name, and last OnDrawItem, whose handler can draw
// over the finished item.
void TKELColorCombo::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
    TColor colour = clBlack;
    std::string name;
    GetColor(Index, colour, name);
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(Rect);
    TRect text = Rect;
    InflateRect(text, -3, 0);
    if (const int w = ColorDisplayWidth(); w > 0) {
        // With Rect.Left at 0 and a width of 32, the swatch runs from 3 to 35 and the name starts
        // at 38. Its height follows the font, not the item: a text height of 13 leaves 9 pixels
        // after the 2 taken off at top and bottom.
        TRect swatch{text.Left, text.Top, text.Left + w, text.Top + canvas->TextHeight("WW")};
        InflateRect(swatch, 0, -2);
        text.Left = swatch.Right + 3;
        const TColor brush = canvas->Brush()->Color();
        canvas->Pen()->SetColor(colour);
        canvas->Pen()->SetWidth(1);
        canvas->Brush()->SetColor(colour);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Rectangle(swatch);
        FColorFrame->Draw(canvas->Handle(), swatch);
        // Puts the item's background colour back for the name and for OnDrawItem; the pen gets
        // that colour too, not the one it had before.
        canvas->Brush()->SetColor(brush);
        canvas->Pen()->SetColor(brush);
    }
    FFont3D->Write(canvas->Font(), canvas->Handle(), text, name, DT_SINGLELINE | DT_VCENTER);
    if (OnDrawItem) OnDrawItem(this, Index, Rect, State);
}

}  // namespace tamarin
