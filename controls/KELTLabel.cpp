/*
 * Paints a label in layers: background, text with its three-dimensional font, then frame. The font
 * and frame objects belong to the label and take over settings by Assign, while the two
 * backgrounds are separate components that are only linked, and Notification unlinks them when
 * they go. KELPaintLabel does the drawing from a set of painters, so it works for any
 * TCustomLabel.
 */
#include "controls/KELTLabel.h"

#include "host/gdi/Text.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELLabel) {
    published.add("About", &TKELLabel::About);
    published.promote({"Align", "Alignment", "Caption", "Color", "Enabled", "FocusControl"});
    published.add("FontBackground", &TKELLabel::FontBackground, &TKELLabel::SetFontBackground);
    published.promote("Font");
    published.add("Font3D", &TKELLabel::Font3D, &TKELLabel::SetFont3D);
    published.add("Frame", &TKELLabel::Frame, &TKELLabel::SetFrame);
    published.add("Background", &TKELLabel::Background, &TKELLabel::SetBackground);
    published.promote({"Transparent", "ShowHint", "Visible", "WordWrap", "OnClick", "OnDblClick",
                       "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnDragDrop", "OnEndDrag",
                       "OnStartDrag", "OnDragOver", "DragCursor", "DragMode", "ParentColor"});
    // The label starts with its own bold font.
    published.promote("ParentFont").Default(false);
    published.promote({"ParentShowHint", "PopupMenu", "ShowAccelChar"});
}

TKELLabel::TKELLabel(TComponent* AOwner)
    : TCustomLabel(AOwner),
      FAbout(std::make_unique<TKELAbout>(this)),
      FFont3D(std::make_unique<TKELFont3D>(this)),
      FFrame(std::make_unique<TKELNoFrame>(this)) {
    TCustomLabel::SetAutoSize(false);
    FControlStyle.Include(csReplicatable);
    Font()->SetStyle({fsBold});
    Font()->SetSize(12);
}

TKELLabel::~TKELLabel() {
    FFontBackground.Set(nullptr);
    FBackground.Set(nullptr);
    BeginDestroy();
}

void TKELLabel::SetFont3D(TKELFont3D* Value) {
    // Null or the label's own object is not assigned, but the label is still repainted.
    if (Value && Value != FFont3D.get()) FFont3D->Assign(Value);
    Invalidate();
}

void TKELLabel::SetFrame(TKELFrame* Value) {
    if (Value && Value != FFrame.get()) FFrame->Assign(Value);
    Invalidate();
}

void TKELLabel::SetFontBackground(TKELBackground* Value) {
    FFontBackground.Set(Value);
    Invalidate();
}

void TKELLabel::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

// The argument is ignored: the label keeps the size it was given, whatever its text.
void TKELLabel::SetAutoSize(bool) { TCustomLabel::SetAutoSize(false); }

void TKELLabel::Loaded() { inherited::Loaded(); }

void TKELLabel::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Drops the link to a background that is being removed, so that Paint does not draw with a
    // component that is gone. Both links are tested, as one component may serve as both.
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
    if (FFontBackground.Removed(AComponent, Operation)) SetFontBackground(nullptr);
}

// Font3D and Frame must not be null, whereas either background may be.
void KELPaintLabel(TCustomLabel& label, TCanvas* canvas, const TKELLabelPainters& painters, const std::string& text,
                   unsigned format) {
    TRect rect = label.ClientRect();
    if (painters.Background && !label.Transparent())
        painters.Background->Draw(canvas->Handle(), label.Width(), label.Height(), true);
    canvas->Brush()->SetStyle(bsClear);
    // Keeps the text clear of the frame on all four sides: a client area of 200 by 40 and a total
    // width of 3 leave 3, 3, 197, 37.
    InflateRect(rect, -painters.Frame->TotalWidth(), -painters.Frame->TotalWidth());
    if (painters.FontBackground)
        painters.FontBackground->Write(painters.Font3D, label.Font(), canvas, rect, text, format);
    else
        painters.Font3D->Write(label.Font(), canvas->Handle(), rect, text, format);
    // The frame needs the full client area again, and it is drawn last so that it lies over the
    // background.
    rect = label.ClientRect();
    painters.Frame->Draw(canvas->Handle(), rect);
}

void TKELLabel::Paint() {
    PaintBackground();
    // Top-aligned; an ampersand always marks an accelerator.
    KELPaintLabel(*this, Canvas(), {FFont3D.get(), FFrame.get(), FontBackground(), Background()}, Caption(),
                  TextFormat());
}

}  // namespace tamarin
