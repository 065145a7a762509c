// Menu components: a form's bar chosen by mouse and by Alt+access key,
// pop-up menus by right click and by Popup, check and radio groups,
// disabled items, shortcuts, item bitmaps in the check column, and the
// form-file round trip of nested items.
#include "host/core/FormFiles.h"
#include "host/vcl/Menus.h"
#include "tests/support/FontHome.h"
#include "tests/support/FormFixture.h"
#include "tests/user/MenuScript.h"
#include "tests/vcl/TestControls.h"

namespace tamarin::testing {
namespace {

constexpr COLORREF kSilver = 0xC0C0C0, kRed = 0x0000FF;
constexpr int kItem = 17, kFrame = 3;

// The screen centre of row i of the pop-up window shown now.
TPoint Row(int i) {
    const TRect r = WindowRect(MenuWindow());
    return {r.Left + 30, r.Top + kFrame + kItem * i + kItem / 2};
}
void ChooseRow(int i) {
    const TPoint p = Row(i);
    ::tamarin::testing::ClickAt(p.x, p.y);
}
void Tap(UINT vk) { ::tamarin::testing::Key(vk); }

class MenusTest : public FormTest {
protected:
    // An item owned by the form that logs its clicks.
    TMenuItem* Item(TMenuItem* parent, const std::string& name, const std::string& caption) {
        auto* item = new TMenuItem(FForm);
        item->SetName(name);
        item->SetCaption(caption);
        item->OnClick = [name](TObject*) { Events().push_back(name); };
        if (parent) parent->Add(item);
        return item;
    }
    // File (Open Ctrl+O, Save, -, Exit) and Edit (Undo disabled, Cut) on a
    // borderless form at (10, 10): the bar is the top 19 pixels.
    TMainMenu* MainMenu() {
        auto* menu = new TMainMenu(FForm);
        menu->SetName("MainMenu1");
        TMenuItem* file = Item(menu->Items(), "File1", "&File");
        Item(file, "Open1", "&Open...")->SetShortCut(ShortCut('O', {ssCtrl}));
        Item(file, "Save1", "&Save");
        Item(file, "N1", "-");
        Item(file, "Exit1", "E&xit");
        TMenuItem* edit = Item(menu->Items(), "Edit1", "&Edit");
        Item(edit, "Undo1", "&Undo")->SetEnabled(false);
        Item(edit, "Cut1", "Cu&t")->SetShortCut(ShortCut('X', {ssCtrl}));
        return menu;
    }
    void ShowForm() {
        FormTest::ShowForm();
        Events().clear();
    }
};

TEST_F(MenusTest, MainMenuChosenByMouseAndByAltAccessKey) {
    TMainMenu* menu = MainMenu();
    FForm->SetMenu(menu);
    ShowForm();
    ASSERT_EQ(GetMenu(FForm->Handle()), menu->Handle());
    EXPECT_EQ(FForm->ClientHeight(), 200 - 19) << "the bar takes one row";
    ASSERT_EQ(GetMenuItemCount(menu->Handle()), 2);
    HMENU file = GetSubMenu(menu->Handle(), 0);
    EXPECT_EQ(file, menu->Items()->Items(0)->Handle());
    EXPECT_EQ(GetMenuString(file, 0, MF_BYPOSITION), "&Open...\tCtrl+O");
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), UINT(MF_SEPARATOR));

    // A click on File opens it (File's OnClick first, as it opens); a click on Save chooses.
    TRect popup;
    {
        TScript script({[&] {
            popup = WindowRect(MenuWindow());
            ChooseRow(1);
        }});
        ::tamarin::testing::ClickAt(10 + 12, 10 + 9);
        Pump();
    }
    EXPECT_EQ(popup.Top, 10 + 19);
    EXPECT_EQ(Events(), (Strings{"File1", "Save1"}));

    // Alt+E opens Edit; 't' chooses Cu&t.
    Events().clear();
    {
        TScript script({[] { Tap('T'); }});
        InjectKeyDown(VK_MENU);
        InjectKeyDown('E');
        InjectKeyUp('E');
        InjectKeyUp(VK_MENU);
        Pump();
    }
    EXPECT_EQ(Events(), (Strings{"Edit1", "Cut1"}));

