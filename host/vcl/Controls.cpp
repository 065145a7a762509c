/*
 * Implements the behaviour shared by windowed and windowless controls: bounds, look inherited from
 * the parent, mouse capture and hover tracking, message dispatch and property registration.
 * Setters announce changes through Perform, which runs WndProc and then Dispatch; mouse input
 * takes the same path and becomes virtual calls and events in HandleMouse, while messages Dispatch
 * does not know go to DefaultHandler. The capture holder, the control under the pointer and the
 * last pressed control live in one session entry, and the destructor removes a dying control from
 * it. Colour, font and hint visibility follow the parent until they are set directly.
 */
#include "host/vcl/Controls.h"

#include <algorithm>

#include "host/core/StrUtils.h"
#include "host/user/Input.h"
#include "host/user/Paint.h"
#include "host/user/SessionState.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

// ---- cursors ---------------------------------------------------------------

namespace {

// Ties a cursor value to its identifier and to the system cursor that shows it. An Idc of 0 stands
// for having no image at all.
struct TCursorEntry {
    TCursor Value;
    const char* Name;
    UINT Idc;
};

// Searched from front to back by value or by name. Several rows share one system cursor: crHSplit
// shows IDC_SIZEWE just as crSizeWE does, and crDrag and crMultiDrag show the plain arrow. The
// lookup back from a name therefore has to use Name, not Idc.
constexpr TCursorEntry kCursors[] = {
    {crDefault, "crDefault", IDC_ARROW},   {crNone, "crNone", 0},
    {crArrow, "crArrow", IDC_ARROW},       {crCross, "crCross", IDC_CROSS},
    {crIBeam, "crIBeam", IDC_IBEAM},       {crSizeNESW, "crSizeNESW", IDC_SIZENESW},
    {crSizeNS, "crSizeNS", IDC_SIZENS},    {crSizeNWSE, "crSizeNWSE", IDC_SIZENWSE},
    {crSizeWE, "crSizeWE", IDC_SIZEWE},    {crUpArrow, "crUpArrow", IDC_UPARROW},
    {crHourGlass, "crHourGlass", IDC_WAIT}, {crDrag, "crDrag", IDC_ARROW},
    {crNoDrop, "crNoDrop", IDC_NO},        {crHSplit, "crHSplit", IDC_SIZEWE},
    {crVSplit, "crVSplit", IDC_SIZENS},    {crMultiDrag, "crMultiDrag", IDC_ARROW},
    {crSQLWait, "crSQLWait", IDC_WAIT},    {crNo, "crNo", IDC_NO},
    {crAppStart, "crAppStart", IDC_APPSTARTING}, {crHelp, "crHelp", IDC_HELP},
    {crHandPoint, "crHandPoint", IDC_HAND}, {crSizeAll, "crSizeAll", IDC_SIZEALL},
};

}  // namespace

// Returns false and leaves ident untouched when the value has no row, so callers can fall back to
// writing the number.
bool CursorToIdent(TCursor cursor, std::string& ident) {
    for (const auto& e : kCursors)
        if (e.Value == cursor) {
            ident = e.Name;
            return true;
        }
    return false;
}

bool IdentToCursor(std::string_view ident, TCursor& cursor) {
    for (const auto& e : kCursors)
        if (SameText(ident, e.Name)) {
            cursor = e.Value;
            return true;
        }
    return false;
}

// crNone gives a null handle, which SetCursor takes as showing no pointer. A value without a row
// gets the arrow instead, so an unknown number still leaves the user something to see.
HCURSOR CursorHandle(TCursor cursor) {
    for (const auto& e : kCursors)
        if (e.Value == cursor) return e.Idc ? LoadCursorA(nullptr, e.Idc) : nullptr;
    return LoadCursorA(nullptr, IDC_ARROW);
}

// The description is built on the first call and shared from then on. Its two converters go
// through kCursors and answer nullopt for a name or number that has no row.
const TTypeInfo& TamarinTypeInfo(TCursor*) {
    static const TTypeInfo info = [] {
        TTypeInfo t = TTypeInfo::Integer("TCursor", -32768, 32767);
        t.IdentToInt = [](std::string_view s) -> std::optional<std::int64_t> {
            TCursor c;
            if (IdentToCursor(s, c)) return std::int64_t(c);
            return std::nullopt;
        };
        t.IntToIdent = [](std::int64_t v) -> std::optional<std::string> {
            std::string s;
            // The range test has to come before the narrowing cast: 65536 would otherwise become 0
            // and could be given the name of that cursor.
            if (v >= -32768 && v <= 32767 && CursorToIdent(TCursor(std::int16_t(v)), s)) return s;
            return std::nullopt;
        };
        return t;
    }();
    return info;
}

// ---- shift states ----------------------------------------------------------

TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState s;
    if (keys & MK_SHIFT) s.Include(ssShift);
    if (keys & MK_CONTROL) s.Include(ssCtrl);
    if (keys & MK_LBUTTON) s.Include(ssLeft);
    if (keys & MK_RBUTTON) s.Include(ssRight);
    if (keys & MK_MBUTTON) s.Include(ssMiddle);
    // The key flags of a mouse message have no bit for Alt, so the keyboard state is asked. A
    // negative GetKeyState result means the key is down.
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
    // Here it is the other way round: a key message carries the Alt state in its own data, while
    // Shift and Ctrl have to be asked for.
    if (keyData & KF_ALTDOWN_BIT) s.Include(ssAlt);
    return s;
}

// ---- capture and the control under the mouse -------------------------------

namespace {

// The control that holds the mouse and the control under it.
struct TMouseControls : TSessionEntry {
    TControl* Capture = nullptr;
    TControl* Under = nullptr;
    TControl* LastPress = nullptr;  // the control the last press went to
};

TMouseControls& MouseControls() { return SessionEntry<TMouseControls>(); }

}  // namespace

TControl* GetCaptureControl() {
    // The window layer may have taken the capture away (another window took
    // it, or the window went).
    TControl*& capture = MouseControls().Capture;
    // A windowless control holds the mouse through its parent's window, so that window's handle is
    // the one to compare. On a mismatch the record is dropped, which makes this getter also the
    // place where a lost capture is noticed.
    if (capture) {
        HWND cap = GetCapture();
        TWinControl* holder = capture->IsWindowed() ? static_cast<TWinControl*>(capture) : capture->Parent();
        if (!holder || !holder->HandleAllocated() || cap != holder->Handle()) capture = nullptr;
    }
    return capture;
}

void SetCaptureControl(TControl* control) {
    // The record is emptied before the window capture goes, so code that runs during
    // ReleaseCapture does not find the old holder. The new control is recorded only after
    // SetCapture. A windowless control without a parent has no window to capture with, and the
    // call then just ends the old capture.
    MouseControls().Capture = nullptr;
    ReleaseCapture();
    if (!control) return;
    TWinControl* holder = control->IsWindowed() ? static_cast<TWinControl*>(control) : control->Parent();
    if (!holder) return;
    SetCapture(holder->Handle());
    MouseControls().Capture = control;
}

TControl* MouseControl() { return MouseControls().Under; }

TControl* FindControlAtScreen(TPoint screen) {
    TWinControl* win = FindControl(WindowFromPoint(screen));
    if (!win) return nullptr;
    TControl* found = win;
    // Descend into windowless children (windowed ones have their own window,
    // which WindowFromPoint already found).
    TPoint p = win->ScreenToClient(screen);
    if (TControl* c = win->ControlAtPos(p, true)) found = c;
    return found;
}

namespace {

// Moving off every window makes no mouse message at all: the window under
// the control asks to hear of the pointer leaving it (WM_MOUSELEAVE).
void TrackLeaving(TControl* control) {
    TWinControl* holder = control->IsWindowed() ? static_cast<TWinControl*>(control) : control->Parent();
    if (!holder || !holder->HandleAllocated()) return;
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = holder->Handle();
    TrackMouseEvent(&tme);
}

}  // namespace

