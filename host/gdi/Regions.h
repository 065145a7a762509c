#pragma once
// Regions: exact pixel sets (RegionData.h) behind HRGN handles, in logical
// coordinates when painted and device coordinates when used as a clip. The
// elliptic and round-rectangle regions hold exactly the pixels Ellipse and
// RoundRect paint with a one-pixel pen; polygon regions the pixels whose
// centre lies inside.
#include "host/gdi/DeviceContext.h"

namespace tamarin {

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const TRect* rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const TRect* rect);
HRGN CreatePolygonRgn(const TPoint* points, int count, int fillMode);
HRGN CreatePolyPolygonRgn(const TPoint* points, const int* counts, int polygons, int fillMode);
// A region over given pixels, for the window layer.
HRGN CreateRegionFromData(const TRegionData& data);
const TRegionData* PeekRegionData(HRGN rgn);  // valid while the handle lives

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
// dest = src1 op src2 (RGN_COPY: src1); returns the kind of dest or ERROR.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
int GetRgnBox(HRGN rgn, TRect* box);
BOOL PtInRegion(HRGN rgn, int x, int y);
BOOL RectInRegion(HRGN rgn, const TRect* rect);
BOOL EqualRgn(HRGN a, HRGN b);

// FillRgn and FrameRgn paint with the given brush (pattern copy); PaintRgn
// with the selected brush and the ROP2 mode; InvertRgn inverts.
BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int width, int height);
BOOL PaintRgn(HDC dc, HRGN rgn);
BOOL InvertRgn(HDC dc, HRGN rgn);

}  // namespace tamarin