    // The disabled Undo cannot be chosen, by click or by its access key.
    Events().clear();
    {
        TScript script({[] { ChooseRow(0); }, [] { Tap('U'); }, [] { Tap(VK_ESCAPE); }, [] { Tap(VK_ESCAPE); }});
        ::tamarin::testing::ClickAt(10 + 45, 10 + 9);
        Pump();
    }
    EXPECT_EQ(Events(), (Strings{"Edit1"}));
    auto* undo = static_cast<TMenuItem*>(FForm->FindComponent("Undo1"));
    undo->Click();
    EXPECT_EQ(Events(), (Strings{"Edit1"})) << "Click does nothing on a disabled item";

    // Changing items rewrites the bar: a hidden item leaves it, a new one joins.
    menu->Items()->Items(1)->SetVisible(false);
    EXPECT_EQ(GetMenuItemCount(menu->Handle()), 1);
    Item(menu->Items(), "Help1", "&Help");
    ASSERT_EQ(GetMenuItemCount(menu->Handle()), 2);
    EXPECT_EQ(GetMenuString(menu->Handle(), 1, MF_BYPOSITION), "&Help");

    // The form's window may go and come back: the menu keeps its items.
    FForm->RecreateWnd();
    EXPECT_EQ(GetMenu(FForm->Handle()), menu->Handle());
    EXPECT_EQ(GetMenuItemCount(menu->Handle()), 2);
    delete menu;
    EXPECT_EQ(FForm->Menu(), nullptr);
    EXPECT_EQ(GetMenu(FForm->Handle()), nullptr);
}

TEST_F(MenusTest, PopupMenuByRightClickAndByPopupReturningAfterTheChoice) {
    auto* box = Put<TTestBox>("Box1", 20, 20, 100, 80);
    auto* popup = new TPopupMenu(FForm);
    Item(popup->Items(), "Alpha1", "&Alpha");
    Item(popup->Items(), "Beta1", "&Beta");
    popup->OnPopup = [&](TObject*) {
        Events().push_back(std::string("OnPopup for ") + (popup->PopupComponent() ? popup->PopupComponent()->Name() : "none"));
    };
    box->SetPopupMenu(popup);
    ShowForm();

    // Right-button release over the box: the menu at the pointer, after MouseUp.
    const TPoint at = At(box, 30, 40);
    MoveTo(box, 30, 40);
    Events().clear();
    TRect shown;
    {
        TScript script({[&] {
            shown = WindowRect(MenuWindow());
            ChooseRow(1);
        }});
        InjectMouseDown(TInputButton::Right, at.x, at.y);
        InjectMouseUp(TInputButton::Right, at.x, at.y);
        Pump();
    }
    EXPECT_EQ(shown.TopLeft(), at);
    EXPECT_EQ(Events(), (Strings{"Box1:MouseDown", "Box1:MouseUp", "OnPopup for Box1", "Beta1"}));
    EXPECT_EQ(popup->PopupComponent(), box);
    EXPECT_EQ(popup->PopupPoint(), at);

    // Popup(X, Y) waits for the choice and has run its OnClick when it returns;
    // paRight puts the menu's right edge at X.
    Events().clear();
    popup->SetAlignment(paRight);
    {
        TScript script({[&] {
            shown = WindowRect(MenuWindow());
            Tap(VK_DOWN);
        }, [] { Tap(VK_RETURN); }});
        popup->Popup(200, 150);
        EXPECT_EQ(Events(), (Strings{"OnPopup for Box1", "Alpha1"}));
    }
    EXPECT_EQ(shown.Right, 200);
    EXPECT_EQ(shown.Top, 150);

    // Dismissed: nothing runs. Without AutoPopup a right click shows nothing.
    Events().clear();
    {
        TScript script({[] { Tap(VK_ESCAPE); }});
        popup->Popup(100, 100);
    }
    EXPECT_EQ(Events(), (Strings{"OnPopup for Box1"}));
    Events().clear();
    popup->SetAutoPopup(false);
    InjectMouseDown(TInputButton::Right, at.x, at.y);
    InjectMouseUp(TInputButton::Right, at.x, at.y);
    Pump();
    EXPECT_EQ(Events(), (Strings{"Box1:MouseDown", "Box1:MouseUp"}));

    // The reference goes when the menu does.
    delete popup;
    EXPECT_EQ(box->PopupMenu(), nullptr);
}

