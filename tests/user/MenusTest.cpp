// Menus: the API's semantics, the system menu, pop-ups tracked with
// injected keys and mouse, their pixels, and the menu bar in the frame.
#include "host/gdi/GdiObjects.h"
#include "tests/support/FontHome.h"
#include "tests/user/MenuScript.h"
#include "tests/user/UserFixture.h"

namespace tamarin::testing {
namespace {

// Checks menus from plain handle calls up to whole modal sessions, on one window and a five-item
// pop-up with a submenu that are built afresh for each test. Tracking blocks in its own loop, so
// the user's steps are handed over beforehand and run from the message wait hook while that loop
// waits. Pop-up tests start tracking directly; system menu and menu bar tests inject a key or
// click and let Pump dispatch it, which enters the loop. Outcomes are then read from return
// values, the message log or captured pixels.
constexpr COLORREF kNavy = 0x800000, kGray = 0x808080, kSilver = 0xC0C0C0, kWhite = 0xFFFFFF, kBlack = 0x000000;
// Pixel geometry of a pop-up: 3 pixels of frame, then text rows 17 high, so item 0 starts at 3 and
// item 1 at 20. A separator takes 9 pixels, which is the 9 in the row offsets further down.
constexpr int kItem = 17, kFrame = 3;

class MenusTest : public UserTest {
protected:
    HWND FOwner = nullptr;
    HMENU FMenu = nullptr, FSub = nullptr;

