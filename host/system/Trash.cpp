/*
 * Moves a file, link or folder into a trash folder by renaming it, so nothing is copied and source
 * and trash must share a file system. MoveToTrash compares device numbers to choose between the
 * home trash and one at the top of the file's own volume, then has the trash's subfolders made. It
 * next reserves a name by creating the information file, and only then renames the file under that
 * name. If a later step fails, the information file is removed again. The service in use sits in
 * one atomic pointer, where null stands for the built-in one.
 */
#include "host/system/Trash.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/FileUtils.h"
#include "host/settings/UserFolders.h"

namespace tamarin {

namespace {

std::atomic<TTrashService*> g_service{nullptr};

std::string HomeTrash() { return settings::XdgDataHome() + "/Trash"; }

// Uses lstat, so a link reports the device it lies on, not its target's. A path that cannot be
// read gives dev_t(-1), which TopDir takes as a different device and stops at.
dev_t DeviceOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_dev : dev_t(-1);
}

// The mount point holding path: the last folder upwards on the same device.
std::string TopDir(const std::string& path) {
    // With a volume mounted at /mnt/usb, /mnt/usb/a/b.txt starts at /mnt/usb/a, climbs to /mnt/usb
    // and stops there, because /mnt is on another device.
    const dev_t dev = DeviceOf(path);
    std::string dir = ExtractFileDir(path);
    for (;;) {
        const std::string parent = ExtractFileDir(ExcludeTrailingPathDelimiter(dir));
        if (parent.empty() || parent == dir || DeviceOf(parent) != dev) return dir;
        dir = parent;
    }
}

bool MakeFolder(const std::string& dir) {
    // An existing entry is accepted only if it is a real folder: lstat does not follow links, so a
    // link to a folder is refused.
    if (::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) {
        struct stat st {};
        return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    return false;
}

// A trash folder with files/ and info/ ready, or "".
std::string Prepared(const std::string& trash, bool createParents) {
    if (createParents) ForceDirectories(ExtractFileDir(trash));
    if (!MakeFolder(trash) || !MakeFolder(trash + "/files") || !MakeFolder(trash + "/info")) return {};
    return trash;
}

// The trash folder for a file on another file system than home.
std::string VolumeTrash(const std::string& top) {
    const std::string uid = std::to_string(::getuid());
    const std::string shared = top + "/.Trash";
    struct stat st {};
    // The shared folder counts only with its sticky bit, which keeps users from removing each
    // other's entries. If the user's own folder in it cannot be prepared, the per-user folder at
    // the volume's top is tried instead.
    if (::lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        std::string mine = Prepared(shared + "/" + uid, false);
        if (!mine.empty()) return mine;
    }
    return Prepared(top + "/.Trash-" + uid, false);
}

std::string Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// A write may take only part of the text or be interrupted by a signal, so it goes on from the
// bytes already done.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

std::string TrashInfoPath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: isalnum is undefined for negative values, and the shift must
    // yield 0 to 15. A space (0x20) becomes %20, and the byte 0xC3 becomes %C3.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool TFreedesktopTrash::MoveToTrash(const std::string& given, std::string& error) {
    // With a trailing slash, lstat would follow a link to a folder instead of looking at the link
    // itself.
    const std::string path = ExcludeTrailingPathDelimiter(ExpandFileName(given));
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    const std::string home = HomeTrash();
    std::string trash, infoPath = path;
    // The data folder has to exist before its device can be compared with the file's.
    ForceDirectories(ExtractFileDir(home));
    if (DeviceOf(ExtractFileDir(home)) == st.st_dev) {
        trash = Prepared(home, true);
    } else {
        // For /mnt/usb/a/b.txt on a volume mounted at /mnt/usb, the recorded path is a/b.txt.
        const std::string top = TopDir(path);
        trash = VolumeTrash(top);
        // A volume's trash names its files relative to the volume's top.
        if (!trash.empty() && path.starts_with(IncludeTrailingPathDelimiter(top)))
            infoPath = path.substr(IncludeTrailingPathDelimiter(top).size());
    }
    if (trash.empty()) {
        error = "there is no trash for " + path + " that can be written";
        return false;
    }
    // The info file is made first and exclusively: its name is then ours.
    const std::string base = ExtractFileName(path);
    const std::string text = "[Trash Info]\nPath=" + TrashInfoPath(infoPath) + "\nDeletionDate=" + Now() + "\n";
    // Later candidates get a number at the end: notes.txt, then notes.txt.2, then notes.txt.3.
    for (int n = 1; n < 100000; ++n) {
        const std::string name = n == 1 ? base : base + "." + std::to_string(n);
        const std::string info = trash + "/info/" + name + ".trashinfo";
        const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = std::strerror(errno);
            return false;
        }
        // The information is flushed to disk before the file moves, so a trashed file does not
        // depend on unwritten data to tell where it came from.
        const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
        ::close(fd);
        if (!written) {
            ::unlink(info.c_str());
            error = "the trash's information file could not be written";
            return false;
        }
        const std::string target = trash + "/files/" + name;
        struct stat stray {};
        // Rename would replace an existing file of that name, so the reservation is given up and
        // the next number tried.
        if (::lstat(target.c_str(), &stray) == 0) {  // a file of that name without its information
            ::unlink(info.c_str());
            continue;
        }
        if (::rename(path.c_str(), target.c_str()) == 0) return true;
        // The error text is taken before unlink, which may change errno.
        error = std::strerror(errno);
        ::unlink(info.c_str());
        return false;
    }
    error = "the trash holds too many files of that name";
    return false;
}

TTrashService& TrashService() {
    static TFreedesktopTrash trash;
    TTrashService* s = g_service.load();
    return s ? *s : trash;
}

// The returned pointer may be null, meaning the default was active; passing it back restores that
// state.
TTrashService* SetTrashService(TTrashService* service) { return g_service.exchange(service); }

}  // namespace tamarin
