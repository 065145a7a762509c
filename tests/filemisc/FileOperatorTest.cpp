/*
 * Runs the file operator's copy, move, rename and delete on real files in a scratch folder and
 * compares the files, the return value and the events that follow. A test sets the operation, the
 * source folder, the destination, the flags and the file list, then calls Execute. Questions to
 * the user are answered by handlers on the headless backend, which have to be registered before
 * Execute because it does not return until they are answered. Success or failure is noted in a
 * shared log, followed by "done". The scratch folder is also the home, so deleted files go to a
 * trash inside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/KELTFileOperator.h"
#include "host/core/FileUtils.h"
#include "host/core/FormFiles.h"
#include "host/dialogs/FileOperationProgress.h"
#include "host/system/ProgramStart.h"
#include "host/system/Trash.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin {
namespace {

using namespace testing;
namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Stands in for a volume without a trash. The operator is expected to repeat the error text in its
// question to the user.
class RefusingTrash : public TTrashService {
public:
    bool MoveToTrash(const std::string&, std::string& error) override {
        error = "no trash on this volume";
        return false;
    }
};

// An operator on a form, its events noted, in a scratch folder that is also
// the user's home (so the trash is the test's own); the working directory
// comes back afterwards.
class FileOperatorTest : public FormTest {
protected:
    // The working directory is saved here because Execute changes it for the whole process.
    FileOperatorTest() : FStartDir(GetCurrentDir()) {
        FScratch.BecomeHome();
        // The form is given as owner, so the fixture keeps a plain pointer and does not delete it.
        FOp = new TKELFileOperator(FForm);
        FOp->SetName("Operator1");
        // Builds a handler that appends its word to the log. The pointer can be kept because the
        // words are string literals, which last as long as the program.
        auto note = [this](const char* what) { return [this, what](TObject*) { FLog.push_back(what); }; };
        FOp->OnSuccessCopy = note("copied");
        FOp->OnSuccessMove = note("moved");
        FOp->OnSuccessRename = note("renamed");
        FOp->OnSuccessDelete = note("deleted");
        FOp->OnFailCopy = note("copy failed");
        FOp->OnFailMove = note("move failed");
        FOp->OnFailRename = note("rename failed");
        FOp->OnFailDelete = note("delete failed");
        FOp->OnDone = note("done");
        FSource = Dir("source");
        // Only a name so far. The folder does not exist until an operation creates it or a test
        // calls Dir("target").
        FTarget = FScratch.File("target");
        Write("source/a.txt", "alpha");
        Write("source/b.txt", "beta");
        Write("source/c.dat", "gamma");
    }
    // Runs before the members are destroyed, so the process has left the scratch folder by the
    // time FScratch goes away.
    ~FileOperatorTest() override { SetCurrentDir(FStartDir); }

    // Creates the folder with its parents and returns the full path; one that exists already is
    // left as it is.
    std::string Dir(const std::string& name) {
        fs::create_directories(FScratch.File(name));
        return FScratch.File(name);
    }
    // The folder has to exist: a stream that cannot open its file drops the text without a word.
    void Write(const std::string& name, const std::string& text) { std::ofstream(FScratch.File(name)) << text; }
    // Replaces the whole list, so a second call in a test does not add to the first.
    void Files(const Strings& names) {
        FOp->FilesFrom()->Clear();
        for (const std::string& n : names) FOp->FilesFrom()->Add(n);
    }
    // Answers every confirmation with the button captioned answer, noting its text.
    void Answer(const std::string& answer) {
        // The answer is captured by value because the handler is called long after this function
        // has returned.
        FBackend
            .OnDialog("Confirm",
                      [this, answer](THeadlessDialog& d) {
                          FAsked.push_back(d.Text());
                          d.PressButton(answer);
                      })
            .Repeating();
    }

    TScratchFolder FScratch;
    std::string FStartDir;
    TKELFileOperator* FOp;
    std::string FSource, FTarget;
    Strings FAsked;
};

TEST_F(FileOperatorTest, FlagsMapToTheShellsBitsAndStartAsUndoWithoutMakeFolderQuestions) {
    EXPECT_EQ(FOp->GetFlags(), (TKELFileFlags{opAllowUndo, opNoConfirmMkDir}));
    // 0x240 is 0x40 for undo plus 0x200 for making folders without asking.
    EXPECT_EQ(FOp->FlagWord(), 0x240);
    const std::pair<TKELFileFlag, int> bits[] = {
        {opAllowUndo, 0x40},        {opConfirmMouse, 0x2}, {opFilesOnly, 0x80},      {opMultiDestFiles, 0x1},
        {opNoConfirmation, 0x10},   {opNoConfirmMkDir, 0x200}, {opRenameOnCollision, 0x8}, {opSilent, 0x4},
        {opSimpleProgress, 0x100},  {opWantMappingHandle, 0x20}};
    for (auto [flag, bit] : bits) {
        // Setting replaces the whole set. If the flag of the previous turn were kept, the word
        // would show two bits, for example 0x42 in the second turn.
        FOp->SetFlags(TKELFileFlags{flag});
        EXPECT_EQ(FOp->FlagWord(), bit) << int(flag);
        EXPECT_EQ(FOp->GetFlags(), TKELFileFlags{flag});
    }
    FOp->SetFlags({});
    EXPECT_EQ(FOp->FlagWord(), 0);
}

TEST_F(FileOperatorTest, AnEmptyDestinationIsReportedAndFailsEvenForADelete) {
    Strings texts;
    FBackend.OnDialog("TMessageForm", [&](THeadlessDialog& d) {
        texts.push_back(d.Text());
        d.PressButton("OK");
    });
    // No destination is set in this test. It is checked for a delete too, before any file is
    // touched, and the failure event is the one that belongs to the operation.
    FOp->SetOperation(TKELFileFunction::DeleteFile);
    FOp->SetDirFrom(FSource);
    Files({"a.txt"});
    EXPECT_FALSE(FOp->Execute());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("Directory Information is invalid"), std::string::npos) << texts[0];
    EXPECT_EQ(FLog, (Strings{"delete failed", "done"}));
    EXPECT_TRUE(FileExists(FSource + "/a.txt"));
}

TEST_F(FileOperatorTest, ARelativeSourceFolderIsResolvedOnceAndBecomesTheCurrentDirectory) {
    // The relative name "source" has a meaning only from a known directory, so the test first goes
    // to the scratch folder.
    ASSERT_TRUE(SetCurrentDir(FScratch.Path().string()));
    FOp->SetDirFrom("source");
    FOp->SetDirTo(FTarget);
    FOp->SetFlags({opSilent});
    Files({"a.txt", "b.txt"});
    EXPECT_TRUE(FOp->Execute());
    // The property gains a trailing slash but stays relative; the absolute folder shows up in the
    // source list and the current directory.
    EXPECT_EQ(FOp->DirFrom(), "source/");
    EXPECT_EQ(GetCurrentDir(), FSource);
    // Each name ends with a NUL and one more NUL closes the list, the layout the Windows shell
    // uses for several files. The NULs are added as characters, since one inside a string literal
    // would end it.
    EXPECT_EQ(FOp->SourceList(), FSource + "/a.txt" + '\0' + FSource + "/b.txt" + '\0' + '\0');
    EXPECT_EQ(ReadAll(FTarget + "/a.txt"), "alpha");
    EXPECT_EQ(ReadAll(FTarget + "/b.txt"), "beta");
    // A second run from inside the folder still names the same files, not source/source/...
    FOp->SetDirTo(FScratch.File("second"));
    EXPECT_TRUE(FOp->Execute());
    EXPECT_TRUE(FileExists(FScratch.File("second/a.txt")));
    EXPECT_EQ(FLog, (Strings{"copied", "done", "copied", "done"}));
}

TEST_F(FileOperatorTest, WildcardsAreExpandedHereAndOddNamesStayNames) {
    // In a shell this name would run two commands, and the first would create a file called
    // "pwned".
    Write("source/$(touch pwned) `id`.txt", "odd");
    FOp->SetDirFrom(FSource);
    FOp->SetDirTo(FTarget);
    FOp->SetFlags({opSilent});
    Files({"*.txt"});
    EXPECT_TRUE(FOp->Execute());
    Strings copied;
    for (const auto& e : fs::directory_iterator(FTarget)) copied.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared. "$" comes before the letters, and c.dat is absent because it does not match the
    // pattern.
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (Strings{"$(touch pwned) `id`.txt", "a.txt", "b.txt"}));
    EXPECT_FALSE(FileExists(FSource + "/pwned"));
    // Both likely working directories are searched for the file such a command would have left.
    EXPECT_FALSE(FileExists(FScratch.File("pwned")));
}

TEST_F(FileOperatorTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    Dir("target");
    Write("target/a.txt", "old alpha");
    Write("target/b.txt", "old beta");
    FOp->SetDirFrom(FSource);
    FOp->SetDirTo(FTarget);
    FOp->SetFlags({opSilent});
    Files({"a.txt", "b.txt"});
    // Silent, without the no-confirmation flag: nothing is replaced.
    EXPECT_TRUE(FOp->Execute());
    // Execute still returned true: files skipped because they exist do not count as a failure.
    EXPECT_EQ(ReadAll(FTarget + "/a.txt"), "old alpha");

    FOp->SetFlags({});
    Answer("No");
    EXPECT_TRUE(FOp->Execute());
    // One question for each file that is in the way.
    EXPECT_EQ(FAsked.size(), 2u);
    EXPECT_NE(FAsked[0].find("already contains an item named \"a.txt\""), std::string::npos) << FAsked[0];
    EXPECT_EQ(ReadAll(FTarget + "/b.txt"), "old beta");

    // Now replacing is allowed without a question, so the new text gets through.
    FOp->SetFlags({opNoConfirmation, opSilent});
    EXPECT_TRUE(FOp->Execute());
    EXPECT_EQ(ReadAll(FTarget + "/a.txt"), "alpha");

    // The target holds a.txt from the run before, so this copy becomes "Copy of a.txt". That name
    // is taken in the next run, which then uses "Copy (2) of a.txt".
    FOp->SetFlags({opRenameOnCollision, opSilent});
    EXPECT_TRUE(FOp->Execute());
    EXPECT_EQ(ReadAll(FTarget + "/Copy of a.txt"), "alpha");
    EXPECT_TRUE(FOp->Execute());
    EXPECT_EQ(ReadAll(FTarget + "/Copy (2) of a.txt"), "alpha");
}

TEST_F(FileOperatorTest, CancellingAConfirmationFailsTheCopy) {
    Dir("target");
    Write("target/a.txt", "old alpha");
    FOp->SetDirFrom(FSource);
    FOp->SetDirTo(FTarget);
    FOp->SetFlags({});
    Files({"a.txt", "b.txt"});
    Answer("Cancel");
    EXPECT_FALSE(FOp->Execute());
    EXPECT_EQ(ReadAll(FTarget + "/a.txt"), "old alpha");
    // Unlike No, which skips one file, Cancel ends the run: b.txt is not copied although nothing
    // is in its way.
    EXPECT_FALSE(FileExists(FTarget + "/b.txt"));
    EXPECT_EQ(FLog, (Strings{"copy failed", "done"}));
}

TEST_F(FileOperatorTest, CancelInTheProgressWindowStopsAfterTheItemAtHand) {
    FOp->SetDirFrom(FSource);
    FOp->SetDirTo(FTarget);
    // Without opSilent the progress window appears, and without a question about the missing
    // target folder the mouse clicks below are not spent on another dialog.
    FOp->SetFlags({opNoConfirmMkDir});
    Files({"a.txt", "b.txt", "c.dat"});
    // The user clicks Cancel: the window is centred on the screen.
    TRect screen{};
    GetWindowRect(GetDesktopWindow(), &screen);
    // Given relative to the window's client area, so the frame has to be added to get a place on
    // the screen.
    const TRect cancel = TFileOperationProgress::kCancelBounds;
    // Client origin of a dialog frame: its border and caption.
    TForm probe(FApp.get());
    // The probe has to have the same border style and client size as the progress window, since
    // the frame is measured from it.
    probe.SetBorderStyle(bsDialog);
    probe.SetClientWidth(TFileOperationProgress::kWidth);
    probe.SetClientHeight(TFileOperationProgress::kHeight);
    const int left = (screen.Width() - probe.Width()) / 2 + (probe.Width() - probe.ClientWidth()) / 2;
    // The difference in height is caption plus two borders. Taking off one border, half of the
    // difference in width, leaves the distance from the window's top to its client area. If the
    // frame added 8 in width and 30 in height, the client area would start 4 from the left and 26
    // from the top.
    const int top = (screen.Height() - probe.Height()) / 2 + (probe.Height() - probe.ClientHeight()) -
                    (probe.Width() - probe.ClientWidth()) / 2;
    const TPoint at{left + cancel.Left + 10, top + cancel.Top + 10};
    // The click is injected before Execute, which blocks the test until it is finished. The events
    // wait and are handled once the window is up.
    InjectMouseMove(at.x, at.y);
    InjectMouseDown(TInputButton::Left, at.x, at.y);
    InjectMouseUp(TInputButton::Left, at.x, at.y);
    EXPECT_FALSE(FOp->Execute());
    EXPECT_EQ(FLog, (Strings{"copy failed", "done"}));
    // How many files were copied before the click is left open; what counts is that the last one
    // was not reached.
    EXPECT_FALSE(FileExists(FTarget + "/c.dat")) << "stopped before the last file";
}

TEST_F(FileOperatorTest, MoveAndRenameNeverReplaceWithoutAsking) {
    FOp->SetDirFrom(FSource);
    FOp->SetDirTo(FTarget);
    // The target folder does not exist yet, and opNoConfirmMkDir lets it be created without a
    // question.
    FOp->SetFlags({opSilent, opNoConfirmMkDir});
    FOp->SetOperation(TKELFileFunction::MoveFile);
    Files({"c.dat"});
    EXPECT_TRUE(FOp->Execute());
    EXPECT_EQ(ReadAll(FTarget + "/c.dat"), "gamma");
    EXPECT_FALSE(FileExists(FSource + "/c.dat"));

    // Renaming a.txt to b.txt, which exists: the user is asked and says No.
    FOp->SetOperation(TKELFileFunction::RenameFile);
    FOp->SetFlags({});
    // For a rename the destination is the full new name of the file, not a folder.
    FOp->SetDirTo(FSource + "/b.txt");
    Files({"a.txt"});
    Answer("No");
    // Here No makes the run fail, whereas a copy that skips files for the same answer succeeds.
    EXPECT_FALSE(FOp->Execute());
    EXPECT_EQ(ReadAll(FSource + "/b.txt"), "beta");
    EXPECT_EQ(ReadAll(FSource + "/a.txt"), "alpha");
    FOp->SetDirTo(FSource + "/renamed.txt");
    EXPECT_TRUE(FOp->Execute());
    EXPECT_EQ(ReadAll(FSource + "/renamed.txt"), "alpha");
    // Still one question: renamed.txt was free, so the second rename asked nothing.
    EXPECT_EQ(FAsked.size(), 1u);
    EXPECT_EQ(FLog, (Strings{"moved", "done", "rename failed", "done", "renamed", "done"}));
}

TEST_F(FileOperatorTest, DeletingWithUndoPutsTheFileInTheTrashAsTrashToolsReadIt) {
    // The flags stay as the component sets them at the start. They include opAllowUndo, which
    // sends the file to the trash.
    FOp->SetOperation(TKELFileFunction::DeleteFile);
    FOp->SetDirFrom(FSource);
    FOp->SetDirTo(FTarget);  // needed, though a delete has no destination
    Files({"a.txt"});
    Answer("Yes");
    EXPECT_TRUE(FOp->Execute());
    ASSERT_EQ(FAsked.size(), 1u);
    EXPECT_NE(FAsked[0].find("move \"a.txt\" to the Trash"), std::string::npos) << FAsked[0];
    EXPECT_FALSE(FileExists(FSource + "/a.txt"));
    const std::string trash = FScratch.File("data/Trash");
    EXPECT_EQ(ReadAll(trash + "/files/a.txt"), "alpha");
    const std::string info = ReadAll(trash + "/info/a.txt.trashinfo");
    // The text is compared up to "DeletionDate=", because the time after it differs with every
    // run.
    EXPECT_NE(info.find("[Trash Info]\nPath=" + FSource + "/a.txt\nDeletionDate="), std::string::npos) << info;
    // A second a.txt gets a name of its own in the trash.
    Write("source/a.txt", "alpha again");
    EXPECT_TRUE(FOp->Execute());
    // The new name gets a number at its end, so the first deleted file is not overwritten.
    EXPECT_EQ(ReadAll(trash + "/files/a.txt.2"), "alpha again");

    // A trash client lists both under their original path.
    const std::string listing = FScratch.File("listing.txt");
    // The argument after the script becomes $0 in it, so the path reaches the shell as data and
    // needs no quoting. Error output goes to the same file, which is shown if the command fails.
    std::vector<std::string> argv{"/bin/sh", "-c", "trash-list > \"$0\" 2>&1", listing};
    // Runs only where this tool is installed; elsewhere the checks above have to do.
    if (access("/usr/bin/trash-list", X_OK) == 0) {
        EXPECT_EQ(WaitForProcess(SpawnArgv(argv)), 0) << ReadAll(listing);
        const std::string listed = ReadAll(listing);
        EXPECT_NE(listed.find(FSource + "/a.txt"), std::string::npos) << listed;
    }
}

TEST_F(FileOperatorTest, ARefusingTrashDeletesForGoodOnlyWhenTheUserSaysSo) {
    // Declared before its scope, so it is still alive when the scope ends.
    RefusingTrash refusing;
    TTrashServiceScope scope(refusing);
    FOp->SetOperation(TKELFileFunction::DeleteFile);
    FOp->SetDirFrom(FSource);
    FOp->SetDirTo(FTarget);
    Files({"a.txt"});
    // No questions allowed: it fails and the file stays.
    FOp->SetFlags({opAllowUndo, opNoConfirmation, opSilent});
    // With questions forbidden the operator may not decide on a permanent delete by itself, so the
    // run fails.
    EXPECT_FALSE(FOp->Execute());
    EXPECT_TRUE(FileExists(FSource + "/a.txt"));
    // Asked, first to delete, then whether to delete for good: No keeps it.
    FOp->SetFlags({opAllowUndo});
    // Counts the questions over both runs. Odd ones ask whether to delete and get Yes; even ones
    // ask whether to delete for good and get forGood. The handler holds both variables by
    // reference, so changing forGood later changes its answer.
    int asked = 0;
    std::string forGood = "No";
    FBackend
        .OnDialog("Confirm",
                  [&](THeadlessDialog& d) {
                      FAsked.push_back(d.Text());
                      d.PressButton(++asked % 2 == 1 ? std::string("Yes") : forGood);
                  })
        .Repeating();
    // Keeping the file at the user's wish counts as success.
    EXPECT_TRUE(FOp->Execute());
    EXPECT_TRUE(FileExists(FSource + "/a.txt"));
    ASSERT_EQ(FAsked.size(), 2u);
    EXPECT_NE(FAsked[1].find("cannot be moved to the Trash (no trash on this volume)"), std::string::npos) << FAsked[1];
    // Yes both times: gone for good.
    forGood = "Yes";
    EXPECT_TRUE(FOp->Execute());
    EXPECT_FALSE(FileExists(FSource + "/a.txt"));
    EXPECT_EQ(FAsked.size(), 4u);
}

TEST_F(FileOperatorTest, APlainDeleteIsPermanentAndEmptyLinesNeverNameTheFolder) {
    FOp->SetOperation(TKELFileFunction::DeleteFile);
    FOp->SetDirFrom(FSource);
    FOp->SetDirTo(FTarget);
    // Without opAllowUndo the trash is not used, and the check below expects that its folder was
    // not even created.
    FOp->SetFlags({opNoConfirmation, opSilent});
    // Joined to the source folder, an empty line would name the folder itself and the delete would
    // take everything in it. Such lines are passed over.
    Files({"", "b.txt", ""});
    EXPECT_TRUE(FOp->Execute());
    EXPECT_FALSE(FileExists(FSource + "/b.txt"));
    EXPECT_TRUE(DirectoryExists(FSource));
    EXPECT_TRUE(FileExists(FSource + "/a.txt"));
    EXPECT_FALSE(DirectoryExists(FScratch.File("data/Trash/files")));
    Files({""});
    // Once the empty line is dropped nothing is left to do, and that is a failure, not an empty
    // success.
    EXPECT_FALSE(FOp->Execute()) << "no file named";
    EXPECT_TRUE(DirectoryExists(FSource));
}

TEST_F(FileOperatorTest, ASecondRunCannotStartWhileOneWaitsForTheUser) {
    Dir("target");
    Write("target/a.txt", "old");
    FOp->SetDirFrom(FSource);
    FOp->SetDirTo(FTarget);
    FOp->SetFlags({});
    Files({"a.txt"});
    // Starts as true, so false at the end shows both that the handler ran and that the nested call
    // was turned down.
    bool inner = true;
    FBackend.OnDialog("Confirm", [&](THeadlessDialog& d) {
        // Called while the outer Execute is still waiting for the answer to this very dialog.
        inner = FOp->Execute();
        d.PressButton("Yes");
    });
    EXPECT_TRUE(FOp->Execute());
    EXPECT_FALSE(inner);
    // The refused call did not disturb the first one, which went on to replace the file.
    EXPECT_EQ(ReadAll(FTarget + "/a.txt"), "alpha");
}

TEST_F(FileOperatorTest, FormFileRoundTrip) {
    // The fixture's handlers are lambdas, not methods that a form file could name, so they are
    // removed before writing.
    FOp->OnSuccessCopy = FOp->OnSuccessMove = FOp->OnSuccessRename = FOp->OnSuccessDelete = nullptr;
    FOp->OnFailCopy = FOp->OnFailMove = FOp->OnFailRename = FOp->OnFailDelete = FOp->OnDone = nullptr;
    FOp->SetDirFrom("/data/in");
    FOp->SetDirTo("/data/out");
    FOp->SetOperation(TKELFileFunction::MoveFile);
    FOp->SetFlags({opSilent, opFilesOnly});
    Files({"one.txt", "two words.txt"});
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Operation = MoveFile"), std::string::npos) << text;
    // The flags are written in an order of their own, not in the order they were given above.
    EXPECT_NE(text.find("Flags = [opFilesOnly, opSilent]"), std::string::npos) << text;
    // Frees the form's name before a second form with the same name is read.
    FForm->SetName("Original");
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    auto* copy = dynamic_cast<TKELFileOperator*>(read->FindComponent("Operator1"));
    ASSERT_TRUE(copy);
    // 0x4 for silent and 0x80 for files only, together 0x84.
    EXPECT_EQ(copy->FlagWord(), FOF_SILENT | FOF_FILESONLY);
    EXPECT_EQ(copy->FilesFrom()->Count(), 2);
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin
