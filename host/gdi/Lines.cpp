/*
 * Strokes paths and outlines with the DC's pen. The line calls look up the DC and pass logical
 * points to StrokePath, which hands them to a page device or walks each segment inside the clip:
 * thin pens plot pixel by pixel, wide pens collect discs in a set that is painted at the end.
 * CurPos and StylePos in the DC's state link the calls: MoveToEx sets the first and clears the
 * second, LineTo and PolylineTo carry both on, and Polyline leaves both as they were.
 */
#include "host/gdi/Lines.h"
#include "host/gdi/PageDevice.h"

#include <vector>

#include "host/gdi/Raster.h"
#include "host/gdi/ShapeGeometry.h"

namespace tamarin {

namespace {

// Dash patterns of one-pixel styled pens: alternating on and off runs.
const std::vector<int>& DashPattern(int style) {
    // Runs start with an on run; the lengths add up to 24, 6, 24 and 24.
    static const std::vector<int> dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6}, dashDotDot{9, 3, 3, 3, 3, 3},
        none{};
    switch (style) {
        case PS_DASH: return dash;
        case PS_DOT: return dot;
        case PS_DASHDOT: return dashDot;
        case PS_DASHDOTDOT: return dashDotDot;
        default: return none;
    }
}

// Every pattern's length divides this, so the pattern position is kept
// modulo it: a long path cannot overflow it, and a path whose pen changes
// pattern between calls reads the same place as with an exact count.
constexpr std::int64_t kDashCycle = 24;

// Even runs are on, odd ones off. In {18, 6} position 20 is 2 into the second run, so it is off.
// The pattern must not be empty, since its sum is the divisor; StrokePath handles solid pens
// before it gets here.
bool DashOn(const std::vector<int>& pattern, std::int64_t pos) {
    int total = 0;
    for (int v : pattern) total += v;
    pos %= total;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pos < pattern[i]) return i % 2 == 0;
        pos -= pattern[i];
    }
    return true;
}

// Holds a reference to the clip and a plain pointer to the surface, so it serves a single stroke.
// The surface must not be null, which StrokePath checks first.
class TPixelPlotter {
public:
    explicit TPixelPlotter(TDeviceContext& dc) : FTarget(dc.Target()), FClip(dc.Clip()) {
        FRect = FClip.IsRect();
        FBox = FClip.Box();
    }
    void Plot(int x, int y, std::uint32_t pixel, int rop2) {
        if (FRect ? !(x >= FBox.Left && x < FBox.Right && y >= FBox.Top && y < FBox.Bottom) : !FClip.Contains(x, y))
            return;
        std::uint32_t& d = FTarget->At(x, y);
        if (rop2 == R2_COPYPEN) { d = pixel; return; }
        std::uint32_t v = ApplyRop2(rop2, pixel, d);
        // A monochrome surface holds only 0 and 0xFFFFFF, so a nonzero result of the raster
        // operation is brought to white.
        d = FTarget->Monochrome ? (v ? 0xFFFFFF : 0) : v;
    }

private:
    TSurface* FTarget;
    const TRegionData& FClip;
    bool FRect;
    TRect FBox;
};

}  // namespace

// Lines are walked only where they cross the clip box (a wide pen: where
// its tips can reach the box), so their cost follows the pixels that can
// change, however far outside the ends lie.
void StrokePath(TDeviceContext& dc, const TPoint* points, int count, bool closed) {
    if (dc.Page) {
        if (count < 2 || dc.S.Pen->Style() == PS_NULL || dc.S.Rop2 == R2_NOP) return;
        std::vector<TPoint> path;
        path.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i) path.push_back(PagePoint(dc, points[i]));
        dc.Page->Polyline(dc.S, path, closed, dc.Clip());
        return;
    }
    TSurface* t = dc.Target();
    const TPenObject& pen = *dc.S.Pen;
    int style = pen.Style();
    if (!t || count < 2 || style == PS_NULL || dc.S.Rop2 == R2_NOP) return;
    TPoint o = dc.Offset();
    std::uint32_t pixel = ToPixel(pen.Log.lopnColor, t->Monochrome);
    // A closed path of 4 points has 4 segments; at(4) wraps round to point 0 for the last one.
    int segments = closed ? count : count - 1;
    auto at = [&](int i) {
        TPoint p = points[i % count];
        // Widened before adding, so a far point plus the offset cannot overflow int.
        return TLinePoint{std::int64_t(p.x) + o.x, std::int64_t(p.y) + o.y};
    };
    const TRect box = dc.Clip().Box();
    if (pen.Width() > 1) {
        TPixelSetBuilder b;
        const int w = pen.Width();
        const TRect reach = GrownRect(box, w);
        auto tip = [&](std::int64_t, int x, int y) { b.AddDisc(x, y, w, box); };
        for (int i = 0; i < segments; ++i) WalkLine(at(i), at(i + 1), reach, tip);
        // The walk leaves out a segment's end point. Inner ends are covered as the next segment's
        // start, so only the last point needs a tip of its own. The test against reach also
        // ensures that the 64-bit coordinates fit int.
        TLinePoint last = at(segments);
        if (last.x >= reach.Left && last.x < reach.Right && last.y >= reach.Top && last.y < reach.Bottom)
            tip(0, int(last.x), int(last.y));
        // Neighbouring discs overlap. Painting the finished set once keeps a mode such as XOR from
        // undoing itself where they do.
        PaintSolid(dc, b.Build(), pixel, dc.S.Rop2);
        return;
    }
    TPixelPlotter plot(dc);
    const std::vector<int>& pattern = DashPattern(style);
    if (pattern.empty()) {
        for (int i = 0; i < segments; ++i)
            WalkLine(at(i), at(i + 1), box, [&](std::int64_t, int x, int y) { plot.Plot(x, y, pixel, dc.S.Rop2); });
        return;
    }
    // The pattern runs on from where the previous segment left it, counting
    // the steps outside the clip as if they had been walked.
    std::uint32_t gap = ToPixel(dc.S.BkColor, t->Monochrome);
    bool opaque = dc.S.BkMode == OPAQUE;
    for (int i = 0; i < segments; ++i) {
        const std::int64_t start = dc.S.StylePos;
        const std::int64_t steps = WalkLine(at(i), at(i + 1), box, [&](std::int64_t k, int x, int y) {
            if (DashOn(pattern, start + k)) plot.Plot(x, y, pixel, dc.S.Rop2);
            else if (opaque) plot.Plot(x, y, gap, dc.S.Rop2);
        });
        // With dashes, a start of 20 and 10 steps give 30 % 24 = 6, so the next segment begins 6
        // pixels into an on run.
        dc.S.StylePos = int((start + steps) % kDashCycle);
    }
}

void StrokeOutline(TDeviceContext& dc, const TRegionData& outline) {
    TSurface* t = dc.Target();
    const TPenObject& pen = *dc.S.Pen;
    if (!t || pen.Style() == PS_NULL) return;
    std::uint32_t pixel = ToPixel(pen.Log.lopnColor, t->Monochrome);
    if (pen.Width() <= 1) {
        // Dash styles have no effect here: the outline is a set of pixels with no order along the
        // path.
        PaintSolid(dc, outline, pixel, dc.S.Rop2);
        return;
    }
    const int w = pen.Width();
    const TRect box = dc.Clip().Box();
    TPixelSetBuilder b;
    outline.ForEachRun(GrownRect(box, w), [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x) b.AddDisc(x, y, w, box);
    });
    PaintSolid(dc, b.Build(), pixel, dc.S.Rop2);
}

BOOL MoveToEx(HDC dc, int x, int y, TPoint* previous) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    if (previous) *previous = d->S.CurPos;
    d->S.CurPos = {x, y};
    // The next LineTo starts its pattern at the first dash; LineTo itself does not reset, so a
    // chain of calls reads as one path.
    d->S.StylePos = 0;
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    TPoint path[2] = {d->S.CurPos, {x, y}};
    StrokePath(*d, path, 2, false);
    d->S.CurPos = {x, y};
    return TRUE;
}

BOOL Polyline(HDC dc, const TPoint* points, int count) {
    auto d = LookupDC(dc);
    if (!d || !points || count < 2) return FALSE;
    // Put back afterwards, so a LineTo chain around this call goes on with its pattern
    // undisturbed.
    int saved = d->S.StylePos;
    d->S.StylePos = 0;
    StrokePath(*d, points, count, false);
    d->S.StylePos = saved;
    return TRUE;
}

BOOL PolylineTo(HDC dc, const TPoint* points, int count) {
    auto d = LookupDC(dc);
    if (!d || !points || count < 1) return FALSE;
    std::vector<TPoint> path;
    path.reserve(std::size_t(count) + 1);
    // With the current position in front, even a single point makes the two that StrokePath needs.
    path.push_back(d->S.CurPos);
    path.insert(path.end(), points, points + count);
    StrokePath(*d, path.data(), int(path.size()), false);
    d->S.CurPos = points[count - 1];
    return TRUE;
}

BOOL PolyPolyline(HDC dc, const TPoint* points, const DWORD* counts, DWORD polylines) {
    if (!points || !counts) return FALSE;
    for (DWORD i = 0; i < polylines; ++i) {
        // Counts of 0 or 1 draw nothing but still advance points: with {3, 1, 2} the second line
        // drawn uses points 4 and 5. On failure the earlier lines stay painted.
        if (counts[i] >= 2 && !Polyline(dc, points, int(counts[i]))) return FALSE;
        points += counts[i];
    }
    return TRUE;
}

}  // namespace tamarin
