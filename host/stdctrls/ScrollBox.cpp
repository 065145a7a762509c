/*
 * Scrolls by moving the child controls: a bar's position is the offset already taken off the
 * children's Left or Top. Mouse, timer and wheel messages reach a bar's part through Dispatch; the
 * part reports a new position by OnScroll, and BarScrolled passes it to SetPosition, which moves
 * the children with ScrollBy. Changes to children, alignment, ranges or border lead to
 * UpdateScrollBars, which decides which bars show, reserves their room in the window frame and
 * clamps the positions. FUpdatingBars keeps that method from re-entering itself through the
 * realigning it causes.
 */
#include "host/stdctrls/ScrollBox.h"

#include <algorithm>

#include "host/gdi/DeviceContext.h"
#include "host/user/Geometry.h"
#include "host/user/Input.h"
#include "host/user/Paint.h"
#include "host/user/Timers.h"

namespace tamarin {

namespace {
constexpr int BorderWidth = 2;  // the sunken edge of bsSingle

TScrollBarOrientation OrientationOf(TScrollBarKind kind) {
    return kind == sbHorizontal ? TScrollBarOrientation::Horizontal : TScrollBarOrientation::Vertical;
}
int BarThickness(TScrollBarKind kind) { return TScrollBarPart::Thickness(OrientationOf(kind)); }
}  // namespace

// ---- TControlScrollBar -------------------------------------------------------

TControlScrollBar::TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind)
    : FControl(control), FKind(kind), FPart(OrientationOf(kind)) {
    FPart.SetLineSize(FIncrement);
    FPart.SetVisible(false);
    // The part only reports where it wants to be; the scrolling itself goes through SetPosition,
    // as it does for a position set in code.
    FPart.OnScroll = [this](int position) { FControl->BarScrolled(this, position); };
    FPart.OnInvalidate = [this] { FControl->PaintScrollBars(); };
}

void TControlScrollBar::SetIncrement(int value) {
    FIncrement = std::clamp(value, 1, kMaxCoord);
    FPart.SetLineSize(FIncrement);
}

void TControlScrollBar::SetMargin(int value) {
    value = ClampSize(value);
    if (value == FMargin) return;
    FMargin = value;
    FControl->UpdateScrollBars();
}

// The length of content visible along this bar's axis, less the other bar's thickness when that
// one shows. An area 181 wide beside a vertical bar 16 thick gives a page of 165.
int TControlScrollBar::PageSize() const {
    const TRect area = FControl->BarsArea();
    if (FKind == sbHorizontal) {
        const int vertical = FControl->VertScrollBar()->FShowing ? BarThickness(sbVertical) : 0;
        return std::max(0, area.Width() - vertical);
    }
    const int horizontal = FControl->HorzScrollBar()->FShowing ? BarThickness(sbHorizontal) : 0;
    return std::max(0, area.Height() - horizontal);
}

// A range of 400 with a page of 165 ends at 235. A bar that is not showing has 0 as its only
// position, so hiding it brings the content back to its start.
int TControlScrollBar::MaxPosition() const { return FShowing ? std::max(0, FRange - PageSize()) : 0; }

void TControlScrollBar::SetPosition(int value) {
    if (FControl->Loading()) {
        // The children were stored where this position had put them.
        FPosition = ClampSize(value);
        // Not held to MaxPosition here, because UpdateScrollBars does nothing during loading; the
        // call from Loaded clamps the position later.
        return;
    }
    value = std::clamp(value, 0, MaxPosition());
    // Done before the equality test, so the part's thumb falls back into step even when the
    // clamped position is the current one.
    FPart.SetPosition(value);
    if (value == FPosition) return;
    const int old = FPosition;
    // Stored before the children move: AlignControls and CalcAutoRange both combine FPosition with
    // the children's places. Going from 0 to 30 shifts each child by -30.
    FPosition = value;
    if (FKind == sbHorizontal) FControl->ScrollBy(old - value, 0);
    else FControl->ScrollBy(0, old - value);
    FControl->PaintScrollBars();
}

void TControlScrollBar::SetRange(int value) {
    // Must be off before the update, or CalcAutoRange would overwrite the range just given.
    FControl->FAutoScroll = false;
    FRange = ClampSize(value);
    FControl->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    FControl->UpdateScrollBars();
}

// A computed range is not stored; reading it back would go through SetRange and turn AutoScroll
// off.
bool TControlScrollBar::IsRangeStored() const { return !FControl->AutoScroll(); }

TPersistent* TControlScrollBar::GetOwner() const { return FControl; }

void TControlScrollBar::Assign(TPersistent* Source) {
    auto* other = dynamic_cast<TControlScrollBar*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    SetIncrement(other->FIncrement);
    SetMargin(other->FMargin);
    SetTracking(other->FTracking);
    SetVisible(other->FVisible);
    // SetRange would switch this control's AutoScroll off, so a range the source computed is not
    // copied. The position comes last because it is clamped to the range and visibility set before
    // it.
    if (!other->FControl->AutoScroll()) SetRange(other->FRange);
    SetPosition(other->FPosition);
}

// ---- TScrollingWinControl ---------------------------------------------------

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner),
      FHorzScrollBar(std::make_unique<TControlScrollBar>(this, sbHorizontal)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(this, sbVertical)) {}

// Members are destroyed before the base destructor runs, so children left to TWinControl would
// realign through AlignControls with the bars already gone.
TScrollingWinControl::~TScrollingWinControl() {
    // The children go while the bars still exist: their removal realigns.
    BeginDestroy();
    while (ControlCount() > 0) delete Controls(ControlCount() - 1);
    // A repeat timer can be pending only while a bar is tracked, and it belongs to the window
    // handle.
    if (FTrackingBar && HandleAllocated()) KillTimer(Handle(), TScrollBarPart::RepeatTimerId);
    FTrackingBar = nullptr;
}

void TScrollingWinControl::SetAutoScroll(bool value) {
    if (value == FAutoScroll) return;
    FAutoScroll = value;
    UpdateScrollBars();
}

void TScrollingWinControl::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Style |= WS_CLIPCHILDREN;
    if (HasBorder()) Params.ExStyle |= WS_EX_CLIENTEDGE;
}

// The window's rectangle inside the border, in window coordinates, with the bars still included.
// The max keeps a window narrower than its border from giving a negative size.
TRect TScrollingWinControl::BarsArea() const {
    const int b = HasBorder() ? BorderWidth : 0;
    return {b, b, std::max(b, Width() - b), std::max(b, Height() - b)};
}

// Adding the position turns a child's place back into content coordinates: at position 30, a child
// with Left 170 and Width 50 reaches 30 + 170 + 50 = 250, the same as before scrolling.
void TScrollingWinControl::CalcAutoRange() {
    // Wide sums: the aligned children add up, one size per child.
    const std::int64_t hpos = FHorzScrollBar->FPosition, vpos = FVertScrollBar->FPosition;
    std::int64_t right = 0, bottom = 0, alignedRight = 0, alignedBottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible()) continue;
        // Edges that follow the box's own size are left out, or the range would chase that size:
        // alTop counts for the height only, alRight adds just its width, and alClient counts for
        // neither.
        const TAlign a = c->Align();
        if (a == alNone || a == alLeft) right = std::max(right, hpos + c->Left() + c->Width());
        else if (a == alRight) alignedRight += c->Width();
        if (a == alNone || a == alTop) bottom = std::max(bottom, vpos + c->Top() + c->Height());
        else if (a == alBottom) alignedBottom += c->Height();
    }
    FHorzScrollBar->FRange = ClampSize(right + alignedRight + FHorzScrollBar->FMargin);
    FVertScrollBar->FRange = ClampSize(bottom + alignedBottom + FVertScrollBar->FMargin);
}

void TScrollingWinControl::UpdateScrollBars() {
    // Clamping a position or changing the frame can realign the children, and AlignControls calls
    // back into this method.
    if (FUpdatingBars || Loading() || Destroying()) return;
    FUpdatingBars = true;
    try {
        if (FAutoScroll) CalcAutoRange();
        TControlScrollBar& h = *FHorzScrollBar;
        TControlScrollBar& v = *FVertScrollBar;
        const TRect area = BarsArea();
        const int vw = BarThickness(sbVertical), hh = BarThickness(sbHorizontal);
        bool needH = h.FVisible && h.FRange > area.Width();
        bool needV = v.FVisible && v.FRange > area.Height();
        // One bar takes room from the other's page.
        if (needH && !needV) needV = v.FVisible && v.FRange > area.Height() - hh;
        // With an area of 181 by 37, bars 16 thick and a range of 170 by 60, only the vertical bar
        // is needed at first; it leaves 165 of width, so the horizontal one becomes necessary too.
        if (needV && !needH) needH = h.FVisible && h.FRange > area.Width() - vw;
        const bool changed = needH != h.FShowing || needV != v.FShowing;
        h.FShowing = needH;
        v.FShowing = needV;
        // The frame change makes the window ask for its client area again through WM_NCCALCSIZE,
        // whose handler reads FShowing; both flags must be set by now.
        if (changed && HandleAllocated())
            SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The parts get their new range and page before a clamped position is handed to them by
        // SetPosition.
        LayoutBars();
        // A position that no longer fits is clamped, and the children follow.
        for (TControlScrollBar* bar : {&h, &v})
            if (bar->FPosition > bar->MaxPosition()) bar->SetPosition(bar->MaxPosition());
        LayoutBars();
    } catch (...) {
        // Left set, the flag would turn all later updates into no-ops.
        FUpdatingBars = false;
        throw;
    }
    FUpdatingBars = false;
    PaintScrollBars();
}

