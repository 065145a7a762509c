/*
 * Implements a self-painted check box and radio button on a shared base that keeps the look, the
 * focus flag and the mouse handling. Mouse and space bar show the press through SetDown and, on
 * release, call Choose, where each control changes its own state; the state setter then raises
 * OnClick, also for changes made in code. Paint draws the indicator at fixed pixel offsets from
 * IndicatorTop, and WriteCaption returns the rectangle that DrawFocus marks, so the caption has to
 * be written before the focus.
 */
#include "controls/KELTBPButtons.h"

#include "host/gdi/Text.h"
#include "host/user/VirtualKeys.h"

namespace tamarin {

namespace {

// DT_VCENTER takes effect only together with DT_SINGLELINE.
constexpr unsigned CaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// LineTo leaves out the end point, so the ends given are one past the last pixel: y from T + 4 to
// T + 10 paints T + 4 to T + 9.
void Line(TCanvas* c, int x1, int y1, int x2, int y2) {
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
}

// Needs at least one point, as the first is read before the loop. A closed outline has to repeat
// its first point at the end.
void Path(TCanvas* c, std::initializer_list<TPoint> points) {
    const TPoint* p = points.begin();
    c->MoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p) c->LineTo(p->x, p->y);
}

// The published tables of both controls end alike.
template <class C>
void PublishSelectionTail(TPublished<C>& published) {
    published.add("About", &C::About);
    published.add("Background", &C::Background, &C::SetBackground);
    published.promote({"DragCursor", "DragMode", "Font", "ParentFont", "PopupMenu", "ShowHint", "TabOrder",
                       "TabStop", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnKeyDown", "OnKeyPress",
                       "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

}  // namespace

TAMARIN_REGISTER_CLASS(TKELSelectionButton) {}

TAMARIN_REGISTER_CLASS(TKELCheckbox) {
    published.add("State", &TKELCheckbox::State, &TKELCheckbox::SetState).Default(cbUnchecked);
    published.add("Checked", &TKELCheckbox::Checked, &TKELCheckbox::SetChecked).Default(false);
    published.add("Down", &TKELCheckbox::Down, &TKELCheckbox::SetDown).Default(false);
    published.add("ButtonType", &TKELCheckbox::ButtonType, &TKELCheckbox::SetButtonType).Default(bCorvo);
    published.add("CheckMarkColor", &TKELCheckbox::CheckMarkColor, &TKELCheckbox::SetCheckMarkColor).Default(clBlack);
    published.add("CheckBoxColor", &TKELCheckbox::CheckBoxColor, &TKELCheckbox::SetCheckBoxColor).Default(clWhite);
    published.add("TransparentCheckbox", &TKELCheckbox::TransparentCheckbox, &TKELCheckbox::SetTransparentCheckbox)
        .Default(false);
    published.add("Font3D", &TKELCheckbox::Font3D, &TKELCheckbox::SetFont3D);
    published.add("Caption", &TKELCheckbox::Caption, &TKELCheckbox::SetCaption).Type("TCaption");
    PublishSelectionTail(published);
}

TAMARIN_REGISTER_CLASS(TKELRadiobutton) {
    published.add("Checked", &TKELRadiobutton::Checked, &TKELRadiobutton::SetChecked).Default(false);
    published.add("GroupIndex", &TKELRadiobutton::GroupIndex, &TKELRadiobutton::SetGroupIndex).Default(0);
    published.add("Down", &TKELRadiobutton::Down, &TKELRadiobutton::SetDown).Default(false);
    published.add("ButtonType", &TKELRadiobutton::ButtonType, &TKELRadiobutton::SetButtonType).Default(bCorvo);
    published.add("CheckMarkColor", &TKELRadiobutton::CheckMarkColor, &TKELRadiobutton::SetCheckMarkColor)
        .Default(clBlack);
    published.add("CheckBoxColor", &TKELRadiobutton::CheckBoxColor, &TKELRadiobutton::SetCheckBoxColor)
        .Default(clWhite);
    published.add("TransparentCheckbox", &TKELRadiobutton::TransparentCheckbox,
                  &TKELRadiobutton::SetTransparentCheckbox)
        .Default(false);
    published.add("Font3D", &TKELRadiobutton::Font3D, &TKELRadiobutton::SetFont3D);
    published.add("Caption", &TKELRadiobutton::Caption, &TKELRadiobutton::SetCaption).Type("TCaption");
    PublishSelectionTail(published);
}

// ---- the shared part --------------------------------------------------------

TKELSelectionButton::TKELSelectionButton(TComponent* AOwner)
    : TKELCustomControl(AOwner),
      FFont3D(std::make_unique<TKELFont3D>(this)),
      FFrame(std::make_unique<TKELFrame>(this)) {
    SetBounds(Left(), Top(), 98, 20);
    SetParentColor(false);
    SetColor(clBtnFace);
    // The platform's own click on a release is left out: OnClick comes from
    // the state's setter, after the change.
    FControlStyle = {csCaptureMouse, csSetCaption, csDoubleClicks, csReplicatable};
}

TKELSelectionButton::~TKELSelectionButton() { BeginDestroy(); }

void TKELSelectionButton::SetCaption(const std::string& Value) {
    if (Value != Text()) SetText(Value);
    Invalidate();
}

void TKELSelectionButton::SetCheckMarkColor(TColor Value) {
    FCheckMarkColor = Value;
    Invalidate();
}

void TKELSelectionButton::SetCheckBoxColor(TColor Value) {
    FCheckBoxColor = Value;
    Invalidate();
}

void TKELSelectionButton::SetTransparentCheckbox(bool Value) {
    FTransparentCheckbox = Value;
    Invalidate();
}

void TKELSelectionButton::SetFont3D(TKELFont3D* Value) {
    // Copies the settings into the owned object instead of replacing it; null or the object itself
    // changes nothing.
    if (Value && Value != FFont3D.get()) FFont3D->Assign(Value);
    Invalidate();
}

TRect TKELSelectionButton::WriteCaption() {
    TCanvas* canvas = Canvas();
    const std::string caption = Caption();
    const int offset = FFont3D->Offset();
    const int top = IndicatorTop();
    TRect r;
    if (FButtonType == bButton) {
        r = Rect(0, 0, Width(), Height());
    } else {
        // The offset cancels out of the bottom edge, ty + th. With a font height of -11, a control
        // height of 20 and a text height of 13, offset 0 gives 3 + 13 and offset 1 gives 2 + 14,
        // both 16.
        const int ty = Font()->Height() / 2 + Height() / 2 - offset - 2;
        const int tw = canvas->TextWidth(caption) + 2 * offset;
        const int th = canvas->TextHeight(caption) + offset;
        r = Rect(CaptionLeft, top, CaptionLeft + tw, ty + th);
    }
    FFont3D->Write(canvas->Font(), canvas->Handle(), r, caption, CaptionFormat);
    // Shrunk after the text is written: the caption is centred in the whole button, while the
    // focus rectangle stays inside its frame.
    if (FButtonType == bButton) InflateRect(r, -3, -3);
    return r;
}

void TKELSelectionButton::DrawFocus(const TRect& r) {
    if (FFocused) Canvas()->DrawFocusRect(r);
}

void TKELSelectionButton::DoEnter() {
    inherited::DoEnter();
    FFocused = true;
    Invalidate();
}

void TKELSelectionButton::DoExit() {
    inherited::DoExit();
    FFocused = false;
    Invalidate();
}

void TKELSelectionButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Taking the focus can run DoEnter, so a radio button may already be checked by the press;
    // Choose on the release then finds nothing to change.
    if (!Focused() && CanFocus()) SetFocus();
    FFocused = true;
    inherited::MouseDown(Button, Shift, X, Y);
    SetMouseCapture(true);
    SetDown(true);
}

void TKELSelectionButton::MouseMove(TShiftState Shift, int X, int Y) {
    // While a press is held, dragging out of the control lets the button up and dragging back in
    // pushes it down again.
    if (MouseCapture()) SetDown(IsInside(X, Y));
    inherited::MouseMove(Shift, X, Y);
}

void TKELSelectionButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    SetMouseCapture(false);
    // The button is up again before Choose runs, so an OnClick handler sees it released; OnMouseUp
    // follows after OnClick.
    SetDown(false);
    if (IsInside(X, Y)) Choose();
    inherited::MouseUp(Button, Shift, X, Y);
}

void TKELSelectionButton::KeyDown(WORD& Key, TShiftState Shift) {
    if (Key == VK_SPACE) SetDown(true);
    inherited::KeyDown(Key, Shift);
}

// ---- TKELCheckbox -------------------------------------------------------------

TKELCheckbox::TKELCheckbox(TComponent* AOwner) : TKELSelectionButton(AOwner) {}

void TKELCheckbox::SetState(TCheckBoxState Value) {
    if (Value == FState) return;
    FState = Value;
    Invalidate();
    // Raised after FState is stored, so the handler reads the new state; setting the same state
    // again raises nothing.
    if (OnClick) OnClick(this);
}

void TKELCheckbox::SetChecked(bool Value) {
    // A greyed box ignores Value, so clicks and the space bar leave it grey; SetState is the way
    // out.
    if (FState != cbGrayed) SetState(Value ? cbChecked : cbUnchecked);
    Invalidate();
}

void TKELCheckbox::SetButtonType(TKELButtonTypeB Value) {
    FButtonType = Value;
    RecreateWnd();
}

void TKELCheckbox::SetDown(bool Value) { FDown = Value; }

void TKELCheckbox::Choose() { SetChecked(!Checked()); }

void TKELCheckbox::KeyUp(WORD& Key, TShiftState Shift) {
    // The state changes before the inherited call, so an OnKeyUp handler sees the new one.
    if (Key == VK_SPACE) {
        SetDown(false);
        Choose();
    }
    inherited::KeyUp(Key, Shift);
}

void TKELCheckbox::Paint() {
    inherited::Paint();
    TCanvas* canvas = Canvas();
    // WriteCaption measures with the canvas font, so the control's font has to be there first.
    canvas->Font()->Assign(Font());
    const int T = IndicatorTop();
    const TRect box = FButtonType == bButton ? Rect(0, 0, Width(), Height())
                                             : Rect(IndicatorLeft, T, IndicatorRight, T + 12);
    if (FButtonType != bButton && !TransparentCheckbox()) {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(CheckBoxColor());
        canvas->FillRect(Rect(IndicatorLeft + 2, T + 2, IndicatorRight - 2, T + 10));
    }
    TRect frame = box;
    switch (FButtonType) {
        case bCorvo:
            IndicatorFrame()->Draw(canvas->Handle(), frame);
            // The frame draws with a pen of its own; its last edge is the
            // shadow, the colour a greyed mark's outline takes.
            canvas->Pen()->SetColor(IndicatorFrame()->Shadow());
            break;
        // The fixed true keeps this frame the same in every state, since DrawMark shows the state;
        // the button style has no mark, so its frame follows Checked().
        case bNormal: IndicatorFrame()->Drawbutton(canvas, frame, true); break;
        case bButton: IndicatorFrame()->Drawbutton(canvas, frame, Checked()); break;
    }
    const TRect focus = WriteCaption();
    if (FButtonType != bButton) DrawMark(T);
    // A focus rectangle is drawn by inverting pixels, so it goes on last, over the finished
    // caption.
    DrawFocus(focus);
}

void TKELCheckbox::DrawMark(int T) {
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetWidth(1);
    switch (FState) {
        case cbChecked:
            canvas->Pen()->SetColor(CheckMarkColor());
            if (FButtonType == bCorvo) {
                // Two columns form the short arm and two slanted lines the long one, which
                // thickens the mark while the pen stays one pixel wide.
                Line(canvas, 3, T + 4, 3, T + 10);
                Line(canvas, 4, T + 5, 4, T + 9);
                Line(canvas, 3, T + 9, 9, T + 2);
                Line(canvas, 3, T + 9, 10, T + 2);
            } else {
                // Three parallel strokes for each diagonal make a thick cross. With the end points
                // left out it fills x from 4 to 10 and y from T + 3 to T + 9, seven pixels each
                // way.
                Line(canvas, 5, T + 3, 11, T + 9);
                Line(canvas, 4, T + 3, 11, T + 10);
                Line(canvas, 4, T + 4, 10, T + 10);
                Line(canvas, 4, T + 8, 10, T + 2);
                Line(canvas, 4, T + 9, 11, T + 2);
                Line(canvas, 5, T + 9, 11, T + 3);
            }
            break;
        case cbGrayed:
            canvas->Brush()->SetStyle(bsSolid);
            // While pressed, the pen is left in the face colour, so the grey square below gets a
            // face-coloured outline; otherwise it keeps the pen colour Paint left behind.
            if (FDown) {
                canvas->Pen()->SetColor(clBtnFace);
                canvas->Brush()->SetColor(clBtnFace);
                canvas->Rectangle(3, T + 2, 12, T + 11);
            }
            canvas->Brush()->SetColor(clBtnShadow);
            canvas->Rectangle(3, T + 2, 12, T + 11);
            break;
        case cbUnchecked: break;
    }
}

// ---- TKELRadiobutton ----------------------------------------------------------

TKELRadiobutton::TKELRadiobutton(TComponent* AOwner) : TKELSelectionButton(AOwner) {}

void TKELRadiobutton::SetChecked(bool Value) {
    if (Value != FChecked) {
        // Only the checked button of a group is a tab stop, so Tab enters the group there.
        SetTabStop(Value);
        FChecked = Value;
        if (Value) {
            if (TWinControl* parent = Parent())
                for (int i = 0; i < parent->ControlCount(); ++i) {
                    auto* sibling = dynamic_cast<TKELRadiobutton*>(parent->Controls(i));
                    // The nested call passes false, so it neither loops over siblings again nor
                    // raises OnClick. If A is checked and B of the same group becomes checked, A
                    // is cleared first, and then B's OnClick runs with the group settled.
                    if (sibling && sibling != this && sibling->FGroupIndex == FGroupIndex) sibling->SetChecked(false);
                }
            if (OnClick) OnClick(this);
        }
    }
    Invalidate();
}

void TKELRadiobutton::SetGroupIndex(int Value) {
    // A value outside 0 to 255 leaves the index as it was.
    if (Value >= 0 && Value <= 255) FGroupIndex = Value;
}

void TKELRadiobutton::SetButtonType(TKELButtonTypeB Value) {
    FButtonType = Value;
    Invalidate();
}

void TKELRadiobutton::SetDown(bool Value) {
    if (Value == FDown) return;
    FDown = Value;
    Invalidate();
}

void TKELRadiobutton::Choose() {
    // Choosing a checked button does nothing: a user clears it by checking another one in the
    // group.
    if (!FChecked) SetChecked(true);
}

void TKELRadiobutton::DoEnter() {
    inherited::DoEnter();
    // Gaining the focus is enough to check the button, and it raises OnClick if the button was not
    // checked before.
    SetChecked(true);
}

// The space bar's release checks the button; OnKeyUp is not raised.
void TKELRadiobutton::KeyUp(WORD& Key, TShiftState) {
    if (Key == VK_SPACE) {
        SetDown(false);
        Choose();
    }
}

void TKELRadiobutton::Paint() {
    Canvas()->Font()->Assign(Font());
    inherited::Paint();
    const int T = IndicatorTop();
    switch (FButtonType) {
        case bCorvo: DrawDiamond(T); break;
        case bButton: {
            TRect r = Rect(0, 0, Width(), Height());
            IndicatorFrame()->Drawbutton(Canvas(), r, FChecked);
            break;
        }
        case bNormal: DrawCircle(T); break;
    }
    DrawFocus(WriteCaption());
}

void TKELRadiobutton::DrawDiamond(int T) {
    TCanvas* c = Canvas();
    const int L = IndicatorLeft, R = IndicatorRight, B = T + 12, CX = 7, CY = T + 6;
    c->Pen()->SetWidth(1);
    if (FDown) {
        c->Pen()->SetColor(clBlack);
        // Two nested outlines make the pressed diamond's edge heavier; its face is not filled.
        Path(c, {{CX, T}, {L, CY}, {CX, B}, {R, CY}, {CX, T}});
        Path(c, {{CX, T + 1}, {L + 1, CY}, {CX, B - 1}, {R - 1, CY}, {CX, T + 1}});
    } else {
        // Checking swaps the light and shadow sides, which turns the diamond from raised to
        // sunken.
        c->Pen()->SetColor(FChecked ? clBtnShadow : clBtnHighlight);
        Path(c, {{CX, T}, {L, CY}, {CX, B}});
        c->Pen()->SetColor(FChecked ? clBtnHighlight : clBtnShadow);
        // Starts at the bottom corner, which the left half leaves out, and stops short of the top
        // corner, which it has drawn.
        Path(c, {{CX, B}, {R, CY}, {CX, T}});
        if (!TransparentCheckbox()) {
            c->Pen()->SetColor(CheckBoxColor());
            // The flood fill below stops at this colour, so the inner outline must be closed and
            // drawn first, and the starting point must lie inside it; otherwise the colour would
            // run out over the control.
            Path(c, {{CX, T + 2}, {L + 2, CY}, {CX, B - 2}, {R - 2, CY}, {CX, T + 2}});
            c->Brush()->SetStyle(bsSolid);
            c->Brush()->SetColor(CheckBoxColor());
            c->FloodFill(R - 6, Height() / 2, CheckBoxColor(), fsBorder);
        }
    }
    if (FChecked) {
        c->Pen()->SetColor(CheckMarkColor());
        // The rows cover three, five and three pixels, and the upright adds one above and one
        // below: a solid diamond five pixels wide and high, centred on (CX, CY).
        Line(c, CX - 1, CY - 1, CX + 2, CY - 1);
        Line(c, CX - 2, CY, CX + 3, CY);
        Line(c, CX - 1, CY + 1, CX + 2, CY + 1);
        Line(c, CX, CY - 2, CX, CY + 3);
    }
}

void TKELRadiobutton::DrawCircle(int T) {
    TCanvas* c = Canvas();
    c->Pen()->SetWidth(1);
    // The ring is put together from short lines for its straight parts and single pixels for its
    // curves. The positions are fixed, so ring, face and mark have to be moved together.
    c->Pen()->SetColor(clBtnShadow);
    Line(c, 6, T + 1, 9, T + 1);
    Line(c, 2, T + 5, 2, T + 8);
    Line(c, 13, T + 5, 13, T + 9);
    Line(c, 6, T + 12, 10, T + 12);
    c->Pen()->SetColor(clBlack);
    Line(c, 5, T + 2, 10, T + 2);
    Line(c, 3, T + 5, 3, T + 9);
    for (TPoint p : {TPoint{11, T + 2}, {3, T + 3}, {5, T + 3}, {12, T + 3}, {4, T + 4}, {3, T + 10}, {12, T + 10},
                     {4, T + 11}, {5, T + 11}, {11, T + 11}})
        c->SetPixels(p.x, p.y, clBtnShadow);
    for (TPoint p : {TPoint{4, T + 3}, {11, T + 3}, {3, T + 4}, {4, T + 10}}) c->SetPixels(p.x, p.y, clBlack);
    // Set outside the test because the mark needs a solid brush even when the face is left
    // transparent.
    c->Brush()->SetStyle(bsSolid);
    if (!TransparentCheckbox()) {
        c->Pen()->SetColor(CheckBoxColor());
        c->Brush()->SetColor(CheckBoxColor());
        c->Ellipse(4, T + 3, 12, T + 11);
    }
    if (FChecked) {
        c->Pen()->SetColor(CheckMarkColor());
        c->Brush()->SetColor(CheckMarkColor());
        // The right and bottom bounds are left out, so the mark is 6 pixels across inside a face
        // of 8, with one pixel of face colour around it.
        c->Ellipse(5, T + 4, 11, T + 10);
    }
}

}  // namespace tamarin
