/*
 * Checks how a command line is split into arguments and how the component starts programs, hands
 * documents to the opener and waits for them. Two tests put a recorder in place of the program
 * service and compare the starts, waits and releases it noted; another runs a real script and a
 * real process and looks at what they leave behind. The splitting is tested first by itself, since
 * the component's parameters are expected to follow the same rules. The last test writes a form as
 * text, reads it back and compares the two.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <csignal>
#include <sys/stat.h>

#include "files/KELTFileExecute.h"
#include "host/core/FileUtils.h"
#include "host/core/FormFiles.h"
#include "host/system/ProgramStart.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin {
namespace {

using namespace testing;

// A file that cannot be opened gives an empty string, so a missing result shows up as a failed
// comparison, not as an error here.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary: it is flushed and closed at the end of its statement, before the mode
// changes and before a caller runs the file. Linux refuses to execute a file that is still open
// for writing.
void WriteFile(const std::string& path, const std::string& text, bool executable = false) {
    std::ofstream(path) << text;
    if (executable) ::chmod(path.c_str(), 0755);
}

TEST(SplitCommandLine, BlanksQuotesAndBackslashesAsProgramsOnTheClassicDesktopSplitThem) {
    struct Case {
        const char* Line;
        std::vector<std::string> Arguments;
    };
    // The literals are escaped twice. The row a\\\\\"b c\" is really a\\"b c": two backslashes
    // before a quote give one backslash and the quote still opens, hence a\b c. One backslash
    // before a quote gives a plain quote, and backslashes elsewhere stay as they are. Blanks alone
    // give no argument, but a pair of quotes gives one empty argument.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"one two\tthree", {"one", "two", "three"}},
        {"\"two words\" next", {"two words", "next"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\"", {""}},
        {"\\\\server\\share", {"\\\\server\\share"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"a\\\"b", {"a\"b"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"-x; rm -rf / $(id) `id`", {"-x;", "rm", "-rf", "/", "$(id)", "`id`"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.Line), c.Arguments) << c.Line;
}

class FileExecuteTest : public VclTest {
protected:
    TScratchFolder FScratch;
    std::string Dir() const { return FScratch.Path().string(); }
};

TEST_F(FileExecuteTest, VerbsAndShowCommandsFollowTheirProperties) {
    TKELFileExecute exec(nullptr);
    // The spelling counts, capitals included. The default style has an empty verb, and osConfigure
    // shares "open" with osOpen.
    const std::pair<TKELOpenStyle, const char*> verbs[] = {
        {osDefault, ""},   {osOpen, "open"}, {osPrint, "Print"}, {osExplore, "explore"},
        {osNew, "new"},    {osInstall, "Install"}, {osEdit, "edit"}, {osFind, "find"},
        {osTest, "Test"},  {osConfigure, "open"}, {osPlay, "Play"}};
    for (auto [style, verb] : verbs) {
        exec.Setfos(style);
        EXPECT_EQ(exec.Verb(), verb);
    }
    exec.SetWindowstate(wsMaximized);
    EXPECT_EQ(exec.ShowCommand(), SW_SHOWMAXIMIZED);
    exec.SetWindowstate(wsMinimized);
    EXPECT_EQ(exec.ShowCommand(), SW_SHOWMINIMIZED);
    exec.SetWindowstate(wsNormal);
    EXPECT_EQ(exec.ShowCommand(), SW_SHOWNORMAL);
}

TEST_F(FileExecuteTest, AProgramIsStartedWithItsArgumentsAndADocumentGoesToTheOpenerByAbsolutePath) {
    TProgramRecorder recorder;
    // Declared after the recorder and so destroyed before it; the scope does not outlive the
    // object it refers to.
    TProgramServiceScope scope(recorder);
    // This file gets execute permission and is expected to be started itself; the next one does
    // not and is expected to go to xdg-open.
    WriteFile(FScratch.File("tool.sh"), "#!/bin/sh\n", true);
    WriteFile(FScratch.File("-notes.txt"), "a document");
    TKELFileExecute exec(nullptr);
    // This folder serves twice: the bare name "tool.sh" is found in it, and it becomes the
    // program's working directory.
    exec.SetExePath(Dir());
    exec.SetFilename("tool.sh");
    // Single quotes are ordinary characters to the splitter, so they arrive as part of the third
    // argument.
    exec.SetExeParameters("--name \"two words\" 'single'");
    EXPECT_TRUE(exec.Execute());
    // A name that starts with '-' reaches the opener as an absolute path, never as an option.
    exec.SetFilename("-notes.txt");
    exec.SetWait(true);
    EXPECT_TRUE(exec.Execute());
    // An address goes as it is.
    exec.SetFilename("https://example.org/a b");
    exec.SetWait(false);
    EXPECT_TRUE(exec.Execute());
    const std::vector<TProgramStart> started = recorder.Started();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0].Program, FScratch.File("tool.sh"));
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(started[0].Arguments, (Strings{"--name", "two words", "'single'"}));
    EXPECT_EQ(started[0].Directory, Dir());
    EXPECT_EQ(started[1].Program, "xdg-open");
    // The parameters set for tool.sh are still in place, yet the opener gets nothing but the path.
    EXPECT_EQ(started[1].Arguments, (Strings{FScratch.File("-notes.txt")}));
    EXPECT_EQ(started[2].Arguments, (Strings{"https://example.org/a b"}));
    // The recorder's ids follow the order of the starts: 1000 for the tool, 1001 for the document,
    // 1002 for the address. Waiting was on for the document alone, so the other two are released.
    EXPECT_EQ(recorder.Waited(), (std::vector<int>{1001}));
    EXPECT_EQ(recorder.Released(), (std::vector<int>{1000, 1002}));
}

TEST_F(FileExecuteTest, NothingStartsForAnOptionLikeNameVerbsWithoutCounterpartOrNoName) {
    TProgramRecorder recorder;
    TProgramServiceScope scope(recorder);
    TKELFileExecute exec(nullptr);
    // True does not mean that something was started; Started() tells that.
    EXPECT_TRUE(exec.Execute());
    exec.SetFilename("--help");
    EXPECT_TRUE(exec.Execute());
    EXPECT_FALSE(exec.Started());
    WriteFile(FScratch.File("report.txt"), "x");
    exec.SetFilename(FScratch.File("report.txt"));
    exec.Setfos(osPrint);
    EXPECT_TRUE(exec.Execute());
    EXPECT_FALSE(exec.Started());
    EXPECT_TRUE(recorder.Started().empty());
    exec.Setfos(osEdit);
    exec.Execute();
    EXPECT_TRUE(exec.Started());
}

TEST_F(FileExecuteTest, WaitingEndsWhenTheProgramHasRunAndAProgramNotWaitedForLeavesNoZombie) {
    const std::string script = FScratch.File("write.sh");
    // Each argument is printed with a bar after it, which shows where one ends and the next
    // begins. The relative out.txt lands in the scratch folder only if the script was started
    // there.
    WriteFile(script, "#!/bin/sh\nprintf '%s|' \"$@\" > out.txt\npwd >> out.txt\n", true);
    TKELFileExecute exec(nullptr);
    exec.SetFilename(script);
    exec.SetExePath(Dir());
    exec.SetExeParameters("first \"second one\"");
    exec.SetWait(true);
    ASSERT_TRUE(exec.Execute());
    ASSERT_TRUE(exec.Started());
    // Read straight after Execute, so the file is complete only if Execute really waited for the
    // script.
    EXPECT_EQ(ReadAll(FScratch.File("out.txt")), "first|second one|" + Dir() + "\n");

    // Started without waiting: the process is collected in the background.
    const int pid = SpawnArgv({"/bin/true"});
    // An assertion, because kill() with zero or a negative number would address process groups
    // instead of one process.
    ASSERT_GT(pid, 0);
    EXPECT_EQ(ReapInBackground(pid).get(), 0);
    // Collected, the process id is gone: no zombie is left under it.
    EXPECT_NE(::kill(pid, 0), 0);
}

TEST_F(FileExecuteTest, FormFileRoundTrip) {
    auto* form = new TForm(FApp.get());
    form->SetName("Form1");
    auto* exec = new TKELFileExecute(form);
    exec->SetName("Exec1");
    exec->SetFilename("/usr/bin/env");
    exec->SetExeParameters("-i \"A=1\"");
    exec->SetExePath("/tmp");
    exec->SetWait(true);
    exec->SetWindowstate(wsMaximized);
    exec->Setfos(osExplore);
    const std::string text = WriteComponentText(*form);
    // Gives up the name Form1, which the form read next under the same application will carry. The
    // text was written before this and keeps the old name.
    form->SetName("Original");
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    auto* copy = dynamic_cast<TKELFileExecute*>(read->FindComponent("Exec1"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ExeParameters(), "-i \"A=1\"");
    EXPECT_EQ(copy->Verb(), "explore");
    EXPECT_EQ(copy->ShowCommand(), SW_SHOWMAXIMIZED);
    EXPECT_TRUE(copy->Wait());
    // Writing the copy again also compares the stored properties that have no check of their own
    // above, such as the file name and the path.
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin
