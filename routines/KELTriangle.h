#pragma once
// The small filled arrow triangle of spin buttons.
#include "host/gdi/Colors.h"

namespace tamarin {

class TCanvas;
// Draws a triangle of size S (2..15; any other size draws nothing) in Color
// on Canvas. Down: 2S - 1 pixels wide on row Y from X, narrowing by one
// pixel each side per row to the tip at (X + S - 1, Y + S - 1). Up: the tip
// at (X + S div 2, Y), widening to 2S - 1 pixels on row Y + S - 1. Disabled:
// clGrayText over a clHighlightText copy one pixel right and down.
void KELGetTriangle(TCanvas* Canvas, int X, int Y, int S, TColor Color, bool Down, bool Enabled);

}  // namespace tamarin
