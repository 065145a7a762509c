/*
 * Shows a picture in a windowless control and lets code draw into it. Changes of the picture, of
 * its bitmap's canvas and of the four layout settings all end in PictureChanged, which fits the
 * control's size, passes the transparency on, works out whether the control is opaque and asks for
 * a repaint. Paint then stretches the graphic into DestRect.
 */
#include "host/stdctrls/ExtImage.h"

#include "host/gdi/Icon.h"

namespace tamarin {

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    FControlStyle.Include(csReplicatable);
    FPicture->OnChange = [this](TObject*) { PictureChanged(); };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() {
    BeginDestroy();
    // The picture is a member and outlives this body, so the handler that holds this is taken off
    // first.
    FPicture->OnChange = nullptr;
}

void TImage::SetAutoSize(bool value) {
    if (value == FAutoSize) return;
    FAutoSize = value;
    PictureChanged();
}

void TImage::SetCenter(bool value) {
    if (value == FCenter) return;
    FCenter = value;
    PictureChanged();
}

void TImage::SetStretch(bool value) {
    if (value == FStretch) return;
    FStretch = value;
    PictureChanged();
}

void TImage::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    PictureChanged();
}

TRect TImage::DestRect() const {
    // Stretch wins over Center. Centred, a picture 25 wide in a control 105 wide starts at (105 -
    // 25) / 2 = 40; one 205 wide starts at -50.
    if (FStretch) return ClientRect();
    const int w = FPicture->Width(), h = FPicture->Height();
    TRect r = Rect(0, 0, w, h);
    if (FCenter) OffsetRect(r, (Width() - w) / 2, (Height() - h) / 2);
    return r;
}

void TImage::PictureChanged() {
    if (Destroying()) return;
    // An empty picture leaves the bounds as they are instead of shrinking the control to nothing.
    if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0)
        SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
    TGraphic* graphic = FPicture->Graphic();
    // An icon keeps its own mask; other graphics take the control's setting.
    if (graphic && !dynamic_cast<TIcon*>(graphic)) graphic->SetTransparent(FTransparent);
    // Opaque when the picture covers the whole control, so that the parent
    // need not paint below it.
    const bool covers = graphic && !graphic->Empty() && !graphic->Transparent() &&
                        (FStretch || (graphic->Width() >= Width() && graphic->Height() >= Height() && !FCenter));
    if (covers) FControlStyle.Include(csOpaque);
    else FControlStyle.Exclude(csOpaque);
    if (!FDrawing) Invalidate();
}

TCanvas* TImage::Canvas() {
    if (!FPicture->Graphic()) {
        TBitmap bitmap(Width(), Height());
        FPicture->SetGraphic(&bitmap);
    }
    // Goes on with the picture's own graphic; the local bitmap above ended with its block.
    auto* bitmap = dynamic_cast<TBitmap*>(FPicture->Graphic());
    if (!bitmap) throw EInvalidOperation("Can only modify an image if it contains a bitmap");
    TCanvas* canvas = bitmap->Canvas();
    canvas->OnChange = [this](TObject*) { PictureChanged(); };
    return canvas;
}

void TImage::Paint() {
    TGraphic* graphic = FPicture->Graphic();
    if (!graphic || graphic->Empty()) return;
    // Holds off Invalidate while drawing, so a change reported meanwhile cannot ask for another
    // paint; TDone clears the flag even when StretchDraw throws.
    FDrawing = true;
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FDrawing};
    // Qualified, because TImage::Canvas is the canvas of the picture's bitmap, not the control's.
    TGraphicControl::Canvas()->StretchDraw(DestRect(), graphic);
}

TAMARIN_REGISTER_CLASS(TImage) {
    published.promote("Align");
    published.add("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize).Default(false);
    published.add("Center", &TImage::Center, &TImage::SetCenter).Default(false);
    published.promote({"Enabled", "ParentShowHint"});
    published.add("Picture", &TImage::Picture);
    published.promote({"PopupMenu", "ShowHint"});
    published.add("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(false);
    published.add("Transparent", &TImage::Transparent, &TImage::SetTransparent).Default(false);
    published.promote({"Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

}  // namespace tamarin
