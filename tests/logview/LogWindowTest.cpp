// The log window driven as an application and a user drive it: lines logged
// while it is shown, its File menu, saving through the save dialog, and the
// component in a form file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogs/KELTLogWindow.h"
#include "host/core/AtomicFile.h"
#include "host/core/FormFiles.h"
#include "host/core/StrUtils.h"
#include "tests/logview/ViewFixture.h"

namespace tamarin::testing {
namespace {

// Runs the log window as a modal dialog and acts on it from a script. Run registers the script
// under the window's caption and calls Execute, so the script works while the window is open. The
// window's form exists only during that time: lines logged before or after are dropped, and the
// editor has to be read inside the script. OnExit and OnSaveFile are noted in FLog, while file
// names and messages are gathered by the fixture beneath.
class LogWindowTest : public ViewTest {
protected:
    LogWindowTest() {
        FWindow.SetLogWindowCaption("Build log");
        FWindow.OnExit = Note("Exit");
        FWindow.OnSaveFile = Note("Saved");
    }
    // Runs script on the shown window, then Execute's result.
    bool Run(std::function<void(THeadlessDialog&)> script) {
        // The dialog is found by its caption as it is now, so a test that changes the caption must
        // do so before calling Run.
        FBackend.OnDialog(FWindow.LogWindowCaption(), std::move(script));
        return FWindow.Execute();
    }
    // For use inside a script: LogForm is null once Execute has returned.
    Strings Lines() const { return FWindow.LogForm()->RichEdit1->Lines()->ToVector(); }

