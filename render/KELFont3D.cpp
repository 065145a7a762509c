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

void TKELFont3D::Set3d(bool Value) {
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
void TKELFont3D::SetrepColor(TColor Value) {
    FRepetitionColor = Value;
    Changed();
}
void TKELFont3D::Setrep(TKELRepeat Value) {
    FRepetition = Value;
    Changed();
}
void TKELFont3D::Setrepwidth(int Value) {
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

void TKELFont3D::WritePass(TFont* font, HDC dc, const TRect& rect, const std::string& text, unsigned format,
                           HGDIOBJ& previousFont) {
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, font->Handle());
    if (!previousFont) previousFont = old;
    SetTextColor(dc, ColorToRGB(font->Color()));
    // A copy, so that DT_CALCRECT in the caller's format cannot move the
    // working rectangle between passes.
    TRect r = rect;
    DrawTextExA(dc, text.c_str(), -1, &r, format | DT_NOCLIP, nullptr);
}

void TKELFont3D::Write(TFont* font, HDC dc, const TRect& rect, const std::string& text, unsigned format) {
    TFont working;
    working.Assign(font);
    const TColor color = font->Color();
    TRect r = rect;
    HGDIOBJ previousFont = nullptr;
    auto pass = [&](TColor c) {
        working.SetColor(c);
        WritePass(&working, dc, r, text, format, previousFont);
    };

    if (FThreeDimensional) {
        const int o = FOffset;
        if (FRepetition != repeatNone) {
            InflateRect(r, -FRepetitionwidth, -FRepetitionwidth);
            const int step = FRepetition == repeatOnShadow ? 1 : -1;
            OffsetRect(r, step * o, step * o);
            for (int i = 0; i < FRepetitionwidth; ++i) {
                pass(FRepetitionColor);
                OffsetRect(r, -step, -step);
            }
        }
        auto copyAt = [&](int dx, int dy, TColor c) {
            OffsetRect(r, dx, dy);
            pass(c);
            OffsetRect(r, -dx, -dy);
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
    }
    pass(color);
    if (previousFont) SelectObject(dc, previousFont);
}

TAMARIN_REGISTER_CLASS(TKELFont3D) {
    published.add("ThreeDimensional", &TKELFont3D::ThreeDimensional, &TKELFont3D::Set3d).Default(true);
    published.add("Highlight", &TKELFont3D::Highlight, &TKELFont3D::SetHighlight).Default(clBtnHighlight);
    published.add("Shadow", &TKELFont3D::Shadow, &TKELFont3D::SetShadow).Default(clBtnShadow);
    published.add("RepetitionColor", &TKELFont3D::RepetitionColor, &TKELFont3D::SetrepColor).Default(clBlack);
    published.add("Repetition", &TKELFont3D::Repetition, &TKELFont3D::Setrep).Default(repeatNone);
    published.add("Repetitionwidth", &TKELFont3D::Repetitionwidth, &TKELFont3D::Setrepwidth).Default(0);
    published.add("Offset", &TKELFont3D::Offset, &TKELFont3D::SetOffset).Default(1);
    published.add("Style3D", &TKELFont3D::Style3D, &TKELFont3D::SetStyle3D).Default(fontRaised);
}

}  // namespace tamarin
