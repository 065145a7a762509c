// Settings files written by several processes: two writers at once keep
// every key, and a writer killed at any moment leaves the old file or the
// new one.
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "host/core/FormFiles.h"
#include "host/core/StrUtils.h"
#include "host/settings/IniFiles.h"
#include "host/settings/Registry.h"
#include "tests/support/SettingsFixture.h"

using namespace tamarin;

using SettingsProcesses = SettingsTest;

namespace {

// A child process running body: it exits 0 when body returns, 1 when it raises.
pid_t Spawn(const std::function<void()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int code = 0;
        try {
            body();
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    return pid;
}

int ExitCodeOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One process waits on the pipe until another writes a byte or every
// write end is closed.
class TPipe {
public:
    TPipe() {
        if (::pipe(FEnds) != 0) FEnds[0] = FEnds[1] = -1;
    }
    ~TPipe() {
        CloseRead();
        CloseWrite();
    }
    TPipe(const TPipe&) = delete;
    TPipe& operator=(const TPipe&) = delete;

    void Signal() {
        char c = 1;
        [[maybe_unused]] ssize_t n = ::write(FEnds[1], &c, 1);
    }
    // True when a byte came, false when the writers closed their ends.
    bool Wait() {
        char c;
        ssize_t n;
        while ((n = ::read(FEnds[0], &c, 1)) < 0 && errno == EINTR) {
        }
        return n == 1;
    }
    void CloseRead() { Close(FEnds[0]); }
    void CloseWrite() { Close(FEnds[1]); }

private:
    static void Close(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int FEnds[2];
};

std::string Big(int version) { return std::string(64 * 1024, char('a' + version)); }

}  // namespace

TEST_F(SettingsProcesses, TwoWritersAtOnceKeepEveryKey) {
    constexpr int kKeys = 40;
    const std::string ini = Path("shared.ini");
    const std::string reg = configDir + "/user.reg";
    std::filesystem::create_directories(configDir);
    WriteRaw(ini, "; shared by two programs\n[Common]\nstart=1\n");
    WriteRaw(reg, "REGEDIT4\n\n; shared by two programs\n[HKEY_CURRENT_USER\\Software\\Common]\n\"start\"=\"1\"\n");

    TPipe gate;
    auto writer = [&](const std::string& who) {
        return Spawn([&, who] {
            gate.CloseWrite();
            gate.Wait();
            TIniFile file(ini);
            TRegistry registry;  // LazyWrite: each write takes the values of four calls
            for (int i = 0; i < kKeys; ++i) {
                file.WriteInteger("Common", who + IntToStr(i), i);
                if (i % 4 == 0) registry.OpenKey("\\Software\\Common", true);  // writes what the key open before waits with
                registry.WriteInteger(who + IntToStr(i), i);
            }
            registry.CloseKey();
        });
    };
    pid_t first = writer("A"), second = writer("B");
    gate.CloseWrite();
    EXPECT_EQ(ExitCodeOf(first), 0);
    EXPECT_EQ(ExitCodeOf(second), 0);

    TIniFile file(ini);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Common", false));
    std::vector<std::string> lost;
    for (const char* who : {"A", "B"}) {
        for (int i = 0; i < kKeys; ++i) {
            std::string name = who + IntToStr(i);
            if (file.ReadInteger("Common", name, -1) != i) lost.push_back("ini " + name);
            if (!registry.ValueExists(name) || registry.ReadInteger(name) != i) lost.push_back("registry " + name);
        }
    }
    EXPECT_EQ(lost, std::vector<std::string>{});
    EXPECT_TRUE(ReadRaw(ini).starts_with("; shared by two programs\r\n[Common]\r\nstart=1\r\n"));
    EXPECT_TRUE(ReadRaw(reg).starts_with(
        "REGEDIT4\r\n\r\n; shared by two programs\r\n[HKEY_CURRENT_USER\\Software\\Common]\r\n\"start\"=\"1\"\r\n"));
}

TEST_F(SettingsProcesses, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    // Each kind of file is written in two versions; a child toggles between
    // them until it is killed, and the file must then read as one of them.
    struct TKind {
        std::string name, path;
        std::function<void(int version)> write;
        std::function<std::string()> read;  // the content as parsed
    };
    std::vector<std::unique_ptr<TComponent>> forms;
    for (int version = 0; version < 2; ++version) {
        forms.push_back(std::make_unique<TComponent>(nullptr));
        forms.back()->SetName("Root");
        for (int i = 0; i < 400 + version * 100; ++i) {
            auto* part = new TComponent(forms.back().get());
            part->SetName("Item" + IntToStr(i));
            part->SetTag(version);
        }
    }
    const std::vector<TKind> kinds = {
        {"INI file", Path("crash.ini"),
         [&](int version) {
             TIniFile ini(Path("crash.ini"));
             ini.WriteString("Data", "Text", Big(version));
         },
         [&] {
             TIniFile ini(Path("crash.ini"));
             TStringList values;
             ini.ReadSectionValues("Data", values);
             return values.Text();
         }},
        {"registry", configDir + "/user.reg",
         [](int version) {
             TRegistry reg;  // both values go out in one write, on CloseKey
             reg.OpenKey("Software\\Crash", true);
             reg.WriteString("Text", Big(version));
             reg.WriteInteger("Version", version);
             reg.CloseKey();
         },
         [] {
             TRegistry reg;
             if (!reg.OpenKey("Software\\Crash", false) || !reg.ValueExists("Version")) return std::string("(no key)");
             return reg.ReadString("Text") + IntToStr(reg.ReadInteger("Version"));
         }},
        {"form file", Path("crash.form"), [&](int version) { SaveFormFile(Path("crash.form"), *forms[std::size_t(version)]); },
         [&] {
             std::unique_ptr<TComponent> loaded(LoadFormFile(Path("crash.form"), nullptr));
             return WriteComponentText(*loaded);
         }},
    };

    // The file holds version 1 when the child starts writing version 0; the
    // kill comes within two writes' time, so that it falls anywhere in the
    // first or second whatever the disk's speed.
    std::mt19937 random(20240611);
    constexpr int kRounds = 15;
    WriteRaw(Path("crash.ini"), "; a comment that stays\n[Data]\nText=x\n");
    for (const TKind& kind : kinds) {
        std::string parsed[2], raw[2];
        auto started = std::chrono::steady_clock::now();
        for (int version : {0, 1}) {
            kind.write(version);
            parsed[version] = kind.read();
            raw[version] = ReadRaw(kind.path);
        }
        auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        std::uniform_int_distribution<long> microseconds(0, cycle.count());
        ASSERT_NE(parsed[0], parsed[1]) << kind.name;
        for (int round = 0; round < kRounds; ++round) {
            TPipe ready;
            pid_t child = Spawn([&] {
                ready.CloseRead();
                ready.Signal();
                for (int n = 0;; ++n) kind.write(n % 2);
            });
            ready.CloseWrite();
            bool wrote = ready.Wait();
            auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds(random));
            while (wrote && std::chrono::steady_clock::now() < until) {
            }
            ::kill(child, SIGKILL);
            ExitCodeOf(child);
            ASSERT_TRUE(wrote) << kind.name << ": the writer did not start";
            std::string now = kind.read(), bytes = ReadRaw(kind.path);
            EXPECT_TRUE(now == parsed[0] || now == parsed[1]) << kind.name << ", round " << round;
            EXPECT_TRUE(bytes == raw[0] || bytes == raw[1]) << kind.name << ", round " << round;
        }
    }
    EXPECT_TRUE(ReadRaw(Path("crash.ini")).starts_with("; a comment that stays\r\n[Data]\r\n"));
}
