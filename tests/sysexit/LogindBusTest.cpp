// The logind calls on a bus of the test's own: a private dbus-daemon and a
// fake org.freedesktop.login1 manager that records what it is asked.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "host/system/Session.h"
#include "system/KELTExitWindows.h"
#include "tests/support/EnvScope.h"
#include "tests/sysexit/SystemFixture.h"

// Runs TLogindSession against a private daemon and a fake manager, so that exits travel as D-Bus
// messages without reaching the machine's own login service. TPrivateBus starts the daemon and
// learns its address, TFakeLogin connects there and serves the manager's name on a thread of its
// own, and the session under test connects to the same address. The tests then compare the calls
// the fake recorded with the error codes that came back. The record is written on one thread and
// read on another, so it is kept under a lock.
extern char** environ;

namespace tamarin::testing {
namespace {

// dbus-daemon --session on a socket of its own, ended with the object.
class TPrivateBus {
public:
    // A failed pipe or spawn leaves the address empty, which SetUp of the fixture reports. The
    // parent closes its write end before it reads, so a daemon that dies early ends the loop with
    // end of file instead of a hang.
    TPrivateBus() {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child keeps only the write end and learns its number from the argument: with a pipe
        // of {5, 6} it closes 5 and gets --print-address=6.
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string print = "--print-address=" + std::to_string(out[1]);
        std::vector<std::string> args = {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         "--address=unix:tmpdir=/tmp", print};
        // These pointers lead into the strings of args, so args must be complete by now and stay
        // unchanged until the spawn has returned.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // posix_spawnp returns its error instead of setting errno. An FPid of 0 marks that there
        // is no child to read from or to end.
        if (posix_spawnp(&FPid, "dbus-daemon", &actions, nullptr, argv.data(), environ) != 0) FPid = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The daemon prints its address once it listens.
        char c;
        while (FPid != 0 && ::read(out[0], &c, 1) == 1 && c != '\n') FAddress += c;
        ::close(out[0]);
    }
    ~TPrivateBus() {
        // Passed to kill, a pid of 0 would signal the test's own process group.
        if (FPid == 0) return;
        ::kill(FPid, SIGTERM);
        int status = 0;
        // Collects the ended child so that no zombie stays, and tries again when a signal
        // interrupts the wait.
        while (::waitpid(FPid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    const std::string& Address() const { return FAddress; }

private:
    pid_t FPid = 0;
    std::string FAddress;
};

// The manager's four methods; each call is recorded as "Method(argument)".
class TFakeLogin {
public:
    // A step that fails returns with FReady still false and no thread started.
    explicit TFakeLogin(const std::string& address) {
        if (sd_bus_new(&FBus) < 0 || sd_bus_set_address(FBus, address.c_str()) < 0 ||
            sd_bus_set_bus_client(FBus, 1) < 0 || sd_bus_start(FBus) < 0)
            return;
        if (sd_bus_add_object_vtable(FBus, nullptr, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                     kVtable, this) < 0)
            return;
        // The name is claimed after the methods are in place, so whoever finds it on the bus can
        // call them.
        if (sd_bus_request_name(FBus, "org.freedesktop.login1", 0) < 0) return;
        FReady = true;
        // From here on only this thread uses the connection, until the destructor has joined it. A
        // result above 0 means that something was processed and more may be waiting. The wait is
        // in microseconds, so a stop is noticed within about 50 ms.
        FServer = std::thread([this] {
            while (!FStop) {
                if (sd_bus_process(FBus, nullptr) > 0) continue;
                sd_bus_wait(FBus, 50'000);  // woken by the next call, or looks at FStop again
            }
        });
    }
    ~TFakeLogin() {
        FStop = true;
        // The thread must have left the connection before it is closed. There is no thread to join
        // when the constructor gave up early.
        if (FServer.joinable()) FServer.join();
        sd_bus_flush_close_unref(FBus);
    }
    bool Ready() const { return FReady; }
    std::vector<std::string> Calls() {
        std::lock_guard guard(FLock);
        return FCalls;
    }
    // Set by the test and read on the server thread. A refused call is recorded all the same.
    std::atomic<bool> Refuse{false};

private:
    // Called by sd-bus on the server thread; self is the pointer that was registered together with
    // the vtable.
    static int Handle(sd_bus_message* m, void* self, sd_bus_error* error) {
        auto* fake = static_cast<TFakeLogin*>(self);
        const std::string member = sd_bus_message_get_member(m);
        std::string argument;
        if (member == "TerminateSession") {
            const char* session = nullptr;
            if (sd_bus_message_read(m, "s", &session) < 0) return -EINVAL;
            argument = session;
        } else {
            // sd-bus stores a "b" argument in an int, so a bool would be too small for it.
            int interactive = 0;
            if (sd_bus_message_read(m, "b", &interactive) < 0) return -EINVAL;
            argument = interactive ? "true" : "false";
        }
        {
            std::lock_guard guard(fake->FLock);
            fake->FCalls.push_back(member + "(" + argument + ")");
        }
        // Fills in error and returns a negative errno, which sd-bus sends back as an error reply.
        if (fake->Refuse) return sd_bus_error_set(error, SD_BUS_ERROR_ACCESS_DENIED, "Interactive authentication required.");
        return sd_bus_reply_method_return(m, "");
    }
    static constexpr sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("PowerOff", "b", "", &TFakeLogin::Handle, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("Reboot", "b", "", &TFakeLogin::Handle, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("Halt", "b", "", &TFakeLogin::Handle, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("TerminateSession", "s", "", &TFakeLogin::Handle, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END};

    sd_bus* FBus = nullptr;
    bool FReady = false;
    std::atomic<bool> FStop{false};
    std::thread FServer;
    std::mutex FLock;
    std::vector<std::string> FCalls;
};

class LogindBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so the tests can count on a running bus.
        ASSERT_FALSE(FBus.Address().empty()) << "dbus-daemon did not start";
        ASSERT_TRUE(FLogin.Ready());
    }
    // The order of these fields matters: each needs the one before it, and they are destroyed in
    // reverse, so the daemon goes last.
    TPrivateBus FBus;
    TFakeLogin FLogin{FBus.Address()};
    TLogindSession FSession{FBus.Address()};
};

TEST_F(LogindBusTest, EachExitCallsItsManagerMethodWithItsArgument) {
    TEnvScope session("XDG_SESSION_ID", "c42");
    // The expected calls are built from what this returns rather than from "c42".
    const std::string own = OwnLoginSession();
    ASSERT_FALSE(own.empty());
    for (UINT flags : {EWX_POWEROFF, EWX_REBOOT, EWX_SHUTDOWN, EWX_LOGOFF, EWX_FORCE, EWX_POWEROFF | EWX_FORCE})
        EXPECT_EQ(FSession.ExitSession(flags), 0) << flags;
    EXPECT_EQ(FLogin.Calls(),
              (std::vector<std::string>{"PowerOff(true)", "Reboot(true)", "Halt(true)", "TerminateSession(" + own + ")",
                                        "TerminateSession(" + own + ")", "PowerOff(false)"}));
}

TEST_F(LogindBusTest, ARefusalReachesTheComponentAsItsErrorCode) {
    FLogin.Refuse = true;
    EXPECT_EQ(FSession.ExitSession(EWX_REBOOT), EACCES);

    THeadlessBackend backend;
    auto app = std::make_unique<TApplication>(nullptr);
    // While scope lives, the component's exits go through FSession, as the PowerOff(true) recorded
    // below shows.
    TSessionServiceScope scope(FSession);
    TKELExitWindows exit(nullptr);
    exit.SetExitType(xPowerOff);
    EXPECT_FALSE(exit.Execute());
    EXPECT_EQ(exit.LastError(), "Error: " + std::to_string(EACCES));
    EXPECT_FALSE(app->Terminated());
    EXPECT_EQ(FLogin.Calls(), (std::vector<std::string>{"Reboot(true)", "PowerOff(true)"}));
}

TEST(LogindSession, NoBusIsAnErrorNotASuccess) {
    TLogindSession nowhere("unix:path=/nonexistent/tamarin-test-bus");
    EXPECT_NE(nowhere.ExitSession(EWX_POWEROFF), 0);
}

}  // namespace
}  // namespace tamarin::testing
