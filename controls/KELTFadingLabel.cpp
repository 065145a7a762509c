/*
 * Moves the caption's colour one step at a time between the background and the font colour, driven
 * by a timer. Each tick calls FadeStep, which advances FStep in the direction held by FCountingUp,
 * computes FFadeColor, paints, and turns round at either end. Paint draws with whatever colour
 * FadeStep last left. SetFade changes both the FFade flag and the timer, while Execute toggles the
 * timer alone.
 */
#include "controls/KELTFadingLabel.h"

#include <algorithm>

#include "foundation/KELControls.h"
#include "host/gdi/Arithmetic.h"
#include "host/gdi/Text.h"
#include "host/vcl/ControlCanvas.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFadingLabel) {
    using L = TKELFadingLabel;
    published.add("About", &L::About);
    // Written to every form file: none of these has a stored default.
    published.add("Showing", &L::CaptionShowing, &L::SetShowing);
    published.add("Fade", &L::Fade, &L::SetFade);
    published.add("BetweenColors", &L::BetweenColors, &L::SetBetweenColors);
    published.add("FadeAlltheTime", &L::FadeAlltheTime, &L::SetFadeAlltheTime);
    published.add("FadeSpeed", &L::FadeSpeed, &L::SetFadeSpeed);
    published.event("OnNotVisible", &L::OnNotVisible);
    published.event("OnTotallyVisible", &L::OnTotallyVisible);
    published.promote({"Align", "Alignment"});
    published.promote("Color").Default(clWindow);
    published.promote({"AutoSize", "Caption", "Enabled", "FocusControl"});
    published.promote("Showaccelchar");
    published.promote({"Font", "ShowHint", "Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp"});
}

TColor KELFadeColor(TColor back, TColor fore, int step, int between) {
    const std::uint32_t b = ColorToRGB(back), f = ColorToRGB(fore);
    // A one-step fade has no distance to divide, and between - 1 would be a zero divisor below.
    if (between <= 1) return TColor(f);
    step = std::clamp(step, 0, between - 1);
    auto channel = [&](int shift) {
        const int bc = int((b >> shift) & 0xFF), fc = int((f >> shift) & 0xFF);
        // Dividing by between - 1 makes the last step land exactly on fore. From 255 to 0 with 16
        // colours, step 5 gives 255 + 5 * -255 / 15 = 170.
        return std::uint32_t(std::clamp(bc + MulDiv(step, fc - bc, between - 1), 0, 255)) << shift;
    };
    return TColor(channel(0) | channel(8) | channel(16));
}

// The timer is created without an owner component, so FTimer alone controls its lifetime and the
// destructor can end it first.
TKELFadingLabel::TKELFadingLabel(TComponent* AOwner)
    : TCustomLabel(AOwner),
      FAbout(std::make_unique<TKELAbout>(this)),
      FTimer(std::make_unique<TKELTimer32>(nullptr)) {
    SetColor(clWindow);
    FTimer->OnTimer = [this](TObject*) { FadeStep(); };
    FTimer->SetInterval(std::uint16_t(FFadeSpeed));
    FTimer->SetEnabled(true);
    SetTransparent(true);
}

TKELFadingLabel::~TKELFadingLabel() {
    FTimer.reset();  // no step reaches a label on its way out
    BeginDestroy();
}

void TKELFadingLabel::SetShowing(bool Value) {
    FShowing = Value;
    // FadeStep still moves once from here. With 16 colours, true lands on step 15 in either
    // direction: counting up, 17 is clamped to 15, and counting down, 16 becomes 15.
    FStep = Value ? FBetweenColors : 1;
    FadeStep();
}

void TKELFadingLabel::SetFade(bool Value) {
    FFade = Value;
    FTimer->SetEnabled(Value);
}

void TKELFadingLabel::SetBetweenColors(int Value) {
    // FStep is left alone here and is pulled into the new range by the next FadeStep. Lowering 16
    // to 4 at step 10 makes the next step 3.
    if (Value >= 1 && Value <= 255) FBetweenColors = Value;
}

void TKELFadingLabel::SetFadeSpeed(int Value) {
    FFadeSpeed = std::clamp(Value, 0, 65535);
    FTimer->SetInterval(std::uint16_t(FFadeSpeed));
}

void TKELFadingLabel::Execute() { FTimer->SetEnabled(!FTimer->Enabled()); }

void TKELFadingLabel::FadeStep() {
    // Held within the fade, so Showing set while counting up cannot run past it.
    const bool wasCountingUp = FCountingUp;
    FStep = std::clamp(FCountingUp ? FStep + 1 : FStep - 1, 0, std::max(FBetweenColors - 1, 0));
    if (FFade) {
        FFadeColor = KELFadeColor(Color(), Font()->Color(), FStep, FBetweenColors);
        KELPaintAtOnce(this, static_cast<TControlCanvas*>(Canvas()), [this] { Paint(); });
    }
    // An end counts only when the fade arrives at it: leaving the faded-out
    // end upwards is not fading out again (which would stop a fade that
    // runs once before it could fade in).
    if (wasCountingUp && FStep >= FBetweenColors - 1) {
        FCountingUp = false;
        // The timer stops before the event fires, so a handler that calls SetFade(true) keeps the
        // fade running.
        if (!FFadeAlltheTime) SetFade(false);
        if (OnTotallyVisible) OnTotallyVisible(this);
    } else if (!wasCountingUp && FStep <= 1) {
        FCountingUp = true;
        if (OnNotVisible) OnNotVisible(this);
        // Here the event comes first, so a handler can still set FadeAlltheTime to keep the fade
        // going, whereas a SetFade(true) made in it is undone by this line.
        if (!FFadeAlltheTime) SetFade(false);
    }
}

void TKELFadingLabel::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(ClientRect());
    DrawCaption();
}

void TKELFadingLabel::DrawCaption() {
    // A disabled label shows only the fill that Paint has already made.
    if (!Enabled()) return;
    TCanvas* canvas = Canvas();
    unsigned format = DT_EXPANDTABS | DT_WORDBREAK;
    switch (Alignment()) {
        case taLeftJustify: format |= DT_LEFT; break;
        case taRightJustify: format |= DT_RIGHT; break;
        case taCenter: format |= DT_CENTER; break;
    }
    // Without this flag DrawText takes an ampersand as the mark of an underlined accelerator
    // instead of drawing it.
    if (!ShowAccelChar()) format |= DT_NOPREFIX;
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetFont(Font());
    // The fade colour has to follow SetFont, which brings the font's own colour with it.
    canvas->Font()->SetColor(FFadeColor);
    TRect rect = ClientRect();
    const std::string text = Caption();
    DrawTextA(canvas->Handle(), text.c_str(), int(text.size()), &rect, format);
}

}  // namespace tamarin
