/*
 * Draws and lays out a panel, a group box and a bevel. The two containers use the same measures
 * twice: Paint draws the frame, and AlignControls narrows the rectangle by AdjustClientRect before
 * the inherited code places the children, so a change to one side has to be matched in the other.
 * Setters that alter those measures therefore call Realign, while purely visible ones just
 * invalidate. The bevel holds no children; its shape and two edge colours decide which lines Paint
 * draws.
 */
#include "host/stdctrls/ExtPanel.h"

#include <algorithm>

#include "host/gdi/Text.h"
#include "host/vcl/ControlText.h"

namespace tamarin {

// ---- TCustomPanel ----------------------------------------------------------

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    // Replaces the inherited set instead of adding to it. csOpaque holds because Paint covers the
    // whole client area with bevels, border and face.
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks,
                     csReplicatable};
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TCustomPanel::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel value) {
    if (value == FBevelInner) return;
    FBevelInner = value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TPanelBevel value) {
    if (value == FBevelOuter) return;
    FBevelOuter = value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int value) {
    value = std::clamp(value, 1, kMaxCoord);
    if (value == FBevelWidth) return;
    FBevelWidth = value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBorderWidth(int value) {
    value = ClampSize(value);
    if (value == FBorderWidth) return;
    FBorderWidth = value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
    if (value != bsNone && value != bsSingle)
        throw EInvalidOperation("A panel's border style is bsNone or bsSingle");
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    // The client edge is a window style set in CreateParams, so an existing window has to be made
    // anew; without a handle the style is picked up when the window is created.
    if (HandleAllocated()) RecreateWnd();
    Realign();
}

void TCustomPanel::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    if (FBorderStyle == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomPanel::AdjustClientRect(TRect& rect) {
    // Summed in 64 bits, so large widths cannot overflow. With BevelWidth 2, both bevels on and
    // BorderWidth 3 the inset is 3 + 2 + 2 = 7 on each side; a bvSpace bevel counts like a drawn
    // one.
    std::int64_t inset = FBorderWidth;
    if (FBevelOuter != bvNone) inset += FBevelWidth;
    if (FBevelInner != bvNone) inset += FBevelWidth;
    rect = RectInset(rect, inset);
}

void TCustomPanel::AlignControls(TControl* AControl, TRect& rect) {
    AdjustClientRect(rect);
    inherited::AlignControls(AControl, rect);
}

void TCustomPanel::DrawBevel(TRect& rect, TPanelBevel bevel) {
    switch (bevel) {
        case bvNone: return;
        case bvLowered: Frame3D(Canvas(), rect, clBtnShadow, clBtnHighlight, FBevelWidth); return;
        case bvRaised: Frame3D(Canvas(), rect, clBtnHighlight, clBtnShadow, FBevelWidth); return;
        case bvSpace: Frame3D(Canvas(), rect, Color(), Color(), FBevelWidth); return;
    }
}

void TCustomPanel::Paint() {
    TCanvas* canvas = Canvas();
    TRect rect = ClientRect();
    // Each step shrinks rect, so the order is the layout from outside in: outer bevel, border,
    // inner bevel, and the face fills what is left. The widths must stay those of
    // AdjustClientRect.
    DrawBevel(rect, FBevelOuter);
    Frame3D(canvas, rect, Color(), Color(), FBorderWidth);
    DrawBevel(rect, FBevelInner);
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(rect);
    const std::string caption = Caption();
    if (caption.empty()) return;
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetFont(Font());
    // One line, centred vertically on the text height.
    const int fontHeight = canvas->TextHeight("W");
    // In the default 185 by 41 panel rect runs from 1 to 40 here; text 13 high gets Top = (40 + 1
    // - 13) / 2 = 14 and Bottom = 27. Top needs the old Bottom, so it is set first.
    rect.Top = (rect.Bottom + rect.Top - fontHeight) / 2;
    rect.Bottom = rect.Top + fontHeight;
    unsigned format = DT_EXPANDTABS | DT_VCENTER;
    if (FAlignment == taCenter) format |= DT_CENTER;
    else if (FAlignment == taRightJustify) format |= DT_RIGHT;
    DrawControlText(canvas, caption, rect, format, Enabled());
}

void TCustomPanel::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_TEXTCHANGED) {
        Invalidate();
        return;
    }
    inherited::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TCustomPanel) {
    using P = TCustomPanel;
    // The Default of each of the panel's own properties repeats the field's initial value in the
    // class; the two have to change together.
    published.offer("Alignment", &P::Alignment, &P::SetAlignment).Default(taCenter);
    published.offer("BevelInner", &P::BevelInner, &P::SetBevelInner).Default(bvNone);
    published.offer("BevelOuter", &P::BevelOuter, &P::SetBevelOuter).Default(bvRaised);
    published.offer("BevelWidth", &P::BevelWidth, &P::SetBevelWidth).Default(1);
    published.offer("BorderWidth", &P::BorderWidth, &P::SetBorderWidth).Default(0);
    published.offer("BorderStyle", &P::BorderStyle, &P::SetBorderStyle).Default(bsNone);
    published.offer("Locked", &P::Locked, &P::SetLocked).Default(false);
    published.offer("FullRepaint", &P::FullRepaint, &P::SetFullRepaint).Default(true);
    // A panel starts with its own clBtnFace face rather than its parent's colour.
    published.offer("Color").Default(clBtnFace);
    published.offer("ParentColor").Default(false);
}

