#pragma once
// What the system-component tests share: a fixed machine (TFixedSystemFacts
// installed for the test), a private configuration folder, message boxes
// answered and kept, and running a helper program from an argument vector.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "host/core/AtomicFile.h"
#include "host/system/SystemFacts.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

extern char** environ;

namespace tamarin::testing {

// The program's exit code and what it wrote to standard output and error.
struct TProgramRun {
    int ExitCode = -1;
    std::string Output;
};

inline TProgramRun RunProgram(const TScratchFolder& folder, std::vector<std::string> args) {
    const std::string log = folder.File("program-output.txt");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    TProgramRun run;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Output = ReadFileBytes(log);
    return run;
}

// A machine with known facts: 8 GiB of memory, a 2 GiB page file, drive C
// an ext4 volume and the current drive 100 GiB with 40 GiB free.
inline void FillKnownMachine(TFixedSystemFacts& f) {
    f.User = "jdoe";
    f.Computer = "workstation";
    f.System.ProcessorType = PROCESSOR_INTEL_PENTIUM;
    f.Version = {5, 1, 0x00010A28, VER_PLATFORM_WIN32_NT};
    f.Memory.MemoryLoad = 37;
    f.Memory.TotalPhys = 8ull << 30;
    f.Memory.AvailPhys = 5ull << 30;
    f.Memory.TotalPageFile = 2ull << 30;
    f.Memory.AvailPageFile = 1536ull << 20;
    f.Memory.TotalVirtual = 4ull << 30;
    f.Memory.AvailVirtual = 3ull << 30;
    f.CurrentDisk = TDiskSpace{40ull << 30, 100ull << 30};
    f.Drives['C'] = {TVolumeInformation{"system", 0x1234ABCD, "ext4", FS_CASE_SENSITIVE | FS_CASE_IS_PRESERVED},
                     TDiskSpace{10ull << 30, 50ull << 30}};
    f.Registrations = {{"RegisteredOrganization", "Example Ltd"},
                       {"RegisteredOwner", "Jane Doe"},
                       {"ProgramFilesDir", "/usr/bin"},
                       {"SystemRoot", "/"}};
    f.WindowsDir = "/";
    f.Width = 1280;
    f.Height = 1024;
}

// A headless session whose machine is a TFixedSystemFacts (FFacts) and whose
// settings live in a scratch folder; every message box is answered with OK
// and its text kept in FMessages, its caption in FMessageCaptions.
class SystemComponentTest : public VclTest {
protected:
    SystemComponentTest() {
        FScratch.BecomeHome();
        FillKnownMachine(FFacts);
        FBackend
            .OnDialog("TMessageForm",
                      [this](THeadlessDialog& m) {
                          auto* text = dynamic_cast<TControl*>(m.Form()->FindComponent("Message"));
                          FMessages.push_back(text ? text->Caption() : m.Text());
                          FMessageCaptions.push_back(m.Caption());
                          m.PressButton("OK");
                      })
            .Repeating();
    }

    TScratchFolder FScratch;
    TFixedSystemFacts FFacts;
    TSystemFactsScope FFactsScope{FFacts};
    std::vector<std::string> FMessages;
    std::vector<std::string> FMessageCaptions;
    std::string ConfigFile(const std::string& name) const { return FScratch.File("config/tamarin/" + name); }
};

}  // namespace tamarin::testing
