/*
 * Builds an attribute word for a path from its mode bits, its name and one extended attribute, and
 * writes changes back to the mode and the extended attribute. FileSetAttr reads the present word
 * through FileGetAttr and touches only what differs. The helpers that write return 0 or an errno
 * value, which FileSetAttr passes on.
 */
#include "host/core/FileAttributes.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>

#include "host/core/FileUtils.h"

namespace tamarin {

namespace {

constexpr const char* AttributeName = "user.tamarin.attributes";
constexpr int KeptBits = faSysFile | faArchive;

// Reads at most 7 letters; a longer value makes getxattr fail and counts as no bits, like a
// missing attribute. The order of the letters is free and others are ignored: "SA" gives 0x04 |
// 0x20 = 0x24.
int KeptAttributes(const std::string& path) {
    char value[8] = {};
    const ssize_t n = ::getxattr(path.c_str(), AttributeName, value, sizeof value - 1);
    if (n <= 0) return 0;
    int bits = 0;
    for (ssize_t i = 0; i < n; ++i) {
        if (value[i] == 'S') bits |= faSysFile;
        if (value[i] == 'A') bits |= faArchive;
    }
    return bits;
}

int SetKeptAttributes(const std::string& path, int bits) {
    std::string value;
    if (bits & faSysFile) value += 'S';
    if (bits & faArchive) value += 'A';
    const int result = value.empty() ? ::removexattr(path.c_str(), AttributeName)
                                     : ::setxattr(path.c_str(), AttributeName, value.data(), value.size(), 0);
    // Removing an attribute that was not there is a success, since the wanted state already holds.
    if (result == 0 || (value.empty() && errno == ENODATA)) return 0;
    return errno == EOPNOTSUPP ? ENOTSUP : errno;
}

int SetReadOnly(const std::string& path, const struct stat& st, bool readOnly) {
    // Mode 0664 becomes 0444 and, when cleared again, 0644: the write bits of group and others do
    // not come back.
    const mode_t mode = readOnly ? (st.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (st.st_mode | S_IWUSR);
    return ::chmod(path.c_str(), mode & 07777) == 0 ? 0 : errno;
}

}  // namespace

int FileGetAttr(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return -1;
    int attr = KeptAttributes(path);
    if (!(st.st_mode & S_IWUSR)) attr |= faReadOnly;
    if (ExtractFileName(ExcludeTrailingPathDelimiter(path)).starts_with('.')) attr |= faHidden;
    if (S_ISDIR(st.st_mode)) attr |= faDirectory;
    return attr;
}

int FileSetAttr(const std::string& path, int attr) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return ENOENT;
    const int current = FileGetAttr(path);
    // faHidden has to be passed as FileGetAttr reports it, so start from that word when changing
    // other bits. faDirectory and faVolumeID in attr are not looked at.
    if ((attr & faHidden) != (current & faHidden)) return EPERM;
    const bool keptChange = (attr & KeptBits) != (current & KeptBits);
    const bool readOnlyChange = (attr & faReadOnly) != (current & faReadOnly);
    // The extended attribute needs write permission: it is written while the
    // file is still (or already) writable.
    if (readOnlyChange && !(attr & faReadOnly))
        if (int e = SetReadOnly(path, st, false)) return e;
    if (keptChange)
        if (int e = SetKeptAttributes(path, attr & KeptBits)) {
            ::chmod(path.c_str(), st.st_mode & 07777);
            // e was taken from errno before the chmod above, so undoing the mode change cannot
            // alter it.
            return e;
        }
    if (readOnlyChange && (attr & faReadOnly))
        if (int e = SetReadOnly(path, st, true)) return e;
    return 0;
}

}  // namespace tamarin
