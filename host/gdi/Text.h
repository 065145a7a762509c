#pragma once
// Text on device contexts: TextOutA, ExtTextOutA, DrawTextA/DrawTextExA
// (laid out by LayoutText), extents, metrics and the face name of the font
// selected in a DC.
//
// Text is UTF-8; counts are in bytes. The font selected in the DC (a
// LOGFONT) is resolved through the font engine; a new DC holds the stock
// SYSTEM_FONT, the face "System" with a cell 16 pixels high, which renders
// as the default sans face. lfQuality ANTIALIASED_QUALITY and
// CLEARTYPE_QUALITY draw anti-aliased; every other quality, and every
// monochrome destination, draws whole pixels. Text is drawn in the DC's text
// colour through its clip region, ignoring the ROP2 mode; on a monochrome
// surface colours become black or white by luminance as every other drawing
// call does. In OPAQUE background mode the cell behind the text (its width
// by the font's height) is first filled with the background colour.
#include <memory>
#include <string>
#include <vector>

#include "host/gdi/DeviceContext.h"
#include "host/gdi/FontEngine.h"
#include "host/gdi/TextLayout.h"

namespace tamarin {

class TStrings;

// ExtTextOutA options.
enum : UINT { ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004 };

struct TEXTMETRIC {
    LONG tmHeight = 0;  // tmAscent + tmDescent
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    LONG tmOverhang = 0;
    LONG tmDigitizedAspectX = 96;
    LONG tmDigitizedAspectY = 96;
    BYTE tmFirstChar = 0x20;
    BYTE tmLastChar = 0xFF;
    BYTE tmDefaultChar = 0x1F;
    BYTE tmBreakChar = 0x20;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmPitchAndFamily = 0;  // TMPF_ bits (TMPF_TRUETYPE for outline faces) and the FF_ family
    BYTE tmCharSet = DEFAULT_CHARSET;
};
using TEXTMETRICA = TEXTMETRIC;
using TTextMetric = TEXTMETRIC;

struct DRAWTEXTPARAMS {
    UINT cbSize = sizeof(DRAWTEXTPARAMS);
    int iTabLength = 0;   // tab stops in average character widths; 0 = 8
    int iLeftMargin = 0;
    int iRightMargin = 0;
    UINT uiLengthDrawn = 0;  // set by DrawTextExA: the bytes of text it processed
};

// What the font engine is asked for a logical font.
TFontRequest FontRequestOf(const LOGFONT& log);
// The face of the font selected in dc (never anti-aliased on a monochrome
// surface); null for an unknown DC or when no font can be opened.
std::shared_ptr<const TFontFace> SelectedFontFace(HDC dc);

// Draws count bytes of text at (x, y) as the DC's text alignment says:
// TA_LEFT / TA_RIGHT / TA_CENTER horizontally, TA_TOP / TA_BOTTOM /
// TA_BASELINE vertically; with TA_UPDATECP the text starts at the current
// position, which then moves past it (TA_LEFT), before it (TA_RIGHT) or
// stays (TA_CENTER). FALSE for an unknown DC or a negative count.
BOOL TextOutA(HDC dc, int x, int y, const char* text, int count);
// TextOutA with a rectangle (logical): ETO_OPAQUE fills it with the
// background colour whatever the background mode, ETO_CLIPPED clips the
// text to it. dx, if given, holds the advance of each code point.
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const TRect* rect, const char* text, UINT count,
                 const int* dx);
// DrawText layout (TextLayout.h) in the DC's font, colours and clip; count
// -1 (any negative count) reads up to the NUL. Returns the text height, 0
// on failure. DT_CALCRECT draws nothing and writes the computed rectangle
// back. The text is not modified (DT_MODIFYSTRING is ignored).
int DrawTextA(HDC dc, const char* text, int count, TRect* rect, UINT format);
int DrawTextExA(HDC dc, const char* text, int count, TRect* rect, UINT format, DRAWTEXTPARAMS* params);
// Width and height of count bytes of text in the DC's font (with the
// character extra).
BOOL GetTextExtentPoint32A(HDC dc, const char* text, int count, TSize* size);
BOOL GetTextExtentPointA(HDC dc, const char* text, int count, TSize* size);
BOOL GetTextMetricsA(HDC dc, TEXTMETRIC* metrics);
// The height (tmHeight) of font as dc measures it; dc keeps the font it had.
int FontHeightOn(HDC dc, HGDIOBJ font);
// Copies the family actually used for the DC's font (NUL-terminated, cut
// to count bytes) and returns the bytes copied including the NUL; with a
// null buffer returns the size needed. 0 on failure.
int GetTextFaceA(HDC dc, int count, char* name);
// Extra pixels after every character, for drawing and measuring; returns
// the previous value, or 0x80000000 for an unknown DC.
int SetTextCharacterExtra(HDC dc, int extra);
int GetTextCharacterExtra(HDC dc);

// Every installed font family, sorted, for Screen.Fonts: clears list and fills it.
void GetScreenFontNames(TStrings& list);

}  // namespace tamarin
