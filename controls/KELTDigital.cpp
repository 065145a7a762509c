/*
 * Shows a number centred inside two nested frames and can change it without repainting the whole
 * panel. Paint lays down the background, the outer frame, the inner frame and then the digits.
 * SetNumber, when it can draw at once, paints the old digits in the background colour and then
 * draws the new ones. Both routes place the digits through DigitOrigin, so the old number is
 * erased exactly where it was drawn.
 */
#include "controls/KELTDigital.h"

#include <string>

#include "host/gdi/Arithmetic.h"
#include "render/KELIndicators.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELDigital) {
    published.add("Number", &TKELDigital::Number, &TKELDigital::SetNumber).Default(123456789);
    published.add("DigitOnColor", &TKELDigital::DigitOnColor, &TKELDigital::SetDigitOnColor).Default(clYellow);
    published.add("DigitShadow", &TKELDigital::DigitShadow, &TKELDigital::SetDigitShadow).Default(clBlack);
    published.add("DigitBackground", &TKELDigital::DigitBackground, &TKELDigital::SetDigitBackground)
        .Default(clOlive);
    published.add("OutsideBorder", &TKELDigital::OutsideBorder, &TKELDigital::SetOutsideBorder);
    published.add("InsideBorder", &TKELDigital::InsideBorder, &TKELDigital::SetInsideBorder);
    published.add("Border3D", &TKELDigital::Border3D, &TKELDigital::SetBorder3D).Default(true);
    published.promote({"Visible", "OnClick", "OnDblClick"});
    published.event("OnNewNumber", &TKELDigital::OnNewNumber);
    published.add("About", &TKELDigital::About);
}

TKELDigital::TKELDigital(TComponent* AOwner)
    : TKELGraphicControl(AOwner),
      FOutsideBorder(std::make_unique<TKELFrame>(this)),
      FInsideBorder(std::make_unique<TKELFrame>(this)) {
    SetBounds(Left(), Top(), 100, 33);
}

TKELDigital::~TKELDigital() { BeginDestroy(); }

TPoint TKELDigital::DigitOrigin(int Value) const {
    const int digits = int(std::to_string(Value).size());
    // Each digit counts as 8 pixels wide, so half the number is 4 pixels per digit. For 123456789
    // in the initial 100 x 33 size, x is 50 - 36 = 14 and y is 11.5 before rounding.
    return {int(Round(Width() * 0.5 - 4.0 * digits)), int(Round(Height() * 0.5 - 5))};
}

void TKELDigital::DrawNumber(int Value, TColor First, TColor Second) {
    const TPoint at = DigitOrigin(Value);
    KELDrawDigital(Canvas(), at.x, at.y, Value, First, Second);
}

void TKELDigital::SetNumber(int Value) {
    if (Value < 0) return;
    const bool changed = Value != FNumber;
    const bool drawNow = KELCanPaintAtOnce(this);
    // This must come before FNumber changes, because the origin depends on the digit count: going
    // from 100 to 99 moves it 4 pixels to the right.
    if (drawNow) DrawNumber(FNumber, FDigitBackground, FDigitBackground);
    FNumber = Value;
    // The handler already reads the new value from Number(). FNumber is read again below, so if
    // the handler sets another number, that one is drawn. Setting the same number redraws it but
    // fires no event.
    if (changed && OnNewNumber) OnNewNumber(this);
    if (drawNow) DrawNumber(FNumber, FDigitOnColor, FDigitShadow);
    else Invalidate();
}

void TKELDigital::SetDigitOnColor(TColor Value) {
    FDigitOnColor = Value;
    Invalidate();
}

void TKELDigital::SetDigitShadow(TColor Value) {
    FDigitShadow = Value;
    Invalidate();
}

void TKELDigital::SetDigitBackground(TColor Value) {
    FDigitBackground = Value;
    Invalidate();
}

void TKELDigital::SetOutsideBorder(TKELFrame* Value) {
    FOutsideBorder->Assign(Value);
    Invalidate();
}

void TKELDigital::SetInsideBorder(TKELFrame* Value) {
    FInsideBorder->Assign(Value);
    Invalidate();
}

void TKELDigital::SetBorder3D(bool Value) {
    FBorder3D = Value;
    Invalidate();
}

void TKELDigital::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(FDigitBackground);
    canvas->Pen()->SetColor(FDigitBackground);
    canvas->Rectangle(0, 0, Width(), Height());
    // An outer frame of style frameNone takes no room, so the inner frame then runs along the
    // control's edge. With an outer width of 2 at 100 x 33, the inner rectangle is (2, 2, 98, 31).
    const int w = FOutsideBorder->FrameStyle() == frameNone ? 0 : FOutsideBorder->FrameWidth();
    TRect outside{0, 0, Width(), Height()};
    TRect inside{w, w, Width() - w, Height() - w};
    FOutsideBorder->Draw(canvas->Handle(), outside);
    FInsideBorder->Draw(canvas->Handle(), inside);
    DrawNumber(FNumber, FDigitOnColor, FDigitShadow);
}

}  // namespace tamarin
