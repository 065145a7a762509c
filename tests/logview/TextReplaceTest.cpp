// The text replace on real files in a scratch folder: what reaches the
// target, the line numbers the event sees, the line limit, and the targets
// it refuses or cannot write.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/KELTTextReplace.h"
#include "host/core/AtomicFile.h"
#include "host/core/Exceptions.h"
#include "host/core/FormFiles.h"
#include "tests/logview/ViewFixture.h"

namespace tamarin::testing {
namespace {

// Runs the line copy from FFrom to FTo and compares the target's bytes, the result of Execute and
// the counters left behind. A test writes its source, sets a line limit or a BeforeWrite handler
// where it needs one, and then calls Execute, often several times on the same FReplace. The file
// names stay set between runs, while LineNo is expected to start over with each. Both files live
// in the scratch folder, so a test can also list that folder to see what a failed run left there.
class TextReplaceTest : public ViewTest {
protected:
    TextReplaceTest() {
        FReplace.SetFileFrom(FFrom);
        FReplace.SetFileTo(FTo);
    }
    // A source of count lines "line 1" .. "line <count>", LF ended.
    void Source(int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\n";
        WriteFileAtomic(FFrom, text);
    }
    std::string Target() const { return ReadFileBytes(FTo); }

    // Both paths are built from FFolder, a base class member and so already constructed, and they
    // are declared ahead of FReplace.
    std::string FFrom = FFolder.File("from.txt"), FTo = FFolder.File("to.txt");
    TKELTextReplace FReplace{nullptr};
};

TEST_F(TextReplaceTest, EveryLineIsCopiedWithCrLfWhateverItsEnd) {
    struct TCase {
        const char* source;
        const char* target;
        int lines;
    };
    for (const TCase& c : {TCase{"a\nb\n", "a\r\nb\r\n", 2}, TCase{"a\r\nb", "a\r\nb\r\n", 2},
                           TCase{"a\rb\r\n\r\nc", "a\r\nb\r\n\r\nc\r\n", 4}, TCase{"\n", "\r\n", 1},
                           TCase{"", "", 0}, TCase{"tab\there é\n", "tab\there é\r\n", 1}}) {
        WriteFileAtomic(FFrom, c.source);
        // An empty source makes Execute return false, yet the target is still written, with
        // nothing in it.
        EXPECT_EQ(FReplace.Execute(), c.lines > 0) << c.source;
        EXPECT_EQ(Target(), c.target) << c.source;
        // LineNo ends one past the last line handled: 3 after two lines, and 1 after an empty
        // source.
        EXPECT_EQ(FReplace.LineNo(), c.lines + 1) << c.source;
    }
}

TEST_F(TextReplaceTest, ALfAfterACrAcrossTheReadBufferIsOneBreak) {
    // Lines that put a CR LF exactly on the reader's chunk boundary.
    std::string text(65535, 'x');
    text += "\r\nnext\r\n";
    WriteFileAtomic(FFrom, text);
    ASSERT_TRUE(FReplace.Execute());
    EXPECT_EQ(FReplace.LineNo(), 3);
    EXPECT_EQ(Target(), std::string(65535, 'x') + "\r\nnext\r\n");
}

TEST_F(TextReplaceTest, BeforeWriteChangesOrDropsLines) {
    Source(5);
    Strings seen;
    FReplace.BeforeWrite = [&](TObject* Sender, std::string& Line, int LineNo, bool& WriteLine) {
        EXPECT_EQ(Sender, &FReplace);
        seen.push_back(std::to_string(LineNo) + ":" + Line + ":" + FReplace.Line());
        if (LineNo == 2) WriteLine = false;
        if (LineNo == 4) Line = "LINE FOUR";
    };
    EXPECT_TRUE(FReplace.Execute());
    EXPECT_EQ(seen, (Strings{"1:line 1:line 1", "2:line 2:line 2", "3:line 3:line 3", "4:line 4:line 4",
                             "5:line 5:line 5"}));
    EXPECT_EQ(Target(), "line 1\r\nline 3\r\nLINE FOUR\r\nline 5\r\n");
    // Dropping every line leaves an empty target, and the run still counts.
    FReplace.BeforeWrite = [](TObject*, std::string&, int, bool& WriteLine) { WriteLine = false; };
    EXPECT_TRUE(FReplace.Execute());
    EXPECT_EQ(Target(), "");
}

TEST_F(TextReplaceTest, TheLineLimitStopsWritingButReadsOn) {
    Source(10);
    struct TCase {
        bool use;
        int limit;
        bool result;
        int lines;
    };
    // With ten source lines, a limit of 3 writes three, 0 writes none and makes Execute return
    // false, and 20 is more than there are, so all ten go through. With UseNoOfLines off, the 3 is
    // ignored.
    for (const TCase& c : {TCase{true, 3, true, 3}, TCase{true, 0, false, 0}, TCase{true, 20, true, 10},
                           TCase{false, 3, true, 10}}) {
        FReplace.SetUseNoOfLines(c.use);
        FReplace.SetNoOfLinesOnly(c.limit);
        int events = 0;
        FReplace.BeforeWrite = [&](TObject*, std::string&, int, bool&) { ++events; };
        EXPECT_EQ(FReplace.Execute(), c.result) << c.limit;
        std::string expected;
        for (int i = 1; i <= c.lines; ++i) expected += "line " + std::to_string(i) + "\r\n";
        EXPECT_EQ(Target(), expected) << c.limit;
        EXPECT_EQ(events, c.lines);
        EXPECT_EQ(FReplace.LineNo(), c.lines + 1);
        // The last line read is the source's last, limit or not.
        EXPECT_EQ(FReplace.Line(), "line 10");
    }
}

TEST_F(TextReplaceTest, MissingNamesAreReportedAndNothingRuns) {
    // Has to be set up before Execute, which reports a missing name in a message box; the texts
    // are gathered in FMessages, one for each of the two runs.
    AcknowledgeMessages(FBackend, FMessages, "TMessageForm");
    for (auto [from, to] : {std::pair{"", "to"}, std::pair{"from", ""}}) {
        FReplace.SetFileFrom(from);
        FReplace.SetFileTo(to);
        EXPECT_FALSE(FReplace.Execute());
    }
    ASSERT_EQ(FMessages.size(), 2u);
    EXPECT_NE(FMessages[0].find("Please supply a Filename"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(FFolder.File("to")));
}

TEST_F(TextReplaceTest, TheSourceItselfIsRefusedAsTarget) {
    Source(3);
    const std::string before = ReadFileBytes(FFrom);
    const std::string link = FFolder.File("link.txt");
    ASSERT_EQ(::symlink(FFrom.c_str(), link.c_str()), 0);
    const std::string hard = FFolder.File("hard.txt");
    ASSERT_EQ(::link(FFrom.c_str(), hard.c_str()), 0);
    // Four names for one file: the path itself, a symbolic link, a hard link and a path with a "."
    // step in it. Comparing the names as text would catch just the first, and the source must stay
    // intact for each.
    for (const std::string& target : {FFrom, link, hard, FFolder.Path().string() + "/./from.txt"}) {
        FReplace.SetFileTo(target);
        EXPECT_THROW(FReplace.Execute(), EInOutError) << target;
        EXPECT_EQ(ReadFileBytes(FFrom), before) << target;
    }
}

TEST_F(TextReplaceTest, UnreadableSourcesAndUnwritableTargetsRaiseAndLeaveNoFile) {
    Source(2);
    FReplace.SetFileFrom(FFolder.File("missing.txt"));
    EXPECT_THROW(FReplace.Execute(), EInOutError);
    FReplace.SetFileFrom(FFolder.Path().string());  // a folder
    EXPECT_THROW(FReplace.Execute(), EInOutError);
    FReplace.SetFileFrom(FFrom);
    FReplace.SetFileTo(FFolder.File("no/such/folder/to.txt"));
    EXPECT_THROW(FReplace.Execute(), EInOutError);
    // A handler that fails half way leaves the old target as it was.
    WriteFileAtomic(FTo, "old target\r\n");
    FReplace.SetFileTo(FTo);
    FReplace.BeforeWrite = [](TObject*, std::string&, int LineNo, bool&) {
        if (LineNo == 2) throw EAbort("stopped");
    };
    EXPECT_THROW(FReplace.Execute(), EAbort);
    EXPECT_EQ(Target(), "old target\r\n");
    // The listing would reveal a partly written or temporary file left by the failed runs. It is
    // sorted because directory_iterator gives entries in no particular order.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(FFolder.Path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"from.txt", "to.txt"}));
}

TEST_F(TextReplaceTest, MessagesRunBetweenLinesButTheCopyIsNotStartedTwice) {
    Source(3);
    auto* form = new TForm(FApp.get());
    form->Show();
    // Gets the form's first paint done before OnPaint is assigned, so that order records just the
    // repaint requested during the copy.
    Pump();
    // Starts at -1 so that a nested Execute that returned false, stored as 0, can be told from one
    // that was never called.
    int nested = -1;
    Strings order;
    form->OnPaint = [&](TObject*) { order.push_back("paint"); };
    FReplace.BeforeWrite = [&](TObject*, std::string&, int LineNo, bool&) {
        order.push_back("line " + std::to_string(LineNo));
        if (LineNo == 1) {
            nested = FReplace.Execute();
            // A repaint asked for now is done before the next line.
            form->Invalidate();
        }
    };
    EXPECT_TRUE(FReplace.Execute());
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(order, (Strings{"line 1", "paint", "line 2", "line 3"}));
    EXPECT_EQ(Target(), "line 1\r\nline 2\r\nline 3\r\n");
}

TEST_F(TextReplaceTest, TheComponentRoundTripsThroughAFormFile) {
    auto* form = new TForm(FApp.get());
    form->SetName("Form1");
    auto* replace = new TKELTextReplace(form);
    replace->SetName("Replace1");
    replace->SetFileFrom("in.txt");
    replace->SetFileTo("out.txt");
    replace->SetNoOfLinesOnly(7);
    replace->SetUseNoOfLines(true);
    const std::string text = WriteComponentText(*form);
    delete form;
    // The stored names NoOfLinesOnly and UseNoOfLines do not contain "LineNo", so this search can
    // match just the read-only value.
    EXPECT_EQ(text.find("LineNo"), std::string::npos) << "read-only values are not stored";
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* back = dynamic_cast<TKELTextReplace*>(read->FindComponent("Replace1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->FileFrom(), "in.txt");
    EXPECT_EQ(back->FileTo(), "out.txt");
    EXPECT_EQ(back->NoOfLinesOnly(), 7);
    EXPECT_TRUE(back->UseNoOfLines());
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing
