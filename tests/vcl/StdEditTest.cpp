/*
 * Drives TEdit the way a user would, with injected keys, text and mouse moves, and checks the
 * text, selection, caret position, clipboard and painted pixels that result. The tests share a
 * fixture that shows a form with two edits and focuses the first, so typed input lands there until
 * a test moves the focus. Time stands still unless a test advances the manual clock, which makes
 * caret blinking and double clicks repeatable. Within a test the steps build on each other: text,
 * selection, clipboard and change count carry over from one check to the next.
 */
#include "host/stdctrls/StdEdit.h"

#include "host/core/FormFiles.h"
#include "host/system/Sound.h"
#include "host/user/Caret.h"
#include "host/user/Clipboard.h"
#include "host/vcl/Clipbrd.h"
#include "tests/support/CodeHandlers.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// FEdit starts with the focus and FOther serves as paste target, tab partner or picture to compare
// with. FChanges counts the OnChange calls of FEdit alone.
class EditTest : public FormTest {
protected:
    EditTest() : FormTest(400, 200) {}
    TEdit* FEdit = nullptr;
    TEdit* FOther = nullptr;
    int FChanges = 0;
    // Declared before the scope that takes a reference to it, so the recorder is built first and
    // destroyed last.
    TSoundRecorder FSound;
    TSoundServiceScope FSoundScope{FSound};

    void SetUp() override {
        FormTest::SetUp();
        FEdit = Put<TEdit>("Edit1", 10, 10, 150, 21);
        FOther = Put<TEdit>("Edit2", 10, 50, 150, 21);
        // Counts from here on, including changes made by code, so a test that checks the count
        // sets FChanges to 0 first.
        FEdit->OnChange = [this](TObject*) { ++FChanges; };
        FForm->Show();
        FEdit->SetFocus();
        Pump();
    }
};

TEST_F(EditTest, TypingDrawsTextAndTheCaretAndShiftSelectsWithHighlight) {
    Type("hello");
    EXPECT_EQ(FEdit->Text(), "hello");
    EXPECT_EQ(FEdit->SelStart(), 5);
    EXPECT_TRUE(FEdit->Modified());
    // Position 5 lies behind the last letter. The point is in the edit's own coordinates, as the
    // pixel checks need it.
    const TPoint caret = FEdit->CaretPoint(5);
    // The caret inverts the window colour above the glyphs.
    EXPECT_EQ(Px(FEdit, caret.x, caret.y + 1), Rgb(clWindow) ^ 0xFFFFFF);
    // Three pixels further right the plain background is back, so the caret is a narrow bar and
    // not a filled area.
    EXPECT_EQ(Px(FEdit, caret.x + 3, caret.y + 1), Rgb(clWindow));
    // The sunken edge: shadow outside at top-left, white at bottom-right.
    EXPECT_EQ(Px(FEdit, 0, 0), Rgb(clBtnShadow));
    EXPECT_EQ(Px(FEdit, FEdit->Width() - 1, FEdit->Height() - 1), Rgb(clBtnHighlight));
    // The scan stops left of caret.x so that the caret itself cannot pass for text. One pixel in
    // the exact font colour is enough, so blended glyph edges do no harm.
    bool ink = false;
    for (int x = 3; x < caret.x; ++x)
        for (int y = caret.y; y < caret.y + FEdit->LineHeight(); ++y) ink |= Px(FEdit, x, y) == Rgb(clWindowText);
    EXPECT_TRUE(ink) << "the text is drawn in the font colour";

    // Blinking: off after one interval, on again after the next.
    FClock.Advance(GetCaretBlinkTime());
    Pump();
    EXPECT_EQ(Px(FEdit, caret.x, caret.y + 1), Rgb(clWindow));
    FClock.Advance(GetCaretBlinkTime());
    Pump();
    EXPECT_EQ(Px(FEdit, caret.x, caret.y + 1), Rgb(clWindow) ^ 0xFFFFFF);

    // Each step takes the selection one character back from 5, which leaves start 3 and length 2:
    // the "lo" of "hello".
    Chord(VK_SHIFT, VK_LEFT);
    Chord(VK_SHIFT, VK_LEFT);
    EXPECT_EQ(FEdit->SelStart(), 3);
    EXPECT_EQ(FEdit->SelLength(), 2);
    EXPECT_EQ(FEdit->SelText(), "lo");
    const TPoint s = FEdit->CaretPoint(3), e = FEdit->CaretPoint(5);
    // The middle of the selected span, near the top of the line, must show the highlight. Two
    // pixels left of its start must not.
    EXPECT_EQ(Px(FEdit, (s.x + e.x) / 2, s.y + 1), Rgb(clHighlight));
    EXPECT_EQ(Px(FEdit, s.x - 2, s.y + 1), Rgb(clWindow));

    // Typing replaces the selection.
    Type("p!");
    // The "p" replaces "lo" and "!" is inserted after it, giving "hel" + "p!".
    EXPECT_EQ(FEdit->Text(), "help!");
    EXPECT_EQ(FEdit->SelLength(), 0);
}

