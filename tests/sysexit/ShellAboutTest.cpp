// The system's About box: the texts where they belong, the system's facts
// from uname and os-release, and a layout whose parts neither overlap nor
// leave the box.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/utsname.h>

#include "host/dialogs/ShellAbout.h"
#include "host/stdctrls/StdLabel.h"
#include "system/KELTShellAbout.h"
#include "tests/support/ScratchFolder.h"
#include "tests/sysexit/SystemFixture.h"

namespace tamarin::testing {
namespace {

// Follows the About box from the text of an os-release file to the window on screen. The first
// tests give the parser and the fact reader texts of their own; after that, Show runs the
// component with a script that copies captions and bounds out of the dialog before it presses OK.
// Title and first line travel as one text joined by "#", and the later tests check the joining,
// the splitting and the form file.
TEST(OsRelease, NameFromPrettyNameElseNameAndVersion) {
    struct TCase {
        const char* text;
        const char* name;
    };
    // A PRETTY_NAME that is not empty wins, even after NAME. Otherwise NAME and VERSION are joined
    // by a space, as in "Fedora 39 (Workstation)", or NAME stands alone. Quotes of either kind are
    // taken off, an escaped quote becomes a plain one, and the carriage return of a CRLF line is
    // dropped. With no name at all the answer is "Linux".
    for (const TCase& c : {TCase{"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
                                 "Debian GNU/Linux 12 (bookworm)"},
                           TCase{"NAME=Fedora\r\nVERSION='39 (Workstation)'\r\n", "Fedora 39 (Workstation)"},
                           TCase{"NAME=\"Say \\\"hi\\\"\"", "Say \"hi\""}, TCase{"ID=arch\n# comment\n", "Linux"},
                           TCase{"", "Linux"}, TCase{"PRETTY_NAME=\nNAME=Alpine", "Alpine"}})
        EXPECT_EQ(OsReleaseName(c.text), c.name) << c.text;
}

TEST(OsRelease, FactsComeFromTheFileAndUname) {
    TScratchFolder folder;
    const std::string path = folder.File("os-release");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is read.
    std::ofstream(path) << "PRETTY_NAME=\"Tamarin Test OS 1\"\n";
    const TShellAboutFacts facts = ReadShellAboutFacts(path);
    EXPECT_EQ(facts.SystemName, "Tamarin Test OS 1");
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    EXPECT_EQ(facts.Kernel, std::string(u.sysname) + " " + u.release);
    EXPECT_EQ(facts.Machine, u.machine);
    // A missing file is no error: it gives the same name as an empty one.
    EXPECT_EQ(ReadShellAboutFacts(folder.File("missing")).SystemName, "Linux");
}

class ShellAboutTest : public SystemTest {
protected:
    // Holds copies instead of pointers to the controls, so a test can look at them after Execute
    // has returned.
    struct TShown {
        std::string Caption, First, Info, System;
        std::vector<TRect> Parts;
        TRect Client;
    };
    // Runs the component and answers its box with OK, keeping what it showed.
    TShown Show(TKELShellAbout& about) {
        TShown shown;
        // The script runs inside Execute below, while shown is still in scope, so it can be
        // captured by reference.
        FBackend.OnDialog("TShellAboutForm", [&shown](THeadlessDialog& d) {
            TCustomForm* form = d.Form();
            shown.Caption = form->Caption();
            shown.First = static_cast<TLabel*>(form->FindComponent("FirstLine"))->Caption();
            shown.Info = static_cast<TLabel*>(form->FindComponent("Info"))->Caption();
            shown.System = static_cast<TLabel*>(form->FindComponent("SystemName"))->Caption();
            shown.Client = form->ClientRect();
            for (int i = 0; i < form->ControlCount(); ++i) shown.Parts.push_back(form->Controls(i)->BoundsRect());
            d.PressButton("OK");
        });
        EXPECT_TRUE(about.Execute());
        // A script left over would mean that no box of this class came up and that shown was never
        // filled.
        EXPECT_TRUE(FBackend.UnusedScripts().empty());
        return shown;
    }
};

TEST_F(ShellAboutTest, TitleInTheCaptionFirstLineAndInfoInTheBox) {
    TKELShellAbout about(nullptr);
    about.SetTitleLine("Tamarin Notes");
    about.SetFirstLine("Notes 2.1");
    // Long enough to need more than one line, so the layout check below also covers a wrapped
    // text.
    about.SetInfoLine("Licensed to the test suite, for a long while and then some more words to wrap the line.");
    about.SetSound(bAsterix);
    const TShown shown = Show(about);
    EXPECT_EQ(FSound.Beeps(), std::vector<std::uint32_t>{MB_ICONINFORMATION});
    EXPECT_EQ(shown.Caption, "Tamarin Notes");
    EXPECT_EQ(shown.First, "Notes 2.1");
    EXPECT_EQ(shown.Info, about.InfoLine());
    EXPECT_EQ(shown.System, ReadShellAboutFacts().SystemName);
    for (std::size_t i = 0; i < shown.Parts.size(); ++i) {
        const TRect& a = shown.Parts[i];
        // Right and Bottom are exclusive, so a part may end exactly on the edge of the client
        // area.
        EXPECT_TRUE(a.Left >= 0 && a.Top >= 0 && a.Right <= shown.Client.Right && a.Bottom <= shown.Client.Bottom) << i;
        // Starting at i + 1 compares each pair once and no part with itself: four parts make six
        // pairs.
        for (std::size_t j = i + 1; j < shown.Parts.size(); ++j) {
            TRect overlap;
            // IntersectRect is false for rectangles that only share an edge, so parts may touch.
            EXPECT_FALSE(IntersectRect(&overlap, &a, &shown.Parts[j])) << i << " and " << j;
        }
    }
}

TEST_F(ShellAboutTest, EmptyLinesPassTheSeparatorAlone) {
    TKELShellAbout about(nullptr);
    EXPECT_EQ(about.AboutText(), "#");
    const TShown shown = Show(about);
    EXPECT_EQ(shown.Caption, "");
    EXPECT_EQ(shown.First, "");
    EXPECT_TRUE(FSound.Beeps().empty());

    std::string title, first;
    // Only the first "#" separates; later ones stay in the first line.
    SplitAboutText("A#B#C", title, first);
    EXPECT_EQ(title, "A");
    EXPECT_EQ(first, "B#C");
}

TEST_F(ShellAboutTest, FormFileRoundTrip) {
    auto* form = NewForm();
    form->SetName("Form1");
    auto* about = new TKELShellAbout(form);
    about->SetName("About1");
    about->SetTitleLine("T");
    about->SetInfoLine("I");
    about->SetFirstLine("F");
    about->SetSound(bQuestion);
    const std::string text = WriteComponentText(*form);
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* back = static_cast<TKELShellAbout*>(read->FindComponent("About1"));
    ASSERT_NE(back, nullptr);
    // The info line is not part of this text, so it is checked by itself.
    EXPECT_EQ(back->AboutText(), "T#F");
    EXPECT_EQ(back->InfoLine(), "I");
    EXPECT_EQ(back->Sound(), bQuestion);
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing
