// Lines added at the end of a memo are taken in as a tail of its text: what
// the memo then holds, shows and reports must be what the same text set at
// once gives, whatever the memo held before.
#include <gtest/gtest.h>

#include "host/stdctrls/Memo.h"
#include "host/user/Windows.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

class MemoAppendTest : public FormTest {
protected:
    MemoAppendTest() : FormTest(400, 300) {
        FAppended = Put<TMemo>("Appended", 0, 0, 180, 120);
        FWhole = Put<TMemo>("Whole", 200, 0, 180, 120);
        for (TMemo* m : {FAppended, FWhole}) m->SetScrollBars(ssBoth);
        ShowForm();
    }
    // Everything a reader of the memo can see: text, lines, window text, rows.
    static Strings Seen(TMemo* m) {
        Strings seen{m->Text(), GetWindowText(m->Handle()), std::to_string(m->Lines()->Count())};
        for (int i = 0; i < m->Lines()->Count(); ++i) seen.push_back(m->Lines()->Get(i));
        const int rows = int(m->Perform(EM_GETLINECOUNT, 0, 0));
        seen.push_back("rows " + std::to_string(rows));
        for (int r = 0; r < rows; ++r) seen.push_back(std::to_string(m->Perform(EM_LINEINDEX, WPARAM(r), 0)));
        return seen;
    }
    TMemo* FAppended;
    TMemo* FWhole;
};

TEST_F(MemoAppendTest, AddedLinesEqualTheSameTextSetAtOnce) {
    struct TCase {
        const char* before;
        Strings added;
    };
    const TCase cases[] = {
        {"", {"one"}},
        {"", {"", ""}},
        {"abc", {"def", "", "ghi"}},
        {"abc\r\n", {"def"}},               // a typed break after the last line
        {"a\r\n\r\n", {"b"}},               // an empty last line
        {"x", {"two\r\nlines", "cr\ronly"}},  // breaks inside an added line
        {"", {"a long line that wraps over several rows of the narrow memo", "and another long one after it"}},
    };
    for (bool wrap : {false, true}) {
        for (const TCase& c : cases) {
            for (TMemo* m : {FAppended, FWhole}) m->SetWordWrap(wrap);
            FAppended->SetText(c.before);
            FWhole->SetText(c.before);
            for (const std::string& line : c.added) {
                FAppended->Lines()->Add(line);
                // The reference goes the slow way: the whole text set anew.
                Strings lines = FWhole->Lines()->ToVector();
                lines.push_back(line);
                FWhole->Lines()->SetVector(lines);
            }
            EXPECT_EQ(Seen(FAppended), Seen(FWhole)) << c.before << " wrap " << wrap;
        }
    }
}

TEST_F(MemoAppendTest, TheMemoShowsAppendedLinesAsItShowsTheWholeText) {
    for (int i = 0; i < 40; ++i) FAppended->Lines()->Add("line " + std::to_string(i) + " with some words");
    FWhole->Lines()->SetVector(FAppended->Lines()->ToVector());
    FWhole->SetText(FWhole->Text());
    // Scrolled to the end alike, and neither showing a caret.
    for (TMemo* m : {FAppended, FWhole}) m->Perform(EM_SETSEL, WPARAM(0x7FFFFFFF), LPARAM(-1));
    Put<TEdit>("Elsewhere", 0, 200, 50, 20)->SetFocus();
    Pump();
    const TPixelProbe probe(FForm);
    int inked = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 180; ++x) {
            const std::uint32_t shown = probe.At(FAppended->Left() + x, FAppended->Top() + y);
            ASSERT_EQ(shown, probe.At(FWhole->Left() + x, FWhole->Top() + y)) << x << "," << y;
            inked += shown == 0;
        }
    EXPECT_GT(inked, 200) << "text is drawn";
}

TEST_F(MemoAppendTest, AddingKeepsTheCaretClearsTheUndoAndTellsOnChange) {
    FAppended->SetText("first\r\nsecond");
    FAppended->SetFocus();
    FAppended->SetSelStart(3);
    Type("x");
    ASSERT_TRUE(FAppended->CanUndo());
    int changes = 0;
    Strings seenInChange;
    FAppended->OnChange = [&](TObject*) {
        ++changes;
        seenInChange = FAppended->Lines()->ToVector();
    };
    FAppended->Lines()->Add("third");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seenInChange, (Strings{"firxst", "second", "third"}));
    EXPECT_EQ(FAppended->SelStart(), 4);
    EXPECT_FALSE(FAppended->CanUndo());
    EXPECT_FALSE(FAppended->Modified());
    // Typing goes on where the caret stood.
    Type("y");
    EXPECT_EQ(FAppended->Lines()->Get(0), "firxyst");
    EXPECT_EQ(FAppended->Lines()->Get(2), "third");
}

TEST_F(MemoAppendTest, TheCaseRuleAppliesToAddedLines) {
    FAppended->SetCharCase(ecUpperCase);
    FAppended->Lines()->Add("quiet");
    FAppended->Lines()->Add("words");
    EXPECT_EQ(FAppended->Lines()->ToVector(), (Strings{"QUIET", "WORDS"}));
    EXPECT_EQ(FAppended->Text(), "QUIET\r\nWORDS");
}

TEST_F(MemoAppendTest, AMemoWithoutAWindowTakesAddedLinesToo) {
    TMemo loose(nullptr);
    loose.Lines()->Add("a");
    loose.Lines()->Add("b");
    EXPECT_EQ(loose.Text(), "a\r\nb");
    loose.SetParent(FForm);
    Pump();
    EXPECT_EQ(GetWindowText(loose.Handle()), "a\r\nb");
    loose.Lines()->Add("c");
    EXPECT_EQ(GetWindowText(loose.Handle()), "a\r\nb\r\nc");
    loose.SetParent(nullptr);
}

}  // namespace
}  // namespace tamarin::testing
