/*
 * Draws a die face as pips over an optional background. The value, hold and colour setters store
 * their value and end in ShowChange, which paints directly when the control can draw and otherwise
 * invalidates; the background setters only invalidate. Roll goes through SetValue, so a random
 * face reaches the screen the same way. Paint uses FValue as an index into the face table, and the
 * clamp in SetValue keeps that index in range.
 */
#include "controls/KELTDice.h"

#include <algorithm>

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELDice) {
    published.add("Value", &TKELDice::Value, &TKELDice::SetValue).Default(1);
    published.add("Hold", &TKELDice::Hold, &TKELDice::SetHold).Default(false);
    // The dots start black and black is the declared default, so a form file
    // from any version that left DotColor out reads back as it was drawn.
    published.add("DotColor", &TKELDice::DotColor, &TKELDice::SetDotColor).Default(clBlack);
    published.add("NormalBackground", &TKELDice::NormalBackground, &TKELDice::SetNormalBackground);
    published.add("HoldBackground", &TKELDice::HoldBackground, &TKELDice::SetHoldBackground);
    published.promote({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                       "OnMouseMove", "OnMouseUp"});
    published.add("About", &TKELDice::About);
}

namespace {

// Pip boxes (left, top) of 6 x 6 pixels.
constexpr TPoint kCentre{13, 13}, kTopLeft{5, 5}, kBottomRight{21, 21}, kBottomLeft{5, 21}, kTopRight{21, 5},
    kMiddleLeft{5, 13}, kMiddleRight{21, 13};

// The pips of each face, 0 to 6.
struct TFace {
    int Count;
    TPoint Pips[6];
};
// The index equals the pip count, so FValue selects its row directly. Rows with fewer than six
// pips leave the other points at (0, 0), and Count keeps Paint from drawing those.
constexpr TFace kFaces[7] = {
    {0, {}},
    {1, {kCentre}},
    {2, {kTopLeft, kBottomRight}},
    {3, {kCentre, kTopLeft, kBottomRight}},
    {4, {kTopLeft, kBottomRight, kBottomLeft, kTopRight}},
    {5, {kTopLeft, kBottomRight, kBottomLeft, kTopRight, kCentre}},
    {6, {kTopLeft, kBottomRight, kBottomLeft, kTopRight, kMiddleLeft, kMiddleRight}},
};

}  // namespace

TKELDice::TKELDice(TComponent* AOwner) : TKELGraphicControl(AOwner), FRandom(std::random_device{}()) {
    SetBounds(Left(), Top(), kSize, kSize);
}

TKELDice::~TKELDice() {
    BeginDestroy();
    FNormalBackground.Set(nullptr);
    FHoldBackground.Set(nullptr);
}

void TKELDice::SetBounds(int ALeft, int ATop, int, int) { inherited::SetBounds(ALeft, ATop, kSize, kSize); }

void TKELDice::ShowChange() {
    if (KELCanPaintAtOnce(this)) Paint();
    else Invalidate();
}

void TKELDice::SetValue(int Value) {
    FValue = std::clamp(Value, 0, 6);
    ShowChange();
}

void TKELDice::SetHold(bool Value) {
    FHold = Value;
    ShowChange();
}

void TKELDice::SetDotColor(TColor Value) {
    FDotColor = Value;
    ShowChange();
}

void TKELDice::SetNormalBackground(TKELBackground* Value) {
    FNormalBackground.Set(Value);
    Invalidate();
}

void TKELDice::SetHoldBackground(TKELBackground* Value) {
    FHoldBackground.Set(Value);
    Invalidate();
}

void TKELDice::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (FNormalBackground.Removed(AComponent, Operation)) FNormalBackground.Set(nullptr);
    else if (FHoldBackground.Removed(AComponent, Operation)) FHoldBackground.Set(nullptr);
    else return;
    // The link is cleared in either case, but a die that is itself being destroyed asks for no
    // repaint.
    if (!Destroying()) Invalidate();
}

void TKELDice::Roll() {
    if (FHold) return;
    // Both ends are inclusive, so a roll never gives the blank face 0, which stays reachable
    // through SetValue.
    SetValue(std::uniform_int_distribution<int>(1, 6)(FRandom));
}

void TKELDice::Paint() {
    // The face is composed off screen and copied in one Draw at the end, so a direct repaint from
    // ShowChange shows no half-drawn state.
    TBitmap face(kSize, kSize);
    TCanvas* c = face.Canvas();
    c->Rectangle(0, 0, kSize, kSize);
    if (TKELBackground* back = (FHold ? FHoldBackground : FNormalBackground).Get())
        back->Draw(c->Handle(), kSize, kSize, true);
    // A clear brush makes RoundRect draw only its outline, leaving the background visible inside
    // it. The dot colour is set afterwards so that it does not tint the outline.
    c->Brush()->SetStyle(bsClear);
    c->RoundRect(0, 0, kSize, kSize, 9, 9);
    c->Pen()->SetColor(FDotColor);
    c->Brush()->SetColor(FDotColor);
    c->Brush()->SetStyle(bsSolid);
    const TFace& pips = kFaces[FValue];
    // Ellipse takes right and bottom edges, hence the + 6. The centre pip spans 13 to 19, which
    // leaves 13 pixels on either side of the 32-pixel face.
    for (int i = 0; i < pips.Count; ++i) c->Ellipse(pips.Pips[i].x, pips.Pips[i].y, pips.Pips[i].x + 6, pips.Pips[i].y + 6);
    Canvas()->Draw(0, 0, &face);
}

}  // namespace tamarin
