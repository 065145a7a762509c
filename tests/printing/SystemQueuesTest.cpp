// The system's print client as the default service runs it: stand-ins for
// lpstat and lp in a scratch folder put alone on PATH, so no real queue is
// asked or used.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/system/PrintQueue.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/EnvScope.h"

namespace tamarin {
namespace {

using testing::ReadFileText;
using testing::WriteFileText;

// FFolder stands before FPath because members are set up in the order they are declared, and
// FPath's value is taken from FFolder.Path().
class SystemQueuesTest : public ::testing::Test {
protected:
    testing::TScratchFolder FFolder;
    testing::TEnvScope FPath{"PATH", FFolder.Path().c_str()};

    // A second call with the same name replaces the earlier script, so one test can change the
    // answer midway. The owner's execute bit is needed for the script to be started as a program.
    void Script(const std::string& name, const std::string& body) {
        const std::string path = FFolder.File(name);
        WriteFileText(path, "#!/bin/sh\n" + body);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
};

TEST_F(SystemQueuesTest, QueuesAndTheDefaultAreReadInTheCLocale) {
    // The leading dash and the blank line must both be dropped from the names. The default is
    // printed only when LC_ALL is C, so a query in another locale would leave Default empty.
    Script("lpstat",
           "case \"$1\" in\n"
           "-e) printf 'office\\nLab_Printer\\n-bogus\\n\\n' ;;\n"
           "-d) [ \"$LC_ALL\" = C ] && echo 'system default destination: office' ;;\n"
           "esac\n");
    const TPrintQueues q = TSystemPrintQueues().Queues();
    EXPECT_EQ(q.Names, (std::vector<std::string>{"office", "Lab_Printer"}));
    EXPECT_EQ(q.Default, "office");

    // Without the final exit 0, a -d call would end with the status of the failed -e check, and
    // the script would look like a failure.
    Script("lpstat", "[ \"$1\" = -d ] && echo 'no system default destination'\n[ \"$1\" = -e ] && echo office\nexit 0\n");
    EXPECT_EQ(TSystemPrintQueues().Queues().Default, "");
    // A failing lpstat and, below, an absent one both give an empty list and no exception.
    Script("lpstat", "echo 'lpstat: Scheduler is not running.' >&2\nexit 1\n");
    EXPECT_TRUE(TSystemPrintQueues().Queues().Names.empty());
    std::filesystem::remove(FFolder.File("lpstat"));
    EXPECT_TRUE(TSystemPrintQueues().Queues().Names.empty());
}

TEST_F(SystemQueuesTest, LpGetsTheJobAsSeparateArgumentsAndItsRefusalIsReported) {
    const std::string args = FFolder.File("args");
    // Writes one line per argument received, so an argument split in two would show as an extra
    // line.
    Script("lp", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + args + "\n");
    // The file name and the title hold spaces and shell syntax, which must reach lp unchanged.
    const std::string pdf = FFolder.File("doc $(touch pwned).pdf");
    WriteFileText(pdf, "%PDF");
    const TPrintSubmission ok = TSystemPrintQueues().Submit({"office", pdf, "Title; rm -rf ~", 2});
    EXPECT_TRUE(ok.Sent) << ok.Error;
    EXPECT_EQ(ReadFileText(args), "-d\noffice\n-n\n2\n-t\nTitle; rm -rf ~\n--\n" + pdf + "\n");
    EXPECT_FALSE(std::filesystem::exists(FFolder.File("pwned")));

    Script("lp", "echo 'lp: The printer or class does not exist.' >&2\nexit 1\n");
    const TPrintSubmission refused = TSystemPrintQueues().Submit({"office", pdf, "t", 1});
    EXPECT_FALSE(refused.Sent);
    // The error is what lp wrote to stderr, less its line end.
    EXPECT_EQ(refused.Error, "lp: The printer or class does not exist.");
    // A queue name lp would read as an option is never handed over.
    const TPrintSubmission option = TSystemPrintQueues().Submit({"-h", pdf, "t", 1});
    EXPECT_FALSE(option.Sent);
}

}  // namespace
}  // namespace tamarin
