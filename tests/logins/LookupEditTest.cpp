// The lookup edit on a form, driven by mouse and keyboard through the
// headless backend.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/KELTLookupEdit.h"
#include "host/core/FormFiles.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/stdctrls/StdButtons.h"
#include "host/user/VirtualKeys.h"
#include "host/vcl/Clipbrd.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// Runs a lookup edit on a small form and checks its button, keys, confirmation, sizing and
// form-file text. The constructor puts the edit beside a plain one, and its lookup handler adds a
// word to FLog, the log that the tests compare as a whole, so order and number of events both
// count. Input goes through the headless backend, and what it did is then read back from the
// controls. Enter supplies a real arrival by Tab, which the selection checks depend on.
class LookupEditTest : public FormTest {
protected:
    LookupEditTest() : FormTest(320, 120) {
        FEdit = Put<TKELLookupEdit>("Lookup", 10, 10, 200, 24);
        FEdit->SetText("abc");
        FEdit->OnButtonClick = [this](TObject*) { FLog.push_back("Lookup"); };
        FEdit->SetClickKey(ShortCut(VK_F4, {}));
        FOther = Put<TEdit>("Other", 10, 60, 100, 24);
        ShowForm();
    }
    // Focus goes to the other edit first, so that Tab moves it into the lookup edit even if that
    // edit had it already.
    void Enter() {
        FOther->SetFocus();
        Pump();
        FBackend.Key(VK_TAB);
    }
    TKELLookupEdit* FEdit;
    TEdit* FOther;
};

TEST_F(LookupEditTest, ButtonSitsInsideTheRightEndAndTextStopsBeforeIt) {
    TSpeedButton* button = FEdit->Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Parent(), FEdit);
    const int size = FEdit->Font()->Size();
    EXPECT_EQ(button->Width(), 2 * size + 1);
    // The button ends two pixels short of the edit's right side: at a width of 200 it stops at
    // 198.
    EXPECT_EQ(button->Left() + button->Width(), FEdit->Width() - 2);
    EXPECT_EQ(button->Height(), FEdit->Height() - 4);
    FEdit->SetText(std::string(80, 'W'));
    Pump();
    TRect area{};
    // EM_GETRECT fills in the rectangle the edit lays its text out in, so the check holds for text
    // of any length.
    FEdit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    EXPECT_LE(area.Right, button->Left() - 2);
}

TEST_F(LookupEditTest, ReadOnlyMatrix) {
    struct TCase {
        bool readonly, clickable;
        bool looksUp, types, pastes, selectsOnEntry;
    };
    // Typing and pasting depend on Readonly alone, and selecting on entry on ReadonlyClickable
    // alone. The lookup is off in one case of the four: read-only and not clickable.
    for (const TCase& c : {TCase{false, true, true, true, true, true}, TCase{true, true, true, false, false, true},
                           TCase{true, false, false, false, false, false},
                           TCase{false, false, true, true, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "Readonly " << c.readonly << ", ReadonlyClickable " << c.clickable);
        FEdit->SetReadonly(c.readonly);
        // SetDirectInput sets the value that ReadonlyClickable reads back, as the form-file test
        // shows.
        FEdit->SetDirectInput(c.clickable);
        FEdit->SetText("abc");
        FLog.clear();
        Enter();
        EXPECT_EQ(FEdit->SelLength(), c.selectsOnEntry ? 3 : 0);
        FBackend.Click(FEdit->Button());
        FBackend.Key(VK_F4);
        // The click and F4 each add one entry, so a case either has both or neither.
        EXPECT_EQ(FLog, c.looksUp ? (Strings{"Lookup", "Lookup"}) : Strings{});
        FEdit->SetSelStart(3);
        FBackend.Type("d");
        EXPECT_EQ(FEdit->Text(), c.types ? "abcd" : "abc");
        FEdit->SetText("abc");
        Clipboard()->SetAsText("XY");
        FEdit->SelectAll();
        // Setting the start drops the selection and leaves the caret at 3, so the paste appends
        // and gives "abcXY" instead of replacing the text.
        FEdit->SetSelStart(3);
        FBackend.Keys("Ctrl+V");
        EXPECT_EQ(FEdit->Text(), c.pastes ? "abcXY" : "abc");
    }
}

TEST_F(LookupEditTest, ConfirmationGuardsTheLookup) {
    FEdit->LookupButton()->SetConfirmOnPress(true);
    FEdit->LookupButton()->SetConfirmMessage("Look it up?");
    for (const char* answer : {"No", "Yes"}) {
        FLog.clear();
        std::string asked;
        // The handler is set before the click because the question opens during it. It takes
        // answer by value and writes the text it saw to asked.
        FBackend.OnDialog("Confirm", [&asked, answer](THeadlessDialog& d) {
            asked = d.Text();
            d.PressButton(answer);
        });
        FBackend.Click(FEdit->Button());
        EXPECT_NE(asked.find("Look it up?"), std::string::npos) << asked;
        EXPECT_EQ(FLog, std::string(answer) == "Yes" ? Strings{"Lookup"} : Strings{}) << answer;
    }
}

TEST_F(LookupEditTest, EnterAndEscapeReachTheFormsButtonsOnce) {
    auto* ok = Put<TButton>("Ok", 220, 60, 80, 24);
    ok->SetDefault(true);
    ok->OnClick = [this](TObject*) { FLog.push_back("Default"); };
    auto* cancel = Put<TButton>("No", 220, 90, 80, 24);
    cancel->SetCancel(true);
    cancel->OnClick = [this](TObject*) { FLog.push_back("Cancel"); };
    FEdit->OnKeyPress = [this](TObject*, char32_t& key) {
        if (key == 27) FLog.push_back("Escape");
    };
    FEdit->SetFocus();
    FEdit->SetSelStart(3);
    FBackend.Keys("Enter");
    EXPECT_EQ(FEdit->Text(), "abc");
    FBackend.Keys("Escape");
    // Escape passes through the edit's OnKeyPress as character 27 before the cancel button is
    // clicked. A key handled twice would show as a repeated entry.
    EXPECT_EQ(FLog, (Strings{"Default", "Escape", "Cancel"}));
}

TEST_F(LookupEditTest, GrowsToItsLeastHeightWithoutLooping) {
    const int least = FEdit->MinEditHeight();
    EXPECT_GT(least, 10);
    // The least height is above 10, so 8 is sure to be corrected.
    FEdit->SetHeight(8);
    EXPECT_EQ(FEdit->Height(), least);
    EXPECT_EQ(FEdit->Button()->Height(), least - 4);
    // A height the host edit itself fixes (AutoSize) may lie below the
    // least one: the correction stops there.
    FEdit->SetAutoSize(true);
    FEdit->SetHeight(8);
    EXPECT_GT(FEdit->Height(), 8);
    FEdit->Font()->SetSize(20);
    Pump();
    // The button follows a change of font: 2 * 20 + 1 = 41.
    EXPECT_EQ(FEdit->Button()->Width(), 41);
}

TEST_F(LookupEditTest, FormFileRoundTrip) {
    FEdit->OnButtonClick = nullptr;
    FEdit->LookupButton()->SetCaption("...");
    FEdit->LookupButton()->SetConfirmOnPress(true);
    FEdit->LookupButton()->SetConfirmMessage("Sure?");
    FEdit->LookupButton()->SetHint("Pick one");
    FEdit->SetClickKey(ShortCut(VK_F2, {ssCtrl}));
    FEdit->SetReadonly(true);
    FEdit->SetDirectInput(false);
    FEdit->SetAlignment(taRightJustify);
    const std::string text = WriteComponentText(*FForm);
    auto back = std::unique_ptr<TComponent>(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TKELLookupEdit*>(back->FindComponent("Lookup"));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_EQ(read->LookupButton()->Caption(), "...");
    EXPECT_TRUE(read->LookupButton()->ConfirmOnPress());
    EXPECT_EQ(read->LookupButton()->ConfirmMessage(), "Sure?");
    EXPECT_EQ(read->LookupButton()->Hint(), "Pick one");
    EXPECT_EQ(read->ClickKey(), ShortCut(VK_F2, {ssCtrl}));
    EXPECT_TRUE(read->Readonly());
    // This accessor differs from the one above in case alone. Loading the form must leave both
    // true.
    EXPECT_TRUE(read->ReadOnly());
    EXPECT_FALSE(read->ReadonlyClickable());
    EXPECT_EQ(read->Alignment(), taRightJustify);
    EXPECT_EQ(read->Text(), "abc");
    EXPECT_EQ(read->Button()->Caption(), "...");
}

TEST(LookupEditProperties, PublishedInTheirOrder) {
    const TClassInfo* info = GetClass("TKELLookupEdit");
    ASSERT_NE(info, nullptr);
    std::vector<std::string> names;
    for (const TPropInfo* p : info->Properties()) names.push_back(p->Name);
    const std::vector<std::string> head{"About", "LookupButton", "OnButtonClick", "ClickKey", "Readonly",
                                        "ReadonlyClickable", "Alignment", "AutoSelect", "CharCase"};
    const auto about = std::find(names.begin(), names.end(), "About");
    // This guards the iterator arithmetic below. If "About" is missing, the distance is 0 and the
    // test stops here.
    ASSERT_GE(names.end() - about, long(head.size()));
    EXPECT_EQ(std::vector<std::string>(about, about + long(head.size())), head);
    EXPECT_EQ(names.back(), "OnMouseUp");
}

}  // namespace
}  // namespace tamarin::testing