TEST_F(EditTest, CaretKeysMoveAndSelectByCharactersWordsAndEnds) {
    FEdit->SetText("one two, three");
    struct Case {
        UINT modifier;  // 0: none
        UINT key;
        int start, length;
    };
    // From the end of the text, each step applied after the ones before.
    FEdit->SetSelStart(14);
    // Words start at 0, 4 and 9, and the comma at 7 is a stop of its own, hence 14, 9, 7, 4 going
    // left and 7, 9 going right. A plain Left with 1 to 14 selected only drops the selection and
    // puts the caret at its start, 1. The table is one chain: moving or removing a row changes
    // what the later rows should expect.
    const Case cases[] = {
        {VK_CONTROL, VK_LEFT, 9, 0},  {VK_CONTROL, VK_LEFT, 7, 0},  {VK_CONTROL, VK_LEFT, 4, 0},
        {VK_CONTROL, VK_RIGHT, 7, 0}, {VK_CONTROL, VK_RIGHT, 9, 0}, {0, VK_HOME, 0, 0},
        {0, VK_RIGHT, 1, 0},          {VK_SHIFT, VK_END, 1, 13},    {0, VK_LEFT, 1, 0},
        {VK_SHIFT, VK_HOME, 0, 1},    {0, VK_END, 14, 0},           {VK_SHIFT, VK_LEFT, 13, 1},
    };
    int step = 0;
    for (const Case& c : cases) {
        if (c.modifier) Chord(c.modifier, c.key);
        else Key(c.key);
        // SelStart is the lower end of the selection whichever way it was extended, so Shift+Left
        // from 14 reads as start 13, length 1.
        EXPECT_EQ(FEdit->SelStart(), c.start) << "step " << step;
        EXPECT_EQ(FEdit->SelLength(), c.length) << "step " << step;
        ++step;
    }
    // The last row left the final "e" selected, and Backspace removes it.
    Key(VK_BACK);
    EXPECT_EQ(FEdit->Text(), "one two, thre");
    Key(VK_HOME);
    Key(VK_DELETE);
    EXPECT_EQ(FEdit->Text(), "ne two, thre");
}

TEST_F(EditTest, MouseDragSelectsAndDoubleClickSelectsAWord) {
    FEdit->SetText("alpha beta gamma");
    // Positions 6 and 10 are the two ends of "beta". Pressing one pixel to the right of each still
    // falls to that position and not to the next.
    const TPoint a = FEdit->CaretPoint(6), b = FEdit->CaretPoint(10);
    const int y = a.y + 4;
    Press(FEdit, a.x + 1, y);
    MoveTo(FEdit, b.x + 1, y);
    Release(FEdit, b.x + 1, y);
    EXPECT_EQ(FEdit->SelText(), "beta");
    // The caret is at the end that the mouse dragged, while the selection starts at 6.
    EXPECT_EQ(FEdit->CaretPos(), 10);

    // Time has to pass here, or the next press could pair with the drag's press as a double click.
    FClock.Advance(1000);
    // Position 13 is inside "gamma", which spans 11 to 16. The two clicks come with no clock step
    // between them, so they count as one double click.
    const TPoint g = FEdit->CaretPoint(13);
    ClickAt(FEdit, g.x, y);
    ClickAt(FEdit, g.x, y);
    EXPECT_EQ(FEdit->SelText(), "gamma");
    FClock.Advance(1000);

    // A press on another edit moves the focus there; no select-all on a click.
    FOther->SetText("xyz");
    // The height y was worked out for FEdit but fits here too, since both edits have the same size
    // and the helper takes coordinates relative to the control.
    ClickAt(FOther, 40, y);
    EXPECT_TRUE(FOther->Focused());
    EXPECT_EQ(FOther->SelLength(), 0);
}