TAMARIN_REGISTER_CLASS(TPanel) {
    published.promote({"Align", "Alignment", "BevelInner", "BevelOuter", "BevelWidth", "BorderWidth",
                       "BorderStyle", "Caption", "Color", "Ctl3D", "Enabled", "Font", "FullRepaint",
                       "Locked", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                       "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnEnter", "OnExit",
                       "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
}

// ---- TCustomGroupBox -------------------------------------------------------

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    // No csOpaque here: Paint draws just the rings and the caption and leaves the inside alone.
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable};
    SetBounds(0, 0, 185, 105);
}

int TCustomGroupBox::CaptionHeight() { return MeasureText(Font(), "0").cy; }

void TCustomGroupBox::AdjustClientRect(TRect& rect) {
    rect.Top += CaptionHeight();
    InflateRect(rect, -2, -2);
}

void TCustomGroupBox::AlignControls(TControl* AControl, TRect& rect) {
    AdjustClientRect(rect);
    inherited::AlignControls(AControl, rect);
}

void TCustomGroupBox::Paint() {
    TCanvas* canvas = Canvas();
    canvas->SetFont(Font());
    const int h = canvas->TextHeight("0");
    // The etched frame: a highlight ring one pixel down and right of a
    // shadow ring, its top edge through the middle of the caption.
    TRect frame = Rect(1, h / 2, Width(), Height());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnHighlight);
    canvas->FrameRect(frame);
    // At h = 13 in a 185 by 105 box the highlight ring is (1, 6, 185, 105) and the shadow ring (0,
    // 5, 184, 104). The shadow is drawn last and wins where the two cross.
    OffsetRect(frame, -1, -1);
    canvas->Brush()->SetColor(clBtnShadow);
    canvas->FrameRect(frame);
    const std::string caption = Caption();
    if (caption.empty()) return;
    TRect r = Rect(8, 0, 0, h);
    // This call just measures: DT_CALCRECT widens r from its zero right edge to the text. Filling
    // r with the box's colour then cuts a gap in the frame's top edge, and the second call writes
    // the caption there.
    DrawControlText(canvas, caption, r, DT_SINGLELINE | DT_CALCRECT, true);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    canvas->Brush()->SetStyle(bsClear);
    DrawControlText(canvas, caption, r, DT_SINGLELINE, Enabled());
}

void TCustomGroupBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_TEXTCHANGED: Invalidate(); return;
        case CM_FONTCHANGED:
            // The inherited handling comes first; then the children move, because the caption
            // height that sets their top edge depends on the font.
            inherited::Dispatch(Message);
            Realign();
            return;
        case CM_DIALOGCHAR:
            // Its accelerator focuses the first child that takes the focus.
            if (IsAccel(unsigned(Message.WParam), Caption()) && CanFocus()) {
                if (TWinControl* first = FindNextControl(nullptr, true, true, false)) {
                    first->SetFocus();
                    Message.Result = 1;
                    return;
                }
            }
            // Reached when the character is not the accelerator, the box cannot take the focus or
            // no child can; the message is then left to the inherited code.
            inherited::Dispatch(Message);
            return;
        default: inherited::Dispatch(Message);
    }
}

TAMARIN_REGISTER_CLASS(TCustomGroupBox) {}

TAMARIN_REGISTER_CLASS(TGroupBox) {
    published.promote({"Align", "Caption", "Color", "Enabled", "Font", "ParentColor", "ParentFont",
                       "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible",
                       "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp"});
}

// ---- TBevel ----------------------------------------------------------------

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FControlStyle.Include(csReplicatable);
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape value) {
    if (value == FShape) return;
    FShape = value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    Invalidate();
}

void TBevel::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(psSolid);
    // first: top and left edges of a lowered bevel; second: bottom and right.
    const TColor first = FStyle == bsLowered ? ShadowColor() : HighlightColor();
    // A raised bevel swaps the pair, which is all the style does; the shapes below know just first
    // and second.
    const TColor second = FStyle == bsLowered ? HighlightColor() : ShadowColor();
    const int w = Width(), h = Height();
    auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
        canvas->Pen()->SetColor(color);
        canvas->MoveTo(x1, y1);
        canvas->LineTo(x2, y2);
    };
    // The right and bottom edges of r are drawn (r is inclusive here).
    auto ring = [&](const TRect& r, TColor topLeft, TColor bottomRight) {
        canvas->Pen()->SetColor(topLeft);
        canvas->Polyline({{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}});
        canvas->Pen()->SetColor(bottomRight);
        canvas->Polyline({{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}});
    };
    switch (FShape) {
        case bsBox: ring(Rect(0, 0, w - 1, h - 1), first, second); break;
        case bsFrame:
            // Etched: a ring in the second colour one pixel inside a ring in the first.
            ring(Rect(1, 1, w - 1, h - 1), second, second);
            // At 50 by 50 the ring before this one runs from 1 to 49 and this one from 0 to 48;
            // drawn later, it wins where they cross.
            ring(Rect(0, 0, w - 2, h - 2), first, first);
            break;
        case bsTopLine:
            line(first, 0, 0, w, 0);
            line(second, 0, 1, w, 1);
            break;
        case bsBottomLine:
            // The pair fills the last two rows: at height 50 these are rows 48 and 49, shadow
            // above highlight when lowered.
            line(first, 0, h - 2, w, h - 2);
            line(second, 0, h - 1, w, h - 1);
            break;
        case bsLeftLine:
            line(first, 0, 0, 0, h);
            line(second, 1, 0, 1, h);
            break;
        case bsRightLine:
            line(first, w - 2, 0, w - 2, h);
            line(second, w - 1, 0, w - 1, h);
            break;
        // A spacer keeps its bounds but draws nothing.
        case bsSpacer: break;
    }
}

TAMARIN_REGISTER_CLASS(TBevel) {
    published.promote({"Align", "ParentShowHint"});
    published.add("Shape", &TBevel::Shape, &TBevel::SetShape).Default(bsBox);
    published.promote("ShowHint");
    published.add("Style", &TBevel::Style, &TBevel::SetStyle).Default(bsLowered);
    published.promote("Visible");
}

}  // namespace tamarin