void UpdateMouseControl(TPoint screen) {
    TControl* now = FindControlAtScreen(screen);
    TControl* old = MouseControl();
    if (now == old) return;
    // Stored before any message goes out. If the CM_MOUSELEAVE handler frees the new control, its
    // destructor sets Under to null, and the comparisons below then fail instead of letting the
    // dead pointer be used.
    MouseControls().Under = now;
    if (now) TrackLeaving(now);
    if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
    // The handler may have freed or moved things; only enter what is still current.
    if (now && MouseControl() == now) now->Perform(CM_MOUSEENTER, 0, 0);
    // Also reached with null when the pointer has moved off the controls, so the application hears
    // of that too.
    if (TApplication* app = ApplicationInstance(); app && MouseControl() == now) app->MouseControlChanged(now);
}

// Turns a double click back into a plain press when the press before it went to another control.
// Windowless controls share their parent's window, so two quick clicks on neighbouring ones can
// arrive as a double click of that window. Other messages pass through without touching LastPress.
void NoteMousePress(TControl* target, TMessage& m) {
    // The distance is 2 for each of the three buttons: WM_LBUTTONDBLCLK 0x0203 becomes
    // WM_LBUTTONDOWN 0x0201, and WM_RBUTTONDBLCLK 0x0206 becomes WM_RBUTTONDOWN 0x0204.
    constexpr UINT kToPress = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    switch (m.Msg) {
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: break;
        case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
            if (MouseControls().LastPress != target) m.Msg -= kToPress;
            break;
        default: return;
    }
    MouseControls().LastPress = target;
}

TCustomForm* GetParentForm(TControl* control) {
    while (control && control->Parent()) control = control->Parent();
    // Only the topmost ancestor is tested. The result is null when that is not a form, as for a
    // control not yet placed on one, and also when control is null.
    return dynamic_cast<TCustomForm*>(control);
}

// ---- TControl --------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    // The font reports its own changes, so editing it in place ends ParentFont and repaints just
    // as replacing its contents does.
    FFont->OnChange = [this](TObject* s) { FontChanged(s); };
}

// The session records are compared directly and cleared before the parent lets the control go.
// Left in place, they would have UpdateMouseControl send CM_MOUSELEAVE to a freed object.
TControl::~TControl() {
    BeginDestroy();
    if (MouseControls().Capture == this) SetCaptureControl(nullptr);
    if (MouseControls().Under == this) MouseControls().Under = nullptr;
    if (MouseControls().LastPress == this) MouseControls().LastPress = nullptr;
    if (TApplication* app = ApplicationInstance()) app->ControlDestroyed(this);
    if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent) return;
    if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    // Refuses a parent from the control's own subtree. The loop would keep walks up the Parent
    // chain, such as GetParentForm and ClientOrigin, from ever ending.
    if (AParent && dynamic_cast<TWinControl*>(this) &&
        static_cast<TWinControl*>(this)->ContainsControl(AParent))
        throw EInvalidOperation("A control cannot have one of its children as its parent");
    FChangingParent = true;
    if (FParent) FParent->RemoveControl(this);
    if (AParent) AParent->InsertControl(this);
    FChangingParent = false;
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* Value) {
    // A value that is not a TWinControl, null included, is ignored, so this call cannot take a
    // control off its parent.
    if (auto* w = dynamic_cast<TWinControl*>(Value)) SetParent(w);
}

// SetParentColor, SetParentFont and RequestAlign hold back while Loading() is true. What they left
// out is caught up on here, each look only if its parent flag is still set.
void TControl::Loaded() {
    inherited::Loaded();
    if (FParent) {
        if (FParentColor) ApplyParentColor();
        if (FParentFont) ApplyParentFont();
    }
    RequestAlign();
}

TRect TControl::ClientRect() const { return {0, 0, FWidth, FHeight}; }

// Adds up the offsets along the parent chain: with the parent's origin at (100, 50), Left 10 and
// Top 5 give (110, 55). The sum is made in 64 bits so that it cannot overflow before ClampScreen
// brings it back into range.
TPoint TControl::ClientOrigin() const {
    if (!FParent) return {FLeft, FTop};
    TPoint p = FParent->ClientOrigin();
    return {ClampScreen(std::int64_t(p.x) + FLeft), ClampScreen(std::int64_t(p.y) + FTop)};
}

