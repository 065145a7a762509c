// The file dialogs answered by headless scripts over real files and folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/FormFiles.h"
#include "host/gdi/Bitmap.h"
#include "host/system/Sound.h"
#include "host/vcl/Vcl.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/FontHome.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin {
namespace {

namespace fs = std::filesystem;
using testing::Rgb;

// Fixture for running the dialogs against a small folder tree. A test registers a script under the
// dialog's caption or class name and then calls Execute, which runs the script while the dialog is
// open. Scripts store what they see in locals of the test, and most checks come after Execute has
// returned.
class FileDialogsTest : public testing::VclTest {
protected:
    TSoundRecorder FSounds;  // the messages beep
    // Declared after FSounds because it takes a reference to it, and members are built in the
    // order of declaration.
    TSoundServiceScope FSoundScope{FSounds};
    testing::TScratchFolder FScratch;
    // Bound to the path held by FScratch, so FScratch has to be declared first.
    const fs::path& FDir = FScratch.Path();
    // Read when the fixture is built, before a dialog can move the process to another folder.
    fs::path FStartDir = fs::current_path();

    void SetUp() override {
        // The folders come first, because opening an output stream does not create the folders in
        // its path.
        fs::create_directories(FDir / "alpha");
        fs::create_directories(FDir / "Zeta");
        // This folder and .hidden.txt are there to be left out of the lists. The other names mix
        // upper and lower case to show the sorting and the matching of masks.
        fs::create_directories(FDir / ".git");
        for (const char* name : {"b.txt", "A.TXT", "c.md", ".hidden.txt", "alpha/inner.txt", "alpha/other.md"})
            std::ofstream(FDir / name) << name;
    }
    void TearDown() override {
        // The current folder belongs to the whole process, so it is put back for the tests that
        // follow.
        VclTest::TearDown();
        fs::current_path(FStartDir);
    }
    static TFileDialogForm* Form(THeadlessDialog& d) { return As<TFileDialogForm>(d.Form()); }
    // Clicks the list row showing name, as a user does.
    static void ClickRow(THeadlessDialog& d, const std::string& name, TShiftState shift = {}) {
        // The position of the name in ListedNames is used as the row in the file list, so the two
        // must keep the same order.
        TFileDialogForm* f = Form(d);
        const std::vector<std::string> names = f->ListedNames();
        const auto it = std::find(names.begin(), names.end(), name);
        // This ends only the helper when the name is missing; the calling script goes on with its
        // next step.
        ASSERT_NE(it, names.end()) << name;
        const TRect r = f->FileList()->ItemRect(int(it - names.begin()));
        const TMouseTarget at{f->FileList(), r.Left + 30, (r.Top + r.Bottom) / 2};
        // Ctrl is held just around the click and released again, so that later clicks and keys are
        // plain ones.
        if (shift.Contains(ssCtrl)) InjectKeyDown(VK_CONTROL);
        d.Backend().Click(at);
        if (shift.Contains(ssCtrl)) InjectKeyUp(VK_CONTROL);
    }
    static void DoubleClickRow(THeadlessDialog& d, const std::string& name) {
        TFileDialogForm* f = Form(d);
        // The row is worked out before the double click, which may enter a folder and replace the
        // list.
        const std::vector<std::string> names = f->ListedNames();
        const int i = int(std::find(names.begin(), names.end(), name) - names.begin());
        const TRect r = f->FileList()->ItemRect(i);
        d.Backend().DoubleClick({f->FileList(), r.Left + 30, (r.Top + r.Bottom) / 2});
    }
    // Gives the full path in the scratch folder, the form in which FileName and Files return a
    // chosen file.
    std::string At(const char* name) const { return (FDir / name).string(); }
};

TEST_F(FileDialogsTest, ListsFoldersFirstLeavesOutDotFilesAndFollowsTheFileType) {
    TOpenDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    // The bar at the end adds no fourth type; the combo is expected to show three.
    dialog.SetFilter("Text files (*.txt)|*.txt|Markdown|*.md|All files|*|");
    dialog.SetFileName("");
    std::vector<std::string> events;
    dialog.OnShow = [&](TObject*) { events.push_back("show"); };
    dialog.OnClose = [&](TObject*) { events.push_back("close"); };
    std::vector<std::string> firstList, typeItems, mdList, allList;
    // The script must be registered before Execute, which does not return until the dialog has
    // closed.
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        TFileDialogForm* f = Form(d);
        firstList = f->ListedNames();
        for (int i = 0; i < f->FilterCombo()->Items()->Count(); ++i) typeItems.push_back(f->FilterCombo()->Items()->Get(i));
        f->FilterCombo()->SetFocus();
        d.Keys("Down");  // the next type, chosen by the user
        mdList = f->ListedNames();
        d.Keys("Down");
        allList = f->ListedNames();
        d.PressButton("Cancel");
    });
    EXPECT_FALSE(dialog.Execute());
    // Folders come before files, and within each group case is ignored: alpha before Zeta, A.TXT
    // before b.txt. The mask *.txt also takes A.TXT, while folders are listed whatever the mask.
    EXPECT_EQ(firstList, (std::vector<std::string>{"alpha", "Zeta", "A.TXT", "b.txt"}));
    EXPECT_EQ(typeItems, (std::vector<std::string>{"Text files (*.txt)", "Markdown", "All files"}));
    EXPECT_EQ(mdList, (std::vector<std::string>{"alpha", "Zeta", "c.md"}));
    // Even the mask * does not bring in .hidden.txt or .git.
    EXPECT_EQ(allList, (std::vector<std::string>{"alpha", "Zeta", "A.TXT", "b.txt", "c.md"}));
    EXPECT_EQ(events, (std::vector<std::string>{"show", "close"}));
    // Cancel leaves the dialog's choice as it was.
    EXPECT_EQ(dialog.FileName(), "");
    // The script had moved on to the third type. The index counts from 1, so 1 is the first type
    // again.
    EXPECT_EQ(dialog.FilterIndex(), 1);
    EXPECT_EQ(dialog.Files()->Count(), 0);
}

