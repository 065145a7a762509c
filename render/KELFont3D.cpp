#include "render/KELFont3D.h"

#include "foundation/KELOwner.h"
#include "host/gdi/Text.h"

namespace tamarin {

TKELFont3D::TKELFont3D(TComponent* AOwner) : FOwner(AOwner) {
    OnChange = [this](TObject*) { InvalidateOwner(); };
}

TKELFont3D::~TKELFont3D() {
    OnChange = nullptr;
    FOwner = nullptr;
}

void TKELFont3D::InvalidateOwner() { KELInvalidateOwner(FOwner); }

void TKELFont3D::SetThreeDimensional(bool Value) {
    FThreeDimensional = Value;
    Changed();
}
void TKELFont3D::SetHighlight(TColor Value) {
    FHighlight = Value;
    Changed();
}
void TKELFont3D::SetShadow(TColor Value) {
    FShadow = Value;
    Changed();
}
void TKELFont3D::SetRepetitionColor(TColor Value) {
    FRepetitionColor = Value;
    Changed();
}
void TKELFont3D::SetRepetition(TKELRepeat Value) {
    FRepetition = Value;
    Changed();
}
void TKELFont3D::SetRepetitionwidth(int Value) {
    if (Value >= 0) FRepetitionwidth = Value;
    Changed();
}
void TKELFont3D::SetOffset(int Value) {
    if (Value >= 1) FOffset = Value;
    Changed();
}
void TKELFont3D::SetStyle3D(TKELStyle3D Value) {
    FStyle3D = Value;
    Changed();
}

void TKELFont3D::Assign(TPersistent* Source) {
    if (auto* f = dynamic_cast<TKELFont3D*>(Source)) {
        FThreeDimensional = f->FThreeDimensional;
        FHighlight = f->FHighlight;
        FShadow = f->FShadow;
        FRepetitionColor = f->FRepetitionColor;
        FRepetition = f->FRepetition;
        FRepetitionwidth = f->FRepetitionwidth;
        FOffset = f->FOffset;
        FStyle3D = f->FStyle3D;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

namespace {

// The passes of one Write: each draws the text in one colour at a place
// relative to the rectangle, in a working copy of the caller's font.
class TWritePasses {
public:
    TWritePasses(TFont* font, HDC dc, const std::string& text, unsigned format)
        : FDC(dc), FText(text), FFormat(format) {
        FWorking.Assign(font);
    }
    ~TWritePasses() {
        if (FPreviousFont) SelectObject(FDC, FPreviousFont);
    }
    void Draw(const TRect& rect, TColor color) {
        FWorking.SetColor(color);
        SetBkMode(FDC, TRANSPARENT);
        HGDIOBJ old = SelectObject(FDC, FWorking.Handle());
        if (!FPreviousFont) FPreviousFont = old;
        SetTextColor(FDC, ColorToRGB(color));
        // A copy, so that DT_CALCRECT in the caller's format cannot move the
        // working rectangle between passes.
        TRect r = rect;
        DrawTextExA(FDC, FText.c_str(), -1, &r, FFormat, nullptr);
    }

private:
    TFont FWorking;
    HDC FDC;
    const std::string& FText;
    unsigned FFormat;
    HGDIOBJ FPreviousFont = nullptr;
};

}  // namespace

TRect TKELFont3D::DrawCopies(const TRect& rect, const std::function<void(const TRect&, TColor)>& pass) const {
    if (!FThreeDimensional) return rect;
    TRect r = rect;
    const int o = FOffset;
    if (FRepetition != repeatNone) {
        InflateRect(r, -FRepetitionwidth, -FRepetitionwidth);
        const int step = FRepetition == repeatOnShadow ? 1 : -1;
        OffsetRect(r, step * o, step * o);
        for (int i = 0; i < FRepetitionwidth; ++i) {
            pass(r, FRepetitionColor);
            OffsetRect(r, -step, -step);
        }
    }
    auto copyAt = [&](int dx, int dy, TColor c) {
        TRect moved = r;
        OffsetRect(moved, dx, dy);
        pass(moved, c);
    };
    switch (FStyle3D) {
        case fontRaised:
            copyAt(-o, -o, FHighlight);
            copyAt(o, o, FShadow);
            break;
        case fontInset:
            copyAt(-o, -o, FShadow);
            copyAt(o, o, FHighlight);
            break;
        case fontOnlyShadow: copyAt(o, o, FShadow); break;
        case fontOnlyHighlight: copyAt(-o, -o, FHighlight); break;
        case fontOutLineShadow:
            for (TPoint d : {TPoint{-1, -1}, TPoint{1, -1}, TPoint{1, 1}, TPoint{-1, 1}}) copyAt(d.x, d.y, FShadow);
            break;
    }
    return r;
}

void TKELFont3D::Write(TFont* font, HDC dc, const TRect& rect, const std::string& text, unsigned format) {
    const TColor color = font->Color();
    TWritePasses passes(font, dc, text, format | DT_NOCLIP);
    const TRect textRect = DrawCopies(rect, [&](const TRect& r, TColor c) { passes.Draw(r, c); });
    passes.Draw(textRect, color);
}

void TKELFont3D::WriteCopies(TFont* font, HDC dc, const TRect& rect, const std::string& text, unsigned format) {
    TWritePasses passes(font, dc, text, format);
    DrawCopies(rect, [&](const TRect& r, TColor c) { passes.Draw(r, c); });
}

TAMARIN_REGISTER_CLASS(TKELFont3D) {
    published.add("ThreeDimensional", &TKELFont3D::ThreeDimensional, &TKELFont3D::SetThreeDimensional).Default(true);
    published.add("Highlight", &TKELFont3D::Highlight, &TKELFont3D::SetHighlight).Default(clBtnHighlight);
    published.add("Shadow", &TKELFont3D::Shadow, &TKELFont3D::SetShadow).Default(clBtnShadow);
    published.add("RepetitionColor", &TKELFont3D::RepetitionColor, &TKELFont3D::SetRepetitionColor).Default(clBlack);
    published.add("Repetition", &TKELFont3D::Repetition, &TKELFont3D::SetRepetition).Default(repeatNone);
    published.add("Repetitionwidth", &TKELFont3D::Repetitionwidth, &TKELFont3D::SetRepetitionwidth).Default(0);
    published.add("Offset", &TKELFont3D::Offset, &TKELFont3D::SetOffset).Default(1);
    published.add("Style3D", &TKELFont3D::Style3D, &TKELFont3D::SetStyle3D).Default(fontRaised);
}

}  // namespace tamarin
