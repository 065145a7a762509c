/*
 * Fills a small arrow row by row with horizontal lines, a disabled one in two passes.
 */
#include "routines/KELTriangle.h"

#include "host/gdi/Canvas.h"

namespace tamarin {

void KELGetTriangle(TCanvas* Canvas, int X, int Y, int S, TColor Color, bool Down, bool Enabled) {
    if (!Canvas || S < 2 || S > 15) return;
    // Passes true, so the recursion ends after one level; drawn first, it lies under the gray
    // triangle.
    if (!Enabled) KELGetTriangle(Canvas, X + 1, Y + 1, S, clHighlightText, Down, true);
    TPen* pen = Canvas->Pen();
    pen->SetWidth(1);
    pen->SetStyle(psSolid);
    pen->SetColor(Enabled ? Color : clGrayText);
    if (Down) {
        for (int k = 0; k <= S - 2; ++k) {
            // LineTo leaves out its end point: S = 5 gives 9 pixels in row 0.
            Canvas->MoveTo(X + k, Y + k);
            Canvas->LineTo(X + k + 2 * (S - k) - 1, Y + k);
        }
        Canvas->SetPixels(X + S - 1, Y + S - 1, pen->Color());
    } else {
        const int c0 = X + S / 2;
        for (int k = 0; k <= S - 1; ++k) {
            Canvas->MoveTo(c0 - k, Y + k);
            Canvas->LineTo(c0 + k + 1, Y + k);
        }
    }
}

}  // namespace tamarin
