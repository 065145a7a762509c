// Subclassing through GetWindowLongA/SetWindowLongA: several hooks on one
// window, removed in any order.
#include <algorithm>
#include <memory>

#include "tests/user/UserFixture.h"

namespace tamarin::testing {
namespace {

// Hooks the way a hook component does: remembers the procedure in place,
// installs an object instance, forwards everything with CallWindowProcA and
// puts the remembered procedure back when it goes.
class THook {
public:
    // The object instance captures this and the trace is held by reference, so a hook must stay at
    // its address and the string must outlive it.
    THook(HWND window, char name, std::string& trace) : FHandle(window), FName(name), FTrace(trace) {
        // Read before the new procedure goes in; afterwards the hook would remember itself and
        // forward to itself without end.
        FOldWndProc = LongToWndProc(GetWindowLongA(FHandle, GWL_WNDPROC));
        FNewWndProc = MakeObjectInstance([this](TMessage& m) { Hooked(m); });
        SetWindowLongA(FHandle, GWL_WNDPROC, WndProcToLong(FNewWndProc));
    }
    ~THook() { Unhook(); }
    void Unhook() {
        // A null FNewWndProc marks a hook already removed, so the destructor does nothing after an
        // explicit Unhook.
        if (!FNewWndProc) return;
        // Written back even if a later hook now sits on top or the remembered procedure has been
        // freed. The window layer must take this as the removal of one entry, not as a cut through
        // the chain.
        SetWindowLongA(FHandle, GWL_WNDPROC, WndProcToLong(FOldWndProc));
        FreeObjectInstance(FNewWndProc);
        FNewWndProc = nullptr;
    }
    WNDPROC OldProc() const { return FOldWndProc; }
    WNDPROC NewProc() const { return FNewWndProc; }

private:
    void Hooked(TMessage& m) {
        // The name is added before forwarding, so the trace reads from the newest hook down to the
        // oldest.
        if (m.Msg == WM_GETTEXTLENGTH) FTrace += FName;
        m.Result = CallWindowProcA(FOldWndProc, FHandle, m.Msg, m.WParam, m.LParam);
    }
    HWND FHandle;
    char FName;
    std::string& FTrace;
    WNDPROC FOldWndProc = nullptr;
    WNDPROC FNewWndProc = nullptr;
};

class HookChainTest : public UserTest {
protected:
    HWND FWindow = nullptr;
    std::string FTrace;

