/*
 * Measures a font by selecting it into a borrowed screen device context, then puts the earlier
 * font back before releasing the context.
 */
#include "routines/KELFontHeight.h"

#include "host/gdi/GraphicsObjects.h"
#include "host/gdi/Text.h"

namespace tamarin {

int KELFontHeight(TFont* Font) {
    if (!Font) return 0;
    HDC dc = GetDC(nullptr);
    if (!dc) return 0;
    HGDIOBJ previous = SelectObject(dc, Font->Handle());
    TSize size;
    const int height = GetTextExtentPointA(dc, "W", 1, &size) ? size.cy : 0;
    if (previous) SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return height;
}

}  // namespace tamarin
