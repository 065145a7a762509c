/*
 * Exercises a combo box through injected mouse and keyboard input and checks what a user would
 * see: its text, chosen index, list window and pixels. Handlers installed in SetUp append each
 * event to a log that the tests compare as an exact sequence, so the order of events is under test
 * as much as the events themselves. Tests clear that log between steps whose events must be told
 * apart. The last test also writes the form as text, reads it back and writes it again to compare.
 */
#include "host/stdctrls/ComboBox.h"

#include "host/core/FormFiles.h"
#include "tests/support/CodeHandlers.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

class ComboBoxTest : public FormTest {
protected:
    ComboBoxTest() : FormTest(300, 200) {}
    TComboBox* FCombo = nullptr;

    void SetUp() override {
        FormTest::SetUp();
        FCombo = Put<TComboBox>("Combo", 10, 10, 120, 0);
        // Ten items, numbered 0 (Red) to 9 (Silver). They outnumber the eight rows of the dropped
        // list, so it needs a scroll bar, and the tests below rely on these positions.
        FCombo->Items()->SetText("Red\nGreen\nBlue\nCyan\nMagenta\nYellow\nBlack\nWhite\nGray\nSilver\n");
        FCombo->OnChange = [this](TObject*) { FLog.push_back("Change:" + FCombo->Text()); };
        // The index is read when the event fires, so an entry such as "Select:2" also proves that
        // the choice was stored before OnSelect ran.
        FCombo->OnSelect = [this](TObject*) { FLog.push_back("Select:" + std::to_string(FCombo->ItemIndex())); };
        FCombo->OnClick = [this](TObject*) { FLog.push_back("Click"); };
        FCombo->OnDropDown = [this](TObject*) { FLog.push_back("DropDown"); };
        FCombo->OnCloseUp = [this](TObject*) { FLog.push_back("CloseUp"); };
        ShowForm();
    }
    void ClickButton() {
        const TRect b = FCombo->ButtonRect();
        ClickAt(FCombo, (b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
        // Moves the clock on so that the next press is not paired with this one as a double click.
        FClock.Advance(1000);
    }
    TComboListBox* List() { return FCombo->ListBox(); }
    // The rectangle is in the list's own coordinates and follows its scrolling, so item i has to
    // be in view for the click to land on it.
    void ClickListItem(int i) {
        TRect r = List()->ItemRect(i);
        ClickAt(List(), r.Left + 10, (r.Top + r.Bottom) / 2);
        FClock.Advance(1000);
    }
    void AltDown() { Chord(VK_MENU, VK_DOWN); }
};

TEST_F(ComboBoxTest, ButtonClickDropsAPopupBelowAndAClickOnAnItemChooses) {
    EXPECT_EQ(FCombo->Height(), FCombo->ItemHeight() + 8);
    ClickButton();
    ASSERT_TRUE(FCombo->DroppedDown());
    EXPECT_TRUE(FCombo->Focused());
    // Kept so the same window can be checked again after the list has closed.
    HWND popup = List()->Handle();
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_NE(GetWindowLongA(popup, GWL_STYLE) & WS_POPUP, 0);
    EXPECT_NE(GetWindowLongA(popup, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    TRect wr;
    GetWindowRect(popup, &wr);
    const TPoint below = FCombo->ClientToScreen({0, FCombo->Height()});
    // The extra 2 is the one-pixel border above and below the rows; the width equals the combo's
    // 120.
    EXPECT_EQ(wr, (TRect{below.x, below.y, below.x + 120, below.y + 8 * FCombo->ItemHeight() + 2}));  // DropDownCount rows
    EXPECT_EQ(FLog, Strings{"DropDown"});

    // The popup's pixels: a window-frame border, the white list, a bar for the ten items.
    TSurface s = CaptureWindowPixels(popup, false);
    EXPECT_EQ(s.At(0, 5), Rgb(clWindowFrame));
    EXPECT_EQ(s.At(60, s.Height - 1), Rgb(clWindowFrame));
    EXPECT_TRUE(List()->VertScrollBar().Visible());
    EXPECT_EQ(s.At(List()->VertScrollBar().ArrowRect(true).Left + 2, 3), Rgb(clBtnFace));

    // Moving over an item highlights it; the click chooses it.
    TRect r2 = List()->ItemRect(2);
    MoveTo(List(), 20, (r2.Top + r2.Bottom) / 2);
    s = CaptureWindowPixels(popup, false);
    // Sampled near the right end of the row, clear of the short item text, so the pixel shows the
    // row's background.
    EXPECT_EQ(s.At(List()->ItemsArea().Right - 3, r2.Top + 1), Rgb(clHighlight));
    EXPECT_EQ(FCombo->ItemIndex(), -1);  // nothing chosen yet
    ClickListItem(2);
    EXPECT_FALSE(FCombo->DroppedDown());
    EXPECT_FALSE(IsWindowVisible(popup));
    EXPECT_EQ(FCombo->ItemIndex(), 2);
    EXPECT_EQ(FCombo->Text(), "Blue");
    // A choice from the list reports Click, then Select, and closes last; it logs no Change
    // although the text is now different.
    EXPECT_EQ(FLog, (Strings{"DropDown", "Click", "Select:2", "CloseUp"}));
    EXPECT_EQ(FCombo->SelText(), "Blue");
}

TEST_F(ComboBoxTest, KeysOpenMoveChooseAndEscapeCancels) {
    FCombo->SetFocus();
    Pump();
    Key(VK_DOWN);  // closed: changes the item in place
    EXPECT_EQ(FCombo->ItemIndex(), 0);
    Key(VK_DOWN);
    EXPECT_EQ(FCombo->Text(), "Green");
    // Steps with the arrow key on a closed combo count as choices, so each logs Click and Select
    // without any mouse input.
    EXPECT_EQ(FLog, (Strings{"Click", "Select:0", "Click", "Select:1"}));
    FLog.clear();

    AltDown();
    ASSERT_TRUE(FCombo->DroppedDown());
    Key(VK_DOWN);
    Key(VK_DOWN);
    // The open list keeps its own tentative index: two steps from 1 reach 3, while the combo stays
    // at 1 until the choice is confirmed.
    EXPECT_EQ(List()->ItemIndex(), 3);
    EXPECT_EQ(FCombo->ItemIndex(), 1);
    Key(VK_ESCAPE);
    EXPECT_FALSE(FCombo->DroppedDown());
    EXPECT_EQ(FCombo->ItemIndex(), 1);
    EXPECT_EQ(FCombo->Text(), "Green");
    EXPECT_EQ(FLog, (Strings{"DropDown", "CloseUp"}));
    FLog.clear();

    Key(VK_F4);
    ASSERT_TRUE(FCombo->DroppedDown());
    Key(VK_END);
    // Return commits the list's index. End moved it to 9 silently, so Click and Select appear
    // once, before CloseUp.
    Key(VK_RETURN);
    EXPECT_FALSE(FCombo->DroppedDown());
    EXPECT_EQ(FCombo->ItemIndex(), 9);
    EXPECT_EQ(FCombo->Text(), "Silver");
    EXPECT_EQ(FLog, (Strings{"DropDown", "Click", "Select:9", "CloseUp"}));
}

TEST_F(ComboBoxTest, AClickOutsideOrFocusLossClosesWithoutAChoice) {
    auto* other = Put<TComboBox>("Other", 10, 150, 100, 0);
    Pump();
    ClickButton();
    ASSERT_TRUE(FCombo->DroppedDown());
    // The point lies right of the combo and its popup, which both end at x = 130, and clear of
    // Other, so it hits the bare form.
    ClickAt(FForm, 250, 180);
    EXPECT_FALSE(FCombo->DroppedDown());
    EXPECT_EQ(FCombo->ItemIndex(), -1);
    EXPECT_EQ(FLog, (Strings{"DropDown", "CloseUp"}));
    // Mouse capture must not outlive the list, or later clicks would still go to it.
    EXPECT_EQ(GetCapture(), nullptr);

    ClickButton();
    ASSERT_TRUE(FCombo->DroppedDown());
    other->SetFocus();
    Pump();
    EXPECT_FALSE(FCombo->DroppedDown());
    // A click on the button of an open list closes it.
    FCombo->SetFocus();
    ClickButton();
    // The first click opens, this one closes. A list that closed on the press and dropped again
    // within the same click would fail here.
    ClickButton();
    EXPECT_FALSE(FCombo->DroppedDown());
}

TEST_F(ComboBoxTest, EditingTheFieldWithMaxLengthAndTextFromCode) {
    FCombo->SetFocus();
    Pump();
    FCombo->SetMaxLength(5);
    InjectText("Cyanide");
    Pump();
    // Typing stops at five characters, so "Cyanide" loses its last two.
    EXPECT_EQ(FCombo->Text(), "Cyani");
    Key(VK_BACK);
    EXPECT_EQ(FCombo->Text(), "Cyan");
    EXPECT_EQ(FCombo->ItemIndex(), 3);  // the text names an item
    EXPECT_EQ(FLog.back(), "Change:Cyan");
    const size_t changes = FLog.size();
    FCombo->SetText("Much longer than five");  // code is never cut, fires nothing
    EXPECT_EQ(FCombo->Text(), "Much longer than five");
    EXPECT_EQ(FLog.size(), changes);
    FCombo->SelectAll();
    EXPECT_EQ(FCombo->SelLength(), 21);
    InjectKeyDown(VK_SHIFT);
    Key(VK_HOME);
    InjectKeyUp(VK_SHIFT);
    Pump();
    // Empty text afterwards shows that Shift+Home kept everything selected after SelectAll; had
    // the selection collapsed at the start, Delete would have removed just the "M".
    Key(VK_DELETE);
    EXPECT_EQ(FCombo->Text(), "");

    // A drop-down list shows only item texts.
    FCombo->SetStyle(csDropDownList);
    FCombo->SetText("Gray");
    EXPECT_EQ(FCombo->ItemIndex(), 8);
    // Text matching no item clears the choice instead of keeping the previous one, Gray.
    FCombo->SetText("Nothing like it");
    EXPECT_EQ(FCombo->ItemIndex(), -1);
    EXPECT_EQ(FCombo->Text(), "");
    Key('W');  // type-ahead chooses
    EXPECT_EQ(FCombo->Text(), "White");
}

TEST_F(ComboBoxTest, OwnerDrawnItemsInTheListAndTheField) {
    FCombo->SetStyle(csOwnerDrawFixed);
    FCombo->SetItemHeight(20);
    // The owner-drawn field adds 6 to the item height, against 8 for the default style tested
    // above.
    EXPECT_EQ(FCombo->Height(), 26);
    std::vector<std::pair<int, TOwnerDrawState>> calls;
    FCombo->OnDrawItem = [&](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
        EXPECT_EQ(c, FCombo);
        calls.push_back({i, s});
        // Two colours tell the field's drawing from the list's when pixels are read back.
        FCombo->Canvas()->Brush()->SetColor(s.Contains(odComboBoxEdit) ? clYellow : clLime);
        FCombo->Canvas()->FillRect(r);
    };
    FCombo->SetItemIndex(1);
    FCombo->SetFocus();
    Pump();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, 1);
    EXPECT_TRUE(calls.back().second.Contains(odComboBoxEdit) && calls.back().second.Contains(odFocused));
    // Form point (30, 20) is (20, 10) inside the combo, within the field.
    EXPECT_EQ(PixelOf(FForm, 10 + 20, 10 + 10), Rgb(clYellow));
    calls.clear();
    ClickButton();
    ASSERT_TRUE(FCombo->DroppedDown());
    Pump();
    TSurface s = CaptureWindowPixels(List()->Handle(), false);
    // Middle of the fourth visible row: 1 for the border, three rows of 20, then half a row,
    // giving y = 71.
    EXPECT_EQ(s.At(30, 1 + 20 * 3 + 10), Rgb(clLime));
    EXPECT_EQ(List()->TopIndex(), 1);  // the chosen item heads the list
    // With item 1 on top, item 3 is two rows down: 1 + 2 * 20 = 41.
    EXPECT_EQ(List()->ItemRect(3), (TRect{1, 41, List()->ItemsArea().Right, 61}));
    bool listDrawn = false;
    // The field may be redrawn as well while the list opens, so one call without odComboBoxEdit is
    // enough.
    for (auto& c : calls) listDrawn = listDrawn || !c.second.Contains(odComboBoxEdit);
    EXPECT_TRUE(listDrawn);
}

TEST_F(ComboBoxTest, SimpleStyleListBelowTheFieldAndFormFiles) {
    FCombo->SetStyle(csSimple);
    FCombo->SetBounds(10, 10, 120, 120);
    Pump();
    // In this style the list is a child inside the combo rather than a popup, which is why the
    // bounds above are 120 high and no DropDown or CloseUp is logged below.
    EXPECT_EQ(List()->Parent(), FCombo);
    EXPECT_TRUE(IsWindowVisible(List()->Handle()));
    TRect r = List()->ItemRect(4);
    ClickAt(List(), 20, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(FCombo->Text(), "Magenta");
    EXPECT_EQ(FLog, (Strings{"Click", "Select:4"}));

    FCombo->SetStyle(csDropDownList);
    FCombo->SetSorted(true);
    // Looked up after sorting, since sorting moves Cyan from index 3 to 2.
    FCombo->SetItemIndex(FCombo->Items()->IndexOf("Cyan"));
    FCombo->SetDropDownCount(5);
    ClearHandlersAssignedInCode(*FForm);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("    Style = csDropDownList\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    Text = 'Cyan'\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    Items.Strings = (\n      'Black'\n      'Blue'\n"), std::string::npos) << text;
    // The inner list box belongs to the combo's workings and must not be written as a component of
    // its own.
    EXPECT_EQ(text.find("object TComboListBox"), std::string::npos);
    // Owns the whole tree that was read; the combo found in it below is a borrowed pointer.
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* combo = dynamic_cast<TComboBox*>(again->FindComponent("Combo"));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->Style(), csDropDownList);
    EXPECT_EQ(combo->Text(), "Cyan");
    EXPECT_EQ(combo->ItemIndex(), combo->Items()->IndexOf("Cyan"));
    EXPECT_EQ(combo->DropDownCount(), 5);
    // Writing the copy must give identical text, which also covers properties not checked one by
    // one above.
    EXPECT_EQ(WriteComponentText(*again), text);
}

}  // namespace
}  // namespace tamarin::testing
