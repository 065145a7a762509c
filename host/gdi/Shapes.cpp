/*
 * Draws closed shapes, arcs, polygons, rectangles, single pixels and flood fills on a device
 * context, and fails before drawing when the handle gives none. The closed shapes are built as
 * pixel sets in logical coordinates, cut to ShapeWindow, then moved to surface coordinates by
 * DrawClosedShape, which paints the brush and then the pen. When the context has a Page, several
 * calls map their geometry to page coordinates and hand it to that object, so no pixel set is
 * made. Pixel access and flood fills work on the target surface directly, after adding the
 * context's offset.
 */
#include "host/gdi/Shapes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "host/gdi/Lines.h"
#include "host/gdi/PageDevice.h"
#include "host/gdi/Raster.h"
#include "host/gdi/ShapeGeometry.h"

namespace tamarin {

namespace {

// A wide PS_INSIDEFRAME pen keeps its whole width inside the box.
TRect InsideFrameBox(const TDeviceContext& dc, TRect box) {
    // The shrink is w / 2 on the left and top and w - 1 - w / 2 on the right and bottom, so an
    // even width is split unevenly. Width 4 turns 0..20 into 2..19: the edge pixels are 2 and 18,
    // and a tip covering two pixels before and one after its centre spans 0..3 and 16..19.
    const TPenObject& pen = *dc.S.Pen;
    std::int64_t w = pen.Width();
    if (pen.Style() != PS_INSIDEFRAME || w <= 1) return box;
    return ClampedRect(std::int64_t(box.Left) + w / 2, std::int64_t(box.Top) + w / 2,
                       std::int64_t(box.Right) - (w - 1 - w / 2), std::int64_t(box.Bottom) - (w - 1 - w / 2));
}

bool PenIsNull(const TDeviceContext& dc) { return dc.S.Pen->Style() == PS_NULL; }

// The logical pixels a shape is built over: the clip box with room for the
// pen (a wide tip reaches its width, and the outline test looks one pixel
// further), so a shape far larger than the surface costs what can show.
// Pixels at the window's edge may pass for outline; the room keeps their
// paint outside the clip.
TRect ShapeWindow(TDeviceContext& dc) {
    const TRect box = dc.Clip().Box();
    if (box.Left >= box.Right || box.Top >= box.Bottom) return {};
    // A 64-bit room makes the sums below 64-bit too, so they cannot overflow before ClampedRect.
    // Subtracting the offset turns the surface clip into logical coordinates: pen width 5 gives
    // room 7, and a clip of 0..100 with offset 10 becomes -17..97.
    const std::int64_t room = 2 + (dc.S.Pen->Width() > 1 ? dc.S.Pen->Width() : 0);
    const TPoint o = dc.Offset();
    return ClampedRect(box.Left - room - o.x, box.Top - room - o.y, box.Right + room - o.x,
                       box.Bottom + room - o.y);
}

// Brush inside, pen on the outline.
void DrawClosedShape(TDeviceContext& dc, const TRegionData& logicalShape) {
    TRegionData shape = ToSurface(dc, logicalShape);
    if (PenIsNull(dc)) {
        PaintBrush(dc, shape, *dc.S.Brush, dc.S.Rop2);
        return;
    }
    // The outline is taken out of the brush's share, so with a raster operation that reads the
    // destination, the pen's edge pixels are not first altered by the brush. A 4 x 4 square gives
    // 12 pixels to the outline and 4 to the brush.
    TRegionData outline = OutlineOf(shape);
    PaintBrush(dc, TRegionData::Combine(shape, outline, TRegionOp::Diff), *dc.S.Brush, dc.S.Rop2);
    StrokeOutline(dc, outline);
}

TRect Box(int l, int t, int r, int b) { return NormalizedRect({l, t, r, b}); }

BOOL PageShape(TDeviceContext& dc, TPageShapeKind kind, const TRect& box, TSize corner) {
    // The corners are put in order after the mapping, so they are ordered in page coordinates
    // whatever direction the mapping runs.
    dc.Page->Shape(dc.S, kind, NormalizedRect(PageRect(dc, box)), corner, dc.Clip());
    return TRUE;
}

}  // namespace

std::shared_ptr<TBrushObject> ResolveBrush(HBRUSH brush) {
    std::uintptr_t v = std::uintptr_t(brush);
    // Values from 1 to SystemColorCount are taken as colour index + 1, so 1 means index 0. They
    // get a fresh brush object holding the colour as it is at this call; other values, 0 included,
    // go to the handle lookup.
    if (v >= 1 && v <= std::uintptr_t(SystemColorCount)) {
        auto b = std::make_shared<TBrushObject>();
        b->Color = GetSysColor(int(v - 1));
        return b;
    }
    return LookupGdi<TBrushObject>(brush);
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    if (d->Page) return PageShape(*d, TPageShapeKind::Rectangle, {left, top, right, bottom}, {});
    TRect box = InsideFrameBox(*d, Box(left, top, right, bottom));
    if (PenIsNull(*d)) box = ClampedRect(box.Left, box.Top, std::int64_t(box.Right) - 1, std::int64_t(box.Bottom) - 1);
    DrawClosedShape(*d, TRegionData::FromRect(IntersectRects(NormalizedRect(box), ShapeWindow(*d))));
    return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ew, int eh) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    if (d->Page) return PageShape(*d, TPageShapeKind::RoundRect, {left, top, right, bottom}, {ew, eh});
    DrawClosedShape(*d, RoundRectShape(InsideFrameBox(*d, Box(left, top, right, bottom)), ew, eh, ShapeWindow(*d)));
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    if (d->Page) return PageShape(*d, TPageShapeKind::Ellipse, {left, top, right, bottom}, {});
    DrawClosedShape(*d, EllipseShape(InsideFrameBox(*d, Box(left, top, right, bottom)), ShapeWindow(*d)));
    return TRUE;
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    TRect box = Box(left, top, right, bottom);
    TArcSweep sweep(box, {xs, ys}, {xe, ye});
    // The outline is taken before the sweep filter. In the other order the cut ends of the ellipse
    // would count as edge pixels and be stroked as well.
    TRegionData arc = FilterShape(OutlineOf(EllipseShape(box, ShapeWindow(*d))), [&](int x, int y) { return sweep.InSweep(x, y); });
    StrokeOutline(*d, ToSurface(*d, std::move(arc)));
    return TRUE;
}

BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    TRect box = Box(left, top, right, bottom);
    TArcSweep sweep(box, {xs, ys}, {xe, ye});
    TRegionData ellipse = EllipseShape(box, ShapeWindow(*d));
    // With a full sweep both ends meet in one point and define no dividing line, so the whole
    // ellipse is drawn.
    if (sweep.Sweep >= 2 * std::numbers::pi - 1e-6) {
        DrawClosedShape(*d, ellipse);
        return TRUE;
    }
    TPoint ps = sweep.PointAt(sweep.Start), pe = sweep.PointAt(sweep.Start + sweep.Sweep);
    TPoint pm = sweep.PointAt(sweep.Start + sweep.Sweep / 2);
    // The sign of this cross product tells on which side of the line from ps to pe a point lies.
    // With ps (0, 0) and pe (10, 0), the point (5, 3) gives 30 and (5, -3) gives -30.
    auto side = [&](double x, double y) {
        return double(pe.x - ps.x) * (y - ps.y) - double(pe.y - ps.y) * (x - ps.x);
    };
    // The middle of the arc shows which side to keep; pixels exactly on the line are kept too.
    double arcSide = side(pm.x, pm.y);
    TRegionData chord = FilterShape(ellipse, [&](int x, int y) {
        double s = side(x, y);
        return s == 0 || (s > 0) == (arcSide > 0);
    });
    DrawClosedShape(*d, chord);
    return TRUE;
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    TRect box = Box(left, top, right, bottom);
    TArcSweep sweep(box, {xs, ys}, {xe, ye});
    TRegionData pie = FilterShape(EllipseShape(box, ShapeWindow(*d)), [&](int x, int y) {
        // The direction from the centre is undefined at the centre itself, so the pixels within
        // half a pixel of it are added whatever the sweep. A centre at 4.5 takes both 4 and 5 on
        // that axis.
        return sweep.InSweep(x, y) || (std::abs(x - sweep.Cx) <= 0.5 && std::abs(y - sweep.Cy) <= 0.5);
    });
    DrawClosedShape(*d, pie);
    return TRUE;
}

