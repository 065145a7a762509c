// The single-instance component between real processes: instances of one
// title are counted through a private runtime folder of the test's own, the
// other instance is brought to the front, this one ends; folders and
// sockets of another user are refused.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/core/FormFiles.h"
#include "host/system/Instances.h"
#include "system/KELTOnlyOne.h"
#include "tests/support/EnvScope.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

extern char** environ;

namespace tamarin::testing {
namespace {

constexpr uid_t kOtherUser = 65534;

// The helper program (tests/formsys/helper) running as another instance;
// its lines are read as it writes them.
class THelper {
public:
    explicit THelper(const std::vector<std::string>& args) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> all = {TAMARIN_INSTANCE_HELPER};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        FOut = out[0];
    }
    ~THelper() {
        if (FPid > 0) {
            kill(FPid, SIGTERM);
            waitpid(FPid, nullptr, 0);
        }
        if (FOut >= 0) close(FOut);
    }
    // The next line the helper writes; empty once it has closed its output.
    std::string Line() {
        std::string line;
        char c;
        while (read(FOut, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    // The rest of what it writes, line by line, and its exit code.
    std::vector<std::string> Rest() {
        std::vector<std::string> lines;
        for (std::string l = Line(); !l.empty(); l = Line()) lines.push_back(l);
        return lines;
    }
    int ExitCode() {
        int status = 0;
        if (FPid <= 0 || waitpid(FPid, &status, 0) != FPid) return -1;
        FPid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t FPid = -1;
    int FOut = -1;
};

class OnlyOne : public VclTest {
protected:
    TScratchFolder FScratch;
    std::string FRuntime = FScratch.File("run");
    std::unique_ptr<TEnvScope> FRuntimeScope;
    Strings FEvents;

    void SetUp() override {
        ASSERT_EQ(mkdir(FRuntime.c_str(), 0700), 0);
        FRuntimeScope = std::make_unique<TEnvScope>("XDG_RUNTIME_DIR", FRuntime.c_str());
        FApp->SetTitle("Orders");
    }
    // A form holding a TKELOnlyOne read from a file, as an application's.
    TForm* ReadForm(int allowed, const std::string& action) {
        TEventTable events;
        events.Add<void(TObject*, int)>("Exceeded",
                                        [this](TObject*, int n) { FEvents.push_back("exceeded " + std::to_string(n)); });
        TFormReadOptions options;
        options.Resolver = events.Resolver();
        const std::string text = "object Form1: TForm\n"
                                 "  object OnlyOne1: TKELOnlyOne\n"
                                 "    AllowedInstances = " + std::to_string(allowed) + "\n"
                                 "    ActionOnExceed = " + action + "\n"
                                 "    OnInstancesExceeded = Exceeded\n"
                                 "  end\n"
                                 "end\n";
        return dynamic_cast<TForm*>(ReadComponentText(text, FApp.get(), options));
    }
    std::string InstanceFolder() const {
        TInstanceBeacon probe("Orders", nullptr);
        return probe.Folder();
    }
    static bool RunningAsRoot() { return geteuid() == 0; }
};

TEST_F(OnlyOne, ASecondInstanceCountsTwoBringsTheFirstBackAndEnds) {
    THelper first({"serve", "Orders"});
    ASSERT_EQ(first.Line(), "ready");
    THelper second({"check", "Orders", "1", "appRestoreAndExit"});
    EXPECT_EQ(second.Rest(), (Strings{"exceeded 2"}));  // never "alive"
    EXPECT_EQ(second.ExitCode(), 0);
    EXPECT_EQ(first.Line(), "restored");
    EXPECT_EQ(first.ExitCode(), 0);
}

TEST_F(OnlyOne, ThisProcessCountsTheOthersAndStaysWithoutAnExitAction) {
    THelper first({"serve", "Orders"});
    ASSERT_EQ(first.Line(), "ready");

    // Within the limit nothing happens; an application of another title is
    // not counted. (An exit action here would end the test program.)
    delete ReadForm(2, "appNone");
    FApp->SetTitle("Invoices");
    delete ReadForm(1, "appNone");
    EXPECT_TRUE(FEvents.empty());

    FApp->SetTitle("Orders");
    delete ReadForm(1, "appNone");
    EXPECT_EQ(FEvents, (Strings{"exceeded 2"}));
    delete ReadForm(1, "appRestore");
    EXPECT_EQ(FEvents, (Strings{"exceeded 2", "exceeded 2"}));
    EXPECT_EQ(first.Line(), "restored");
    EXPECT_EQ(first.ExitCode(), 0);
}

TEST_F(OnlyOne, AnEmptyTitleCountsNothing) {
    FApp->SetTitle("");
    delete ReadForm(0, "appNone");
    EXPECT_TRUE(FEvents.empty());
    EXPECT_FALSE(std::filesystem::exists(FRuntime + "/tamarin-instances"));
}

TEST_F(OnlyOne, ARuntimeFolderOpenToOthersOrOfAnotherUserIsRefused) {
    struct TCase {
        const char* Name;
        std::function<bool()> Spoil;  // false: cannot be made here
    };
    const std::string runtime = FRuntime;
    const TCase cases[] = {
        {"readable by others", [&] { return chmod(runtime.c_str(), 0755) == 0; }},
        {"a link to a private folder",
         [&] {
             const std::string real = runtime + "-real";
             std::filesystem::rename(runtime, real);
             return symlink(real.c_str(), runtime.c_str()) == 0;
         }},
        {"another user's", [&] { return RunningAsRoot() && chown(runtime.c_str(), kOtherUser, 0) == 0; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.Spoil()) continue;
        std::string reason;
        EXPECT_FALSE(UserRuntimeFolder(&reason));
        EXPECT_NE(reason.find(runtime), std::string::npos) << reason;
        delete ReadForm(0, "appNone");  // would be exceeded by this instance alone
        EXPECT_TRUE(FEvents.empty());
        EXPECT_FALSE(std::filesystem::exists(runtime + "/tamarin-instances"));
        std::filesystem::remove_all(runtime);
        std::filesystem::remove_all(runtime + "-real");
        ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
    }
}

// A socket bound at path that listens (or not), its file owned by owner.
class TSocketAt {
public:
    TSocketAt(const std::string& path, bool listening) {
        FFd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        bind(FFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        if (listening) listen(FFd, 4);
        else close(std::exchange(FFd, -1));
    }
    ~TSocketAt() {
        if (FFd >= 0) close(FFd);
    }

private:
    int FFd = -1;
};

TEST_F(OnlyOne, OnlySocketsOfThisUserThatListenAreCounted) {
    const std::string folder = InstanceFolder();
    ASSERT_FALSE(folder.empty());
    {
        TSocketAt stale(folder + "/1.sock", false);
        delete ReadForm(1, "appNone");
        EXPECT_TRUE(FEvents.empty());
        EXPECT_FALSE(std::filesystem::exists(folder + "/1.sock"));  // nobody listened: removed
    }
    {
        TSocketAt listening(folder + "/2.sock", true);
        delete ReadForm(1, "appNone");
        EXPECT_EQ(FEvents, (Strings{"exceeded 2"}));
        if (!RunningAsRoot()) GTEST_SKIP() << "files of another user need root to make";
        ASSERT_EQ(chown((folder + "/2.sock").c_str(), kOtherUser, 0), 0);
        FEvents.clear();
        delete ReadForm(1, "appNone");
        EXPECT_TRUE(FEvents.empty());
        EXPECT_TRUE(std::filesystem::exists(folder + "/2.sock"));  // another's file is left alone
    }
}

// A process that listens as another user on a socket file of this user:
// its peer credentials give it away.
TEST_F(OnlyOne, APeerRunningAsAnotherUserIsNotCounted) {
    if (!RunningAsRoot()) GTEST_SKIP() << "a process of another user needs root to start";
    const std::string folder = InstanceFolder();
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "/3.sock";
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(done[1]);
        close(ready[0]);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        char c = 0;
        if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || setresuid(kOtherUser, kOtherUser, kOtherUser) != 0 ||
            listen(fd, 4) != 0)
            _exit(1);
        (void)!write(ready[1], "r", 1);
        (void)!read(done[0], &c, 1);
        _exit(0);
    }
    close(ready[1]);
    close(done[0]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    delete ReadForm(1, "appNone");
    EXPECT_TRUE(FEvents.empty());
    close(done[1]);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tamarin::testing
