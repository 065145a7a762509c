/*
 * Pushes hand-made SDL events into SDL's queue and checks the backend events that the pump makes
 * of them. The fixture opens a real window, because the events carry its id and the pump adds its
 * place on the screen to the mouse points. A test pushes with Push, then reads with Take, which
 * polls until the pump has nothing left. The system can send events about the same window at the
 * same time, so Take leaves those kinds out and the tests that need them poll for themselves. The
 * last two tests cover wake-ups, which may come from another thread.
 */
#include <SDL.h>
#include <thread>
#include <vector>

#include "host/backend/sdl/SdlEventPump.h"
#include "host/backend/sdl/SdlWindow.h"
#include "tests/backend/SdlDisplayFixture.h"

namespace tamarin {
namespace {

using Kind = TBackendEventKind;

// A shown window with the SDL queue emptied, and helpers to push
// synthetic SDL events and read what the pump makes of them.
class SdlEventPumpTest : public SdlDisplayTest {
protected:
    // The base SetUp can skip the test, and a skip does not leave this function by itself, hence
    // the return before a window is made. Drain comes after Show so that the events of showing the
    // window are not counted by the first test to poll.
    void SetUp() override {
        SdlDisplayTest::SetUp();
        if (IsSkipped()) return;
        FWindow = std::make_unique<TSdlWindow>(TSdlWindowParams{"Events", {200, 150, 360, 270}});
        FWindow->Show();
        Drain();
    }

    std::uint32_t Id() const { return FWindow->Id(); }

    // Gathers what the system has waiting, throws SDL's queue away, then polls until the pump
    // itself answers false.
    void Drain() {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        TBackendEvent e;
        while (FPump.Poll(e)) {
        }
    }

    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it.
    // The ASSERT leaves just this helper; the calling test goes on and fails later on its count.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // What the pump gives for everything pushed so far, without the events
    // the system sends about the real window meanwhile (focus, exposure).
    std::vector<TBackendEvent> Take() {
        // The order of the events is kept, so tests can compare by index.
        std::vector<TBackendEvent> events;
        TBackendEvent e;
        while (FPump.Poll(e))
            if (!IsSystemWindowEvent(e.Kind)) events.push_back(e);
        return events;
    }

    // The kinds listed here are dropped even when a test pushed them itself. A test about moves,
    // resizes or focus must therefore poll directly instead of calling Take.
    static bool IsSystemWindowEvent(Kind k) {
        switch (k) {
            case Kind::WindowShown:
            case Kind::WindowExposed:
            case Kind::WindowFocusGained:
            case Kind::WindowFocusLost:
            case Kind::MouseEnter:
            case Kind::MouseLeave:
            case Kind::WindowMoved:
            case Kind::WindowResized:
                return true;
            default:
                return false;
        }
    }

    // The point is relative to the window. Any type other than SDL_MOUSEBUTTONDOWN gives a
    // released state.
    SDL_Event Button(Uint32 type, Uint8 button, int x, int y) const {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = Id();
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    // The buttons argument is a mask such as SDL_BUTTON_LMASK, not a button number.
    SDL_Event Motion(int x, int y, Uint32 buttons = 0) const {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = Id();
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = buttons;
        return e;
    }

    // Num Lock and Caps Lock travel in mod too, as KMOD_NUM and KMOD_CAPS.
    SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod, bool repeat = false) const {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = Id();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scancode;
        e.key.keysym.mod = mod;
        return e;
    }

    // Begin and complete events carry no file, so a null path stays null. The copy is made with
    // SDL's allocator because a dropped path is released with SDL_free.
    SDL_Event Drop(Uint32 type, const char* path) const {
        SDL_Event e{};
        e.type = type;
        e.drop.windowID = Id();
        e.drop.file = path ? SDL_strdup(path) : nullptr;  // the pump frees it, as SDL's own
        return e;
    }

    // What data1 and data2 mean depends on the event: x and y for a move, width and height for a
    // change of size.
    SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) const {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = Id();
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }

