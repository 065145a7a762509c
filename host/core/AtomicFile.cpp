#include "host/core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/Exceptions.h"

namespace tamarin {

namespace {
std::string Reason() { return std::strerror(errno); }
}  // namespace

void WriteFileAtomic(const std::string& path, std::string_view data, unsigned mode) {
    std::string dir = ".";
    auto slash = path.find_last_of('/');
    if (slash != std::string::npos) dir = slash == 0 ? "/" : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string tmpl = (dir == "/" ? std::string() : dir) + "/." + name + ".XXXXXX";

    struct stat st {};
    bool exists = ::stat(path.c_str(), &st) == 0;

    std::string tmp = tmpl;
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) throw EFCreateError("Cannot create file \"" + path + "\". " + Reason());
    auto fail = [&](const std::string& what) {
        std::string reason = Reason();
        ::close(fd);
        ::unlink(tmp.c_str());
        throw EFCreateError("Cannot " + what + " file \"" + path + "\". " + reason);
    };
    ::fchmod(fd, exists ? (st.st_mode & 07777) : mode);
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write");
        }
        p += n;
        left -= std::size_t(n);
    }
    if (::fsync(fd) != 0) fail("write");
    if (::close(fd) != 0) {
        std::string reason = Reason();
        ::unlink(tmp.c_str());
        throw EFCreateError("Cannot write file \"" + path + "\". " + reason);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string reason = Reason();
        ::unlink(tmp.c_str());
        throw EFCreateError("Cannot create file \"" + path + "\". " + reason);
    }
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::string ReadFileBytes(const std::string& path) {
    // Read by hand: a stream hides a failed read (a folder reads as an empty file).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EFOpenError("Cannot open file \"" + path + "\". " + Reason());
    std::string out;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string reason = Reason();
            ::close(fd);
            throw EFOpenError("Cannot read file \"" + path + "\". " + reason);
        }
        out.append(chunk, std::size_t(n));
    }
    ::close(fd);
    return out;
}

}  // namespace tamarin
