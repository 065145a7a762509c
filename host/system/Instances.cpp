/*
 * Lets processes of one user that share a key find and wake each other over Unix sockets. The
 * TInstanceBeacon constructor checks the folders, binds a socket named by process id and starts a
 * thread running Serve, which waits for callers until the destructor writes to the stop pipe.
 * Count connects to the other sockets in the folder, and its Other result is what Activate takes
 * to send the command. Both ends check the peer's user id before a command passes. Failure in the
 * constructor is silent: Listening stays false, while Folder may already be set.
 */
#include "host/system/Instances.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace tamarin {

namespace {

constexpr char kActivate[] = "activate\n";
constexpr int kCommandWaitMs = 1000;  // a caller that connects and says nothing is dropped after this

// The key as a file name: its FNV-1a hash in hex, whatever characters it has.
std::string KeyName(const std::string& key) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static const char* hex = "0123456789abcdef";
    std::string name(16, '0');
    // Digits are filled from the right, lowest four bits first, so the name has a fixed 16
    // characters, leading zeros included, and cannot contain a slash.
    for (int i = 15; i >= 0; --i, h >>= 4) name[std::size_t(i)] = hex[h & 15];
    return name;
}

bool MakePrivateFolder(const std::string& path) {
    // An entry that already exists is let through here, whoever made it, since IsPrivateFolder
    // then decides whether it will do.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return IsPrivateFolder(path);
}

bool SocketAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // The path must fit with its closing zero byte, so a length equal to the array is refused
    // rather than cut short.
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool OwnedSocketFile(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == geteuid();
}