    // Stays null when the test is skipped, as SetUp returns before making the window.
    std::unique_ptr<TSdlWindow> FWindow;
    TSdlEventPump FPump;
};

// An SDL button event names just its own button, so the set of buttons held has to be built up
// over the sequence: left, left and right, right, none.
TEST_F(SdlEventPumpTest, MouseButtonsCarryBothPointsAndTheButtonsHeld) {
    // Read back rather than taken from the 200, 150 asked for, since a window manager may place
    // the window elsewhere.
    TPixelRect at = FWindow->Bounds();
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 12, 34));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 13, 35));
    Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 14, 36));
    Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 15, 37));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0));
    std::vector<TBackendEvent> got = Take();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].Kind, Kind::MouseDown);
    EXPECT_EQ(got[0].Button, TBackendButton::Left);
    EXPECT_EQ(got[0].WindowId, Id());
    EXPECT_EQ(got[0].LocalX, 12);
    EXPECT_EQ(got[0].LocalY, 34);
    EXPECT_EQ(got[0].X, at.Left + 12);
    EXPECT_EQ(got[0].Y, at.Top + 34);
    // The mask keeps the mouse button bits and leaves out the keyboard ones.
    EXPECT_EQ(got[0].Modifiers & 0xFF00, bk::LeftButton);
    EXPECT_EQ(got[1].Button, TBackendButton::Right);
    EXPECT_EQ(got[1].Modifiers & 0xFF00, bk::LeftButton | bk::RightButton);
    EXPECT_EQ(got[2].Kind, Kind::MouseUp);
    EXPECT_EQ(got[2].Button, TBackendButton::Left);
    EXPECT_EQ(got[2].Modifiers & 0xFF00, bk::RightButton);
    // The button that goes up is no longer counted as held in its own event.
    EXPECT_EQ(got[3].Modifiers & 0xFF00, 0u);
    EXPECT_EQ(got[3].LocalX, 15);
    EXPECT_EQ(got[4].Button, TBackendButton::Middle);
    EXPECT_EQ(got[4].X, at.Left);
}

TEST_F(SdlEventPumpTest, MovesOverOneWindowAreCoalescedButNotAcrossOtherEvents) {
    Push(Motion(1, 1));
    Push(Motion(2, 2));
    Push(Motion(3, 4));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4));
    Push(Motion(5, 6, SDL_BUTTON_LMASK));
    Push(Motion(7, 8));  // the buttons changed: not folded into the one before
    std::vector<TBackendEvent> got = Take();
    // Six pushed, four out: the first three moves fold into the last of them, at 3, 4, and the
    // press and the two later moves stay apart.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].Kind, Kind::MouseMove);
    EXPECT_EQ(got[0].LocalX, 3);
    EXPECT_EQ(got[0].LocalY, 4);
    EXPECT_EQ(got[1].Kind, Kind::MouseDown);
    EXPECT_EQ(got[2].LocalX, 5);
    EXPECT_EQ(got[2].Modifiers & bk::LeftButton, bk::LeftButton);
    EXPECT_EQ(got[3].LocalX, 7);
    EXPECT_EQ(got[3].Modifiers & bk::LeftButton, 0u);
}

// A notch is 120 units. One event structure is reused for all three pushes, so fields not set
// again keep their earlier values.
TEST_F(SdlEventPumpTest, WheelInNotchesOf120) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = Id();
    e.wheel.y = 1;
    e.wheel.preciseY = 1.0f;
    e.wheel.mouseX = 10;
    e.wheel.mouseY = 20;
    Push(e);
    // The flipped direction turns the sign, and with a precise value of 0 the whole number counts:
    // 2 notches give -240.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.y = 2;
    e.wheel.preciseY = 0;
    Push(e);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.y = 0;
    e.wheel.x = -1;
    // The precise value wins over the whole number when it is there: -0.5 gives -60, not the -120
    // of x.
    e.wheel.preciseX = -0.5f;
    Push(e);
    std::vector<TBackendEvent> got = Take();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].Kind, Kind::MouseWheel);
    EXPECT_EQ(got[0].WheelDelta, 120);
    EXPECT_EQ(got[0].LocalX, 10);
    EXPECT_EQ(got[0].X, FWindow->Bounds().Left + 10);
    EXPECT_EQ(got[1].WheelDelta, -240);
    EXPECT_EQ(got[2].WheelDelta, 0);
    EXPECT_EQ(got[2].WheelDeltaX, -60);
}

