/*
 * Draws bevelled edges and the dotted focus outline on a device context. DrawEdge picks a top-left
 * and a bottom-right colour for two rings, then passes one shrinking rectangle through Ring, so
 * the inner ring, the middle fill and the adjusted result each start where the step before left
 * off. The strips reach the surface through FillSolid, which adds the DC's offset. DrawFocusRect
 * gathers its dots in a pixel set first and paints them in a single XOR.
 */
#include "host/gdi/Edges.h"

#include <algorithm>

#include "host/gdi/Raster.h"
#include "host/gdi/ShapeGeometry.h"

namespace tamarin {

namespace {

// The temporary brush keeps the DC's selected brush out of it. Empty rectangles are dropped
// because Ring and the middle fill produce them once a small rectangle has shrunk to nothing.
void FillSolid(TDeviceContext& dc, TRect logical, COLORREF color) {
    if (IsRectEmpty(&logical)) return;
    TBrushObject brush;
    brush.Color = color;
    TPoint o = dc.Offset();
    OffsetRect(&logical, o.x, o.y);
    FillRectBrush(dc, logical, brush);
}

// One ring on the chosen sides; shrinks r on those sides.
void Ring(TDeviceContext& dc, TRect& r, UINT sides, COLORREF topLeft, COLORREF bottomRight) {
    // With all sides on a 10 x 10 rectangle at 0, the left column covers rows 0 to 8 and the top
    // row columns 0 to 8, while the right and bottom strips run the full 0 to 9.
    int bottomCut = (sides & BF_BOTTOM) ? 1 : 0, rightCut = (sides & BF_RIGHT) ? 1 : 0;
    if (sides & BF_LEFT) FillSolid(dc, {r.Left, r.Top, r.Left + 1, r.Bottom - bottomCut}, topLeft);
    if (sides & BF_TOP) FillSolid(dc, {r.Left, r.Top, r.Right - rightCut, r.Top + 1}, topLeft);
    if (sides & BF_RIGHT) FillSolid(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
    if (sides & BF_BOTTOM) FillSolid(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    if (sides & BF_LEFT) ++r.Left;
    if (sides & BF_TOP) ++r.Top;
    if (sides & BF_RIGHT) --r.Right;
    if (sides & BF_BOTTOM) --r.Bottom;
}

}  // namespace

BOOL DrawEdge(HDC dc, TRect* rect, UINT edge, UINT flags) {
    auto d = LookupDC(dc);
    if (!d || !rect) return FALSE;
    if (flags & BF_DIAGONAL) return FALSE;
    TRect r = *rect;
    UINT sides = flags & BF_RECT;
    // Either bit of a pair turns its ring on; if both raised and sunken are given, raised wins, as
    // the colour choices test only that bit.
    bool outer = edge & BDR_OUTER, inner = edge & BDR_INNER;
    bool raisedOuter = edge & BDR_RAISEDOUTER, raisedInner = edge & BDR_RAISEDINNER;
    COLORREF otl, obr, itl, ibr;
    if (flags & BF_MONO) {
        otl = obr = GetSysColor(COLOR_WINDOWFRAME);
        itl = ibr = GetSysColor(COLOR_WINDOW);
    } else if (flags & BF_FLAT) {
        otl = obr = GetSysColor(COLOR_BTNSHADOW);
        itl = ibr = GetSysColor(COLOR_BTNFACE);
    } else {
        otl = GetSysColor(raisedOuter ? COLOR_3DLIGHT : COLOR_BTNSHADOW);
        obr = GetSysColor(raisedOuter ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT);
        itl = GetSysColor(raisedInner ? COLOR_BTNHIGHLIGHT : COLOR_3DDKSHADOW);
        ibr = GetSysColor(raisedInner ? COLOR_BTNSHADOW : COLOR_3DLIGHT);
        if (flags & BF_SOFT) {
            // Soft edges put the lighter (raised) or darker (sunken) colour outside.
            otl = GetSysColor(raisedOuter ? COLOR_BTNHIGHLIGHT : COLOR_3DDKSHADOW);
            itl = GetSysColor(raisedInner ? COLOR_3DLIGHT : COLOR_BTNSHADOW);
        }
    }
    if (outer) Ring(*d, r, sides, otl, obr);
    if (inner) Ring(*d, r, sides, itl, ibr);
    if (flags & BF_MIDDLE) FillSolid(*d, r, GetSysColor((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE));
    if (flags & BF_ADJUST) *rect = r;
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const TRect* rect) {
    auto d = LookupDC(dc);
    if (!d || !rect) return FALSE;
    TRect r = NormalizedRect(*rect);
    if (IsRectEmpty(&r)) return TRUE;
    TPixelSetBuilder b;
    TPoint o = d->Offset();
    // Only the part of the outline inside the clip box is walked.
    const TRect clip = d->Clip().Box();
    // The clip box is in surface coordinates, so the offset is taken off to compare it with
    // logical ones; 64 bits keep the subtraction from overflowing.
    const TRect seen = ClampedRect(std::int64_t(clip.Left) - o.x, std::int64_t(clip.Top) - o.y,
                                   std::int64_t(clip.Right) - o.x, std::int64_t(clip.Bottom) - o.y);
    // Device coordinates decide the dots, so adjacent focus rectangles line up.
    TPoint dev{d->S.ViewportOrg.x, d->S.ViewportOrg.y};
    auto dot = [&](int x, int y) {
        if (x < seen.Left || x >= seen.Right || y < seen.Top || y >= seen.Bottom) return;
        // With a viewport origin of (3, 0), logical (1, 0) sums to 4 and is drawn, (2, 0) sums to
        // 5 and is skipped. The surface origin takes no part in the sum.
        if (((std::int64_t(x) + dev.x + y + dev.y) & 1) == 0) b.Add(x + o.x, y + o.y);
    };
    for (int x = std::max(r.Left, seen.Left), end = std::min(r.Right, seen.Right); x < end; ++x) {
        dot(x, r.Top);
        if (r.Bottom - 1 > r.Top) dot(x, r.Bottom - 1);
    }
    // The corner rows belong to the loop above, so the sides start one row below the top and end
    // one row before the bottom.
    for (int y = std::max(r.Top + 1, seen.Top), end = std::min(r.Bottom - 1, seen.Bottom); y < end; ++y) {
        dot(r.Left, y);
        if (r.Right - 1 > r.Left) dot(r.Right - 1, y);
    }
    PaintSolid(*d, b.Build(), 0xFFFFFF, R2_XORPEN);
    return TRUE;
}

}  // namespace tamarin
