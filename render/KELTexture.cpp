/*
 * Holds the settings of a picture fill and a brush-pattern fill, and paints the picture one.
 * Setters store their value and then call Changed, while Assign copies the fields directly so that
 * a whole set of settings gives one notice. The picture is always an owned copy whose own change
 * event is routed into the same Changed, so editing its pixels counts as changing a setting.
 */
#include "render/KELTexture.h"

namespace tamarin {

// ---- TKELTexture -------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELTexture) {
    published.add("Image", &TKELTexture::Image, &TKELTexture::SetImage);
    published.add("ImageStyle", &TKELTexture::ImageStyle, &TKELTexture::SetImageStyle).Default(isTile);
    published.add("TransparentColor", &TKELTexture::TransparentColor, &TKELTexture::SetTransparentColor)
        .Default(clNone);
    published.add("TransparentBackground", &TKELTexture::TransparentBackground, &TKELTexture::SetTransparentBackground)
        .Default(clBtnFace);
}

TKELTexture::TKELTexture() { ReplaceImage(nullptr); }

TKELTexture::~TKELTexture() {
    // Both handlers are cleared so that nothing is notified during teardown; the picture's handler
    // holds a pointer to this object.
    OnChange = nullptr;
    FImage->OnChange = nullptr;
}

void TKELTexture::ReplaceImage(TBitmap* source) {
    // The copy is made before the old picture goes, so source may be it.
    auto image = std::make_unique<TBitmap>();
    if (source) image->Assign(source);
    // Attached only after the copy is filled, so filling it raises no notice; callers call Changed
    // themselves once their fields are set.
    image->OnChange = [this](TObject*) { Changed(); };
    if (FImage) FImage->OnChange = nullptr;
    FImage = std::move(image);
}

void TKELTexture::SetImage(TBitmap* Value) {
    ReplaceImage(Value);
    Changed();
}

void TKELTexture::SetImageStyle(TKELImageStyle Value) {
    FImageStyle = Value;
    Changed();
}

void TKELTexture::SetTransparentColor(TColor Value) {
    FTransparentColor = Value;
    Changed();
}

void TKELTexture::SetTransparentBackground(TColor Value) {
    FTransparentBackground = Value;
    Changed();
}

void TKELTexture::Assign(TPersistent* Source) {
    if (auto* t = dynamic_cast<TKELTexture*>(Source)) {
        // Assigning a texture to itself copies nothing but still notifies.
        if (t != this) {
            ReplaceImage(t->FImage.get());
            FImageStyle = t->FImageStyle;
            FTransparentColor = t->FTransparentColor;
            FTransparentBackground = t->FTransparentBackground;
        }
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TKELTexture::Draw(HDC DC, int W, int H, TColor Background) {
    const int w = FImage->Width(), h = FImage->Height();
    if (FImage->Empty() || w <= 0 || h <= 0) return;

    // The working copy shows TransparentBackground where the picture has
    // TransparentColor.
    std::unique_ptr<TBitmap> working;
    HDC source;
    if (FTransparentColor != clNone) {
        working = std::make_unique<TBitmap>(w, h);
        TCanvas* canvas = working->Canvas();
        // BrushCopy puts the brush's colour in place of the transparent one, so the brush is made
        // solid first.
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(FTransparentBackground);
        const TRect all = Rect(0, 0, w, h);
        canvas->BrushCopy(all, FImage.get(), all, FTransparentColor);
        source = canvas->Handle();
    } else {
        source = FImage->Canvas()->Handle();
    }

    switch (FImageStyle) {
        case isTile:
            // The division rounds down and the loop includes its end, which covers a partial last
            // tile: with W 100 and w 32, c runs 0 to 3 and the tile at 96 fills the remaining 4
            // pixels.
            for (int c = 0; c <= W / w; ++c)
                for (int r = 0; r <= H / h; ++r) BitBlt(DC, c * w, r * h, w, h, source, 0, 0, SRCCOPY);
            break;
        case isStretched: StretchBlt(DC, 0, 0, W, H, source, 0, 0, w, h, SRCCOPY); break;
        case isCenter: {
            // When a monochrome bitmap is copied to a colour device, GDI paints its set bits in
            // the destination's background colour.
            SetBkColor(DC, ColorToRGB(Background));
            SetBkMode(DC, OPAQUE);
            // W 100 and w 40 give x 30; a picture at least as wide as the area starts at 0.
            const int x = W > w ? (W - w) / 2 : 0;
            const int y = H > h ? (H - h) / 2 : 0;
            BitBlt(DC, x, y, w, h, source, 0, 0, SRCCOPY);
            break;
        }
    }
}

// ---- TKELBrushFill -----------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELBrushFill) {
    published.add("BrushStyle", &TKELBrushFill::BrushStyle, &TKELBrushFill::SetBrushStyle).Default(bsSolid);
    published.add("BrushColor", &TKELBrushFill::BrushColor, &TKELBrushFill::SetBrushColor).Default(clBtnFace);
}

void TKELBrushFill::SetBrushStyle(TBrushStyle Value) {
    FBrushStyle = Value;
    Changed();
}

void TKELBrushFill::SetBrushColor(TColor Value) {
    FBrushColor = Value;
    Changed();
}

void TKELBrushFill::Assign(TPersistent* Source) {
    if (auto* b = dynamic_cast<TKELBrushFill*>(Source)) {
        FBrushStyle = b->FBrushStyle;
        FBrushColor = b->FBrushColor;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

}  // namespace tamarin
