#pragma once
// The system animation control, window class "SysAnimate32": it plays a
// silent AVI clip (host/gdi/AviClip.h) opened from a file or from the
// application's clip resources, frame by frame on a window timer (so on the
// clock service). ACM_OPEN (wParam: ignored instance; lParam: a file name,
// a resource number up to 0xFFFF, or 0 to close) answers TRUE when the clip
// opened; ACM_PLAY (wParam: repetitions, -1 endless; lParam: first frame in
// the low word, last in the high word, 0xFFFF the clip's last) plays a range,
// from = to shows one frame; ACM_STOP stops on the frame shown;
// ACM_ISPLAYING answers whether it plays.
// Styles: ACS_CENTER draws the frame centred in the window, which otherwise
// takes the clip's size on opening; ACS_TRANSPARENT leaves out the pixels
// of the colour of each frame's top-left pixel, so that what the window's
// background erase painted shows through; ACS_AUTOPLAY plays the whole clip
// endlessly as soon as it opens. Windows of other classes may take this
// class's procedure as their own (a subclass copying GetClassInfoA's
// lpfnWndProc and cbWndExtra).
#include <string>

#include "host/user/User.h"

namespace tamarin {

constexpr char ANIMATE_CLASSA[] = "SysAnimate32";

constexpr DWORD ACS_CENTER = 0x1, ACS_TRANSPARENT = 0x2, ACS_AUTOPLAY = 0x4, ACS_TIMER = 0x8;
constexpr UINT ACM_OPENA = WM_USER + 100, ACM_OPEN = ACM_OPENA, ACM_PLAY = WM_USER + 101, ACM_STOP = WM_USER + 102,
               ACM_ISPLAYING = WM_USER + 104;

// Registers the common control classes of the host (the animation control)
// for this session, once.
void InitCommonControls();

// The application's clip resources for this session, by number (1..0xFFFF):
// ACM_OPEN with that number reads these bytes. Empty bytes remove it.
void SetAviResource(int id, std::string bytes);

// The frame the control shows (-1 without a clip) and the clip's frame
// count (0 without one), for tests and tools.
int AnimateCurrentFrame(HWND hwnd);
int AnimateFrameCount(HWND hwnd);

}  // namespace tamarin
