/*
 * Turns argument vectors into child processes with posix_spawn and collects their exit statuses
 * with waitpid. The plain start and the run with piped streams both go through Spawn, and waiting
 * ends in WaitForProcess, on the caller's thread or on a detached one. A child's status can be
 * collected only once, so a pid goes either to a wait or to a background reap. Callers reach the
 * default service or an installed replacement through one atomic pointer, which owns nothing.
 */
#include "host/system/ProgramStart.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace tamarin {

namespace {
std::atomic<TProgramService*> g_service{nullptr};
}

namespace {

// NUL-terminated copies of strings and the pointer array exec wants.
struct TArgvBlock {
    // Pointers refer into the strings of Copies, so the block must outlive the spawn call and
    // Copies must not change after construction.
    explicit TArgvBlock(const std::vector<std::string>& strings) : Copies(strings) {
        for (std::string& a : Copies) Pointers.push_back(a.data());
        Pointers.push_back(nullptr);
    }
    std::vector<std::string> Copies;
    std::vector<char*> Pointers;
};

int Spawn(const std::vector<std::string>& argv, posix_spawn_file_actions_t* actions,
          const std::vector<std::string>& environment) {
    if (argv.empty() || argv[0].empty()) return -1;
    TArgvBlock args(argv), env(environment);
    // An empty list means inherit, so a child cannot be given an environment without entries this
    // way.
    char** envp = environment.empty() ? environ : env.Pointers.data();
    pid_t pid = 0;
    const bool onPath = argv[0].find('/') == std::string::npos;
    const int failed = onPath ? posix_spawnp(&pid, args.Pointers[0], actions, nullptr, args.Pointers.data(), envp)
                              : posix_spawn(&pid, args.Pointers[0], actions, nullptr, args.Pointers.data(), envp);
    // posix_spawn returns the error number itself, and pid means nothing after a failure, so the
    // return value is what decides.
    return failed ? -1 : int(pid);
}

}  // namespace

int SpawnArgv(const std::vector<std::string>& argv, const std::string& directory) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The change happens in the child before exec: the caller's directory stays put, and a
    // relative argv[0] holding a '/' is resolved from the new one.
    if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    const int pid = Spawn(argv, &actions, {});
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

TProgramResult RunProgram(const TProgramRun& run) {
    TProgramResult result;
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    // Close-on-exec keeps these descriptors out of the child; the dup2 copies made below lose the
    // flag. A child that kept the write end of its own input would never see end of file.
    if (::pipe2(in, O_CLOEXEC) != 0) return result;
    if (run.Capture && ::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    if (run.Capture) {
        posix_spawn_file_actions_addopen(&actions, run.Capture == 1 ? STDERR_FILENO : STDOUT_FILENO, "/dev/null",
                                         O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], run.Capture == 1 ? STDOUT_FILENO : STDERR_FILENO);
    }
    const int pid = Spawn(run.Argv, &actions, run.Environment);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    // The child has its own copy of the write end. With this one left open, the read below would
    // never report end of file.
    if (run.Capture) ::close(out[1]);
    if (pid <= 0) {
        ::close(in[1]);
        if (run.Capture) ::close(out[0]);
        return result;
    }
    result.Started = true;
    // Feed and drain together; writes to a reader that has gone fail with
    // EPIPE instead of raising SIGPIPE (MSG_NOSIGNAL does not apply to pipes).
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // Blocked only after the spawn, because a child inherits the signal mask of the thread that
    // starts it.
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    std::string_view input = run.Input;
    int writeFd = in[1], readFd = run.Capture ? out[0] : -1;
    if (input.empty()) {
        ::close(writeFd);
        writeFd = -1;
    }
    bool brokenPipe = false;
    // Each descriptor becomes -1 once its side is finished. With capture, the output side ends
    // only when every process holding the pipe's write end has closed it, including any the child
    // left running.
    while (writeFd >= 0 || readFd >= 0) {
        pollfd fds[2];
        nfds_t n = 0;
        if (writeFd >= 0) fds[n++] = {writeFd, POLLOUT, 0};
        if (readFd >= 0) fds[n++] = {readFd, POLLIN, 0};
        if (::poll(fds, n, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (nfds_t i = 0; i < n; ++i) {
            // A hang-up or an error sets revents too; the read or write that follows then reports
            // it.
            if (!fds[i].revents) continue;
            if (fds[i].fd == writeFd) {
                const ssize_t w = ::write(writeFd, input.data(), input.size());
                if (w > 0) input.remove_prefix(std::size_t(w));
                if ((w < 0 && errno != EINTR && errno != EAGAIN) || input.empty()) {
                    // errno is looked at before close, which may overwrite it.
                    brokenPipe = w < 0 && errno == EPIPE;
                    ::close(writeFd);
                    writeFd = -1;
                }
            } else {
                char buffer[4096];
                const ssize_t r = ::read(readFd, buffer, sizeof buffer);
                if (r > 0) {
                    result.Output.append(buffer, std::size_t(r));
                } else if (r == 0 || errno != EINTR) {
                    ::close(readFd);
                    readFd = -1;
                }
            }
        }
    }
    if (writeFd >= 0) ::close(writeFd);
    if (readFd >= 0) ::close(readFd);
    // Takes the pending SIGPIPE off the thread; the zero timeout returns at once if there is none,
    // as when the signal is ignored. If the caller had SIGPIPE blocked already, it is left
    // pending.
    if (brokenPipe && !sigismember(&previous, SIGPIPE)) {
        const timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);  // the SIGPIPE the write raised
    }
    // Must come after the step above: unblocking with SIGPIPE still pending would deliver it.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    result.InputWritten = input.empty();
    result.ExitCode = WaitForProcess(pid);
    return result;
}

int WaitForProcess(int pid) {
    // waitpid takes 0 and negative values as sets of children, so the -1 of a failed start could
    // collect an unrelated child.
    if (pid <= 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A process killed by signal 9 gives 128 + 9 = 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// The promise moves into the detached thread, so the caller may drop the future without blocking.
// A pid of 0 or less starts no thread and gives a future that already holds -1.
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
                // Three backslashes and a quote give 3 / 2 = 1 backslash and a literal quote. Two
                // give one backslash and leave i on the quote, which the next pass treats as
                // grouping.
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
            // Set even if nothing follows, so that "" yields an empty argument.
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
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            current.clear();
            inArgument = false;
            ++i;
            continue;
        }
        current += c;
        inArgument = true;
        ++i;
    }
    // An unclosed quote is no error: the rest of the line, blanks included, belongs to the last
    // argument.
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
    // The entry is already stored, so the first id is 1000 + 1 - 1 = 1000, and id - 1000 is the
    // index into Started().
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

// An installed service must outlive the references handed out here.
TProgramService& ProgramService() {
    static TSpawnedPrograms spawned;
    TProgramService* s = g_service.load();
    return s ? *s : spawned;
}

TProgramService* SetProgramService(TProgramService* service) { return g_service.exchange(service); }

}  // namespace tamarin
