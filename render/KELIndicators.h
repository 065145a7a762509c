#pragma once
// The indicator looks: tiny seven-segment digits (8 x 10 pixels each, drawn
// twice with a one-pixel offset in two colours) and a round 10 x 10 LED with
// a fixed rim and highlight. Both draw at fixed pixel sizes, unclipped.
#include "host/gdi/Graphics.h"

namespace tamarin {

// Writes Value as seven-segment digits 9 pixels apart, the first with its
// reference point at (X, Y): every lit segment first in FirstColor one pixel
// left of and below its place, then in SecondColor at its place. A single
// digit at Y = 20 gets a leading zero, the digit itself 8 pixels to the
// right. Only the pen colour is changed. A negative value raises
// EConvertError (its minus sign is no digit) before anything is drawn.
void KELDrawDigital(TCanvas* Canvas, int X, int Y, int Value, TColor FirstColor, TColor SecondColor);

// Writes one seven-segment digit (0 to 9) with its reference point at
// (X, Y), in the two passes of KELDrawDigital but at every Y: no leading
// zero is ever added. A value outside 0 to 9 raises ERangeError before
// anything is drawn.
void KELDrawDigit(TCanvas* Canvas, int X, int Y, int Digit, TColor FirstColor, TColor SecondColor);

// Draws the LED in the 12 x 12 cell at (X, Y): an ellipse body in Color
// (pen and brush, which the canvas keeps) within (X + 1, Y + 1, X + 11,
// Y + 11), a clSilver upper-left rim and highlight and a clGray lower-right
// rim.
void KELDrawLed(TCanvas* Canvas, int X, int Y, TColor Color);

}  // namespace tamarin