TPoint TControl::ClientToScreen(TPoint p) const {
    TPoint o = ClientOrigin();
    return {ClampScreen(std::int64_t(p.x) + o.x), ClampScreen(std::int64_t(p.y) + o.y)};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    TPoint o = ClientOrigin();
    return {ClampScreen(std::int64_t(p.x) - o.x), ClampScreen(std::int64_t(p.y) - o.y)};
}

void TControl::SetClientSize(int width, int height) { SetBounds(FLeft, FTop, width, height); }

// A windowless control is painted on its parent's window, so its rectangle there is what has to be
// invalidated. The background is erased as well unless the control is csOpaque and covers it
// itself. Nothing happens while FVisible is false, which callers that change the flag must allow
// for.
void TControl::InvalidateControlArea() {
    if (FParent && FParent->HandleAllocated() && FVisible) {
        TRect r = BoundsRect();
        InvalidateRect(FParent->Handle(), &r, !FControlStyle.Contains(csOpaque));
    }
}

// Stores the new bounds first, so handlers of the messages already read them, then imitates what a
// window would receive. Going from (0, 0, 50, 20) to (10, 0, 50, 20) sets SWP_NOSIZE in the flags
// and sends WM_MOVE but no WM_SIZE. The WINDOWPOS is a local, so a handler must not keep the
// pointer.
void TControl::UpdateBoundsFields(int ALeft, int ATop, int AWidth, int AHeight) {
    const bool moved = ALeft != FLeft || ATop != FTop;
    const bool sized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    WINDOWPOS pos;
    pos.x = ALeft;
    pos.y = ATop;
    pos.cx = AWidth;
    pos.cy = AHeight;
    pos.flags = UINT(SWP_NOZORDER) | (moved ? 0u : UINT(SWP_NOMOVE)) | (sized ? 0u : UINT(SWP_NOSIZE));
    Perform(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    if (moved) Perform(WM_MOVE, 0, MAKELPARAM(FLeft, FTop));
    if (sized) Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(FWidth, FHeight));
}

