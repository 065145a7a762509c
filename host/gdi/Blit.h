#pragma once
// Block transfers. Every ternary raster operation goes through one
// table-driven routine (Raster.h, ApplyRop3) applied per colour bit; the
// common codes take fast row-wise paths. Every transfer is clipped to the
// destination's clip and to the source surface. Between surfaces of
// different kinds the source is converted first: colour to monochrome makes
// pixels equal to the source DC's background colour 1 (white) and all
// others 0; monochrome to colour makes 1 the destination DC's background
// colour and 0 its text colour.
#include "host/gdi/DeviceContext.h"

namespace tamarin {

// Negative extents cover x + w up to x (and y + h up to y), for the
// destination and the source alike.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);
// Pattern and destination only: PATCOPY, PATINVERT, DSTINVERT, BLACKNESS,
// WHITENESS and the other codes without a source. Negative extents cover
// x + w up to x.
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
// Nearest-neighbour scaling: destination pixel k takes source pixel
// floor((k + 1/2) * srcExtent / destExtent); opposite signs of the two
// extents mirror the picture on that axis.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop);
// StretchBlt with SRCCOPY that leaves out the source pixels of one colour.
BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, COLORREF transparent);

}  // namespace tamarin
