/*
 * Ties a control object to its window: it makes the window on demand, routes the window's messages
 * into the class and keeps the object's fields in step with it. Messages enter at MainWndProc,
 * pass WndProc, which diverts mouse messages to windowless children, and reach Dispatch, which
 * falls back on DefaultHandler and the window's class procedure. A map leads from a window back to
 * its control. Children stand in two lists, windowless and windowed, from which layout, painting,
 * hit testing and notifications work; a third list holds the tab order.
 */
#include "host/vcl/WinControl.h"

#include <algorithm>
#include <unordered_map>

#include "host/gdi/DeviceContext.h"
#include "host/gdi/Shapes.h"
#include "host/user/Input.h"
#include "host/user/Paint.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"
#include "host/vcl/Screen.h"

namespace tamarin {

namespace {

// An entry is made by the window's first message in MainWndProc and goes with WM_NCDESTROY, so the
// map covers windows that exist now. The static inside the function is built on first use.
std::unordered_map<HWND, TWinControl*>& HandleMap() {
    static std::unordered_map<HWND, TWinControl*> map;
    return map;
}

template <class T>
void EraseFrom(std::vector<T*>& list, const void* item) {
    // Items are compared by address and not dereferenced. An item that is not in the list leaves
    // it unchanged.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

TWinControl* FindControl(HWND hwnd) {
    if (!hwnd) return nullptr;
    auto it = HandleMap().find(hwnd);
    return it == HandleMap().end() ? nullptr : it->second;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
    FWindowed = true;
    // The procedure captures this and is handed to the window on creation, so it has to outlive
    // the window; the destructor frees it last for that reason.
    FObjectInstance = MakeProcInstance([this](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
        TMessage m;
        m.Msg = msg;
        m.WParam = w;
        m.LParam = l;
        MainWndProc(h, m);
        return m.Result;
    });
}

TWinControl::~TWinControl() {
    // Marking the object first makes MainWndProc send the window's remaining messages, except
    // WM_NCDESTROY, straight to DefaultHandler, so no handler runs on a half-destroyed control.
    BeginDestroy();
    DestroyHandle();
    // A windowed control frees the controls it holds, as the owner would.
    while (ControlCount() > 0) delete Controls(ControlCount() - 1);
    // Takes the object out of the parent's lists. A parent that is deleting its children in the
    // loop above relies on this for its count to go down.
    if (Parent()) Parent()->RemoveControl(this);
    FreeObjectInstance(FObjectInstance);
}

// ---- the window ------------------------------------------------------------

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    if (FHandle) return;
    // Without this a late use of Handle() would make a new window for an object that is going
    // away.
    if (Destroying()) throw EInvalidOperation("Control '" + Name() + "' is being destroyed and has no window");
    if (Parent()) {
        Parent()->HandleNeeded();  // makes this window too, as a child
        // If the parent had no window, making it ran CreateChildHandles, which already made this
        // one; going on would make a second. If the parent had one, its call returned at once and
        // the window is made below.
        if (FHandle) return;
    }
    CreateWnd();
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.Caption = FText;
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    // A container does not paint over its child windows, and dialog navigation may go into it.
    if (FControlStyle.Contains(csAcceptsControls)) {
        Params.Style |= WS_CLIPCHILDREN;
        Params.ExStyle |= WS_EX_CONTROLPARENT;
    }
    // A disabled window gets no mouse input, so in the designer the window stays enabled whatever
    // the property says.
    if (!Designing() && !Enabled()) Params.Style |= WS_DISABLED;
    if (FTabStop) Params.Style |= WS_TABSTOP;
    if (Visible()) Params.Style |= WS_VISIBLE;
    Params.X = Left();
    Params.Y = Top();
    Params.Width = Width();
    Params.Height = Height();
    // Handle() makes the parent's window if it is missing, so calling this can create windows.
    // CurrentStyle checks for that before it calls.
    if (Parent()) Params.WndParent = Parent()->Handle();
    Params.WindowClass = WNDCLASSA{};
    Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    // The class gets the plain default procedure, while the object's own is set for the single
    // window. DefaultHandler depends on the two being different.
    Params.WindowClass.lpfnWndProc = DefWindowProcA;
    Params.WindowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    Params.WinClassName = ClassName();
}

DWORD TWinControl::CurrentStyle() {
    TCreateParams p;
    // The parent window is not needed for the style bits.
    TWinControl* parent = Parent();
    // Asking CreateParams now would create the parent's window, so a bare child style is returned
    // in its place; the other bits appear once the parent has a window.
    if (parent && !parent->HandleAllocated()) {
        p.Style = WS_CHILD;
        return p.Style;
    }
    CreateParams(p);
    return p.Style;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    WNDCLASSA existing;
    // The class is registered by the first control that uses its name; later ones find it and skip
    // this.
    if (!GetClassInfoA(nullptr, params.WinClassName.c_str(), &existing)) {
        params.WindowClass.lpszClassName = params.WinClassName.c_str();
        if (!RegisterClassA(&params.WindowClass))
            throw EOutOfResources("Cannot register the window class " + params.WinClassName);
    }
    // The flag stands while the window sends its creation messages and is taken off on both ways
    // out, so a failed creation does not leave it set.
    FControlState.Include(csCreating);
    try {
        CreateWindowHandle(params);
    } catch (...) {
        FControlState.Exclude(csCreating);
        throw;
    }
    FControlState.Exclude(csCreating);
    if (!FHandle) throw EOutOfResources("Error creating window for " + ClassName());
    // The child windows need this window as their parent, so they come after it exists.
    CreateChildHandles();
    // Setting the text sends WM_SETTEXT and with it CM_TEXTCHANGED, so it is done only when the
    // window does not already hold the caption.
    if (!FText.empty() && GetWindowText(FHandle) != FText) SetWindowTextA(FHandle, FText.c_str());
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
    TCreateWindowParams p;
    p.ExStyle = Params.ExStyle;
    p.ClassName = Params.WinClassName;
    p.WindowName = Params.Caption;
    p.Style = Params.Style;
    p.X = Params.X;
    p.Y = Params.Y;
    p.Width = Params.Width;
    p.Height = Params.Height;
    p.Parent = Params.WndParent;
    p.Param = Params.Param;
    p.Proc = FObjectInstance;
    HWND h = CreateWindowFromParams(p);
    // Usually a repetition, because MainWndProc stores the handle with the first message during
    // creation. The map entry is made there, not here.
    if (h) FHandle = h;
}

void TWinControl::CreateChildHandles() {
    // A copy, so that the loop stays valid if making a window changes the list of children.
    std::vector<TWinControl*> children = FWinControls;
    for (TWinControl* c : children) c->HandleNeeded();
}

void TWinControl::DestroyWnd() {
    if (FHandle) DestroyWindow(FHandle);
}

void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    FDestroyingHandle = true;
    FControlState.Include(csDestroyingHandle);
    DestroyWnd();
    FControlState.Exclude(csDestroyingHandle);
    FDestroyingHandle = false;
    // The window layer destroyed the child windows with this one.
    if (FHandle) {
        // WM_NCDESTROY normally has cleared both already; this covers a handle that is still set
        // after DestroyWnd.
        HandleMap().erase(FHandle);
        FHandle = nullptr;
    }
}

void TWinControl::RecreateWnd() {
    if (!FHandle) return;
    // Read before the window goes, because destroying it loses the focus. The focus is given back
    // only if the control can still take it.
    const bool focused = Focused();
    DestroyHandle();
    HandleNeeded();
    if (focused && CanFocus()) ::tamarin::SetFocus(FHandle);
}

void TWinControl::MainWndProc(HWND hwnd, TMessage& m) {
    // The first message arrives while the window is still being created, before the creating call
    // has returned a handle. Storing it here lets handlers of the creation messages use FHandle
    // and FindControl.
    if (!FHandle) {
        FHandle = hwnd;
        HandleMap()[hwnd] = this;
    }
    // Exceptions from handlers end here and go to the application, so they do not travel through
    // the window layer that called.
    try {
        if (Destroying() && m.Msg != WM_NCDESTROY) DefaultHandler(m);
        else WndProc(m);
    } catch (...) {
        Application->HandleException(this);
    }
    // WM_NCDESTROY is the last message of a window, so the link is cut after it was handled, and
    // also when its handler threw. The comparison leaves a different, newer window alone.
    if (m.Msg == WM_NCDESTROY && FHandle == hwnd) {
        HandleMap().erase(hwnd);
        FHandle = nullptr;
    }
}

void TWinControl::DefaultHandler(TMessage& Message) {
    if (!FHandle) {
        TControl::DefaultHandler(Message);
        return;
    }
    // The class procedure is called, not the window's current one: that is this object's own, and
    // calling it would lead back here without end. It is looked up once and kept.
    if (!FDefWndProc) FDefWndProc = GetClassProc(FHandle);
    Message.Result = CallWindowProcA(FDefWndProc, FHandle, Message.Msg, Message.WParam, Message.LParam);
}

// ---- children --------------------------------------------------------------

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    const std::size_t n = FControls.size();
    // Windowless controls come first, then the windowed ones. With 3 windowless and 2 windowed
    // children, index 3 is the first windowed one.
    return std::size_t(index) < n ? FControls[std::size_t(index)] : FWinControls[std::size_t(index) - n];
}