BOOL PolyPolygon(HDC dc, const TPoint* points, const int* counts, int polygons) {
    auto d = LookupDC(dc);
    if (!d || !points || !counts || polygons <= 0) return FALSE;
    // All counts are checked before anything is drawn, so a bad one leaves no partial result.
    for (int i = 0; i < polygons; ++i)
        if (counts[i] < 2) return FALSE;
    if (d->Page) {
        std::vector<std::vector<TPoint>> figures(static_cast<std::size_t>(polygons));
        const TPoint* p = points;
        for (int i = 0; i < polygons; ++i)
            for (int k = 0; k < counts[i]; ++k) figures[std::size_t(i)].push_back(PagePoint(*d, *p++));
        d->Page->Polygons(d->S, figures, d->Clip());
        return TRUE;
    }
    // The polygons are filled as one set, so the fill mode also decides where they overlap. The
    // outlines follow one by one, on top of the fill, with p stepping through the shared point
    // array.
    TRegionData inside = PolygonShape(points, counts, polygons, d->S.PolyFillMode, ShapeWindow(*d));
    PaintBrush(*d, ToSurface(*d, std::move(inside)), *d->S.Brush, d->S.Rop2);
    const TPoint* p = points;
    for (int i = 0; i < polygons; ++i) {
        StrokePath(*d, p, counts[i], true);
        p += counts[i];
    }
    return TRUE;
}

BOOL Polygon(HDC dc, const TPoint* points, int count) { return PolyPolygon(dc, points, &count, 1); }

int FillRect(HDC dc, const TRect* rect, HBRUSH brush) {
    auto d = LookupDC(dc);
    auto b = ResolveBrush(brush);
    if (!d || !b || !rect) return 0;
    if (d->Page) {
        d->Page->FillRect(PageRect(*d, *rect), *b, d->Clip());
        return 1;
    }
    TRect r = *rect;
    TPoint o = d->Offset();
    OffsetRect(&r, o.x, o.y);
    FillRectBrush(*d, r, *b);
    return 1;
}

int FrameRect(HDC dc, const TRect* rect, HBRUSH brush) {
    auto d = LookupDC(dc);
    auto b = ResolveBrush(brush);
    if (!d || !b || !rect || IsRectEmpty(rect)) return 0;
    if (d->Page) {
        const TRect r = PageRect(*d, *rect);
        // Four strips one page unit thick, inside the rectangle: 0, 0, 10, 8 gives rows 0 and 7
        // and columns 0 and 9.
        for (const TRect& side : {TRect{r.Left, r.Top, r.Right, r.Top + 1}, TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom},
                                  TRect{r.Left, r.Top, r.Left + 1, r.Bottom}, TRect{r.Right - 1, r.Top, r.Right, r.Bottom}})
            d->Page->FillRect(side, *b, d->Clip());
        return 1;
    }
    TRegionData frame = FrameOf(TRegionData::FromRect(*rect), 1, 1);
    PaintBrush(*d, ToSurface(*d, std::move(frame)), *b, R2_COPYPEN);
    return 1;
}

BOOL InvertRect(HDC dc, const TRect* rect) {
    auto d = LookupDC(dc);
    if (!d || !rect) return FALSE;
    // R2_NOT uses only the destination, so the colour 0 has no effect.
    PaintSolid(*d, ToSurface(*d, TRegionData::FromRect(*rect)), 0, R2_NOT);
    return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    auto d = LookupDC(dc);
    if (!d) return CLR_INVALID;
    TPoint o = d->Offset();
    x += o.x;
    y += o.y;
    TSurface* t = d->Target();
    if (!t || !d->Clip().Contains(x, y)) return CLR_INVALID;
    std::uint32_t pixel = ToPixel(color, t->Monochrome);
    t->At(x, y) = pixel;
    // The result is the value stored, which can differ from color after the conversion for the
    // surface.
    return pixel;
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) { return SetPixel(dc, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC dc, int x, int y) {
    auto d = LookupDC(dc);
    if (!d) return CLR_INVALID;
    TPoint o = d->Offset();
    x += o.x;
    y += o.y;
    TSurface* t = d->Target();
    if (!t || !d->Clip().Contains(x, y)) return CLR_INVALID;
    return t->At(x, y);
}

BOOL ExtFloodFill(HDC dc, int x, int y, COLORREF color, UINT type) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    TSurface* t = d->Target();
    TPoint o = d->Offset();
    x += o.x;
    y += o.y;
    const TRegionData& clip = d->Clip();
    if (!t || !clip.Contains(x, y)) return FALSE;
    std::uint32_t key = ToPixel(color, t->Monochrome);
    bool surface = type == FLOODFILLSURFACE;
    // Any type other than FLOODFILLSURFACE is handled as a border fill.
    auto fillable = [&](int px, int py) {
        std::uint32_t v = t->At(px, py);
        return surface ? v == key : v != key;
    };
    if (!fillable(x, y)) return FALSE;
    // Scan-line fill over a visited mask of the clip box.
    TRect box = clip.Box();
    int bw = box.Width();
    std::vector<std::uint8_t> seen(std::size_t(bw) * std::size_t(box.Height()), 0);
    auto mark = [&](int px, int py) -> std::uint8_t& {
        return seen[std::size_t(py - box.Top) * std::size_t(bw) + std::size_t(px - box.Left)];
    };
    auto ok = [&](int px, int py) {
        // The bounds test must come first, because mark indexes the mask without a check.
        return px >= box.Left && px < box.Right && py >= box.Top && py < box.Bottom && !mark(px, py) &&
               clip.Contains(px, py) && fillable(px, py);
    };
    TPixelSetBuilder filled;
    std::vector<TPoint> stack{{x, y}};
    while (!stack.empty()) {
        TPoint p = stack.back();
        stack.pop_back();
        // A run started from another seed may have covered this one since it was pushed.
        if (!ok(p.x, p.y)) continue;
        int x0 = p.x, x1 = p.x;
        while (ok(x0 - 1, p.y)) --x0;
        while (ok(x1 + 1, p.y)) ++x1;
        for (int px = x0; px <= x1; ++px) mark(px, p.y) = 1;
        filled.AddRun(p.y, x0, x1 + 1);
        // Each neighbouring row gets one seed per fillable stretch under the run. For a run 3..9
        // above stretches 2..5 and 8..12, the seeds are 3 and 8, and widening them later finds 2
        // and 12.
        for (int ny : {p.y - 1, p.y + 1})
            for (int px = x0; px <= x1; ++px)
                if (ok(px, ny) && (px == x0 || !ok(px - 1, ny))) stack.push_back({px, ny});
    }
    // Painting waits until the search is over, since fillable reads the live surface and new paint
    // would change its answers. The set is already in surface coordinates.
    PaintBrush(*d, filled.Build(), *d->S.Brush, R2_COPYPEN);
    return TRUE;
}

BOOL FloodFill(HDC dc, int x, int y, COLORREF color) { return ExtFloodFill(dc, x, y, color, FLOODFILLBORDER); }

}  // namespace tamarin
