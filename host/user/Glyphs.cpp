/*
 * Draws small pictures out of solid rectangles, with FillColor as the one routine that puts pixels
 * on the DC. DrawGlyph sends check, bullet and arrow to fixed patterns centred in the box, and the
 * rest to DrawCaptionGlyph, which derives its strokes from the box height. Help takes that second
 * way too but ends in a fixed pattern, so it does not scale.
 */
#include "host/user/Glyphs.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/gdi/GdiObjects.h"
#include "host/gdi/Shapes.h"
#include "host/user/Geometry.h"

namespace tamarin::user_internal {

namespace {

using TPattern = std::vector<std::string_view>;

// '#' pixels of the fixed-size glyphs.
const TPattern& PatternOf(TGlyph glyph) {
    // All rows of a pattern must be as long as its first: DrawPattern takes the width from that
    // row and indexes the others with it.
    static const TPattern check = {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."};
    static const TPattern bullet = {".####.", "######", "######", "######", "######", ".####."};
    static const TPattern arrow = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};
    static const TPattern help = {".####.", "##..##", "....##", "...##.", "..##..", "......", "..##.."};
    switch (glyph) {
        case TGlyph::Check: return check;
        case TGlyph::Bullet: return bullet;
        case TGlyph::Arrow: return arrow;
        default: return help;
    }
}

void DrawPattern(HDC dc, const TPattern& rows, const TRect& box, COLORREF color) {
    const int h = int(rows.size()), w = int(rows.front().size());
    // A 7 x 7 pattern in a 16 x 16 box starts (16 - 7) / 2 = 4 pixels in; the odd pixel left over
    // falls on the right and bottom.
    const int x0 = box.Left + (box.Width() - w) / 2, y0 = box.Top + (box.Height() - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[std::size_t(y)][std::size_t(x)] == '#') FillColor(dc, {x0 + x, y0 + y, x0 + x + 1, y0 + y + 1}, color);
}

// The caption glyphs scale with the button: s is the glyph's height (7 on
// a 16 x 14 button, 5 on the small buttons of tool windows).
void DrawCaptionGlyph(HDC dc, TGlyph glyph, const TRect& box, COLORREF color) {
    // A box 14 high gives s = 6 and strokes 2 thick; one 11 high gives s = 5 and strokes 1 thick.
    // The floor of 3 keeps a tiny box from yielding an empty glyph.
    const int s = std::max(3, (box.Height() - 1) / 2);
    const int thick = s >= 6 ? 2 : 1;
    const int cx = box.Left + box.Width() / 2, cy = box.Top + box.Height() / 2;
    switch (glyph) {
        case TGlyph::Close: {
            // The second stroke begins s - 1 to the right and is thick wide, so the cross spans s
            // + thick - 1 columns: 7 for s = 6, which puts x0 at cx - 3.
            const int x0 = cx - (s + thick - 1) / 2, y0 = cy - s / 2;
            for (int i = 0; i < s; ++i) {
                FillColor(dc, {x0 + i, y0 + i, x0 + i + thick, y0 + i + 1}, color);
                FillColor(dc, {x0 + s - 1 - i, y0 + i, x0 + s - 1 - i + thick, y0 + i + 1}, color);
            }
            break;
        }
        case TGlyph::Maximize: {
            const int w = s + 2, x0 = cx - w / 2, y0 = cy - s / 2 - 1;
            const TRect r{x0, y0, x0 + w, y0 + s + 1};
            FillColor(dc, {r.Left, r.Top, r.Right, r.Top + thick}, color);
            FillColor(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, color);
            FillColor(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, color);
            FillColor(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, color);
            break;
        }
        case TGlyph::Restore: {
            const int w = s, x0 = cx - w / 2 - 1, y0 = cy - s / 2;
            auto frame = [&](int x, int y) {
                FillColor(dc, {x, y, x + w, y + thick}, color);
                FillColor(dc, {x, y, x + 1, y + w - 1}, color);
                FillColor(dc, {x + w - 1, y, x + w, y + w - 1}, color);
                FillColor(dc, {x, y + w - 2, x + w, y + w - 1}, color);
            };
            // Order matters: the rear frame first, then button face over the part the front one
            // hides, then the front frame.
            frame(x0 + 2, y0 - 1);
            FillColor(dc, {x0, y0 + 1, x0 + w, y0 + w}, GetSysColor(COLOR_BTNFACE));
            frame(x0, y0 + 2);
            break;
        }
        case TGlyph::Minimize: {
            const int w = s - 1, x0 = cx - w / 2 - 1, y = cy + s / 2 - thick + 1;
            FillColor(dc, {x0, y, x0 + w, y + thick}, color);
            break;
        }
        default: DrawPattern(dc, PatternOf(TGlyph::Help), box, color); break;
    }
}

}  // namespace

void FillColor(HDC dc, const TRect& rect, COLORREF color) {
    if (RectIsEmpty(rect)) return;
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    // The brush belongs to this call; without the delete each fill would leak a GDI object.
    DeleteObject(brush);
}

void DrawGlyph(HDC dc, TGlyph glyph, const TRect& box, COLORREF color) {
    switch (glyph) {
        case TGlyph::Check: case TGlyph::Bullet: case TGlyph::Arrow: DrawPattern(dc, PatternOf(glyph), box, color); break;
        default: DrawCaptionGlyph(dc, glyph, box, color); break;
    }
}

}  // namespace tamarin::user_internal
