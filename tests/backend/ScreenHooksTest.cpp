// What a backend that shows screen-DC drawing hears from the layers below:
// the screen DC's making and freeing, and peeks that find no message.
#include <gtest/gtest.h>

#include "host/gdi/Gdi.h"
#include "host/user/User.h"
#include "host/vcl/Vcl.h"
#include "tests/support/FormFixture.h"

namespace tamarin {
namespace {

// The fixture is itself the observer, so the tests read the callback counts straight from its
// fields. SetUp keeps the observer that was set before, and TearDown puts it back first, so that
// no pointer to this fixture stays registered after it is destroyed.
class ScreenHooks : public testing::VclTest, private TScreenDCObserver {
protected:
    void SetUp() override { FPrevious = SetScreenDCObserver(this); }
    void TearDown() override {
        SetScreenDCObserver(FPrevious);
        VclTest::TearDown();
    }
    int FMade = 0, FReleased = 0;

private:
    void ScreenDCMade() override { ++FMade; }
    void ScreenDCReleased() override { ++FReleased; }
    TScreenDCObserver* FPrevious = nullptr;
};

TEST_F(ScreenHooks, OnlyScreenDCsFromGetDCAreFollowedUntilFreed) {
    // Two DCs are taken so that both ways of freeing one, ReleaseDC and DeleteDC, are counted
    // apart: FReleased goes to 1, then to 2.
    HDC released = GetDC(nullptr);
    HDC deleted = GetDC(nullptr);
    EXPECT_EQ(FMade, 2);
    EXPECT_EQ(FReleased, 0);
    ReleaseDC(nullptr, released);
    EXPECT_EQ(FReleased, 1);
    DeleteDC(deleted);
    EXPECT_EQ(FReleased, 2);
    EXPECT_FALSE(DeleteDC(deleted));  // freed once only
    EXPECT_EQ(FReleased, 2);

    TForm* form = NewForm(120, 80);
    form->Show();
    HDC window = GetDC(form->Handle());
    ReleaseDC(form->Handle(), window);
    HDC memory = CreateCompatibleDC(nullptr);
    DeleteDC(memory);
    HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    DeleteDC(display);
    EXPECT_EQ(FMade, 2);
    EXPECT_EQ(FReleased, 2);
}

TEST_F(ScreenHooks, APeekThatFindsNothingCallsThePeekHookNotFromInsideItself) {
    int calls = 0;
    const TMessagePeekHook previous = SetMessagePeekHook([&] {
        ++calls;
        MSG inner;
        // The queue is empty for this peek too, so if it called the hook again the recursion would
        // not end.
        PeekMessageA(&inner, nullptr, 0, 0, PM_NOREMOVE);  // no second call from here
    });
    HWND probe = AllocateHWnd([](TMessage&) {});
    PostMessageA(probe, WM_USER, 0, 0);
    MSG m;
    EXPECT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(calls, 1);
    Application->ProcessMessages();
    EXPECT_EQ(calls, 2);
    // The hook holds calls by reference, so it must be replaced before this function returns.
    SetMessagePeekHook(previous);
    DeallocateHWnd(probe);
}

}  // namespace
}  // namespace tamarin
