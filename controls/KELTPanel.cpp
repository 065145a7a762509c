/*
 * Paints a panel in layers and keeps its aligned children clear of the frames. Paint draws the
 * face, the background, the dialog rings, both frames and the caption in that order, working on
 * one rectangle that shrinks on the way. AlignControls derives the children's inset from the same
 * frames and border width, so a new border width has to realign them as well as repaint.
 */
#include "controls/KELTPanel.h"

#include "host/gdi/Text.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELPanel) {
    published.promote("Align");
    published.add("About", &TKELPanel::About);
    published.add("Alignment", &TKELPanel::Alignment, &TKELPanel::SetAlignment).Default(taCenter);
    published.add("Font3D", &TKELPanel::Font3D, &TKELPanel::SetFont3D);
    published.add("AutoSize", &TKELPanel::AutoSize, &TKELPanel::SetAutoSize).Default(false);
    published.add("Background", &TKELPanel::Background, &TKELPanel::SetBackground);
    published.add("DlgFrame", &TKELPanel::DlgFrame, &TKELPanel::SetDlgFrame).Default(false);
    published.add("FrameInner", &TKELPanel::FrameInner, &TKELPanel::SetFrameInner);
    published.add("FrameOuter", &TKELPanel::FrameOuter, &TKELPanel::SetFrameOuter);
    published.add("Borderwidth", &TKELPanel::Borderwidth, &TKELPanel::SetBorderwidth).Default(0);
    published.promote({"DragCursor", "DragMode", "Enabled", "Caption", "Ctl3D", "Font", "Locked",
                       "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                       "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnDragDrop",
                       "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp", "OnResize", "OnStartDrag"});
}

TKELPanel::TKELPanel(TComponent* AOwner)
    : TCustomPanel(AOwner),
      FFont3D(std::make_unique<TKELFont3D>(this)),
      FFrameInner(std::make_unique<TKELFrame>(this)),
      FFrameOuter(std::make_unique<TKELFrame>(this)),
      FAbout(std::make_unique<TKELAbout>(this)) {}

TKELPanel::~TKELPanel() {
    FBackground.Set(nullptr);
    BeginDestroy();
}

void TKELPanel::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    Invalidate();
}

// Null or the panel's own painter copies nothing, yet the window is still recreated.
void TKELPanel::SetFont3D(TKELFont3D* Value) {
    if (Value && Value != FFont3D.get()) FFont3D->Assign(Value);
    RecreateWnd();
}

void TKELPanel::SetAutoSize(bool Value) {
    FAutoSize = Value;
    Invalidate();
}

void TKELPanel::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELPanel::SetDlgFrame(bool Value) {
    FDlgFrame = Value;
    Invalidate();
}

// The frame's settings are copied, so Value stays with its caller; null or the frame itself leaves
// them as they are and only repaints.
void TKELPanel::SetFrameInner(TKELFrame* Value) {
    if (Value && Value != FFrameInner.get()) FFrameInner->Assign(Value);
    Invalidate();
}

void TKELPanel::SetFrameOuter(TKELFrame* Value) {
    if (Value && Value != FFrameOuter.get()) FFrameOuter->Assign(Value);
    Invalidate();
}

void TKELPanel::SetBorderwidth(int Value) {
    // The comparison uses the clamped value, so a request that clamps to the present width does
    // not realign the children.
    if (Value >= 0 && ClampSize(Value) != FBorderwidth) {
        FBorderwidth = ClampSize(Value);
        Realign();
    }
    Invalidate();
}

void TKELPanel::AlignControls(TControl* AControl, TRect& rect) {
    // The sum is kept in 64 bits so that large widths cannot overflow it. A border width of 4 with
    // frames 2 and 3 wide gives an inset of 9; a frame of style frameNone adds nothing, whatever
    // its width.
    std::int64_t inset = FBorderwidth;
    if (FFrameOuter->FrameStyle() != frameNone) inset += FFrameOuter->FrameWidth();
    if (FFrameInner->FrameStyle() != frameNone) inset += FFrameInner->FrameWidth();
    rect = RectInset(rect, inset);
    inherited::AlignControls(AControl, rect);
}

void TKELPanel::Loaded() { inherited::Loaded(); }

void TKELPanel::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // The link has to go when its component is removed, because Paint draws through it.
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
}

void TKELPanel::Paint() {
    TCanvas* canvas = Canvas();
    TRect rect = ClientRect();
    // The plain panel's face: a one-pixel raised bevel round the panel colour.
    // Its own caption is left out; the three-dimensional one below replaces it.
    TRect face = rect;
    // The bevel works on a copy, so rect still starts at the client edge for the rings and frames
    // that follow.
    DrawBevel(face, bvRaised);
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(face);
    // The background is given the panel's full size, so the rings and frames must come after it to
    // stay visible.
    if (TKELBackground* background = Background()) background->Draw(canvas->Handle(), Width(), Height(), true);
    if (FDlgFrame) {
        // Each Frame3D call draws one ring and shrinks rect by a pixel per side, so the outer
        // frame then starts three pixels in.
        Frame3D(canvas, rect, clBtnHighlight, clBlack, 1);
        Frame3D(canvas, rect, clBtnFace, clBtnShadow, 1);
        Frame3D(canvas, rect, clBtnFace, clBtnFace, 1);
    }
    FFrameOuter->Draw(canvas->Handle(), rect);
    if (FBorderwidth > 0) InflateRect(rect, -(FBorderwidth + 1), -(FBorderwidth + 1));
    FFrameInner->Draw(canvas->Handle(), rect);
    canvas->SetFont(Font());
    // DT_VCENTER takes effect only together with DT_SINGLELINE. Left alignment needs no flag of
    // its own, as DT_LEFT is zero.
    unsigned format = DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER;
    if (FAlignment == taCenter) format |= DT_CENTER;
    else if (FAlignment == taRightJustify) format |= DT_RIGHT;
    FFont3D->Write(Font(), canvas->Handle(), rect, Caption(), format);
}

}  // namespace tamarin
