#pragma once
// Lines with the selected pen: the end point of every line is left out
// (one-pixel pens), styled pens keep their dash pattern across the
// segments of a path, and wider pens draw round-capped, round-joined lines
// centred on the path, each pixel painted once per call.
#include "host/gdi/DeviceContext.h"

namespace tamarin {

BOOL MoveToEx(HDC dc, int x, int y, TPoint* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const TPoint* points, int count);     // ignores and keeps the current position
BOOL PolylineTo(HDC dc, const TPoint* points, int count);   // from the current position; moves it
BOOL PolyPolyline(HDC dc, const TPoint* points, const DWORD* counts, DWORD polylines);

// Strokes a path of logical points with the DC's pen and ROP2 mode; closed
// joins the last point back to the first. For the shape calls.
void StrokePath(TDeviceContext& dc, const TPoint* points, int count, bool closed);
// Paints a set of surface pixels as the pen outline of a shape: with a
// wide pen every pixel becomes a round pen tip.
void StrokeOutline(TDeviceContext& dc, const TRegionData& outline);

}  // namespace tamarin