    void SetUp() override {
        UserTest::SetUp();
        // The window's corner at (50, 50) is the base of the screen coordinates in later tests: an
        // expression such as 50 + 4 + 10 is the corner, the frame width and an offset inside.
        FOwner = CreateWindowExA(0, "Logged", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300, nullptr,
                                 nullptr, nullptr, nullptr);
        Pump();
        // Open, Save (Ctrl+S), separator, More > (Alpha, Beta), Disabled.
        FMenu = CreatePopupMenu();
        FSub = CreatePopupMenu();
        AppendMenuA(FSub, MF_STRING, 10, "&Alpha");
        AppendMenuA(FSub, MF_STRING, 11, "&Beta");
        AppendMenuA(FMenu, MF_STRING, 1, "&Open");
        AppendMenuA(FMenu, MF_STRING, 2, "&Save\tCtrl+S");
        AppendMenuA(FMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(FMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(FSub), "&More");
        AppendMenuA(FMenu, MF_STRING | MF_GRAYED, 5, "&Disabled");
        // Creating and showing the window has already logged messages; clearing here lets tests
        // count from zero.
        Log().clear();
    }

    // TrackPopupMenu at (x, y) with the script acting while it waits.
    UINT Track(std::vector<TScript::TStep> steps, UINT flags = TPM_RETURNCMD, int x = 100, int y = 100) {
        // The script has to exist before tracking starts, because its constructor installs the
        // wait hook, and its destructor takes the hook away once the result is known. With
        // TPM_RETURNCMD the result is the chosen identifier, or 0 if nothing was chosen; without
        // that flag it tells only success or failure.
        TScript script(std::move(steps));
        return UINT(TrackPopupMenu(FMenu, flags, x, y, 0, FOwner, nullptr));
    }
    // The screen centre of item i of the menu window h.
    static TPoint ItemCentre(HWND h, int i) {
        const TRect r = WindowRect(h);
        // Counts every item as a full row, separators included. For item 3 of FMenu this gives 3 +
        // 51 + 8 = 62 below the top, while the row really spans 46 to 62 because the separator
        // above is only 9 high. The point still hits, on the row's last line; an item further down
        // would be missed.
        return {r.Left + 30, r.Top + kFrame + kItem * i + kItem / 2};
    }
};

// The steps build on one another: states and positions left by one block are the starting point of
// the next, so inserting a call in the middle shifts the indices expected after it.
TEST_F(MenusTest, ItemsByCommandAndByPositionWithPreviousStates) {
    EXPECT_EQ(GetMenuItemCount(FMenu), 5);
    EXPECT_EQ(GetMenuItemID(FMenu, 1), 2u);
    EXPECT_EQ(GetMenuItemID(FMenu, 3), 0xFFFFFFFFu) << "a submenu item has no identifier";
    EXPECT_EQ(GetSubMenu(FMenu, 3), FSub);
    // For a submenu item the low byte holds the flags and the next byte the number of items in the
    // submenu, here 2 for Alpha and Beta.
    EXPECT_EQ(GetMenuState(FMenu, 3, MF_BYPOSITION), UINT(MF_POPUP | (2 << 8)));
    EXPECT_EQ(GetMenuState(FMenu, 2, MF_BYPOSITION), UINT(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(FMenu, 5, MF_BYCOMMAND), UINT(MF_GRAYED));
    EXPECT_EQ(GetMenuState(FMenu, 99, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_EQ(GetMenuString(FMenu, 2, MF_BYCOMMAND), "&Save\tCtrl+S");
    char buf[4];
    // The buffer of 4 takes 3 characters and the terminator, and the count returned leaves the
    // terminator out. With a null buffer the full length comes back instead: 5 for "&Open".
    EXPECT_EQ(GetMenuStringA(FMenu, 0, buf, sizeof buf, MF_BYPOSITION), 3);
    EXPECT_STREQ(buf, "&Op");
    EXPECT_EQ(GetMenuStringA(FMenu, 0, nullptr, 0, MF_BYPOSITION), 5);

    // Check and enable return the previous state; by command reaches submenus.
    EXPECT_EQ(CheckMenuItem(FMenu, 11, MF_BYCOMMAND | MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(FMenu, 11, MF_BYCOMMAND | MF_UNCHECKED), DWORD(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(FSub, 0, MF_BYPOSITION | MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(FMenu, 10, MF_BYCOMMAND), UINT(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(FMenu, 42, MF_CHECKED), 0xFFFFFFFFu);
    // The return value is the state before the call, so each line also proves what the one before
    // it stored: grayed from SetUp, then enabled.
    EXPECT_EQ(EnableMenuItem(FMenu, 5, MF_BYCOMMAND | MF_ENABLED), BOOL(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(FMenu, 5, MF_BYCOMMAND | MF_DISABLED), BOOL(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(FMenu, 42, MF_GRAYED), BOOL(-1));

    // Radio items: one checked of a range.
    ASSERT_TRUE(CheckMenuRadioItem(FMenu, 10, 11, 11, MF_BYCOMMAND));
    // Alpha was checked by position a few lines above, so finding it unchecked shows that the
    // radio call clears the rest of its range as well as checking item 11.
    EXPECT_EQ(GetMenuState(FSub, 0, MF_BYPOSITION), UINT(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(FSub, 1, MF_BYPOSITION), UINT(MF_CHECKED));

    // Insert by position and by command (before the item), modify, remove, delete.
    ASSERT_TRUE(InsertMenuA(FMenu, 0, MF_BYPOSITION | MF_STRING, 7, "First"));
    // Item 11 lives in the submenu, so the insertion lands there, giving Alpha, Before Beta, Beta.
    // FMenu itself grows only by "First".
    ASSERT_TRUE(InsertMenuA(FMenu, 11, MF_BYCOMMAND | MF_STRING, 8, "Before Beta"));
    EXPECT_FALSE(InsertMenuA(FMenu, 99, MF_BYCOMMAND | MF_STRING, 9, "nowhere"));
    EXPECT_EQ(GetMenuItemID(FMenu, 0), 7u);
    EXPECT_EQ(GetMenuItemID(FSub, 1), 8u);
    ASSERT_TRUE(ModifyMenuA(FMenu, 7, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 70, "Changed"));
    EXPECT_EQ(GetMenuItemID(FMenu, 0), 70u);
    EXPECT_EQ(GetMenuState(FMenu, 70, MF_BYCOMMAND), UINT(MF_CHECKED));
    // "First" at the front has pushed the submenu item from position 3 to 4. Five items remain, so
    // the one appended next gets position 5, which is the position deleted below.
    ASSERT_TRUE(RemoveMenu(FMenu, 4, MF_BYPOSITION));  // the submenu item: the submenu lives on
    EXPECT_TRUE(IsMenu(FSub));
    EXPECT_EQ(GetMenuItemCount(FMenu), 5);
    ASSERT_TRUE(AppendMenuA(FMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(FSub), "Again"));
    ASSERT_TRUE(DeleteMenu(FMenu, 5, MF_BYPOSITION));  // deleting destroys it
    EXPECT_FALSE(IsMenu(FSub));

    // Stale and null handles fail quietly.
    HMENU gone = CreatePopupMenu();
    HMENU inner = CreatePopupMenu();
    AppendMenuA(gone, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), "x");
    ASSERT_TRUE(DestroyMenu(gone));
    EXPECT_FALSE(IsMenu(inner)) << "submenus go with their menu";
    EXPECT_FALSE(DestroyMenu(gone));
    EXPECT_EQ(GetMenuItemCount(gone), -1);
    EXPECT_FALSE(AppendMenuA(gone, MF_STRING, 1, "x"));
    EXPECT_EQ(GetMenuState(nullptr, 0, MF_BYPOSITION), 0xFFFFFFFFu);
    // A destroyed menu must not be attached as a submenu, or the parent would hold a handle that
    // leads nowhere.
    EXPECT_FALSE(AppendMenuA(FMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(gone), "stale submenu"));
    EXPECT_FALSE(TrackPopupMenu(gone, 0, 0, 0, 0, FOwner, nullptr));
    EXPECT_EQ(GetMenuCheckMarkDimensions(), LONG(MAKELPARAM(13, 13)));
}

TEST_F(MenusTest, PopupChosenByArrowsAccessKeyAndClick) {
    // Nothing is selected at first, so the first Down lands on Open and the second on Save. Up
    // from the same state starts at the end: Disabled, then More, where Right selects Alpha and
    // Down moves on to Beta, identifier 11. Return on Disabled chooses nothing, and the Escape
    // after it closes a menu still open.
    EXPECT_EQ(Track({[] { Key(VK_DOWN); }, [] { Key(VK_DOWN); }, [] { Key(VK_RETURN); }}), 2u);
    EXPECT_EQ(Track({[] { InjectText("s"); }}), 2u);
    // Arrows pass over separators; Right opens a submenu with its first item.
    EXPECT_EQ(Track({[] { Key(VK_UP); }, [] { Key(VK_UP); }, [] { Key(VK_RIGHT); }, [] { Key(VK_DOWN); },
                     [] { Key(VK_RETURN); }}),
              11u);
    // Disabled items are not chosen.
    EXPECT_EQ(Track({[] { Key(VK_UP); }, [] { Key(VK_RETURN); }, [] { Key(VK_ESCAPE); }}), 0u);
    EXPECT_EQ(Track({[] {
                  const TPoint p = ItemCentre(MenuWindow(), 1);
                  ClickAt(p.x, p.y);
              }}),
              2u);
    // Hovering a submenu item opens it; a click in the submenu chooses.
    EXPECT_EQ(Track({[] {
                         const TPoint p = ItemCentre(MenuWindow(), 3);
                         InjectMouseMove(p.x, p.y);
                     },
                     [] {
                         // Both menus are open by now, and MenuWindow finds the topmost one, which
                         // is the submenu. This has to be a separate step, since the submenu
                         // appears only after the loop has handled the mouse move.
                         const TRect sub = WindowRect(MenuWindow());
                         EXPECT_GT(sub.Left, 100) << "the submenu beside its parent";
                         const TPoint p = ItemCentre(MenuWindow(), 0);
                         ClickAt(p.x, p.y);
                     }}),
              10u);
    EXPECT_EQ(MenuWindow(), nullptr) << "the pop-up windows are gone";
}

TEST_F(MenusTest, PopupDismissedByEscapeClickOutsideAndNoInput) {
    EXPECT_EQ(Track({[] { Key(VK_ESCAPE); }}), 0u);
    // The point lies outside the menu at (100, 100) and also outside the owner, which ends at
    // (450, 350).
    EXPECT_EQ(Track({[] { ClickAt(700, 600); }}), 0u);
    // Without a wait hook nothing could arrive: the menu closes at once.
    EXPECT_EQ(UINT(TrackPopupMenu(FMenu, TPM_RETURNCMD, 10, 10, 0, FOwner, nullptr)), 0u);
    EXPECT_EQ(GetCapture(), nullptr);
    // Another window becoming active closes it too.
    HWND other = Popup(600, 400, 50, 50);
    // The owner is made active first so that the step's call is a real change of activation;
    // activating a window that is already active would prove nothing.
    SetActiveWindow(FOwner);
    EXPECT_EQ(Track({[other] { SetActiveWindow(other); }}), 0u);
}

TEST_F(MenusTest, NotificationsAndThePostedCommand) {
    // Flags of 0 leave out TPM_RETURNCMD, so the choice arrives as a WM_COMMAND in the queue. That
    // is why the log is checked twice, before Pump and after it.
    ASSERT_TRUE(Track({[] { InjectText("o"); }}, 0));
    EXPECT_EQ(Of(FOwner, WM_INITMENU).size(), 1u);
    auto inits = Of(FOwner, WM_INITMENUPOPUP);
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].WParam, reinterpret_cast<WPARAM>(FMenu));
    auto selects = Of(FOwner, WM_MENUSELECT);
    ASSERT_EQ(selects.size(), 2u);
    EXPECT_EQ(LOWORD(selects[0].WParam), 1) << "the Open item";
    // A high word of 0xFFFF marks the end of the menu, so one choice by access key gives exactly
    // two WM_MENUSELECT messages: the item, then the closing.
    EXPECT_EQ(HIWORD(selects[1].WParam), 0xFFFF) << "the menu closing";
    EXPECT_TRUE(Of(FOwner, WM_COMMAND).empty()) << "posted, not sent";
    Pump();
    auto commands = Of(FOwner, WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].WParam, WPARAM(1));

    Log().clear();
    ASSERT_TRUE(Track({[] { InjectText("o"); }}, TPM_NONOTIFY));
    Pump();
    EXPECT_TRUE(Of(FOwner, WM_COMMAND).empty());
    EXPECT_TRUE(Of(FOwner, WM_INITMENUPOPUP).empty());
}

TEST_F(MenusTest, PopupPixels) {
    CheckMenuItem(FMenu, 1, MF_CHECKED);
    TSurface px;
    Track({[] { Key(VK_DOWN); }, [] { Key(VK_DOWN); },
           [&] {
               // The pixels must be taken inside the step, as the pop-up window no longer exists
               // once Track returns. Two Downs before it have put the selection on Save.
               px = CaptureWindowPixels(MenuWindow(), true);
               Key(VK_ESCAPE);
           }});
    ASSERT_GT(px.Width, 0);
    const int row1 = kFrame + kItem;  // Save, selected
    // Colours are COLORREF values with blue in the high byte, so 0x800000 is dark blue.
    EXPECT_EQ(px.At(kFrame + 1, row1 + 1), kNavy) << "the selected row in Highlight";
    // The area starts 20 pixels in to skip the check column and stops 20 short of the right edge.
    // Text is judged by a minimum count of pixels, not by exact shapes, so small differences
    // between glyphs do not matter.
    EXPECT_GT(Count(px, kWhite, {kFrame + 20, row1, px.Width - 20, row1 + kItem}), 10) << "HighlightText";
    EXPECT_EQ(px.At(kFrame + 1, kFrame + 1), kSilver) << "other rows in Menu colour";
    EXPECT_GT(Count(px, kBlack, {kFrame, kFrame, kFrame + 20, kFrame + kItem}), 8) << "the check mark";
    // The column beside More, rows 46 to 62, has no black pixels, so the mark counted above
    // belongs to Open alone.
    EXPECT_EQ(Count(px, kBlack, {kFrame, row1 + kItem + 9, kFrame + 20, row1 + 2 * kItem + 9}), 0);
    // The separator: a BtnShadow line over a BtnHighlight line.
    const int sep = kFrame + 2 * kItem + 3;
    EXPECT_EQ(px.At(20, sep), kGray);
    EXPECT_EQ(px.At(20, sep + 1), kWhite);
    // The disabled item: GrayText embossed.
    const int disabled = kFrame + 3 * kItem + 9;
    EXPECT_GT(Count(px, kGray, {kFrame + 20, disabled, px.Width - 20, disabled + kItem}), 5);
    EXPECT_EQ(Count(px, kBlack, {kFrame + 20, disabled, px.Width - 20, disabled + kItem}), 0);
    // Frame: raised edge.
    EXPECT_EQ(px.At(1, 1), kWhite);
    EXPECT_EQ(px.At(px.Width - 1, px.Height - 1), kBlack);
}

TEST_F(MenusTest, ItemBitmapsInTheCheckColumn) {
    std::uint32_t red[16 * 16];
    std::fill(std::begin(red), std::end(red), 0x00FF0000u);  // B, G, R, unused: blue in COLORREF terms
    // The bitmap reads 13 * 13 = 169 of the 256 values; at 32 bits a pixel its rows need no
    // padding, so the array can be used as it is.
    HBITMAP mark = CreateBitmap(13, 13, 1, 32, red);
    // The same bitmap serves for the unchecked and the checked state. Save is unchecked here, so
    // it is the first of the two that gets drawn.
    ASSERT_TRUE(SetMenuItemBitmaps(FMenu, 2, MF_BYCOMMAND, mark, mark));
    TSurface px;
    Track({[&] {
        px = CaptureWindowPixels(MenuWindow(), true);
        Key(VK_ESCAPE);
    }});
    const COLORREF painted = px.At(kFrame + 10, kFrame + kItem + 8);
    EXPECT_NE(painted, kSilver) << "the unchecked bitmap is drawn";
    EXPECT_EQ(px.At(kFrame + 10, kFrame + 8), kSilver) << "other items keep an empty column";
    // The menu refers to the bitmap while it paints, so it is deleted only after tracking has
    // ended.
    DeleteObject(mark);
}

TEST_F(MenusTest, SystemMenuItemsAndInsertedCommand) {
    HMENU sys = GetSystemMenu(FOwner, FALSE);
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(GetSystemMenu(FOwner, FALSE), sys);
    const UINT expected[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
    ASSERT_EQ(GetMenuItemCount(sys), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(GetMenuItemID(sys, i), expected[i]) << i;
    EXPECT_EQ(GetMenuString(sys, SC_CLOSE, MF_BYCOMMAND), "&Close\tAlt+F4");
    EXPECT_EQ(GetMenuString(sys, SC_MINIMIZE, MF_BYCOMMAND), "Mi&nimize");

    // An item of the application's own (as the system-menu component adds one).
    ASSERT_TRUE(InsertMenuA(sys, 0, MF_BYPOSITION | MF_STRING, 0x100, "&About"));
    // A separator carries no text, whatever string is passed.
    ASSERT_TRUE(InsertMenuA(sys, 1, MF_BYPOSITION | MF_SEPARATOR, 0, "ignored"));
    EXPECT_EQ(CheckMenuItem(sys, 0x100, MF_BYCOMMAND | MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_TRUE(DrawMenuBar(FOwner));
    Log().clear();
    {
        // The script has to outlive Pump: the keys are only queued here, and the menu opens while
        // Pump dispatches them.
        TScript script({[] { InjectText("a"); }});
        InjectKeyDown(VK_MENU);
        InjectKeyDown(VK_SPACE);
        InjectKeyUp(VK_SPACE);
        InjectKeyUp(VK_MENU);
        Pump();
    }
    auto commands = Of(FOwner, WM_SYSCOMMAND);
    ASSERT_FALSE(commands.empty());
    // Only the last message is compared, because the log may also hold the WM_SYSCOMMAND that
    // opened the menu.
    EXPECT_EQ(commands.back().WParam, WPARAM(0x100));
    EXPECT_TRUE(IsWindow(FOwner));

    // The window's state grays what cannot be done; Close by the mouse closes.
    Log().clear();
    {
        TScript script({[this] {
                            const HWND m = MenuWindow();
                            // The state is read from within the step, while the menu is open,
                            // since it has to match the window at that moment.
                            EXPECT_EQ(GetMenuState(GetSystemMenu(FOwner, FALSE), SC_RESTORE, MF_BYCOMMAND),
                                      UINT(MF_GRAYED))
                                << "a normal window cannot be restored";
                            // Close is the last item, so it is located from the bottom edge: 3 of
                            // frame and half a row, 11 pixels up. ItemCentre would miss it, as the
                            // menu now has two separators above it.
                            const TPoint p = {WindowRect(m).Left + 30, WindowRect(m).Bottom - kFrame - kItem / 2};
                            ClickAt(p.x, p.y);
                        }});
        // A click on the icon place opens the system menu.
        ClickAt(50 + 4 + 5, 50 + 4 + 8);
        Pump();
    }
    EXPECT_FALSE(IsWindow(FOwner)) << "Close chosen";
    // Revert throws the copy away.
    HWND w = Popup(10, 10, 100, 100, WS_CAPTION | WS_SYSMENU);
    HMENU copy = GetSystemMenu(w, FALSE);
    // Reverting returns null and destroys the window's copy, so handles from earlier calls are
    // stale; asking again with FALSE gives a usable menu.
    EXPECT_EQ(GetSystemMenu(w, TRUE), nullptr);
    EXPECT_FALSE(IsMenu(copy));
    EXPECT_NE(GetSystemMenu(w, FALSE), nullptr);
}

TEST_F(MenusTest, MenuBarInTheFrameOpensByClickAndByKeys) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 21, "&New");
    AppendMenuA(file, MF_STRING, 22, "E&xit");
    HMENU edit = CreatePopupMenu();
    AppendMenuA(edit, MF_STRING, 31, "&Undo");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    const TRect before = ClientRect(FOwner);
    ASSERT_TRUE(SetMenu(FOwner, bar));
    EXPECT_EQ(GetMenu(FOwner), bar);
    // The bar is taken out of the client area, while the window's outer size stays the same.
    EXPECT_EQ(ClientRect(FOwner).Height(), before.Height() - 19) << "one row of SM_CYMENU";
    Pump();
    // The bar below the caption: Menu colour with MenuText.
    TSurface px = CaptureWindowPixels(FOwner, true);
    // Frame 4 plus caption 18 puts the bar at 22 in window coordinates, and with its 19 rows it
    // ends before 41. Captured pixels use these directly; clicks and hit tests add the window's
    // position of 50.
    const int barTop = 4 + 18;
    EXPECT_EQ(px.At(300, barTop + 5), kSilver);
    EXPECT_GT(Count(px, kBlack, {4, barTop, 80, barTop + 19}), 10) << "the item labels";
    EXPECT_EQ(SendMessageA(FOwner, WM_NCHITTEST, 0, MAKELPARAM(50 + 4 + 10, 50 + barTop + 9)), HTMENU);

    // A click on "File" opens its pop-up below it, the bar item highlighted;
    // a click on Exit chooses it.
    COLORREF highlighted = 0;
    // Filled in by the step and compared after the loop, because the highlight and the pop-up
    // exist only while the menu is open. The expected corner is 50 + 4 = 54 across and 50 + 22 +
    // 19 = 91 down.
    TRect popup;
    {
        TScript script({[&] {
            highlighted = CaptureWindowPixels(FOwner, true).At(4 + 2, barTop + 2);
            popup = WindowRect(MenuWindow());
            const TPoint p = ItemCentre(MenuWindow(), 1);
            ClickAt(p.x, p.y);
        }});
        ClickAt(50 + 4 + 12, 50 + barTop + 9);
        Pump();
    }
    EXPECT_EQ(highlighted, kNavy);
    EXPECT_EQ(popup.Top, 50 + barTop + 19);
    EXPECT_EQ(popup.Left, 50 + 4);
    auto commands = Of(FOwner, WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].WParam, WPARAM(22));
    EXPECT_EQ(CaptureWindowPixels(FOwner, true).At(4 + 2, barTop + 2), kSilver) << "the bar is plain again";

    // Alt+E opens Edit with its first item selected; Return chooses it.
    Log().clear();
    {
        TScript script({[] { Key(VK_RETURN); }});
        // Both releases are queued before Pump starts, so they reach the menu loop too and must
        // not close the menu before the script presses Return.
        InjectKeyDown(VK_MENU);
        InjectKeyDown('E');
        InjectKeyUp('E');
        InjectKeyUp(VK_MENU);
        Pump();
    }
    commands = Of(FOwner, WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].WParam, WPARAM(31));

    // F10 selects the bar; Right moves to Edit, Down opens it, Escape twice leaves.
    Log().clear();
    {
        // The first Escape closes only the pop-up and leaves the bar selected, which the last step
        // confirms before the second Escape leaves the bar.
        TScript script({[] { Key(VK_RIGHT); }, [] { Key(VK_DOWN); },
                        [] { EXPECT_NE(MenuWindow(), nullptr); Key(VK_ESCAPE); },
                        [] { EXPECT_EQ(MenuWindow(), nullptr); Key(VK_ESCAPE); }});
        Key(VK_F10);
        Pump();
        // All four steps having run shows that the loop was still waiting after the first Escape;
        // had it ended there, the count would be 3.
        EXPECT_EQ(script.StepsRun(), 4u);
    }
    EXPECT_TRUE(Of(FOwner, WM_COMMAND).empty());

    // The bar goes with its window.
    DestroyWindow(FOwner);
    // Destroying the window destroys its bar, and the bar in turn takes its submenus with it.
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(file));
}

}  // namespace
}  // namespace tamarin::testing
