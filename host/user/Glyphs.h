#pragma once
// The small pictures the window manager draws: caption-button glyphs, check
// marks, radio bullets and submenu arrows, in solid colours on any DC. Not
// for use outside host/user.
#include "host/gdi/DeviceContext.h"

namespace tamarin::user_internal {

void FillColor(HDC dc, const TRect& rect, COLORREF color);

enum class TGlyph { Close, Maximize, Restore, Minimize, Help, Check, Bullet, Arrow };

// The glyph centred in box, in color.
void DrawGlyph(HDC dc, TGlyph glyph, const TRect& box, COLORREF color);

}  // namespace tamarin::user_internal
