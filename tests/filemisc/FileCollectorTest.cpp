/*
 * Runs the file collector over a small tree of real files in a scratch folder. Each run sets the
 * start folder and the mask, calls Execute and then reads LocatedObjects, which holds the result
 * of the latest run. The tests pin down the order of the results, what Execute answers, how the
 * start folder is completed, that links to folders are not followed, and that a handler cannot
 * start a run within a run. The last one also sends the list through a form file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/KELTFileCollector.h"
#include "host/core/FileUtils.h"
#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class FileCollectorTest : public VclTest {
protected:
    FileCollectorTest() {
        // The root ends in a separator, so the tests can append relative names to it directly.
        FRoot = FScratch.Path().string() + "/";
        // "A.TXT" and "a.txt" are two files only where the file system tells case apart; the
        // expected lists depend on that.
        for (const char* name : {"b.txt", "A.TXT", "a.txt", "notes.md", "sub/z.txt", "sub/deeper/y.txt",
                                 "Other/x.TXT", "only/in/sub/w.txt"})
            Make(name);
        fs::create_directories(FRoot + "empty");
    }
    void Make(const std::string& name) {
        // An output stream creates the file but not its folders, so these have to be there first.
        fs::create_directories(fs::path(FRoot + name).parent_path());
        std::ofstream(FRoot + name) << name;
    }
    Strings Located() const {
        Strings out;
        for (int i = 0; i < FCollector.LocatedObjects()->Count(); ++i) out.push_back((*FCollector.LocatedObjects())[i]);
        return out;
    }
    TScratchFolder FScratch;
    std::string FRoot;
    TKELFileCollector FCollector{nullptr};
};

TEST_F(FileCollectorTest, FilesComeDepthFirstEachFolderSortedWithoutRegardToCaseAndCaseTwinsBothKept) {
    Strings found;
    int folders = 0;
    FCollector.OnFileFound = [&](TObject*, const std::string& name) { found.push_back(name); };
    FCollector.OnDirectoryFound = [&](TObject*) { ++folders; };
    FCollector.SetInitialDirectory(FRoot);
    FCollector.SetFileMask("*.txt");
    EXPECT_TRUE(FCollector.Execute());
    // A folder's own files come before its subfolders, so sub/z.txt stands before
    // sub/deeper/y.txt. Without regard to case "only" sorts before "Other", and the mask takes
    // .TXT as well as .txt.
    const Strings expected{FRoot + "A.TXT",        FRoot + "a.txt",           FRoot + "b.txt",
                           FRoot + "only/in/sub/w.txt", FRoot + "Other/x.TXT", FRoot + "sub/z.txt",
                           FRoot + "sub/deeper/y.txt"};
    EXPECT_EQ(Located(), expected);
    EXPECT_EQ(found, expected);
    // The root, empty, only, only/in, only/in/sub, Other, sub, sub/deeper.
    EXPECT_EQ(folders, 8);
    // A second run starts afresh.
    FCollector.SetFileMask("*.md");
    EXPECT_TRUE(FCollector.Execute());
    EXPECT_EQ(Located(), (Strings{FRoot + "notes.md"}));
    FCollector.SetFileMask("");
    // An empty mask is refused, and the matches of the run before are cleared all the same.
    EXPECT_FALSE(FCollector.Execute());
    EXPECT_TRUE(Located().empty());
}

TEST_F(FileCollectorTest, MatchesOnlyInSubfoldersFillTheListButAnswerFalse) {
    FCollector.SetInitialDirectory(FRoot + "only");
    FCollector.SetFileMask("*.*");
    // The folder "only" has no file of its own. The answer tells of the start folder alone, so it
    // is false although the list has an entry.
    EXPECT_FALSE(FCollector.Execute());
    EXPECT_EQ(Located(), (Strings{FRoot + "only/in/sub/w.txt"}));
}

TEST_F(FileCollectorTest, TheStartFolderEndsInOneSeparatorAndDefaultsToTheCurrentOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"/", "/"}, {FRoot + "sub", FRoot + "sub/"}, {FRoot + "sub/", FRoot + "sub/"}};
    // No file needs to match here, as only the start folder that Execute leaves behind is checked.
    FCollector.SetFileMask("nothing-matches");
    for (const auto& [given, kept] : cases) {
        if (given == "/") continue;  // walking the whole machine is not a test's business
        FCollector.SetInitialDirectory(given);
        FCollector.Execute();
        EXPECT_EQ(FCollector.InitialDirectory(), kept);
    }
    const std::string here = GetCurrentDir();
    // The current folder belongs to the whole process, so it is put back below. Only EXPECT checks
    // may stand in between, because a failing ASSERT would leave the test before that.
    ASSERT_TRUE(SetCurrentDir(FRoot + "sub"));
    FCollector.SetInitialDirectory("");
    FCollector.SetFileMask("*.txt");
    EXPECT_TRUE(FCollector.Execute());
    SetCurrentDir(here);
    EXPECT_EQ(FCollector.InitialDirectory(), FRoot + "sub/");
    EXPECT_EQ(Located(), (Strings{FRoot + "sub/z.txt", FRoot + "sub/deeper/y.txt"}));
}

TEST_F(FileCollectorTest, ALinkedFolderIsNotEnteredSoALoopEnds) {
    // Following this link would lead from the root to sub and back to the root without end. The
    // link to a single file, made next, is still listed.
    fs::create_directory_symlink(FRoot, FRoot + "sub/back-to-root");
    fs::create_symlink(FRoot + "b.txt", FRoot + "sub/link.txt");
    FCollector.SetInitialDirectory(FRoot + "sub");
    FCollector.SetFileMask("*.txt");
    FCollector.Execute();
    EXPECT_EQ(Located(), (Strings{FRoot + "sub/link.txt", FRoot + "sub/z.txt", FRoot + "sub/deeper/y.txt"}));
}

TEST_F(FileCollectorTest, AHandlerCannotStartASecondRunAndTheListGoesIntoFormFiles) {
    // Starts as true, so the check below fails if the handler was never called.
    bool inner = true;
    FCollector.OnFileFound = [&](TObject*, const std::string&) { inner = FCollector.Execute(); };
    FCollector.SetInitialDirectory(FRoot + "sub");
    FCollector.SetFileMask("z.txt");
    EXPECT_TRUE(FCollector.Execute());
    EXPECT_FALSE(inner);
    EXPECT_EQ(Located(), (Strings{FRoot + "sub/z.txt"}));

    auto* form = new TForm(FApp.get());
    form->SetName("Form1");
    auto* collector = new TKELFileCollector(form);
    collector->SetName("Collector1");
    collector->SetInitialDirectory(FRoot + "sub");
    collector->SetFileMask("*.txt");
    // Fills the list before the form is written, so that the text has strings to carry.
    collector->Execute();
    const std::string text = WriteComponentText(*form);
    EXPECT_NE(text.find("LocatedObjects.Strings = ("), std::string::npos) << text;
    form->SetName("Original");
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    auto* copy = dynamic_cast<TKELFileCollector*>(read->FindComponent("Collector1"));
    ASSERT_TRUE(copy);
    // The copy has not run Execute, so its two entries, z.txt and deeper/y.txt, can only have come
    // from the text.
    EXPECT_EQ(copy->LocatedObjects()->Count(), 2);
    EXPECT_EQ(copy->FileMask(), "*.txt");
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin
