// Posted, sent and made-on-demand messages; timers on the manual clock;
// filters; quitting; waiting.
#include <thread>

#include "UserFixture.h"
#include "support/ThreadTesting.h"

namespace tamarin::testing {
namespace {

using MessageQueueTest = UserTest;

// The events are set up in nearly the reverse of the expected order: the timer is due first, then
// the paint, then posts with a mouse move between them. Delivery by kind therefore shows clearly,
// and within the posted kind the order of posting is kept.
TEST_F(MessageQueueTest, PostedBeforeInputBeforePaintBeforeTimer) {
    HWND h = Popup(0, 0, 100, 100);
    Pump();  // the first paint
    SetTimer(h, 7, 50, nullptr);
    FClock.Advance(60);
    InvalidateRect(h, nullptr, FALSE);
    PostMessageA(h, WM_USER, 1, 0);
    InjectMouseMove(10, 10);
    PostMessageA(h, WM_USER + 1, 2, 0);
    Log().clear();
    SendMessageA(h, WM_USER + 2, 0, 0);  // sent: at once, before anything queued
    Pump();
    EXPECT_EQ(Names(h, {WM_USER, WM_USER + 1, WM_USER + 2, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}),
              (Strings{"USER+2", "USER", "USER+1", "MOUSEMOVE", "PAINT", "TIMER"}));
}

TEST_F(MessageQueueTest, PaintAndTimerWaitWhilePostedMessagesKeepComing) {
    HWND h = Popup(0, 0, 100, 100);
    Pump();
    // Each WM_USER posts another while the count lasts, so one post from outside and three from
    // the procedure make four in all. Paint and timer are due from the start, yet must come after
    // the fourth.
    int reposts = 3;
    WNDPROC proc = MakeProcInstance([&](HWND hw, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_USER && reposts-- > 0) PostMessageA(hw, WM_USER, 0, 0);
        // Passing everything on to the class procedure keeps the message log working, which the
        // expectation below reads.
        return CallWindowProcA(GetClassProc(hw), hw, m, w, l);
    });
    SetWindowLongA(h, GWL_WNDPROC, WndProcToLong(proc));
    SetTimer(h, 1, 10, nullptr);
    FClock.Advance(10);
    InvalidateRect(h, nullptr, TRUE);
    PostMessageA(h, WM_USER, 0, 0);
    Log().clear();
    Pump();
    EXPECT_EQ(Names(h, {WM_USER, WM_PAINT, WM_TIMER}), (Strings{"USER", "USER", "USER", "USER", "PAINT", "TIMER"}));
    FreeObjectInstance(proc);
}

TEST_F(MessageQueueTest, PaintGoesToParentsBeforeChildrenAndOnlyWhileInvalid) {
    HWND p = Popup(0, 0, 100, 100);
    HWND c = Child(p, 10, 10, 20, 20);
    HWND g = Child(c, 0, 0, 5, 5);
    HWND q = Popup(200, 0, 50, 50);  // above p
    Log().clear();
    Pump();
    std::vector<HWND> painted;
    for (const TLogged& e : Log())
        if (e.Msg == WM_PAINT) painted.push_back(e.Window);
    // Top-level windows go from the topmost down, so q comes first; then p, its child c and the
    // grandchild g.
    EXPECT_EQ(painted, (std::vector<HWND>{q, p, c, g}));
    Log().clear();
    EXPECT_EQ(Pump(), 0) << "painting validated everything";
    // Invalidating the parent reaches the child under the rectangle only.
    HWND d = Child(p, 60, 60, 20, 20);
    Pump();
    Log().clear();
    TRect r{0, 0, 40, 40};
    InvalidateRect(p, &r, TRUE);
    TRect u;
    EXPECT_TRUE(GetUpdateRect(c, &u, FALSE));
    // Child c lies at 10 to 30 in its parent, wholly inside the 40 by 40 rectangle, so all of it
    // is invalid, in its own coordinates. The other child begins at 60 and is untouched.
    EXPECT_EQ(u, (TRect{0, 0, 20, 20}));
    EXPECT_FALSE(GetUpdateRect(d, &u, FALSE));
    // Validating c does not reach its child g, which is why the update below paints p and g but
    // skips c between them.
    ValidateRect(c, nullptr);
    UpdateWindow(p);
    EXPECT_EQ(Names(nullptr, {WM_PAINT}).size(), 2u) << "p and g";
    EXPECT_EQ(Of(p, WM_PAINT).size(), 1u);
    EXPECT_EQ(Of(g, WM_PAINT).size(), 1u);
    EXPECT_TRUE(Of(c, WM_PAINT).empty());
    EXPECT_FALSE(NeedsPaint(p));
}

TEST_F(MessageQueueTest, TimersCoalesceOnTheManualClock) {
    HWND h = Popup(0, 0, 10, 10);
    Pump();
    EXPECT_EQ(SetTimer(h, 5, 100, nullptr), 5u);
    EXPECT_EQ(SetTimer(h, 6, 30, nullptr), 6u);
    // Clears the log, pumps once and returns the timer identifiers in the order of delivery, so
    // each call reports only what has come due since the last one.
    auto ticks = [&] {
        Log().clear();
        Pump();
        std::vector<WPARAM> ids;
        for (const TLogged& e : Of(h, WM_TIMER)) ids.push_back(e.WParam);
        return ids;
    };
    EXPECT_TRUE(ticks().empty());
    FClock.Advance(29);
    EXPECT_TRUE(ticks().empty());
    FClock.Advance(1);
    // Taken at 30, timer 6 is next due at 60, while timer 5 still waits for 100. The jump to 1030
    // passes both, and each gives a single message however many intervals went by.
    EXPECT_EQ(ticks(), (std::vector<WPARAM>{6}));
    FClock.Advance(1000);  // many intervals: one message each
    EXPECT_EQ(ticks(), (std::vector<WPARAM>{6, 5})) << "the one due longest first (6 at 60, 5 at 100)";
    FClock.Advance(29);
    EXPECT_TRUE(ticks().empty()) << "the interval restarts when the message is taken";
    // Timer 6 was last taken at 1030, so it fires at 1060 and not at a multiple of 30 counted from
    // the start.
    FClock.Advance(1);
    EXPECT_EQ(ticks(), (std::vector<WPARAM>{6}));
    EXPECT_TRUE(KillTimer(h, 6));
    EXPECT_FALSE(KillTimer(h, 6));
    SetTimer(h, 5, 10, nullptr);  // restarts with the new interval
    FClock.Advance(10);
    EXPECT_EQ(ticks(), (std::vector<WPARAM>{5}));
    // An interval of 0 becomes 10, so at 1070 this timer falls due at 1080, together with timer 5,
    // which was taken at 1070 and repeats every 10.
    SetTimer(h, 9, 0, nullptr);  // clamped to the minimum
    FClock.Advance(9);
    EXPECT_EQ(ticks(), (std::vector<WPARAM>{}));
    FClock.Advance(1);
    EXPECT_EQ(ticks(), (std::vector<WPARAM>{5, 9}));
}

// A TIMERPROC is a plain function pointer, so the lambda used as one cannot capture anything and
// records its calls in this global. It outlives a test, hence the clearing at the start.
std::vector<UINT_PTR> gTimerCalls;

TEST_F(MessageQueueTest, TimerProceduresAndThreadTimers) {
    gTimerCalls.clear();
    TIMERPROC proc = [](HWND, UINT m, UINT_PTR id, DWORD) { gTimerCalls.push_back(id); };
    // With no window the identifier passed in is not used, and the one returned is the only way to
    // kill the timer later.
    UINT_PTR id = SetTimer(nullptr, 0, 20, proc);
    ASSERT_NE(id, 0u);
    const UINT_PTR second = SetTimer(nullptr, 0, 20, proc);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, id) << "each thread timer has its own id";
    EXPECT_TRUE(KillTimer(nullptr, second));
    FClock.Advance(20);
    Pump();
    EXPECT_EQ(gTimerCalls, (std::vector<UINT_PTR>{id}));
    // A forged WM_TIMER naming a procedure is not called.
    MSG forged;
    forged.message = WM_TIMER;
    forged.wParam = 12345;
    forged.lParam = reinterpret_cast<LPARAM>(proc);
    DispatchMessageA(&forged);
    // The procedure has run once, for the real timer; dispatching the hand-made message must leave
    // the count at 1.
    EXPECT_EQ(gTimerCalls.size(), 1u);
}

