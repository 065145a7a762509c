// Injected mouse and keyboard: routing, capture, double clicks, non-client
// messages, key state, focus and activation.
#include "tests/user/UserFixture.h"

namespace tamarin::testing {
namespace {

class InputTest : public UserTest {
protected:
    // Only queues the two events; the windows see them at the next Pump.
    void Click(int x, int y, TInputButton b = TInputButton::Left) {
        InjectMouseDown(b, x, y);
        InjectMouseUp(b, x, y);
    }
};

TEST_F(InputTest, MouseGoesToTheWindowUnderItInClientCoordinates) {
    HWND p = Popup(100, 100, 200, 200);
    HWND c = Child(p, 50, 50, 40, 40);
    Pump();
    // Drops what creation logged, so the checks below see just the injected input.
    Log().clear();
    InjectMouseMove(160, 170);
    InjectMouseMove(161, 171);  // coalesced with the move before
    InjectMouseDown(TInputButton::Left, 161, 171);
    Pump();
    // Each mouse message is preceded by its own hit test and cursor request, so two delivered
    // messages give six entries.
    EXPECT_EQ(Names(c, {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN}),
              (Strings{"NCHITTEST", "SETCURSOR", "MOUSEMOVE", "NCHITTEST", "SETCURSOR", "LBUTTONDOWN"}));
    auto moves = Of(c, WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    // The popup's origin is 100,100 and the child's offset 50,50, so screen point 161,171 is 11,21
    // in the child.
    EXPECT_EQ(moves[0].LParam, MAKELPARAM(11, 21));
    EXPECT_EQ(Of(c, WM_LBUTTONDOWN)[0].WParam, WPARAM(MK_LBUTTON));
    // The low word is the hit-test code and the high word the mouse message that caused the
    // request.
    EXPECT_EQ(Of(c, WM_SETCURSOR)[0].LParam, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_TRUE(GetKeyState(VK_LBUTTON) < 0);
    TPoint pt;
    GetCursorPos(&pt);
    EXPECT_EQ(pt, (TPoint{161, 171}));
}

TEST_F(InputTest, TheClassCursorIsThatOfTheWindowUnderTheMouse) {
    WNDCLASSA wc;
    wc.lpfnWndProc = LoggingProc;
    wc.lpszClassName = "TextArea";
    wc.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND p = Popup(100, 100, 200, 200);
    Child(p, 50, 50, 40, 40, WS_VISIBLE, 0, "TextArea");
    Pump();
    // The child asks its arrow-cursor parent first; the parent shows the child's I-beam.
    InjectMouseMove(160, 160);
    Pump();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
    // Inside the parent but left of and above the child, which starts at 150,150.
    InjectMouseMove(110, 110);
    Pump();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(InputTest, CaptureKeepsTheMouseUntilReleased) {
    HWND p = Popup(100, 100, 200, 200);
    HWND target = nullptr;
    WNDPROC grab = MakeProcInstance([&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // The class procedure runs first and logs the message, so WM_LBUTTONUP stands in the log
        // before the WM_CAPTURECHANGED that ReleaseCapture causes.
        LRESULT r = CallWindowProcA(GetClassProc(h), h, m, w, l);
        if (m == WM_LBUTTONDOWN) SetCapture(h);
        if (m == WM_LBUTTONUP) ReleaseCapture();
        return r;
    });
    TCreateWindowParams cp;
    cp.ClassName = "Logged";
    cp.Style = WS_CHILD | WS_VISIBLE;
    cp.X = cp.Y = 10;
    cp.Width = cp.Height = 20;
    cp.Parent = p;
    cp.Proc = grab;
    target = CreateWindowFromParams(cp);
    Pump();
    Log().clear();
    // All four events are queued before the first is handled. The capture taken during the press
    // must still steer the later ones, so the target is chosen when an event is taken, not when it
    // is injected.
    InjectMouseDown(TInputButton::Left, 115, 115);
    InjectMouseMove(400, 50);  // far outside: still the captured child's
    InjectMouseUp(TInputButton::Left, 400, 50);
    InjectMouseMove(150, 150);  // released: the parent's again
    Pump();
    // There is one hit test, for the press; while the child holds the capture, mouse messages
    // reach it without another.
    EXPECT_EQ(Names(target, {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED, WM_NCHITTEST}),
              (Strings{"NCHITTEST", "LBUTTONDOWN", "MOUSEMOVE", "LBUTTONUP", "CAPTURECHANGED"}));
    // The child's origin is 110,110, so the captured move arrives as 290,-60: outside the client
    // area and partly negative.
    EXPECT_EQ(Of(target, WM_MOUSEMOVE)[0].LParam, MAKELPARAM(400 - 110, 50 - 110));
    EXPECT_EQ(Of(target, WM_MOUSEMOVE)[0].WParam, WPARAM(MK_LBUTTON));
    EXPECT_EQ(Of(p, WM_MOUSEMOVE).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
    // Capture changes between windows tell the old one.
    SetCapture(target);
    Log().clear();
    SetCapture(p);
    ASSERT_EQ(Of(target, WM_CAPTURECHANGED).size(), 1u);
    // The message names the window that takes over the capture.
    EXPECT_EQ(Of(target, WM_CAPTURECHANGED)[0].LParam, reinterpret_cast<LPARAM>(p));
    DestroyWindow(p);
    EXPECT_EQ(GetCapture(), nullptr);
    // Freed after DestroyWindow has taken the child that uses it along with its parent.
    FreeObjectInstance(grab);
}

// A window that answers HTTRANSPARENT (a hint over a control) lets the
// mouse through: input and WindowFromPoint both find the window beneath.
TEST_F(InputTest, TheMousePassesThroughATransparentWindow) {
    WNDCLASSA wc;
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        Log().push_back({h, m, w, l});
        // The hit test is logged like other messages, so the final check looks at button messages
        // and not for an empty log.
        return m == WM_NCHITTEST ? LRESULT(HTTRANSPARENT) : DefWindowProcA(h, m, w, l);
    };
    wc.lpszClassName = "SeeThrough";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND beneath = Popup(100, 100, 200, 200);
    HWND child = Child(beneath, 10, 10, 50, 50);
    HWND over = CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE, "SeeThrough", "", WS_POPUP | WS_VISIBLE, 100, 100,
                                100, 100, nullptr, nullptr, nullptr, nullptr);
    Pump();
    // The topmost window covers both points; 120,120 lies in the child, which spans 110 to 160,
    // and 170,170 is beside it on the popup.
    EXPECT_EQ(WindowFromPoint({120, 120}), child);
    EXPECT_EQ(WindowFromPoint({170, 170}), beneath);
    Log().clear();
    Click(120, 120);
    Pump();
    EXPECT_EQ(Of(child, WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(Of(child, WM_LBUTTONUP).size(), 1u);
    EXPECT_TRUE(Names(over, {WM_LBUTTONDOWN, WM_NCLBUTTONDOWN, WM_LBUTTONUP}).empty());
}

TEST_F(InputTest, DoubleClicksByTimeDistanceAndClassStyle) {
    HWND dbl = Popup(0, 0, 100, 100);
    HWND plain = Popup(200, 0, 100, 100, 0, "Plain");
    Pump();
    struct TCase {
        HWND window;
        int dx, dy;
        // Clock advance between the first release and the second press; 500 still makes a pair and
        // 501 does not.
        std::uint32_t gap;
        bool expectDouble;
        const char* what;
    };
    const int x0 = 50, y0 = 50;
    const TCase cases[] = {
        {dbl, 0, 0, 0, true, "same place at once"},
        {dbl, 2, -2, 500, true, "inside the rectangle, at the time limit"},
        {dbl, 3, 0, 100, false, "too far"},
        {dbl, 0, 0, 501, false, "too late"},
        {plain, 0, 0, 0, false, "class without CS_DBLCLKS"},
    };
    for (const TCase& c : cases) {
        TRect r = WindowRect(c.window);
        Click(r.Left + x0, r.Top + y0);
        // The clock moves between injections while nothing is pumped, so an event must carry the
        // time it was injected. Timed at Pump, the presses would have no gap and the 501 case
        // would count as a double click.
        FClock.Advance(c.gap);
        InjectMouseDown(TInputButton::Left, r.Left + x0 + c.dx, r.Top + y0 + c.dy);
        InjectMouseUp(TInputButton::Left, r.Left + x0 + c.dx, r.Top + y0 + c.dy);
        Log().clear();
        Pump();
        EXPECT_EQ(Of(c.window, WM_LBUTTONDBLCLK).size(), c.expectDouble ? 1u : 0u) << c.what;
        // A double click replaces the second WM_LBUTTONDOWN: one down and one double, against two
        // downs for separate clicks.
        EXPECT_EQ(Of(c.window, WM_LBUTTONDOWN).size(), c.expectDouble ? 1u : 2u) << c.what;
        // Puts the next first press beyond the time limit, so it cannot pair with this case's last
        // one.
        FClock.Advance(1000);
    }
    // A third quick press is a single click again.
    Log().clear();
    Click(50, 50);
    Click(50, 50);
    Click(50, 50);
    Pump();
    // The second press completes a pair and uses it up, so the third starts a new one.
    EXPECT_EQ(Names(dbl, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (Strings{"LBUTTONDOWN", "LBUTTONDBLCLK", "LBUTTONDOWN"}));
    // Another button breaks the pair.
    Log().clear();
    FClock.Advance(1000);
    Click(50, 50);
    // The two left presses are close enough in time and place; the right press between them is
    // what stops them from pairing.
    Click(50, 50, TInputButton::Right);
    Click(50, 50);
    Pump();
    EXPECT_TRUE(Of(dbl, WM_LBUTTONDBLCLK).empty());
    EXPECT_EQ(Of(dbl, WM_RBUTTONDOWN).size(), 1u);
}

TEST_F(InputTest, FrameGetsNonClientMessagesAndCaptionButtonsAct) {
    HWND h = CreateWindowExA(0, "Plain", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr,
                             nullptr, nullptr);
    Pump();
    Log().clear();
    InjectMouseMove(200, 110);
    Click(200, 110);
    Click(200, 110);  // caption double click maximises
    Pump();
    // Just the first press shows up here; the second arrives as WM_NCLBUTTONDBLCLK.
    auto downs = Of(h, WM_NCLBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].WParam, WPARAM(HTCAPTION));
    EXPECT_EQ(downs[0].LParam, MAKELPARAM(200, 110)) << "screen coordinates";
    EXPECT_EQ(Of(h, WM_NCMOUSEMOVE).size(), 1u);
    EXPECT_EQ(Of(h, WM_NCLBUTTONDBLCLK).size(), 1u) << "no CS_DBLCLKS needed on the frame";
    EXPECT_TRUE(IsZoomed(h));
    // Brings back the 100,100 to 400,300 rectangle that the coordinates below depend on.
    SendMessageA(h, WM_SYSCOMMAND, SC_RESTORE, 0);
    // The sizing edge sets a sizing cursor.
    InjectMouseMove(101, 200);
    Pump();
    // x is 101, one pixel inside the left edge at 100, which is a sizing border and gives the
    // horizontal cursor.
    EXPECT_EQ(CursorId(GetCursor()), UINT(IDC_SIZEWE));
    // Close button: acts on release.
    FClock.Advance(1000);
    Click(390, 112);
    Pump();
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(InputTest, DraggingTheCaptionAndTheEdgesMovesAndSizes) {
    HWND h = CreateWindowExA(0, "Plain", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr,
                             nullptr, nullptr);
    Pump();
    Log().clear();
    InjectMouseDown(TInputButton::Left, 200, 110);
    InjectMouseMove(230, 140);
    InjectMouseUp(TInputButton::Left, 250, 160);
    Pump();
    // From press to release the pointer went 50 right and 50 down, so the rectangle moves by that
    // and keeps its size.
    EXPECT_EQ(WindowRect(h), (TRect{150, 150, 450, 350}));
    // The release lies beyond the last move, and it too moves the window: one WM_MOVING for each
    // of the two positions.
    EXPECT_EQ(Names(h, {WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE}),
              (Strings{"ENTERSIZEMOVE", "MOVING", "MOVING", "EXITSIZEMOVE"}));
    EXPECT_EQ(GetCapture(), nullptr);

    struct TCase {
        TPoint from, to;
        UINT edge;
        TRect expected;
    };
    // The cases build on one another: each starts from the rectangle the one before left. In the
    // first the pointer goes 21 right and 31 down, so 450,350 becomes 471,381. In the second the
    // left edge would pass the right one, so it stops at 471 - 112 = 359.
    const TCase cases[] = {
        {{449, 349}, {470, 380}, WMSZ_BOTTOMRIGHT, {150, 150, 471, 381}},
        {{150, 250}, {600, 250}, WMSZ_LEFT, {359, 150, 471, 381}},  // clamped to 112 wide, right edge kept
        {{400, 150}, {400, 100}, WMSZ_TOP, {359, 100, 471, 381}},
    };
    for (const TCase& c : cases) {
        Log().clear();
        // Keeps this press from forming a double click with the one before.
        FClock.Advance(1000);
        InjectMouseDown(TInputButton::Left, c.from.x, c.from.y);
        // No move is injected in between, so the release position alone has to do the sizing.
        InjectMouseUp(TInputButton::Left, c.to.x, c.to.y);
        Pump();
        EXPECT_EQ(WindowRect(h), c.expected);
        ASSERT_FALSE(Of(h, WM_SIZING).empty());
        EXPECT_EQ(Of(h, WM_SIZING)[0].WParam, WPARAM(c.edge));
    }
    // Escape puts the window back.
    FClock.Advance(1000);
    const TRect before = WindowRect(h);
    InjectMouseDown(TInputButton::Left, 400, 110);
    InjectMouseMove(10, 10);
    // Comes while the button is still down; the release after it must no longer move the window.
    InjectKeyDown(VK_ESCAPE);
    InjectMouseUp(TInputButton::Left, 10, 10);
    Pump();
    EXPECT_EQ(WindowRect(h), before);
}

TEST_F(InputTest, DisabledWindowsAndActivationByClick) {
    HWND a = Popup(0, 0, 100, 100);
    HWND b = Popup(200, 0, 100, 100);
    HWND off = Child(b, 10, 10, 30, 30, WS_VISIBLE | WS_DISABLED);
    Pump();
    // b was created last and so is the active one, which makes the click on a a real change of
    // activation.
    ASSERT_EQ(GetActiveWindow(), b);
    Log().clear();
    Click(50, 50);  // on the inactive window a
    Pump();
    // Activation is finished before the press is delivered, so a handler of WM_LBUTTONDOWN already
    // runs in the active window.
    EXPECT_EQ(Names(a, {WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}),
              (Strings{"MOUSEACTIVATE", "ACTIVATE", "LBUTTONDOWN"}));
    EXPECT_EQ(LOWORD(Of(a, WM_ACTIVATE)[0].WParam), WA_CLICKACTIVE);
    EXPECT_EQ(GetActiveWindow(), a);
    // A disabled child lets its parent take the click.
    Log().clear();
    Click(215, 15);
    Pump();
    EXPECT_TRUE(Of(off, WM_LBUTTONDOWN).empty());
    ASSERT_EQ(Of(b, WM_LBUTTONDOWN).size(), 1u);
    // The point is 5,5 in the disabled child, but the parent gets it in its own coordinates: 215 -
    // 200 and 15 - 0.
    EXPECT_EQ(Of(b, WM_LBUTTONDOWN)[0].LParam, MAKELPARAM(15, 15));
    // A disabled top-level window gets only WM_SETCURSOR with HTERROR.
    EnableWindow(a, FALSE);
    Log().clear();
    Click(50, 50);
    Pump();
    EXPECT_TRUE(Of(a, WM_LBUTTONDOWN).empty());
    ASSERT_FALSE(Of(a, WM_SETCURSOR).empty());
    // HTERROR is negative while LOWORD gives an unsigned word; without the cast to SHORT the two
    // could not be equal.
    EXPECT_EQ(SHORT(LOWORD(std::uintptr_t(Of(a, WM_SETCURSOR)[0].LParam))), HTERROR);
}

TEST_F(InputTest, KeysGoToTheFocusAndKeyStateFollowsTheMessages) {
    HWND h = Popup(0, 0, 100, 100);
    HWND edit = Child(h, 0, 0, 50, 20);
    SetFocus(edit);
    Pump();
    Log().clear();
    InjectKeyDown(VK_CAPITAL);
    InjectKeyUp(VK_CAPITAL);
    InjectKeyDown(VK_LSHIFT);
    // Checked before Pump on purpose: the key is injected but its message has not been taken, so
    // the two states differ here.
    EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) < 0) << "async state changes at once";
    EXPECT_FALSE(GetKeyState(VK_SHIFT) < 0) << "the message state when the message is taken";
    InjectKeyDown('B');
    // The second argument marks an auto-repeat, which must show up as KF_REPEAT_BIT in the
    // message.
    InjectKeyDown('B', true);
    InjectKeyUp('B');
    InjectKeyUp(VK_LSHIFT);
    Pump();
    // The low bit is the toggle state, the sign the pressed state; caps lock is on here though its
    // key is up.
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1) << "caps lock toggled on";
    EXPECT_FALSE(GetKeyState(VK_SHIFT) < 0);
    auto downs = Of(edit, WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 4u);  // caps, shift, B, B again
    EXPECT_EQ(downs[1].WParam, WPARAM(VK_SHIFT)) << "generic code for the left shift key";
    EXPECT_FALSE(downs[2].LParam & KF_REPEAT_BIT);
    EXPECT_TRUE(downs[3].LParam & KF_REPEAT_BIT);
    std::vector<WPARAM> chars;
    for (const TLogged& e : Of(edit, WM_CHAR)) chars.push_back(e.WParam);
    // Two presses of B, the repeat included, give two characters; shift and caps lock cancel out.
    EXPECT_EQ(chars, (std::vector<WPARAM>{'b', 'b'})) << "shift with caps lock gives lower case";
    EXPECT_TRUE(Of(edit, WM_KEYUP).back().LParam & KF_UP_BIT);
    // Alt makes system keys and characters.
    Log().clear();
    InjectKeyDown(VK_MENU);
    InjectKeyDown('F');
    InjectKeyUp('F');
    InjectKeyUp(VK_MENU);
    Pump();
    // While Alt is down, its own key and F both come as system messages, so the two plain kinds in
    // the filter must not appear.
    EXPECT_EQ(Names(edit, {WM_KEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYUP}),
              (Strings{"SYSKEYDOWN", "SYSKEYDOWN", "SYSCHAR", "SYSKEYUP", "SYSKEYUP"}));
    // Index 1 is the F key, pressed while Alt was already down.
    EXPECT_TRUE(Of(edit, WM_SYSKEYDOWN)[1].LParam & KF_ALTDOWN_BIT);
    SetLockKeyState(VK_NUMLOCK, true);
    EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, 1);
}

TEST_F(InputTest, FocusMessagesAndFocusFollowingActivation) {
    HWND f1 = Popup(0, 0, 100, 100);
    HWND e1 = Child(f1, 0, 0, 10, 10);
    HWND e2 = Child(f1, 20, 0, 10, 10);
    HWND f2 = Popup(200, 0, 100, 100);
    HWND e3 = Child(f2, 0, 0, 10, 10);
    SetFocus(e1);
    Log().clear();
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(SetFocus(e2), e1);
    ASSERT_EQ(Of(e1, WM_KILLFOCUS).size(), 1u);
    // Each of the two messages names the other window: the loser learns who gains the focus, the
    // winner who lost it.
    EXPECT_EQ(Of(e1, WM_KILLFOCUS)[0].WParam, reinterpret_cast<WPARAM>(e2));
    ASSERT_EQ(Of(e2, WM_SETFOCUS).size(), 1u);
    EXPECT_EQ(Of(e2, WM_SETFOCUS)[0].WParam, reinterpret_cast<WPARAM>(e1));
    // A null window takes the messages of all windows, which shows the order between them: kill
    // comes before set.
    EXPECT_EQ(Names(nullptr, {WM_KILLFOCUS, WM_SETFOCUS}), (Strings{"KILLFOCUS", "SETFOCUS"}));

    // Focusing a control of another window activates that window first.
    Log().clear();
    SetFocus(e3);
    std::vector<std::string> seq;
    const std::map<HWND, std::string> names = {{f1, "f1"}, {e2, "e2"}, {f2, "f2"}, {e3, "e3"}};
    for (const TLogged& e : Log())
        if ((e.Msg == WM_ACTIVATE || e.Msg == WM_KILLFOCUS || e.Msg == WM_SETFOCUS) && names.count(e.Window))
            seq.push_back(names.at(e.Window) + ":" + MsgName(e.Msg));
    // Activating f2 first gives it the focus itself, so it gets and loses the focus before e3
    // receives it.
    EXPECT_EQ(seq, (Strings{"f1:ACTIVATE", "e2:KILLFOCUS", "f2:ACTIVATE", "f2:SETFOCUS", "f2:KILLFOCUS",
                            "e3:SETFOCUS"}));
    EXPECT_EQ(GetActiveWindow(), f2);
    EXPECT_EQ(GetFocus(), e3);

    // Disabled windows refuse the focus; disabling or hiding the focus moves it.
    EnableWindow(e1, FALSE);
    // Null means refused, and the focus stays where it was.
    EXPECT_EQ(SetFocus(e1), nullptr);
    EXPECT_EQ(GetFocus(), e3);
    ShowWindow(e3, SW_HIDE);
    EXPECT_EQ(GetFocus(), f2) << "a hidden child hands the focus to its parent";
    EnableWindow(f2, FALSE);
    // f2 held the focus from the step before and has no parent to hand it to, so nobody has it
    // now.
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(InputTest, MouseLeaveTracking) {
    HWND p = Popup(0, 0, 100, 100);
    HWND c = Child(p, 10, 10, 20, 20);
    Pump();
    // The pointer must be inside the child before tracking starts; otherwise the leave message
    // would come at once, as for p below.
    InjectMouseMove(15, 15);
    Pump();
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = c;
    ASSERT_TRUE(TrackMouseEvent(&tme));
    Log().clear();
    InjectMouseMove(16, 16);
    Pump();
    EXPECT_TRUE(Of(c, WM_MOUSELEAVE).empty()) << "still inside";
    InjectMouseMove(50, 50);  // onto the parent
    InjectMouseMove(500, 500);  // off every window
    Pump();
    // One request gives one message: the second move, off every window, must not produce another.
    EXPECT_EQ(Of(c, WM_MOUSELEAVE).size(), 1u) << "once";
    tme.hwndTrack = p;
    TrackMouseEvent(&tme);  // not over p now: at once
    Pump();
    EXPECT_EQ(Of(p, WM_MOUSELEAVE).size(), 1u);
}

TEST_F(InputTest, OwnedWindowsStayAboveTheirOwner) {
    HWND owner = Popup(0, 0, 100, 100);
    // For a popup this argument is an owner, not a parent: the dialog stays a top-level window but
    // is kept above it.
    HWND dialog = CreateWindowExA(0, "Logged", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, owner, nullptr, nullptr,
                                  nullptr);
    HWND other = Popup(0, 0, 100, 100);
    EXPECT_EQ(GetTopWindow(nullptr), other);
    BringWindowToTop(owner);
    std::vector<HWND> order;
    // Visits windows from the top of the stack down; returning true carries on to the next.
    EnumWindows([&](HWND h) { order.push_back(h); return true; });
    // Raising the owner brings the dialog along, so both pass above the window that was on top.
    EXPECT_EQ(order, (std::vector<HWND>{dialog, owner, other}));
}

TEST_F(InputTest, WheelGoesToTheFocusAndBubblesToTheParent) {
    HWND p = Popup(0, 0, 100, 100);
    HWND c = Child(p, 0, 0, 10, 10);
    SetFocus(c);
    Pump();
    Log().clear();
    // The point 90,90 is over the parent and outside the 10 by 10 child; the focus, not the
    // position, chooses the receiver.
    InjectMouseWheel(-WHEEL_DELTA, 90, 90);
    Pump();
    ASSERT_EQ(Of(c, WM_MOUSEWHEEL).size(), 1u);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(Of(c, WM_MOUSEWHEEL)[0].WParam), -WHEEL_DELTA);
    EXPECT_EQ(Of(p, WM_MOUSEWHEEL).size(), 1u) << "unhandled: passed to the parent";
}

}  // namespace
}  // namespace tamarin::testing
