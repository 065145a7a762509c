#include "render/KELGradient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELGradient) {
    published.add("FillStyle", &TKELGradient::FillStyle, &TKELGradient::SetFillStyle).Default(Horizontal);
    published.add("BeginColor", &TKELGradient::BeginColor, &TKELGradient::SetBeginColor).Default(clSilver);
    published.add("EndColor", &TKELGradient::EndColor, &TKELGradient::SetEndColor).Default(clGray);
    published.add("NoOfColors", &TKELGradient::NoOfColors, &TKELGradient::SetNoOfColors).Default(32);
    published.add("ColorsInbetween", &TKELGradient::ColorsInbetween, &TKELGradient::SetColorsInbetween);
}

namespace {

// ---- arithmetic of the patterns ----------------------------------------------

std::int32_t RoundEven(double x) { return std::int32_t(Round(x)); }

// The third-of-a-segment products are evaluated in extended precision.
std::int32_t RoundEven(long double x) {
    long double f = std::floor(x);
    long double diff = x - f;
    if (diff > 0.5L || (diff == 0.5L && std::fmod(f, 2.0L) != 0.0L)) f += 1.0L;
    return std::int32_t(f);
}

constexpr long double kThird = 1.0L / 3.0L;

// The size of one colour pair's share of the area and where pair s starts.
struct TSegment {
    int Width = 0, Height = 0;
    int OffsetX = 0, OffsetY = 0;
};

TSegment SegmentOf(TKELFillStyle style, int W, int H, int n, int s) {
    enum TOffset { Linear, Half, Third };
    int grow = 1, shift = 0;
    TOffset kind = Linear;
    switch (style) {
        case Circle: case Spectral: case Horizontal: case Vertical: case LeftBottom: break;
        case RoundMiddle: case MiddleHBar: case MiddleVBar: kind = Half; shift = 1; break;
        case SquareMiddle: grow = 0; kind = Half; break;
        case DoppelFlash: shift = 1; break;
        case Singleflash: grow = 0; break;
        case VerticalDoppelBar: case HorizontalDoppelBar: kind = Third; shift = 1; break;
    }
    auto offset = [&](int size) {
        switch (kind) {
            case Half: return RoundEven(size * 0.5 * s) + shift;
            case Third: return RoundEven(size * kThird * s) + shift;
            case Linear: break;
        }
        return size * s + shift;
    };
    TSegment seg;
    seg.Width = RoundEven(double(W) / n) + grow;
    seg.Height = RoundEven(double(H) / n) + grow;
    seg.OffsetX = offset(seg.Width);
    seg.OffsetY = offset(seg.Height);
    return seg;
}

// ---- what a step paints --------------------------------------------------------

// The drawing primitives of the steps. Full-width row bands and
// full-height column bands are told apart from other rectangles, so that
// the band patterns can be resolved along one axis.
class TStepPainter {
public:
    virtual ~TStepPainter() = default;
    // c: the step colour (no component below 1); r: the mirrored colour.
    virtual void BeginStep(COLORREF c, COLORREF r) = 0;
    virtual void EndStep() {}
    // Negative extents cover y + h up to y (x + w up to x).
    virtual void FillRows(int y, int h) = 0;
    virtual void FillColumns(int x, int w) = 0;
    virtual void Fill(int x, int y, int w, int h) = 0;
    virtual void Ellipse(int l, int t, int r, int b) = 0;
    // A line without its end point, in c, or in r when mirrored.
    virtual void Line(int x0, int y0, int x1, int y1, bool mirrored) = 0;
};

void PaintStep(TKELFillStyle style, TStepPainter& p, int i, int N, int W, int H, const TSegment& g) {
    const int segmentWidth = g.Width, segmentHeight = g.Height, offsetX = g.OffsetX, offsetY = g.OffsetY;
    switch (style) {
        case Circle:
        case Spectral: {
            bool spectral = style == Spectral;
            int a1 = MulDiv(i, segmentWidth, N), a2 = MulDiv(i + 2, segmentWidth, N);
            for (int x = a1; x <= a2; ++x) p.Line(offsetX + x, 0, W - x - offsetX, H, spectral && x % 2 == 0);
            int b1 = MulDiv(i, segmentHeight, N), b2 = MulDiv(i + 2, segmentHeight, N);
            for (int y = b1; y <= b2; ++y) p.Line(0, offsetY + y, W, H - y - offsetY, spectral && y % 2 == 0);
            break;
        }
        case Horizontal: {
            int t1 = MulDiv(i, segmentHeight, N), t2 = MulDiv(i + 2, segmentHeight, N);
            p.FillRows(offsetY + t1, t2 - t1);
            break;
        }
        case Vertical: {
            int t1 = MulDiv(i, segmentWidth, N), t2 = MulDiv(i + 2, segmentWidth, N);
            p.FillColumns(offsetX + t1, t2 - t1);
            break;
        }
        case LeftBottom: {
            int dx = MulDiv(i, segmentWidth, N), dy = MulDiv(i, segmentHeight, N);
            p.Fill(offsetX + dx, offsetY + dy, W - dx, H - dy);
            break;
        }
        case RoundMiddle: {
            int dx = MulDiv(i, RoundEven(segmentWidth * 0.5) + 1, N);
            int dy = MulDiv(i, RoundEven(segmentHeight * 0.5) + 1, N);
            p.Ellipse(offsetX + dx, offsetY + dy, W - dx - offsetX, H - dy - offsetY);
            break;
        }
        case SquareMiddle: {
            int dx = MulDiv(i, RoundEven(segmentWidth * 0.5), N), dy = MulDiv(i, RoundEven(segmentHeight * 0.5), N);
            p.Fill(offsetX + dx, offsetY + dy, W - 2 * dx - 2 * offsetX, H - 2 * dy - 2 * offsetY);
            break;
        }
        case DoppelFlash:
        case Singleflash: {
            int dx = MulDiv(i, segmentWidth, N), dy = MulDiv(i, segmentHeight, N);
            p.Ellipse(offsetX + dx, offsetY + dy, W, H);
            if (style == DoppelFlash) p.Ellipse(W - dx - offsetX, H - dy - offsetY, 0, 0);
            break;
        }
        case MiddleHBar: {
            int h1 = RoundEven(segmentHeight * 0.5) + 1, h0 = RoundEven(segmentHeight * 0.5);
            int y1 = H - MulDiv(i, h1, N), y2 = H - MulDiv(i + 2, h1, N);
            int t1 = MulDiv(i, h0, N), t2 = MulDiv(i + 2, h0, N);
            p.FillRows(y1 - 1 - offsetY, y2 - y1);
            p.FillRows(offsetY + t1, t2 - t1 + 1);
            break;
        }
        case MiddleVBar: {
            int w1 = RoundEven(segmentWidth * 0.5) + 1, w0 = RoundEven(segmentWidth * 0.5);
            int x1 = W - MulDiv(i, w1, N), x2 = W - MulDiv(i + 2, w1, N);
            int t1 = MulDiv(i, w0, N), t2 = MulDiv(i + 2, w0, N);
            p.FillColumns(x1 - 1 - offsetX, x2 - x1);
            p.FillColumns(offsetX + t1, t2 - t1 + 1);
            break;
        }
        case VerticalDoppelBar: {
            int w = RoundEven(segmentWidth * kThird) + 1;
            int t1 = MulDiv(i, w, N), t2 = MulDiv(i + 1, w, N);
            int T = 2 * RoundEven(W * kThird);
            p.FillColumns(offsetX + t1, t2 - t1);
            p.FillColumns(T - t2 - offsetX, t2 - t1);
            p.FillColumns(T + offsetX + t1, t2 - t1);
            break;
        }
        case HorizontalDoppelBar: {
            int h = RoundEven(segmentHeight * kThird) + 1;
            int t1 = MulDiv(i, h, N), t2 = MulDiv(i + 1, h, N);
            int T = 2 * RoundEven(H * kThird);
            p.FillRows(0 + offsetY + t1, t2 - t1);
            p.FillRows(T - t2 - offsetY, t2 - t1);
            p.FillRows(T + offsetY + t1, t2 - t1);
            break;
        }
    }
}

// Runs every step of every colour pair through the painter; later steps
// and later pairs paint over earlier ones.
void PaintSteps(TKELFillStyle style, TStepPainter& p, const std::vector<COLORREF>& colors, int N, int W, int H) {
    int n = int(colors.size()) - 1;
    for (int s = 0; s < n; ++s) {
        const COLORREF c1 = colors[std::size_t(s)], c2 = colors[std::size_t(s) + 1];
        const int from[3] = {GetRValue(c1), GetGValue(c1), GetBValue(c1)};
        const int delta[3] = {GetRValue(c2) - from[0], GetGValue(c2) - from[1], GetBValue(c2) - from[2]};
        TSegment seg = SegmentOf(style, W, H, n, s);
        for (int i = 0; i < N; ++i) {
            int c[3], r[3];
            for (int k = 0; k < 3; ++k) {
                c[k] = std::max(1, from[k] + MulDiv(i, delta[k], N - 1));
                r[k] = from[k] + MulDiv(N - 1 - i, delta[k], N - 1);
            }
            p.BeginStep(RGB(c[0], c[1], c[2]), RGB(r[0], r[1], r[2]));
            PaintStep(style, p, i, N, W, H, seg);
            p.EndStep();
        }
    }
}

// ---- painting on the working bitmap ---------------------------------------------

// Owns a GDI object handle.
struct TGdiHandle {
    HGDIOBJ Handle = nullptr;
    explicit TGdiHandle(HGDIOBJ h = nullptr) : Handle(h) {}
    TGdiHandle(const TGdiHandle&) = delete;
    TGdiHandle& operator=(const TGdiHandle&) = delete;
    ~TGdiHandle() { Reset(); }
    void Reset(HGDIOBJ h = nullptr) {
        if (Handle) DeleteObject(Handle);
        Handle = h;
    }
};

// Draws the steps with pens, brushes and the GDI calls on a device context.
class TDcPainter : public TStepPainter {
public:
    explicit TDcPainter(HDC dc) : FDC(dc) {
        SetROP2(FDC, R2_COPYPEN);
        FOldPen = SelectObject(FDC, GetStockObject(BLACK_PEN));
        FOldBrush = SelectObject(FDC, GetStockObject(WHITE_BRUSH));
    }
    ~TDcPainter() override {
        SelectObject(FDC, FOldPen);
        SelectObject(FDC, FOldBrush);
    }
    void BeginStep(COLORREF c, COLORREF r) override {
        SelectObject(FDC, GetStockObject(BLACK_PEN));
        SelectObject(FDC, GetStockObject(WHITE_BRUSH));
        FPen.Reset(CreatePen(PS_SOLID, 1, c));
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
        if (useMirror != FMirrored) {
            SelectObject(FDC, useMirror ? FMirrorPen.Handle : FPen.Handle);
            FMirrored = useMirror;
        }
        MoveToEx(FDC, x0, y0, nullptr);
        LineTo(FDC, x1, y1);
    }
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

// The band patterns paint only full-width rows or full-height columns, so
// the picture is one colour per row (or column): the painter keeps that
// line of colours, and the bitmap is written once from it.
class TBandPainter : public TStepPainter {
public:
    enum TAxis { Rows, Columns };
    TBandPainter(TAxis axis, int length, COLORREF first) : FAxis(axis), FBands(std::size_t(length), first) {}
    void BeginStep(COLORREF c, COLORREF) override { FColor = c; }
    void FillRows(int y, int h) override { Band(y, h); }
    void FillColumns(int x, int w) override { Band(x, w); }
    // The band patterns use nothing else.
    void Fill(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Line(int, int, int, int, bool) override {}

    // The picture of W x H pixels, each pixel written once.
    std::shared_ptr<TSurface> Render(int W, int H) const {
        auto surface = std::make_shared<TSurface>();
        surface->Width = W;
        surface->Height = H;
        auto& px = surface->Pixels;
        px.reserve(std::size_t(W) * std::size_t(H));
        // Rows are appended as copies of one row buffer: a block copy per
        // row, and the buffer refilled only where the colour changes.
        std::vector<COLORREF> row;
        if (FAxis == Columns) row = FBands;
        else row.assign(std::size_t(W), FBands.empty() ? 0 : FBands.front());
        for (int y = 0; y < H; ++y) {
            if (FAxis == Rows && row.front() != FBands[std::size_t(y)])
                std::fill(row.begin(), row.end(), FBands[std::size_t(y)]);
            px.insert(px.end(), row.begin(), row.end());
        }
        return surface;
    }

private:
    void Band(int start, int extent) {
        int a = extent < 0 ? start + extent : start, b = extent < 0 ? start : start + extent;
        a = std::max(a, 0);
        b = std::min(b, int(FBands.size()));
        for (int k = a; k < b; ++k) FBands[std::size_t(k)] = FColor;
    }
    TAxis FAxis;
    std::vector<COLORREF> FBands;
    COLORREF FColor = 0;
};

bool IsRowBandStyle(TKELFillStyle s) { return s == Horizontal || s == MiddleHBar || s == HorizontalDoppelBar; }
bool IsColumnBandStyle(TKELFillStyle s) { return s == Vertical || s == MiddleVBar || s == VerticalDoppelBar; }

// A memory DC with a bitmap over surface selected, both freed on every way out.
class TWorkingBitmap {
public:
    TWorkingBitmap(HDC compatible, std::shared_ptr<TSurface> surface)
        : FBitmap(CreateBitmapFromSurface(std::move(surface))), FDC(CreateCompatibleDC(compatible)) {
        if (FDC && FBitmap.Handle) FOld = SelectObject(FDC, FBitmap.Handle);
    }
    ~TWorkingBitmap() {
        if (FDC) {
            if (FOld) SelectObject(FDC, FOld);
            DeleteDC(FDC);
        }
    }
    TWorkingBitmap(const TWorkingBitmap&) = delete;
    TWorkingBitmap& operator=(const TWorkingBitmap&) = delete;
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
    if (Value > 1 && Value < 256) FNoOfColors = Value;
    Changed();
}

void TKELGradient::SetColorsInbetween(TStrings* Value) {
    if (Value != FColorsInbetween.get()) {
        FAssigning = true;
        try {
            FColorsInbetween->Assign(Value);
        } catch (...) {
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

void TKELGradient::MultiDraw(HDC DC, int W, int H, TStrings* Colors, TColor Background, bool Forward) {
    // Every colour text is read before anything is drawn: a bad one raises
    // EConvertError with the destination untouched.
    std::vector<COLORREF> colors;
    colors.push_back(ColorToRGB(Forward ? FBeginColor : FEndColor) & 0xFFFFFF);
    if (Colors)
        for (int k = 0; k < Colors->Count(); ++k) colors.push_back(ColorOfText(Colors->Get(k)));
    colors.push_back(ColorToRGB(Forward ? FEndColor : FBeginColor) & 0xFFFFFF);
    (void)Background;  // covered by the first colour everywhere

    if (W <= 0 || H <= 0 || std::int64_t(W) * H > MaxBitmapPixels) return;
    const int N = FNoOfColors;

    std::shared_ptr<TSurface> surface;
    const bool rows = IsRowBandStyle(FFillStyle), columns = IsColumnBandStyle(FFillStyle);
    if (rows || columns) {
        TBandPainter bands(rows ? TBandPainter::Rows : TBandPainter::Columns, rows ? H : W, colors.front());
        PaintSteps(FFillStyle, bands, colors, N, W, H);
        if (columns) {
            // Every row of a column pattern is the same: the working bitmap
            // holds one, and the copy stretches it down the height.
            TWorkingBitmap row(DC, bands.Render(W, 1));
            if (row.Valid()) StretchBlt(DC, 0, 0, W, H, row.DC(), 0, 0, W, 1, SRCCOPY);
            return;
        }
        surface = bands.Render(W, H);
    } else {
        surface = std::make_shared<TSurface>(W, H, colors.front());
    }

    TWorkingBitmap work(DC, std::move(surface));
    if (!work.Valid()) return;
    if (!rows && !columns) {
        TDcPainter painter(work.DC());
        painter.SetSize(W, H);
        PaintSteps(FFillStyle, painter, colors, N, W, H);
    }
    BitBlt(DC, 0, 0, W, H, work.DC(), 0, 0, SRCCOPY);
}

}  // namespace tamarin
