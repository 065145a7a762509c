#include "controls/KELTImage3D.h"

#include <algorithm>

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELImage) {
    published.add("Picture", &TKELImage::Picture, &TKELImage::SetPicture);
    published.add("Intensity", &TKELImage::Intensity, &TKELImage::SetIntensity).Default(70);
    published.add("Borderwidth", &TKELImage::Borderwidth, &TKELImage::SetBorderwidth).Default(4);
    published.add("Center", &TKELImage::Center, &TKELImage::SetCenter).Default(false);
    published.add("Border3DIn", &TKELImage::Border3DIn, &TKELImage::SetBorder3DIn).Default(false);
    published.promote({"Align", "Visible", "OnClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
    published.add("About", &TKELImage::About);
}

namespace {

// Sets the pixel to a grey level taken from its green component moved by
// delta; points off the surface change nothing.
void Shade(TSurface& s, int x, int y, int delta) {
    if (!s.Contains(x, y)) return;
    const int green = int((s.At(x, y) >> 8) & 0xFF);
    const std::uint32_t grey = std::uint32_t(std::clamp(green + delta, 0, 255));
    s.At(x, y) = grey | grey << 8 | grey << 16;
}

// The four passes over the edges, each for ring i from 0 to width: top and
// left edges first, then bottom and right; raised lightens the first two and
// darkens the others, sunken the reverse. Rings beyond the picture's larger
// side touch no pixel, so they are not walked.
void Emboss(TSurface& s, int width, int intensity, bool sunken) {
    const int w = s.Width, h = s.Height;
    const int rings = std::min(width, std::max(w, h));
    const int first = sunken ? -intensity : intensity;
    const int second = -first;
    auto pass = [&](auto&& point, int delta, int length) {
        for (int i = 0; i <= rings; ++i)
            for (int j = i; j <= length - i; ++j) {
                const TPoint p = point(i, j);
                Shade(s, p.x, p.y, delta);
            }
    };
    auto top = [&](int i, int j) { return TPoint{j, i}; };
    auto left = [&](int i, int j) { return TPoint{i, j}; };
    auto bottom = [&](int i, int j) { return TPoint{j, h - i}; };
    auto right = [&](int i, int j) { return TPoint{w - i, j}; };
    if (sunken) {
        pass(top, first, w);
        pass(left, first, h);
        pass(bottom, second, w);
        pass(right, second, h);
    } else {
        pass(bottom, second, w);
        pass(right, second, h);
        pass(top, first, w);
        pass(left, first, h);
    }
}

}  // namespace

TKELImage::TKELImage(TComponent* AOwner)
    : TKELGraphicControl(AOwner), FPicture(std::make_unique<TBitmap>()), FEmbossed(std::make_unique<TBitmap>()) {
    FPicture->OnChange = [this](TObject*) {
        Rebuild();
        Invalidate();
    };
    SetBounds(Left(), Top(), 20, 20);
}

TKELImage::~TKELImage() {
    BeginDestroy();
    FPicture->OnChange = nullptr;
}

void TKELImage::SetPicture(TBitmap* Value) {
    if (Value == FPicture.get()) return;
    FPicture->Assign(Value);  // its OnChange rebuilds and invalidates
}

void TKELImage::SetIntensity(int Value) {
    if (Value < 0 || Value > 200 || Value == FIntensity) return;
    FIntensity = Value;
    Rebuild();
    Invalidate();
}

void TKELImage::SetBorderwidth(int Value) {
    if (Value <= 0 || Value == FBorderwidth) return;
    FBorderwidth = Value;
    Rebuild();
    Invalidate();
}

void TKELImage::SetCenter(bool Value) {
    FCenter = Value;
    Invalidate();
}

void TKELImage::SetBorder3DIn(bool Value) {
    if (Value == FBorder3DIn) return;
    FBorder3DIn = Value;
    Rebuild();
    Invalidate();
}

void TKELImage::Rebuild() {
    TSurface copy = FPicture->Surface();
    copy.Monochrome = false;  // the border takes grey levels
    Emboss(copy, FBorderwidth, FIntensity, FBorder3DIn);
    FEmbossed->AssignSurface(std::move(copy));
}

void TKELImage::Paint() {
    if (!FEmbossed->Empty()) {
        const int x = FCenter ? Width() / 2 - FEmbossed->Width() / 2 : 0;
        const int y = FCenter ? Height() / 2 - FEmbossed->Height() / 2 : 0;
        Canvas()->Draw(x, y, FEmbossed.get());
    }
    inherited::Paint();
}

}  // namespace tamarin