TEST_F(EditTest, ClipboardRoundTripBetweenTwoEditsAndUndo) {
    Type("copy me");
    Chord(VK_SHIFT, VK_HOME);
    Chord(VK_CONTROL, 'C');
    EXPECT_EQ(Clipboard()->AsText(), "copy me");
    FOther->SetFocus();
    Pump();
    Chord(VK_CONTROL, 'V');
    Chord(VK_SHIFT, VK_INSERT);
    // Ctrl+V and Shift+Ins each paste once, and the second paste goes in behind the first.
    EXPECT_EQ(FOther->Text(), "copy mecopy me");

    // Cut with Shift+Del, paste back with Ctrl+V; Ctrl+Ins copies.
    for (int i = 0; i < 3; ++i) Chord(VK_SHIFT, VK_LEFT);
    Chord(VK_SHIFT, VK_DELETE);
    EXPECT_EQ(FOther->Text(), "copy mecopy");
    EXPECT_EQ(Clipboard()->AsText(), " me");
    FOther->SelectAll();
    Chord(VK_CONTROL, VK_INSERT);
    EXPECT_EQ(Clipboard()->AsText(), "copy mecopy");

    // One level of undo; a second undo redoes.
    FOther->SetSelStart(4);
    Type("X");
    EXPECT_EQ(FOther->Text(), "copyX mecopy");
    Chord(VK_CONTROL, 'Z');
    EXPECT_EQ(FOther->Text(), "copy mecopy");
    // Undo brings back the caret position as well as the text.
    EXPECT_EQ(FOther->SelStart(), 4);
    FOther->Perform(WM_UNDO, 0, 0);
    EXPECT_EQ(FOther->Text(), "copyX mecopy");

    // A single-line edit pastes up to the first line break.
    Clipboard()->SetAsText("first\r\nsecond");
    FOther->SetText("");
    FOther->PasteFromClipboard();
    EXPECT_EQ(FOther->Text(), "first");
}

TEST_F(EditTest, PasswordCharShowsTheCharAndKeepsTheTextOffTheClipboard) {
    // A plain edit holding three real asterisks is the picture that the password edit has to
    // match.
    FOther->SetText("***");
    FEdit->SetPasswordChar(U'*');
    Type("abc");
    EXPECT_EQ(FEdit->Text(), "abc");
    // FEdit has the focus and FOther does not, so a visible caret would be a difference between
    // the two pictures.
    FClock.Advance(GetCaretBlinkTime());  // the caret blinks off
    Pump();
    // One capture of the form serves both edits, so they are compared at the same moment.
    TSurface s = CaptureWindowPixels(FForm->Handle(), false);
    int same = 0, total = 0;
    for (int y = 2; y < 19; ++y)
        for (int x = 2; x < 60; ++x) {
            ++total;
            same += s.At(FEdit->Left() + x, FEdit->Top() + y) == s.At(FOther->Left() + x, FOther->Top() + y);
        }
    EXPECT_EQ(same, total) << "abc under '*' looks exactly like ***";

    // A known text on the clipboard shows up any copy or cut that gets through.
    Clipboard()->SetAsText("before");
    FEdit->SelectAll();
    FEdit->CopyToClipboard();
    FEdit->CutToClipboard();
    EXPECT_EQ(Clipboard()->AsText(), "before");
    EXPECT_EQ(FEdit->Text(), "abc");
    // Pasting into a password edit works.
    FEdit->PasteFromClipboard();
    EXPECT_EQ(FEdit->Text(), "before");
}

