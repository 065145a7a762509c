/*
 * Checks a target string and passes it to xdg-open as a single argument, or to a recorder that
 * applies the same check and stores it. ShellOpen picks the service through an atomic pointer that
 * falls back to the desktop opener when null.
 */
#include "host/system/ShellOpen.h"

#include <atomic>

#include "host/system/ProgramStart.h"

namespace tamarin {

namespace {
std::atomic<TShellOpenService*> g_service{nullptr};
}

bool IsOpenableTarget(const std::string& target) {
    if (target.empty() || target.front() == '-') return false;
    // Unsigned, because UTF-8 bytes from 0x80 up could be negative as plain char and fail the test
    // below.
    for (unsigned char c : target)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

bool TDesktopOpener::Open(const std::string& target) {
    if (!IsOpenableTarget(target)) return false;
    // The opener returns once the handler runs; it is reaped without holding the caller.
    const int pid = SpawnArgv({"xdg-open", target});
    // A failed start passes -1, which starts no thread. True therefore means that xdg-open was
    // started, not that it succeeded.
    ReapInBackground(pid);
    return pid > 0;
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
