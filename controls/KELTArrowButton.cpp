/*
 * Paints a triangular button and limits left presses to the triangle. Paint chooses the corners
 * and the glyph position by direction and hands them to DrawArrow, which stores the corners,
 * builds the region, fills the face and ends with MoveButton for the bevel. Dispatch tests presses
 * against that region, and ShowBevel redraws the edges from the stored corners, so both depend on
 * an earlier paint.
 */
#include "controls/KELTArrowButton.h"

#include <cmath>

#include "host/vcl/ControlMessages.h"
#include "render/KELPrimitives.h"

namespace tamarin {

namespace {

// Half of a pixel difference, rounded to the nearest integer with halves to
// the even neighbour.
int HalfRounded(int difference) { return int(std::lrint(difference * 0.5)); }

}  // namespace

TAMARIN_REGISTER_CLASS(TKELArrowButton) {
    published.add("ButtonType", &TKELArrowButton::ButtonType, &TKELArrowButton::SetButtonType).Default(dUp);
    published.add("ButtonRaise", &TKELArrowButton::ButtonRaise, &TKELArrowButton::SetButtonRaise).Default(1);
    published.add("Bitmap", &TKELArrowButton::Bitmap, &TKELArrowButton::SetBitmap);
    published.add("Background", &TKELArrowButton::Background, &TKELArrowButton::SetBackground);
    published.add("About", &TKELArrowButton::About);
    published.promote({"Enabled", "ParentShowHint", "ShowHint", "Visible", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                       "OnClick"});
}

TKELArrowButton::TKELArrowButton(TComponent* AOwner)
    : TKELGraphicControl(AOwner), FBitmap(std::make_unique<TBitmap>()) {
    SetBounds(Left(), Top(), 52, 28);
    // Capturing the mouse brings the release here even when the pointer has left the button, so
    // that FPressed is cleared.
    FControlStyle = {csCaptureMouse, csClickEvents};
    FBitmap->OnChange = [this](TObject*) { Invalidate(); };
}

TKELArrowButton::~TKELArrowButton() {
    // The handler captures this, so it is unhooked before the control is taken apart.
    FBitmap->OnChange = nullptr;
    FBackground.Set(nullptr);
    DeleteRegion();
    BeginDestroy();
}

void TKELArrowButton::DeleteRegion() {
    if (FRegion) DeleteObject(FRegion);
    FRegion = nullptr;
}

void TKELArrowButton::SetButtonType(TKELDirection Value) {
    if (Value == FButtonType) return;
    FButtonType = Value;
    Invalidate();
}

void TKELArrowButton::SetButtonRaise(int Value) {
    if (Value >= 1 && Value <= 4) FButtonRaise = Value;
    Invalidate();
}

void TKELArrowButton::SetBitmap(TBitmap* Value) {
    FBitmap->Assign(Value);  // nullptr empties it, itself leaves it
    Invalidate();
}

void TKELArrowButton::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELArrowButton::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Drops the link when the background component goes away; Paint would otherwise draw through a
    // dead pointer.
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
}

void TKELArrowButton::Paint() {
    // DrawArrow makes a new region at each paint, so the previous one is freed first.
    DeleteRegion();
    switch (FButtonType) {
        case dUp: DrawUpArrow(); break;
        case dRight: DrawRightArrow(); break;
        case dDown: DrawDownArrow(); break;
        case dLeft: DrawLeftArrow(); break;
    }
}

// The corner order matters here and in the other three directions: MoveButton treats p1 to p3 as
// the lit edge of a raised button. At 52 by 28, with a 16 by 16 glyph and a raise of 1, the
// corners are (26, 2), (50, 26) and (2, 26) and the glyph goes to (19, 11).
void TKELArrowButton::DrawUpArrow() {
    const int w = Width(), h = Height();
    DrawArrow({w / 2, 2}, {w - 2, h - 2}, {2, h - 2}, HalfRounded(w - FBitmap->Width()) + 1,
              h - FBitmap->Height() - FButtonRaise);
}