TEST_F(EditTest, CharCaseMaxLengthReadOnlyAndOnChange) {
    FEdit->SetCharCase(ecUpperCase);
    Type("aBc");
    EXPECT_EQ(FEdit->Text(), "ABC");
    // Changing the case converts the text already there, not just what is typed later.
    FEdit->SetCharCase(ecLowerCase);
    EXPECT_EQ(FEdit->Text(), "abc");
    FEdit->SetText("MiXeD");
    EXPECT_EQ(FEdit->Text(), "mixed");
    FEdit->SetCharCase(ecNormal);

    FChanges = 0;
    FEdit->SetText("");
    FEdit->SetMaxLength(4);
    Type("abcdef");
    EXPECT_EQ(FEdit->Text(), "abcd");
    EXPECT_EQ(FChanges, 1 + 4);  // the clear from code, then four accepted keys
    FEdit->SetText("longer than four");  // text from code is never cut
    EXPECT_EQ(FEdit->Text(), "longer than four");
    // Setting the text from code clears the Modified state that typing had set.
    EXPECT_FALSE(FEdit->Modified());
    FEdit->SetText("ab");
    Clipboard()->SetAsText("12345");
    FEdit->SetSelStart(2);
    FEdit->PasteFromClipboard();
    // Two of the four places are taken, so only the first two characters of "12345" fit.
    EXPECT_EQ(FEdit->Text(), "ab12");

    FChanges = 0;
    FEdit->SetText("ab12");  // the same text: no change
    EXPECT_EQ(FChanges, 0);
    FEdit->SetReadOnly(true);
    // Zero lifts the limit. With "ab12" already at four characters, the limit could otherwise
    // refuse the typing and hide what ReadOnly does.
    FEdit->SetMaxLength(0);
    Type("zz");
    Key(VK_BACK);
    FEdit->SelectAll();
    FEdit->PasteFromClipboard();
    FEdit->CutToClipboard();
    EXPECT_EQ(FEdit->Text(), "ab12");
    EXPECT_EQ(FChanges, 0);
    // A lower bound, because the recorder holds the beeps of the whole test.
    EXPECT_GE(FSound.Beeps().size(), 3u);  // typing, Backspace and paste are refused with a beep
    FEdit->CopyToClipboard();  // copying is allowed
    EXPECT_EQ(Clipboard()->AsText(), "ab12");
}

TEST_F(EditTest, AutoSelectOnTabHideSelectionAndScrolling) {
    FOther->SetText("tabbed into");
    Key(VK_TAB);
    EXPECT_TRUE(FOther->Focused());
    EXPECT_EQ(FOther->SelLength(), 11);
    // Leaving hides the selection (HideSelection); without it the highlight stays.
    Key(VK_TAB);
    // The two edits are the only tab stops, so Tab from the second goes round to the first.
    EXPECT_TRUE(FEdit->Focused());
    // Position 2 is inside the selected text, so this pixel tells whether the highlight is
    // painted.
    const TPoint p = FOther->CaretPoint(2);
    EXPECT_EQ(Px(FOther, p.x, p.y + 1), Rgb(clWindow));
    FOther->SetHideSelection(false);
    Pump();
    EXPECT_EQ(Px(FOther, p.x, p.y + 1), Rgb(clHighlight));

    // Typing past the right edge scrolls so that the caret stays visible.
    Type("a long line of text that is wider than the edit box by far");
    // The point is where the caret appears after scrolling, not its distance from the start of the
    // text, so it can be held against the client width.
    const TPoint c = FEdit->CaretPoint(FEdit->CaretPos());
    EXPECT_GT(c.x, 2);
    EXPECT_LT(c.x, FEdit->ClientWidth() - 2);
    EXPECT_GT(FEdit->ScrollX(), 0);
    Key(VK_HOME);
    EXPECT_EQ(FEdit->ScrollX(), 0);
}

