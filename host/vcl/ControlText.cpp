/*
 * Draws captions, finds their accelerators and measures text. DrawControlText makes one pass for
 * enabled text and two for disabled text, one of them shifted, while IsAccel builds on the caption
 * scan in AcceleratorOf. MeasureText works on a temporary memory DC of its own.
 */
#include "host/vcl/ControlText.h"

#include "host/core/StrUtils.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/Text.h"

namespace tamarin {

int DrawControlText(TCanvas* canvas, const std::string& text, TRect& rect, unsigned format, bool enabled) {
    auto draw = [&](TRect& r) {
        // Asked for on each pass, as the font colour changes between the two passes of disabled
        // text.
        canvas->RequiredState(false, true, true);
        return DrawTextA(canvas->Handle(), text.c_str(), int(text.size()), &r, format);
    };
    if (enabled || (format & DT_CALCRECT)) return draw(rect);
    TFont* font = canvas->Font();
    const TColor saved = font->Color();
    TRect shifted = rect;
    OffsetRect(shifted, 1, 1);
    font->SetColor(clBtnHighlight);
    draw(shifted);
    font->SetColor(clBtnShadow);
    const int height = draw(rect);
    font->SetColor(saved);
    return height;
}

namespace {

char32_t FoldCase(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

char32_t AcceleratorOf(std::string_view caption) {
    std::size_t pos = 0;
    while (pos < caption.size()) {
        const char32_t c = Utf8Next(caption, pos);
        // A trailing '&' has no character after it and counts for nothing. "A&&B &C" skips the
        // pair and yields 'C'.
        if (c != '&' || pos >= caption.size()) continue;
        const char32_t next = Utf8Next(caption, pos);
        if (next != '&') return next;  // "&&" is a literal ampersand: go on after it
    }
    return 0;
}

bool IsAccel(unsigned charCode, std::string_view caption) {
    const char32_t accel = AcceleratorOf(caption);
    return accel != 0 && FoldCase(accel) == FoldCase(char32_t(charCode));
}

}  // namespace tamarin

namespace tamarin {

TSize MeasureText(TFont* font, const std::string& text) {
    HDC dc = CreateCompatibleDC(nullptr);
    TSize size;
    {
        // The inner scope ends the canvas before DeleteDC, with the DC already detached from it.
        TCanvas canvas;
        canvas.SetHandle(dc);
        canvas.SetFont(font);
        size = canvas.TextExtent(text);
        canvas.SetHandle(nullptr);
    }
    DeleteDC(dc);
    return size;
}

}  // namespace tamarin
