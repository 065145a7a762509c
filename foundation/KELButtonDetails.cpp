/*
 * Keeps the settings of a button or a check box as objects that can be stored and assigned. Button
 * details may be tied to a live control: their setters keep the value and pass it on, and without
 * a control they only keep it. Check box details have no control behind them.
 */
#include "foundation/KELButtonDetails.h"

#include "host/core/Exceptions.h"
#include "host/stdctrls/Buttons.h"

namespace tamarin {

// ConfirmOnPress and ShowHint start False and declare False, so a stored
// True comes back as True.
TAMARIN_REGISTER_CLASS(TKELButtonDetails) {
    using D = TKELButtonDetails;
    published.add("Glyph", &D::Glyph, &D::SetGlyph);
    // A value equal to its declared default is left out when stored, so the default must match the
    // value a new object starts with.
    published.add("Visible", &D::Visible, &D::SetVisible).Default(true);
    published.add("Enabled", &D::Enabled, &D::SetEnabled).Default(true);
    published.add("ConfirmOnPress", &D::ConfirmOnPress, &D::SetConfirmOnPress).Default(false);
    published.add("ConfirmMessage", &D::ConfirmMessage, &D::SetConfirmMessage);
    published.add("Caption", &D::Caption, &D::SetCaption);
    published.add("Hint", &D::Hint, &D::SetHint);
    published.add("ShowHint", &D::ShowHint, &D::SetShowHint).Default(false);
}

TAMARIN_REGISTER_CLASS(TKELCheckBoxInfo) {
    using C = TKELCheckBoxInfo;
    published.add("Visible", &C::Visible, &C::SetVisible).Default(true);
    published.add("Enabled", &C::Enabled, &C::SetEnabled).Default(true);
    published.add("Checked", &C::Checked, &C::SetChecked).Default(true);
    published.add("Caption", &C::Caption, &C::SetCaption);
}

// Takes only a TBitBtn or a TSpeedButton. Anything else, null included, fails both casts and
// leaves the details without a control.
TKELButtonDetails::TKELButtonDetails(TComponent* AButton) : FGlyph(std::make_unique<TBitmap>()) {
    if (dynamic_cast<TBitBtn*>(AButton) || dynamic_cast<TSpeedButton*>(AButton))
        FButton = static_cast<TControl*>(AButton);
}

TKELButtonDetails::~TKELButtonDetails() = default;

void TKELButtonDetails::Repaint() {
    if (FButton) FButton->Invalidate();
}

void TKELButtonDetails::SetGlyph(TBitmap* Value) {
    // The image is copied, so the caller keeps its bitmap. Null puts a new empty bitmap in place,
    // so FGlyph is never null.
    if (Value) FGlyph->Assign(Value);
    else FGlyph = std::make_unique<TBitmap>();
    // Frees the bitmap's GDI handle and keeps the image in memory.
    FGlyph->Dormant();
    if (auto* bit = dynamic_cast<TBitBtn*>(FButton)) {
        bit->SetGlyph(FGlyph.get());
    } else if (auto* speed = dynamic_cast<TSpeedButton*>(FButton)) {
        // The glyph count below assumes square cells side by side: a 32 by 16 bitmap gives 32 / 16
        // = 2 glyphs, a 16 by 16 one gives 1.
        speed->SetGlyph(FGlyph.get());
        // An empty bitmap is one empty cell, never a division by its zero height.
        speed->SetNumGlyphs(FGlyph->Empty() || FGlyph->Height() <= 0 ? 1 : FGlyph->Width() / FGlyph->Height());
    }
    Repaint();
}

void TKELButtonDetails::SetVisible(bool Value) {
    FVisible = Value;
    if (FButton) FButton->SetVisible(Value);
    Repaint();
}

void TKELButtonDetails::SetEnabled(bool Value) {
    FEnabled = Value;
    if (FButton) FButton->SetEnabled(Value);
    Repaint();
}

void TKELButtonDetails::SetCaption(const std::string& Value) {
    FCaption = Value;
    if (FButton) FButton->SetCaption(Value);
    Repaint();
}

void TKELButtonDetails::SetHint(const std::string& Value) {
    FHint = Value;
    if (FButton) FButton->SetHint(Value);
    Repaint();
}

void TKELButtonDetails::SetShowHint(bool Value) {
    FShowHint = Value;
    if (auto* bit = dynamic_cast<TBitBtn*>(FButton)) bit->SetShowHint(Value);
    Repaint();
}

// Goes through the setters, so that a tied button takes on each value at once; the button itself
// is not copied. A source of another class is left to the base class.
void TKELButtonDetails::Assign(TPersistent* Source) {
    auto* from = dynamic_cast<TKELButtonDetails*>(Source);
    if (!from) {
        TPersistent::Assign(Source);
        return;
    }
    SetGlyph(from->Glyph());
    SetVisible(from->Visible());
    SetEnabled(from->Enabled());
    SetConfirmOnPress(from->ConfirmOnPress());
    SetConfirmMessage(from->ConfirmMessage());
    SetCaption(from->Caption());
    SetHint(from->Hint());
    SetShowHint(from->ShowHint());
}

void TKELCheckBoxInfo::Assign(TPersistent* Source) {
    auto* from = dynamic_cast<TKELCheckBoxInfo*>(Source);
    if (!from) {
        TPersistent::Assign(Source);
        return;
    }
    // Plain field copies are enough, as there is no control to update.
    FVisible = from->FVisible;
    FEnabled = from->FEnabled;
    FChecked = from->FChecked;
    FCaption = from->FCaption;
}

}  // namespace tamarin