TEST_F(EditTest, PositionsCountCodePoints) {
    Type("äö€x");
    // Four characters, though they take 2 + 2 + 3 + 1 = 8 bytes in UTF-8.
    EXPECT_EQ(FEdit->SelStart(), 4);
    Key(VK_LEFT);
    Key(VK_BACK);
    EXPECT_EQ(FEdit->Text(), "äöx");
    FEdit->SetSelStart(1);
    FEdit->SetSelLength(1);
    EXPECT_EQ(FEdit->SelText(), "ö");
    FEdit->SetMaxLength(3);
    Type("üüü");
    // The text is already at the limit of three. Replacing the selected "ö" makes room for one
    // "ü", and the other two are refused.
    EXPECT_EQ(FEdit->Text(), "äüx");
}

TEST_F(EditTest, FormFileRoundTrip) {
    FEdit->SetText("It's");
    FEdit->SetPasswordChar(U'#');
    FEdit->SetMaxLength(12);
    FEdit->SetCharCase(ecUpperCase);
    FEdit->SetReadOnly(true);
    FEdit->SetAutoSelect(false);
    // The fixture's OnChange is a lambda, which has no name that a form file could hold, so it
    // goes before the form is written.
    ClearHandlersAssignedInCode(*FForm);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("PasswordChar = '#'"), std::string::npos) << text;
    EXPECT_NE(text.find("CharCase = ecUpperCase"), std::string::npos) << text;
    // Properties still at their defaults are left out of the file.
    EXPECT_EQ(text.find("ParentColor"), std::string::npos) << text;
    EXPECT_EQ(text.find("TabStop"), std::string::npos) << text;
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* copy = static_cast<TForm*>(read.get());
    auto* edit = static_cast<TEdit*>(copy->FindComponent("Edit1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Text(), "IT'S");
    EXPECT_EQ(edit->PasswordChar(), U'#');
    EXPECT_EQ(edit->MaxLength(), 12);
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->AutoSelect());
    // Writing the copy again must give the same text, which also covers properties not checked one
    // by one above.
    EXPECT_EQ(WriteComponentText(*copy), text);
}

// The edits keep Cursor at its default, so a form file has no Cursor line
// for them, and show the I-beam through their window class.
TEST_F(EditTest, EditsShowTheIBeamWhileTheirCursorStaysTheDefault) {
    const HCURSOR ibeam = LoadCursorA(nullptr, IDC_IBEAM);
    std::vector<TCustomEdit*> edits = {FEdit};
    int y = 80;
    for (const char* cls : {"TMemo", "TMaskEdit", "TRichEdit"}) {
        // Created by class name and owned by the form, which frees them.
        auto* e = static_cast<TCustomEdit*>(FindClass(cls).CreateComponent(FForm));
        // Drops the leading T, so "TMemo" gives the name "Memo1".
        e->SetName(std::string(cls).substr(1) + "1");
        e->SetParent(FForm);
        e->SetBounds(200, y, 150, 30);
        y += 40;
        edits.push_back(e);
    }
    Pump();
    for (TCustomEdit* e : edits) {
        SCOPED_TRACE(e->ClassName());
        EXPECT_EQ(e->Cursor(), crDefault);
        MoveTo(e, 5, 5);
        EXPECT_EQ(GetCursor(), ibeam);
        // This point is right of all the edits, which end at x = 350. Returning to the bare form
        // also makes each edit start from the arrow.
        MoveTo(FForm, 380, 190);
        EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    }
    ClearHandlersAssignedInCode(*FForm);
    EXPECT_EQ(WriteComponentText(*FForm).find("Cursor"), std::string::npos);

    // A Cursor set on the edit wins over its class's, and is written.
    FEdit->SetCursor(crHandPoint);
    MoveTo(FEdit, 5, 5);
    EXPECT_EQ(GetCursor(), CursorHandle(crHandPoint));
    EXPECT_NE(WriteComponentText(*FForm).find("Cursor = crHandPoint"), std::string::npos);
}

}  // namespace
}  // namespace tamarin::testing
