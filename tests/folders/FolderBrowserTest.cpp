// The folder browser on a real folder tree of the test's own (HOME and the
// XDG folders point into it), answered by dialog scripts; the string
// routines it shortens paths with; the user-dirs file it starts from.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "dialogs/KELTFolderBrowser.h"
#include "host/core/FormFiles.h"
#include "host/settings/UserFolders.h"
#include "host/user/Windows.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {
namespace {

namespace fs = std::filesystem;

// Builds a small home tree on disk, opens the folder browser on it and checks what it shows,
// returns and reports. The fixture logs the browser's events in FLog. Answer registers a script
// under kCaption and has to run before Execute, because the script is called while the modal
// dialog is open. Scripts copy what they see into locals captured by reference, and the test
// compares these once Execute has returned. The tests at the end do without the dialog and call
// the path and user-folder routines directly.
constexpr const char* kCaption = "Browse for Folder";

// GoogleTest makes a new fixture object for each test, so the browser's paths, flags and handlers
// start afresh every time.
class FolderBrowserTest : public VclTest {
protected:
    // The members are built before this body runs, so FFolder and FHome can already be used here.
    // The folders have to exist before the link and the user-dirs file are put into them.
    FolderBrowserTest() {
        FFolder.BecomeHome();
        for (const char* sub : {"home/Desktop", "home/Documents/Letters", "home/Documents/Taxes/2020", "home/Music",
                                "home/.hidden/inside", "config", "data"})
            fs::create_directories(FFolder.File(sub));
        // The link leads back to the folder that contains it, so a walk that followed it would
        // never end.
        fs::create_directory_symlink(FHome, FHome + "/loop");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before a browser reads it.
        std::ofstream(FFolder.File("config/user-dirs.dirs"))
            << "# written by the test\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n";
        FBrowser.BeforeBrowse = [this](TObject*) { FLog.push_back("before"); };
        FBrowser.AfterBrowse = [this](TObject*) { FLog.push_back("after"); };
        // The path is read when the event fires, so the log keeps the path of that moment. A node
        // without a path is logged as "path " with nothing after it.
        FBrowser.OnPathChanged = [this](TObject*) { FLog.push_back("path " + FBrowser.CurrentPath()); };
    }
    // Runs a script on the dialog with its form.
    void Answer(std::function<void(THeadlessDialog&, TKELFolderBrowseForm&)> script) {
        // The script is captured by value because the handler runs later, inside Execute, when
        // Answer's parameter is gone.
        FBackend.OnDialog(kCaption, [script](THeadlessDialog& d) {
            script(d, *static_cast<TKELFolderBrowseForm*>(d.Form()));
        });
    }
    // Compares the exact text of direct children and gives null when none matches. Children are
    // filled in on opening, so the parent has to be expanded first.
    static TTreeNode* Child(TTreeNode* node, const std::string& text) {
        for (int i = 0; i < node->Count(); ++i)
            if (node->Item(i)->Text() == text) return node->Item(i);
        return nullptr;
    }
    // The top nodes have no parent node to ask, so this follows the sibling chain from the first
    // one.
    static TTreeNode* Top(TKELFolderBrowseForm& f, const std::string& text) {
        for (TTreeNode* n = f.Tree()->Items()->GetFirstNode(); n; n = n->GetNextSibling())
            if (n->Text() == text) return n;
        return nullptr;
    }
    // Clicks just inside the label's left edge at half its height. The node has to be showing, so
    // its parents must be open.
    void ClickNode(TKELFolderBrowseForm& f, TTreeNode* n) {
        const TRect r = n->DisplayRect(true);
        FBackend.Click({f.Tree(), r.Left + 3, (r.Top + r.Bottom) / 2});
    }
    // The click lands in the middle of the small box, which opens or closes the node without
    // selecting it.
    void ClickButtonOf(TKELFolderBrowseForm& f, TTreeNode* n) {
        const TRect r = f.Tree()->ButtonRect(n);
        FBackend.Click({f.Tree(), r.Left + 4, r.Top + 4});
    }

