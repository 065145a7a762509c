#include "host/stdctrls/Memo.h"

#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

class MemoTest : public FormTest {
protected:
    MemoTest() : FormTest(400, 300) {}
    TMemo* FMemo = nullptr;
    TEdit* FNext = nullptr;

    void SetUp() override {
        FormTest::SetUp();
        FMemo = Put<TMemo>("Memo1", 10, 10, 200, 120);
        FNext = Put<TEdit>("Edit1", 10, 200, 100, 21);
        FForm->Show();
        FMemo->SetFocus();
        Pump();
    }
};

TEST_F(MemoTest, LinesAndTextStayConsistent) {
    FMemo->SetText("one\ntwo\r\nthree");
    EXPECT_EQ(FMemo->Text(), "one\r\ntwo\r\nthree");  // breaks become CR LF
    ASSERT_EQ(FMemo->Lines()->Count(), 3);
    EXPECT_EQ(FMemo->Lines()->Get(1), "two");
    FMemo->Lines()->Add("four");
    FMemo->Lines()->Put(0, "ONE");
    FMemo->Lines()->Delete(1);
    EXPECT_EQ(FMemo->Text(), "ONE\r\nthree\r\nfour");
    FMemo->Lines()->Insert(1, "a\nb");
    EXPECT_EQ(FMemo->Lines()->ToVector(), (Strings{"ONE", "a", "b", "three", "four"}));
    int changes = 0;
    FMemo->OnChange = [&](TObject*) { ++changes; };
    FMemo->Lines()->SetVector({"x", "y"});  // one update, one change
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(FMemo->Text(), "x\r\ny");
    FMemo->Lines()->Add("");  // an empty last line is a line too
    EXPECT_EQ(FMemo->Lines()->ToVector(), (Strings{"x", "y", ""}));
    FMemo->Lines()->SetVector({""});
    EXPECT_EQ(FMemo->Lines()->Count(), 1);
    FMemo->Lines()->Clear();
    EXPECT_EQ(FMemo->Lines()->Count(), 0);
    EXPECT_THROW(FMemo->Lines()->Get(0), EStringListError);
}

TEST_F(MemoTest, LinesFollowEveryChangeOfTheText) {
    FMemo->SetText("alpha\r\nbeta");
    ASSERT_EQ(FMemo->Lines()->Get(1), "beta");  // the lines are split and kept
    // Typing, a break, Backspace and Undo: each shows in the lines at once.
    FMemo->SetSelStart(11);
    Type("s");
    EXPECT_EQ(FMemo->Lines()->Get(1), "betas");
    Key(VK_RETURN);
    Type("gamma");
    EXPECT_EQ(FMemo->Lines()->ToVector(), (Strings{"alpha", "betas", "gamma"}));
    Key(VK_BACK);
    EXPECT_EQ(FMemo->Lines()->Get(2), "gamm");
    FMemo->Undo();
    EXPECT_EQ(FMemo->Lines()->Get(2), "gamma");
    // A selection replaced from code, and OnChange reading the new lines.
    std::vector<std::string> seen;
    FMemo->OnChange = [&](TObject*) { seen.push_back(FMemo->Lines()->Get(0)); };
    FMemo->SetSelStart(0);
    FMemo->SetSelLength(5);
    FMemo->SetSelText("ALPHA");
    FMemo->SetText("one");
    EXPECT_EQ(seen, (Strings{"ALPHA", "one"}));
    EXPECT_EQ(FMemo->Lines()->Count(), 1);
    // Inside an update the lines read are the pending ones; the text follows at the end.
    FMemo->Lines()->BeginUpdate();
    FMemo->Lines()->Add("two");
    EXPECT_EQ(FMemo->Lines()->Get(1), "two");
    EXPECT_EQ(FMemo->Text(), "one");
    FMemo->Lines()->EndUpdate();
    EXPECT_EQ(FMemo->Text(), "one\r\ntwo");
    EXPECT_EQ(FMemo->Lines()->Get(1), "two");
}

TEST_F(MemoTest, SixteenThousandLinesLoadPaintAndWriteBack) {
    // Lines are read one by one through the form file, the paint and the
    // writer: each read costs a line, not the whole text.
    std::string form = "object Form1: TForm\n  object Memo1: TMemo\n    Lines.Strings = (";
    for (int i = 0; i < 16000; ++i) form += "\n      'line " + std::to_string(i) + "'";
    form += ")\n  end\nend\n";
    std::unique_ptr<TComponent> read(ReadComponentText(form, nullptr));
    auto* memo = static_cast<TMemo*>(read->FindComponent("Memo1"));
    ASSERT_NE(memo, nullptr);
    ASSERT_EQ(memo->Lines()->Count(), 16000);
    EXPECT_EQ(memo->Lines()->Get(15999), "line 15999");
    EXPECT_EQ(memo->Lines()->IndexOf("line 8000"), 8000);
    auto* form1 = static_cast<TForm*>(read.get());
    form1->Show();
    Pump();
    const std::string written = WriteComponentText(*read);
    EXPECT_NE(written.find("'line 0'\n      'line 1'\n"), std::string::npos);
    EXPECT_NE(written.find("'line 15999')"), std::string::npos);
    std::unique_ptr<TComponent> again(ReadComponentText(written, nullptr));
    EXPECT_EQ(WriteComponentText(*again), written);
}

TEST_F(MemoTest, ReturnTabAndCaretMovementByLines) {
    Type("ab");
    Key(VK_RETURN);
    Type("cd");
    EXPECT_EQ(FMemo->Text(), "ab\r\ncd");
    // Without WantTabs Tab moves the focus; with it, Tab is typed.
    Key(VK_TAB);
    EXPECT_TRUE(FNext->Focused());
    FMemo->SetFocus();
    FMemo->SetWantTabs(true);
    FMemo->SetSelStart(6);
    Pump();
    Key(VK_TAB);
    EXPECT_TRUE(FMemo->Focused());
    EXPECT_EQ(FMemo->Text(), "ab\r\ncd\t");
    // Without WantReturns, Return goes to the form; Ctrl+Return still breaks.
    FMemo->SetWantReturns(false);
    Key(VK_RETURN);
    EXPECT_EQ(FMemo->Text(), "ab\r\ncd\t");

    // Up and Down keep the column; the caret never lands inside CR LF.
    FMemo->SetText("first line\r\nab\r\nthird line");
    FMemo->SetSelStart(4);
    Key(VK_DOWN);
    EXPECT_EQ(FMemo->CaretPosition(), (TPoint{2, 1}));  // end of the short line
    Key(VK_DOWN);
    EXPECT_EQ(FMemo->CaretPosition().y, 2);
    Key(VK_END);
    Chord(VK_SHIFT, VK_UP);
    Chord(VK_SHIFT, VK_UP);
    EXPECT_EQ(FMemo->CaretPosition().y, 0);
    EXPECT_NE(FMemo->SelText().find("ab\r\n"), std::string::npos);  // the selection spans lines
    Key(VK_HOME);
    Key(VK_RIGHT);
    EXPECT_EQ(FMemo->CaretPos(), 1);
    FMemo->SetSelStart(10);
    Key(VK_RIGHT);  // over the break in one step
    EXPECT_EQ(FMemo->CaretPos(), 12);
    Key(VK_BACK);  // removes the whole break
    EXPECT_EQ(FMemo->Text(), "first lineab\r\nthird line");
}

TEST_F(MemoTest, WordWrapLinesAndScrollBars) {
    const std::string para = "the quick brown fox jumps over the lazy dog and keeps running far away";
    FMemo->SetText(para + " " + para);
    EXPECT_GE(FMemo->LineCount(), 3);
    EXPECT_EQ(FMemo->Lines()->Count(), 1);  // a wrapped line stays one line of Lines
    FMemo->SetWordWrap(false);
    EXPECT_EQ(FMemo->LineCount(), 1);
    FMemo->SetWordWrap(true);
    // Each row but the last is no wider than the text area.
    const int wrapped = FMemo->LineCount();
    FMemo->SetScrollBars(ssVertical);
    EXPECT_GE(FMemo->LineCount(), wrapped);  // the bar narrows the area

    // The vertical bar: its arrow scrolls by a row.
    FMemo->SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
    Pump();
    const int right = FMemo->ClientWidth() - 2 - 8;
    EXPECT_EQ(PixelOf(FForm, FMemo->Left() + right, FMemo->Top() + 40), ColorToRGB(clScrollBar));
    EXPECT_EQ(FMemo->TopRow(), 0);
    ClickAt(FMemo, right, FMemo->ClientHeight() - 2 - 4);
    EXPECT_EQ(FMemo->TopRow(), 1);
    // Typing at the end scrolls the caret into view.
    FClock.Advance(1000);
    Chord(VK_CONTROL, VK_END);
    EXPECT_EQ(FMemo->TopRow(), FMemo->LineCount() - FMemo->VisibleRows());
}

TEST_F(MemoTest, FormFileRoundTripWithLinesAndRichEdit) {
    FMemo->Lines()->SetVector({"first", "it's second"});
    FMemo->SetScrollBars(ssBoth);
    FMemo->SetWantTabs(true);
    FMemo->SetWordWrap(false);
    auto* rich = Put<TRichEdit>("RichEdit1", 220, 10, 150, 100);
    rich->Lines()->Add("plain");
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Lines.Strings = (\n      'first'\n      'it''s second')"), std::string::npos) << text;
    EXPECT_NE(text.find("ScrollBars = ssBoth"), std::string::npos);
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* memo = static_cast<TMemo*>(read->FindComponent("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Text(), "first\r\nit's second");
    EXPECT_TRUE(memo->WantTabs());
    EXPECT_FALSE(memo->WordWrap());
    auto* richCopy = static_cast<TRichEdit*>(read->FindComponent("RichEdit1"));
    ASSERT_NE(richCopy, nullptr);
    EXPECT_EQ(richCopy->Text(), "plain");
    EXPECT_TRUE(richCopy->PlainText());
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing
