/*
 * Turns a fill pattern into an ordered series of drawing calls on a TStepPainter.
 * PaintGradientSteps walks the neighbouring colour pairs, asks SegmentOf for each pair's size and
 * start, and wraps every PaintStep call in BeginStep and EndStep. The call order is part of the
 * picture, because most patterns draw shapes that overlap and rely on the next step to cover the
 * surplus. Nothing is kept between calls, and coordinates may run past the W x H area, so clipping
 * is left to the painter.
 */
#include "render/KELGradientSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tamarin {

namespace {

// ---- arithmetic of the patterns ----------------------------------------------

std::int32_t RoundEven(double x) { return std::int32_t(Round(x)); }

// The third-of-a-segment products are evaluated in extended precision.
std::int32_t RoundEven(long double x) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Working from the floor keeps
    // this true below zero, where -2.5 gives -2.
    long double f = std::floor(x);
    long double diff = x - f;
    if (diff > 0.5L || (diff == 0.5L && std::fmod(f, 2.0L) != 0.0L)) f += 1.0L;
    return std::int32_t(f);
}

// Being long double, it makes every product it enters long double too, which selects the second
// RoundEven overload.
constexpr long double kThird = 1.0L / 3.0L;

// The size of one colour pair's share of the area and where pair s starts.
struct TSegment {
    int Width = 0, Height = 0;
    int OffsetX = 0, OffsetY = 0;
};

// The extra pixel from grow makes up for a share that was rounded down: W = 100 with three pairs
// gives 33, and 3 * 33 would leave a column over, while 34 reaches 102.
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
    // Patterns that close in from both sides advance half a segment per pair, and the double bars
    // a third, since each pair is drawn in several places. With Width 34, RoundMiddle starts pair
    // 2 at 34 * 0.5 * 2 + 1 = 35.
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

void PaintStep(TKELFillStyle style, TStepPainter& p, int i, int N, int W, int H, const TSegment& g) {
    const int segmentWidth = g.Width, segmentHeight = g.Height, offsetX = g.OffsetX, offsetY = g.OffsetY;
    switch (style) {
        case Circle:
        case Spectral: {
            bool spectral = style == Spectral;
            int a1 = MulDiv(i, segmentWidth, N), a2 = MulDiv(i + 2, segmentWidth, N);
            // Start and end are inset by the same amount from opposite sides, so each line passes
            // through the centre of the area and the fan turns about it.
            for (int x = a1; x <= a2; ++x) p.Line(offsetX + x, 0, W - x - offsetX, H, spectral && x % 2 == 0);
            int b1 = MulDiv(i, segmentHeight, N), b2 = MulDiv(i + 2, segmentHeight, N);
            for (int y = b1; y <= b2; ++y) p.Line(0, offsetY + y, W, H - y - offsetY, spectral && y % 2 == 0);
            break;
        }
        case Horizontal: {
            // The band reaches to i + 2, so it spans two steps and the next one repaints its
            // second half. With height 101 and N = 4, step 0 covers rows 0 to 50 and step 1 starts
            // again at 25.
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
            // The extents shrink only by dx and dy, so the right and bottom edges never fall short
            // of the area. Earlier colours stay visible just as strips along the top and left.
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
            // Fill takes extents, not edges, so the inset is subtracted twice: W = 100 with an
            // inset of 10 gives x = 10 and width 80.
            p.Fill(offsetX + dx, offsetY + dy, W - 2 * dx - 2 * offsetX, H - 2 * dy - 2 * offsetY);
            break;
        }
        case DoppelFlash:
        case Singleflash: {
            int dx = MulDiv(i, segmentWidth, N), dy = MulDiv(i, segmentHeight, N);
            p.Ellipse(offsetX + dx, offsetY + dy, W, H);
            // This box is passed with its corners reversed, so a painter has to accept right
            // before left and bottom before top.
            if (style == DoppelFlash) p.Ellipse(W - dx - offsetX, H - dy - offsetY, 0, 0);
            break;
        }
        case MiddleHBar: {
            int h1 = RoundEven(segmentHeight * 0.5) + 1, h0 = RoundEven(segmentHeight * 0.5);
            int y1 = H - MulDiv(i, h1, N), y2 = H - MulDiv(i + 2, h1, N);
            int t1 = MulDiv(i, h0, N), t2 = MulDiv(i + 2, h0, N);
            // y2 is not above y1 in value, so the height is zero or negative and the band grows
            // upwards. For H = 99, one pair and N = 4, step 0 fills rows 71 to 96 here and rows 1
            // to 26 below.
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
            // T is the two-thirds mark. The middle bar runs back from it towards the first, and
            // the third runs on from it, so the colours go forward, backward and forward again.
            // These bands end at i + 1 and abut without overlap.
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

}  // namespace

void PaintGradientSteps(TKELFillStyle style, TStepPainter& p, const std::vector<COLORREF>& colors, int N, int W,
                        int H) {
    // With fewer than two colours there is no pair, and nothing is drawn.
    int n = int(colors.size()) - 1;
    for (int s = 0; s < n; ++s) {
        const COLORREF c1 = colors[std::size_t(s)], c2 = colors[std::size_t(s) + 1];
        const int from[3] = {GetRValue(c1), GetGValue(c1), GetBValue(c1)};
        const int delta[3] = {GetRValue(c2) - from[0], GetGValue(c2) - from[1], GetBValue(c2) - from[2]};
        TSegment seg = SegmentOf(style, W, H, n, s);
        for (int i = 0; i < N; ++i) {
            int c[3], r[3];
            for (int k = 0; k < 3; ++k) {
                // Dividing by N - 1 makes the last step land exactly on the second colour, so N
                // must be at least 2. From 192 to 128 with N = 32, step 31 gives 192 - 64 = 128,
                // while r starts at 128 and ends at 192. The floor of 1 applies to c alone.
                c[k] = std::max(1, from[k] + MulDiv(i, delta[k], N - 1));
                r[k] = from[k] + MulDiv(N - 1 - i, delta[k], N - 1);
            }
            p.BeginStep(RGB(c[0], c[1], c[2]), RGB(r[0], r[1], r[2]));
            PaintStep(style, p, i, N, W, H, seg);
            p.EndStep();
        }
    }
}

}  // namespace tamarin
