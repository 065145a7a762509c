/*
 * Tests the base classes other components build on: hooks in a form's window procedure, custom and
 * graphic controls, and the helper that repaints an owner. The hook tests send WM_USER + 7 through
 * counting hooks to a form that answers 42, so the reply shows that the message got through to the
 * form and the counters show which hooks saw it. The drawing tests show a form, pump its messages
 * and then look at pixels or logged events.
 */
#include <algorithm>

#include "foundation/KELControls.h"
#include "foundation/KELHookComponent.h"
#include "foundation/KELOwner.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

class TCountingHook : public TKELHookComponent {
public:
    using TKELHookComponent::TKELHookComponent;
    int Seen = 0;
    void Hooked(TMessage& Msg) override {
        if (Msg.Msg == WM_USER + 7) ++Seen;
        // Passes the message on; the other hooks and the form get their turn through this call,
        // and the 42 comes from the form.
        TKELHookComponent::Hooked(Msg);
    }
};

class TAnswering : public TForm {
public:
    using TForm::TForm;
    void Dispatch(TMessage& m) override {
        if (m.Msg == WM_USER + 7) {
            // Answers without the inherited Dispatch, so a result of 42 can only come from here.
            m.Result = 42;
            return;
        }
        TForm::Dispatch(m);
    }
};

using KELBasesTest = VclTest;

TEST_F(KELBasesTest, HookComponentsSurviveBeingFreedInAnyOrder) {
    // Starts sorted because next_permutation stops once it wraps round to the sorted order; from
    // 0, 1, 2 the loop runs through all six orders.
    std::vector<int> order{0, 1, 2};
    do {
        auto* form = new TAnswering(FApp.get());
        HWND h = form->Handle();
        // Taken before any hook exists, to compare with once all three are freed.
        const LONG_PTR original = GetWindowLongA(h, GWL_WNDPROC);
        std::vector<TCountingHook*> hooks;
        for (int i = 0; i < 3; ++i) hooks.push_back(new TCountingHook(form));
        EXPECT_EQ(SendMessageA(h, WM_USER + 7, 0, 0), 42);
        for (auto* k : hooks) EXPECT_EQ(k->Seen, 1);
        std::vector<bool> alive(3, true);
        for (int i : order) {
            delete hooks[std::size_t(i)];
            alive[std::size_t(i)] = false;
            EXPECT_EQ(SendMessageA(h, WM_USER + 7, 0, 0), 42);
            for (int j = 0; j < 3; ++j)
                if (alive[std::size_t(j)]) {
                    // One message before the first deletion and one after each: when the order is
                    // 0, 1, 2, hook 2 has seen 3 after the second deletion.
                    EXPECT_GE(hooks[std::size_t(j)]->Seen, 2);
                }
        }
        EXPECT_EQ(GetWindowLongA(h, GWL_WNDPROC), original);
        delete form;
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(KELBasesTest, AHookComponentNeedsAFormAsOwner) {
    TComponent plain(nullptr);
    EXPECT_THROW(TCountingHook{&plain}, EInvalidCast);
    // The refused hook must not stay behind in its owner's list.
    EXPECT_EQ(plain.ComponentCount(), 0);
    EXPECT_THROW(TCountingHook{nullptr}, EInvalidCast);
}

TEST_F(KELBasesTest, HookMovesToTheRecreatedWindowOnLoaded) {
    auto* form = new TAnswering(FApp.get());
    auto* hook = new TCountingHook(form);
    form->RecreateWnd();  // as while a form is read
    // The hook was put on the old window; Loaded has to move it to the new one. A count of exactly
    // 1 below also rules out a double hook.
    hook->Loaded();
    EXPECT_EQ(SendMessageA(form->Handle(), WM_USER + 7, 0, 0), 42);
    EXPECT_EQ(hook->Seen, 1);
}

TEST_F(KELBasesTest, CustomControlBasePaintFillsButtonFace) {
    TForm* f = NewForm();
    f->SetColor(clWhite);
    auto* c = new TKELCustomControl(f);
    c->SetParent(f);
    c->SetBounds(20, 10, 40, 30);
    auto* g = new TKELGraphicControl(f);
    EXPECT_EQ(g->About()->Component(), g);
    EXPECT_EQ(c->About()->Component(), c);
    f->Show();
    Pump();
    const std::uint32_t face = ColorToRGB(clBtnFace);
    // The control covers x 20 to 59 and y 10 to 39, so these two are its first and last pixels,
    // and the next two lie just outside it.
    EXPECT_EQ(PixelOf(f, 20, 10), face);
    EXPECT_EQ(PixelOf(f, 59, 39), face);
    EXPECT_EQ(PixelOf(f, 60, 39), ColorToRGB(clWhite));
    EXPECT_EQ(PixelOf(f, 19, 10), ColorToRGB(clWhite));
    EXPECT_EQ(c->Canvas()->LockCount(), 0);
    EXPECT_FALSE(c->Canvas()->HandleAllocated());
}

TEST_F(KELBasesTest, InvalidateOwnerRepaintsAControl) {
    TForm* f = NewForm();
    auto* box = Add<TLogging<TCustomControl>>(f, "Box", 0, 0, 20, 20);
    f->Show();
    Pump();
    // Drops the paint of the first showing, so that only the repaint asked for below is logged.
    Events().clear();
    KELInvalidateOwner(box);
    KELInvalidateOwner(FApp.get());  // not a control: nothing
    Pump();
    EXPECT_EQ(Events(), Strings{"Box:Paint"});
}

}  // namespace
}  // namespace tamarin::testing
