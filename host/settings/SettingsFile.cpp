/*
 * Finds the real file behind a settings path and makes its writers take turns. The lock's name is
 * built from the string given, so writers must pass the resolved target to share one lock, which
 * lasts as long as the object.
 */
#include "host/settings/SettingsFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "host/core/Exceptions.h"

namespace tamarin::settings {

namespace {
constexpr int kMaxLinks = 40;  // as the kernel allows in one path
}  // namespace

std::string ResolveSettingsLink(const std::string& path) {
    std::string current = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        // Checked once another link is found, so 40 links are followed and the 41st raises.
        if (hops == kMaxLinks)
            throw EFCreateError("Cannot write file \"" + path + "\". " + std::strerror(ELOOP));
        std::vector<char> buffer(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n;
        // readlink cuts a long target without an error, so a completely filled buffer may hold
        // only part of it.
        while ((n = ::readlink(current.c_str(), buffer.data(), buffer.size())) >= ssize_t(buffer.size()))
            buffer.resize(buffer.size() * 2);
        if (n < 0) throw EFCreateError("Cannot write file \"" + path + "\". " + std::strerror(errno));
        std::string target(buffer.data(), std::size_t(n));
        auto slash = current.rfind('/');
        // A relative target counts from the link's folder: /a/b/link pointing to ../c becomes
        // /a/b/../c.
        current = target.starts_with('/') || slash == std::string::npos ? target : current.substr(0, slash + 1) + target;
    }
}

TSettingsFileLock::TSettingsFileLock(const std::string& target) {
    std::string name = target + ".lock";
    FFd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FFd < 0) throw EFCreateError("Cannot create file \"" + name + "\". " + std::strerror(errno));
    while (::flock(FFd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        // Saved first, since close may change errno.
        std::string reason = std::strerror(errno);
        ::close(FFd);
        throw EFCreateError("Cannot lock file \"" + name + "\". " + reason);
    }
}

TSettingsFileLock::~TSettingsFileLock() { ::close(FFd); }

}  // namespace tamarin::settings
