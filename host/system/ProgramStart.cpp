#include "host/system/ProgramStart.h"

#include <atomic>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace tamarin {

namespace {
std::atomic<TProgramService*> g_service{nullptr};
}

int SpawnArgv(const std::vector<std::string>& argv, const std::string& directory) {
    if (argv.empty() || argv[0].empty()) return -1;
    std::vector<std::string> copies = argv;
    std::vector<char*> pointers;
    for (std::string& a : copies) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t pid = 0;
    const bool onPath = argv[0].find('/') == std::string::npos;
    const int failed = onPath ? posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ)
                              : posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : int(pid);
}

int WaitForProcess(int pid) {
    if (pid <= 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

std::shared_future<int> ReapInBackground(int pid) {
    std::promise<int> status;
    std::shared_future<int> result = status.get_future().share();
    if (pid <= 0) {
        status.set_value(-1);
        return result;
    }
    std::thread([pid, status = std::move(status)]() mutable { status.set_value(WaitForProcess(pid)); }).detach();
    return result;
}

std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::vector<std::string> out;
    std::string current;
    bool inArgument = false, quoted = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '\\') {
            std::size_t n = 0;
            while (i < line.size() && line[i] == '\\') ++n, ++i;
            inArgument = true;
            if (i < line.size() && line[i] == '"') {
                current.append(n / 2, '\\');
                if (n % 2 == 1) {
                    current += '"';
                    ++i;
                }
            } else {
                current.append(n, '\\');
            }
            continue;
        }
        if (c == '"') {
            inArgument = true;
            // Inside quotes a doubled quote is one literal quote.
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                current += '"';
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        if ((c == ' ' || c == '\t' || c == '\n' || c == '\r') && !quoted) {
            if (inArgument) out.push_back(std::move(current));
            current.clear();
            inArgument = false;
            ++i;
            continue;
        }
        current += c;
        inArgument = true;
        ++i;
    }
    if (inArgument) out.push_back(std::move(current));
    return out;
}

int TSpawnedPrograms::Start(const TProgramStart& start) {
    std::vector<std::string> argv{start.Program};
    argv.insert(argv.end(), start.Arguments.begin(), start.Arguments.end());
    return SpawnArgv(argv, start.Directory);
}

int TSpawnedPrograms::Wait(int pid) { return WaitForProcess(pid); }

void TSpawnedPrograms::Release(int pid) { ReapInBackground(pid); }

int TProgramRecorder::Start(const TProgramStart& start) {
    std::lock_guard guard(FLock);
    FStarted.push_back(start);
    return 1000 + int(FStarted.size()) - 1;
}

int TProgramRecorder::Wait(int pid) {
    std::lock_guard guard(FLock);
    FWaited.push_back(pid);
    return ExitStatus;
}

void TProgramRecorder::Release(int pid) {
    std::lock_guard guard(FLock);
    FReleased.push_back(pid);
}

std::vector<TProgramStart> TProgramRecorder::Started() const {
    std::lock_guard guard(FLock);
    return FStarted;
}

std::vector<int> TProgramRecorder::Waited() const {
    std::lock_guard guard(FLock);
    return FWaited;
}

std::vector<int> TProgramRecorder::Released() const {
    std::lock_guard guard(FLock);
    return FReleased;
}

TProgramService& ProgramService() {
    static TSpawnedPrograms spawned;
    TProgramService* s = g_service.load();
    return s ? *s : spawned;
}

TProgramService* SetProgramService(TProgramService* service) { return g_service.exchange(service); }

}  // namespace tamarin