void TControl::KeepBoundsInRange(int& ALeft, int& ATop, int& AWidth, int& AHeight) {
    ALeft = ClampCoord(ALeft);
    ATop = ClampCoord(ATop);
    AWidth = ClampSize(AWidth);
    AHeight = ClampSize(AHeight);
    ConstrainBounds(AWidth, AHeight);
    // ConstrainBounds may change the sizes, so they are brought into range a second time.
    AWidth = ClampSize(AWidth);
    AHeight = ClampSize(AHeight);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    KeepBoundsInRange(ALeft, ATop, AWidth, AHeight);
    // Compared after the limits are applied: a request that ends up at the current bounds stops
    // here, without messages, repainting or a new alignment.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    // Has to be worked out before UpdateBoundsFields, after which old and new sizes are the same.
    const bool sized = AWidth != FWidth || AHeight != FHeight;
    // Invalidated once with the old bounds and once with the new, so the place the control leaves
    // is repainted too.
    InvalidateControlArea();
    UpdateBoundsFields(ALeft, ATop, AWidth, AHeight);
    InvalidateControlArea();
    RequestAlign();
    if (sized && !Loading()) Resize();
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

void TControl::SetAlign(TAlign value) {
    if (value == FAlign) return;
    FAlign = value;
    RequestAlign();
}

void TControl::RequestAlign() {
    if (FParent && !Loading()) FParent->AlignControl(this);
}

bool TControl::Showing() const { return FVisible && FParent && FParent->Showing(); }

void TControl::SetVisible(bool value) {
    if (value == FVisible) return;
    // InvalidateControlArea does nothing for a hidden control. Hiding therefore invalidates before
    // the flag changes, and showing does so after it.
    if (!value) InvalidateControlArea();
    FVisible = value;
    VisibleChanged();
    Perform(CM_VISIBLECHANGED, value, 0);
    if (value) InvalidateControlArea();
    // A hidden control is dropped from the hover record directly, so the next UpdateMouseControl
    // sends it no CM_MOUSELEAVE.
    if (!value && MouseControls().Under == this) MouseControls().Under = nullptr;
    RequestAlign();
}

void TControl::VisibleChanged() {}

void TControl::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetColor(TColor value) {
    // Setting the same colour still goes on while ParentColor is true, because choosing a colour
    // directly ends following the parent even if the two happen to match.
    if (value == FColor && !FParentColor) return;
    FColor = value;
    // FUpdatingFromParent tells a colour handed down by the parent from one set directly; only the
    // latter breaks the link.
    if (!FUpdatingFromParent) FParentColor = false;
    Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
    if (value == FParentColor) return;
    FParentColor = value;
    // Turning the flag off keeps the present colour. Turning it on takes the parent's at once,
    // except during loading, where Loaded does it.
    if (value && FParent && !Loading()) ApplyParentColor();
}

void TControl::ApplyParentColor() {
    if (!FParent) return;
    FUpdatingFromParent = true;
    SetColor(FParent->Color());
    FUpdatingFromParent = false;
    FParentColor = true;
}

// Reached for every change the font reports, including those from ApplyParentFont, which raises
// FUpdatingFromParent so that its own Assign does not end ParentFont.
void TControl::FontChanged(TObject*) {
    if (!FUpdatingFromParent) FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool value) {
    if (value == FParentFont) return;
    FParentFont = value;
    if (value && FParent && !Loading()) ApplyParentFont();
}

void TControl::ApplyParentFont() {
    if (!FParent) return;
    FUpdatingFromParent = true;
    FFont->Assign(FParent->Font());
    FUpdatingFromParent = false;
    FParentFont = true;
}

void TControl::SetText(const std::string& value) {
    if (value == FText) return;
    if (FWindowed && static_cast<TWinControl*>(this)->HandleAllocated()) {
        // The window's WM_SETTEXT stores the text and tells the control.
        SetWindowTextA(static_cast<TWinControl*>(this)->Handle(), value.c_str());
        return;
    }
    // Without a window FText is the only copy, so it is stored and announced right here.
    FText = value;
    Perform(CM_TEXTCHANGED, 0, 0);
}

// Adds the tail to FText and, once there is a window, to the window's text, so the two stay alike
// without sending the whole text again. Unlike SetText it sends no CM_TEXTCHANGED of its own.
void TControl::AppendStoredText(std::string_view tail) {
    FText += tail;
    if (FWindowed && static_cast<TWinControl*>(this)->HandleAllocated())
        AppendWindowText(static_cast<TWinControl*>(this)->Handle(), tail);
}

void TControl::SetShowHint(bool value) {
    // Follows the rule of SetColor: an equal value is passed over only if the parent link is
    // already off.
    if (value == FShowHint && !FParentShowHint) return;
    FShowHint = value;
    if (!FUpdatingFromParent) FParentShowHint = false;
    Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool value) {
    if (value == FParentShowHint) return;
    FParentShowHint = value;
    if (value && FParent && !Loading()) {
        FUpdatingFromParent = true;
        SetShowHint(FParent->ShowHint());
        FUpdatingFromParent = false;
        FParentShowHint = true;
    }
}

void TControl::SetCursor(TCursor value) {
    if (value == FCursor) return;
    FCursor = value;
    Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetPopupMenu(TComponent* value) {
    // The control asks to be told when the menu is freed, and Notification then clears FPopupMenu.
    // The request to the old menu is withdrawn first, so that it no longer reports to a control
    // that has moved on.
    if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = value;
    if (value) value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

bool TControl::MouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool value) {
    if (value == MouseCapture()) return;
    SetCaptureControl(value ? this : nullptr);
}

void TControl::Invalidate() { InvalidateControlArea(); }

// Passed up the chain, since a windowless control has no window that could be updated.
void TControl::Update() {
    if (FParent) FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::BringToFront() {
    if (FParent) FParent->ChangeZOrder(this, true);
}

void TControl::SendToBack() {
    if (FParent) FParent->ChangeZOrder(this, false);
}

// Calls WndProc directly, with no queue and no window needed, so windowless controls can be sent
// messages too. The handler has finished by the time this returns its Result.
LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    TMessage m;
    m.Msg = Msg;
    m.WParam = WParam;
    m.LParam = LParam;
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& Message) {
    // With automatic dragging the left press goes to BeginDrag and not to Dispatch, so it leads to
    // no MouseDown, capture or click.
    if ((Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) && FDragMode == dmAutomatic &&
        !Designing()) {
        BeginDrag(true);
        return;
    }
    if (IsMouseMsg(Message.Msg) && Message.Msg != WM_MOUSEWHEEL) {
        // Controls without csDoubleClicks see a second plain press instead. This has to happen
        // before Dispatch, where HandleMouse chooses between DblClick and arming a click by the
        // message number.
        if (!FControlStyle.Contains(csDoubleClicks) &&
            (Message.Msg == WM_LBUTTONDBLCLK || Message.Msg == WM_RBUTTONDBLCLK || Message.Msg == WM_MBUTTONDBLCLK))
            Message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
        if (Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) FControlState.Include(csLButtonDown);
        else if (Message.Msg == WM_LBUTTONUP) FControlState.Exclude(csLButtonDown);
    }
    Dispatch(Message);
}

// Turns a mouse message into the virtual calls behind the events. csNoStdEvents silences
// MouseDown, MouseMove and MouseUp, but not Click and DblClick, which depend on csClickEvents.
void TControl::HandleMouse(TMessage& m) {
    const int x = MsgX(m), y = MsgY(m);
    TShiftState shift = KeysToShiftState(m.WParam);
    auto down = [&](TMouseButton b, bool dbl) {
        if (!FControlStyle.Contains(csNoStdEvents)) MouseDown(b, dbl ? shift + ssDouble : shift, x, y);
    };
    auto up = [&](TMouseButton b) {
        if (!FControlStyle.Contains(csNoStdEvents)) MouseUp(b, shift, x, y);
    };
    switch (m.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const bool dbl = m.Msg == WM_LBUTTONDBLCLK;
            // With the capture, the release arrives here even if the pointer has left the control
            // by then.
            if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
            if (FControlStyle.Contains(csClickEvents)) {
                // A press arms csClicked for the release to act on. A double click does not, so
                // its second release gives no extra Click.
                if (dbl) DblClick();
                else FControlState.Include(csClicked);
            }
            down(mbLeft, dbl);
            break;
        }
        case WM_LBUTTONUP:
            // Let go before Click runs, so that its handler starts with the mouse free.
            if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
            if (FControlState.Contains(csClicked)) {
                // Disarmed before the call, so a message handled inside Click cannot fire it
                // again.
                FControlState.Exclude(csClicked);
                // The capture can deliver a release outside the control: at x = 80 on one 75 wide
                // there is no Click, though MouseUp still follows.
                if (RectContains(ClientRect(), {x, y})) Click();
            }
            up(mbLeft);
            break;
        case WM_RBUTTONDOWN: down(mbRight, false); break;
        case WM_RBUTTONDBLCLK: down(mbRight, true); break;
        case WM_RBUTTONUP:
            up(mbRight);
            ContextPopup(x, y);
            break;
        case WM_MBUTTONDOWN: down(mbMiddle, false); break;
        case WM_MBUTTONDBLCLK: down(mbMiddle, true); break;
        case WM_MBUTTONUP: up(mbMiddle); break;
        case WM_MOUSEMOVE:
            if (!FControlStyle.Contains(csNoStdEvents)) MouseMove(shift, x, y);
            break;
        default: break;
    }
}

namespace {
// Stays null until SetContextPopupHook is called, and ContextPopup does nothing until then.
TContextPopupHook gContextPopupHook = nullptr;
}  // namespace

void SetContextPopupHook(TContextPopupHook hook) { gContextPopupHook = hook; }

void TControl::ContextPopup(int x, int y) {
    if (!gContextPopupHook) return;
    const TPoint screen = ClientToScreen({x, y});
    // Starts at the clicked control and climbs. An ancestor's menu is offered when a control has
    // none or the hook returns false for it, and the position stays that of the original click.
    for (TControl* c = this; c; c = c->Parent())
        if (c->FPopupMenu && gContextPopupHook(c, c->FPopupMenu, screen)) return;
}

// The parent notices act only on controls whose matching flag is set, so one that has chosen its
// own colour, font or hint setting keeps it.
void TControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_LBUTTONUP:
        case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_RBUTTONUP:
        case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_MBUTTONUP:
        case WM_MOUSEMOVE:
            HandleMouse(Message);
            return;
        case CM_ENABLEDCHANGED:
        case CM_COLORCHANGED:
        case CM_FONTCHANGED:
            Invalidate();
            return;
        case CM_PARENTFONTCHANGED:
            if (FParentFont) ApplyParentFont();
            return;
        case CM_PARENTCOLORCHANGED:
            if (FParentColor) ApplyParentColor();
            return;
        case CM_PARENTSHOWHINTCHANGED:
            if (FParentShowHint && FParent) {
                FUpdatingFromParent = true;
                SetShowHint(FParent->ShowHint());
                FUpdatingFromParent = false;
                FParentShowHint = true;
            }
            return;
        case CM_HITTEST: Message.Result = HTCLIENT; return;
        case CM_CANCELMODE:
            if (MouseCapture()) {
                SetMouseCapture(false);
                // Disarms the pending click as well, so a later release does not count as one.
                FControlState.Exclude(csClicked);
            }
            return;
        default: DefaultHandler(Message);
    }
}

void TControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETTEXT: {
            char* buffer = reinterpret_cast<char*>(Message.LParam);
            const int max = int(Message.WParam);
            if (!buffer || max <= 0) return;
            // Leaves room for the terminator: "Caption" with a buffer of 5 is cut to "Capt" and
            // the result is 4, not counting the zero.
            const int n = std::min(int(FText.size()), max - 1);
            std::copy_n(FText.data(), n, buffer);
            buffer[n] = '\0';
            Message.Result = n;
            return;
        }
        case WM_GETTEXTLENGTH: Message.Result = LRESULT(FText.size()); return;
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(Message.LParam);
            // A null pointer is taken as empty text.
            SetText(text ? text : "");
            Message.Result = TRUE;
            return;
        }
        default: break;
    }
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

// Entries made with add are published for every control, while offer only makes them available to
// descendants. The offered defaults, type names and stored rules repeat those in
// PublishControlProperty, so a change to one of them belongs in both places.
TAMARIN_REGISTER_CLASS(TControl) {
    published.add("Left", &TControl::Left, &TControl::SetLeft);
    published.add("Top", &TControl::Top, &TControl::SetTop);
    published.add("Width", &TControl::Width, &TControl::SetWidth);
    published.add("Height", &TControl::Height, &TControl::SetHeight);
    published.add("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crDefault);
    published.add("Hint", &TControl::Hint, &TControl::SetHint);
    // Every descendant promotes those of these it shows.
    published.offer("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
    published.offer("Caption", &TControl::Caption, &TControl::SetCaption).Type("TCaption");
    published.offer("Text", &TControl::Text, &TControl::SetText).Type("TCaption");
    published.offer("Color", &TControl::Color, &TControl::SetColor).Default(clWindow).Stored(&TControl::IsColorStored);
    published.offer("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    published.offer("Font", &TControl::Font).Stored(&TControl::IsFontStored);
    published.offer("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true);
    published.offer("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    published.offer("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
    published.offer("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    published.offer("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Stored(&TControl::IsShowHintStored);
    published.offer("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    published.offer("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Default(crDrag);
    published.offer("DragMode", &TControl::DragMode, &TControl::SetDragMode).Default(dmManual);
    published.offerEvent("OnClick", &TControl::OnClick);
    published.offerEvent("OnDblClick", &TControl::OnDblClick);
    published.offerEvent("OnMouseDown", &TControl::OnMouseDown).Type("TMouseEvent");
    published.offerEvent("OnMouseMove", &TControl::OnMouseMove).Type("TMouseMoveEvent");
    published.offerEvent("OnMouseUp", &TControl::OnMouseUp).Type("TMouseEvent");
    published.offerEvent("OnDragDrop", &TControl::OnDragDrop).Type("TDragDropEvent");
    published.offerEvent("OnDragOver", &TControl::OnDragOver).Type("TDragOverEvent");
    published.offerEvent("OnEndDrag", &TControl::OnEndDrag).Type("TEndDragEvent");
    published.offerEvent("OnStartDrag", &TControl::OnStartDrag).Type("TStartDragEvent");
    published.offerEvent("OnResize", &TControl::OnResize);
}

}  // namespace tamarin