void TWinControl::InsertControl(TControl* AControl) {
    if (!AControl || AControl->FParent == this) return;
    // Set before the window work below, because HandleNeeded and CreateParams look for the
    // parent's window through it.
    AControl->FParent = this;
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        FWinControls.push_back(w);
        // The current size of the list as position puts the newcomer last in the tab order.
        w->UpdateTabOrder(int(FTabList.size()));
        // A parent with a window takes over the child's window or makes one at once. Otherwise a
        // window the child still has is destroyed, to be made again later under this parent.
        if (FHandle && !Loading()) {
            if (w->HandleAllocated()) ::tamarin::SetParent(w->FHandle, FHandle);
            else w->HandleNeeded();
        } else if (w->HandleAllocated()) {
            w->DestroyHandle();
        }
    } else {
        FControls.push_back(AControl);
    }
    AControl->Perform(CM_PARENTCOLORCHANGED, 0, 0);
    AControl->Perform(CM_PARENTFONTCHANGED, 0, 0);
    AControl->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
    AControl->Perform(CM_PARENTCTL3DCHANGED, 0, 0);
    AControl->InvalidateControlArea();
    // While either side is loading, layout waits; Loaded does it for the whole control at the end.
    if (!Loading() && !AControl->Loading()) AlignControl(AControl);
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), TRUE);
}

