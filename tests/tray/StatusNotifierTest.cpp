// The tray icon as a StatusNotifierItem on a private session bus of the
// test's own (a dbus-daemon in a scratch folder), read back with dbus-send, and
// the host's calls reaching the component's events through the message loop.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include "host/core/Threads.h"
#include "host/system/StatusNotifier.h"
#include "system/KELTSystemTray.h"
#include "tests/support/ScratchFolder.h"
#include "tests/tray/TrayFixture.h"

// Runs the tray component against a real session bus: PrivateBus starts a daemon and learns its
// address, the fixture puts a notifier service on that address in place of the notification area,
// and dbus-send child processes question the item from outside. Waiting here must also mean
// serving, because calls from the bus are carried out on the main thread; Send and
// ServeUntilRegistered therefore loop over CheckSynchronize and Pump until a deadline. FakeWatcher
// joins the same bus through its own connection and is served by hand.
extern char** environ;

namespace tamarin::testing {
namespace {

// Plain data without a destructor: whoever holds it has to reap Pid and close Output. A value of
// -1 in Pid means that no child is running.
struct TChild {
    pid_t Pid = -1;
    int Output = -1;  // the read end of its standard output
};

// Starts argv with standard output into a pipe; no shell is involved.
TChild Spawn(const std::vector<std::string>& args) {
    int out[2];
    // Close-on-exec keeps both pipe ends out of the child. The copy made by dup2 on standard
    // output does not inherit the flag, so that is the one end the child holds.
    if (::pipe2(out, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // argv needs writable, null-terminated char pointers; the copy supplies them and lives until
    // the spawn call is over.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    TChild child;
    // The call returns an error number and does not set errno. Pid is set back to -1 on failure,
    // since its content is not specified then.
    if (posix_spawnp(&child.Pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent's write end is closed by now. Were it still open, a read would never see the end
    // of the output after the child exits.
    child.Output = out[0];
    return child;
}

// A dbus-daemon of the test's own, listening in a scratch folder; ended
// with the fixture.
class PrivateBus {
public:
    PrivateBus() {
        const std::string config = FFolder.File("bus.conf");
        // The policy lets a client own whatever name it asks for, which the items and the fake
        // watcher need. The temporary stream is closed at the end of this statement, so the file
        // is complete before the daemon reads it.
        std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                 " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                 "<busconfig><type>session</type><listen>unix:dir="
                              << FFolder.Path().string()
                              << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                 "<allow own=\"*\"/></policy></busconfig>\n";
        // The address is printed to descriptor 1, which is the pipe. With --nofork the daemon
        // stays the process that was spawned, so the signal and the wait in the destructor reach
        // it.
        FDaemon = Spawn({"dbus-daemon", "--config-file=" + config, "--print-address=1", "--nofork"});
        if (FDaemon.Pid < 0) return;
        // The address is the daemon's first line.
        char c = 0;
        // Reads byte by byte, waiting up to ten seconds for each, and stops at the newline. If
        // nothing arrives the address stays empty, which SetUp reports.
        pollfd p{FDaemon.Output, POLLIN, 0};
        while (::poll(&p, 1, 10000) > 0 && ::read(FDaemon.Output, &c, 1) == 1 && c != '\n') FAddress += c;
    }
    ~PrivateBus() {
        // The guard matters: kill with a pid of -1 would signal every process this user may
        // signal.
        if (FDaemon.Pid > 0) {
            ::kill(FDaemon.Pid, SIGTERM);
            int status = 0;
            // A signal can interrupt the wait, so it is repeated. The daemon is gone before the
            // members, and with them its scratch folder, are destroyed.
            while (::waitpid(FDaemon.Pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        if (FDaemon.Output >= 0) ::close(FDaemon.Output);
    }
    const std::string& Address() const { return FAddress; }

private:
    TScratchFolder FFolder;
    TChild FDaemon;
    std::string FAddress;
};

// The desktop's org.kde.StatusNotifierWatcher, noting the items registered.
class FakeWatcher {
public:
    explicit FakeWatcher(const std::string& address) {
        if (sd_bus_new(&FBus) < 0) return;
        // Static because sd-bus keeps using the table after the call that adds it. The object's
        // address goes along as user data and comes back as self in Register.
        static const sd_bus_vtable table[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_METHOD("RegisterStatusNotifierItem", "s", "", Register, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_VTABLE_END,
        };
        // The first failing step skips the rest and leaves FReady false. The name is requested
        // last, so a client that sees it on the bus finds the object already in place.
        FReady = sd_bus_set_address(FBus, address.c_str()) >= 0 && sd_bus_set_bus_client(FBus, 1) >= 0 &&
                 sd_bus_start(FBus) >= 0 &&
                 sd_bus_add_object_vtable(FBus, nullptr, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                                          table, this) >= 0 &&
                 sd_bus_request_name(FBus, "org.kde.StatusNotifierWatcher", 0) >= 0;
    }
    ~FakeWatcher() {
        // Closing the connection also gives up the watcher's name, which is how a test makes the
        // watcher disappear.
        if (FBus) sd_bus_flush_close_unref(FBus);
    }
    bool Ready() const { return FReady; }
    // Handles what has arrived and returns without waiting, so it has to be called again and
    // again.
    void Serve() {
        while (sd_bus_process(FBus, nullptr) > 0) {
        }
    }
    std::vector<std::string> Registered;

private:
    static int Register(sd_bus_message* m, void* self, sd_bus_error*) {
        const char* item = nullptr;
        // The string read belongs to the message, so the list takes its own copy.
        if (sd_bus_message_read(m, "s", &item) >= 0 && item) static_cast<FakeWatcher*>(self)->Registered.push_back(item);
        return sd_bus_reply_method_return(m, "");
    }
    sd_bus* FBus = nullptr;
    bool FReady = false;
};

class StatusNotifierTest : public TrayTest {
protected:
    PrivateBus FBus;
    std::unique_ptr<TStatusNotifierService> FService;
    // The base fixture has already installed its recorder; this scope is made later and puts the
    // service in its place for the trays of these tests.
    std::unique_ptr<TNotificationAreaScope> FServiceScope;

    void SetUp() override {
        ASSERT_FALSE(FBus.Address().empty()) << "dbus-daemon did not start (Debian's dbus-daemon)";
        FService = std::make_unique<TStatusNotifierService>(FBus.Address());
        FServiceScope = std::make_unique<TNotificationAreaScope>(*FService);
    }
    void TearDown() override {
        FApp.reset();  // the tray goes while its bus is there
        // The scope was given a reference to the service, so it has to go first.
        FServiceScope.reset();
        FService.reset();
    }

    // Exit stays -1 if the program could not be started or was ended by a signal.
    struct TResult {
        int Exit = -1;
        std::string Output;
    };
    // Runs dbus-send with a call to dest while the message loop serves the
    // bus, as the application's loop would; gives up after twenty seconds.
    TResult Send(const std::string& dest, const std::string& path, const std::string& method,
                 const std::vector<std::string>& arguments = {}) {
        std::vector<std::string> args{"dbus-send", "--bus=" + FBus.Address(), "--print-reply", "--dest=" + dest,
                                      path, method};
        args.insert(args.end(), arguments.begin(), arguments.end());
        TChild child = Spawn(args);
        TResult result;
        if (child.Pid < 0) {
            ADD_FAILURE() << "cannot start " << args[0];
            return result;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        bool ended = false;
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            CheckSynchronize(20);  // the bus watcher hands its serving call over here
            Pump();
            char buffer[4096];
            pollfd p{child.Output, POLLIN, 0};
            // A zero timeout takes only what is there already, so the loop gets back to serving
            // the bus. Emptying the pipe as it fills also keeps the child from blocking on a full
            // one.
            while (::poll(&p, 1, 0) > 0) {
                const ssize_t n = ::read(child.Output, buffer, sizeof buffer);
                if (n <= 0) break;
                result.Output.append(buffer, std::size_t(n));
            }
            // WNOHANG gives 0 while the child runs. A match means it has been reaped and must not
            // be waited for again.
            ended = ::waitpid(child.Pid, &status, WNOHANG) == child.Pid;
        }
        if (!ended) {
            ::kill(child.Pid, SIGKILL);
            ::waitpid(child.Pid, &status, 0);
            ADD_FAILURE() << args[0] << " did not finish";
        }
        // Output written between the last poll and the exit is still in the pipe; the child is
        // gone, so these reads run to the end of it.
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(child.Output, buffer, sizeof buffer)) > 0) result.Output.append(buffer, std::size_t(n));
        ::close(child.Output);
        // Messages that the call left in the queue are delivered before the caller looks at FLog.
        Pump();
        // The exit code has a meaning only after a normal exit, not after a signal such as the
        // SIGKILL above.
        result.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
    TResult Property(const std::string& name, const std::string& property) {
        // Get takes the interface and the property name; the "string:" prefix tells dbus-send the
        // type of each argument.
        return Send(name, "/StatusNotifierItem", "org.freedesktop.DBus.Properties.Get",
                    {"string:org.kde.StatusNotifierItem", "string:" + property});
    }
    TResult Call(const std::string& name, const std::string& method, const std::vector<std::string>& arguments) {
        return Send(name, "/StatusNotifierItem", "org.kde.StatusNotifierItem." + method, arguments);
    }
    // Serves the application's bus and the watcher's until the watcher has
    // count items; gives up after ten seconds.
    void ServeUntilRegistered(FakeWatcher& watcher, std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (watcher.Registered.size() < count && std::chrono::steady_clock::now() < deadline) {
            CheckSynchronize(10);
            Pump();
            watcher.Serve();
        }
    }
    static bool Holds(const TResult& r, const std::string& text) { return r.Output.find(text) != std::string::npos; }
};

TEST_F(StatusNotifierTest, IconIsAnItemOnTheBusAndItsCallsBecomeEvents) {
    ShowMain();
    auto* tray = new TKELSystemTray(FMain);
    TIcon red;
    FillIcon(red, RGB(255, 0, 0), 2);
    tray->SetIcon(&red);
    tray->OnClick = [&](TObject*) { FLog.push_back("click"); };
    tray->OnRightClick = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        FLog.push_back("right " + std::to_string(x) + "," + std::to_string(y));
    };
    tray->SetEnabled(true);
    // Enabled alone shows no icon while the application is not minimised; NormalIcon makes it
    // permanent, and so puts the item on the bus.
    tray->SetNormalIcon(true);
    const HWND window = tray->IconData().hWnd;
    const std::string name = FService->BusName(window, 0);
    // With a start position of 0, rfind can match only at the very beginning, so this checks the
    // prefix with the process id and leaves the rest open.
    EXPECT_EQ(name.rfind("org.kde.StatusNotifierItem-" + std::to_string(::getpid()) + "-", 0), 0u) << name;

    const TResult introspect = Send(name, "/StatusNotifierItem", "org.freedesktop.DBus.Introspectable.Introspect");
    EXPECT_EQ(introspect.Exit, 0) << introspect.Output;
    // The type signatures are matched too: a(iiay) is an array of structures with two 32-bit
    // integers and a byte array, here width, height and pixels.
    for (const char* member :
         {"<method name=\"Activate\">", "<method name=\"SecondaryActivate\">", "<method name=\"ContextMenu\">",
          "<method name=\"Scroll\">", "<signal name=\"NewIcon\">", "<signal name=\"NewToolTip\">",
          "<signal name=\"NewStatus\">", "<property name=\"IconPixmap\" type=\"a(iiay)\"",
          "<property name=\"ToolTip\" type=\"(sa(iiay)ss)\"", "<property name=\"Id\" type=\"s\""})
        EXPECT_TRUE(Holds(introspect, member)) << member << "\n" << introspect.Output;

    // The spacing is the layout dbus-send prints, and the closing quote and newline rule out a
    // longer title.
    EXPECT_TRUE(Holds(Property(name, "Title"), "variant       string \"Tray Demo\"\n"));
    EXPECT_TRUE(Holds(Property(name, "Status"), "variant       string \"Active\"\n"));
    EXPECT_TRUE(Holds(Property(name, "ToolTip"), "string \"Tray Demo\"\n"));
    // Two by two pixels, each alpha, red, green, blue.
    const TResult pixmap = Property(name, "IconPixmap");
    EXPECT_TRUE(Holds(pixmap, "int32 2\n            int32 2\n")) << pixmap.Output;
    // Opaque red is ff ff 00 00, and four pixels of it make the 16 bytes expected.
    EXPECT_TRUE(Holds(pixmap, "ff ff 00 00 ff ff 00 00 ff ff 00 00 ff ff 00 00")) << pixmap.Output;

    tray->SetHint("Working");
    EXPECT_TRUE(Holds(Property(name, "ToolTip"), "string \"Working\"\n"));

    EXPECT_EQ(Call(name, "Activate", {"int32:5", "int32:6"}).Exit, 0);
    EXPECT_EQ(Call(name, "ContextMenu", {"int32:300", "int32:400"}).Exit, 0);
    // Activate becomes OnClick, which has no place for its 5 and 6; the point given to ContextMenu
    // arrives as x and y.
    EXPECT_EQ(FLog, (Strings{"click", "right 300,400"}));

    // Switched off, the item leaves the bus.
    tray->SetEnabled(false);
    EXPECT_EQ(FService->BusName(window, 0), "");
    // The bus daemon itself is asked, since the item's own name should have no owner left to
    // answer.
    const TResult owner = Send("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                               {"string:" + name});
    EXPECT_TRUE(Holds(owner, "boolean false")) << owner.Output;
}

TEST_F(StatusNotifierTest, RegistersWithTheWatcherThatRunsAndWithOneThatAppearsLater) {
    auto* first = new TKELSystemTray(FMain);
    {
        FakeWatcher watcher(FBus.Address());
        ASSERT_TRUE(watcher.Ready());
        first->SetEnabled(true);
        first->SetNormalIcon(true);
        ServeUntilRegistered(watcher, 1);
        EXPECT_EQ(watcher.Registered, (Strings{FService->BusName(first->IconData().hWnd, 0)}));
    }
    // No watcher now: a new item asks nobody, and registers once one appears.
    auto* second = new TKELSystemTray(FMain);
    second->SetEnabled(true);
    second->SetNormalIcon(true);
    // Gives the second item a few rounds of the loop with no watcher on the bus.
    for (int i = 0; i < 5; ++i) {
        CheckSynchronize(10);
        Pump();
    }
    FakeWatcher later(FBus.Address());
    ASSERT_TRUE(later.Ready());
    // Two are expected because the first item must register again with the new watcher, although
    // the earlier one had it already.
    ServeUntilRegistered(later, 2);
    std::vector<std::string> registered = later.Registered;
    // The order in which the two items register does not matter, so both lists are sorted before
    // they are compared.
    std::sort(registered.begin(), registered.end());
    Strings expected{FService->BusName(first->IconData().hWnd, 0), FService->BusName(second->IconData().hWnd, 0)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(registered, expected);
}

}  // namespace
}  // namespace tamarin::testing
