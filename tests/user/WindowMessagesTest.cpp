// Message order of creation, placement, showing and destruction; frame
// geometry; stale handles.
#include "tests/user/UserFixture.h"

namespace tamarin::testing {
namespace {

// A filter, not an expected order: Names looks up membership here and keeps the order of the log.
// A message added to it also has to be added to the lists expected by the tests that use it.
const std::vector<UINT> kLifecycle = {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE,
                                      WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED,
                                      WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS, WM_DESTROY,
                                      WM_NCDESTROY};

using WindowMessagesTest = UserTest;

TEST_F(WindowMessagesTest, CreateVisibleOverlappedWindow) {
    HWND h = CreateWindowExA(0, "Logged", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_TRUE(h);
    // The activation messages fall between WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED, because
    // activating is part of the showing step. WM_SIZE and WM_MOVE come before it, straight after
    // WM_CREATE.
    EXPECT_EQ(Names(h, kLifecycle),
              (Strings{"GETMINMAXINFO", "NCCREATE", "NCCALCSIZE", "CREATE", "SIZE", "MOVE", "SHOWWINDOW",
                       "WINDOWPOSCHANGING", "NCACTIVATE", "ACTIVATE", "SETFOCUS", "WINDOWPOSCHANGED"}));
    // Sizing frame 4 on each side, caption 18 under the top frame.
    EXPECT_EQ(Of(h, WM_SIZE)[0].LParam, MAKELPARAM(292, 174));
    EXPECT_EQ(Of(h, WM_MOVE)[0].LParam, MAKELPARAM(104, 122));
    EXPECT_EQ(ClientRect(h), (TRect{0, 0, 292, 174}));
    EXPECT_EQ(WindowRect(h), (TRect{100, 100, 400, 300}));
    EXPECT_EQ(GetWindowText(h), "Main");
    EXPECT_EQ(GetActiveWindow(), h);
    EXPECT_EQ(GetFocus(), h);
    EXPECT_TRUE(IsWindowVisible(h));
}

TEST_F(WindowMessagesTest, CreateFailsCleanlyWhenCreateRefuses) {
    WNDCLASSA wc;
    wc.lpszClassName = "Refuses";
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        Log().push_back({h, m, w, l});
        // Returning -1 from WM_CREATE refuses the window, and creation then has to take back what
        // it has done so far.
        return m == WM_CREATE ? -1 : DefWindowProcA(h, m, w, l);
    };
    ASSERT_TRUE(RegisterClassA(&wc));
    HWND parent = Popup(0, 0, 100, 100);
    HWND h = CreateWindowExA(0, "Refuses", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
    EXPECT_EQ(h, nullptr);
    ASSERT_FALSE(Log().empty());
    // CreateWindowExA gave back null, so the handle of the short-lived window is taken from the
    // log, whose last entry is one of its messages.
    HWND made = Log().back().Window;
    EXPECT_EQ(Names(made, kLifecycle), (Strings{"NCCREATE", "NCCALCSIZE", "CREATE", "DESTROY", "NCDESTROY"}));
    EXPECT_FALSE(IsWindow(made));
    // The parent must not keep a link to the refused child.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateWindowExA(0, "Logged", "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr)
        << "a child needs a parent";
}

TEST_F(WindowMessagesTest, SetWindowPosSendsWhatChanged) {
    HWND h = CreateWindowExA(0, "Logged", "", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, nullptr, nullptr,
                             nullptr);
    const std::vector<UINT> keep = {WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED,
                                    WM_MOVE, WM_SIZE};
    struct TCase {
        int x, y, cx, cy;
        UINT flags;
        Strings expected;
        TRect rect;
    };
    // The cases build on each other, since they all move the same window. The second keeps the
    // position (50, 60) of the first, and 400 x 250 then gives (450, 310). WM_GETMINMAXINFO comes
    // just when a size is set, and WM_NCCALCSIZE also for SWP_FRAMECHANGED. In the last case 5 +
    // 112 = 117 and 5 + 27 = 32.
    const TCase cases[] = {
        {50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER, {"WINDOWPOSCHANGING", "WINDOWPOSCHANGED", "MOVE"}, {50, 60, 350, 260}},
        {0, 0, 400, 250, SWP_NOMOVE | SWP_NOZORDER,
         {"WINDOWPOSCHANGING", "GETMINMAXINFO", "NCCALCSIZE", "WINDOWPOSCHANGED", "SIZE"}, {50, 60, 450, 310}},
        {5, 5, 420, 250, SWP_NOZORDER,
         {"WINDOWPOSCHANGING", "GETMINMAXINFO", "NCCALCSIZE", "WINDOWPOSCHANGED", "MOVE", "SIZE"}, {5, 5, 425, 255}},
        {0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED,
         {"WINDOWPOSCHANGING", "NCCALCSIZE", "WINDOWPOSCHANGED"}, {5, 5, 425, 255}},
        // Below the minimum tracking size of a captioned window (112 x 27).
        {0, 0, 50, 10, SWP_NOMOVE | SWP_NOZORDER,
         {"WINDOWPOSCHANGING", "GETMINMAXINFO", "NCCALCSIZE", "WINDOWPOSCHANGED", "SIZE"}, {5, 5, 117, 32}},
    };
    for (const TCase& c : cases) {
        Log().clear();
        // SWP_NOACTIVATE is added to each case, to keep activation out of a test about size and
        // place.
        ASSERT_TRUE(SetWindowPos(h, nullptr, c.x, c.y, c.cx, c.cy, c.flags | SWP_NOACTIVATE));
        EXPECT_EQ(Names(h, keep), c.expected) << c.x << "," << c.y << " " << c.cx << "x" << c.cy;
        EXPECT_EQ(WindowRect(h), c.rect);
    }
    // A handler may change the request in WM_WINDOWPOSCHANGING.
    WNDPROC clamp = MakeProcInstance([](HWND hw, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // The parameter points to the request itself, so writing cx changes what is carried out:
        // 500 is asked for and 222 results, which is still above the minimum width.
        if (m == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(l)->cx = 222;
        // Everything goes on to the procedure of the window's class, so logging and default
        // handling still take place.
        return CallWindowProcA(GetClassProc(hw), hw, m, w, l);
    });
    SetWindowLongA(h, GWL_WNDPROC, WndProcToLong(clamp));
    SetWindowPos(h, nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(WindowRect(h).Width(), 222);
    FreeObjectInstance(clamp);
}

TEST_F(WindowMessagesTest, ShowWindowStates) {
    HWND h = CreateWindowExA(0, "Logged", "", WS_OVERLAPPEDWINDOW, 100, 50, 300, 200, nullptr, nullptr, nullptr,
                             nullptr);
    // The result is the earlier visibility, not success: false the first time and true the second.
    EXPECT_FALSE(ShowWindow(h, SW_SHOW)) << "was hidden";
    EXPECT_TRUE(ShowWindow(h, SW_SHOW)) << "was visible";
    EXPECT_EQ(Of(h, WM_SHOWWINDOW).size(), 1u) << "WM_SHOWWINDOW only on a change";

    Log().clear();
    ShowWindow(h, SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(h));
    EXPECT_EQ(WindowRect(h), (TRect{-4, -4, 1028, 772})) << "the frame lies outside the screen";
    ASSERT_FALSE(Of(h, WM_SIZE).empty());
    EXPECT_EQ(Of(h, WM_SIZE).back().WParam, WPARAM(SIZE_MAXIMIZED));
    // The window is larger than the 1024 x 768 screen by its frame of 4 on each side. The client
    // area therefore has the full screen width, and just the caption's 18 rows are missing from
    // its height.
    EXPECT_EQ(Of(h, WM_SIZE).back().LParam, MAKELPARAM(1024, 768 - 18));

    Log().clear();
    ShowWindow(h, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(h));
    EXPECT_FALSE(IsZoomed(h));
    // The last WM_SIZE is taken because one state change may send several.
    EXPECT_EQ(Of(h, WM_SIZE).back().WParam, WPARAM(SIZE_MINIMIZED));
    EXPECT_EQ(ClientRect(h), (TRect{0, 0, 0, 0}));
    EXPECT_NE(GetActiveWindow(), h) << "SW_MINIMIZE activates another window";

    ShowWindow(h, SW_RESTORE);
    EXPECT_FALSE(IsIconic(h));
    // The window was maximised before it was minimised, yet the restore leads to the original 300
    // x 200 at (100, 50).
    EXPECT_EQ(WindowRect(h), (TRect{100, 50, 400, 250})) << "back to the normal placement";
    EXPECT_EQ(Of(h, WM_SIZE).back().WParam, WPARAM(SIZE_RESTORED));
    EXPECT_EQ(GetActiveWindow(), h);

    Log().clear();
    EXPECT_TRUE(ShowWindow(h, SW_HIDE));
    EXPECT_EQ(Names(h, {WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_NCACTIVATE, WM_ACTIVATE}),
              (Strings{"SHOWWINDOW", "WINDOWPOSCHANGING", "NCACTIVATE", "ACTIVATE", "WINDOWPOSCHANGED"}));
    EXPECT_FALSE(IsWindowVisible(h));
    // There is no other window to activate, so none is active afterwards.
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(WindowMessagesTest, DestroySendsDestroyTopDownAndNcDestroyChildrenFirst) {
    HWND parent = Popup(0, 0, 200, 200);
    HWND a = Child(parent, 0, 0, 50, 50);
    HWND a1 = Child(a, 0, 0, 10, 10);
    HWND b = Child(parent, 60, 0, 50, 50);
    // For a popup the parent argument names the owner. The window is not a child, but it is
    // destroyed along with its owner.
    HWND owned = CreateWindowExA(0, "Logged", "", WS_POPUP, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
    ASSERT_TRUE(owned);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), parent);
    // The focus is placed in the innermost child, so that destroying the outer window also has to
    // take it away from there.
    SetFocus(a1);
    Log().clear();
    ASSERT_TRUE(DestroyWindow(parent));
    std::vector<std::string> order;
    // Looking a window up with at() throws for an unknown handle, so a destroy message from an
    // unexpected window can't go unnoticed.
    const std::map<HWND, std::string> names = {{parent, "P"}, {a, "A"}, {a1, "A1"}, {b, "B"}, {owned, "O"}};
    for (const TLogged& e : Log())
        if (e.Msg == WM_DESTROY || e.Msg == WM_NCDESTROY)
            order.push_back(std::string(e.Msg == WM_DESTROY ? "D:" : "N:") + names.at(e.Window));
    // Children are listed topmost first: B was created after A.
    EXPECT_EQ(order, (Strings{"D:O", "N:O", "D:P", "D:B", "D:A", "D:A1", "N:B", "N:A1", "N:A", "N:P"}));
    EXPECT_EQ(Of(a1, WM_KILLFOCUS).size(), 1u);
    for (HWND h : {parent, a, a1, b, owned}) EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(WindowMessagesTest, DestroyFromInsideOwnProcedure) {
    HWND h = Popup(0, 0, 50, 50);
    SetTimer(h, 1, 100, nullptr);
    // Both the posted message and the timer are left waiting, so there is something to be dropped
    // when the window goes.
    PostMessageA(h, WM_USER, 0, 0);
    EXPECT_EQ(SendMessageA(h, WM_CLOSE, 0, 0), 0);  // default: DestroyWindow inside the call
    EXPECT_FALSE(IsWindow(h));
    // 200 is past the timer's interval of 100, so a timer that survived would be due in the Pump
    // below.
    FClock.Advance(200);
    Log().clear();
    Pump();
    EXPECT_TRUE(Log().empty()) << "posted messages and timers of a destroyed window are gone";
}

TEST_F(WindowMessagesTest, ZOrderWithTopMost) {
    HWND a = Popup(0, 0, 10, 10);
    HWND b = Popup(0, 0, 10, 10);
    HWND t = Popup(0, 0, 10, 10, 0);
    SetWindowPos(t, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // EnumWindows goes from the top window down, and returning true keeps it going, so the list is
    // the z-order.
    auto order = [] {
        std::vector<HWND> v;
        EnumWindows([&](HWND h) { v.push_back(h); return true; });
        return v;
    };
    EXPECT_EQ(order(), (std::vector<HWND>{t, b, a}));
    // The window rises above its equals but stays below the top-most one. It also becomes active,
    // unlike in the calls with SWP_NOACTIVATE.
    BringWindowToTop(a);
    EXPECT_EQ(order(), (std::vector<HWND>{t, a, b})) << "top-most stays above";
    EXPECT_EQ(GetActiveWindow(), a);
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(order(), (std::vector<HWND>{t, b, a}));
    // Losing the top-most state puts the window first among the ordinary ones, giving t, b, a.
    // Raising b afterwards gives b, t, a.
    SetWindowPos(t, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_FALSE(GetWindowLongA(t, GWL_EXSTYLE) & WS_EX_TOPMOST);
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(order(), (std::vector<HWND>{b, t, a}));
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), t);
    EXPECT_EQ(GetWindow(a, GW_HWNDPREV), t);
    EXPECT_EQ(GetTopWindow(nullptr), b);
}

TEST_F(WindowMessagesTest, FrameGeometryAndHitTest) {
    struct TCase {
        DWORD style, ex;
        TRect client;  // window at (0,0) 200 x 100
    };
    // Each inset is a sum. A caption adds 18 to the dialog frame of 3 or the sizing frame of 4,
    // giving 21 and 22, and the tool window's small one adds 16, giving 19. A border of 1 and a
    // client edge of 2 make 3. Scroll bars take 16 off the right and the bottom.
    const TCase frames[] = {
        {WS_POPUP, 0, {0, 0, 200, 100}},
        {WS_POPUP | WS_BORDER, 0, {1, 1, 199, 99}},
        {WS_POPUP | WS_DLGFRAME, 0, {3, 3, 197, 97}},
        {WS_POPUP | WS_CAPTION, 0, {3, 21, 197, 97}},
        {WS_OVERLAPPEDWINDOW, 0, {4, 22, 196, 96}},
        {WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, {3, 19, 197, 97}},
        {WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {3, 3, 197, 97}},
        {WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, {0, 0, 184, 84}},
    };
    for (const TCase& c : frames) {
        TRect r{0, 0, 200, 100};
        HWND h = CreateWindowExA(c.ex, "Logged", "", c.style, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        TPoint o{0, 0};
        // The client rectangle starts at (0, 0) by itself, so its place in the window comes from
        // converting that origin to the screen. The window stands at (0, 0), which makes both
        // kinds of coordinates equal.
        ClientToScreen(h, &o);
        TRect client = RectOffset(ClientRect(h), o.x, o.y);
        EXPECT_EQ(client, c.client) << std::hex << c.style << " " << c.ex;
        // The way back: growing the client rectangle by the frame must give the window's rectangle
        // again. AdjustWindowRectEx leaves scroll bars out of account, so the case that has them
        // is not compared.
        TRect adjusted = c.client;
        AdjustWindowRectEx(&adjusted, c.style & ~(WS_VSCROLL | WS_HSCROLL), FALSE, c.ex);
        if (!(c.style & (WS_VSCROLL | WS_HSCROLL))) {
            EXPECT_EQ(adjusted, r);
        }
        DestroyWindow(h);
    }
    HWND h = CreateWindowExA(0, "Logged", "", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr, nullptr, nullptr,
                             nullptr);
    struct THit {
        int x, y, hit;
    };
    // The window covers (100, 100)-(400, 300), with right and bottom exclusive, so 399 is still on
    // the edge and 99 is outside. (102, 110) lies on the left edge but counts as the corner, which
    // reaches some way along both sides. The close button spans 378 to 394, maximise 360 to 376
    // and minimise 344 to 360.
    const THit hits[] = {
        {99, 150, HTNOWHERE},   {100, 150, HTLEFT},      {399, 150, HTRIGHT},     {200, 100, HTTOP},
        {200, 299, HTBOTTOM},   {100, 100, HTTOPLEFT},   {399, 299, HTBOTTOMRIGHT}, {102, 110, HTTOPLEFT},
        {399, 101, HTTOPRIGHT}, {100, 299, HTBOTTOMLEFT}, {200, 110, HTCAPTION}, {200, 150, HTCLIENT},
        {390, 112, HTCLOSE},    {365, 112, HTMAXBUTTON}, {350, 112, HTMINBUTTON}, {108, 112, HTSYSMENU},
    };
    for (const THit& t : hits)
        EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(t.x, t.y)), t.hit) << t.x << "," << t.y;
    // Pixel positions throughout the window tests are worked out from these sizes. If one changes,
    // those numbers have to change with it.
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 18);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CXDLGFRAME), 3);
    EXPECT_EQ(GetSystemMetrics(SM_CYSMCAPTION), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetDoubleClickTime(), 500u);
}

TEST_F(WindowMessagesTest, SysCommandsAndClose) {
    HWND h = CreateWindowExA(0, "Logged", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                             nullptr, nullptr);
    SendMessageA(h, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(h));
    SendMessageA(h, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(h));
    SendMessageA(h, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(h));
    // The window is still minimised here, so this also shows that closing works in that state.
    SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowMessagesTest, RelationsAndLongs) {
    HWND p = Popup(10, 20, 200, 200);
    HWND c = Child(p, 5, 6, 50, 50, WS_VISIBLE, 42);
    EXPECT_EQ(GetParent(c), p);
    EXPECT_EQ(GetParent(p), nullptr);
    EXPECT_TRUE(IsChild(p, c));
    EXPECT_EQ(GetDlgItem(p, 42), c);
    EXPECT_EQ(GetDlgCtrlID(c), 42);
    EXPECT_EQ(GetWindowLongA(c, GWL_ID), 42);
    EXPECT_EQ(GetAncestor(c, GA_ROOT), p);
    EXPECT_EQ(GetClassName(c), "Logged");
    char buf[4];
    // The result counts the copied characters without the terminator: a buffer of 4 holds "Log"
    // and the zero.
    EXPECT_EQ(GetClassNameA(c, buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "Log");
    // The earlier value is returned, which is 0 for a window that never had one set.
    EXPECT_EQ(SetWindowLongA(c, GWL_USERDATA, 7), 0);
    EXPECT_EQ(GetWindowLongA(c, GWL_USERDATA), 7);
    Log().clear();
    SetWindowLongA(c, GWL_STYLE, GetWindowLongA(c, GWL_STYLE) | WS_BORDER);
    EXPECT_EQ(Names(c, {WM_STYLECHANGING, WM_STYLECHANGED}), (Strings{"STYLECHANGING", "STYLECHANGED"}));
    TPoint pt{1, 2};
    ClientToScreen(c, &pt);
    // 10 + 5 + 1 = 16 and 20 + 6 + 2 = 28. The border style set just before doesn't shift the
    // client area, because no frame change was requested with SetWindowPos.
    EXPECT_EQ(pt, (TPoint{16, 28}));
    ScreenToClient(p, &pt);
    EXPECT_EQ(pt, (TPoint{6, 8}));
    EXPECT_EQ(WindowFromPoint({20, 30}), c);
    EXPECT_EQ(WindowFromPoint({100, 100}), p);
    // The point is in the parent's client coordinates, whereas WindowFromPoint takes screen
    // coordinates.
    EXPECT_EQ(ChildWindowFromPoint(p, {6, 7}), c);
    HWND q = Popup(300, 0, 100, 100);
    // The old parent is returned, and the child has to leave its list as well as join the new one.
    EXPECT_EQ(SetParent(c, q), p);
    EXPECT_EQ(GetParent(c), q);
    EXPECT_EQ(GetWindow(p, GW_CHILD), nullptr);
    std::vector<HWND> kids;
    EnumChildWindows(q, [&](HWND h) { kids.push_back(h); return true; });
    EXPECT_EQ(kids, (std::vector<HWND>{c}));
}

// Turns each callback into a short text, so that one list shows the order across different kinds
// of events.
struct TRecorder : TWindowObserver {
    std::vector<std::string> Events;
    void TopLevelCreated(HWND h) override { Events.push_back("created:" + GetWindowText(h)); }
    void TopLevelDestroyed(HWND) override { Events.push_back("destroyed"); }
    void TopLevelPosChanged(HWND, const WINDOWPOS& p) override {
        // Showing and hiding arrive as position changes too, and are told apart by their flags;
        // whatever has neither flag counts as placed.
        Events.push_back(p.flags & SWP_SHOWWINDOW ? "shown" : p.flags & SWP_HIDEWINDOW ? "hidden" : "placed");
    }
    void TopLevelTextChanged(HWND h) override { Events.push_back("text:" + GetWindowText(h)); }
    void ActiveWindowChanged(HWND h) override { Events.push_back(h ? "active" : "inactive"); }
};

TEST_F(WindowMessagesTest, ObserverFollowsTopLevelWindowsOnly) {
    TRecorder rec;
    SetWindowObserver(&rec);
    HWND h = CreateWindowExA(0, "Logged", "One", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND c = Child(h, 0, 0, 10, 10);
    // Neither creating nor moving the child may leave an entry in the list.
    MoveWindow(c, 5, 5, 10, 10, TRUE);
    ShowWindow(h, SW_SHOW);
    MoveWindow(h, 10, 10, 50, 50, TRUE);
    SetWindowTextA(h, "Two");
    DestroyWindow(h);
    // The window becomes active before it is reported as shown. On destruction it goes inactive
    // and hidden first, and the destroyed event is the last.
    EXPECT_EQ(rec.Events, (Strings{"created:One", "active", "shown", "placed", "text:Two", "inactive", "hidden",
                                   "destroyed"}));
    // The recorder is a local variable, so it is taken out before it goes out of scope; the reset
    // in TearDown would otherwise report to a dead object.
    SetWindowObserver(nullptr);
}

// Every call on a destroyed or null window does nothing and fails.
TEST_F(WindowMessagesTest, StaleAndNullHandlesAreHarmless) {
    HWND h = Popup(0, 0, 10, 10);
    DestroyWindow(h);
    // Three kinds of bad handle: one that was valid until just now, null, and a number that
    // belongs to no window.
    for (HWND bad : {h, HWND(nullptr), reinterpret_cast<HWND>(std::uintptr_t(0xDEAD0))}) {
        // The rectangle and the point hold recognisable values, so the checks below can tell that
        // a failing call leaves its output untouched.
        TRect r{1, 2, 3, 4};
        TPoint pt{5, 6};
        char text[8] = "x";
        EXPECT_FALSE(IsWindow(bad));
        EXPECT_EQ(SendMessageA(bad, WM_GETTEXTLENGTH, 0, 0), 0);
        // For null the result doesn't matter, hence "&& bad": a message posted to no window goes
        // to the thread's queue, which is allowed. The same pattern below covers InvalidateRect,
        // SetTimer and SetFocus, where null has a meaning of its own.
        EXPECT_FALSE(PostMessageA(bad, WM_USER, 0, 0) && bad);
        EXPECT_FALSE(DestroyWindow(bad));
        EXPECT_FALSE(SetWindowPos(bad, nullptr, 0, 0, 1, 1, 0));
        EXPECT_FALSE(MoveWindow(bad, 0, 0, 1, 1, TRUE));
        EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
        EXPECT_FALSE(IsWindowVisible(bad));
        EXPECT_FALSE(IsIconic(bad));
        EXPECT_FALSE(EnableWindow(bad, FALSE));
        EXPECT_FALSE(GetWindowRect(bad, &r));
        EXPECT_FALSE(GetClientRect(bad, &r));
        EXPECT_EQ(r, (TRect{1, 2, 3, 4}));
        EXPECT_FALSE(ClientToScreen(bad, &pt));
        EXPECT_EQ(pt, (TPoint{5, 6}));
        EXPECT_EQ(GetWindowLongA(bad, GWL_STYLE), 0);
        EXPECT_EQ(SetWindowLongA(bad, GWL_WNDPROC, 1234), 0);
        EXPECT_EQ(GetWindowTextA(bad, text, 8), 0);
        EXPECT_FALSE(SetWindowTextA(bad, "y"));
        EXPECT_EQ(GetClassNameA(bad, text, 8), 0);
        EXPECT_EQ(GetParent(bad), nullptr);
        EXPECT_EQ(SetParent(bad, nullptr), nullptr);
        EXPECT_EQ(GetWindow(bad, GW_CHILD), nullptr);
        EXPECT_FALSE(InvalidateRect(bad, nullptr, TRUE) && bad);
        EXPECT_FALSE(UpdateWindow(bad));
        EXPECT_EQ(SetTimer(bad, 1, 10, nullptr) && bad, false);
        EXPECT_EQ(SetCapture(bad), nullptr);
        EXPECT_EQ(SetFocus(bad) && bad, false);
        EXPECT_EQ(CallWindowProcA(nullptr, bad, WM_USER, 0, 0), 0);
        EXPECT_EQ(BeginPaint(bad, nullptr), nullptr);
        EXPECT_EQ(GetWindowDC(bad), nullptr);
        EXPECT_FALSE(BringWindowToTop(bad));
        EXPECT_FALSE(SetForegroundWindow(bad));
    }
}

}  // namespace
}  // namespace tamarin::testing
