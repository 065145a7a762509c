#include "host/system/ShellOpen.h"

#include <atomic>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace tamarin {

namespace {
std::atomic<TShellOpenService*> g_service{nullptr};
}

bool IsOpenableTarget(const std::string& target) {
    if (target.empty() || target.front() == '-') return false;
    for (unsigned char c : target)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

bool TDesktopOpener::Open(const std::string& target) {
    if (!IsOpenableTarget(target)) return false;
    std::string program = "xdg-open";
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // The opener returns once the handler runs; reap it without holding the caller.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool TShellOpenRecorder::Open(const std::string& target) {
    if (!IsOpenableTarget(target)) return false;
    std::lock_guard guard(FLock);
    FOpened.push_back(target);
    return true;
}

std::vector<std::string> TShellOpenRecorder::Opened() const {
    std::lock_guard guard(FLock);
    return FOpened;
}

void TShellOpenRecorder::Clear() {
    std::lock_guard guard(FLock);
    FOpened.clear();
}

TShellOpenService& ShellOpenService() {
    static TDesktopOpener desktop;
    TShellOpenService* s = g_service.load();
    return s ? *s : desktop;
}

TShellOpenService* SetShellOpenService(TShellOpenService* service) { return g_service.exchange(service); }

bool ShellOpen(const std::string& target) { return ShellOpenService().Open(target); }

}  // namespace tamarin