TEST_F(FileDialogsTest, OpensATypedNameWithReturnAndMovesTheCurrentFolderThere) {
    TOpenDialog dialog(nullptr);
    dialog.SetFileName(At("c.md"));  // a name with a folder: the dialog starts there
    dialog.SetFilter("Text|*.txt|Markdown|*.md");
    dialog.SetFilterIndex(2);
    std::string startEdit;
    // This script is found by the class name of the form instead of its caption.
    FBackend.OnDialog("TFileDialogForm", [&](THeadlessDialog& d) {
        startEdit = Form(d)->FileNameEdit()->Text();
        // TypeInto adds to the text already there, so the starting name has to be cleared first.
        Form(d)->FileNameEdit()->SetText("");
        d.TypeInto("FileNameEdit", "b.txt");
        d.Keys("Enter");
    });
    ASSERT_TRUE(dialog.Execute());
    // The folder part of the given name went into the starting folder; the edit shows only the
    // file's own name.
    EXPECT_EQ(startEdit, "c.md");
    // The Markdown type is active, yet b.txt is accepted: the type narrows the list, not what may
    // be typed.
    EXPECT_EQ(dialog.FileName(), At("b.txt"));
    EXPECT_EQ(dialog.Files()->Count(), 1);
    EXPECT_EQ(dialog.Files()->Get(0), At("b.txt"));
    EXPECT_EQ(dialog.FilterIndex(), 2);
    EXPECT_EQ(fs::current_path(), FDir);

    // With ofNoChangeDir the process keeps its folder.
    fs::current_path(FStartDir);
    dialog.SetOptions(dialog.Options() + ofNoChangeDir);
    // The button is named here with its accelerator mark, elsewhere without it.
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) { d.PressButton("&Open"); });
    ASSERT_TRUE(dialog.Execute());  // the edit starts with the last name
    EXPECT_EQ(dialog.FileName(), At("b.txt"));
    EXPECT_EQ(fs::current_path(), FStartDir);
}

