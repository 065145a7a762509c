#pragma once
// Filled and outlined shapes, rectangles, pixels and flood fills. Shapes
// take a bounding box whose right and bottom edges are left out (corners in
// any order); the brush fills the inside and the pen draws the outline on
// the shape's edge pixels.
#include "host/gdi/DeviceContext.h"

namespace tamarin {

// With the null pen the filled rectangle is one pixel smaller to the right
// and below, as on the classic system.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Arc, Chord and Pie run counter-clockwise from the ray through (xs, ys) to
// the ray through (xe, ye); equal rays give the whole ellipse.
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
// The inside in the DC's fill mode (pixel centres), the outline through the vertices.
BOOL Polygon(HDC dc, const TPoint* points, int count);
BOOL PolyPolygon(HDC dc, const TPoint* points, const int* counts, int polygons);

// brush may also be a system colour index + 1, as on the classic system.
// FillRect, FrameRect and InvertRect ignore the ROP2 mode.
int FillRect(HDC dc, const TRect* rect, HBRUSH brush);
int FrameRect(HDC dc, const TRect* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const TRect* rect);

// Outside the clip: SetPixel does nothing and returns CLR_INVALID, GetPixel
// returns CLR_INVALID.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);

// 4-connected fills with the selected brush: FLOODFILLBORDER fills up to
// pixels of color, FLOODFILLSURFACE fills the pixels of color.
BOOL ExtFloodFill(HDC dc, int x, int y, COLORREF color, UINT type);
BOOL FloodFill(HDC dc, int x, int y, COLORREF color);

// The brush object behind a brush handle or a system colour index + 1.
std::shared_ptr<TBrushObject> ResolveBrush(HBRUSH brush);

}  // namespace tamarin
