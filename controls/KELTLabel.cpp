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

void TKELLabel::SetAutoSize(bool) { TCustomLabel::SetAutoSize(false); }

void TKELLabel::Loaded() { inherited::Loaded(); }

void TKELLabel::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
    if (FFontBackground.Removed(AComponent, Operation)) SetFontBackground(nullptr);
}

void TKELLabel::Paint() {
    TCanvas* canvas = Canvas();
    TRect rect = ClientRect();
    PaintBackground();
    if (TKELBackground* background = Background(); background && !Transparent())
        background->Draw(canvas->Handle(), Width(), Height(), true);
    canvas->Brush()->SetStyle(bsClear);
    // Top-aligned; an ampersand always marks an accelerator.
    const unsigned format = TextFormat();
    InflateRect(rect, -FFrame->TotalWidth(), -FFrame->TotalWidth());
    if (TKELBackground* letters = FontBackground())
        letters->Write(FFont3D.get(), Font(), canvas, rect, Caption(), format);
    else
        FFont3D->Write(Font(), canvas->Handle(), rect, Caption(), format);
    rect = ClientRect();
    FFrame->Draw(canvas->Handle(), rect);
}

}  // namespace tamarin
