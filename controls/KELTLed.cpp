/*
 * A round light whose colour follows one flag, FLedisOn. The setters and LedOn, LedOff and Blink
 * store state and ask for a repaint, while a timer tick runs Runit, which flips the flag. The
 * timer's enabled state, not FBlinking, decides whether the light flips, so the two can differ
 * after LedOn, LedOff or Blink.
 */
#include "controls/KELTLed.h"

#include <string>


namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELLed) {
    published.add("LedisOn", &TKELLed::LedisOn, &TKELLed::SetLedisOn).Default(false);
    published.add("LedOnColor", &TKELLed::LedOnColor, &TKELLed::SetLedOnColor).Default(clRed);
    published.add("LedOffColor", &TKELLed::LedOffColor, &TKELLed::SetLedOffColor).Default(clGreen);
    published.add("LedShadow", &TKELLed::LedShadow, &TKELLed::SetLedShadow).Default(clWhite);
    published.add("Blinking", &TKELLed::Blinking, &TKELLed::SetBlinking).Default(false);
    published.add("Interval", &TKELLed::Interval, &TKELLed::SetInterval).Default(200);
    published.promote({"ShowHint", "Visible", "OnClick", "OnDblClick"});
    published.add("About", &TKELLed::About);
}

TKELLed::TKELLed(TComponent* AOwner) : TKELGraphicControl(AOwner), FTimer(std::make_unique<TKELTimer32>(nullptr)) {
    // The handler captures this, so the timer must not outlive the LED.
    FTimer->OnTimer = [this](TObject* Sender) { Runit(Sender); };
    FTimer->SetEnabled(FBlinking);
    FTimer->SetInterval(std::uint16_t(FInterval));
    SetBounds(Left(), Top(), 15, 15);
}

TKELLed::~TKELLed() {
    FTimer.reset();  // no tick reaches a LED on its way out
    BeginDestroy();
}

void TKELLed::ShowChange() {
    if (KELCanPaintAtOnce(this)) Paint();
    else Invalidate();
}

void TKELLed::SetLedisOn(bool Value) {
    FLedisOn = Value;
    Invalidate();
}

void TKELLed::SetLedOnColor(TColor Value) {
    FLedOnColor = Value;
    ShowChange();
}

void TKELLed::SetLedOffColor(TColor Value) {
    FLedOffColor = Value;
    Invalidate();
}

void TKELLed::SetLedShadow(TColor Value) {
    FLedShadow = Value;
    Invalidate();
}

void TKELLed::SetBlinking(bool Value) {
    FTimer->SetEnabled(Value);
    FBlinking = Value;
    Invalidate();
}

void TKELLed::SetInterval(int Value) {
    // Checked before anything is stored: the timer takes 16 bits, and the cast would cut 65536 to
    // 0.
    if (Value < 0 || Value > 65535) throw ERangeError("Range check error: Interval " + std::to_string(Value));
    FTimer->SetInterval(std::uint16_t(Value));
    FInterval = Value;
}

void TKELLed::LedOn() {
    FTimer->SetEnabled(false);
    FLedisOn = true;
    Invalidate();
}

void TKELLed::LedOff() {
    FTimer->SetEnabled(false);
    FLedisOn = false;
    Invalidate();
}

void TKELLed::Blink() {
    // Goes by the running timer, not by FBlinking: after SetBlinking(true) this call stops the
    // timer while Blinking still reads true.
    FTimer->SetEnabled(!FTimer->Enabled());
    FLedisOn = false;
    Invalidate();
}

void TKELLed::Runit(TObject*) {
    FLedisOn = !FLedisOn;
    ShowChange();
}

void TKELLed::Paint() {
    // The drawing below uses fixed coordinates, so any other size is put back to 15 x 15 first.
    if (Width() != 15 || Height() != 15) SetBounds(Left(), Top(), 15, 15);
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetColor(clGray);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(FLedisOn ? FLedOnColor : FLedOffColor);
    canvas->Ellipse(2, 2, 14, 14);
    static constexpr TPoint kHighlight[] = {{6, 5}, {7, 5}, {8, 5}, {5, 6}, {5, 7}, {5, 8}, {6, 6}, {7, 6}, {6, 7}};
    // Drawn after the ellipse, which would otherwise cover these nine pixels.
    for (TPoint p : kHighlight) canvas->SetPixels(p.x, p.y, FLedShadow);
}

}  // namespace tamarin
