#pragma once
// Drawing and string chores shared by the visual controls: embossed text
// and glyphs for disabled controls, a bitmap with one transparent colour, a
// three-ring bevel, and the splitting of a string at a separator.
#include <string>

#include "host/core/Strings.h"
#include "host/gdi/Graphics.h"
#include "render/KELCenterControl.h"

namespace tamarin {

// Draws text twice with DrawTextEx: in clBtnHighlight one pixel right of and
// below rect, then in clBtnShadow at rect. The canvas keeps font (in
// clBtnShadow) and a clear brush.
void KELDrawDisabledText(TFont* Font, TCanvas* Canvas, TRect Rect, const char* Text, unsigned Format);

// Draws the black pixels of glyph embossed at (X, Y): clBtnShadow there,
// clBtnHighlight one step down and right; nothing else of the glyph. The
// canvas keeps a clBtnShadow brush.
void KELDrawDisabledBitmap(TCanvas* Canvas, int X, int Y, TBitmap* Glyph);

// Copies bitmap to (X, Y) leaving out its pixels of TransparentColor
// (system colours allowed). The bitmap itself is not changed.
void KELDrawTransparentBitmap(TCanvas* Canvas, TBitmap* Bitmap, int X, int Y, TColor TransparentColor);

// Three rings on (0, 0, Width, Height): top-left parts outer to inner in
// TopLeft1..3, then bottom-right parts in BottomRight1..3, with a one-pixel
// pen. Sizes are not checked: small sizes give overlapping rings.
void KELCreateDeepOutLine(TCanvas* Canvas, int Width, int Height, TColor TopLeft1, TColor TopLeft2,
                          TColor TopLeft3, TColor BottomRight1, TColor BottomRight2, TColor BottomRight3);

// Appends the pieces of Text between occurrences of Separator to List
// (not cleared first) and returns List. An empty separator is never found.
TStrings* KELStringIntoPieces(const std::string& Text, const std::string& Separator, TStrings* List);


}  // namespace tamarin