TEST_F(MessageQueueTest, PeekFiltersAndNoRemove) {
    HWND a = Popup(0, 0, 10, 10);
    HWND b = Popup(0, 0, 10, 10);
    Pump();
    PostMessageA(a, WM_USER, 1, 0);
    PostMessageA(b, WM_USER + 1, 2, 0);
    PostMessageA(a, WM_USER + 2, 3, 0);
    MSG m;
    // PM_NOREMOVE leaves the message in the queue, so the same one, with wParam 1, turns up again
    // in the last filtered peek.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.wParam, 1u);
    ASSERT_TRUE(PeekMessageA(&m, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 2u);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
    EXPECT_EQ(m.wParam, 3u);
    // Both messages in this range have been taken. The one still queued is WM_USER, just below the
    // range, and must not be returned.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_USER + 1, WM_USER + 2, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&m, a, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 1u);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    // A window that does not exist gives -1, not a wait without end. As -1 is not zero, a loop
    // that tests only for zero would go on running.
    EXPECT_EQ(GetMessageA(&m, reinterpret_cast<HWND>(std::uintptr_t(0x44)), 0, 0), -1);
}

TEST_F(MessageQueueTest, QuitComesAfterPostedMessages) {
    HWND h = Popup(0, 0, 10, 10);
    Pump();
    PostMessageA(h, WM_USER, 0, 0);
    PostQuitMessage(3);
    // Makes a paint due as well, so the test shows the quit placed between the posted message and
    // the paint.
    InvalidateRect(h, nullptr, TRUE);
    MSG m;
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), 1);
    EXPECT_EQ(m.message, UINT(WM_USER));
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), 0);
    EXPECT_EQ(m.message, UINT(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) << "the paint is still due after the quit";
    EXPECT_EQ(m.message, UINT(WM_PAINT));
}