    void SetUp() override {
        UserTest::SetUp();
        FWindow = Popup(0, 0, 50, 50);
        ASSERT_TRUE(SetWindowTextA(FWindow, "hello"));
    }
    // Sends one message through the chain: the hooks it passed, and whether
    // the class procedure got it exactly once with the right answer.
    std::string Probe() {
        FTrace.clear();
        Log().clear();
        LRESULT r = SendMessageA(FWindow, WM_GETTEXTLENGTH, 0, 0);
        // The length of "hello"; a hook that dropped the message or changed the answer would show
        // here.
        EXPECT_EQ(r, 5);
        EXPECT_EQ(Of(FWindow, WM_GETTEXTLENGTH).size(), 1u) << "the class procedure gets each message once";
        return FTrace;
    }
};

TEST_F(HookChainTest, ThreeHooksSurviveEveryRemovalOrder) {
    const WNDPROC classProc = GetClassProc(FWindow);
    // Must start sorted: next_permutation stops after the last ordering, so another start would
    // try fewer than six.
    std::vector<int> order{0, 1, 2};
    int orders = 0;
    do {
        std::unique_ptr<THook> hooks[3];
        for (int i = 0; i < 3; ++i) hooks[i] = std::make_unique<THook>(FWindow, char('A' + i), FTrace);
        ASSERT_EQ(Probe(), "CBA");
        std::string live = "CBA";
        for (int i : order) {
            // With the order 0, 1, 2 the trace shrinks from "CBA" to "CB", "C" and "". A leaves
            // first by writing the class procedure while B and C are above it, and both must stay.
            // B then writes back A's freed procedure, and still just B must go.
            hooks[i].reset();
            live.erase(live.find(char('A' + i)), 1);
            ASSERT_EQ(Probe(), live) << "after removing hook " << char('A' + i);
        }
        EXPECT_EQ(LongToWndProc(GetWindowLongA(FWindow, GWL_WNDPROC)), classProc);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 6);
}

TEST_F(HookChainTest, SingleHookFollowsTheClassicRule) {
    const LONG_PTR original = GetWindowLongA(FWindow, GWL_WNDPROC);
    WNDPROC mine = MakeObjectInstance([&](TMessage& m) {
        // The extra 100 makes the hook visible in the answer: 105 while it is installed, 5 once it
        // is gone.
        m.Result = CallWindowProcA(LongToWndProc(original), FWindow, m.Msg, m.WParam, m.LParam) + 100;
    });
    EXPECT_EQ(SetWindowLongA(FWindow, GWL_WNDPROC, WndProcToLong(mine)), original) << "returns the previous procedure";
    EXPECT_EQ(GetWindowLongA(FWindow, GWL_WNDPROC), WndProcToLong(mine));
    EXPECT_EQ(SendMessageA(FWindow, WM_GETTEXTLENGTH, 0, 0), 105);
    EXPECT_EQ(SetWindowLongA(FWindow, GWL_WNDPROC, original), WndProcToLong(mine)) << "putting back returns the hook";
    EXPECT_EQ(GetWindowLongA(FWindow, GWL_WNDPROC), original);
    EXPECT_EQ(SendMessageA(FWindow, WM_GETTEXTLENGTH, 0, 0), 5);
    FreeObjectInstance(mine);
}

TEST_F(HookChainTest, LaterHookStillReachesTheClassAfterAnEarlierOneLeft) {
    THook a(FWindow, 'A', FTrace);
    THook b(FWindow, 'B', FTrace);
    a.Unhook();  // B's remembered procedure is now a freed instance
    EXPECT_FALSE(IsWndProcLive(b.OldProc()));
    FTrace.clear();
    EXPECT_EQ(CallWindowProcA(b.OldProc(), FWindow, WM_GETTEXTLENGTH, 0, 0), 5) << "reaches the entry below B";
    // The call entered below B and A's instance is dead, so neither hook adds its name.
    EXPECT_EQ(FTrace, "");
    EXPECT_EQ(Probe(), "B");
}

TEST_F(HookChainTest, FreedInstanceIsNeverCalled) {
    int calls = 0;
    WNDPROC classProc = GetClassProc(FWindow);
    WNDPROC leaked = MakeObjectInstance([&](TMessage& m) {
        ++calls;
        m.Result = CallWindowProcA(classProc, FWindow, m.Msg, m.WParam, m.LParam);
    });
    SetWindowLongA(FWindow, GWL_WNDPROC, WndProcToLong(leaked));
    EXPECT_EQ(SendMessageA(FWindow, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_EQ(calls, 1);
    FreeObjectInstance(leaked);  // freed while still installed
    EXPECT_EQ(SendMessageA(FWindow, WM_GETTEXTLENGTH, 0, 0), 5) << "the chain passes over it";
    // With no window there is no chain to continue in, so a dead procedure answers 0.
    EXPECT_EQ(CallWindowProcA(leaked, nullptr, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(calls, 1);
    HWND other = Popup(0, 0, 10, 10);
    // Unlike FWindow, this window never had the procedure in its chain; the call fails and the
    // class procedure stays in place.
    EXPECT_EQ(SetWindowLongA(other, GWL_WNDPROC, WndProcToLong(leaked)), 0) << "a dead procedure is not installed";
    EXPECT_EQ(GetWindowLongA(other, GWL_WNDPROC), WndProcToLong(GetClassProc(other)));
}

TEST_F(HookChainTest, HookMayRemoveAndFreeItselfWhileHandlingAMessage) {
    auto hook = std::make_unique<THook>(FWindow, 'A', FTrace);
    WNDPROC below = hook->OldProc();
    WNDPROC self = nullptr;
    // Captures self and below by reference, since both get their final values after the lambda is
    // written.
    self = MakeObjectInstance([&](TMessage& m) {
        if (m.Msg == WM_USER) {
            SetWindowLongA(FWindow, GWL_WNDPROC, WndProcToLong(below));  // wrong "old" on purpose: the top is us
            // The lambda goes on after freeing its own instance and still reads its captures, so
            // the callable has to last until this call returns.
            FreeObjectInstance(self);
        }
        m.Result = CallWindowProcA(below, FWindow, m.Msg, m.WParam, m.LParam);
    });
    // self sits on top of A, remembering A as below.
    below = hook->NewProc();
    SetWindowLongA(FWindow, GWL_WNDPROC, WndProcToLong(self));
    SendMessageA(FWindow, WM_USER, 0, 0);
    EXPECT_FALSE(IsWndProcLive(self));
    EXPECT_EQ(Probe(), "A");
    hook.reset();
    EXPECT_EQ(Probe(), "");
}

TEST_F(HookChainTest, CreationProcedureSeesTheFirstMessages) {
    std::vector<UINT> seen;
    HWND learned = nullptr;
    WNDPROC proc = MakeProcInstance([&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // The handle is learned from the first message, before CreateWindowFromParams has returned
        // it.
        if (!learned) learned = h;
        seen.push_back(m);
        return CallWindowProcA(GetClassProc(h), h, m, w, l);
    });
    TCreateWindowParams p;
    p.ClassName = "Logged";
    p.Style = WS_POPUP;
    p.X = p.Y = 0;
    p.Width = p.Height = 10;
    p.Proc = proc;
    HWND h = CreateWindowFromParams(p);
    ASSERT_TRUE(h);
    EXPECT_EQ(learned, h);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], UINT(WM_NCCREATE));
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_CREATE)), seen.end());
    EXPECT_EQ(GetWindowLongA(h, GWL_WNDPROC), WndProcToLong(proc));
    EXPECT_EQ(Of(h, WM_NCCREATE).size(), 1u) << "the class procedure got it through the object";
    // Destroyed before the instance is freed, so the closing messages still find a live procedure.
    DestroyWindow(h);
    FreeObjectInstance(proc);
}

}  // namespace
}  // namespace tamarin::testing