TEST_F(FileDialogsTest, OpensAFileClickedInTheListOrChosenInAFolderEnteredByDoubleClick) {
    TOpenDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    std::string afterClick;
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        ClickRow(d, "A.TXT");
        afterClick = Form(d)->FileNameEdit()->Text();
        d.PressButton("Open");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(afterClick, "A.TXT");
    // The click only filled in the edit; pressing the button is what confirms the name.
    EXPECT_EQ(dialog.FileName(), At("A.TXT"));

    std::vector<std::string> inside, lookIn, afterUp;
    std::string lookInFolder, upFolder, editInside;
    int selectedInside = 0;
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        TFileDialogForm* f = Form(d);
        // The previous choice, A.TXT, is cleared so that the edit is empty before the folder is
        // entered.
        f->FileNameEdit()->SetText("");
        DoubleClickRow(d, "alpha");
        inside = f->ListedNames();
        editInside = f->FileNameEdit()->Text();
        selectedInside = f->FileList()->ItemIndex();
        // The entries run from the root down to the current folder, which is the last one. That is
        // why one step up in the combo selects the parent.
        for (int i = 0; i < f->LookInCombo()->Items()->Count(); ++i) lookIn.push_back(f->LookInCombo()->Items()->Get(i));
        f->LookInCombo()->SetFocus();
        d.Keys("Up");  // the folder above, chosen in "Look in"
        afterUp = f->ListedNames();
        lookInFolder = f->Folder().string();
        // The folder is entered again, so that the button is tried from the same place as the
        // combo.
        DoubleClickRow(d, "alpha");
        d.PressButton("Up one level");
        upFolder = f->Folder().string();
        DoubleClickRow(d, "alpha");
        DoubleClickRow(d, "inner.txt");  // a double click on a file confirms it
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(inside, (std::vector<std::string>{"inner.txt", "other.md"}));
    EXPECT_EQ(editInside, "");  // nothing chosen in the folder just entered
    EXPECT_EQ(selectedInside, -1);
    // Stops the test before size() - 2 is used as an index; the type is unsigned, so a shorter
    // list would wrap to a huge number.
    ASSERT_GE(lookIn.size(), 2u);
    EXPECT_EQ(lookIn.front(), "/");
    EXPECT_EQ(lookIn.back(), (FDir / "alpha").string());
    EXPECT_EQ(lookIn[lookIn.size() - 2], FDir.string());
    // The scratch folder's own list is back, with its first folder on top.
    EXPECT_EQ(afterUp.front(), "alpha");
    EXPECT_EQ(lookInFolder, FDir.string());
    EXPECT_EQ(upFolder, FDir.string());
    EXPECT_EQ(dialog.FileName(), (FDir / "alpha" / "inner.txt").string());
}

TEST_F(FileDialogsTest, TypedFolderPathsNavigateMasksFilterAndAFullPathConfirms) {
    TOpenDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    dialog.SetFilter("Text|*.txt");
    std::vector<std::string> inFolder, masked, maskedElsewhere;
    std::string editAfterFolder;
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        TFileDialogForm* f = Form(d);
        // Enter on a folder or a mask changes the list and keeps the dialog open; Enter on a file
        // name confirms it. This script goes through the first two before it ends with the third.
        d.TypeInto("FileNameEdit", (FDir / "alpha").string() + "/");
        d.Keys("Enter");
        inFolder = f->ListedNames();
        editAfterFolder = f->FileNameEdit()->Text();
        // No clearing is needed here, as entering the folder has emptied the edit.
        d.TypeInto("FileNameEdit", "*.md");
        d.Keys("Enter");
        masked = f->ListedNames();
        f->FileNameEdit()->SetText("");
        // A folder and masks in one text: the dialog goes up to the scratch folder and applies
        // both masks there.
        d.TypeInto("FileNameEdit", "../*.md;*.TXT");
        d.Keys("Enter");
        maskedElsewhere = f->ListedNames();
        f->FileNameEdit()->SetText("");
        d.TypeInto("FileNameEdit", (FDir / "alpha" / "other.md").string());
        d.Keys("Enter");
    });
    ASSERT_TRUE(dialog.Execute());
    // The file type is still in force after moving, so other.md is left out.
    EXPECT_EQ(inFolder, (std::vector<std::string>{"inner.txt"}));
    EXPECT_EQ(editAfterFolder, "");
    // The typed mask replaces the file type's mask, although the only type is *.txt.
    EXPECT_EQ(masked, (std::vector<std::string>{"other.md"}));
    // The mask *.TXT also finds b.txt, and the folders stay in the list.
    EXPECT_EQ(maskedElsewhere, (std::vector<std::string>{"alpha", "Zeta", "A.TXT", "b.txt", "c.md"}));
    EXPECT_EQ(dialog.FileName(), (FDir / "alpha" / "other.md").string());
}