TEST_F(MessageQueueTest, WaitHookGetsTheTimeToTheNextTimer) {
    HWND h = Popup(0, 0, 10, 10);
    Pump();
    SetTimer(h, 1, 250, nullptr);
    FClock.Advance(50);
    std::vector<DWORD> waits;
    // Each hook delivers on its first call; a second call means that wait
    // brought nothing, and the hook quits so that the test fails instead of
    // waiting forever.
    SetMessageWaitHook([&](DWORD timeout) {
        // The timer was set for 250 and 50 have passed, so the wait asked for is 200. Advancing
        // the clock by just that much makes the timer due, and GetMessageA returns without a
        // second wait.
        waits.push_back(timeout);
        if (waits.size() > 1) PostQuitMessage(1);
        else FClock.Advance(timeout);  // the backend slept that long
    });
    MSG m;
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), 1);
    EXPECT_EQ(m.message, UINT(WM_TIMER));
    EXPECT_EQ(waits, (std::vector<DWORD>{200}));
    KillTimer(h, 1);
    // The hook tells its first call from later ones by the size of this vector, so it must be
    // empty before the second wait. With the timer killed nothing limits that wait, hence
    // INFINITE_WAIT.
    waits.clear();
    SetFocus(nullptr);
    SetMessageWaitHook([&](DWORD timeout) {
        waits.push_back(timeout);
        if (waits.size() > 1) PostQuitMessage(1);
        else InjectKeyDown(VK_SPACE);
    });
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), 1);
    EXPECT_EQ(m.message, UINT(WM_SYSKEYDOWN)) << "no focus: the active window gets a system key";
    EXPECT_EQ(waits, (std::vector<DWORD>{INFINITE_WAIT}));
}

