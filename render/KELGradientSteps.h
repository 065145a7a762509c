#pragma once
// The steps of the gradient patterns: which rectangles, ellipses and lines
// each colour step of TKELGradient paints, told to a painter in drawing
// order. Two painters take them: the reference draws every step with GDI
// calls, the one-pass painter (KELGradientRows.h) resolves the overdraw and
// writes each pixel once.
#include <vector>

#include "host/gdi/Graphics.h"
#include "render/KELGradient.h"

namespace tamarin {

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

// Runs every step of every colour pair through the painter; later steps
// and later pairs paint over earlier ones. colors holds at least two.
void PaintGradientSteps(TKELFillStyle style, TStepPainter& p, const std::vector<COLORREF>& colors, int N, int W,
                        int H);

}  // namespace tamarin
