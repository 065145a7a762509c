// The tamarin command run as a user runs it: its status, what it prints on
// standard output and standard error, and the files it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "apps/gallery/RenderClock.h"
#include "host/core/TypInfo.h"
#include "host/gdi/Colors.h"
#include "host/gdi/ImageCodecs.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin {
namespace {

namespace fs = std::filesystem;

// Makes s one shell word in single quotes. A quote inside closes the word, adds an escaped quote
// and opens it again, so it's becomes 'it'\''s'. An empty string becomes '', which is still an
// argument.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Binary mode keeps the bytes as written, which the PNG comparisons need. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A newline at the end of the text starts no further line: "a\nb\n" gives two entries and an empty
// text none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct TRun {
    // Stays outside the range of exit statuses, 0 to 255, so a run that did not exit normally
    // matches no expected status.
    int Status = -1;
    std::string Out, Err;
};

class TamarinCommand : public ::testing::Test {
protected:
    // Has to stay declared above FDir, which refers to its path, since members are initialised in
    // order of declaration.
    testing::TScratchFolder FScratch;
    const fs::path& FDir = FScratch.Path();

    // Runs tamarin with the arguments, each quoted for the shell, without
    // the environment variables named in unset.
    TRun Tamarin(const std::vector<std::string>& args, const std::vector<std::string>& unset = {}) {
        // env removes the variables named after -u and then runs the command. The names go in
        // unquoted, so they must be plain variable names.
        std::string command = "env";
        for (const std::string& name : unset) command += " -u " + name;
        command += " " + Quote(TAMARIN_COMMAND);
        for (const std::string& a : args) command += " " + Quote(a);
        const fs::path out = FDir / "stdout", err = FDir / "stderr";
        // With /dev/null as input the command cannot wait on a terminal. Later calls in a test
        // write over the same two files, which is why their text is read into the result before
        // returning.
        command += " </dev/null >" + Quote(out.string()) + " 2>" + Quote(err.string());
        const int status = std::system(command.c_str());
        TRun run;
        // std::system gives a wait status, not the exit status itself: on Linux an exit with 2
        // shows in it as 512.
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Out = ReadFile(out);
        run.Err = ReadFile(err);
        return run;
    }

    fs::path WriteForm(const std::string& name, const std::string& text) {
        const fs::path path = FDir / name;
        // The temporary stream closes the file at the end of this statement, so the text is on
        // disk before a command reads it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(TamarinCommand, HelpListsEveryVerbAndOption) {
    for (const char* ask : {"--help", "-h", "help"}) {
        SCOPED_TRACE(ask);
        const TRun run = Tamarin({ask});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        for (const char* word : {"dump", "--tree", "render", "-o", "--screen", "--frame", "--time", "run", "gallery",
                                 "--run", "--list", "classes", "help"})
            EXPECT_NE(run.Out.find(word), std::string::npos) << word;
    }
}

TEST_F(TamarinCommand, UsageErrorsExitTwoWithTheUsageOnStandardError) {
    // The rows cover no verb, an unknown verb, a missing file, a missing -o, an unknown option,
    // too many arguments and an option without its value. This test creates no form.tfm, so the
    // complaint has to come from the arguments alone.
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"bogus"}, {"render"}, {"render", "form.tfm"}, {"dump", "--bogus", "form.tfm"},
        {"classes", "TForm", "TButton"}, {"help", "render"}, {"render", "form.tfm", "-o", "x.png", "--time"},
    };
    for (const auto& args : wrong) {
        SCOPED_TRACE(args.empty() ? "(nothing)" : args[0] + (args.size() > 1 ? " " + args[1] : ""));
        const TRun run = Tamarin(args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        // rfind with position 0 looks at the start only, so this holds when the error text begins
        // with the usage line.
        EXPECT_EQ(run.Err.rfind("usage: tamarin", 0), 0u) << run.Err;
    }
}

