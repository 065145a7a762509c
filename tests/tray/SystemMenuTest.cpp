// The system-menu items of a form read from a form file: clicked in the
// drawn system menu, they reach the component as WM_SYSCOMMAND; radio items
// toggle their mark, plain items only report, separators and greyed items
// never do.
#include <memory>

#include "host/core/FormFiles.h"
#include "host/user/Menus.h"
#include "system/KELTSystemMenu.h"
#include "tests/support/FormFixture.h"
#include "tests/user/MenuScript.h"

namespace tamarin::testing {
namespace {

// Loads a form with four system-menu items from text, clicks them in the drawn menu and compares
// the event log, the component's Checked and the state held by the menu itself. SetUp ties the
// handler names of the form text to lambdas that write to FLog. ChooseAt opens the menu and clicks
// at a height which the Row helpers work out from these pixel sizes, so the sizes must match the
// way the menu is drawn.
constexpr int kMenuFrame = 3, kItem = 17, kSeparator = 9, kWindowFrame = 4;

// Line has an OnClickNormal and About an OnClickToTrue, neither of which may ever be called. Later
// leaves Enabled out and so shows the default, which greys it.
const char* const kForm = R"(object MenuForm: TForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  Caption = 'Menus'
  object StayOnTop: TKELSystemMenu
    PositionOnMenu = 0
    UniqueMenuID = 256
    MenuName = 'Stay on &top'
    Enabled = True
    RadioItem = True
    OnClickToTrue = TopOn
    OnClickToFalse = TopOff
  end
  object Line: TKELSystemMenu
    PositionOnMenu = 1
    UniqueMenuID = 257
    Enabled = True
    MenuItemType = asSeparator
    OnClickNormal = LineClick
  end
  object About: TKELSystemMenu
    PositionOnMenu = 2
    UniqueMenuID = 258
    MenuName = '&About'
    Enabled = True
    OnClickToTrue = AboutOn
    OnClickNormal = AboutClick
  end
  object Later: TKELSystemMenu
    PositionOnMenu = 3
    UniqueMenuID = 259
    MenuName = 'Later'
    OnClickNormal = LaterClick
  end
end
)";

class SystemMenuTest : public VclTest {
protected:
    std::unique_ptr<TComponent> FLoaded;
    TForm* FForm = nullptr;
    HMENU FMenu = nullptr;

