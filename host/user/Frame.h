#pragma once
// System metrics and the geometry of the standard window frames.
//
// The classic values (96 pixels per inch, the classic desktop):
//   SM_CYCAPTION 18, SM_CYSMCAPTION 16 (tool windows), SM_CXBORDER/SM_CYBORDER 1,
//   SM_CXDLGFRAME/SM_CYDLGFRAME 3 (fixed frames, captions without WS_THICKFRAME),
//   SM_CXFRAME/SM_CYFRAME 4 (sizing frames), SM_CXEDGE/SM_CYEDGE 2 (WS_EX_CLIENTEDGE),
//   SM_CXVSCROLL/SM_CYHSCROLL/SM_CYVSCROLL/SM_CXHSCROLL/SM_CXHTHUMB/SM_CYVTHUMB 16,
//   SM_CXSIZE/SM_CYSIZE 18 (caption buttons; they are drawn 2 pixels narrower),
//   SM_CXSMSIZE 12 / SM_CYSMSIZE 15, SM_CYMENU 19, SM_CXICON/SM_CYICON/SM_CXCURSOR/SM_CYCURSOR 32,
//   SM_CXSMICON/SM_CYSMICON 16, SM_CXMIN/SM_CXMINTRACK 112, SM_CYMIN/SM_CYMINTRACK 27,
//   SM_CXMINIMIZED 160 / SM_CYMINIMIZED 24, SM_CXDOUBLECLK/SM_CYDOUBLECLK 4, SM_CXDRAG/SM_CYDRAG 4,
//   SM_CXMENUCHECK/SM_CYMENUCHECK 13, SM_CMOUSEBUTTONS 3, SM_MOUSEPRESENT 1,
//   SM_MOUSEWHEELPRESENT 1, SM_SWAPBUTTON 0, SM_CMONITORS 1;
//   from the desktop size W x H: SM_CXSCREEN W, SM_CYSCREEN H, SM_CXFULLSCREEN W,
//   SM_CYFULLSCREEN H - 18, SM_CXMAXIMIZED W + 8, SM_CYMAXIMIZED H + 8,
//   SM_CXMAXTRACK W + 12, SM_CYMAXTRACK H + 12. Unknown indices give 0.
//
// A frame is, outside in: WS_THICKFRAME 4, else a dialog frame 3
// (WS_DLGFRAME, so every WS_CAPTION, or WS_EX_DLGMODALFRAME), else
// WS_BORDER 1; then WS_EX_CLIENTEDGE 2 and WS_EX_STATICEDGE 1 on every side;
// a caption (WS_CAPTION) adds SM_CYCAPTION at the top (SM_CYSMCAPTION for
// WS_EX_TOOLWINDOW), a menu bar its rows of SM_CYMENU below it; WS_VSCROLL
// and WS_HSCROLL take 16 from the right and bottom of the client area.
#include "host/user/UserTypes.h"

namespace tamarin {

enum : int {
    SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYCAPTION = 4,
    SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7, SM_CXFIXEDFRAME = 7, SM_CYDLGFRAME = 8,
    SM_CYFIXEDFRAME = 8, SM_CYVTHUMB = 9, SM_CXHTHUMB = 10, SM_CXICON = 11, SM_CYICON = 12,
    SM_CXCURSOR = 13, SM_CYCURSOR = 14, SM_CYMENU = 15, SM_CXFULLSCREEN = 16, SM_CYFULLSCREEN = 17,
    SM_MOUSEPRESENT = 19, SM_CYVSCROLL = 20, SM_CXHSCROLL = 21, SM_SWAPBUTTON = 23, SM_CXMIN = 28,
    SM_CYMIN = 29, SM_CXSIZE = 30, SM_CYSIZE = 31, SM_CXFRAME = 32, SM_CXSIZEFRAME = 32,
    SM_CYFRAME = 33, SM_CYSIZEFRAME = 33, SM_CXMINTRACK = 34, SM_CYMINTRACK = 35,
    SM_CXDOUBLECLK = 36, SM_CYDOUBLECLK = 37, SM_CMOUSEBUTTONS = 43, SM_CXEDGE = 45, SM_CYEDGE = 46,
    SM_CXSMICON = 49, SM_CYSMICON = 50, SM_CYSMCAPTION = 51, SM_CXSMSIZE = 52, SM_CYSMSIZE = 53,
    SM_CXMINIMIZED = 57, SM_CYMINIMIZED = 58, SM_CXMAXTRACK = 59, SM_CYMAXTRACK = 60,
    SM_CXMAXIMIZED = 61, SM_CYMAXIMIZED = 62, SM_CXDRAG = 68, SM_CYDRAG = 69, SM_CXMENUCHECK = 71,
    SM_CYMENUCHECK = 72, SM_MOUSEWHEELPRESENT = 75, SM_CXVIRTUALSCREEN = 78, SM_CYVIRTUALSCREEN = 79,
    SM_CMONITORS = 80,
};

int GetSystemMetrics(int index);
UINT GetDoubleClickTime();  // 500 ms
BOOL SetDoubleClickTime(UINT ms);

// Grows a client rectangle to the window rectangle of the style; menu TRUE
// adds one menu-bar row (SM_CYMENU).
BOOL AdjustWindowRectEx(TRect* rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL AdjustWindowRect(TRect* rect, DWORD style, BOOL menu);

// The frame of a style, for window managers that draw it: the inset of the
// client area from each edge of the window rectangle (caption included).
struct TFrameInsets {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Border = 0;        // the outer frame alone (4, 3, 1 or 0)
    int CaptionHeight = 0; // 0 without a caption
};
TFrameInsets FrameInsets(DWORD style, DWORD exStyle);

}  // namespace tamarin