// A connection to the socket at path, or -1 with errno set.
int ConnectTo(const std::string& path) {
    sockaddr_un addr;
    if (!SocketAddress(path, addr)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    // Non-blocking, so a listener whose queue is full makes connect fail at once instead of
    // holding up the caller.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        // close may change errno, which Count reads to tell a dead socket from other failures.
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// "<pid>.sock"
bool IsInstanceSocketName(const std::string& name) {
    const std::size_t dot = name.size() >= 5 ? name.size() - 5 : 0;
    // For 1234.sock, dot is 4. At most ten digits pass, which keeps the std::stoll in Count within
    // range.
    if (dot == 0 || name.compare(dot, 5, ".sock") != 0 || dot > 10) return false;
    return std::all_of(name.begin(), name.begin() + std::ptrdiff_t(dot), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsPrivateFolder(const std::string& path) {
    struct stat st;
    if (path.empty() || lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

std::optional<std::string> UserRuntimeFolder(std::string* reason) {
    auto refuse = [&](std::string why) -> std::optional<std::string> {
        if (reason) *reason = std::move(why);
        return std::nullopt;
    };
    // A folder that is set but unsuitable is refused outright; the one under /tmp is used only
    // when the variable is unset or empty.
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg) {
        const std::string folder = xdg;
        if (folder[0] != '/') return refuse("XDG_RUNTIME_DIR is not an absolute path: " + folder);
        if (!IsPrivateFolder(folder)) return refuse(folder + " is not a folder of this user closed to others");
        return folder;
    }
    const std::string folder = "/tmp/tamarin-" + std::to_string(geteuid());
    if (!MakePrivateFolder(folder)) return refuse(folder + " is not a folder of this user closed to others");
    return folder;
}

bool PeerIsThisUser(int fd) {
    ucred cred{};
    socklen_t length = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || length != sizeof cred) return false;
    return cred.uid == geteuid();
}

TInstanceBeacon::TInstanceBeacon(const std::string& key, std::function<void()> OnActivate)
    : FOnActivate(std::move(OnActivate)) {
    if (key.empty()) return;
    const std::optional<std::string> base = UserRuntimeFolder();
    if (!base) return;
    const std::string all = *base + "/tamarin-instances";
    const std::string folder = all + "/" + KeyName(key);
    if (!MakePrivateFolder(all) || !MakePrivateFolder(folder)) return;
    FFolder = folder;
    const std::string socketPath = folder + "/" + std::to_string(getpid()) + ".sock";
    sockaddr_un addr;
    if (!SocketAddress(socketPath, addr)) return;
    // A process that had this id before left its socket behind.
    if (OwnedSocketFile(socketPath)) unlink(socketPath.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return;
    }
    if (listen(fd, 16) != 0 || pipe2(FStop, O_CLOEXEC) != 0) {
        close(fd);
        unlink(socketPath.c_str());
        return;
    }
    FListen = fd;
    FSocket = socketPath;
    // Started last, because Serve reads FListen, FStop and FOnActivate without a lock.
    FThread = std::thread([this] { Serve(); });
}

TInstanceBeacon::~TInstanceBeacon() {
    if (FThread.joinable()) {
        const char stop = 1;
        (void)!write(FStop[1], &stop, 1);
        // The join waits for a callback still running, so FOnActivate must not destroy its own
        // beacon.
        FThread.join();
    }
    for (int fd : {FStop[0], FStop[1], FListen})
        if (fd >= 0) close(fd);
    if (!FSocket.empty()) unlink(FSocket.c_str());
}

void TInstanceBeacon::Serve() {
    for (;;) {
        pollfd waits[2] = {{FListen, POLLIN, 0}, {FStop[0], POLLIN, 0}};
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The stop byte is never read, so the pipe stays readable and this test still ends the
        // loop when the byte came during the inner wait below.
        if (waits[1].revents) return;
        if (!(waits[0].revents & POLLIN)) continue;
        const int c = accept4(FListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) continue;
        if (PeerIsThisUser(c)) {
            pollfd in[2] = {{c, POLLIN, 0}, {FStop[0], POLLIN, 0}};
            char command[16] = {};
            if (poll(in, 2, kCommandWaitMs) > 0 && (in[0].revents & POLLIN) && !in[1].revents) {
                const ssize_t n = read(c, command, sizeof command - 1);
                // One read must hold exactly the nine bytes of the command. A caller that only
                // connects and closes, as Count does, gives n = 0 and triggers nothing.
                if (n == ssize_t(sizeof kActivate - 1) && std::memcmp(command, kActivate, std::size_t(n)) == 0 &&
                    FOnActivate)
                    FOnActivate();
            }
        }
        close(c);
    }
}

TInstanceBeacon::TCount TInstanceBeacon::Count() const {
    TCount count;
    count.Instances = 1;
    if (FFolder.empty()) return count;
    std::vector<std::pair<long long, std::string>> sockets;
    if (DIR* dir = opendir(FFolder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (IsInstanceSocketName(name)) sockets.emplace_back(std::stoll(name), FFolder + "/" + name);
        }
        closedir(dir);
    }
    // Sorting by number makes Other the highest process id that answers: 999 comes before 1000,
    // which a sort by text would reverse.
    std::sort(sockets.begin(), sockets.end());
    for (const auto& [pid, path] : sockets) {
        if (path == FSocket || !OwnedSocketFile(path)) continue;
        const int fd = ConnectTo(path);
        if (fd < 0) {
            if (errno == ECONNREFUSED) unlink(path.c_str());  // nobody listens there any more
            continue;
        }
        if (PeerIsThisUser(fd)) {
            ++count.Instances;
            count.Other = path;
        }
        close(fd);
    }
    return count;
}

bool TInstanceBeacon::Activate(const std::string& socket) const {
    if (socket.empty() || !OwnedSocketFile(socket)) return false;
    const int fd = ConnectTo(socket);
    if (fd < 0) return false;
    bool sent = false;
    // MSG_NOSIGNAL: a peer that has gone must not end this process with SIGPIPE.
    if (PeerIsThisUser(fd))
        sent = send(fd, kActivate, sizeof kActivate - 1, MSG_NOSIGNAL) == ssize_t(sizeof kActivate - 1);
    close(fd);
    // True means the whole command was handed to the connection, not that the other instance has
    // acted on it.
    return sent;
}

}  // namespace tamarin