TEST_F(MenusTest, CheckedAndRadioGroups) {
    auto* popup = new TPopupMenu(FForm);
    TMenuItem* root = popup->Items();
    TMenuItem* small = Item(root, "Small1", "&Small");
    TMenuItem* medium = Item(root, "Medium1", "&Medium");
    TMenuItem* large = Item(root, "Large1", "&Large");
    TMenuItem* other = Item(root, "Other1", "&Other");
    TMenuItem* plain = Item(root, "Plain1", "&Plain");
    for (TMenuItem* i : {small, medium, large}) {
        i->SetRadioItem(true);
        i->SetGroupIndex(1);
    }
    other->SetRadioItem(true);
    other->SetGroupIndex(2);
    small->SetChecked(true);
    other->SetChecked(true);
    plain->SetChecked(true);
    HMENU h = popup->Handle();
    auto checked = [&](TMenuItem* i) { return (GetMenuState(h, i->Command(), MF_BYCOMMAND) & MF_CHECKED) != 0; };

    medium->SetChecked(true);
    EXPECT_FALSE(small->Checked());
    EXPECT_FALSE(large->Checked());
    EXPECT_TRUE(other->Checked()) << "another group";
    EXPECT_TRUE(plain->Checked()) << "not a radio item";
    EXPECT_EQ(std::vector<bool>({checked(small), checked(medium), checked(large), checked(other), checked(plain)}),
              std::vector<bool>({false, true, false, true, true}));
    // Joining the group with a check unchecks the others.
    other->SetGroupIndex(1);
    EXPECT_FALSE(medium->Checked());
    EXPECT_FALSE(checked(medium));

    // Checks and enabling change the entry in place: a bitmap another
    // component gave it with SetMenuItemBitmaps stays.
    TBitmap glyph(13, 13);
    glyph.Canvas()->Brush()->SetColor(clRed);
    glyph.Canvas()->FillRect({0, 0, 13, 13});
    glyph.Dormant();  // a bitmap shows in one device context at a time
    EXPECT_TRUE(SetMenuItemBitmaps(h, plain->Command(), MF_BYCOMMAND, glyph.Handle(), glyph.Handle()));
    plain->SetChecked(false);
    plain->SetEnabled(false);
    plain->SetEnabled(true);
    ShowForm();
    TSurface pixels;
    {
        TScript script({[&] {
            pixels = CaptureWindowPixels(MenuWindow(), true);
            Tap(VK_ESCAPE);
        }});
        popup->Popup(50, 50);
    }
    ASSERT_GT(pixels.Height, kFrame + kItem * 5);
    EXPECT_EQ(pixels.At(kFrame + 10, kFrame + kItem * 4 + kItem / 2), kRed);
}

