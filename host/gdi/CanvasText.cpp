/*
 * Draws and measures text for the canvas in its current font. The drawing calls wrap the GDI call
 * between Changing and Changed, after RequiredState has selected the brush and font; measuring
 * needs the font alone.
 */
#include "host/gdi/Canvas.h"
#include "host/gdi/Text.h"

namespace tamarin {

void TCanvas::TextOut(int x, int y, const std::string& text) {
    Changing();
    RequiredState(false, true, true);
    ExtTextOutA(FHandle, x, y, 0, nullptr, text.data(), UINT(text.size()), nullptr);
    // The pen moves by the measured width: text 40 wide drawn at x 10 leaves it at 50, on the same
    // y.
    MoveTo(x + TextWidth(text), y);
    Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const std::string& text) {
    Changing();
    RequiredState(false, true, true);
    UINT options = ETO_CLIPPED;
    if (FBrush->Style() != bsClear) options |= ETO_OPAQUE;
    ExtTextOutA(FHandle, x, y, options, &rect, text.data(), UINT(text.size()), nullptr);
    Changed();
}

void TCanvas::TextRect(TRect& rect, const std::string& text, unsigned format) {
    bool calc = (format & DT_CALCRECT) != 0;
    // DT_CALCRECT only measures, so no change is announced.
    if (!calc) Changing();
    RequiredState(false, true, true);
    DrawTextExA(FHandle, text.c_str(), int(text.size()), &rect, format, nullptr);
    if (!calc) Changed();
}

TSize TCanvas::TextExtent(const std::string& text) {
    RequiredState(false, false, true);
    TSize size;
    GetTextExtentPoint32A(FHandle, text.data(), int(text.size()), &size);
    return size;
}

}  // namespace tamarin
