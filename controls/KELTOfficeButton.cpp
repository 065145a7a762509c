/*
 * Drives and paints a windowless button whose look depends on a pressed flag, a mouse-inside flag
 * and a one-pixel press offset. Mouse messages and button events hand their new values to
 * SetState, which stores all three together and asks for a repaint. Paint reads them, builds the
 * picture in memory bitmaps and copies the result to the screen in one step. The property setters
 * here store or copy their value and invalidate, so a change shows at the next paint.
 */
#include "controls/KELTOfficeButton.h"

#include "host/gdi/Text.h"
#include "render/KELIndicators.h"
#include "render/KELPrimitives.h"
#include "render/KELTBackground.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELOfficeButton) {
    published.add("Caption", &TKELOfficeButton::Caption, &TKELOfficeButton::SetCaption).Type("TCaption");
    published.add("BorderColor", &TKELOfficeButton::BorderColor, &TKELOfficeButton::SetBorderColor).Default(clGray);
    published.add("LedNormal", &TKELOfficeButton::LedNormal, &TKELOfficeButton::SetLedNormal).Default(clNavy);
    published.add("LedIn", &TKELOfficeButton::LedIn, &TKELOfficeButton::SetLedIn).Default(clAqua);
    published.add("LedOut", &TKELOfficeButton::LedOut, &TKELOfficeButton::SetLedOut).Default(clTeal);
    // Declared at its initial value: a default of 15 beside an initial 20
    // would turn a stored 15 into 20 on reading.
    published.add("RoundSize", &TKELOfficeButton::RoundSize, &TKELOfficeButton::SetRoundSize).Default(20);
    published.add("Font3D", &TKELOfficeButton::Font3D, &TKELOfficeButton::SetFont3D);
    published.add("Background", &TKELOfficeButton::Background, &TKELOfficeButton::SetBackground);
    published.add("About", &TKELOfficeButton::About);
    published.promote({"Font", "Enabled", "ShowHint", "Visible", "OnClick", "OnDblClick",
                       "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

TKELOfficeButton::TKELOfficeButton(TComponent* AOwner)
    : TKELGraphicControl(AOwner), FFont3D(std::make_unique<TKELFont3D>(this)) {
    SetBounds(Left(), Top(), 100, 25);
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption};
}

TKELOfficeButton::~TKELOfficeButton() {
    FBackground.Set(nullptr);
    BeginDestroy();
}

void TKELOfficeButton::SetCaption(const std::string& Value) {
    if (Value != Text()) SetText(Value);
    Invalidate();
}

void TKELOfficeButton::SetBorderColor(TColor Value) {
    FBorderColor = Value;
    Invalidate();
}

void TKELOfficeButton::SetLedNormal(TColor Value) {
    FLedNormal = Value;
    Invalidate();
}

void TKELOfficeButton::SetRoundSize(int Value) {
    if (Value == FRoundSize) return;
    FRoundSize = Value;
    Invalidate();
}

// The settings are copied into the owned painter, so Value stays with its caller. Null or the
// painter itself copies nothing.
void TKELOfficeButton::SetFont3D(TKELFont3D* Value) {
    if (Value && Value != FFont3D.get()) FFont3D->Assign(Value);
    Invalidate();
}

void TKELOfficeButton::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELOfficeButton::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // A background that is being removed must be unlinked here, or the next Paint would still draw
    // through it.
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
}

// At a height of 25 the LED starts at (7, 7), since (25 - 10) / 2 is 7, and at (8, 8) while the
// press offset is 1.
TPoint TKELOfficeButton::LedPosition() const { return {7 + FPressOffset, (Height() - 10) / 2 + FPressOffset}; }

// A new look shows at once. The face lets the parent show through, so it is
// not drawn over its own previous picture: the parent repaints the area
// first (a non-opaque control's Repaint) and the button paints over that.
void TKELOfficeButton::SetState(bool Pressed, bool MouseInside, int PressOffset) {
    FPressed = Pressed;
    FMouseInside = MouseInside;
    FPressOffset = PressOffset;
    if (KELCanPaintAtOnce(this))
        Repaint();
    else
        Invalidate();
}

void TKELOfficeButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_MOUSEENTER: SetState(FPressed, true, FPressed ? 1 : 0); break;
        // Leaving drops the offset but keeps FPressed, so a press that is dragged off the button
        // and back gets its offset again from the enter case.
        case CM_MOUSELEAVE: SetState(FPressed, false, 0); break;
        default: break;
    }
    inherited::Dispatch(Message);
}

void TKELOfficeButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The state changes before the inherited call, so code run from there already finds Pressed
    // true.
    if (!FPressed) SetState(true, FMouseInside, 1);
    inherited::MouseDown(Button, Shift, X, Y);
}

void TKELOfficeButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (FPressed) SetState(false, FMouseInside, 0);
    inherited::MouseUp(Button, Shift, X, Y);
}

void TKELOfficeButton::Paint() {
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return;
    // The face is drawn in back, its shape in mask, and both are combined with the parent's pixels
    // in work.
    TBitmap back(w, h), mask(w, h), work(w, h);
    TCanvas* bc = back.Canvas();
    TCanvas* mc = mask.Canvas();
    TCanvas* wc = work.Canvas();

    if (TKELBackground* background = FBackground.Get())
        background->Draw(bc->Handle(), w, h, !(FPressed && FMouseInside));
    const TPoint led = LedPosition();
    wc->Font()->Assign(Font());

    // Red marks the part of the face that is to survive: copying the mask over back with red as
    // the transparent colour overwrites everything outside the rounded rectangle.
    mc->Brush()->SetStyle(bsSolid);
    mc->Brush()->SetColor(clRed);
    mc->Pen()->SetColor(clRed);
    mc->Pen()->SetWidth(1);
    mc->RoundRect(3, 3, w - 3, h - 3, FRoundSize, FRoundSize);

    bc->Brush()->SetStyle(bsClear);
    bc->Pen()->SetWidth(1);
    // The two outlines swap colours while the button is down. They are drawn before the mask is
    // applied, so only what falls inside the red area remains.
    bc->Pen()->SetColor(FPressed ? clBtnShadow : clBtnHighlight);
    bc->RoundRect(2, 2, w - 3, h - 3, FRoundSize, FRoundSize);
    bc->Pen()->SetColor(FPressed ? clBtnHighlight : clBtnShadow);
    bc->RoundRect(3, 3, w - 1, h - 1, FRoundSize, FRoundSize);
    KELDrawTransparentBitmap(bc, &mask, 0, 0, clRed);

    bc->Pen()->SetWidth(1);
    // This outline runs one pixel outside the red area and would be wiped if it were drawn before
    // the mask.
    bc->Pen()->SetColor(FMouseInside ? clBtnHighlight : FBorderColor);
    bc->Brush()->SetStyle(bsClear);
    bc->RoundRect(2, 2, w - 2, h - 2, FRoundSize, FRoundSize);

    TCanvas* screen = Canvas();
    // The parent's pixels are fetched first, so that they remain wherever the face is transparent.
    BitBlt(wc->Handle(), 0, 0, w, h, screen->Handle(), 0, 0, SRCCOPY);
    // The corner pixel lies outside the outlines and so holds the mask's unpainted colour, which
    // becomes the transparent one.
    KELDrawTransparentBitmap(wc, &back, 0, 0, TColor(back.Surface().At(0, 0) & 0xFFFFFF));

    KELDrawLed(wc, led.x, led.y, FMouseInside ? (FPressed ? FLedIn : FLedOut) : FLedNormal);

    const std::string caption = Caption();
    if (!caption.empty()) {
        const TSize extent = wc->TextExtent(caption);
        const int m = FFont3D->Offset() + FFont3D->Repetitionwidth();
        // Centring is shifted by the LED's position: a caption 40 wide on a button 100 wide starts
        // at 30 + 7 = 37. The margin m widens the rectangle equally on both sides, giving the
        // painter's offset and repetitions room without moving the centre.
        const int bx = (w - extent.cx) / 2 + led.x;
        const int by = (h - extent.cy) / 2 + FPressOffset;
        const TRect r = Rect(bx - m, by - m, bx + extent.cx + m, by + extent.cy + m);
        FFont3D->Write(Font(), wc->Handle(), r, caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    BitBlt(screen->Handle(), 0, 0, w, h, wc->Handle(), 0, 0, SRCCOPY);
}

}  // namespace tamarin
