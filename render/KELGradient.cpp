/*
 * Paints a W by H gradient through a list of colours onto a device context, and holds the
 * published settings that shape it. StepColors turns the two end colours and the texts between
 * them into RGB values, and PaintGradientSteps hands the steps to a painter. MultiDraw gives them
 * to a row painter and renders the result straight into the target surface or through a working
 * bitmap. MultiDrawByStep gives the same steps to TDcPainter, which issues GDI calls on a working
 * bitmap that is then copied. Setters, Assign and edits of the colour list end in Changed, with
 * FAssigning holding back the list's own notifications during a copy.
 */
#include "render/KELGradient.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/gdi/DeviceContext.h"
#include "render/KELGradientRows.h"
#include "render/KELGradientSteps.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELGradient) {
    published.add("FillStyle", &TKELGradient::FillStyle, &TKELGradient::SetFillStyle).Default(Horizontal);
    published.add("BeginColor", &TKELGradient::BeginColor, &TKELGradient::SetBeginColor).Default(clSilver);
    published.add("EndColor", &TKELGradient::EndColor, &TKELGradient::SetEndColor).Default(clGray);
    published.add("NoOfColors", &TKELGradient::NoOfColors, &TKELGradient::SetNoOfColors).Default(32);
    published.add("ColorsInbetween", &TKELGradient::ColorsInbetween, &TKELGradient::SetColorsInbetween);
}

namespace {

// ---- painting on the working bitmap ---------------------------------------------

// Owns a GDI object handle.
struct TGdiHandle {
    HGDIOBJ Handle = nullptr;
    explicit TGdiHandle(HGDIOBJ h = nullptr) : Handle(h) {}
    // A copy would make two owners delete the same handle.
    TGdiHandle(const TGdiHandle&) = delete;
    TGdiHandle& operator=(const TGdiHandle&) = delete;
    ~TGdiHandle() { Reset(); }
    // The held object is deleted first, so it must no longer be selected in a DC when this is
    // called.
    void Reset(HGDIOBJ h = nullptr) {
        if (Handle) DeleteObject(Handle);
        Handle = h;
    }
};

// Draws the steps with pens, brushes and the GDI calls on a device context.
class TDcPainter : public TStepPainter {
public:
    // Selecting stock objects yields the DC's previous pen and brush, kept for the destructor to
    // put back.
    explicit TDcPainter(HDC dc) : FDC(dc) {
        SetROP2(FDC, R2_COPYPEN);
        FOldPen = SelectObject(FDC, GetStockObject(BLACK_PEN));
        FOldBrush = SelectObject(FDC, GetStockObject(WHITE_BRUSH));
    }
    // This body runs before the members are destroyed, so the step's pen and brush are out of the
    // DC when their handles are deleted.
    ~TDcPainter() override {
        SelectObject(FDC, FOldPen);
        SelectObject(FDC, FOldBrush);
    }
    // Stock objects take the place of the last step's pen and brush, because Reset deletes those
    // and GDI objects must not be deleted while selected.
    void BeginStep(COLORREF c, COLORREF r) override {
        SelectObject(FDC, GetStockObject(BLACK_PEN));
        SelectObject(FDC, GetStockObject(WHITE_BRUSH));
        FPen.Reset(CreatePen(PS_SOLID, 1, c));
        // With equal colours there is no mirror pen, and Line then draws mirrored lines with FPen.
        FMirrorPen.Reset(r == c ? nullptr : CreatePen(PS_SOLID, 1, r));
        FBrush.Reset(CreateSolidBrush(c));
        SelectObject(FDC, FPen.Handle);
        SelectObject(FDC, FBrush.Handle);
        FMirrored = false;
    }
    void FillRows(int y, int h) override { PatBlt(FDC, 0, y, Width(), h, PATCOPY); }
    void FillColumns(int x, int w) override { PatBlt(FDC, x, 0, w, Height(), PATCOPY); }
    void Fill(int x, int y, int w, int h) override { PatBlt(FDC, x, y, w, h, PATCOPY); }
    void Ellipse(int l, int t, int r, int b) override { tamarin::Ellipse(FDC, l, t, r, b); }
    void Line(int x0, int y0, int x1, int y1, bool mirrored) override {
        bool useMirror = mirrored && FMirrorPen.Handle;
        // FMirrored records which pen the DC holds, so a run of lines on one side costs no further
        // SelectObject calls.
        if (useMirror != FMirrored) {
            SelectObject(FDC, useMirror ? FMirrorPen.Handle : FPen.Handle);
            FMirrored = useMirror;
        }
        MoveToEx(FDC, x0, y0, nullptr);
        LineTo(FDC, x1, y1);
    }
    // Needed before the first FillRows or FillColumns: the size starts at 0 by 0, which would make
    // those fills empty.
    void SetSize(int w, int h) { FWidth = w; FHeight = h; }

private:
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    HDC FDC;
    HGDIOBJ FOldPen, FOldBrush;
    TGdiHandle FPen, FMirrorPen, FBrush;
    bool FMirrored = false;
    int FWidth = 0, FHeight = 0;
};

// A memory DC with a bitmap over surface selected, both freed on every way out.
class TWorkingBitmap {
public:
    TWorkingBitmap(HDC compatible, std::shared_ptr<TSurface> surface)
        : FBitmap(CreateBitmapFromSurface(std::move(surface))), FDC(CreateCompatibleDC(compatible)) {
        if (FDC && FBitmap.Handle) FOld = SelectObject(FDC, FBitmap.Handle);
    }
    ~TWorkingBitmap() {
        if (FDC) {
            // A bitmap cannot be deleted while selected, so the old one goes back before FBitmap's
            // destructor runs.
            if (FOld) SelectObject(FDC, FOld);
            DeleteDC(FDC);
        }
    }
    TWorkingBitmap(const TWorkingBitmap&) = delete;
    TWorkingBitmap& operator=(const TWorkingBitmap&) = delete;
    // FOld is set only when the DC and the bitmap both exist and the selection succeeded, so this
    // one test covers all three.
    bool Valid() const { return FOld != nullptr; }
    HDC DC() const { return FDC; }

private:
    TGdiHandle FBitmap;  // declared first: freed after the DC lets it go
    HDC FDC;
    HGDIOBJ FOld = nullptr;
};

COLORREF ColorOfText(const std::string& text) { return ColorToRGB(StringToColor(text)) & 0xFFFFFF; }

}  // namespace