    void SetUp() override {
        TEventTable events;
        auto note = [this](const char* name) {
            return TNotifyEvent([this, name](TObject* s) {
                // Checked is read while the event runs, so the suffix tells whether the mark was
                // set before the click took effect.
                auto* item = dynamic_cast<TKELSystemMenu*>(s);
                FLog.push_back(std::string(name) + (item && item->Checked() ? " (was checked)" : ""));
            });
        };
        // Covers the six handler names used in the form text, including the two that must stay
        // silent.
        for (const char* name : {"TopOn", "TopOff", "LineClick", "AboutOn", "AboutClick", "LaterClick"})
            events.Add(name, note(name));
        FLoaded.reset(ReadComponentText(kForm, FApp.get(), {events.Resolver()}));
        FForm = dynamic_cast<TForm*>(FLoaded.get());
        ASSERT_NE(FForm, nullptr);
        FForm->Show();
        Pump();
        // FALSE asks for the window's own menu; TRUE would reset it to the standard one and drop
        // the added items.
        FMenu = GetSystemMenu(FForm->Handle(), FALSE);
    }
    void TearDown() override {
        // The form was read with the application as its owner, so it goes before the base class
        // tears down.
        FLoaded.reset();
        VclTest::TearDown();
    }
    TKELSystemMenu* Item(const char* name) const { return dynamic_cast<TKELSystemMenu*>(FForm->FindComponent(name)); }
    TRect Window() const { return FForm->BoundsRect(); }
    // Opens the system menu by its icon place and clicks at y pixels below
    // the menu's top; each takes a person's click.
    // A click on a greyed item leaves the menu open; Escape then closes it.
    void ChooseAt(int y, bool closes = true) {
        std::vector<TScript::TStep> steps{[y] {
            const HWND menu = MenuWindow();
            ASSERT_NE(menu, nullptr) << "the system menu is open";
            TRect r;
            GetWindowRect(menu, &r);
            tamarin::testing::ClickAt(r.Left + 40, r.Top + y);
        }};
        if (!closes) steps.push_back([] { tamarin::testing::Key(VK_ESCAPE); });
        // The script has to exist before the click below opens the menu, since its steps are what
        // acts on the open menu.
        TScript script(std::move(steps));
        tamarin::testing::ClickAt(Window().Left + kWindowFrame + 5, Window().Top + kWindowFrame + 8);
        Pump();
        // The count proves that the steps ran: one click, plus the Escape when the menu is
        // expected to stay open.
        EXPECT_EQ(script.StepsRun(), closes ? 1u : 2u);
        EXPECT_EQ(MenuWindow(), nullptr) << "the menu closed";
    }
    // Aims at the middle of a row: Row(0) is 3 + 0 + 8 = 11 pixels below the menu's top.
    static int Row(int index) { return kMenuFrame + kItem * index + kItem / 2; }
    // For rows below the one separator, which is 9 pixels high and not 17: index 2 gives 3 + 17 +
    // 9 + 8 = 37, index 3 gives 54.
    static int RowAfterSeparator(int index) { return kMenuFrame + kItem * (index - 1) + kSeparator + kItem / 2; }
    bool CheckedInMenu(UINT id) const { return GetMenuState(FMenu, id, MF_BYCOMMAND) & MF_CHECKED; }
};

TEST_F(SystemMenuTest, LoadedItemsStandBeforeTheClassicOnes) {
    ASSERT_NE(FMenu, nullptr);
    // PositionOnMenu 0 to 3 places the loaded items first, which moves the classic ones down to
    // start at position 4.
    const UINT expected[] = {256, 257, 258, 259, SC_RESTORE, SC_MOVE};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GetMenuItemID(FMenu, i), expected[i]) << i;
    EXPECT_EQ(GetMenuString(FMenu, 256, MF_BYCOMMAND), "Stay on &top");
    EXPECT_EQ(GetMenuState(FMenu, 257, MF_BYCOMMAND) & MF_SEPARATOR, UINT(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(FMenu, 259, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED)) << "Enabled starts False";
    EXPECT_EQ(Item("About")->TargetWindow(), FForm->Handle());
}

TEST_F(SystemMenuTest, RadioItemTogglesThroughClicksOnTheDrawnMenu) {
    ChooseAt(Row(0));
    EXPECT_EQ(FLog, (Strings{"TopOn"})) << "the event sees the old state";
    EXPECT_TRUE(Item("StayOnTop")->Checked());
    EXPECT_TRUE(CheckedInMenu(256));

    ChooseAt(Row(0));
    // The second click takes the other handler, and the old state it sees is now the checked one.
    EXPECT_EQ(FLog, (Strings{"TopOn", "TopOff (was checked)"}));
    EXPECT_FALSE(Item("StayOnTop")->Checked());
    EXPECT_FALSE(CheckedInMenu(256));
}

TEST_F(SystemMenuTest, PlainItemReportsAndSeparatorsAndGreyedItemsStayQuiet) {
    ChooseAt(RowAfterSeparator(2));
    // AboutOn is connected as well, but an item without RadioItem calls only OnClickNormal.
    EXPECT_EQ(FLog, (Strings{"AboutClick"}));
    EXPECT_FALSE(Item("About")->Checked()) << "a plain item keeps its mark";

    FLog.clear();
    ChooseAt(RowAfterSeparator(3), false);  // greyed: the menu chooses nothing
    // A separator's command, sent as if chosen, calls no event either.
    SendMessageA(FForm->Handle(), WM_SYSCOMMAND, 257, 0);
    EXPECT_TRUE(FLog.empty());

    Item("Later")->SetEnabled(true);
    EXPECT_EQ(GetMenuState(FMenu, 259, MF_BYCOMMAND) & MF_GRAYED, 0u);
    ChooseAt(RowAfterSeparator(3));
    EXPECT_EQ(FLog, (Strings{"LaterClick"}));

    // Checked from code moves the mark in the menu at once.
    Item("About")->SetChecked(true);
    EXPECT_TRUE(CheckedInMenu(258));
}

TEST_F(SystemMenuTest, ItemLoadedUncheckedShowsItsUncheckedGlyphAlsoWhenChecked) {
    // As the form reader does: the values first, then Loaded.
    TBitmap red;
    red.SetHandle(CreateBitmapFromSurface(std::make_shared<TSurface>(13, 13, RGB(255, 0, 0))));
    auto* marked = new TKELSystemMenu(FForm);
    marked->SetName("Marked");
    marked->SetUniqueMenuID(300);
    marked->SetMenuName("Marked");
    marked->SetEnabled(true);
    // No glyph for the checked state is given, so the item has just this picture to show in either
    // state.
    marked->SetUnCheckedGlyph(&red);
    // Called by hand because no reader is at work here to do it.
    marked->Loaded();
    EXPECT_FALSE(CheckedInMenu(300));
    marked->SetChecked(true);
    EXPECT_TRUE(CheckedInMenu(300));

    COLORREF column = 0;
    TScript script({[&] {
        TRect r;
        GetWindowRect(MenuWindow(), &r);
        // Read while the menu is open: ten pixels inside the frame, in the column of the marks, on
        // the first row, where the new item is expected.
        column = FBackend.CaptureScreen().At(r.Left + kMenuFrame + 10, r.Top + Row(0));
        tamarin::testing::Key(VK_ESCAPE);
    }});
    tamarin::testing::ClickAt(Window().Left + kWindowFrame + 5, Window().Top + kWindowFrame + 8);
    Pump();
    // The mask drops the top byte, which is not part of an RGB colour.
    EXPECT_EQ(column & 0xFFFFFF, RGB(255, 0, 0)) << "the checked picture is the unchecked glyph";
}

TEST_F(SystemMenuTest, FormFileRoundTripKeepsEveryProperty) {
    const std::string text = WriteComponentText(*FForm);
    // AttachTo, Checked = False and Enabled = False do not occur in kForm, so the writer must put
    // out defaults too.
    for (const char* line : {"AttachTo = onForm", "PositionOnMenu = 2", "UniqueMenuID = 258", "Checked = False",
                             "Enabled = False", "RadioItem = True", "MenuItemType = asSeparator",
                             "OnClickToFalse = TopOff"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // No event table is needed for this copy; the comparison below still covers the handler names,
    // as they are part of the text.
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr, {AcceptAnyHandler()}));
    EXPECT_EQ(WriteComponentText(*again), text);
}

}  // namespace
}  // namespace tamarin::testing
