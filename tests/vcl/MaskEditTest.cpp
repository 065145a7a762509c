/*
 * Drives a masked edit on a shown form with injected keys, and checks what reaches the user: text,
 * caret, selection colour, beeps, focus and clipboard. Each test sets its mask before it moves the
 * focus to the edit, so the text held on entry is already the masked one. EditText is the display
 * with its literals and blanks, while Text is the value, whose literals depend on the middle field
 * of the mask.
 */
#include "host/stdctrls/MaskEdit.h"

#include "host/core/DateUtils.h"
#include "host/core/FormFiles.h"
#include "host/system/Sound.h"
#include "host/vcl/Clipbrd.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

class MaskEditTest : public FormTest {
protected:
    MaskEditTest() : FormTest(300, 120) {}
    TMaskEdit* FEdit = nullptr;
    TEdit* FNext = nullptr;
    TSoundRecorder FSound;
    // Must stay below FSound, whose reference it takes: members are built in order and destroyed
    // in reverse, so the recorder outlives the scope.
    TSoundServiceScope FSoundScope{FSound};
    char FSavedDate = '/';

    void SetUp() override {
        FormTest::SetUp();
        EnsureFormatSettings();
        FSavedDate = DateSeparator;
        // The expected strings contain slashes, and a '/' in a mask shows as this global
        // separator.
        DateSeparator = '/';
        FEdit = Put<TMaskEdit>("MaskEdit1", 10, 10, 120, 21);
        FNext = Put<TEdit>("Edit1", 10, 50, 120, 21);
        ShowForm();
    }
    void TearDown() override {
        DateSeparator = FSavedDate;
        VclTest::TearDown();
    }
};

TEST_F(MaskEditTest, TypingADateIntoTheMaskWithTheOverwriteLook) {
    FEdit->SetEditMask("!99/99/9999;1;_");
    EXPECT_TRUE(FEdit->IsMasked());
    EXPECT_EQ(FEdit->EditText(), "__/__/____");
    FEdit->SetFocus();
    Pump();
    Key(VK_HOME);
    // The character the next key overwrites is shown selected.
    EXPECT_EQ(FEdit->SelStart(), 0);
    EXPECT_EQ(FEdit->SelLength(), 1);
    // CaretPoint is relative to the edit, so Left and Top turn it into form coordinates; the small
    // offset lands inside the first character's cell.
    const TPoint p = FEdit->CaretPoint(0);
    EXPECT_EQ(PixelOf(FForm, FEdit->Left() + p.x + 2, FEdit->Top() + p.y + 1), ColorToRGB(clHighlight));

    int changes = 0;
    FEdit->OnChange = [&](TObject*) { ++changes; };
    Type("31122026");
    EXPECT_EQ(FEdit->EditText(), "31/12/2026");
    EXPECT_EQ(FEdit->Text(), "31/12/2026");
    // One change for each digit; the caret steps over the two slashes without raising any.
    EXPECT_EQ(changes, 8);
    EXPECT_TRUE(FEdit->Modified());
    // Letters do not fit digit positions: a beep, nothing changes.
    Key(VK_HOME);
    FSound.Clear();
    Type("x");
    EXPECT_EQ(FEdit->EditText(), "31/12/2026");
    EXPECT_EQ(FSound.Beeps().size(), 1u);
    // Backspace blanks, never removes a literal.
    Key(VK_END);
    Key(VK_BACK);
    EXPECT_EQ(FEdit->EditText(), "31/12/202_");
    // Escape puts back the text of entry.
    Key(VK_ESCAPE);
    EXPECT_EQ(FEdit->EditText(), "__/__/____");
}

TEST_F(MaskEditTest, ValidateEditRaisesAndPlacesTheCaretAlsoOnExit) {
    FEdit->SetEditMask("!00/00/0000;1;_");
    FEdit->SetFocus();
    Pump();
    Key(VK_HOME);
    Type("3112");
    try {
        FEdit->ValidateEdit();
        ADD_FAILURE() << "no EDBEditError";
    } catch (const EDBEditError& e) {
        // "3112" fills 0, 1, 3 and 4; 2 and 5 are literals, so the first required blank is 6.
        EXPECT_EQ(e.Position(), 6);
    }
    EXPECT_EQ(FEdit->MaskCaretPos(), 6);
    EXPECT_EQ(FEdit->SelStart(), 6);

    // Leaving by Tab validates: the error goes to the application and the
    // focus stays in the edit.
    std::string shown;
    FApp->OnException = [&](TObject*, const std::exception& e) { shown = e.what(); };
    // Moves the caret away from 6, so finding it there again proves that the refused exit placed
    // it.
    Key(VK_HOME);
    Key(VK_TAB);
    EXPECT_EQ(shown, SMaskEditErr);
    EXPECT_TRUE(FEdit->Focused());
    EXPECT_EQ(FEdit->MaskCaretPos(), 6);
    Type("2026");
    Key(VK_TAB);
    EXPECT_TRUE(FNext->Focused());
    EXPECT_EQ(FEdit->Text(), "31/12/2026");
}

TEST_F(MaskEditTest, TextFromCodeClipboardAndFormFile) {
    FEdit->SetEditMask("!99/99/9999;0;_");
    FEdit->SetText("01022003");
    EXPECT_EQ(FEdit->EditText(), "01/02/2003");
    EXPECT_EQ(FEdit->Text(), "01022003");
    FEdit->SetFocus();
    Pump();
    FEdit->SelectAll();
    EXPECT_EQ(FEdit->Model().SelLength(), 10);
    InjectKeyDown(VK_CONTROL);
    Key('C');
    InjectKeyUp(VK_CONTROL);
    Pump();
    // The copy carries the displayed literals, although Text leaves them out for this mask.
    EXPECT_EQ(Clipboard()->AsText(), "01/02/2003");

    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("EditMask = '!99/99/9999;0;_'"), std::string::npos) << text;
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* copy = static_cast<TMaskEdit*>(read->FindComponent("MaskEdit1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->EditText(), "01/02/2003");
    EXPECT_EQ(WriteComponentText(*read), text);

    // Without a mask it is a plain edit.
    FEdit->SetEditMask("");
    EXPECT_FALSE(FEdit->IsMasked());
    // Clearing the mask keeps the value, not the display, so the slashes are gone.
    EXPECT_EQ(FEdit->Text(), "01022003");
}

}  // namespace
}  // namespace tamarin::testing