void TKELArrowButton::DrawRightArrow() {
    const int w = Width(), h = Height();
    DrawArrow({2, 2}, {w - 2, h / 2}, {2, h - 2}, FButtonRaise + 2, HalfRounded(h - FBitmap->Height()) + 1);
}

void TKELArrowButton::DrawDownArrow() {
    const int w = Width(), h = Height();
    DrawArrow({w - 2, 2}, {w / 2, h - 2}, {2, 2}, HalfRounded(w - FBitmap->Width()) + 1, FButtonRaise + 2);
}

void TKELArrowButton::DrawLeftArrow() {
    const int w = Width(), h = Height();
    DrawArrow({w - 2, 2}, {w - 2, h - 2}, {2, h / 2}, w - FBitmap->Width() - FButtonRaise + 1,
              HalfRounded(h - FBitmap->Height()) + 1);
}

void TKELArrowButton::DrawArrow(TPoint p1, TPoint p2, TPoint p3, int gx, int gy) {
    FP1 = p1;
    FP2 = p2;
    FP3 = p3;
    const TPoint corners[3] = {p1, p2, p3};
    FRegion = CreatePolygonRgn(corners, 3, ALTERNATE);

    TCanvas* c = Canvas();
    HDC dc = c->Handle();
    HBRUSH black = CreateSolidBrush(COLORREF(ColorToRGB(clBlack)));
    // Outlines the triangle two pixels down and right for the shadow, then moves the region back,
    // since the fill and the later hit tests need it in place. The white fill covers the part of
    // the outline that falls inside the triangle.
    OffsetRgn(FRegion, 2, 2);
    FrameRgn(dc, FRegion, black, 1, 1);
    OffsetRgn(FRegion, -2, -2);
    DeleteObject(black);
    HBRUSH white = CreateSolidBrush(COLORREF(ColorToRGB(clWhite)));
    FillRgn(dc, FRegion, white);
    DeleteObject(white);

    if (TKELBackground* back = FBackground.Get()) back->DrawTrans(c, Width(), Height(), true, clWhite);
    // The glyph's top left pixel gives its transparent colour, with the top byte masked off; the
    // test for an empty bitmap keeps that pixel from being read when there is none.
    if (!FBitmap->Empty()) {
        if (Enabled())
            KELDrawTransparentBitmap(c, FBitmap.get(), gx, gy, TColor(FBitmap->Surface().At(0, 0) & 0xFFFFFF));
        else
            KELDrawDisabledBitmap(c, gx, gy, FBitmap.get());
    }
    // The bevel comes last so that it lies over the face and the glyph.
    MoveButton();
}

void TKELArrowButton::MoveButton() {
    TCanvas* c = Canvas();
    c->Pen()->SetWidth(FButtonRaise);
    auto line = [c](TPoint a, TPoint b) {
        c->MoveTo(a.x, a.y);
        c->LineTo(b.x, b.y);
    };
    if (!FPressed) {
        c->Pen()->SetColor(clBtnShadow);
        line(FP1, FP2);
        line(FP2, FP3);
        c->Pen()->SetColor(clBtnHighlight);
        line(FP1, FP3);
    } else {
        c->Pen()->SetColor(clBtnShadow);
        line(FP1, FP3);
        c->Pen()->SetColor(clBtnHighlight);
        line(FP1, FP2);
        line(FP2, FP3);
    }
}

void TKELArrowButton::ShowBevel() {
    KELPaintAtOnce(this, static_cast<TControlCanvas*>(Canvas()), [this] { MoveButton(); });
}

void TKELArrowButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
            // Returning without the inherited call swallows a press outside the triangle, so it
            // starts neither a mouse event nor a click.
            if (!FRegion || !PtInRegion(FRegion, MsgX(Message), MsgY(Message))) return;
            FPressed = true;
            ShowBevel();
            break;
        case WM_LBUTTONUP:
            // A release with no press of the triangle before it is swallowed too.
            if (!FPressed) return;
            FPressed = false;
            ShowBevel();
            break;
        default: break;
    }
    inherited::Dispatch(Message);
}

}  // namespace tamarin
