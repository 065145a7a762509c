/*
 * Turns the text of the mount table into drive letters, and a file-system type into its flags. The
 * text is split into fields and unescaped into entries; the lettering step then replays those
 * entries in order to learn what ends up on top at a mount point. The functions share no state, so
 * the same text gives the same letters.
 */
#include "host/system/Mounts.h"

#include <algorithm>
#include <array>

#include "host/system/SystemFacts.h"

namespace tamarin {

namespace {

// Decodes a backslash followed by three octal digits: \040 gives 0<<6 | 4<<3 | 0 = 32, a blank. A
// backslash without such digits is copied as it stands.
std::string Unescaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + i + 1, field.begin() + i + 4, [](char c) { return c >= '0' && c <= '7'; })) {
            out += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

}  // namespace

std::vector<TMountEntry> ParseMountInfo(std::string_view text) {
    std::vector<TMountEntry> mounts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::vector<std::string_view> fields = Fields(text.substr(0, end));
        // The clamp is for a last line without a newline, where end is already the size. The views
        // in fields stay valid, as the characters themselves do not move.
        text.remove_prefix(std::min(end + 1, text.size()));
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const auto dash = std::find(fields.begin(), fields.end(), std::string_view("-"));
        // Six fields come before the dash, so it stands at index 6 or later, with type and source
        // after it. Without a dash the second distance is 0 and the line is skipped.
        if (fields.size() < 5 || dash - fields.begin() < 6 || fields.end() - dash < 3) continue;
        mounts.push_back({Unescaped(fields[4]), Unescaped(*(dash + 1)), Unescaped(*(dash + 2))});
    }
    return mounts;
}

std::map<char, TMountEntry> DriveLetters(const std::vector<TMountEntry>& mounts) {
    std::map<char, TMountEntry> drives;
    std::vector<std::string> order;  // mount points other than "/" in the order they came
    std::map<std::string, TMountEntry> latest;
    for (const TMountEntry& m : mounts) {
        const bool isRoot = m.MountPoint == "/";
        const bool isDevice = m.Source.rfind("/dev/", 0) == 0;
        if (!isRoot && !isDevice) {
            // The point keeps its place in order, so a device mounted there again later gets its
            // old position back.
            latest.erase(m.MountPoint);  // something else was mounted over it
            continue;
        }
        if (!isRoot && !latest.count(m.MountPoint) &&
            std::find(order.begin(), order.end(), m.MountPoint) == order.end())
            order.push_back(m.MountPoint);
        latest[m.MountPoint] = m;
    }
    if (auto root = latest.find("/"); root != latest.end()) drives['C'] = root->second;
    char letter = 'D';
    for (const std::string& point : order) {
        auto it = latest.find(point);
        // A covered point uses up no letter: with /a and /b on devices and tmpfs then put over /a,
        // /b becomes D.
        if (it == latest.end()) continue;
        if (letter > 'Z') break;
        drives[letter++] = it->second;
    }
    return drives;
}

unsigned FileSystemFlagsOf(std::string_view fs) {
    constexpr unsigned unixLike = FS_CASE_SENSITIVE | FS_CASE_IS_PRESERVED | FS_UNICODE_STORED_ON_DISK | FS_PERSISTENT_ACLS;
    static constexpr std::array<std::string_view, 11> kUnix = {"ext2", "ext3", "ext4", "xfs",   "f2fs",   "jfs",
                                                              "reiserfs", "zfs", "tmpfs", "overlay", "nilfs2"};
    if (std::find(kUnix.begin(), kUnix.end(), fs) != kUnix.end()) return unixLike;
    if (fs == "btrfs") return unixLike | FS_FILE_COMPRESSION;
    if (fs == "vfat" || fs == "exfat") return FS_CASE_IS_PRESERVED | FS_UNICODE_STORED_ON_DISK;
    if (fs == "msdos") return 0;
    if (fs == "ntfs" || fs == "ntfs3")
        return FS_CASE_IS_PRESERVED | FS_UNICODE_STORED_ON_DISK | FS_PERSISTENT_ACLS | FS_FILE_COMPRESSION;
    if (fs == "iso9660" || fs == "udf") return FS_CASE_SENSITIVE | FS_UNICODE_STORED_ON_DISK;
    // Types not named above, fuseblk for one, get this answer.
    return FS_CASE_SENSITIVE | FS_CASE_IS_PRESERVED;
}

}  // namespace tamarin
