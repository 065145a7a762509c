/*
 * Offers regions as handles, each naming a shared object that holds one pixel set. Creation
 * functions work out the pixels and insert a new object; the others look the handle up and report
 * failure when there is none. Changes replace or move the pixel set inside the object, so the
 * handle stays the same. Painting moves a copy to surface coordinates and passes it to the raster
 * code with a brush or a raster operation.
 */
#include "host/gdi/Regions.h"

#include "host/gdi/Raster.h"
#include "host/gdi/ShapeGeometry.h"
#include "host/gdi/Shapes.h"

namespace tamarin {

namespace {

// Looking at the layout is enough: equal pixel sets are stored alike, so a rectangle is one band
// with one span however it was made.
int Kind(const TRegionData& r) {
    if (r.Empty()) return NULLREGION;
    return r.IsRect() ? SIMPLEREGION : COMPLEXREGION;
}

std::shared_ptr<TRegionObject> Find(HRGN rgn) { return LookupGdi<TRegionObject>(rgn); }

}  // namespace

HRGN CreateRegionFromData(const TRegionData& data) {
    auto r = std::make_shared<TRegionObject>();
    r->Data = data;
    return static_cast<HRGN>(InsertGdiObject(r));
}

// The pointer leads into the shared object, so later changes to the region show through it.
const TRegionData* PeekRegionData(HRGN rgn) {
    auto r = Find(rgn);
    return r ? &r->Data : nullptr;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return CreateRegionFromData(TRegionData::FromRect({left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const TRect* rect) {
    return rect ? CreateRectRgn(rect->Left, rect->Top, rect->Right, rect->Bottom) : nullptr;
}

// Corner sizes may be negative or too large: RoundRectShape takes absolute values and limits them
// to the box. A 10 x 10 box with corners of 50 x 50 gives the same pixels as the ellipse.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ew, int eh) {
    return CreateRegionFromData(RoundRectShape({left, top, right, bottom}, ew, eh));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    return CreateRegionFromData(EllipseShape({left, top, right, bottom}));
}

HRGN CreateEllipticRgnIndirect(const TRect* rect) {
    return rect ? CreateEllipticRgn(rect->Left, rect->Top, rect->Right, rect->Bottom) : nullptr;
}

HRGN CreatePolyPolygonRgn(const TPoint* points, const int* counts, int polygons, int fillMode) {
    if (!points || !counts || polygons <= 0 || (fillMode != ALTERNATE && fillMode != WINDING)) return nullptr;
    // PolygonShape advances through points by these counts, so a negative one would move it
    // backwards. A zero count adds no edges.
    for (int i = 0; i < polygons; ++i)
        if (counts[i] < 0) return nullptr;
    return CreateRegionFromData(PolygonShape(points, counts, polygons, fillMode));
}

HRGN CreatePolygonRgn(const TPoint* points, int count, int fillMode) {
    // The single count serves as an array of one; null points and bad fill modes are refused by
    // the callee.
    return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
    auto r = Find(rgn);
    if (!r) return FALSE;
    r->Data = TRegionData::FromRect({left, top, right, bottom});
    return TRUE;
}

// dest must already be a region and may also be a source, since the result is complete before it
// is assigned. On ERROR it keeps its old pixels.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
    auto d = Find(dest), a = Find(src1);
    if (!d || !a) return ERROR;
    if (mode == RGN_COPY) {
        d->Data = a->Data;
        return Kind(d->Data);
    }
    // Looked up only after the copy case, which ignores src2.
    auto b = Find(src2);
    if (!b) return ERROR;
    auto op = RegionOpOfMode(mode);
    if (!op) return ERROR;
    d->Data = TRegionData::Combine(a->Data, b->Data, *op);
    return Kind(d->Data);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
    auto r = Find(rgn);
    if (!r) return ERROR;
    r->Data.Offset(dx, dy);
    return Kind(r->Data);
}

int GetRgnBox(HRGN rgn, TRect* box) {
    auto r = Find(rgn);
    if (!r || !box) return ERROR;
    *box = r->Data.Box();
    return Kind(r->Data);
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
    auto r = Find(rgn);
    return r && r->Data.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN rgn, const TRect* rect) {
    auto r = Find(rgn);
    if (!r || !rect) return FALSE;
    // FromRect accepts swapped edges. An empty rectangle, or one that only touches the region's
    // edge, gives FALSE.
    return TRegionData::Combine(r->Data, TRegionData::FromRect(*rect), TRegionOp::And).Empty() ? FALSE : TRUE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
    auto ra = Find(a), rb = Find(b);
    if (!ra || !rb) return ERROR;
    // Position counts: the same shape at another place is not equal.
    return ra->Data == rb->Data ? TRUE : FALSE;
}

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
    auto d = LookupDC(dc);
    auto r = Find(rgn);
    auto b = ResolveBrush(brush);
    if (!d || !r || !b) return FALSE;
    // ToSurface works on a copy, so painting does not move the region itself.
    PaintBrush(*d, ToSurface(*d, r->Data), *b, R2_COPYPEN);
    return TRUE;
}

BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int width, int height) {
    auto d = LookupDC(dc);
    auto r = Find(rgn);
    auto b = ResolveBrush(brush);
    if (!d || !r || !b || width < 0 || height < 0) return FALSE;
    // width is the thickness of the left and right sides, height that of the top and bottom. For a
    // 10 x 10 square with 2 and 1, the untouched inside is 6 wide and 8 high. With both zero the
    // frame is empty, yet the call succeeds.
    PaintBrush(*d, ToSurface(*d, FrameOf(r->Data, width, height)), *b, R2_COPYPEN);
    return TRUE;
}

BOOL PaintRgn(HDC dc, HRGN rgn) {
    auto d = LookupDC(dc);
    auto r = Find(rgn);
    if (!d || !r) return FALSE;
    // With a null brush or R2_NOP the surface stays unchanged, and the result is still TRUE.
    PaintBrush(*d, ToSurface(*d, r->Data), *d->S.Brush, d->S.Rop2);
    return TRUE;
}

BOOL InvertRgn(HDC dc, HRGN rgn) {
    auto d = LookupDC(dc);
    auto r = Find(rgn);
    if (!d || !r) return FALSE;
    // R2_NOT uses only the destination bits, so the pixel value passed has no effect. Inverting
    // twice restores the colours.
    PaintSolid(*d, ToSurface(*d, r->Data), 0, R2_NOT);
    return TRUE;
}

}  // namespace tamarin