TEST_F(MenusTest, ShortCutTextBothWays) {
    struct {
        TShortCut ShortCut;
        const char* Text;
    } cases[] = {
        {TShortCut(scCtrl | 'S'), "Ctrl+S"},
        {TShortCut(scShift | VK_F10), "Shift+F10"},
        {TShortCut(scAlt | 'X'), "Alt+X"},
        {TShortCut(scShift | scCtrl | VK_DELETE), "Shift+Ctrl+Del"},
        {TShortCut(scCtrl | VK_RETURN), "Ctrl+Enter"},
        {TShortCut(VK_F1), "F1"},
        {TShortCut(scAlt | VK_BACK), "Alt+BkSp"},
        {TShortCut(scCtrl | '0'), "Ctrl+0"},
        {TShortCut(VK_NUMPAD5), "Num 5"},
        {16463, "Ctrl+O"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortCutToText(c.ShortCut), c.Text);
        EXPECT_EQ(TextToShortCut(c.Text), c.ShortCut) << c.Text;
    }
    EXPECT_EQ(ShortCut('S', {ssCtrl}), TShortCut(scCtrl | 'S'));
    EXPECT_EQ(ShortCut(VK_F10, {ssShift, ssAlt}), TShortCut(scShift | scAlt | VK_F10));
    EXPECT_EQ(TextToShortCut("ctrl+shift+del"), TShortCut(scShift | scCtrl | VK_DELETE)) << "any case and order";
    for (const char* bad : {"", "Ctrl+", "Ctrl+Foo", "Hyper+S", "S+Ctrl"}) EXPECT_EQ(TextToShortCut(bad), scNone) << bad;
    EXPECT_EQ(ShortCutToText(scCtrl), "") << "no key";
    EXPECT_EQ(StripHotkey("&Save && E&xit"), "Save & Exit");
}

TEST_F(MenusTest, ShortcutKeysRunTheirItemsBeforeTheControlGetsThem) {
    auto* box = Put<TTestBox>("Box1", 20, 20, 100, 80);
    std::vector<WORD> keys;
    box->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { keys.push_back(key); };
    int chars = 0;
    box->OnKeyPress = [&](TObject*, char32_t&) { ++chars; };
    TMainMenu* menu = MainMenu();
    FForm->SetMenu(menu);
    auto* popup = new TPopupMenu(FForm);
    Item(popup->Items(), "Zoom1", "&Zoom")->SetShortCut(ShortCut('E', {ssAlt}));
    box->SetPopupMenu(popup);
    FForm->SetActiveControl(box);
    ShowForm();
    ASSERT_TRUE(box->Focused());
    auto chord = [&](UINT modifier, UINT key) {
        InjectKeyDown(modifier);
        InjectKeyDown(key);
        InjectKeyUp(key);
        InjectKeyUp(modifier);
        Pump();
    };

    // Ctrl+O: File's OnClick (as if it opened), then Open's; the box sees only Ctrl.
    chord(VK_CONTROL, 'O');
    EXPECT_EQ(Events(), (Strings{"File1", "Open1"}));
    EXPECT_EQ(keys, std::vector<WORD>({VK_CONTROL}));
    EXPECT_EQ(chars, 0);

    // Alt+E from the focused control's pop-up menu; the bar's Edit, whose
    // access key it also is, does not open (a menu loop would fail the script).
    Events().clear();
    keys.clear();
    {
        TScript nothingOpens({});
        chord(VK_MENU, 'E');
    }
    EXPECT_EQ(Events(), (Strings{"Zoom1"}));

    // Disabled or hidden items, or items under a disabled parent, do not answer;
    // the key goes on to the control.
    Events().clear();
    keys.clear();
    auto* open = static_cast<TMenuItem*>(FForm->FindComponent("Open1"));
    auto* cut = static_cast<TMenuItem*>(FForm->FindComponent("Cut1"));
    open->SetEnabled(false);
    cut->SetVisible(false);
    chord(VK_CONTROL, 'O');
    chord(VK_CONTROL, 'X');
    open->SetEnabled(true);
    static_cast<TMenuItem*>(FForm->FindComponent("File1"))->SetEnabled(false);
    chord(VK_CONTROL, 'O');
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(keys, std::vector<WORD>({VK_CONTROL, 'O', VK_CONTROL, 'X', VK_CONTROL, 'O'}));
}

TEST_F(MenusTest, ItemBitmapShowsInTheCheckColumn) {
    auto* popup = new TPopupMenu(FForm);
    TMenuItem* pictured = Item(popup->Items(), "Pictured1", "&Pictured");
    Item(popup->Items(), "Plain1", "P&lain");
    TBitmap glyph(13, 13);
    glyph.Canvas()->Brush()->SetColor(clRed);
    glyph.Canvas()->FillRect({0, 0, 13, 13});
    pictured->SetBitmap(&glyph);
    ASSERT_TRUE(pictured->HasBitmap());
    ShowForm();
    auto capture = [&] {
        TSurface pixels;
        TScript script({[&] {
            pixels = CaptureWindowPixels(MenuWindow(), true);
            Tap(VK_ESCAPE);
        }});
        popup->Popup(60, 60);
        return pixels;
    };
    const int x = kFrame + 10, row0 = kFrame + kItem / 2, row1 = kFrame + kItem + kItem / 2;
    TSurface pixels = capture();
    EXPECT_EQ(pixels.At(x, row0), kRed);
    EXPECT_EQ(pixels.At(x, row1), kSilver) << "no bitmap, not checked";
    // Checked, the standard mark is drawn instead of the bitmap.
    pictured->SetChecked(true);
    pixels = capture();
    EXPECT_NE(pixels.At(x, row0), kRed);
    // A bitmap set while the menu exists reaches it too.
    pictured->SetChecked(false);
    pictured->Bitmap()->Assign(nullptr);
    TMenuItem* plain = popup->Items()->Items(1);
    plain->SetBitmap(&glyph);
    pixels = capture();
    EXPECT_EQ(pixels.At(x, row1), kRed);
}

constexpr const char* kMenuForm =
    "object Form1: TForm\n"
    "  Left = 20\n"
    "  Top = 30\n"
    "  Caption = 'Menus'\n"
    "  ClientHeight = 150\n"
    "  ClientWidth = 250\n"
    "  Font.Charset = DEFAULT_CHARSET\n"
    "  Font.Color = clWindowText\n"
    "  Font.Height = -11\n"
    "  Font.Name = 'MS Sans Serif'\n"
    "  Font.Style = []\n"
    "  Menu = MainMenu1\n"
    "  object MainMenu1: TMainMenu\n"
    "    Left = 8\n"
    "    Top = 8\n"
    "    object File1: TMenuItem\n"
    "      Caption = '&File'\n"
    "      object Open1: TMenuItem\n"
    "        Caption = '&Open...'\n"
    "        ShortCut = 16463\n"
    "        OnClick = Open1Click\n"
    "      end\n"
    "      object N1: TMenuItem\n"
    "        Caption = '-'\n"
    "      end\n"
    "      object Exit1: TMenuItem\n"
    "        Caption = 'E&xit'\n"
    "        Hint = 'Leave'\n"
    "      end\n"
    "    end\n"
    "    object View1: TMenuItem\n"
    "      Caption = '&View'\n"
    "      object Large1: TMenuItem\n"
    "        Caption = '&Large'\n"
    "        Checked = True\n"
    "        GroupIndex = 1\n"
    "        RadioItem = True\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "  object PopupMenu1: TPopupMenu\n"
    "    Alignment = paRight\n"
    "    Left = 40\n"
    "    Top = 8\n"
    "    object Copy1: TMenuItem\n"
    "      Caption = '&Copy'\n"
    "      Enabled = False\n"
    "      ShortCut = 16451\n"
    "    end\n"
    "  end\n"
    "end\n";