TEST_F(SdlEventPumpTest, KeysBecomeVirtualKeysWithModifiersAndRepeat) {
    // A sided key is reported twice: VirtualKey has the plain Control, SidedKey the right one.
    Push(Key(SDL_KEYDOWN, SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_RCTRL));
    Push(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_RCTRL | KMOD_LSHIFT | KMOD_CAPS));
    Push(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_RCTRL, true));
    Push(Key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A, KMOD_NONE));
    // The same keypad key with and without Num Lock: the digit 4 first, then the left arrow. The
    // second is not marked extended, which tells it from the arrow key of the cursor block.
    Push(Key(SDL_KEYDOWN, SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM));
    Push(Key(SDL_KEYDOWN, SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NONE));
    Push(Key(SDL_KEYDOWN, SDLK_F5, SDL_SCANCODE_F5, KMOD_LALT));
    std::vector<TBackendEvent> got = Take();
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[0].Kind, Kind::KeyDown);
    EXPECT_EQ(got[0].WindowId, Id());
    EXPECT_EQ(got[0].VirtualKey, vk::VK_CONTROL);
    EXPECT_EQ(got[0].SidedKey, vk::VK_RCONTROL);
    EXPECT_TRUE(got[0].ExtendedKey);
    EXPECT_EQ(got[1].VirtualKey, 'A');
    // The side of a modifier is lost here: right Ctrl and left Shift become plain Ctrl and Shift.
    EXPECT_EQ(got[1].Modifiers, bk::Ctrl | bk::Shift | bk::CapsLock);
    EXPECT_FALSE(got[1].Repeat);
    EXPECT_TRUE(got[2].Repeat);
    EXPECT_EQ(got[3].Kind, Kind::KeyUp);
    EXPECT_EQ(got[3].VirtualKey, 'A');
    EXPECT_EQ(got[4].VirtualKey, vk::VK_NUMPAD0 + 4);
    EXPECT_EQ(got[4].Modifiers, bk::NumLock);
    EXPECT_EQ(got[5].VirtualKey, vk::VK_LEFT);
    EXPECT_FALSE(got[5].ExtendedKey);
    EXPECT_EQ(got[6].VirtualKey, vk::VK_F1 + 4);
    EXPECT_EQ(got[6].Modifiers, bk::Alt);
}

TEST_F(SdlEventPumpTest, TextComesAsOneCodePointAtATime) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = Id();
    // Characters of one, two, three and four bytes, ten bytes in all, make four events.
    SDL_strlcpy(e.text.text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", sizeof(e.text.text));  // a é € 😀
    Push(e);
    // The escape ends before z, which is no hex digit. 0xFF cannot start a UTF-8 sequence, so it
    // gives U+FFFD and decoding goes on with the next byte.
    SDL_strlcpy(e.text.text, "\xFFz", sizeof(e.text.text));  // a broken byte, then z
    Push(e);
    std::vector<TBackendEvent> got = Take();
    // Must stay an ASSERT: the loop below indexes the six expected values by the number of events
    // received.
    ASSERT_EQ(got.size(), 6u);
    const char32_t expected[] = {U'a', U'\u00E9', U'\u20AC', U'\U0001F600', U'\uFFFD', U'z'};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].Kind, Kind::Text);
        EXPECT_EQ(got[i].CodePoint, expected[i]) << i;
        EXPECT_EQ(got[i].WindowId, Id());
    }
}

