#pragma once
// Captions as the standard controls draw them, and their accelerators.
#include <string>
#include <string_view>

#include "host/gdi/Canvas.h"

namespace tamarin {

// Draws text with DrawText in the canvas's font and brush mode. An enabled
// control's text is drawn once in the font's colour; a disabled one's is
// embossed: clBtnHighlight one pixel down and right, then clBtnShadow in
// place. The font colour is restored afterwards. With DT_CALCRECT nothing
// is drawn and rect receives the text's extent. Returns the text height.
int DrawControlText(TCanvas* canvas, const std::string& text, TRect& rect, unsigned format, bool enabled);

// The character after the first single '&' of caption ("&&" is a literal
// ampersand), or 0 when the caption has no accelerator.
char32_t AcceleratorOf(std::string_view caption);

// True when charCode (a WM_CHAR / WM_SYSCHAR code) is caption's accelerator,
// letters compared without regard to case.
bool IsAccel(unsigned charCode, std::string_view caption);

}  // namespace tamarin

namespace tamarin {

// The extent of text in font, measured outside any paint.
TSize MeasureText(TFont* font, const std::string& text);

}  // namespace tamarin
