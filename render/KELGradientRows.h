#pragma once
// The one-pass painter of TKELGradient. It takes the steps of a pattern
// (KELGradientSteps.h) as shapes, works out for every pixel the last step
// that covers it, and writes each pixel once: the band patterns resolve
// along one axis, rectangles and ellipses row by row (the steps from last
// to first, each painting only the parts of its row span no later step
// covers), lines band by band (the same order, over a mask of the pixels
// already written). Its shapes are the host's own: ellipse rows from
// EllipseShape, lines from WalkLine, so the picture is the one the steps
// draw with Ellipse, LineTo and PatBlt.
#include <cstdint>
#include <vector>

#include "host/gdi/Surface.h"
#include "render/KELGradientSteps.h"

namespace tamarin {

// Where the picture goes: the logical pixels [Left, Right) x [Top, Bottom)
// of the W x H area, pixel (x, y) at (x + Dx, y + Dy) of Surface.
struct TGradientWindow {
    TSurface* Surface = nullptr;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Dx = 0, Dy = 0;
    bool Empty() const { return Left >= Right || Top >= Bottom; }
    std::uint32_t* Row(int y) const { return Surface->Row(y + Dy); }
};

class TGradientRowPainter : public TStepPainter {
public:
    // Pixels no step covers keep background.
    TGradientRowPainter(int W, int H, COLORREF background) : FWidth(W), FHeight(H), FBackground(background) {}

    void BeginStep(COLORREF c, COLORREF r) override {
        FColor = c;
        FMirror = r;
    }
    void FillRows(int y, int h) override;
    void FillColumns(int x, int w) override;
    void Fill(int x, int y, int w, int h) override;
    void Ellipse(int l, int t, int r, int b) override;
    void Line(int x0, int y0, int x1, int y1, bool mirrored) override;

    // Writes the window's pixels of the picture.
    void Render(const TGradientWindow& window) const;

private:
    enum class TKind { Rect, Ellipse, Line };
    struct TShape {
        TKind Kind;
        COLORREF Color;
        // Rect: [X0, X1) x [Y0, Y1); Ellipse: its box, normalised; Line:
        // from (X0, Y0) to (X1, Y1), the end left out.
        std::int64_t X0, Y0, X1, Y1;
    };
    void AddRect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
    void RenderBands(const TGradientWindow& window) const;
    void RenderSpans(const TGradientWindow& window) const;
    void RenderMasked(const TGradientWindow& window) const;

    int FWidth, FHeight;
    COLORREF FBackground;
    COLORREF FColor = 0, FMirror = 0;
    std::vector<TShape> FShapes;
    // Only full rows (only full columns) so far: the picture is one colour
    // per row (column), resolved in FBands.
    bool FOnlyRows = true, FOnlyColumns = true;
    bool FAnyLine = false;
};

}  // namespace tamarin
