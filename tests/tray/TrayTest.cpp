// The tray icon on a recorded notification area: its tip and flags, the
// area's mouse messages as events, hiding the application to the tray and
// bringing it back, a refused icon, and the icon in form files.
#include <memory>

#include "host/core/FormFiles.h"
#include "system/KELTSystemTray.h"
#include "tests/tray/TrayFixture.h"

namespace tamarin::testing {
namespace {

// Drives the tray component against a recorder, which tells the tests what icon is shown and which
// calls led to it. Input comes from the component's setters, from clicks on the form's minimise
// button and from AtIcon, which sends a mouse message as the area would and runs the loop so that
// the events are called. The tray takes over the application's OnMinimize and OnRestore, so much
// of what is checked follows from minimising and restoring. An icon needs Enabled together with
// either NormalIcon or a minimised application.
class SystemTrayTest : public TrayTest {
protected:
    TKELSystemTray* NewTray() {
        auto* tray = new TKELSystemTray(FMain);
        tray->SetName("Tray1");
        return tray;
    }
};

TEST_F(SystemTrayTest, TipStartsAsTheTitleAndFollowsTheHint) {
    auto* tray = NewTray();
    // A reference to the component's live record, so the flag checks in the loop below see each
    // change of the hint.
    const NOTIFYICONDATAA& data = tray->IconData();
    EXPECT_EQ(data.uCallbackMessage, 1025u);
    EXPECT_EQ(data.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    EXPECT_STREQ(data.szTip, "Tray Demo");
    EXPECT_TRUE(FArea.Calls().empty()) << "no icon before Enabled";

    tray->SetEnabled(true);
    EXPECT_TRUE(FArea.Calls().empty()) << "not minimised and no NormalIcon";
    tray->SetNormalIcon(true);
    ASSERT_TRUE(FArea.Icon());
    EXPECT_EQ(FArea.Icon()->Tip, "Tray Demo");
    EXPECT_EQ(FArea.Icon()->CallbackMessage, 1025u);
    EXPECT_FALSE(tray->IconAbsent());

    struct TCase {
        std::string Hint, Tip;
    };
    // The tip has room for 63 bytes, so 70 letters are cut to 63.
    const std::string long70(70, 'x');
    // 62 bytes, then a two-byte character that would be cut in half.
    const std::string split = std::string(62, 'a') + "\xC3\xA9" + "b";
    for (const TCase& c : {TCase{"Ready", "Ready"}, TCase{long70, std::string(63, 'x')},
                           TCase{split, std::string(62, 'a')}, TCase{"", ""}}) {
        tray->SetHint(c.Hint);
        ASSERT_TRUE(FArea.Icon());
        EXPECT_EQ(FArea.Icon()->Tip, c.Tip) << c.Hint;
        // An empty hint switches the tip flag off, and the next text would need it on again.
        EXPECT_EQ((data.uFlags & NIF_TIP) != 0, !c.Tip.empty()) << c.Hint;
    }
    // Switching on NormalIcon gives the one add; each of the four hints then updates the icon in
    // place.
    EXPECT_EQ(FArea.Calls(), (Strings{"add", "modify", "modify", "modify", "modify"}));
}

TEST_F(SystemTrayTest, IconPixelsReachTheAreaAsArgb) {
    auto* tray = NewTray();
    tray->SetEnabled(true);
    tray->SetNormalIcon(true);
    TIcon red;
    FillIcon(red, RGB(255, 0, 0), 16);
    // The icon is on show already, so the new picture reaches the area as a modify.
    tray->SetIcon(&red);
    const std::optional<TNotifyIconState> icon = FArea.Icon();
    ASSERT_TRUE(icon);
    const TNotifyIconPixmap& pixmap = icon->Icon;
    ASSERT_EQ(pixmap.Width, 16);
    ASSERT_EQ(pixmap.Height, 16);
    ASSERT_EQ(pixmap.Argb.size(), 16u * 16u * 4u);
    // The bytes of a pixel run alpha, red, green, blue, so opaque red is 255, 255, 0, 0.
    EXPECT_EQ(std::vector<std::uint8_t>(pixmap.Argb.begin(), pixmap.Argb.begin() + 4),
              (std::vector<std::uint8_t>{255, 255, 0, 0}));
    EXPECT_EQ(FArea.Calls().back(), "modify");
}

TEST_F(SystemTrayTest, EachMouseMessageOfTheAreaIsItsOwnEvent) {
    ShowMain();
    auto* tray = NewTray();
    tray->SetEnabled(true);
    tray->SetNormalIcon(true);
    tray->OnClick = [&](TObject* s) { FLog.push_back(s == tray ? "click" : "click from elsewhere"); };
    tray->OnDblClick = [&](TObject*) { FLog.push_back("dblclick"); };
    tray->OnRightClick = [&](TObject*, TMouseButton b, TShiftState shift, int x, int y) {
        // Each comparison is logged as 1 or 0, so "right 1 1 600,700" means the right button, no
        // shift keys, and the point given to the area.
        FLog.push_back("right " + std::to_string(b == mbRight) + " " + std::to_string(shift.Empty()) + " " +
                       std::to_string(x) + "," + std::to_string(y));
    };
    // The press and the move cause no event. A click is reported on button up, so the up that
    // follows the double click counts as another click.
    for (UINT m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_MOUSEMOVE}) FArea.Mouse(m);
    Pump();
    EXPECT_EQ(FLog, (Strings{"click", "dblclick", "click"}));

    // A right click: the event always, the menu only while the application
    // is hidden or the icon is permanent.
    auto* menu = new TPopupMenu(FMain);
    menu->SetName("TrayMenu");
    auto* item = new TMenuItem(FMain);
    item->SetCaption("Show");
    menu->Items()->Add(item);
    menu->OnPopup = [&](TObject*) { FLog.push_back("menu"); };
    tray->SetPopupMenu(menu);
    FLog.clear();
    AtIcon(WM_RBUTTONUP, TPoint{600, 700});
    // The main form is visible here, so it is the permanent icon that lets the menu open. The menu
    // comes before the event.
    EXPECT_EQ(FLog, (Strings{"menu", "right 1 1 600,700"}));

    delete menu;
    EXPECT_EQ(tray->PopupMenu(), nullptr) << "the menu's removal clears the reference";
    FLog.clear();
    AtIcon(WM_RBUTTONUP, TPoint{10, 20});
    EXPECT_EQ(FLog, (Strings{"right 1 1 10,20"}));
}

TEST_F(SystemTrayTest, RightClickWithoutPermanentIconOpensTheMenuOnlyWhileHidden) {
    ShowMain();
    auto* tray = NewTray();
    // NormalIcon stays off, so the icon appears only through the minimise below.
    tray->SetEnabled(true);
    auto* menu = new TPopupMenu(FMain);
    auto* item = new TMenuItem(FMain);
    item->SetCaption("Show");
    menu->Items()->Add(item);
    menu->OnPopup = [&](TObject*) { FLog.push_back("menu"); };
    tray->SetPopupMenu(menu);
    tray->OnRightClick = [&](TObject*, TMouseButton, TShiftState, int, int) { FLog.push_back("right"); };
    ClickMinimise();
    ASSERT_FALSE(IsWindowVisible(FMain->Handle()));
    AtIcon(WM_RBUTTONUP, TPoint{50, 60});
    EXPECT_EQ(FLog, (Strings{"menu", "right"}));

    // Visible again (the application's own doing) with the icon still there.
    ShowWindow(FMain->Handle(), SW_SHOWMINNOACTIVE);
    FLog.clear();
    AtIcon(WM_RBUTTONUP, TPoint{50, 60});
    EXPECT_EQ(FLog, (Strings{"right"}));
}

TEST_F(SystemTrayTest, MinimiseHidesToTheTrayAndAClickBringsTheApplicationBack) {
    ShowMain();
    TIcon green;
    FillIcon(green, RGB(0, 128, 0));
    auto* tray = NewTray();
    tray->SetIcon(&green);
    tray->SetHint("Click to restore");
    tray->SetEnabled(true);
    tray->OnMinimize = [&](TObject*) { FLog.push_back("minimise"); };
    tray->OnRestore = [&](TObject*) {
        // Records whether ApplicationMinimized is still set while OnRestore runs; it is cleared
        // only afterwards.
        FLog.push_back(std::string("restore, flag ") + (tray->ApplicationMinimized() ? "still set" : "clear"));
    };
    // Restoring is this handler's work; the tray only reports the click.
    tray->OnClick = [&](TObject*) { FApp->Restore(); };
    EXPECT_TRUE(FArea.Icons().empty());

    ClickMinimise();
    EXPECT_EQ(FLog, (Strings{"minimise"}));
    EXPECT_TRUE(FApp->Minimized());
    EXPECT_FALSE(IsWindowVisible(FMain->Handle())) << "off the taskbar";
    ASSERT_TRUE(FArea.Icon());
    EXPECT_EQ(FArea.Icon()->Tip, "Click to restore");
    // Compares pixels, so it holds whether or not the area was handed this very icon handle.
    EXPECT_EQ(FArea.Icon()->Icon, NotifyIconPixmap(green.Handle()));
    EXPECT_EQ(NotifyIconPixmap(FApp->Icon()->Handle()), NotifyIconPixmap(green.Handle()))
        << "the tray icon became the application's";

    // The press alone does nothing; OnClick follows the release.
    AtIcon(WM_LBUTTONDOWN);
    AtIcon(WM_LBUTTONUP);
    EXPECT_EQ(FLog, (Strings{"minimise", "restore, flag still set"}));
    EXPECT_FALSE(FApp->Minimized());
    EXPECT_FALSE(tray->ApplicationMinimized());
    EXPECT_TRUE(IsWindowVisible(FMain->Handle()));
    EXPECT_FALSE(IsIconic(FMain->Handle()));
    EXPECT_TRUE(FArea.Icons().empty()) << "the icon goes without NormalIcon";
    // Without NormalIcon the icon lives exactly as long as the application is minimised.
    EXPECT_EQ(FArea.Calls(), (Strings{"add", "delete"}));

    // With NormalIcon the icon stays through restoring and is updated in place.
    tray->SetNormalIcon(true);
    ClickMinimise();
    FApp->Restore();
    // SetNormalIcon causes the second add at once. Minimising and restoring after that cost a
    // single modify between them and no delete.
    EXPECT_EQ(FArea.Calls(), (Strings{"add", "delete", "add", "modify"}));
    EXPECT_TRUE(FArea.Icon());
}

TEST_F(SystemTrayTest, DisabledTrayOnlyKeepsTheFlagAndCallsTheEvents) {
    ShowMain();
    // Enabled is left at its default, so no icon is added and the window is not hidden, yet both
    // events are still called.
    auto* tray = NewTray();
    tray->OnMinimize = [&](TObject*) { FLog.push_back("minimise"); };
    tray->OnRestore = [&](TObject*) { FLog.push_back("restore"); };
    ClickMinimise();
    EXPECT_TRUE(tray->ApplicationMinimized());
    EXPECT_TRUE(IsWindowVisible(FMain->Handle())) << "stays on the taskbar";
    EXPECT_TRUE(IsIconic(FMain->Handle()));
    FApp->Restore();
    EXPECT_FALSE(tray->ApplicationMinimized());
    EXPECT_EQ(FLog, (Strings{"minimise", "restore"}));
    EXPECT_TRUE(FArea.Calls().empty());
}

TEST_F(SystemTrayTest, RefusedIconLeavesTheApplicationOnTheTaskbarAndIsTriedAgain) {
    ShowMain();
    auto* tray = NewTray();
    tray->SetEnabled(true);
    FArea.SetRefuseAdd(true);
    ClickMinimise();
    // The failure arises while a click is being handled, so it is shown by the application and
    // does not reach the test as an exception.
    ASSERT_EQ(FBackend.ShownExceptions().size(), 1u);
    EXPECT_EQ(FBackend.ShownExceptions()[0], "Cannot create shell notification icon.");
    EXPECT_TRUE(IsWindowVisible(FMain->Handle())) << "no icon, so not hidden";
    EXPECT_TRUE(IsIconic(FMain->Handle()));
    EXPECT_TRUE(tray->IconAbsent());
    // Enabled survives the refusal, which is what lets a later attempt succeed without switching
    // it on again.
    EXPECT_TRUE(tray->Enabled());

    // A switch of NormalIcon tries again; so does the next minimise.
    EXPECT_THROW(tray->SetNormalIcon(true), EOutOfResources);
    FArea.SetRefuseAdd(false);
    tray->SetNormalIcon(false);
    EXPECT_TRUE(FArea.Icons().empty());
    // The application is still minimised from the failed attempt, so it has to be restored before
    // another minimise can happen.
    FApp->Restore();
    ClickMinimise();
    EXPECT_TRUE(FArea.Icon()) << "the icon comes back";
    EXPECT_FALSE(IsWindowVisible(FMain->Handle()));
    // One refusal from the first minimise, one from SetNormalIcon(true), and the add from the
    // second minimise; switching NormalIcon off called nothing.
    EXPECT_EQ(FArea.Calls(), (Strings{"add refused", "add refused", "add"}));
}

TEST_F(SystemTrayTest, DestroyingTheTrayWhileHiddenShowsTheApplicationAgain) {
    ShowMain();
    TNotifyEvent before = [&](TObject*) { FLog.push_back("theirs"); };
    // Set before the tray exists, so that creating the tray replaces it.
    FApp->OnMinimize = before;
    auto* tray = NewTray();
    tray->SetEnabled(true);
    ClickMinimise();
    ASSERT_FALSE(IsWindowVisible(FMain->Handle()));
    ASSERT_TRUE(FArea.Icon());
    EXPECT_TRUE(FLog.empty()) << "the tray replaced the application's handler";

    // With the icon gone, a hidden window would leave no way back to the application, so the
    // destructor has to show it again.
    delete tray;
    EXPECT_TRUE(FArea.Icons().empty());
    EXPECT_TRUE(IsWindowVisible(FMain->Handle())) << "back on the taskbar";
    // Shown does not mean restored: the window returns to the taskbar still minimised.
    EXPECT_TRUE(IsIconic(FMain->Handle()));
    // Both handlers end up empty; the one set before the tray was created is not put back.
    EXPECT_FALSE(FApp->OnMinimize) << "its handlers are taken back";
    EXPECT_FALSE(FApp->OnRestore);

    // Another component's handler is left alone.
    auto* second = NewTray();
    // Assigned after the tray took over the event, so this handler is not the tray's own and the
    // destructor must not clear it.
    FApp->OnRestore = before;
    delete second;
    EXPECT_TRUE(FApp->OnRestore);
}

TEST_F(SystemTrayTest, FormFileRoundTrip) {
    auto* menu = new TPopupMenu(FMain);
    menu->SetName("TrayMenu");
    auto* tray = NewTray();
    tray->SetHint("Saved tip");
    tray->SetNormalIcon(true);
    tray->SetEnabled(true);
    tray->SetPopupMenu(menu);
    tray->OnClick = [](TObject*) {};
    // A lambda carries no name, so the one to write into the form text is given separately.
    tray->SetEventHandlerName("OnClick", "TrayClick");
    const std::string text = WriteComponentText(*FMain);
    // Comparing positions pins the order of the properties in the text, with events after them.
    EXPECT_LT(text.find("Enabled = True"), text.find("Hint = 'Saved tip'")) << text;
    EXPECT_LT(text.find("Hint ="), text.find("PopupMenu = TrayMenu"));
    EXPECT_LT(text.find("NormalIcon = True"), text.find("OnClick = TrayClick"));
    // The application must let go of the form before it is deleted; deleting the form takes the
    // tray and its icon along.
    FApp->SetMainForm(nullptr);
    delete FMain;
    FMain = nullptr;
    EXPECT_TRUE(FArea.Icons().empty());

    FArea.ClearCalls();
    int clicks = 0;
    TEventTable events;
    // The same name as in the text, so the reader connects this counter to the tray's OnClick.
    events.Add("TrayClick", TNotifyEvent([&](TObject*) { ++clicks; }));
    std::unique_ptr<TComponent> form(ReadComponentText(text, FApp.get(), {events.Resolver()}));
    auto* back = dynamic_cast<TKELSystemTray*>(form->FindComponent("Tray1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Hint(), "Saved tip");
    EXPECT_TRUE(back->Enabled());
    EXPECT_TRUE(back->NormalIcon());
    // The text holds only the menu's name; it must lead to the menu of the new form.
    EXPECT_EQ(back->PopupMenu(), form->FindComponent("TrayMenu"));
    ASSERT_TRUE(FArea.Icon()) << "Enabled and NormalIcon read from the file show the icon";
    EXPECT_EQ(FArea.Icon()->Tip, "Saved tip");
    AtIcon(WM_LBUTTONUP);
    EXPECT_EQ(clicks, 1);
    // Writing the copy again must give the same text, which also covers the handler name.
    EXPECT_EQ(WriteComponentText(*form), text);
}

}  // namespace
}  // namespace tamarin::testing
