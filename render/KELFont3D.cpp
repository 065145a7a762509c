#include "render/KELFont3D.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "foundation/KELOwner.h"
#include "host/gdi/Text.h"
#include "host/gdi/TextMask.h"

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

std::int64_t FloorDiv2(std::int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

using TTextBox = TKELFont3D::TTextBox;

// Rectangles handed to the text layer are cut to a quarter of int's range:
// there the sums of their edges stay within int, and letters beyond it
// never reach a surface.
constexpr std::int64_t kFar = std::int64_t(1) << 30;
bool Near(const TTextBox& b) {
    auto near = [](std::int64_t v) { return v >= -kFar && v <= kFar; };
    return near(b.Left) && near(b.Top) && near(b.Right) && near(b.Bottom);
}
TRect Cut(const TTextBox& b) {
    auto cut = [](std::int64_t v) { return int(std::clamp(v, -kFar, kFar)); };
    return {cut(b.Left), cut(b.Top), cut(b.Right), cut(b.Bottom)};
}
TTextBox Moved(const TTextBox& b, std::int64_t dx, std::int64_t dy) {
    return {b.Left + dx, b.Top + dy, b.Right + dx, b.Bottom + dy};
}

// Of count passes, pass i moved by -step * i on both axes, the run
// [first, last) whose letters can reach the clip along both axes.
class TRunWindow {
public:
    explicit TRunWindow(std::int64_t count) : FLast(count) {}
    // The letters of pass 0 span [start + lo, start + hi) on this axis.
    void Within(std::int64_t start, std::int64_t lo, std::int64_t hi, int step, int clipLo, int clipHi) {
        const std::int64_t a = start + lo, b = start + hi;
        // a - step * i < clipHi and b - step * i > clipLo
        if (step > 0) {
            FFirst = std::max(FFirst, a - clipHi + 1);
            FLast = std::min(FLast, b - clipLo);
        } else {
            FFirst = std::max(FFirst, clipLo - b + 1);
            FLast = std::min(FLast, clipHi - a);
        }
    }
    std::pair<std::int64_t, std::int64_t> Result() const { return {FFirst, std::max(FFirst, FLast)}; }

private:
    std::int64_t FFirst = 0, FLast;
};

// The passes of one Write: each draws the text in one colour at a place
// relative to the rectangle, in a working copy of the caller's font.
class TWritePasses : public TKELFont3D::TCopyPainter {
public:
    TWritePasses(TFont* font, HDC dc, const std::string& text, unsigned format)
        : FDC(dc), FText(text), FFormat(format) {
        FWorking.Assign(font);
    }
    ~TWritePasses() override {
        if (FPreviousFont) SelectObject(FDC, FPreviousFont);
    }
    // Makes the DC ready for a pass in color: the working font, the colour,
    // transparent mode.
    void Begin(TColor color) {
        FWorking.SetColor(color);
        SetBkMode(FDC, TRANSPARENT);
        SelectFont();
        SetTextColor(FDC, ColorToRGB(color));
    }
    void Pass(const TTextBox& box, TColor color) override {
        Begin(color);
        // A rectangle with far edges is drawn, cut, only when its letters
        // can show.
        if (!Near(box)) {
            const auto [first, last] = VisibleRun(box, 1, 1);
            if (first >= last) return;
        }
        // A copy, so that DT_CALCRECT in the caller's format cannot move the
        // working rectangle between passes.
        TRect r = Cut(box);
        DrawTextExA(FDC, FText.c_str(), -1, &r, FFormat, nullptr);
    }

    // Every pass lays the text out alike in its rectangle (they share one
    // size), so where its letters can lie follows from the text's extent
    // and the alignment (TextLayout.h), with a line's height to spare for
    // overhanging glyphs; passes whose letters miss the clip box are left
    // out, found by arithmetic over the run.
    std::pair<std::int64_t, std::int64_t> VisibleRun(const TTextBox& box, int step, std::int64_t count) override {
        if (count <= 0 || (FFormat & DT_CALCRECT)) return {0, 0};
        TRect clip;
        if (GetClipBox(FDC, &clip) == ERROR) return {0, 0};
        SelectFont();
        const std::int64_t width = box.Right - box.Left, height = box.Bottom - box.Top;
        // Measured at the origin: only the size matters.
        TRect extent = Cut({0, 0, width, height});
        DrawTextExA(FDC, FText.c_str(), -1, &extent, FFormat | DT_CALCRECT, nullptr);
        const std::int64_t tw = std::abs(std::int64_t(extent.Right));
        const std::int64_t th = std::abs(std::int64_t(extent.Bottom));
        const std::int64_t spare = th + 2;
        // The letters' box relative to the pass's left and top.
        std::int64_t x0 = 0, y0 = 0;
        if (FFormat & DT_CENTER) x0 = FloorDiv2(width - tw);
        else if (FFormat & DT_RIGHT) x0 = width - tw;
        if (FFormat & DT_SINGLELINE) {
            if (FFormat & DT_VCENTER) y0 = FloorDiv2(height - th);
            else if (FFormat & DT_BOTTOM) y0 = height - th;
        }
        TRunWindow run(count);
        run.Within(box.Left, x0 - spare, x0 + tw + spare, step, clip.Left, clip.Right);
        run.Within(box.Top, y0 - spare, y0 + th + spare, step, clip.Top, clip.Bottom);
        return run.Result();
    }

    void SelectFont() {
        HGDIOBJ old = SelectObject(FDC, FWorking.Handle());
        if (!FPreviousFont) FPreviousFont = old;
    }

private:
    TFont FWorking;
    HDC FDC;
    const std::string& FText;
    unsigned FFormat;
    HGDIOBJ FPreviousFont = nullptr;
};

// The passes of one Write from one mask: the text is laid out and
// rasterised once, for the first pass, and every pass that lays it out
// alike, moved, draws that mask moved in its colour. The passes are
// gathered first, so that only the pixels some pass can show are
// rasterised; a pass the mask cannot draw (far edges, a centred line that
// rounds otherwise there) is drawn as the reference draws it.
class TMaskPasses : public TKELFont3D::TCopyPainter {
public:
    TMaskPasses(TFont* font, HDC dc, const std::string& text, unsigned format)
        : FEach(font, dc, text, format), FDC(dc), FText(text), FFormat(format) {}

    void Pass(const TTextBox& box, TColor color) override { FPasses.push_back({box, color}); }

    // The letters' box of the mask, a pixel wider on every side for the
    // rounding of centred lines, moved along the run.
    std::pair<std::int64_t, std::int64_t> VisibleRun(const TTextBox& box, int step, std::int64_t count) override {
        if (count <= 0 || (FFormat & DT_CALCRECT)) return {0, 0};
        TRect clip;
        if (GetClipBox(FDC, &clip) == ERROR) return {0, 0};
        if (!Near(box)) return FEach.VisibleRun(box, step, count);
        const TTextMask& mask = MaskFor(box);
        const TRect letters = mask.Letters();
        if (IsRectEmpty(&letters)) return {0, 0};
        const TTextBox base = *FBase;
        TRunWindow run(count);
        run.Within(box.Left, std::int64_t(letters.Left) - base.Left - 1, std::int64_t(letters.Right) - base.Left + 1,
                   step, clip.Left, clip.Right);
        run.Within(box.Top, std::int64_t(letters.Top) - base.Top - 1, std::int64_t(letters.Bottom) - base.Top + 1,
                   step, clip.Top, clip.Bottom);
        return run.Result();
    }

    void Finish() {
        TRect clip;
        if (FPasses.empty()) return;
        if (GetClipBox(FDC, &clip) == ERROR) {
            for (const TGathered& p : FPasses) FEach.Pass(p.Box, p.Color);
            return;
        }
        for (const TGathered& p : FPasses)
            if (Near(p.Box)) {
                MaskFor(p.Box);
                break;
            }
        // What each pass can show, seen from the mask's place.
        TRect reach{};
        for (const TGathered& p : FPasses) {
            if (!Drawable(p.Box)) continue;
            const auto [dx, dy] = Shift(p.Box);
            const TRect seen = ClampedRect(std::int64_t(clip.Left) - dx, std::int64_t(clip.Top) - dy,
                                           std::int64_t(clip.Right) - dx, std::int64_t(clip.Bottom) - dy);
            if (IsRectEmpty(&seen)) continue;
            reach = IsRectEmpty(&reach) ? seen
                                        : TRect{std::min(reach.Left, seen.Left), std::min(reach.Top, seen.Top),
                                                std::max(reach.Right, seen.Right), std::max(reach.Bottom, seen.Bottom)};
        }
        if (FMask) FMask->Rasterise(reach);
        for (const TGathered& p : FPasses) {
            if (!Drawable(p.Box)) {
                FEach.Pass(p.Box, p.Color);
                continue;
            }
            FEach.Begin(p.Color);
            const auto [dx, dy] = Shift(p.Box);
            FMask->Draw(FDC, dx, dy);
        }
    }

private:
    struct TGathered {
        TTextBox Box;
        TColor Color;
    };
    // The mask, laid out at the first near box asked for.
    const TTextMask& MaskFor(const TTextBox& box) {
        if (!FMask) {
            FEach.SelectFont();
            FBase = box;
            FMask.emplace(FDC, FText, Cut(box), FFormat);
        }
        return *FMask;
    }
    std::pair<std::int64_t, std::int64_t> Shift(const TTextBox& box) const {
        return {box.Left - FBase->Left, box.Top - FBase->Top};
    }
    bool Drawable(const TTextBox& box) const {
        if (!FMask || !Near(box)) return false;
        const auto [dx, dy] = Shift(box);
        return FMask->MovesAlike(dx, dy);
    }

    TWritePasses FEach;
    HDC FDC;
    const std::string& FText;
    unsigned FFormat;
    std::vector<TGathered> FPasses;
    std::optional<TTextMask> FMask;
    std::optional<TTextBox> FBase;
};

}  // namespace

