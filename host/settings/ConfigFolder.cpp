/*
 * Finds the current user's home and settings folders and display name, from the environment and
 * the passwd entry, and creates folders on request. The path functions only build strings;
 * ForceFolder is the one that touches the disk.
 */
#include "host/settings/ConfigFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "host/core/Exceptions.h"

namespace tamarin::settings {

namespace {

// The strings in entry point into buffer, so the caller must keep both alive while using the
// result. The buffer doubles on ERANGE until it reaches 1 MiB; null means no entry was obtained.
const passwd* OwnPasswdEntry(std::vector<char>& buffer, passwd& entry) {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    buffer.resize(size > 0 ? std::size_t(size) : 16384);
    passwd* result = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return result;
}

}  // namespace

std::string UserHomeFolder() {
    std::string home;
    // An empty HOME counts as unset.
    if (const char* h = std::getenv("HOME"); h && h[0] != '\0') {
        home = h;
    } else {
        std::vector<char> buffer;
        passwd entry {};
        if (const passwd* pw = OwnPasswdEntry(buffer, entry); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home.empty()) home = "/tmp";
    return home;
}

std::string UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tamarin";
    return UserHomeFolder() + "/.config/tamarin";
}

void ForceFolder(const std::string& path) {
    if (path.empty()) return;
    // Starts at 1 to pass over a leading slash: "/a/b" tries "/a", then "/a/b", where npos makes
    // substr take the whole path.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw EFCreateError("Cannot create folder \"" + part + "\". " + std::strerror(errno));
        if (slash == std::string::npos) break;
    }
    // mkdir also reports EEXIST for a plain file, so the end result is checked here.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw EFCreateError("Cannot create folder \"" + path + "\". Not a folder");
}

std::string UserFullName() {
    std::vector<char> buffer;
    passwd entry {};
    if (const passwd* pw = OwnPasswdEntry(buffer, entry)) {
        std::string gecos = pw->pw_gecos ? pw->pw_gecos : "";
        gecos = gecos.substr(0, gecos.find(','));
        if (!gecos.empty()) return gecos;
        if (pw->pw_name && pw->pw_name[0] != '\0') return pw->pw_name;
    }
    for (const char* var : {"USER", "LOGNAME"})
        if (const char* v = std::getenv(var); v && v[0] != '\0') return v;
    return "User";
}

}  // namespace tamarin::settings