void TWinControl::RemoveControl(TControl* AControl) {
    if (!AControl || AControl->FParent != this) return;
    if (TCustomForm* form = GetParentForm(this)) form->ControlRemoved(AControl);
    // The mouse capture is released when it lies with the control or with something inside it, so
    // that mouse messages do not keep going to a control that has left.
    if (GetCaptureControl() && (GetCaptureControl() == AControl ||
                                (AControl->IsWindowed() &&
                                 static_cast<TWinControl*>(AControl)->ContainsControl(GetCaptureControl()))))
        SetCaptureControl(nullptr);
    AControl->InvalidateControlArea();
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        // The window cannot outlive its parent's: destroy it; it is made
        // again under the new parent when needed.
        if (!w->Destroying()) w->DestroyHandle();
        // A windowed control stands in two lists and has to leave both, or the tab order would
        // keep a pointer to it.
        EraseFrom(FWinControls, w);
        EraseFrom(FTabList, w);
    } else {
        EraseFrom(FControls, AControl);
    }
    AControl->FParent = nullptr;
    // A parent that is itself being destroyed neither announces the change nor lays out its
    // remaining children.
    if (!Destroying()) {
        Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), FALSE);
        Realign();
    }
}

bool TWinControl::ContainsControl(TControl* control) const {
    // The walk starts at the control's parent, so a control does not contain itself, and null is
    // contained nowhere.
    for (TControl* c = control ? control->Parent() : nullptr; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

void TWinControl::ChangeZOrder(TControl* control, bool toFront) {
    // The end of a list is the front: PaintControls draws it last and ControlAtPos asks it first.
    // The move stays within one list, so a windowless control cannot come in front of a windowed
    // one.
    auto move = [&](auto& list) {
        auto it = std::find(list.begin(), list.end(), control);
        if (it == list.end()) return;
        auto item = *it;
        list.erase(it);
        if (toFront) list.push_back(item);
        else list.insert(list.begin(), item);
    };
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        move(FWinControls);
        if (w->HandleAllocated())
            SetWindowPos(w->FHandle, toFront ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    } else {
        move(FControls);
    }
    control->Invalidate();
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) const {
    auto hit = [&](TControl* c) {
        // The test message carries the point relative to the child, so a child at 30, 40 asked
        // about 35, 50 sees 5, 10 and may refuse it by answering 0.
        return c->Visible() && (allowDisabled || c->Enabled()) && RectContains(c->BoundsRect(), pos) &&
               c->Perform(CM_HITTEST, 0, PointToLParam({pos.x - c->Left(), pos.y - c->Top()})) != 0;
    };
    // Windowed children are asked first, because their windows lie over the windowless ones, which
    // are painted on this control's own surface. Both lists are read from the end, the frontmost
    // first.
    if (allowWinControls)
        for (auto it = FWinControls.rbegin(); it != FWinControls.rend(); ++it)
            if (hit(*it)) return *it;
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if (hit(*it)) return *it;
    return nullptr;
}

void TWinControl::SetParent(TWinControl* AParent) {
    TControl::SetParent(AParent);
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        // Children that have another owner are left out, even though they sit in this control.
        if (c->Owner() == root) proc(c);
    }
}

bool TWinControl::AcceptsChildComponent(const TComponent& child) const {
    if (dynamic_cast<const TControl*>(&child)) return ControlStyle().Contains(csAcceptsControls);
    return TControl::AcceptsChildComponent(child);
}

void TWinControl::Loaded() {
    // The changes below were held back while loading: the Ctl3D message is ignored then and
    // AlignControl returns at once, so both are made up for here.
    TControl::Loaded();
    if (FParentCtl3D) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
    Realign();
}

bool TWinControl::Showing() const {
    if (!Visible()) return false;
    // At the top of the parent chain the real window decides; below it a control shows if it and
    // its parents are visible.
    if (!Parent()) return FHandle && IsWindowVisible(FHandle);
    return Parent()->Showing();
}

void TWinControl::VisibleChanged() {
    if (!FHandle) return;
    // A child is shown without being activated; a control without a parent is activated as it
    // shows.
    if (Visible()) ShowWindow(FHandle, Parent() ? SW_SHOWNA : SW_SHOW);
    else ShowWindow(FHandle, SW_HIDE);
}

void TWinControl::SetEnabled(bool value) {
    if (value == Enabled()) return;
    TControl::SetEnabled(value);
    if (FHandle) EnableWindow(FHandle, value);
}

void TWinControl::Broadcast(TMessage& Message) {
    for (int i = 0; i < ControlCount(); ++i) {
        Controls(i)->WndProc(Message);
        // The first child that answers with a result other than 0 ends the round; the rest do not
        // hear the message. NotifyControls, in contrast, goes through them all.
        if (Message.Result != 0) return;
    }
}

void TWinControl::NotifyControls(UINT msg) {
    TMessage m;
    m.Msg = msg;
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->WndProc(m);
}

// ---- layout ----------------------------------------------------------------

TRect TWinControl::ClientRect() const {
    if (FHandle) return ::tamarin::ClientRect(FHandle);
    return TControl::ClientRect();
}

TPoint TWinControl::ClientOrigin() const {
    if (FHandle) {
        TPoint p{0, 0};
        ::tamarin::ClientToScreen(FHandle, &p);
        return p;
    }
    return TControl::ClientOrigin();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    KeepBoundsInRange(ALeft, ATop, AWidth, AHeight);
    if (ALeft == Left() && ATop == Top() && AWidth == Width() && AHeight == Height()) return;
    // With a window the fields are not written here: the window is moved and its messages set them
    // through UpdateBounds. Without one, the rest of the method does the work of those messages.
    if (FHandle) {
        // The window reports its new place: WM_WINDOWPOSCHANGED (bounds
        // fields), WM_MOVE and WM_SIZE (realign, Resize).
        SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        RequestAlign();
        return;
    }
    const bool sized = AWidth != Width() || AHeight != Height();
    // Invalidated before and after the fields change, so that both the old and the new place are
    // repainted.
    InvalidateControlArea();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    InvalidateControlArea();
    RequestAlign();
    if (sized) {
        // Children are laid out before Resize, so its handler finds them in their new places.
        Realign();
        if (!Loading()) Resize();
    }
}

void TWinControl::SetClientSize(int width, int height) {
    // The frame is what the window has beyond its client area.
    const TRect client = ClientRect();
    // With a width of 300, a client width of 292 and a wish for 400, the frame of 8 is kept and
    // the new width is 408. The sum is made in 64 bits and then brought into range.
    SetBounds(Left(), Top(), ClampSize(std::int64_t(Width()) - client.Right + width),
              ClampSize(std::int64_t(Height()) - client.Bottom + height));
}

void TWinControl::UpdateBounds() {
    if (!FHandle) return;
    TRect r = WindowRect(FHandle);
    // The window rectangle is in screen coordinates, while a child's fields count from the
    // parent's client area, so its two corners are converted. A control without a parent keeps the
    // screen coordinates.
    if (Parent() && Parent()->HandleAllocated()) {
        TPoint pts[2] = {{r.Left, r.Top}, {r.Right, r.Bottom}};
        MapWindowPoints(nullptr, Parent()->FHandle, pts, 2);
        r = {pts[0].x, pts[0].y, pts[1].x, pts[1].y};
    }
    if (IsIconic(FHandle)) return;  // a minimised window keeps its restored bounds
    r = BoundsInRange(r.Left, r.Top, std::int64_t(r.Right) - r.Left, std::int64_t(r.Bottom) - r.Top);
    FLeft = r.Left;
    FTop = r.Top;
    FWidth = r.Width();
    FHeight = r.Height();
}

void TWinControl::EnableAlign() {
    // Calls nest: only the one that brings the count back to 0 lays out, and a surplus call does
    // nothing.
    if (FAlignLevel > 0 && --FAlignLevel == 0) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* AControl) {
    // Moving children makes them request alignment again; FAligning stops that from re-entering
    // the layout already under way. It is also cleared when a handler throws, or layout would stay
    // off.
    if (FAligning || FAlignLevel > 0 || Loading() || Destroying()) return;
    // Unaligned children are heard too: containers that follow their
    // children's extent (scroll boxes) recompute it in AlignControls.
    FAligning = true;
    try {
        TRect rect = ClientRect();
        AlignControls(AControl, rect);
    } catch (...) {
        FAligning = false;
        throw;
    }
    FAligning = false;
}

void TWinControl::AlignControls(TControl* AControl, TRect& rect) {
    // Controls of one alignment keep their order by position; the one that
    // asked goes first among equals, so a control moved by the user takes
    // the place it was dropped on.
    auto before = [](TControl* a, TControl* b, TAlign align) {
        switch (align) {
            case alTop: return a->Top() < b->Top();
            // At the bottom and the right, the control nearest the edge goes first, since room is
            // used up from the edge inward: bottom edges at 100 and 80 are placed in that order.
            case alBottom: return a->Top() + a->Height() >= b->Top() + b->Height();
            case alLeft: return a->Left() < b->Left();
            case alRight: return a->Left() + a->Width() >= b->Left() + b->Width();
            default: return false;
        }
    };
    // The order gives top and bottom the full width, left and right the height between them, and
    // the client the rest. In 200 by 100, a top control 20 high and a left one 50 wide leave the
    // client 150 by 80, starting at 50, 20.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        // The list is gathered before anything moves, so the ordering is judged by the positions
        // the controls had on entry.
        std::vector<TControl*> list;
        if (AControl && AControl->Align() == align && AControl->Visible() && AControl->Parent() == this)
            list.push_back(AControl);
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (c == AControl || c->Align() != align || !c->Visible()) continue;
            // Inserted before the first control it should precede, which keeps the list sorted as
            // it grows.
            auto pos = std::find_if(list.begin(), list.end(), [&](TControl* other) { return before(c, other, align); });
            list.insert(pos, c);
        }
        for (TControl* c : list) {
            const int w = c->Width(), h = c->Height();
            switch (align) {
                case alTop:
                    c->SetBounds(rect.Left, rect.Top, rect.Right - rect.Left, h);
                    // The height is read again after SetBounds, because the control may have
                    // settled on a different one; the next control must follow what it really
                    // takes.
                    rect.Top = ClampScreen(std::int64_t(rect.Top) + c->Height());
                    break;
                case alBottom:
                    c->SetBounds(rect.Left, rect.Bottom - h, rect.Right - rect.Left, h);
                    rect.Bottom = ClampScreen(std::int64_t(rect.Bottom) - c->Height());
                    break;
                case alLeft:
                    c->SetBounds(rect.Left, rect.Top, w, rect.Bottom - rect.Top);
                    rect.Left = ClampScreen(std::int64_t(rect.Left) + c->Width());
                    break;
                case alRight:
                    c->SetBounds(rect.Right - w, rect.Top, w, rect.Bottom - rect.Top);
                    rect.Right = ClampScreen(std::int64_t(rect.Right) - c->Width());
                    break;
                case alClient:
                    // rect is not reduced here, so several client controls share the same place.
                    // When the edges have used up the room, the size stops at 0.
                    c->SetBounds(rect.Left, rect.Top, std::max(0, rect.Right - rect.Left), std::max(0, rect.Bottom - rect.Top));
                    break;
                default: break;
            }
        }
    }
}

// ---- painting --------------------------------------------------------------

void TWinControl::Invalidate() {
    // An opaque control covers its whole area itself, so its background is not erased first, which
    // would flicker.
    if (FHandle) InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Update() {
    if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
    Invalidate();
    Update();
}

void TWinControl::PaintWindow(HDC dc) {
    TMessage m;
    m.Msg = WM_PAINT;
    m.WParam = reinterpret_cast<WPARAM>(dc);
    // Goes to the default handler rather than to Dispatch, which would lead back into
    // PaintHandler. The device context travels in WParam.
    DefaultHandler(m);
}

void TWinControl::PaintHandler(TMessage& Message) {
    HDC dc = reinterpret_cast<HDC>(Message.WParam);
    PAINTSTRUCT ps;
    // A device context in WParam means that the caller wants the picture drawn there; BeginPaint
    // and EndPaint are for the window's own paint cycle only.
    const bool own = dc == nullptr;
    if (own) dc = BeginPaint(Handle(), &ps);
    // The destructor ends the paint cycle on each way out, including the early return and an
    // exception.
    struct TEnd {
        bool Own;
        HWND H;
        PAINTSTRUCT* Ps;
        ~TEnd() {
            if (Own) EndPaint(H, Ps);
        }
    } end{own, FHandle, &ps};
    if (!dc) return;
    // Saved around PaintWindow so that its pens, clipping or origin do not carry over to the
    // windowless children.
    const int saved = SaveDC(dc);
    try {
        PaintWindow(dc);
    } catch (...) {
        RestoreDC(dc, saved);
        throw;
    }
    RestoreDC(dc, saved);
    // Painted after the control's own surface, so that the windowless children lie on top of it.
    PaintControls(dc, nullptr);
}

void TWinControl::PaintControls(HDC dc, TControl* first) {
    // Painting starts at the given control and goes on with those in front of it; one that is not
    // in the list paints nothing.
    auto it = first ? std::find(FControls.begin(), FControls.end(), first) : FControls.begin();
    std::vector<TControl*> list(it, FControls.end());
    for (TControl* c : list) {
        if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
        TRect clip;
        if (GetClipBox(dc, &clip) == NULLREGION) return;
        // A child outside the area to be painted is skipped, which saves the setup and its whole
        // paint.
        if (RectIsEmpty(RectIntersection(clip, c->BoundsRect()))) continue;
        const int saved = SaveDC(dc);
        // The origin moves to the child's corner, so it draws from 0, 0 and is clipped to its own
        // size. The order counts, because the clip rectangle is given in the moved coordinates.
        OffsetViewportOrgEx(dc, c->Left(), c->Top(), nullptr);
        IntersectClipRect(dc, 0, 0, c->Width(), c->Height());
        try {
            c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        } catch (...) {
            RestoreDC(dc, saved);
            throw;
        }
        RestoreDC(dc, saved);
    }
}

void TWinControl::EraseBackground(TMessage& m) {
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    if (dc) {
        HBRUSH brush = CreateSolidBrush(ColorToRGB(Color()));
        TRect r = ClientRect();
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    // Tells the window layer that the background is done, so it does not erase it again.
    m.Result = 1;
}

// ---- mouse -----------------------------------------------------------------

bool TWinControl::IsControlMouseMsg(TMessage& m) {
    TControl* target = nullptr;
    TControl* cap = GetCaptureControl();
    if (cap) {
        // While a control holds the capture, the position does not matter: either a windowless
        // child of this control gets the message or this control handles it itself.
        if (cap->Parent() == this && !cap->IsWindowed()) target = cap;
    } else {
        target = ControlAtPos({MsgX(m), MsgY(m)}, false);
    }
    NoteMousePress(target ? target : this, m);
    if (!target) return false;
    TMessage forwarded = m;
    // A copy is sent with coordinates relative to the child: x 50 over a child at left 30 becomes
    // 20. The caller's message keeps its own and takes back just the result.
    forwarded.LParam = MAKELPARAM(MsgX(m) - target->Left(), MsgY(m) - target->Top());
    target->WndProc(forwarded);
    m.Result = forwarded.Result;
    return true;
}

void TWinControl::SetCursorFor(TMessage& m) {
    // Outside the client area the default handler chooses, for instance the sizing arrows on a
    // frame.
    if (LOWORD(std::uintptr_t(m.LParam)) == HTCLIENT) {
        TCursor cursor = Cursor();
        // A cursor set for the whole application wins; next comes the windowless child under the
        // mouse, and last this control's own.
        if (Screen->Cursor() != crDefault) cursor = Screen->Cursor();
        else {
            TPoint p;
            GetCursorPos(&p);
            if (TControl* c = ControlAtPos(ScreenToClient(p), false)) cursor = c->Cursor();
        }
        // If the choice is still crDefault, the message falls through to the default handler,
        // which sets the class cursor.
        if (cursor != crDefault) {
            ::tamarin::SetCursor(CursorHandle(cursor));
            m.Result = TRUE;
            return;
        }
    }
    DefaultHandler(m);
}

// ---- keyboard and focus ----------------------------------------------------

void TWinControl::SetCtl3D(bool value) {
    // A value set directly ends following the parent. The flag marks a value that came from the
    // parent, which must not do so.
    if (!FCtl3DFromParent) FParentCtl3D = false;
    if (value == FCtl3D) return;
    FCtl3D = value;
    Perform(CM_CTL3DCHANGED, 0, 0);
}

void TWinControl::SetParentCtl3D(bool value) {
    if (value == FParentCtl3D) return;
    FParentCtl3D = value;
    // Starting to follow the parent takes over its value right away.
    if (value) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
}

void TWinControl::SetTabStop(bool value) {
    if (value == FTabStop) return;
    FTabStop = value;
    if (FHandle) {
        // The style bit is changed on the living window too, so it need not be made again.
        LONG_PTR style = GetWindowLongA(FHandle, GWL_STYLE);
        SetWindowLongA(FHandle, GWL_STYLE, value ? (style | WS_TABSTOP) : (style & ~LONG_PTR(WS_TABSTOP)));
    }
    Perform(CM_TABSTOPCHANGED, 0, 0);
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void TWinControl::SetTabOrder(int value) { UpdateTabOrder(value); }

void TWinControl::UpdateTabOrder(int value) {
    if (!Parent()) return;
    auto& list = Parent()->FTabList;
    // Removed first, so that the position counts among the others: moving A to 2 in A, B, C leaves
    // B, C and then gives B, C, A. A negative or too large value means last.
    EraseFrom(list, this);
    if (value < 0 || value > int(list.size())) value = int(list.size());
    list.insert(list.begin() + value, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* c : FTabList) {
        // A container comes just before its own children, so the flat list follows the order in
        // which Tab walks the form.
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

bool TWinControl::CanFocus() const {
    TCustomForm* form = GetParentForm(const_cast<TWinControl*>(this));
    if (!form) return false;
    // A hidden or disabled parent at any height rules the control out. A window is not required,
    // so a control can qualify before it has one.
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

void TWinControl::SetFocus() {
    TCustomForm* form = GetParentForm(this);
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (form && form != this && !form->Showing()) {
        // Remembered; the form gives it the focus when it is activated.
        form->SetActiveControl(this);
        return;
    }
    ::tamarin::SetFocus(Handle());
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    const int n = int(list.size());
    auto it = std::find(list.begin(), list.end(), current);
    // A current control that is not in the list starts one step outside: going forward the first
    // candidate is index 0, going backward it is the last one.
    int start = it == list.end() ? (goForward ? n - 1 : 0) : int(it - list.begin());
    int i = start;
    // At most n steps with wrapping at both ends, so the search stops even when nothing qualifies.
    // Reaching the current control again also ends it.
    for (int step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i - 1 + n) % n;
        TWinControl* c = list[std::size_t(i)];
        if (c == current && it != list.end()) break;
        if ((!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this) && c->CanFocus()) return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    // With the tab stop test, controls at all depths take part; without it, the search stays among
    // the direct children of this control.
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
    if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char32_t& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
}

bool TWinControl::DoKeyDown(TMessage& m) {
    TCustomForm* form = GetParentForm(this);
    // A form with KeyPreview hears the key first and can use it up; the test against this keeps
    // the form from asking itself.
    if (form && form != this && form->KeyPreview() && form->DoKeyDown(m)) return true;
    if (FControlStyle.Contains(csNoStdEvents)) return false;
    WORD key = WORD(m.WParam);
    KeyDown(key, KeyDataToShiftState(m.LParam));
    // The handler may have changed the key, and the default handling is to see the changed one. A
    // key set to 0 counts as used up, and the caller stops there.
    m.WParam = key;
    return key == 0;
}

bool TWinControl::DoKeyUp(TMessage& m) {
    TCustomForm* form = GetParentForm(this);
    // Same path as DoKeyDown: form first, then this control's handler, then the changed key is
    // written back.
    if (form && form != this && form->KeyPreview() && form->DoKeyUp(m)) return true;
    if (FControlStyle.Contains(csNoStdEvents)) return false;
    WORD key = WORD(m.WParam);
    KeyUp(key, KeyDataToShiftState(m.LParam));
    m.WParam = key;
    return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& m) {
    TCustomForm* form = GetParentForm(this);
    if (form && form != this && form->KeyPreview() && form->DoKeyPress(m)) return true;
    if (FControlStyle.Contains(csNoStdEvents)) return false;
    // Here the value is a character, not a virtual key code; setting it to 0 swallows it before
    // the window's own procedure can insert it.
    char32_t key = char32_t(m.WParam);
    KeyPress(key);
    m.WParam = key;
    return key == 0;
}

// Tab, the arrows, Return and Escape go to the form as CM_DIALOGKEY first,
// unless this control asks for them (WM_GETDLGCODE, CM_WANTSPECIALKEY).
bool TWinControl::IsDialogKey(TMessage& m) {
    LRESULT mask = 0;
    switch (m.WParam) {
        case VK_TAB: mask = DLGC_WANTTAB; break;
        case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: mask = DLGC_WANTARROWS; break;
        // These keys stay with a control only if it asks for all keys; asking for arrows or Tab
        // does not cover them.
        case VK_RETURN: case VK_EXECUTE: case VK_ESCAPE: case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
        default: return false;
    }
    TCustomForm* form = GetParentForm(this);
    // Two ways to keep the key: answering CM_WANTSPECIALKEY for this one, or having the matching
    // bit in WM_GETDLGCODE. In both cases false lets it go on to DoKeyDown.
    if (!form || Perform(CM_WANTSPECIALKEY, m.WParam, m.LParam) != 0 || (Perform(WM_GETDLGCODE, 0, 0) & mask) != 0)
        return false;
    return form->Perform(CM_DIALOGKEY, m.WParam, m.LParam) != 0;
}

// A character typed with Alt always goes to the form's accelerators; a
// plain one only when this control does not take characters itself.
bool TWinControl::IsDialogChar(TMessage& m) {
    TCustomForm* form = GetParentForm(this);
    if (!form) return false;
    if (m.Msg != WM_SYSCHAR && (Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) != 0) return false;
    return form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0;
}

// ---- messages --------------------------------------------------------------

void TWinControl::WndProc(TMessage& Message) {
    // The wheel message is left out because its position is in screen coordinates, not in those of
    // this window.
    if (IsMouseMsg(Message.Msg) && Message.Msg != WM_MOUSEWHEEL && FHandle) {
        TPoint screen{MsgX(Message), MsgY(Message)};
        ::tamarin::ClientToScreen(FHandle, &screen);
        UpdateMouseControl(screen);
        if (IsControlMouseMsg(Message)) return;
    }
    if (Message.Msg == WM_MOUSELEAVE) {
        TPoint p;
        // WM_MOUSELEAVE carries no position, so the real one is fetched to find out which control
        // the mouse is over now.
        if (GetCursorPos(&p)) UpdateMouseControl(p);
    }
    TControl::WndProc(Message);
}

void TWinControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_PAINT: PaintHandler(Message); return;
        case WM_ERASEBKGND: EraseBackground(Message); return;
        case WM_WINDOWPOSCHANGED:
            // The fields are brought up to date first, because the default handling sends WM_MOVE
            // and WM_SIZE, whose handlers read them.
            UpdateBounds();
            DefaultHandler(Message);
            return;
        case WM_SIZE:
            UpdateBounds();
            DefaultHandler(Message);
            // Children are laid out before Resize, as in SetBounds without a window.
            Realign();
            if (!Loading()) Resize();
            return;
        case WM_SETTEXT: {
            // The window stores the text first; then FText follows, and listeners to
            // CM_TEXTCHANGED find both in agreement.
            DefaultHandler(Message);
            const char* text = reinterpret_cast<const char*>(Message.LParam);
            FText = text ? text : "";
            Perform(CM_TEXTCHANGED, 0, 0);
            return;
        }
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH: DefaultHandler(Message); return;
        case WM_SETCURSOR: SetCursorFor(Message); return;
        case WM_SETFOCUS:
            // The form learns of the new focus before the default handling, so it is up to date by
            // then.
            if (TCustomForm* form = GetParentForm(this)) form->SetFocusedControl(this);
            DefaultHandler(Message);
            return;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // The form's shortcuts come before everything else, then dialog keys, then the key
            // events, and at last the window's own procedure. A step that takes the key ends the
            // chain.
            if (TCustomForm* form = GetParentForm(this); form && form->IsShortCut(Message)) {
                // The window layer still hears of a key pressed with Alt, so
                // that releasing Alt does not open the menu bar; Alt+F4 as a
                // shortcut does not also close the window.
                if (Message.Msg == WM_SYSKEYDOWN && Message.WParam != VK_F4) DefaultHandler(Message);
                return;
            }
            if (IsDialogKey(Message) || DoKeyDown(Message)) return;
            DefaultHandler(Message);
            return;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (DoKeyUp(Message)) return;
            DefaultHandler(Message);
            return;
        case WM_CHAR:
            if (IsDialogChar(Message) || DoKeyPress(Message)) return;
            DefaultHandler(Message);
            return;
        case WM_SYSCHAR:
            // A character typed with Alt can be an accelerator but raises no key press event.
            if (IsDialogChar(Message)) return;
            DefaultHandler(Message);
            return;
        case CM_ENTER: DoEnter(); return;
        case CM_EXIT: DoExit(); return;
        case CM_DIALOGKEY:
        // A windowed child that gets one of these passes it on in the same way, so it reaches
        // nested controls until one answers.
        case CM_DIALOGCHAR: Broadcast(Message); return;
        case CM_FOCUSCHANGED:
            for (int i = 0; i < ControlCount(); ++i) Controls(i)->WndProc(Message);
            return;
        case CM_FONTCHANGED:
            Invalidate();
            NotifyControls(CM_PARENTFONTCHANGED);
            return;
        case CM_COLORCHANGED:
            Invalidate();
            NotifyControls(CM_PARENTCOLORCHANGED);
            return;
        case CM_SHOWHINTCHANGED: NotifyControls(CM_PARENTSHOWHINTCHANGED); return;
        case CM_CTL3DCHANGED:
            Invalidate();
            // Children that follow the parent take the value and send this message in their turn,
            // so a change runs down the tree and stops at controls with their own setting.
            NotifyControls(CM_PARENTCTL3DCHANGED);
            return;
        case CM_PARENTCTL3DCHANGED:
            if (FParentCtl3D && Parent() && !Loading()) {
                // Set around the call so that SetCtl3D does not take the inherited value for a
                // direct one and stop following the parent.
                FCtl3DFromParent = true;
                SetCtl3D(Parent()->Ctl3D());
                FCtl3DFromParent = false;
            }
            return;
        case CM_ENABLEDCHANGED:
            Invalidate();
            return;
        default: TControl::Dispatch(Message);
    }
}

TAMARIN_REGISTER_CLASS(TWinControl) {
    // A control without a parent reads -1 here, and writing -1 puts a control last in its parent's
    // order.
    published.offer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
    published.offer("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
    published.offer("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D).Default(true).Stored(&TWinControl::IsCtl3DStored);
    published.offer("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D).Default(true);
    published.offerEvent("OnEnter", &TWinControl::OnEnter);
    published.offerEvent("OnExit", &TWinControl::OnExit);
    published.offerEvent("OnKeyDown", &TWinControl::OnKeyDown).Type("TKeyEvent");
    published.offerEvent("OnKeyPress", &TWinControl::OnKeyPress).Type("TKeyPressEvent");
    published.offerEvent("OnKeyUp", &TWinControl::OnKeyUp).Type("TKeyEvent");
}

}  // namespace tamarin