TEST_F(MenusTest, NestedItemsReadFromAFormFileAndWriteBackByteForByte) {
    delete FForm;
    int opened = 0;
    TEventTable events;
    events.Add("Open1Click", TNotifyEvent([&](TObject*) { ++opened; }));
    TFormReadOptions options;
    options.Resolver = events.Resolver();
    auto* form = static_cast<TForm*>(ReadComponentText(kMenuForm, FApp.get(), options));
    EXPECT_EQ(WriteComponentText(*form), kMenuForm);

    auto* menu = dynamic_cast<TMainMenu*>(form->FindComponent("MainMenu1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(form->Menu(), menu);
    ASSERT_EQ(menu->Items()->Count(), 2);
    TMenuItem* file = menu->Items()->Find("File");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Count(), 3);
    EXPECT_EQ(file->Items(0)->ShortCut(), TShortCut(scCtrl | 'O'));
    EXPECT_EQ(file->Items(2)->GetParentComponent(), file);
    EXPECT_EQ(file->GetParentComponent(), menu);
    EXPECT_EQ(file->GetParentMenu(), menu);
    auto* popup = dynamic_cast<TPopupMenu*>(form->FindComponent("PopupMenu1"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Items()->Count(), 1);

    // Attached to the form's window once shown, built from the items.
    form->Show();
    Pump();
    EXPECT_EQ(form->ClientHeight(), 150) << "the bar was allowed for";
    HMENU bar = GetMenu(form->Handle());
    ASSERT_EQ(bar, menu->Handle());
    EXPECT_EQ(GetMenuString(bar, 1, MF_BYPOSITION), "&View");
    HMENU fileMenu = GetSubMenu(bar, 0);
    EXPECT_EQ(GetMenuString(fileMenu, 0, MF_BYPOSITION), "&Open...\tCtrl+O");
    EXPECT_EQ(GetMenuState(fileMenu, 1, MF_BYPOSITION), UINT(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(GetSubMenu(bar, 1), 0, MF_BYPOSITION), UINT(MF_CHECKED));
    // The handler named in the file runs from the shortcut.
    InjectKeyDown(VK_CONTROL);
    InjectKeyDown('O');
    InjectKeyUp('O');
    InjectKeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(opened, 1);
    delete form;
}

TEST_F(MenusTest, TreeEditingAndMerging) {
    auto* menu = new TMainMenu(FForm);
    TMenuItem* file = Item(menu->Items(), "File1", "&File");
    TMenuItem* window = Item(menu->Items(), "Window1", "&Window");
    window->SetGroupIndex(9);
    TMenuItem* open = Item(file, "Open1", "&Open");
    EXPECT_THROW(file->Add(open), EMenuError) << "already has a parent";
    auto* loose = new TMenuItem(FForm);
    TMenuItem* inner = Item(loose, "Inner1", "&Inner");
    EXPECT_THROW(inner->Add(loose), EMenuError) << "an item cannot hold its ancestor";
    EXPECT_THROW(file->Insert(5, new TMenuItem(FForm)), EMenuError);
    EXPECT_EQ(file->Find("open"), open);
    EXPECT_EQ(open->MenuIndex(), 0);
    EXPECT_NE(open->Command(), file->Command());

    // Emptying a submenu turns its entry into a command; deleting frees nothing.
    FForm->SetMenu(menu);
    ShowForm();
    HMENU bar = menu->Handle();
    EXPECT_NE(GetSubMenu(bar, 0), nullptr);
    file->Remove(open);
    EXPECT_EQ(open->Parent(), nullptr);
    EXPECT_EQ(GetSubMenu(bar, 0), nullptr);
    EXPECT_EQ(GetMenuItemID(bar, 0), file->Command());
    file->Add(open);
    EXPECT_EQ(GetSubMenu(bar, 0), file->Handle());

    // Merging: the merged menu's groups replace ours, in group order.
    auto* child = new TMainMenu(FForm);
    TMenuItem* edit = Item(child->Items(), "Edit1", "&Edit");
    edit->SetGroupIndex(1);
    TMenuItem* fileToo = Item(child->Items(), "ChildFile1", "F&ile");
    Item(fileToo, "ChildNew1", "&New")->SetShortCut(ShortCut('N', {ssCtrl}));
    menu->Merge(child);
    auto captions = [&] {
        Strings s;
        for (int i = 0; i < GetMenuItemCount(bar); ++i) s.push_back(GetMenuString(bar, UINT(i), MF_BYPOSITION));
        return s;
    };
    EXPECT_EQ(captions(), (Strings{"F&ile", "&Edit", "&Window"}));
    EXPECT_TRUE(menu->IsShortCut(ShortCut('N', {ssCtrl})));
    EXPECT_EQ(Events().back(), "ChildNew1");
    edit->SetCaption("&Edit!");
    EXPECT_EQ(captions(), (Strings{"F&ile", "&Edit!", "&Window"})) << "changes of the merged menu reach the bar";
    delete child;
    EXPECT_EQ(menu->Merged(), nullptr);
    EXPECT_EQ(captions(), (Strings{"&File", "&Window"}));
}

}  // namespace
}  // namespace tamarin::testing
