#pragma once
// The layout of DrawText / DrawTextEx as a pure function: it decides which
// runs of text go where, and the device context only draws them.
//
// Rules, as classic DrawText:
// - Text is UTF-8; a count of -1 stops at the first NUL, any other count
//   takes that many bytes (clamped to the text).
// - Lone CR, lone LF and CR LF break lines unless DT_SINGLELINE; with
//   DT_SINGLELINE they are left out of the drawn text.
// - Each line is LineHeight() high (plus ExternalLeading() with
//   DT_EXTERNALLEADING). DT_VCENTER and DT_BOTTOM apply only with
//   DT_SINGLELINE; otherwise text starts at the top.
// - DT_CENTER: x = (left + right - width) / 2; DT_VCENTER:
//   y = top + (height of rect - line height) / 2 (integer division, so
//   an odd remainder goes below).
// - DT_WORDBREAK breaks at spaces; the spaces at a break are dropped. A
//   word wider than the line is not split: it overflows.
// - DT_EXPANDTABS: tab stops every TabLength (default 8) average character
//   widths, counted from the line's left edge; without it a tab is an
//   ordinary character.
// - Unless DT_NOPREFIX, '&' underlines the next character and "&&" prints
//   one '&'; a lone '&' at the end is printed. Each line underlines its last
//   prefixed character. DT_HIDEPREFIX drops the underline, DT_PREFIXONLY
//   yields only the underline.
// - DT_END_ELLIPSIS: a line wider than the rectangle keeps the longest
//   beginning that fits with "..." after it. DT_PATH_ELLIPSIS keeps the
//   part from the last '\' or '/' on and shortens what is before it
//   ("C:\dir\...\file.txt"); without a separator it acts as DT_END_ELLIPSIS.
//   DT_MODIFYSTRING hands back the shortened text of a single line.
// - DT_CALCRECT draws nothing: the rectangle keeps its left and top, its
//   right becomes left + the widest line (plus margins) and its bottom
//   top + the text height.
// - The returned height is the text height; with DT_SINGLELINE and
//   DT_VCENTER or DT_BOTTOM it is the offset of the line from the top plus
//   its height. Empty text has height 0 and no lines.
#include "host/gdi/PixelRect.h"
#include "host/gdi/TextMeasurer.h"

#include <string>
#include <string_view>
#include <vector>

namespace tamarin {

inline constexpr unsigned DT_TOP = 0x00000000;
inline constexpr unsigned DT_LEFT = 0x00000000;
inline constexpr unsigned DT_CENTER = 0x00000001;
inline constexpr unsigned DT_RIGHT = 0x00000002;
inline constexpr unsigned DT_VCENTER = 0x00000004;
inline constexpr unsigned DT_BOTTOM = 0x00000008;
inline constexpr unsigned DT_WORDBREAK = 0x00000010;
inline constexpr unsigned DT_SINGLELINE = 0x00000020;
inline constexpr unsigned DT_EXPANDTABS = 0x00000040;
inline constexpr unsigned DT_TABSTOP = 0x00000080;
inline constexpr unsigned DT_NOCLIP = 0x00000100;
inline constexpr unsigned DT_EXTERNALLEADING = 0x00000200;
inline constexpr unsigned DT_CALCRECT = 0x00000400;
inline constexpr unsigned DT_NOPREFIX = 0x00000800;
inline constexpr unsigned DT_INTERNAL = 0x00001000;
inline constexpr unsigned DT_EDITCONTROL = 0x00002000;
inline constexpr unsigned DT_PATH_ELLIPSIS = 0x00004000;
inline constexpr unsigned DT_END_ELLIPSIS = 0x00008000;
inline constexpr unsigned DT_MODIFYSTRING = 0x00010000;
inline constexpr unsigned DT_RTLREADING = 0x00020000;
inline constexpr unsigned DT_WORD_ELLIPSIS = 0x00040000;
inline constexpr unsigned DT_NOFULLWIDTHCHARBREAK = 0x00080000;
inline constexpr unsigned DT_HIDEPREFIX = 0x00100000;
inline constexpr unsigned DT_PREFIXONLY = 0x00200000;

// The extra parameters of DrawTextEx.
struct TDrawTextParams {
    int TabLength = 0;    // tab stop distance in average character widths; 0 = 8
    int LeftMargin = 0;   // pixels
    int RightMargin = 0;  // pixels
};

// A piece of one line drawn in one go: the DC draws Text with the cell's
// top-left at (X, Y). Lines split into several runs only at expanded tabs.
struct TTextRun {
    std::string Text;  // UTF-8
    int X = 0;
    int Y = 0;
};

// The underline of an '&'-prefixed character: [X, X + Width) of the cell
// whose top is Y (the font decides the row).
struct TTextUnderline {
    int X = 0;
    int Y = 0;
    int Width = 0;
};

struct TTextLine {
    std::string Text;  // the line as displayed (prefixes removed, ellipsis applied)
    int X = 0;
    int Y = 0;
    int Width = 0;
};

struct TTextLayout {
    std::vector<TTextLine> Lines;
    std::vector<TTextRun> Runs;              // empty with DT_CALCRECT or DT_PREFIXONLY
    std::vector<TTextUnderline> Underlines;  // empty with DT_CALCRECT or DT_HIDEPREFIX
    TPixelRect Rect;      // the rectangle DrawText leaves in its argument
    TPixelRect ClipRect;  // where drawing is clipped (the input rectangle)
    bool Clip = true;     // false with DT_NOCLIP
    int Height = 0;       // DrawText's return value
    std::string ModifiedText;  // with DT_MODIFYSTRING and an ellipsis: the shortened text
    bool Modified = false;
};

TTextLayout LayoutText(std::string_view text, int count, const TPixelRect& rect, unsigned format,
                       const TTextMeasurer& measurer, const TDrawTextParams* params = nullptr);

}  // namespace tamarin