    std::unique_ptr<TKELLogWindow> FOwned = std::make_unique<TKELLogWindow>(nullptr);
    // Bound to the object FOwned holds, so it must stay declared after FOwned.
    TKELLogWindow& FWindow = *FOwned;
};

TEST_F(LogWindowTest, LinesLoggedWhileShownAreSavedWithCrLfThenCleared) {
    // OnExecute fires with the window ready to take lines, so "started" comes before anything the
    // script logs.
    FWindow.OnExecute = [this](TObject* Sender) {
        EXPECT_EQ(Sender, &FWindow);
        FWindow.Log("started");
    };
    const std::string path = FFolder.File("build.log");
    Strings seen, bar;
    std::string savedCaption;
    EXPECT_TRUE(Run([&](THeadlessDialog& d) {
        FWindow.Log("compiling");
        FWindow.Log("");
        FWindow.Log("done");
        seen = Lines();
        bar = MenuBar(d.Form());
        // The answer is set up first because choosing Save opens the file dialog at once.
        AnswerFileDialog("Save", path);
        Choose(d, "&File", "&Save...");
        savedCaption = d.Caption();
        Choose(d, "&File", "&Clear");
        // Clear empties the caption as well as the lines, hence the '' in the expected text.
        seen.push_back("after clear: " + std::to_string(Lines().size()) + " '" + d.Caption() + "'");
        Choose(d, "&File", "E&xit");
    }));
    EXPECT_EQ(seen, (Strings{"started", "compiling", "", "done", "after clear: 0 ''"}));
    EXPECT_EQ(bar, (Strings{"&File: &Clear|&Save...|&Print...|E&xit"}));
    // The empty message is a line of its own, which gives two CR LF in a row.
    EXPECT_EQ(ReadFileBytes(path), "started\r\ncompiling\r\n\r\ndone\r\n");
    EXPECT_EQ(FProposed, (Strings{"Build log"}));
    EXPECT_EQ(savedCaption, AnsiUpperCase(path));
    // The save is noted with the file's path. Exit has no path, so its entry ends in a blank.
    EXPECT_EQ(FLog, (Strings{"Saved " + path, "Exit "}));
    EXPECT_EQ(FWindow.LogForm(), nullptr);
}

TEST_F(LogWindowTest, LogAndClearDoNothingWithoutTheWindow) {
    FWindow.Log("before");
    FWindow.Clear();
    Strings seen;
    Run([&](THeadlessDialog& d) {
        seen = Lines();
        FWindow.Log("one");
        FWindow.Log("two");
        FWindow.Clear();
        FWindow.Log("three");
        seen.push_back(std::to_string(Lines().size()) + " " + Lines().back());
        d.Close();
    });
    FWindow.Log("after");
    FWindow.Clear();
    // "before" was dropped, so the list was empty when the script began. Of the three lines logged
    // in the script, the one after Clear is left.
    EXPECT_EQ(seen, (Strings{"1 three"}));
    // A new run starts empty.
    Run([&](THeadlessDialog& d) {
        seen = Lines();
        d.Close();
    });
    EXPECT_TRUE(seen.empty());
}

TEST_F(LogWindowTest, TheNewestLineIsInView) {
    // A low window makes sure that 500 lines do not fit.
    FWindow.SetWindowHeight(200);
    int topRow = -1, rows = 0;
    Run([&](THeadlessDialog& d) {
        for (int i = 0; i < 500; ++i) FWindow.Log("line " + std::to_string(i));
        TRichEdit* editor = FWindow.LogForm()->RichEdit1;
        topRow = int(editor->Perform(EM_GETFIRSTVISIBLELINE, 0, 0));
        rows = editor->VisibleRows();
        d.Close();
    });
    // EM_GETFIRSTVISIBLELINE counts from 0. With 10 rows in view the top one must be 490, so that
    // 490 to 499 are shown and the newest line is the last. An empty line after it would shift
    // this by one.
    EXPECT_EQ(topRow, 500 - rows);
}

TEST_F(LogWindowTest, WithoutTheFileMenuTheWindowHasNoCommands) {
    FWindow.SetMenuFile(false);
    // The list starts non-empty, so the test fails if the script did not run.
    Strings bar{"unread"};
    Run([&](THeadlessDialog& d) {
        bar = MenuBar(d.Form());
        d.Close();
    });
    EXPECT_TRUE(bar.empty()) << ::testing::PrintToString(bar);
}

TEST_F(LogWindowTest, ReadonlyStopsTypingButNotLogging) {
    FWindow.SetReadonly(true);
    Strings seen;
    Run([&](THeadlessDialog& d) {
        FWindow.Log("kept");
        // The typed text must leave no trace, while Log can still add a line after it.
        d.TypeInto("RichEdit1", "typed");
        FWindow.Log("added");
        seen = Lines();
        d.Close();
    });
    EXPECT_EQ(seen, (Strings{"kept", "added"}));
}

TEST_F(LogWindowTest, SaveProposesTheNameAsChosenAndShowsItInUpperCase) {
    const std::string path = FFolder.File("Run.Log");
    FWindow.SetLogWindowCaption(path);
    Strings captions;
    Run([&](THeadlessDialog& d) {
        FWindow.Log("first");
        // The first save is cancelled, so no file is written, but the dialog has already proposed
        // a name.
        CancelFileDialog("Save");
        Choose(d, "&File", "&Save...");
        captions.push_back(d.Caption());
        AnswerFileDialog("Save", path);
        Choose(d, "&File", "&Save...");
        captions.push_back(d.Caption());
        FWindow.Log("second");
        // The caption is upper case now; the next save still proposes the real name.
        AnswerFileDialog("Save", path);
        Choose(d, "&File", "&Save...");
        d.Close();
    });
    // The caption is in upper case after the cancelled save as well as after the completed one.
    EXPECT_EQ(captions, (Strings{AnsiUpperCase(path), AnsiUpperCase(path)}));
    // The caption was set to a full path, and the dialog is given its last part, with the case
    // kept.
    EXPECT_EQ(FProposed, (Strings{"Run.Log", "Run.Log", "Run.Log"}));
    // The second save replaces the file with all the lines. Appending would have written "first"
    // twice.
    EXPECT_EQ(ReadFileBytes(path), "first\r\nsecond\r\n");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(FFolder.Path()))
        files.push_back(entry.path().filename().string());
    // One entry means that no file was made under the upper-case name and no temporary file was
    // left.
    EXPECT_EQ(files, (std::vector<std::string>{"Run.Log"}));
}

TEST_F(LogWindowTest, OpenFileOnExecuteContinuesAnEarlierLog) {
    const std::string path = FFolder.File("earlier.log");
    WriteFileAtomic(path, "one\r\ntwo\r\n");
    FWindow.SetOpenFileOnExecute(true);
    FWindow.OnExecute = [this](TObject*) { FWindow.Log("from OnExecute"); };
    AcknowledgeMessages(FBackend, FMessages, "TMessageForm");
    struct TCase {
        std::string file;
        Strings lines;
        Strings messages;
    };
    // If the file opens, its lines are shown and OnExecute does not fire. If the name is empty or
    // the file is missing, a message appears, the window still opens, and OnExecute fires.
    for (const TCase& c : {TCase{"", {"from OnExecute"}, {"Please specify a File to open"}},
                           TCase{FFolder.File("missing.log"), {"from OnExecute"}, {"File to open does not exist"}},
                           TCase{path, {"one", "two"}, {}}}) {
        FMessages.clear();
        FWindow.SetOpenFilename(c.file);
        Strings seen;
        Run([&](THeadlessDialog& d) {
            seen = Lines();
            d.Close();
        });
        EXPECT_EQ(seen, c.lines) << c.file;
        // The test must stop on a different count, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(FMessages.size(), c.messages.size()) << c.file;
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_NE(FMessages[i].find(c.messages[i]), std::string::npos) << FMessages[i];
    }
}

TEST_F(LogWindowTest, TheCloseBoxFiresNoExitAndTheWindowIsAsConfigured) {
    FWindow.SetBordericons(TBorderIcons{biSystemMenu});
    FWindow.SetWindowWidth(420);
    FWindow.SetWindowHeight(260);
    FWindow.SetLogWindowColor(clYellow);
    FWindow.LogWindowFonts()->SetName("Liberation Mono");
    FWindow.LogWindowFonts()->SetSize(12);
    TRichEdit* editor = nullptr;
    std::string fontName;
    int width = 0, height = 0;
    // The style and colour start at values other than the expected ones, so the checks depend on
    // the script having run.
    TFormStyle style = fsNormal;
    TColor colour = clNone;
    Run([&](THeadlessDialog& d) {
        editor = FWindow.LogForm()->RichEdit1;
        fontName = editor->Font()->Name();
        colour = editor->Color();
        width = d.Form()->Width();
        height = d.Form()->Height();
        style = d.Form()->FormStyle();
        d.Close();
    });
    // The close box ends the window without OnExit, unlike the Exit command of the File menu.
    EXPECT_TRUE(FLog.empty());
    EXPECT_EQ(fontName, "Liberation Mono");
    EXPECT_EQ(colour, clYellow);
    EXPECT_EQ(width, 420);
    EXPECT_EQ(height, 260);
    // None of the settings above asks for this: the window stays on top by itself.
    EXPECT_EQ(style, fsStayOnTop);
}

TEST_F(LogWindowTest, TheComponentRoundTripsThroughAFormFile) {
    auto* form = new TForm(FApp.get());
    form->SetName("Form1");
    auto* log = new TKELLogWindow(form);
    log->SetName("Log1");
    log->SetLogWindowCaption("Trace");
    log->SetOpenFilename("/var/tmp/trace.log");
    log->SetLogWindowColor(clAqua);
    log->LogWindowFonts()->SetName("Liberation Serif");
    // The value set here is read back through FileMenu.
    log->SetMenuFile(false);
    log->SetOpenFileOnExecute(true);
    log->SetWindowPosition(poScreenCenter);
    log->SetWindowHeight(410);
    log->SetWindowWidth(520);
    log->SetBordericons(TBorderIcons{biSystemMenu, biMaximize});
    log->SetReadonly(true);
    log->SetWindowstate(wsMaximized);
    log->SetSound(bQuestion);
    // The text is taken before the second component is added, so the comparison at the end
    // concerns the first alone.
    const std::string text = WriteComponentText(*form);
    // No property declares a default, so the initial values are written too.
    auto* plain = new TKELLogWindow(form);
    plain->SetName("Plain");
    // The first window has a width of 520, so 300 can come only from the untouched one.
    EXPECT_NE(WriteComponentText(*form).find("WindowWidth = 300"), std::string::npos);
    // This deletes both components with the form, so the checks below use what is read from the
    // text.
    delete form;
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* back = dynamic_cast<TKELLogWindow*>(read->FindComponent("Log1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->LogWindowCaption(), "Trace");
    EXPECT_EQ(back->OpenFilename(), "/var/tmp/trace.log");
    EXPECT_EQ(back->LogWindowColor(), clAqua);
    EXPECT_EQ(back->LogWindowFonts()->Name(), "Liberation Serif");
    EXPECT_FALSE(back->FileMenu());
    EXPECT_TRUE(back->OpenFileOnExecute());
    EXPECT_EQ(back->WindowPosition(), poScreenCenter);
    EXPECT_EQ(back->WindowHeight(), 410);
    EXPECT_EQ(back->WindowWidth(), 520);
    EXPECT_EQ(back->BorderIcons(), (TBorderIcons{biSystemMenu, biMaximize}));
    EXPECT_TRUE(back->Readonly());
    EXPECT_EQ(back->Windowstate(), wsMaximized);
    EXPECT_EQ(back->Sound(), bQuestion);
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing
