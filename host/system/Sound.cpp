#include "host/system/Sound.h"

#include "host/backend/DefaultSound.h"

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

namespace tamarin {

namespace {
std::atomic<TSoundService*> g_service{nullptr};
}

bool TTerminalSound::MessageBeep(std::uint32_t) {
    int fd = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::write(fd, "\a", 1) == 1;
    ::close(fd);
    return ok;
}

bool TSoundRecorder::MessageBeep(std::uint32_t type) {
    std::lock_guard guard(FLock);
    FBeeps.push_back(type);
    return true;
}

std::vector<std::uint32_t> TSoundRecorder::Beeps() const {
    std::lock_guard guard(FLock);
    return FBeeps;
}

void TSoundRecorder::Clear() {
    std::lock_guard guard(FLock);
    FBeeps.clear();
}

TSoundService& SoundService() {
    static const std::unique_ptr<TSoundService> machine = MakeDefaultSoundService(std::make_unique<TTerminalSound>());
    TSoundService* s = g_service.load();
    return s ? *s : *machine;
}

TSoundService* SetSoundService(TSoundService* service) { return g_service.exchange(service); }

bool MessageBeep(std::uint32_t uType) { return SoundService().MessageBeep(uType); }

}  // namespace tamarin
