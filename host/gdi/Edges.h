#pragma once
// Three-dimensional edges (DrawEdge) and the dotted focus rectangle.
#include "host/gdi/DeviceContext.h"

namespace tamarin {

enum : UINT {
    BDR_RAISEDOUTER = 0x0001, BDR_SUNKENOUTER = 0x0002, BDR_RAISEDINNER = 0x0004, BDR_SUNKENINNER = 0x0008,
    BDR_OUTER = 0x0003, BDR_INNER = 0x000C, BDR_RAISED = 0x0005, BDR_SUNKEN = 0x000A,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER, EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER, EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
};
enum : UINT {
    BF_LEFT = 0x0001, BF_TOP = 0x0002, BF_RIGHT = 0x0004, BF_BOTTOM = 0x0008,
    BF_TOPLEFT = BF_TOP | BF_LEFT, BF_TOPRIGHT = BF_TOP | BF_RIGHT, BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT,
    BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT, BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
    BF_DIAGONAL = 0x0010, BF_MIDDLE = 0x0800, BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000,
    BF_MONO = 0x8000,
};

// Draws up to two one-pixel rings (outer, then inner) on the chosen sides
// of rect, in solid colours whatever the DC's modes:
//   raised outer: 3DLight top/left, 3DDkShadow bottom/right
//   sunken outer: BtnShadow top/left, BtnHighlight bottom/right
//   raised inner: BtnHighlight top/left, BtnShadow bottom/right
//   sunken inner: 3DDkShadow top/left, 3DLight bottom/right
// BF_SOFT swaps the top/left colours of outer and inner ring; BF_FLAT draws
// the outer ring in BtnShadow and the inner in BtnFace; BF_MONO the outer
// ring in WindowFrame and the inner in Window. Left and right columns own
// the corners below them: the bottom-left and top-right corner pixels take
// the bottom/right colour. BF_MIDDLE fills the inside with BtnFace (Window
// with BF_MONO); BF_ADJUST gives back the inside in rect. BF_DIAGONAL is
// not drawn (returns FALSE).
BOOL DrawEdge(HDC dc, TRect* rect, UINT edge, UINT flags);

// Inverts every other pixel of the one-pixel outline of rect: the pixels
// whose x + y (device coordinates) is even. Drawing it twice restores it.
BOOL DrawFocusRect(HDC dc, const TRect* rect);

}  // namespace tamarin