void TKELFont3D::DrawCopies(const TRect& rect, TCopyPainter& painter, const TColor* text) const {
    TTextBox box{rect.Left, rect.Top, rect.Right, rect.Bottom};
    if (FThreeDimensional) {
        const std::int64_t o = FOffset;
        if (FRepetition != repeatNone) {
            const std::int64_t w = FRepetitionwidth;
            const int step = FRepetition == repeatOnShadow ? 1 : -1;
            box = Moved({box.Left + w, box.Top + w, box.Right - w, box.Bottom - w}, step * o, step * o);
            const auto [first, last] = painter.VisibleRun(box, step, w);
            for (std::int64_t i = first; i < last; ++i) painter.Pass(Moved(box, -step * i, -step * i), FRepetitionColor);
            box = Moved(box, -step * w, -step * w);
        }
        auto copyAt = [&](std::int64_t dx, std::int64_t dy, TColor c) { painter.Pass(Moved(box, dx, dy), c); };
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
    if (text) painter.Pass(box, *text);
}

void TKELFont3D::Write(TFont* font, HDC dc, const TRect& rect, const std::string& text, unsigned format) {
    const TColor color = font->Color();
    TMaskPasses passes(font, dc, text, format | DT_NOCLIP);
    DrawCopies(rect, passes, &color);
    passes.Finish();
}

void TKELFont3D::WriteCopies(TFont* font, HDC dc, const TRect& rect, const std::string& text, unsigned format) {
    TMaskPasses passes(font, dc, text, format);
    DrawCopies(rect, passes, nullptr);
    passes.Finish();
}

void TKELFont3D::WriteByPass(TFont* font, HDC dc, const TRect& rect, const std::string& text, unsigned format,
                             bool withText) {
    const TColor color = font->Color();
    TWritePasses passes(font, dc, text, withText ? format | DT_NOCLIP : format);
    DrawCopies(rect, passes, withText ? &color : nullptr);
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
