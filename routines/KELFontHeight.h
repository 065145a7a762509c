#pragma once
// The height of a font as the screen shows it.

namespace tamarin {

class TFont;
// The height in pixels of the letter "W" in Font, measured on the screen's
// device context; 0 when it cannot be measured (or Font is null).
int KELFontHeight(TFont* Font);

}  // namespace tamarin