TEST_F(MessageQueueTest, PostFromAnotherThreadWakesTheLoop) {
    HWND h = Popup(0, 0, 10, 10);
    Pump();
    TWatchdog dog("GetMessageA waiting for a post from another thread");
    // The post may come before or during the wait, and both must work. No hook is installed here,
    // so the thread's post is what ends the wait.
    std::thread poster([h] { PostMessageA(h, WM_USER, 42, 0); });
    MSG m;
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), 1);  // blocks until the post arrives
    EXPECT_EQ(m.wParam, 42u);
    // A std::thread that is destroyed without being joined ends the program.
    poster.join();
}

TEST_F(MessageQueueTest, KeyDownTranslatesToCodePoints) {
    HWND h = Popup(0, 0, 10, 10);
    SetFocus(h);
    Pump();
    Log().clear();
    struct TCase {
        std::vector<UINT> hold;
        UINT vk;
        char32_t ch;  // 0: none
    };
    const TCase cases[] = {
        {{}, 'A', U'a'},       {{VK_SHIFT}, 'A', U'A'},      {{}, '1', U'1'},         {{VK_LSHIFT}, '1', U'!'},
        {{}, VK_OEM_2, U'/'},  {{VK_SHIFT}, VK_OEM_7, U'"'}, {{}, VK_RETURN, 13},     {{}, VK_BACK, 8},
        {{VK_CONTROL}, 'C', 3}, {{}, VK_LEFT, 0},            {{}, VK_SPACE, U' '},   {{VK_CONTROL, VK_MENU}, 'Q', 0},
    };
    // The modifiers are pressed and released before Pump handles any of the keys. A shifted
    // character can therefore come out right only if translation follows the key state as of each
    // queued message, not the state at the end.
    for (const TCase& c : cases) {
        for (UINT k : c.hold) InjectKeyDown(k);
        InjectKeyDown(c.vk);
        InjectKeyUp(c.vk);
        for (UINT k : c.hold) InjectKeyUp(k);
        Log().clear();
        Pump();
        auto chars = Of(h, WM_CHAR);
        if (c.ch) {
            ASSERT_EQ(chars.size(), 1u) << c.vk;
            EXPECT_EQ(chars[0].WParam, WPARAM(c.ch)) << c.vk;
        } else {
            EXPECT_TRUE(chars.empty()) << c.vk;
        }
    }
    // Text input gives code points beyond Latin-1.
    Log().clear();
    InjectText(std::string_view("é€😀"));
    Pump();
    std::vector<WPARAM> got;
    for (const TLogged& e : Of(h, WM_CHAR)) got.push_back(e.WParam);
    // Each character makes one WM_CHAR with its whole code point. The last one lies beyond 16 bits
    // and is not split into a surrogate pair.
    EXPECT_EQ(got, (std::vector<WPARAM>{0xE9, 0x20AC, 0x1F600}));
    // With the backend's text events, key presses make only control characters.
    SetKeyTranslation(TKeyTranslation::ControlKeysOnly);
    Log().clear();
    InjectKeyDown('A');
    InjectKeyDown(VK_ESCAPE);
    Pump();
    // Two keys went down but one character is expected: 'A' is left to the text events, while
    // Escape still gives control code 27.
    ASSERT_EQ(Of(h, WM_CHAR).size(), 1u);
    EXPECT_EQ(Of(h, WM_CHAR)[0].WParam, 27u);
}

}  // namespace
}  // namespace tamarin::testing
