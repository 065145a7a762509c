/*
 * Draws a circular button and turns mouse events inside its circle into clicks. Paint composes the
 * face off screen, lays the captured parent over it through a colour key and finishes with the
 * bevel. The mouse handlers share FPressed, which selects the bevel colours, and FTracking, which
 * lasts from press to release, and redraw only the bevel through ShowPressed.
 */
#include "controls/KELTRoundButton.h"

#include <cmath>

#include "render/KELPrimitives.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELRoundButton) {
    published.add("ButtonType", &TKELRoundButton::ButtonType, &TKELRoundButton::SetButtonType);
    published.add("Bitmap", &TKELRoundButton::Bitmap, &TKELRoundButton::SetBitmap);
    published.add("UnUsedColor", &TKELRoundButton::UnUsedColor, &TKELRoundButton::SetUnUsedColor);
    published.add("Background", &TKELRoundButton::Background, &TKELRoundButton::SetBackground);
    published.add("About", &TKELRoundButton::About);
    published.promote({"Enabled", "ParentShowHint", "ShowHint", "Visible", "OnClick", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp"});
    published.event("OnMouseEnter", &TKELRoundButton::OnMouseEnter);
    published.event("OnMouseExit", &TKELRoundButton::OnMouseExit);
}

TKELRoundButton::TKELRoundButton(TComponent* AOwner)
    : TKELGraphicControl(AOwner), FBitmap(std::make_unique<TBitmap>()) {
    SetBounds(Left(), Top(), 25, 25);
    // Mouse capture keeps moves and the release coming here after the pointer has left the button,
    // which the tracking in MouseMove depends on.
    FControlStyle = {csCaptureMouse, csClickEvents};
    FBitmap->OnChange = [this](TObject*) { Invalidate(); };
}

TKELRoundButton::~TKELRoundButton() {
    // The handler captures this, so it is unhooked before destruction starts.
    FBitmap->OnChange = nullptr;
    FBackground.Set(nullptr);
    BeginDestroy();
}

void TKELRoundButton::SetButtonType(TKELButtonType Value) {
    FButtonType = Value;
    Invalidate();
}

void TKELRoundButton::SetBitmap(TBitmap* Value) {
    FBitmap->Assign(Value);  // nullptr empties it, itself leaves it
    Invalidate();
}

void TKELRoundButton::SetUnUsedColor(TColor Value) {
    FUnUsedColor = Value;
    Invalidate();
}

void TKELRoundButton::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELRoundButton::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Drops the link when the shared background is being freed, so Paint does not follow a stale
    // pointer.
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
}

bool TKELRoundButton::IsInsideButton(int X, int Y) const {
    const double cx = Width() / 2, cy = Height() / 2;
    // At 25 by 25 the centre is (12, 12) and the limit 11: (20, 20) lies 11.31 away, rounds to 11
    // and is inside, while (21, 20) lies 12.04 away and is outside.
    const double d = std::nearbyint(std::sqrt((cx - X) * (cx - X) + (cy - Y) * (cy - Y)));
    return d <= cx - 1;
}

void TKELRoundButton::PaintButton() {
    TCanvas* c = Canvas();
    const int w = Width(), h = Height();
    c->Pen()->SetWidth(1);
    c->Pen()->SetColor(FPressed ? clBtnShadow : clBtnHighlight);
    // This arc covers the upper-left half and the next one the lower-right; swapping their two
    // colours makes the button look pressed.
    c->Arc(1, 1, w - 2, h - 2, (w / 5) * 4, h / 5, w / 5, (h / 5) * 4);
    c->Pen()->SetColor(FPressed ? clBtnHighlight : clBtnShadow);
    c->Arc(1, 1, w - 2, h - 2, w / 5, (h / 5) * 4, (w / 5) * 4, h / 5);
}

void TKELRoundButton::Paint() {
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return;
    const TRect client = Rect(0, 0, w, h);
    TBitmap face(w, h), shape(w, h);
    TCanvas* fc = face.Canvas();
    TCanvas* sc = shape.Canvas();
    // Captures the parent's pixels already on the canvas, so it must come before anything is drawn
    // there.
    sc->CopyRect(client, Canvas(), client);
    if (TKELBackground* back = FBackground.Get()) back->Draw(fc->Handle(), w, h, true);
    if (!FBitmap->Empty()) {
        // Halves round to even: a 16-pixel glyph on a 25-pixel button gives 4.5, so x is 4 and y,
        // raised by one, is 3.
        const int x = int(std::lrint((w - FBitmap->Width()) * 0.5));
        const int y = int(std::lrint((h - FBitmap->Height()) * 0.5)) - 1;
        if (Enabled())
            KELDrawTransparentBitmap(fc, FBitmap.get(), x, y, TColor(FBitmap->Surface().At(0, 0) & 0xFFFFFF));
        else
            KELDrawDisabledBitmap(fc, x, y, FBitmap.get());
    }

    sc->Brush()->SetStyle(bsSolid);
    sc->Brush()->SetColor(FUnUsedColor);
    sc->Pen()->SetWidth(1);
    if (FButtonType == btNormal) {
        sc->Pen()->SetColor(clBlack);
        sc->Ellipse(0, 0, w - 1, h - 1);
    } else {
        // The pen matches the fill, so the whole disc becomes transparent and only the two arcs
        // below form the ring.
        sc->Pen()->SetColor(FUnUsedColor);
        sc->Ellipse(1, 1, w - 2, h - 2);
        sc->Pen()->SetColor(clBtnShadow);
        sc->Arc(0, 0, w - 1, h - 1, (w / 5) * 4, h / 5, w / 5, (h / 5) * 4);
        sc->Pen()->SetColor(clBtnHighlight);
        sc->Arc(0, 0, w - 1, h - 1, w / 5, (h / 5) * 4, (w / 5) * 4, h / 5);
    }
    // Inside the circle the face stays; outside it and on the outline the
    // captured parent and the outline come over it.
    KELDrawTransparentBitmap(fc, &shape, 0, 0, FUnUsedColor);
    Canvas()->CopyRect(client, fc, client);
    PaintButton();
}

void TKELRoundButton::ShowPressed(bool Value) {
    // Set first, because both the immediate drawing and a later Paint read it.
    FPressed = Value;
    KELPaintAtOnce(this, static_cast<TControlCanvas*>(Canvas()), [this] { PaintButton(); });
}

void TKELRoundButton::MouseDown(TMouseButton, TShiftState, int X, int Y) {
    if (IsInsideButton(X, Y)) ShowPressed(true);
    // Set even for a press outside the circle, so dragging into it still shows the button pressed.
    FTracking = true;
}

void TKELRoundButton::MouseMove(TShiftState, int X, int Y) {
    if (!FTracking) return;
    const bool inside = IsInsideButton(X, Y);
    if (!inside && FPressed)
        ShowPressed(false);
    else if (inside && !FPressed)
        ShowPressed(true);
}

void TKELRoundButton::MouseUp(TMouseButton, TShiftState, int X, int Y) {
    if (IsInsideButton(X, Y)) {
        // The bevel is raised again before the click handler runs.
        ShowPressed(false);
        if (OnClick) OnClick(this);
    }
    FTracking = false;
}

}  // namespace tamarin
