/*
 * Shows a hint in a bordered popup that sizes itself to its caption. ActivateHint sets the
 * caption, fits the rectangle to the screen and leaves the showing to the base class, while
 * Dispatch measures the text when the caption changes and Paint draws it. Both copy the window's
 * font to the canvas first, so that measuring and drawing use the same one.
 */
#include "controls/KELHintWindow.h"

#include <algorithm>

#include "host/gdi/Edges.h"
#include "host/gdi/Text.h"
#include "host/user/Paint.h"
#include "host/vcl/Screen.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELHintWindow) { published.add("About", &TKELHintWindow::About); }

namespace {
constexpr TColor kPaleYellow = TColor(0x80FFFF);
// The application's own messages that end a hint: activation, deactivation,
// its key-down and system-command forwards.
constexpr UINT kAppActivate = 0xB000, kAppDeactivate = 0xB001, kAppKeyDown = 0xB016, kAppSysCommand = 0xB017;
}  // namespace

TKELHintWindow::TKELHintWindow(TComponent* AOwner)
    : THintWindow(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {
    SetColor(kPaleYellow);
    // The system's status-bar font is not known here: the standard 8 points.
    Font()->SetSize(8);
    Canvas()->Font()->Assign(Font());
    Canvas()->Brush()->SetStyle(bsClear);
}

TKELHintWindow::~TKELHintWindow() { BeginDestroy(); }

void TKELHintWindow::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    // Assigned, not added: the style bits the inherited call chose are dropped, while the class
    // style and extended style below keep theirs.
    Params.Style = WS_POPUP | WS_BORDER;
    Params.WindowClass.style |= CS_SAVEBITS;
    Params.ExStyle |= WS_EX_TOOLWINDOW;
}

void TKELHintWindow::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_NCPAINT: {
            // The edge lies outside the client area, so it needs the window's DC. Returning
            // without the inherited call keeps the default border from being drawn as well.
            HDC dc = GetWindowDC(Handle());
            TRect r{0, 0, Width(), Height()};
            DrawEdge(dc, &r, BDR_RAISEDOUTER, BF_RECT);
            ReleaseDC(Handle(), dc);
            Message.Result = 0;
            return;
        }
        case CM_TEXTCHANGED:
            inherited::Dispatch(Message);
            Canvas()->Font()->Assign(Font());
            // A text 50 wide and 13 high gives a window of 56 by 17; Paint starts the text 2 in
            // from the left and top.
            SetWidth(Canvas()->TextWidth(Caption()) + 6);
            SetHeight(Canvas()->TextHeight(Caption()) + 4);
            return;
        default: inherited::Dispatch(Message);
    }
}

void TKELHintWindow::Paint() {
    TRect r = ClientRect();
    r.Left += 2;
    r.Top += 2;
    Canvas()->Font()->Assign(Font());
    Canvas()->Font()->SetColor(clInfoText);
    Canvas()->Brush()->SetStyle(bsClear);
    Canvas()->TextRect(r, Caption(), DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}

void TKELHintWindow::ActivateHint(TRect rect, const std::string& text) {
    SetCaption(text);
    rect.Bottom += 4;
    const int w = rect.Width(), h = rect.Height();
    const int screenWidth = Screen->Width(), screenHeight = Screen->Height();
    if (rect.Top + h > screenHeight) rect.Top = screenHeight - h;
    if (rect.Left + w > screenWidth) rect.Left = screenWidth - w;
    // Comes after the right and bottom fit. On a screen 800 wide, a hint 100 wide at 750 moves to
    // 700; one 900 wide would land at -100, and is put at 0 so that its beginning shows.
    rect.Left = std::max(rect.Left, 0);
    rect.Top = std::max(rect.Top, 0);
    inherited::ActivateHint(Bounds(rect.Left, rect.Top, w, h), text);
}

bool TKELHintWindow::IsHintMsg(const MSG& msg) const {
    const UINT m = msg.message;
    // The strict comparison leaves out WM_MOUSEMOVE, so moving within a client area keeps the
    // hint, while WM_NCMOUSEMOVE ends it.
    return (m >= WM_KEYFIRST && m <= 0x108) || m == kAppActivate || m == kAppDeactivate || m == kAppKeyDown ||
           m == kAppSysCommand || m == WM_COMMAND || (m > WM_MOUSEMOVE && m <= 0x20A) || m == WM_NCMOUSEMOVE;
}

}  // namespace tamarin