TEST_F(TamarinCommand, AnUnknownGalleryPageIsRefusedNamingTheValidOnes) {
    const TRun list = Tamarin({"gallery", "--list"});
    ASSERT_EQ(list.Status, 0);
    std::vector<std::string> pages;
    // The page name ends at the tab; for a line without one, find gives npos and the whole line is
    // taken.
    for (const std::string& line : Lines(list.Out)) pages.push_back(line.substr(0, line.find('\t')));
    ASSERT_GE(pages.size(), 3u);

    const fs::path dir = FDir / "pictures";
    const TRun run = Tamarin({"gallery", "-o", dir.string(), "nosuchpage"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("nosuchpage"), std::string::npos) << run.Err;
    for (const std::string& page : pages) EXPECT_NE(run.Err.find(page), std::string::npos) << page;
    // The name has to be refused before anything is written, even the output folder.
    EXPECT_FALSE(fs::exists(dir));
}

TEST_F(TamarinCommand, ClassesListsEveryRegisteredClassSorted) {
    const TRun run = Tamarin({"classes"});
    ASSERT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> listed = Lines(run.Out);
    // binary_search below gives right answers only on a sorted list.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size()) << "a class listed twice";
    // The command knows at least every class this program knows.
    for (const TClassInfo* cls : RegisteredClasses())
        EXPECT_TRUE(std::binary_search(listed.begin(), listed.end(), cls->Name())) << cls->Name();
}

TEST_F(TamarinCommand, ClassesOfOneClassListsItsPropertiesInPublishedOrder) {
    const TRun run = Tamarin({"classes", "TForm"});
    ASSERT_EQ(run.Status, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    // The expected names come from the class information in this program, so a property added to
    // TForm needs no change here; only the lines spelled out below are fixed text.
    const auto& properties = FindClass("TForm").Properties();
    ASSERT_EQ(lines.size(), properties.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, lines[i].find(':')), properties[i]->Name) << lines[i];
    for (const char* line : {"Color: TColor = clBtnFace", "Align: TAlign = alNone", "Visible: Boolean = False",
                             "Font: TFont", "Caption: TCaption", "OnCreate: TNotifyEvent",
                             "OnCloseQuery: TCloseQueryEvent"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;

    // A class name is found ignoring case, as form files find it.
    const TRun timer = Tamarin({"classes", "tkeltimer32"});
    EXPECT_EQ(timer.Status, 0);
    // One search for four joined lines checks their order and that nothing stands between them, as
    // well as their text.
    EXPECT_NE(timer.Out.find("Enabled: Boolean = True\nInterval: Word = 1000\nPriority: TThreadPriority = "
                             "tpTimeCritical\nOnTimer: TNotifyEvent\n"),
              std::string::npos)
        << timer.Out;
}

TEST_F(TamarinCommand, ClassesOfAnUnknownClassFails) {
    const TRun run = Tamarin({"classes", "TNoSuchClass"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("TNoSuchClass"), std::string::npos) << run.Err;
}

// Without a display, run says so in one line of its own: the libraries
// below it print nothing of their own.
TEST_F(TamarinCommand, RunWithoutADisplaySaysSoInOneLine) {
    const fs::path form = fs::path(TAMARIN_SOURCE_DIR) / "examples" / "Controls.tfm";
    // Taking these variables away makes the run independent of a desktop session that the tests
    // may be started from.
    const TRun run = Tamarin({"run", form.string()}, {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err.rfind("tamarin: cannot run " + form.string() + ": no display: ", 0), 0u) << run.Err;
    EXPECT_EQ(Lines(run.Err).size(), 1u) << run.Err;
}

// The clock is the only control, so pictures of this form made at different times differ through
// it.
constexpr const char* kClockForm = R"(object ClockForm: TForm
  ClientHeight = 76
  ClientWidth = 236
  object Clock: TKELClock
    Left = 8
    Top = 8
    Width = 220
    Height = 60
  end
end
)";

// Counts the pixels of a PNG that are exactly clYellow. The mask drops the top byte, which is not
// part of the colour.
int YellowPixels(const std::string& png) {
    const TSurface picture = DecodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}).Surface;
    const auto yellow = std::uint32_t(ColorToRGB(clYellow));
    return int(std::count_if(picture.Pixels.begin(), picture.Pixels.end(),
                             [&](std::uint32_t px) { return (px & 0xFFFFFF) == yellow; }));
}

TEST_F(TamarinCommand, RenderRunsTheFormsTimersFromTheGivenTime) {
    const fs::path form = WriteForm("clock.tfm", kClockForm);
    // Renders the clock form to a file of its own and returns the PNG's bytes, with extra placed
    // after the fixed arguments. A new name for each call keeps an earlier picture from being read
    // as the result of a later run.
    auto render = [&](const std::string& name, std::vector<std::string> extra) {
        const fs::path out = FDir / name;
        std::vector<std::string> args = {"render", form.string(), "-o", out.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const TRun run = Tamarin(args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        return ReadFile(out);
    };
    const std::string noon = render("noon.png", {"--time", "2024-06-14 12:00:00"});
    EXPECT_GT(YellowPixels(noon), 40) << "the clock shows its digits";
    // Equal bytes for equal times show that the real clock does not reach the picture; the evening
    // render then shows that --time has an effect.
    EXPECT_EQ(render("noon-again.png", {"--time", "2024-06-14 12:00:00"}), noon);
    EXPECT_NE(render("evening.png", {"--time", "2024-06-14 19:47:00"}), noon);
    // Without --time the clock starts at the fixed render time.
    const std::string fixed = render("fixed.png", {});
    // Giving kRenderTime by hand has to match the default, which ties the command to that
    // constant.
    EXPECT_EQ(render("fixed-again.png", {"--time", std::string(gallery::kRenderTime)}), fixed);
}

TEST_F(TamarinCommand, RenderRefusesATimeThatIsNoTime) {
    const fs::path form = WriteForm("clock.tfm", kClockForm);
    // The accepted form is a date, one space and a time. These miss it by a word, a lone date, a T
    // for the space, month 13, 29 February in a year that is no leap year, hour 24, minute 60 and
    // a leading space.
    for (const char* time : {"yesterday", "2024-06-14", "2024-06-14T12:00:00", "2024-13-01 00:00:00",
                             "2023-02-29 10:00:00", "2024-06-14 24:00:00", "2024-06-14 12:60:00", " 2024-06-14 12:00:00"}) {
        SCOPED_TRACE(time);
        const fs::path out = FDir / "x.png";
        const TRun run = Tamarin({"render", form.string(), "-o", out.string(), "--time", time});
        // A bad time counts as a usage error, 2, and not as a failed lookup, which gives 1 for an
        // unknown class or page.
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Err.find("--time"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(time), std::string::npos) << run.Err;
        EXPECT_FALSE(fs::exists(out));
    }
}

}  // namespace
}  // namespace tamarin
