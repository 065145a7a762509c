#pragma once
// The non-client frames our window manager draws, in the classic look with
// the fixed classic colours (host/gdi/Colors.h):
//   - sizing frame (WS_THICKFRAME, 4): raised edge (3DLight and BtnHighlight
//     top/left, 3DDkShadow and BtnShadow bottom/right), then 2 pixels of
//     ActiveBorder / InactiveBorder;
//   - dialog frame (WS_DLGFRAME or WS_EX_DLGMODALFRAME, 3): raised edge and 1
//     pixel of BtnFace;
//   - thin border (WS_BORDER alone, 1): WindowFrame;
//   - caption: SM_CYCAPTION (SM_CYSMCAPTION for WS_EX_TOOLWINDOW) high, its
//     last row BtnFace, the rest ActiveCaption with CaptionText or
//     InactiveCaption with InactiveCaptionText; the text left-aligned in a
//     bold 8-point sans font ("MS Sans Serif", 11 pixels), after the 16-pixel
//     place of the small icon when the window has a system menu and is not a
//     tool window; end ellipsis before the buttons;
//   - caption buttons, right to left: close, maximise/restore and minimise
//     (both when either box is asked for, the missing one disabled) or help
//     (WS_EX_CONTEXTHELP without them); 16 x 14 (10 x 12 on tool windows,
//     which have only the close button), 2 pixels below the caption's top,
//     2 pixels between close and the others; raised BtnFace buttons with
//     BtnText glyphs, sunken with the glyph one pixel down and right while
//     pressed, GrayText over a BtnHighlight shadow when disabled;
//   - the menu bar (MenuObject.h) below the caption;
//   - client edges: WS_EX_CLIENTEDGE sunken (2), WS_EX_STATICEDGE 1 pixel.
//
// A frame needs painting (FrameDirty) after it was shown, resized or
// changed (SWP_FRAMECHANGED), on WM_NCACTIVATE, on WM_SETTEXT of a
// captioned window, when a menu bar changes, and when the parent's painting
// may have covered a child's frame. The queue then sends WM_NCPAINT
// (wParam 1: all of it) before that window's WM_PAINT, or alone when the
// client area has nothing to paint; BeginPaint sends it first when due.
//
// A child window's caption is drawn active while the focus is in it.
#include <vector>

#include "host/user/UserTypes.h"

namespace tamarin::user_internal {

struct TWindow;

struct TCaptionButton {
    int Hit = 0;     // HTCLOSE, HTMAXBUTTON, HTMINBUTTON, HTHELP
    TRect Rect;      // window coordinates
    bool Enabled = true;
};

bool HasCaption(const TWindow* w);
// Whether w has anything outside its client area to draw.
bool HasNonClientArea(const TWindow* w);
// The caption buttons of w, right to left.
std::vector<TCaptionButton> CaptionButtons(const TWindow* w);
// The caption bar in window coordinates (empty without a caption).
TRect CaptionRect(const TWindow* w);
// Marks the frame for WM_NCPAINT and tells the backend.
void InvalidateFrame(TWindow* w);
// DefWindowProc's WM_NCPAINT.
void DrawNonClient(TWindow* w);
// A press on a caption button: shown pressed while the mouse is down over
// it; the button's command goes out as WM_SYSCOMMAND on release over it.
void TrackCaptionButton(TWindow* w, int hit);
// The focus moved: child captions follow it.
void FrameFocusChanged(HWND oldFocus, HWND newFocus);

}  // namespace tamarin::user_internal
