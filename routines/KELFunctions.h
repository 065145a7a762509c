#pragma once
// Shared routines of the component library.
#include "host/gdi/GraphicsObjects.h"

namespace tamarin {

// The height in pixels of the letter "W" in Font, measured on the screen's
// device context; 0 when it cannot be measured (or Font is null).
int KELFontHeight(TFont* Font);

}  // namespace tamarin