// Copies the state of both bars into their parts. Each bar gives up the corner when the other
// shows, so the two never overlap.
void TScrollingWinControl::LayoutBars() {
    TControlScrollBar& h = *FHorzScrollBar;
    TControlScrollBar& v = *FVertScrollBar;
    const TRect area = BarsArea();
    const int vw = BarThickness(sbVertical), hh = BarThickness(sbHorizontal);
    v.FPart.SetBounds({area.Right - vw, area.Top, area.Right, area.Bottom - (h.FShowing ? hh : 0)});
    h.FPart.SetBounds({area.Left, area.Bottom - hh, area.Right - (v.FShowing ? vw : 0), area.Bottom});
    for (TControlScrollBar* bar : {&h, &v}) {
        bar->FPart.SetVisible(bar->FShowing);
        bar->FPart.SetParams(bar->FRange, bar->PageSize());
        bar->FPart.SetPosition(bar->FPosition);
    }
}

void TScrollingWinControl::PaintScrollBars() {
    if (!HandleAllocated() || !IsWindowVisible(Handle())) return;
    if (!FHorzScrollBar->FShowing && !FVertScrollBar->FShowing) return;
    // The bars lie outside the client area, so they need the window's device context, whose origin
    // matches the coordinates of BarsArea.
    HDC dc = GetWindowDC(Handle());
    if (!dc) return;
    TCanvas canvas;
    canvas.SetHandle(dc);
    FHorzScrollBar->FPart.Paint(&canvas);
    FVertScrollBar->FPart.Paint(&canvas);
    // The square where the bars meet belongs to neither part and is filled here.
    if (FHorzScrollBar->FShowing && FVertScrollBar->FShowing) {
        const TRect& hb = FHorzScrollBar->FPart.Bounds();
        const TRect& vb = FVertScrollBar->FPart.Bounds();
        canvas.Brush()->SetColor(clBtnFace);
        canvas.FillRect({vb.Left, hb.Top, vb.Right, hb.Bottom});
    }
    // The canvas lets go of the context before it is released, as the canvas itself lives on to
    // the end of the method.
    canvas.SetHandle(nullptr);
    ReleaseDC(Handle(), dc);
}

void TScrollingWinControl::ScrollBy(int DeltaX, int DeltaY) {
    if (DeltaX == 0 && DeltaY == 0) return;
    // Alignment waits until the whole set has moved; otherwise a realign in mid-loop would see
    // some children at the old offset and some at the new one. Both ways out must call EnableAlign
    // to balance this.
    DisableAlign();
    try {
        std::vector<TControl*> children;
        // The loop runs over a copy, so it does not depend on the control list staying unchanged
        // during SetBounds.
        for (int i = 0; i < ControlCount(); ++i) children.push_back(Controls(i));
        for (TControl* c : children) c->SetBounds(c->Left() + DeltaX, c->Top() + DeltaY, c->Width(), c->Height());
    } catch (...) {
        EnableAlign();
        throw;
    }
    EnableAlign();
    Invalidate();
}

void TScrollingWinControl::ScrollInView(TControl* AControl) {
    if (!AControl || !ContainsControl(AControl) || Loading()) return;
    TRect r = AControl->BoundsRect();
    // The bounds of a deeper descendant are relative to its own parent, so they are carried over
    // to this client area by way of the screen.
    if (AControl->Parent() != this) {
        const TPoint screen = AControl->Parent()->ClientToScreen({r.Left, r.Top});
        const TPoint here = ScreenToClient(screen);
        r = {here.x, here.y, here.x + AControl->Width(), here.y + AControl->Height()};
    }
    // Scrolls one axis by the least amount needed. With a page of 165 and no margin, a control at
    // 200..250 moves the position by 85 and ends at the far edge; one at 200..400 is too long, so
    // last becomes 365 and the move is 200, putting its start at 0. SetPosition clamps the
    // outcome.
    auto bring = [](TControlScrollBar& bar, int first, int last) {
        first -= bar.Margin();
        last += bar.Margin();
        const int page = bar.PageSize();
        if (first < 0) bar.SetPosition(bar.Position() + first);
        else if (last > page) {
            if (last - first > page) last = first + page;  // too big: its start wins
            bar.SetPosition(bar.Position() + last - page);
        }
    };
    bring(*FHorzScrollBar, r.Left, r.Right);
    bring(*FVertScrollBar, r.Top, r.Bottom);
}

void TScrollingWinControl::AlignControls(TControl* AControl, TRect& rect) {
    // Aligned children fill the content, which scrolls with the others.
    rect = RectOffset(rect, -FHorzScrollBar->FPosition, -FVertScrollBar->FPosition);
    TWinControl::AlignControls(AControl, rect);
    // Alignment may have changed how far the children reach. When the bars' own update caused it,
    // FUpdatingBars makes this call return at once.
    UpdateScrollBars();
}

void TScrollingWinControl::Loaded() {
    TWinControl::Loaded();
    // Comes after the inherited call, because the update is skipped while Loading() holds.
    UpdateScrollBars();
}

// ---- mouse on the bars -------------------------------------------------------

TPoint TScrollingWinControl::WindowPointOfScreen(TPoint screen) const {
    // Measured from the window's outer corner, border included, which is the system the bars'
    // bounds use.
    TRect wr;
    GetWindowRect(const_cast<TScrollingWinControl*>(this)->Handle(), &wr);
    return {screen.x - wr.Left, screen.y - wr.Top};
}

TPoint TScrollingWinControl::WindowPointOfClient(TPoint client) const {
    return WindowPointOfScreen(ClientToScreen(client));
}

TControlScrollBar* TScrollingWinControl::BarAt(TPoint p) const {
    for (TControlScrollBar* bar : {FHorzScrollBar.get(), FVertScrollBar.get()})
        if (bar->FShowing && RectContains(bar->FPart.Bounds(), p)) return bar;
    return nullptr;
}

// Tracking lasts only if the part took the press and still tracks after it; otherwise the pointer
// is cleared and no capture is taken.
void TScrollingWinControl::BeginTrack(TControlScrollBar* bar, TPoint p) {
    FTrackingBar = bar;
    bar->FPart.SetTrackThumb(bar->FTracking);
    if (!bar->FPart.MouseDown(p, Handle()) || !bar->FPart.Tracking()) {
        FTrackingBar = nullptr;
        return;
    }
    // With the capture, moves and the release arrive as client messages wherever the pointer is,
    // hence the WindowPointOfClient conversions in Dispatch.
    SetMouseCapture(true);
}

void TScrollingWinControl::EndTrack(TPoint p) {
    TControlScrollBar* bar = FTrackingBar;
    if (!bar) return;
    // Cleared before the capture is given up: that sends WM_CAPTURECHANGED, which leads back here
    // and must find nothing to end.
    FTrackingBar = nullptr;
    bar->FPart.MouseUp(p);  // a thumb held without Tracking scrolls now
    if (MouseCapture()) SetMouseCapture(false);
}

void TScrollingWinControl::BarScrolled(TControlScrollBar* bar, int position) {
    bar->SetPosition(position);
}

void TScrollingWinControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_NCCALCSIZE: {
            TWinControl::Dispatch(Message);
            // The message's parameter points to a rectangle or to a structure that begins with
            // one, so the cast serves both forms. The inherited call has already dealt with it;
            // the bars then take their room from the right and the bottom, never past the opposite
            // edge.
            auto* r = reinterpret_cast<TRect*>(Message.LParam);
            if (!r) return;
            if (FVertScrollBar->FShowing) r->Right = std::max(r->Left, r->Right - BarThickness(sbVertical));
            if (FHorzScrollBar->FShowing) r->Bottom = std::max(r->Top, r->Bottom - BarThickness(sbHorizontal));
            return;
        }
        case WM_NCPAINT:
        case WM_PAINT:
            // Without a border the window layer sees no frame to paint, so
            // the bars are drawn after the client area as well.
            TWinControl::Dispatch(Message);
            PaintScrollBars();
            return;
        case WM_NCHITTEST:
            if (TControlScrollBar* bar = BarAt(WindowPointOfScreen({MsgX(Message), MsgY(Message)}))) {
                // This code makes the later button press arrive as a non-client message that the
                // next cases recognise.
                Message.Result = bar->Kind() == sbHorizontal ? HTHSCROLL : HTVSCROLL;
                return;
            }
            break;
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
            if (Message.WParam == HTHSCROLL || Message.WParam == HTVSCROLL) {
                const TPoint p = WindowPointOfScreen({MsgX(Message), MsgY(Message)});
                if (TControlScrollBar* bar = BarAt(p)) BeginTrack(bar, p);
                // A press on a bar is used up here, even when BarAt finds none at the point.
                return;
            }
            break;
        case WM_MOUSEMOVE:
            if (FTrackingBar) {
                FTrackingBar->FPart.MouseMove(WindowPointOfClient({MsgX(Message), MsgY(Message)}));
                return;
            }
            break;
        case WM_LBUTTONUP:
            if (FTrackingBar) {
                EndTrack(WindowPointOfClient({MsgX(Message), MsgY(Message)}));
                return;
            }
            break;
        case WM_TIMER:
            if (Message.WParam == TScrollBarPart::RepeatTimerId) {
                // A tick that arrives after tracking has ended stops the timer.
                if (FTrackingBar) FTrackingBar->FPart.Timer();
                else KillTimer(Handle(), TScrollBarPart::RepeatTimerId);
                return;
            }
            break;
        case WM_CANCELMODE:
        case WM_CAPTURECHANGED:
            // The point lies outside both bars, as their bounds never start below 0. The message
            // still goes on to the inherited handler.
            if (FTrackingBar) EndTrack({-1, -1});
            break;
        case WM_MOUSEWHEEL: {
            // The wheel drives the vertical bar when it shows, else the horizontal one; with
            // neither, the message is passed on.
            TControlScrollBar* bar = FVertScrollBar->FShowing   ? FVertScrollBar.get()
                                     : FHorzScrollBar->FShowing ? FHorzScrollBar.get()
                                                                : nullptr;
            if (bar) {
                bar->FPart.Wheel(GET_WHEEL_DELTA_WPARAM(Message.WParam));
                Message.Result = 1;
                return;
            }
            break;
        }
        case CM_FOCUSCHANGED: {
            auto* focused = reinterpret_cast<TControl*>(Message.LParam);
            // Moving the focus to a control that is scrolled out of view brings it in, but only
            // with AutoScroll on.
            if (FAutoScroll && focused && ContainsControl(focused)) ScrollInView(focused);
            break;
        }
        case CM_CONTROLCHANGE: UpdateScrollBars(); break;
        default: break;
    }
    TWinControl::Dispatch(Message);
}

// ---- TScrollBox ---------------------------------------------------------------

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
    // There are just two styles here, so any other value counts as bsSingle.
    if (value != bsNone) value = bsSingle;
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    // The edge is a window style chosen in CreateParams, so an existing window has to be made
    // anew. BarsArea shrinks or grows with the border, which is why the bars are updated
    // afterwards.
    if (HandleAllocated()) RecreateWnd();
    UpdateScrollBars();
}

TAMARIN_REGISTER_CLASS(TControlScrollBar) {
    published.add("Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement).Default(8);
    published.add("Margin", &TControlScrollBar::Margin, &TControlScrollBar::SetMargin).Default(0);
    published.add("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition).Default(0);
    published.add("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange)
        .Default(0)
        .Stored(&TControlScrollBar::IsRangeStored);
    published.add("Tracking", &TControlScrollBar::Tracking, &TControlScrollBar::SetTracking).Default(false);
    published.add("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible).Default(true);
}

TAMARIN_REGISTER_CLASS(TScrollingWinControl) {}

TAMARIN_REGISTER_CLASS(TScrollBox) {
    // The bars have no setter: the box creates both in its constructor, and they are changed
    // through their own properties.
    published.add("HorzScrollBar", &TScrollBox::HorzScrollBar);
    published.add("VertScrollBar", &TScrollBox::VertScrollBar);
    published.promote("Align");
    published.add("AutoScroll", &TScrollBox::AutoScroll, &TScrollBox::SetAutoScroll).Default(true);
    published.add("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle).Default(bsSingle);
    published.promote({"Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor", "ParentCtl3D",
                       "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible",
                       "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                       "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDrag"});
}

}  // namespace tamarin