// ---- TKELGradient ----------------------------------------------------------------

TKELGradient::TKELGradient() : FColorsInbetween(std::make_unique<TStringList>()) {
    FColorsInbetween->OnChange = [this](TObject* Sender) { ListChanged(Sender); };
}

// The handler captures this, so it is detached before the list is torn down.
TKELGradient::~TKELGradient() { FColorsInbetween->OnChange = nullptr; }

void TKELGradient::ListChanged(TObject*) {
    if (!FAssigning) Changed();
}

void TKELGradient::SetFillStyle(TKELFillStyle Value) {
    FFillStyle = Value;
    Changed();
}

void TKELGradient::SetBeginColor(TColor Value) {
    FBeginColor = Value;
    Changed();
}

void TKELGradient::SetEndColor(TColor Value) {
    FEndColor = Value;
    Changed();
}

void TKELGradient::SetNoOfColors(int Value) {
    // Keeps 2 to 255; 1 or 256 leaves the earlier number in place, yet Changed is still called.
    if (Value > 1 && Value < 256) FNoOfColors = Value;
    Changed();
}

void TKELGradient::SetColorsInbetween(TStrings* Value) {
    // Handing the object its own list skips the copy and only notifies.
    if (Value != FColorsInbetween.get()) {
        FAssigning = true;
        try {
            FColorsInbetween->Assign(Value);
        } catch (...) {
            // The flag must be cleared on failure too, or later edits of the list would go
            // unnoticed.
            FAssigning = false;
            throw;
        }
        FAssigning = false;
    }
    Changed();
}

void TKELGradient::Assign(TPersistent* Source) {
    if (auto* g = dynamic_cast<TKELGradient*>(Source)) {
        if (g != this) {
            FFillStyle = g->FFillStyle;
            FBeginColor = g->FBeginColor;
            FEndColor = g->FEndColor;
            FNoOfColors = g->FNoOfColors;
            FAssigning = true;
            try {
                FColorsInbetween->Assign(g->FColorsInbetween.get());
            } catch (...) {
                FAssigning = false;
                throw;
            }
            FAssigning = false;
        }
        Changed();
        return;
    }
    inherited::Assign(Source);
}

