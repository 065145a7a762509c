/*
 * Measures, shows and paints a small pop-up window holding a text. A caller sizes the text with
 * CalcHintRect, moves that rectangle to its place on the screen and hands it to ActivateHint,
 * which keeps the text as the caption until Paint draws it. Measuring and painting must use the
 * same font and line-breaking flags, or the text would not fit its window.
 */
#include "host/vcl/HintWindow.h"

#include "host/gdi/Text.h"
#include "host/vcl/Application.h"

namespace tamarin {

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
    SetVisible(false);
    SetColor(Application->HintColor());
    Font()->SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.Style = WS_POPUP | WS_BORDER;
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    // For a WS_POPUP window this is the owner, not a parent: coordinates stay those of the screen.
    Params.WndParent = Application->Handle();
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& text) {
    TRect r{0, 0, maxWidth, 0};
    Canvas()->Font()->Assign(Font());
    HWND window = nullptr;
    HDC dc = GetControlDC(this, window);
    Canvas()->SetHandle(dc);
    // DT_CALCRECT draws nothing; it fits r to the wrapped text, which the margins below then
    // enlarge.
    Canvas()->TextRect(r, text, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    Canvas()->SetHandle(nullptr);
    ReleaseDC(window, dc);
    // Room for the border and a little margin.
    r.Right += 6;
    r.Bottom += 2;
    return r;
}

void THintWindow::ActivateHint(TRect rect, const std::string& text) {
    SetCaption(text);
    SetColor(Application->HintColor());
    SetBounds(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    // Shown directly, while Visible stays false from the constructor; SWP_NOACTIVATE leaves the
    // keyboard focus where it was.
    SetWindowPos(Handle(), HWND_TOPMOST, rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    FActive = true;
    // A new text in an unchanged rectangle would otherwise cause no repaint.
    Invalidate();
}

bool THintWindow::IsHintMsg(const MSG& msg) const {
    switch (msg.message) {
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
        case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_MOUSEWHEEL:
            return true;
        default: return false;
    }
}

// The mouse passes through a hint to whatever lies beneath it, so a hint
// shown over another control never takes that control's press.
void THintWindow::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_NCHITTEST) {
        Message.Result = HTTRANSPARENT;
        return;
    }
    TCustomControl::Dispatch(Message);
}

void THintWindow::ReleaseHandle() {
    FActive = false;
    DestroyHandle();
}

void THintWindow::Paint() {
    TRect r = ClientRect();
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(r);
    Canvas()->Font()->Assign(Font());
    Canvas()->Brush()->SetStyle(bsClear);
    r.Left += 2;
    r.Top += 1;
    Canvas()->TextRect(r, Caption(), DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

TAMARIN_REGISTER_CLASS(THintWindow) {}

}  // namespace tamarin