TEST_F(SdlEventPumpTest, DroppedFilesComeOneByOneThenTheEndOfTheDrop) {
    // Five pushed, three out: the begin and the dropped text give no event.
    Push(Drop(SDL_DROPBEGIN, nullptr));
    Push(Drop(SDL_DROPFILE, "/tmp/one file.txt"));
    Push(Drop(SDL_DROPTEXT, "some text, not a file"));
    Push(Drop(SDL_DROPFILE, "/tmp/zwei/Überschrift.tfm"));
    Push(Drop(SDL_DROPCOMPLETE, nullptr));
    std::vector<TBackendEvent> got = Take();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].Kind, Kind::FileDrop);
    EXPECT_EQ(got[0].Path, "/tmp/one file.txt");
    EXPECT_EQ(got[0].WindowId, Id());
    EXPECT_EQ(got[1].Path, "/tmp/zwei/Überschrift.tfm");
    EXPECT_EQ(got[2].Kind, Kind::DropComplete);
}

TEST_F(SdlEventPumpTest, WindowEventsNameTheirWindow) {
    Push(Window(SDL_WINDOWEVENT_CLOSE));
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    Push(Window(SDL_WINDOWEVENT_HIDDEN));
    std::vector<TBackendEvent> got = Take();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].Kind, Kind::WindowCloseRequested);
    EXPECT_EQ(got[0].WindowId, Id());
    EXPECT_EQ(got[1].Kind, Kind::WindowMinimized);
    EXPECT_EQ(got[2].Kind, Kind::WindowRestored);
    EXPECT_EQ(got[3].Kind, Kind::WindowHidden);

    // Moves and resizes: the new place and size; one event per change of size.
    Push(Window(SDL_WINDOWEVENT_MOVED, 300, 250));
    Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 480));
    Push(Window(SDL_WINDOWEVENT_RESIZED, 640, 480));
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Polled directly, because Take would drop the moved, resized and focus events looked for
    // here.
    TBackendEvent e;
    std::vector<TBackendEvent> all;
    while (FPump.Poll(e)) all.push_back(e);
    // Picks the events of one kind for this window. Moves must also have the pushed x of 300,
    // since the real window may report moves of its own.
    auto find = [&](Kind k) {
        std::vector<TBackendEvent> same;
        for (const TBackendEvent& x : all)
            if (x.Kind == k && x.WindowId == Id() && (k != Kind::WindowMoved || x.X == 300)) same.push_back(x);
        return same;
    };
    ASSERT_EQ(find(Kind::WindowMoved).size(), 1u);
    EXPECT_EQ(find(Kind::WindowMoved)[0].Y, 250);
    // Narrowed to the pushed width for the same reason. SIZE_CHANGED and RESIZED tell of one
    // change, so a single event is left.
    std::vector<TBackendEvent> sized;
    for (const TBackendEvent& x : find(Kind::WindowResized))
        if (x.Width == 640) sized.push_back(x);
    ASSERT_EQ(sized.size(), 1u);
    EXPECT_EQ(sized[0].Height, 480);
    // No exact count here, as the system may have given the window focus as well.
    EXPECT_FALSE(find(Kind::WindowFocusGained).empty());
}

TEST_F(SdlEventPumpTest, WakeFromAnotherThreadEndsAWait) {
    // Wake is static, so the other thread needs no access to the pump object.
    std::thread waker([] { EXPECT_TRUE(TSdlEventPump::Wake()); });
    TBackendEvent e;
    bool woken = false;
    // A generous bound, so that a broken wake-up fails instead of hanging.
    for (int i = 0; i < 10 && !woken; ++i) woken = FPump.Wait(e, 3000) && e.Kind == Kind::Wake;
    // Joined before the test ends, since destroying a joinable std::thread terminates the program.
    waker.join();
    EXPECT_TRUE(woken);
}

TEST_F(SdlEventPumpTest, WakeUpsBeforeThePumpTookOneAreOne) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(TSdlEventPump::Wake());
    Push(Key(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X, KMOD_NONE));
    ASSERT_TRUE(TSdlEventPump::Wake());
    std::vector<TBackendEvent> got = Take();
    // Six wake-ups and a key give two events. The wake-up sent after the key folds into the first
    // one, which keeps its place ahead of the key.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Kind, Kind::Wake);
    EXPECT_EQ(got[1].Kind, Kind::KeyDown);
    // Once taken, the next wake-up comes through again.
    ASSERT_TRUE(TSdlEventPump::Wake());
    got = Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Kind, Kind::Wake);
}

}  // namespace
}  // namespace tamarin