// Returns the list's count plus two colours, or just the two ends when Colors is null. Forward
// false swaps the ends only; the colours between keep their list order.
std::vector<COLORREF> TKELGradient::StepColors(TStrings* Colors, bool Forward) const {
    std::vector<COLORREF> colors;
    colors.push_back(ColorToRGB(Forward ? FBeginColor : FEndColor) & 0xFFFFFF);
    if (Colors)
        for (int k = 0; k < Colors->Count(); ++k) colors.push_back(ColorOfText(Colors->Get(k)));
    colors.push_back(ColorToRGB(Forward ? FEndColor : FBeginColor) & 0xFFFFFF);
    return colors;
}

void TKELGradient::MultiDraw(HDC DC, int W, int H, TStrings* Colors, TColor Background, bool Forward) {
    // Every colour text is read before anything is drawn: a bad one raises
    // EConvertError with the destination untouched.
    const std::vector<COLORREF> colors = StepColors(Colors, Forward);
    (void)Background;  // covered by the first colour everywhere
    // The product is taken in 64 bits: 70000 by 70000 is 4.9 billion, beyond int.
    if (W <= 0 || H <= 0 || std::int64_t(W) * H > MaxBitmapPixels) return;

    TGradientRowPainter painter(W, H, colors.front());
    PaintGradientSteps(FFillStyle, painter, colors, FNoOfColors, W, H);
    // A colour bitmap clipped to a rectangle takes the pixels straight;
    // anything else gets them through a working bitmap and the copy, which
    // converts and clips as it always does.
    if (auto dc = LookupDC(DC); dc && dc->Target() && !dc->Target()->Monochrome && dc->Clip().IsRect()) {
        TSurface& surface = *dc->Target();
        const TRect clip = IntersectRects(dc->Clip().Box(), {0, 0, surface.Width, surface.Height});
        const TPoint o = dc->Offset();
        auto within = [](std::int64_t v, int lo, int hi) { return int(std::clamp<std::int64_t>(v, lo, hi)); };
        // The clip is moved into gradient coordinates and held to 0..W and 0..H. With W 100,
        // offset 10 and a clip from 30 to 80, columns 20 to 70 are rendered; a clip from 0 to 5
        // gives 0 to 0, an empty window.
        TGradientWindow window{&surface,
                               within(std::int64_t(clip.Left) - o.x, 0, W),
                               within(std::int64_t(clip.Top) - o.y, 0, H),
                               within(std::int64_t(clip.Right) - o.x, 0, W),
                               within(std::int64_t(clip.Bottom) - o.y, 0, H),
                               o.x,
                               o.y};
        painter.Render(window);
        return;
    }
    auto surface = std::make_shared<TSurface>(W, H, colors.front());
    // Rendering comes before the move below, which leaves surface null.
    painter.Render({surface.get(), 0, 0, W, H, 0, 0});
    TWorkingBitmap work(DC, std::move(surface));
    if (work.Valid()) BitBlt(DC, 0, 0, W, H, work.DC(), 0, 0, SRCCOPY);
}

void TKELGradient::MultiDrawByStep(HDC DC, int W, int H, TStrings* Colors, bool Forward) {
    const std::vector<COLORREF> colors = StepColors(Colors, Forward);
    if (W <= 0 || H <= 0 || std::int64_t(W) * H > MaxBitmapPixels) return;
    TWorkingBitmap work(DC, std::make_shared<TSurface>(W, H, colors.front()));
    if (!work.Valid()) return;
    {
        // The inner scope ends the painter before the copy, while the working DC it restores still
        // exists.
        TDcPainter painter(work.DC());
        painter.SetSize(W, H);
        PaintGradientSteps(FFillStyle, painter, colors, FNoOfColors, W, H);
    }
    BitBlt(DC, 0, 0, W, H, work.DC(), 0, 0, SRCCOPY);
}

}  // namespace tamarin