TEST_F(FileDialogsTest, MultiSelectReturnsEveryChosenFile) {
    TOpenDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    // This replaces the whole set of options, so only the two named here are on.
    dialog.SetOptions(TOpenOptions{ofHideReadOnly, ofAllowMultiSelect});
    std::string edit;
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        ClickRow(d, "A.TXT");
        // Ctrl adds the row to the selection; a plain click would leave c.md as the only choice.
        ClickRow(d, "c.md", TShiftState{ssCtrl});
        edit = Form(d)->FileNameEdit()->Text();
        d.PressButton("Open");
    });
    ASSERT_TRUE(dialog.Execute());
    // With several files chosen, each name is put in quotes, with a space between them.
    EXPECT_EQ(edit, "\"A.TXT\" \"c.md\"");
    ASSERT_EQ(dialog.Files()->Count(), 2);
    EXPECT_EQ(dialog.Files()->Get(0), At("A.TXT"));
    EXPECT_EQ(dialog.Files()->Get(1), At("c.md"));
    // FileName holds the first entry of Files.
    EXPECT_EQ(dialog.FileName(), At("A.TXT"));
}

TEST_F(FileDialogsTest, ASizableDialogLaysItsControlsOutAgain) {
    TOpenDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    dialog.SetOptions(TOpenOptions{ofHideReadOnly, ofEnableSizing});
    TFormBorderStyle border = bsNone;
    int listGrowth = 0, listTaller = 0, openRightGap = 0, cancelBottomGap = 0;
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        TFileDialogForm* f = Form(d);
        border = f->BorderStyle();
        // Measured before the form grows, so that the growth can be told from the size it started
        // with.
        const int listW = f->FileList()->Width(), listH = f->FileList()->Height();
        f->SetBounds(f->Left(), f->Top(), f->Width() + 200, f->Height() + 100);
        // Lets the form handle its new size before the controls are measured.
        d.Backend().Pump();
        listGrowth = f->FileList()->Width() - listW;
        listTaller = f->FileList()->Height() - listH;
        openRightGap = f->ClientWidth() - (f->OpenButton()->Left() + f->OpenButton()->Width());
        cancelBottomGap = f->ClientHeight() - (f->CancelButton()->Top() + f->CancelButton()->Height());
        d.PressButton("Cancel");
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(border, bsSizeable);
    // The list takes up the whole growth of the form, 200 across and 100 down, while the buttons
    // keep their distance from the edges.
    EXPECT_EQ(listGrowth, 200);
    EXPECT_EQ(listTaller, 100);
    EXPECT_EQ(openRightGap, 8);
    EXPECT_LT(cancelBottomGap, 12);
}

TEST_F(FileDialogsTest, EventsFollowTheUserAndOnCanCloseMayKeepTheDialogOpen) {
    TOpenDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    dialog.SetFileName("first.txt");
    dialog.SetFilter("Text|*.txt|All|*");
    std::vector<std::string> log;
    // Opening the starting folder does not reach this handler: the log below begins with a
    // selection.
    dialog.OnFolderChange = [&](TObject*) { log.push_back("folder"); };
    // The handlers read the dialog's own properties, so these must follow the user while the
    // dialog is still open.
    dialog.OnSelectionChange = [&](TObject*) { log.push_back("selection " + fs::path(dialog.FileName()).filename().string()); };
    dialog.OnTypeChange = [&](TObject*) { log.push_back("type " + std::to_string(dialog.FilterIndex())); };
    int asked = 0;
    dialog.OnCanClose = [&](TObject*, bool& canClose) {
        log.push_back("can close " + fs::path(dialog.FileName()).filename().string());
        // The first question counts to 1 and is refused, as 1 > 1 is false; the second counts to 2
        // and is allowed.
        canClose = ++asked > 1;
    };
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        ClickRow(d, "b.txt");
        Form(d)->FilterCombo()->SetFocus();
        d.Keys("Down");
        DoubleClickRow(d, "alpha");
        d.PressButton("Up one level");
        // The file c.md can be clicked because the second type, All, was chosen before.
        ClickRow(d, "c.md");
        d.PressButton("Open");  // refused by OnCanClose
        d.PressButton("Open");
    });
    ASSERT_TRUE(dialog.Execute());
    // The first click of the double click selects the folder: a selection, with FileName as it was.
    EXPECT_EQ(log, (std::vector<std::string>{"selection b.txt", "type 2", "selection b.txt", "folder", "folder",
                                             "selection c.md", "can close c.md", "can close c.md"}));
    EXPECT_EQ(dialog.FileName(), At("c.md"));

    // Whatever the handlers saw, Cancel gives the old values back.
    dialog.OnCanClose = nullptr;
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        ClickRow(d, "A.TXT");
        Form(d)->FilterCombo()->SetFocus();
        d.Keys("Up");
        d.PressButton("Cancel");
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), At("c.md"));
    // The script had moved from type 2 to type 1, so the 2 here was restored by Cancel.
    EXPECT_EQ(dialog.FilterIndex(), 2);
    EXPECT_EQ(dialog.Files()->Count(), 1);
}

TEST_F(FileDialogsTest, DefaultExtIsAppendedToANameWithoutOne) {
    TSaveDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    // Given without a dot; the dialog puts one in when it completes the name, so report becomes
    // report.txt.
    dialog.SetDefaultExt("txt");
    std::string caption, button;
    FBackend.OnDialog("Save As", [&](THeadlessDialog& d) {
        caption = d.Caption();
        button = Form(d)->OpenButton()->Caption();
        d.TypeInto("FileNameEdit", "report");
        d.Keys("Enter");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(caption, "Save As");
    EXPECT_EQ(button, "&Save");
    EXPECT_EQ(dialog.FileName(), At("report.txt"));
    // The dialog sets this option as a result: it tells the caller that the chosen extension is
    // not the default one.
    EXPECT_FALSE(dialog.Options().Contains(ofExtensionDifferent));

    FBackend.OnDialog("Save As", [&](THeadlessDialog& d) {
        // The edit starts with the name from the first run, which would otherwise end up in front
        // of the new one.
        Form(d)->FileNameEdit()->SetText("");
        d.TypeInto("FileNameEdit", "notes.md");
        d.Keys("Enter");
    });
    ASSERT_TRUE(dialog.Execute());
    // A name that has an extension keeps it, and txt is not added to it.
    EXPECT_EQ(dialog.FileName(), At("notes.md"));
    EXPECT_TRUE(dialog.Options().Contains(ofExtensionDifferent));
}

TEST_F(FileDialogsTest, FileMustExistRefusesAMissingFileAndKeepsTheDialogOpen) {
    TOpenDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    dialog.SetFileName("keep.txt");
    dialog.SetOptions(TOpenOptions{ofHideReadOnly, ofFileMustExist, ofPathMustExist});
    std::vector<std::string> messages;
    bool stillOpen = false;
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        Form(d)->FileNameEdit()->SetText("");
        d.TypeInto("FileNameEdit", "missing.txt");
        d.Keys("Enter");
        d.TypeInto("FileNameEdit", "/nowhere/at/all.txt");  // appended to the name: a path inside missing.txt
        // Replaces the whole text, so the second attempt names a file in a folder that does not
        // exist.
        Form(d)->FileNameEdit()->SetText((FDir / "nowhere" / "x.txt").string());
        d.PressButton("Open");
        // Recorded before Cancel is pressed, because that sets the modal result.
        stillOpen = d.Form()->Visible() && d.Form()->ModalResult() == mrNone;
        d.PressButton("Cancel");
    });
    // Has to be in place before Execute, as the messages come up while the script for the dialog
    // is running.
    testing::AcknowledgeMessages(FBackend, messages);
    EXPECT_FALSE(dialog.Execute());
    ASSERT_EQ(messages.size(), 2u);
    // The two refusals differ: here the file is missing from an existing folder, and in the second
    // one the message names the folder.
    EXPECT_NE(messages[0].find("missing.txt\nFile not found."), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find((FDir / "nowhere").string() + "\nThe folder does not exist."), std::string::npos)
        << messages[1];
    EXPECT_TRUE(stillOpen);
    // The refused names leave no trace; Cancel keeps the name set before.
    EXPECT_EQ(dialog.FileName(), "keep.txt");
}

TEST_F(FileDialogsTest, OverwritePromptNoKeepsTheDialogAndYesReturnsTheName) {
    TSaveDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    dialog.SetOptions(TOpenOptions{ofHideReadOnly, ofOverwritePrompt});
    std::vector<std::string> answers{"No", "Yes"};
    std::vector<std::string> questions;
    int savesShown = 0;
    FBackend.OnDialog("Save As", [&](THeadlessDialog& d) {
        ++savesShown;
        d.TypeInto("FileNameEdit", "b.txt");
        // The question is answered inside this call, by the script for the warning below.
        d.Keys("Enter");  // asked, answered No: still here
        EXPECT_EQ(d.Form()->ModalResult(), mrNone);
        d.PressButton("Save");  // asked again, answered Yes
    });
    FBackend.OnDialog("Warning", [&](THeadlessDialog& m) {
        questions.push_back(m.Text());
        // The number of questions so far selects the answer: the first gets No and the second Yes.
        m.PressButton(answers[questions.size() - 1]);
    }).Repeating();
    ASSERT_TRUE(dialog.Execute());
    // Both questions came from one showing of the dialog, so No did not close it and open it
    // again.
    EXPECT_EQ(savesShown, 1);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_NE(questions[0].find("b.txt already exists.\nDo you want to replace it?"), std::string::npos)
        << questions[0];
    EXPECT_EQ(dialog.FileName(), At("b.txt"));

    // A new name is not asked about.
    FBackend.OnDialog("Save As", [&](THeadlessDialog& d) {
        Form(d)->FileNameEdit()->SetText("fresh.txt");
        d.PressButton("Save");
    });
    ASSERT_TRUE(dialog.Execute());
    // Still the two questions of the first run.
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(dialog.FileName(), At("fresh.txt"));
}

TEST_F(FileDialogsTest, CreatePromptReadOnlyRefusalAndLinksFollowTheOptions) {
    // Without write permission for its owner, c.md counts as read-only in the cases below.
    fs::permissions(FDir / "c.md", fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink(FDir / "b.txt", FDir / "link.txt");
    // Each case types one name under one set of options. Result is compared only when the dialog
    // is confirmed, so it is left empty for the refused cases. The last two cases differ in one
    // option: link.txt comes back as its target b.txt, or as itself with ofNoDereferenceLinks.
    struct {
        TOpenOptions Options;
        const char* Typed;
        std::vector<std::string> Answers;  // to the messages, in turn
        bool Confirmed;
        const char* Result;
        std::size_t Messages;
    } cases[] = {
        {{ofCreatePrompt}, "new.txt", {"No"}, false, "", 1},
        {{ofCreatePrompt}, "new.txt", {"Yes"}, true, "new.txt", 1},
        {{ofCreatePrompt}, "b.txt", {}, true, "b.txt", 0},
        {{ofNoReadOnlyReturn}, "c.md", {"OK"}, false, "", 1},
        {{}, "c.md", {}, true, "c.md", 0},
        {{}, "link.txt", {}, true, "b.txt", 0},
        {{ofNoDereferenceLinks}, "link.txt", {}, true, "link.txt", 0},
    };
    std::vector<std::string> messages;
    const std::vector<std::string>* answers = nullptr;
    // Registered once for the whole loop. It reads the answers through a pointer that each case
    // sets to its own list, and at() throws if more messages come than the case has answers.
    FBackend.OnDialog("Warning", [&](THeadlessDialog& m) {
        messages.push_back(m.Text());
        m.PressButton(answers->at(messages.size() - 1));
    }).Repeating();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TOpenDialog dialog(nullptr);
        dialog.SetInitialDir(FDir.string());
        dialog.SetOptions(c.Options + ofHideReadOnly);
        // The count of messages is also the index of the next answer, so it has to start from zero
        // in each case.
        messages.clear();
        answers = &c.Answers;
        FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
            d.TypeInto("FileNameEdit", c.Typed);
            d.Keys("Enter");
            // A refusal leaves the dialog open, and the script has to close it for Execute to
            // return.
            if (d.Form()->ModalResult() == mrNone) d.PressButton("Cancel");
        });
        EXPECT_EQ(dialog.Execute(), c.Confirmed);
        EXPECT_EQ(messages.size(), c.Messages);
        if (c.Confirmed) {
            EXPECT_EQ(dialog.FileName(), At(c.Result));
        }
    }
}

TEST_F(FileDialogsTest, InvalidNamesAreRefusedWithAMessage) {
    TOpenDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    // The options do not ask for an existing file, so the refusals below are about the form of the
    // names.
    dialog.SetOptions(TOpenOptions{ofHideReadOnly, ofAllowMultiSelect});
    std::vector<std::string> messages;
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        Form(d)->FileNameEdit()->SetText("nofolder/");
        d.PressButton("Open");
        // The second entry names a file that does exist, but in a list of several names a folder
        // part is refused. The message shows just that entry and not the whole text.
        Form(d)->FileNameEdit()->SetText("\"b.txt\" \"alpha/inner.txt\"");
        d.PressButton("Open");
        d.PressButton("Cancel");
    });
    testing::AcknowledgeMessages(FBackend, messages);
    EXPECT_FALSE(dialog.Execute());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("nofolder/\nThe file name is not valid."), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("alpha/inner.txt\nThe file name is not valid."), std::string::npos) << messages[1];
}

TEST_F(FileDialogsTest, PicturePreviewShowsTheSelectedImageAndItsSize) {
    TBitmap red;
    red.SetSize(40, 20);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect({0, 0, 40, 20});
    red.SaveToFile(At("red.png"));
    // The extension gets the file into the list, while its content cannot be read as an image.
    std::ofstream(FDir / "broken.bmp") << "not a bitmap";

    TOpenPictureDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    std::vector<std::string> listed;
    std::string size, brokenSize;
    std::uint32_t centre = 0;
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) {
        TFileDialogForm* f = Form(d);
        listed = f->ListedNames();
        ClickRow(d, "red.png");
        size = f->PreviewSizeLabel()->Caption();
        TImage* image = f->PreviewImage();
        // The probe reads the form's own coordinates, so the middle of the preview image is taken
        // to the screen and back into the form.
        const TPoint c = image->ClientToScreen({image->Width() / 2, image->Height() / 2});
        const TPoint formPoint = f->ScreenToClient(c);
        centre = testing::TPixelProbe(f).At(formPoint.x, formPoint.y);
        ClickRow(d, "broken.bmp");
        // The label must change from 40 x 20, so a failed load also clears away the previous
        // picture's size.
        brokenSize = f->PreviewSizeLabel()->Caption();
        d.PressButton("Cancel");
    });
    EXPECT_FALSE(dialog.Execute());
    // The default filter of the picture dialog leaves out the text and Markdown files of the
    // fixture.
    EXPECT_EQ(listed, (std::vector<std::string>{"alpha", "Zeta", "broken.bmp", "red.png"}));
    EXPECT_EQ(size, "40 x 20");
    EXPECT_EQ(centre, Rgb(clRed));
    EXPECT_EQ(brokenSize, "(None)");
}

TEST_F(FileDialogsTest, SavePictureDialogPreviewsWhatItWouldReplaceAndAsksFirst) {
    TBitmap red(40, 20);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect({0, 0, 40, 20});
    red.SaveToFile(At("red.png"));
    TSavePictureDialog dialog(nullptr);
    dialog.SetInitialDir(FDir.string());
    dialog.SetDefaultExt("png");
    dialog.SetOptions(dialog.Options() + ofOverwritePrompt);
    std::string size;
    std::vector<std::string> questions;
    FBackend.OnDialog("Save As", [&](THeadlessDialog& d) {
        ClickRow(d, "red.png");
        size = Form(d)->PreviewSizeLabel()->Caption();
        d.PressButton("Save");  // raises when the dialog has no such button
    });
    // Not repeating: it answers the one question this test expects.
    FBackend.OnDialog("Warning", [&](THeadlessDialog& m) {
        questions.push_back(m.Text());
        m.PressButton("Yes");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(size, "40 x 20");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("already exists"), std::string::npos) << questions[0];
    EXPECT_EQ(dialog.FileName(), At("red.png"));
}

TEST_F(FileDialogsTest, DialogsRoundTripThroughFormFiles) {
    TForm form(nullptr);
    form.SetName("Holder");
    // The form is the owner and deletes the dialogs with itself, so the raw pointers are not freed
    // here.
    auto* open = new TOpenDialog(&form);
    open->SetName("OpenDialog1");
    open->SetDefaultExt("txt");
    open->SetFilter("Text|*.txt|All|*");
    open->SetFilterIndex(2);
    open->SetOptions(TOpenOptions{ofAllowMultiSelect, ofFileMustExist});
    open->SetTitle("Pick");
    // Not read back on its own; the comparison of the two texts at the end covers it, as it does
    // Ctl3D and the starting folder.
    open->SetDesignPosition(16, 24);
    auto* save = new TSaveDialog(&form);
    save->SetName("SaveDialog1");
    save->SetInitialDir("/tmp");
    auto* picture = new TOpenPictureDialog(&form);
    picture->SetName("PictureDialog1");
    picture->SetCtl3D(false);
    const std::string text = WriteComponentText(form);
    EXPECT_NE(text.find("Options = [ofAllowMultiSelect, ofFileMustExist]"), std::string::npos) << text;
    // A property that still has its default value is not written, and the reader gets it from the
    // constructor of the new dialog.
    EXPECT_EQ(text.find("Filter = 'All ("), std::string::npos) << "the picture filter is its default: " << text;
    // Creates the root component from the class named in the text, where the other form tests read
    // into a form they made. It gets no owner, so the pointer has to hold it.
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* open2 = dynamic_cast<TOpenDialog*>(again->FindComponent("OpenDialog1"));
    ASSERT_TRUE(open2);
    EXPECT_EQ(open2->Filter(), "Text|*.txt|All|*");
    EXPECT_EQ(open2->FilterIndex(), 2);
    EXPECT_EQ(open2->Options(), (TOpenOptions{ofAllowMultiSelect, ofFileMustExist}));
    auto* picture2 = dynamic_cast<TOpenPictureDialog*>(again->FindComponent("PictureDialog1"));
    ASSERT_TRUE(picture2);
    EXPECT_EQ(picture2->Filter(), TOpenPictureDialog::DefaultPictureFilter());
    EXPECT_EQ(WriteComponentText(*again), text);
}

TEST(FileFilterTest, ParsesDescriptionsAndMasksAndMatchesIgnoringCase) {
    // Descriptions and masks alternate between the bars, and a semicolon separates the masks of
    // one type. The bar at the end starts no further entry.
    EXPECT_EQ(ParseFileFilter("Text|*.txt;*.text|Markdown|*.md|"),
              (std::vector<TFileFilter>{{"Text", {"*.txt", "*.text"}}, {"Markdown", {"*.md"}}}));
    // A description without a mask gives no entry at all, the same as an empty text.
    EXPECT_EQ(ParseFileFilter("Lonely description"), std::vector<TFileFilter>{});
    EXPECT_EQ(ParseFileFilter(""), std::vector<TFileFilter>{});
    // The mask has to cover the whole name, so a.txt.bak fails *.txt. A question mark stands for
    // exactly one character, and a star may stand for none. The mask *.* takes README although it
    // has no dot, while *.doc still needs one. For abcabd and *abd the star has to try again: the
    // ab at the start is followed by c, and only the ab at index 3 is followed by d.
    struct {
        const char* Name;
        const char* Mask;
        bool Matches;
    } cases[] = {
        {"a.txt", "*.txt", true},   {"A.TXT", "*.txt", true},   {"a.txt.bak", "*.txt", false},
        {"README", "*.*", true},    {"ab", "a?", true},         {"a", "a?", false},
        {"x.tar.gz", "*.gz", true}, {"abcabd", "*abd", true},   {"photo.png", "p*o.p?g", true},
        {"", "*", true},            {"doc", "*.doc", false},    {"a.b", "a.b", true},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesFileMask(c.Name, c.Mask), c.Matches) << c.Name << " ~ " << c.Mask;
}

}  // namespace
}  // namespace tamarin