    TScratchFolder FFolder;
    // Initialised from FFolder, so it must stay declared after it.
    std::string FHome = FFolder.File("home");
    // Declared last and therefore destroyed first, while the folder object still exists.
    TKELFolderBrowser FBrowser{nullptr};
};

// Goes down two levels by button clicks and then clicks a label. The log proves that opening Home
// and Documents changed no path: it has one entry for the initial selection and one for Letters.
TEST_F(FolderBrowserTest, ChoosingAFolderByMouseReturnsItsPath) {
    FBrowser.SetBrowseCaption("Where shall the letters go?");
    FBrowser.SetBrowsePathLabel(true);
    std::string status, title;
    Answer([&](THeadlessDialog& d, TKELFolderBrowseForm& f) {
        title = f.TitleLabel()->Caption();
        TTreeNode* home = Top(f, "Home");
        ASSERT_NE(home, nullptr);
        ClickButtonOf(f, home);
        // Folders only, sorted, dot-folders left out, filled on opening.
        std::string names;
        for (int i = 0; i < home->Count(); ++i) names += home->Item(i)->Text() + " ";
        // The order ignores case. By character codes "loop" would come after "Music", because
        // small letters follow capitals.
        EXPECT_EQ(names, "Desktop Documents loop Music ");
        TTreeNode* docs = Child(home, "Documents");
        ClickButtonOf(f, docs);
        ClickNode(f, Child(docs, "Letters"));
        status = f.StatusLabel()->Caption();
        d.PressButton("OK");
    });
    EXPECT_TRUE(FBrowser.Execute());
    EXPECT_EQ(title, "Where shall the letters go?");
    EXPECT_EQ(FBrowser.BrowseReturnPath(), FHome + "/Documents/Letters");
    EXPECT_EQ(FBrowser.CurrentPath(), FHome + "/Documents/Letters");
    EXPECT_EQ(FBrowser.DisplayName(), "Letters");
    // The scratch folder's path length varies, so the expected text is computed with the same
    // routine and the label's limit of 35 characters.
    EXPECT_EQ(status, KELCompressString(FHome + "/Documents/Letters", "/", "...", 35));
    // The first node is selected on opening; Desktop comes first.
    EXPECT_EQ(FLog, (Strings{"before", "path " + FHome + "/Desktop", "path " + FHome + "/Documents/Letters", "after"}));
}

// The start path decides which node is selected on opening. Every case cancels, so the stored path
// must come out as it went in, even when it names no folder.
TEST_F(FolderBrowserTest, OpensAtAnExistingReturnPathAndAtTheRootOtherwise) {
    struct TCase {
        std::string start;
        std::string selected;
    };
    // Taxes/2020 is reached through two unopened levels. Gone does not exist, so the first top
    // node, Desktop, is selected, as it is for an empty path. The hidden folder does exist but is
    // not listed, so the selection stops at Home, its nearest ancestor in the tree.
    for (const TCase& c : {TCase{FHome + "/Documents/Taxes/2020", FHome + "/Documents/Taxes/2020"},
                           TCase{FHome + "/Documents/Gone", FHome + "/Desktop"},
                           TCase{FHome + "/.hidden/inside", FHome}, TCase{"", FHome + "/Desktop"}}) {
        FBrowser.SetBrowseReturnPath(c.start);
        std::string selected;
        Answer([&](THeadlessDialog& d, TKELFolderBrowseForm& f) {
            // Compares the path behind the selected node and not its text, since different folders
            // can share a name.
            selected = f.ItemOf(f.Tree()->Selected()).Path;
            d.PressButton("Cancel");
        });
        EXPECT_FALSE(FBrowser.Execute()) << c.start;
        EXPECT_EQ(selected, c.selected) << c.start;
        EXPECT_EQ(FBrowser.BrowseReturnPath(), c.start) << "a cancel keeps it";
    }
}

TEST_F(FolderBrowserTest, CancelKeepsThePathsAndStillRunsAfterBrowse) {
    FBrowser.SetBrowseReturnPath(FHome + "/Music");
    Answer([&](THeadlessDialog& d, TKELFolderBrowseForm&) { d.Keys("Escape"); });
    EXPECT_FALSE(FBrowser.Execute());
    EXPECT_EQ(FBrowser.BrowseReturnPath(), FHome + "/Music");
    // The one path entry comes from opening at Music. Desktop is not selected on the way, and
    // closing adds no entry of its own.
    EXPECT_EQ(FLog, (Strings{"before", "path " + FHome + "/Music", "after"}));
}

TEST_F(FolderBrowserTest, TheComputerHasNoPathAndDisablesOk) {
    // The two OK flags start at the opposite of what is expected, so a script that never ran would
    // fail the test.
    bool okOnComputer = true, okOnFileSystem = false, closedByEnter = false;
    Answer([&](THeadlessDialog& d, TKELFolderBrowseForm& f) {
        ClickNode(f, Top(f, "Computer"));
        okOnComputer = f.OkButton()->Enabled();
        // Enter stands for the OK button, so while that is disabled the key must leave ModalResult
        // at mrNone.
        d.Keys("Enter");
        closedByEnter = f.ModalResult() != mrNone;
        // Opening Computer puts the file system's node in the next row. Down then selects it, and
        // since its path is "/" the OK button comes back.
        f.Tree()->Selected()->Expand(false);
        d.Keys("Down");
        okOnFileSystem = f.OkButton()->Enabled();
        d.PressButton("OK");
    });
    EXPECT_TRUE(FBrowser.Execute());
    EXPECT_FALSE(okOnComputer);
    EXPECT_FALSE(closedByEnter);
    EXPECT_TRUE(okOnFileSystem);
    EXPECT_EQ(FBrowser.BrowseReturnPath(), "/");
    // This is the entry logged for Computer, whose path is empty.
    EXPECT_NE(std::find(FLog.begin(), FLog.end(), "path "), FLog.end());
}

TEST_F(FolderBrowserTest, LinksBackUpAndUnreadableFoldersShowNoChildren) {
    fs::create_directory(FHome + "/Locked");
    // Gives Locked a child, so that finding none can be put down to the permissions. It has to be
    // made before the mode is cleared.
    fs::create_directory(FHome + "/Locked/secret");
    ::chmod((FHome + "/Locked").c_str(), 0);
    const bool canLock = ::geteuid() != 0;  // permissions do not stop root
    Answer([&](THeadlessDialog& d, TKELFolderBrowseForm& f) {
        TTreeNode* home = Top(f, "Home");
        home->Expand(false);
        TTreeNode* loop = Child(home, "loop");
        ASSERT_NE(loop, nullptr);
        // The link is listed like any folder but gets no children and so no button, which keeps
        // the tree finite.
        EXPECT_FALSE(loop->HasChildren());
        EXPECT_TRUE(IsRectEmpty(f.Tree()->ButtonRect(loop)));
        // These nodes have not been opened yet. Whether they have children is already known from
        // the disk, so Music, being empty, offers no button.
        EXPECT_TRUE(Child(home, "Documents")->HasChildren());
        EXPECT_FALSE(Child(home, "Music")->HasChildren());
        if (canLock) {
            EXPECT_FALSE(Child(home, "Locked")->HasChildren());
        }
        d.PressButton("Cancel");
    });
    // The dialog has to run before the mode is restored, or Locked would show its child. Restoring
    // it afterwards lets an ordinary user remove the tree again.
    FBrowser.Execute();
    ::chmod((FHome + "/Locked").c_str(), 0755);
}

TEST_F(FolderBrowserTest, TheDialogIsCentredAndRemembersItsWindow) {
    TRect rect{};
    HWND shown = nullptr;
    int userData = 0;
    Answer([&](THeadlessDialog& d, TKELFolderBrowseForm& f) {
        shown = f.Handle();
        GetWindowRect(shown, &rect);
        // The window's user data holds the browser's address. It is read inside the script, while
        // the window exists.
        userData = GetWindowLongA(shown, GWL_USERDATA) == reinterpret_cast<LONG_PTR>(&FBrowser);
        d.PressButton("Cancel");
    });
    FBrowser.Execute();
    // Only the handle's value is compared, as the dialog has closed by now.
    EXPECT_EQ(FBrowser.DialogHandle(), shown);
    // Half the screen less half the window, each rounded down. A width of 331 would give 512 - 165
    // = 347, while (1024 - 331) / 2 would give 346, so the order of the divisions matters for odd
    // sizes.
    EXPECT_EQ(rect.Left, 1024 / 2 - (rect.Right - rect.Left) / 2);
    EXPECT_EQ(rect.Top, 768 / 2 - (rect.Bottom - rect.Top) / 2);
    EXPECT_TRUE(userData);
}

TEST_F(FolderBrowserTest, StatusTextAndSelectionCanBeSteeredWhileOpen) {
    // Leaves out bifStatusText, which hides the status label. Its caption can still be set, as the
    // script shows.
    FBrowser.SetBrowseFlags({bifFileSystemDirsOnly});
    std::string status;
    bool statusShown = true;
    // Replaces the fixture's handler and so has to log for itself. It logs before it moves the
    // selection, because that move calls it again from within. The test for Desktop ends the
    // nesting, since the second call sees Letters.
    FBrowser.OnPathChanged = [&](TObject*) {
        FLog.push_back("path " + FBrowser.CurrentPath());
        if (FBrowser.CurrentPath() == FHome + "/Desktop") FBrowser.SetSelectedDirectory(FHome + "/Documents/Letters");
    };
    Answer([&](THeadlessDialog& d, TKELFolderBrowseForm& f) {
        statusShown = f.StatusLabel()->Visible();
        FBrowser.SetStatusText(f.Handle(), "Pick one");
        status = f.StatusLabel()->Caption();
        // The button stays off only until the selection changes: the press at the end of the
        // script works once Music is selected.
        FBrowser.EnableOK(f.Handle(), false);
        EXPECT_FALSE(f.OkButton()->Enabled());
        // An empty item list stands for Computer, which accounts for the bare "path " in the log.
        FBrowser.SetSelectionPIDL(f.Handle(), TItemIDList{});
        EXPECT_EQ(f.Tree()->Selected()->Text(), "Computer");
        std::optional<TItemIDList> music;
        // The detour through ".." must not survive into the returned path, which is compared with
        // the plain one below.
        KELGetIDListFromPath(FHome + "/Music/../Music", music);
        ASSERT_TRUE(music);
        FBrowser.SetSelectionPIDL(f.Handle(), *music);
        d.PressButton("OK");
    });
    EXPECT_TRUE(FBrowser.Execute());
    EXPECT_FALSE(statusShown);
    EXPECT_EQ(status, "Pick one");
    EXPECT_EQ(FBrowser.BrowseReturnPath(), FHome + "/Music");
    EXPECT_EQ(FLog, (Strings{"before", "path " + FHome + "/Desktop", "path " + FHome + "/Documents/Letters", "path ",
                             "path " + FHome + "/Music", "after"}));
}

TEST_F(FolderBrowserTest, RootsStartAtTheirPlaces) {
    // csidlPrograms starts at the applications folder under the data folder, which the fixture
    // leaves empty.
    fs::create_directories(FFolder.File("data/applications/Office"));
    struct TCase {
        TBrowseRoots root;
        std::string top;  // the first top node
        int tops;
    };
    // A root with a folder of its own gives one top node. Fonts and printers have none here, so
    // they get the same three top nodes as csidlDesktopExpanded.
    for (const TCase& c : {TCase{csidlPersonal, "Documents", 1}, TCase{csidlDesktop, "Desktop", 1},
                           TCase{csidlPrograms, "applications", 1}, TCase{csidlMyComputer, "Computer", 1},
                           TCase{csidlFonts, "Desktop", 3}, TCase{csidlPrinters, "Desktop", 3},
                           TCase{csidlDesktopExpanded, "Desktop", 3}}) {
        FBrowser.SetBrowseRoot(c.root);
        std::string top;
        int tops = 0;
        bool open = false;
        Answer([&](THeadlessDialog& d, TKELFolderBrowseForm& f) {
            TTreeNode* first = f.Tree()->Items()->GetFirstNode();
            top = first->Text();
            open = first->Expanded();
            for (TTreeNode* n = first; n; n = n->GetNextSibling()) ++tops;
            d.PressButton("Cancel");
        });
        FBrowser.Execute();
        EXPECT_EQ(top, c.top) << int(c.root);
        EXPECT_EQ(tops, c.tops) << int(c.root);
        // A single top node is opened at once, while a set of three stays closed. For
        // csidlPersonal the count is 1 and the node is open; for csidlFonts it is 3 and the first
        // node is closed.
        EXPECT_EQ(open, c.root != csidlDesktop && c.tops == 1) << int(c.root);  // an empty desktop has nothing to open
    }
}

TEST_F(FolderBrowserTest, ValuesAndStoredForm) {
    // Indexed by the enumerator's position. The loop's bound comes from the enumeration, so a new
    // root needs its entry here at the same position.
    const int folders[] = {0, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20, 21};
    for (int i = 0; i <= int(csidlTemplates); ++i) EXPECT_EQ(KELShellFolderNumber(TBrowseRoots(i)), folders[i]);
    const UINT flags[] = {1, 2, 4, 8, 0x1000, 0x2000};
    for (int i = 0; i <= int(bifBrowseForPrinter); ++i) EXPECT_EQ(KELBrowseFlagValue(TBrowseInfoFlags(i)), flags[i]);

    TDataModule module(nullptr);
    module.SetName("Module1");
    auto* browser = new TKELFolderBrowser(&module);
    browser->SetName("Browser1");
    std::string text = WriteComponentText(module);
    EXPECT_NE(text.find("BrowseFlags = [bifFileSystemDirsOnly, bifStatusText]"), std::string::npos) << text;
    // A fresh browser writes its flags, but a root still at its default is left out.
    EXPECT_EQ(text.find("BrowseRoot"), std::string::npos) << text;
    // The empty set has to be written out as [], or the browser read back would keep the two flags
    // it is created with.
    browser->SetBrowseFlags({});
    browser->SetBrowseRoot(csidlTemplates);
    browser->SetBrowseCaption("Pick");
    browser->SetBrowsePathLabel(true);
    text = WriteComponentText(module);
    EXPECT_NE(text.find("BrowseFlags = []"), std::string::npos) << text;
    std::unique_ptr<TComponent> loaded(ReadComponentText(text, nullptr));
    // The loaded module owns this browser, so the pointer is good only as long as loaded lives.
    auto* back = dynamic_cast<TKELFolderBrowser*>(loaded->FindComponent("Browser1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->BrowseRoot(), csidlTemplates);
    EXPECT_EQ(back->BrowseCaption(), "Pick");
    EXPECT_TRUE(back->BrowsePathLabel());
    EXPECT_EQ(back->BrowseFlags(), TBrowseInfoFlagSet{});
}

TEST(FolderStrings, BreakApart) {
    struct TCase {
        const char* text;
        const char* separator;
        Strings items;
    };
    // Each separator starts a new item, so n separators give n + 1 items and empty ones are kept:
    // two leading backslashes give two empty items before "x". Empty text gives one empty item,
    // and an empty separator leaves the text whole.
    const TCase cases[] = {
        {"C:\\A\\B", "\\", {"C:", "A", "B"}}, {"C:\\A\\", "\\", {"C:", "A", ""}}, {"", "\\", {""}},
        {"plain", "\\", {"plain"}},          {"\\\\x", "\\", {"", "", "x"}},    {"a--b--c", "--", {"a", "b", "c"}},
        {"a\\b", "", {"a\\b"}},
    };
    TStringList list;
    // Shows that the list is cleared first: the entry must not appear in the first case's items.
    list.Add("left over");
    for (const TCase& c : cases) {
        EXPECT_EQ(KELBreakApart(c.text, c.separator, &list), int(c.items.size())) << c.text;
        EXPECT_EQ(list.ToVector(), c.items) << c.text;
    }
}

TEST(FolderStrings, CompressString) {
    struct TCase {
        const char* text;
        int max;
        const char* out;
    };
    // The first and last items stay, and the items between them give way from the left until the
    // text fits. In the first case the text has 46 characters; keeping "Common Files" would still
    // make 36, one over the limit, so it goes too and 23 remain. With limits too small to meet,
    // such as 5 or -5, the shortest form is returned although it is too long.
    const TCase cases[] = {
        {"C:\\Program Files\\Common Files\\System\\Mapi\\1033", 35, "C:\\...\\System\\Mapi\\1033"},
        {"C:\\Program Files\\Common Files\\Sys", 35, "C:\\Program Files\\Common Files\\Sys"},  // 33: fits
        {"C:\\A very long folder name indeed, longer than the limit", 10,
         "C:\\A very long folder name indeed, longer than the limit"},  // two items
        {"C:\\Aaaaaaaaaa\\Bbbbbbbbbb\\Cccccccccc\\Dddddddddd", 5, "C:\\...\\Dddddddddd"},  // three items left
        {"C:\\Aaaaaaaaaa\\Bbbbbbbbbb\\Cccccccccc\\Dddddddddd", 30, "C:\\...\\Cccccccccc\\Dddddddddd"},
        {"C:\\Aaaa\\B\\C", 10, "C:\\...\\B\\C"},
        {"C:\\Ääää\\Ö\\Ü", 11, "C:\\Ääää\\Ö\\Ü"},  // characters, not bytes
        {"x\\y\\z", -5, "x\\...\\z"},
    };
    for (const TCase& c : cases) EXPECT_EQ(KELCompressString(c.text, "\\", "...", c.max), c.out) << c.text;
    // The leading slash makes the first item empty, so the result starts with "/...". It has 15
    // characters; with "Letters" it would have 23, over the limit of 20.
    EXPECT_EQ(KELCompressString("/home/someone/Documents/Letters/2024/March", "/", "...", 20), "/.../2024/March");
}

TEST(FolderStrings, IDListOnlyForExistingFolders) {
    TScratchFolder folder;
    // Starts with a value so that a lookup that fails can be seen to leave it alone.
    std::optional<TItemIDList> item = TItemIDList{"/kept"};
    KELGetIDListFromPath(folder.File("missing"), item);
    EXPECT_EQ(item->Path, "/kept");
    std::ofstream(folder.File("file")) << "x";
    KELGetIDListFromPath(folder.File("file"), item);
    EXPECT_EQ(item->Path, "/kept");
    KELGetIDListFromPath(folder.Path().string() + "/./", item);
    // Path comparison goes element by element and a trailing slash counts, so the "/./" has to be
    // gone from the result.
    EXPECT_EQ(fs::path(item->Path), folder.Path());
}

TEST(UserFolders, TheUserDirsFileAndItsFallbacks) {
    TScratchFolder folder;
    folder.BecomeHome();
    const std::string home = folder.File("home");
    // Without a file the desktop falls back to a Desktop folder below home, and other names fall
    // back to home itself.
    EXPECT_EQ(settings::XdgUserDir("DESKTOP"), home + "/Desktop");  // no file yet
    EXPECT_EQ(settings::XdgUserDir("DOCUMENTS"), home);
    fs::create_directories(folder.File("config"));
    // Each line tries one rule of the format. The same names were asked for before the file
    // existed, so the answers below also show that the earlier fallbacks are not kept.
    std::ofstream(folder.File("config/user-dirs.dirs")) << "# comment\n"
                                                          "XDG_DESKTOP_DIR=\"$HOME/My Desk\"\n"
                                                          "  XDG_DOCUMENTS_DIR=\"/srv/docs\"\n"
                                                          "XDG_MUSIC_DIR=\"relative/music\"\n"
                                                          "XDG_PICTURES_DIR=\"$HOME\"\n"
                                                          "XDG_VIDEOS_DIR=\"$HOME/Quoted \\\"films\\\"\"\n"
                                                          "XDG_TEMPLATES_DIR=\"$HOME/unterminated\n"
                                                          "XDG_DOWNLOADDIR=\"/wrong/key\"\n";
    EXPECT_EQ(settings::XdgUserDir("DESKTOP"), home + "/My Desk");
    EXPECT_EQ(settings::XdgUserDir("DOCUMENTS"), "/srv/docs");
    // A value has to be absolute or begin with $HOME; a relative one counts as missing.
    EXPECT_EQ(settings::XdgUserDir("MUSIC"), home);
    EXPECT_EQ(settings::XdgUserDir("PICTURES"), home);
    // The backslashes that protect the inner quotes are removed, and those quotes do not end the
    // value.
    EXPECT_EQ(settings::XdgUserDir("VIDEOS"), home + "/Quoted \"films\"");
    // Without its closing quote the line is dropped, and the fallback applies.
    EXPECT_EQ(settings::XdgUserDir("TEMPLATES"), home);
    // The key must match in full: DOWNLOADDIR lacks the underscore before DIR.
    EXPECT_EQ(settings::XdgUserDir("DOWNLOAD"), home);
    EXPECT_EQ(settings::XdgDataHome(), folder.File("data"));
}

}  // namespace
}  // namespace tamarin::testing
