#pragma once
// The mount table (/proc/self/mountinfo) and the drive letters given to its
// mounts: C is "/", D to Z the other mounts of block devices (a source under
// /dev/) in the order of their first appearance. A mount point mounted over
// again names its latest mount.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tamarin {

struct TMountEntry {
    std::string MountPoint;
    std::string FileSystem;  // "ext4", "vfat", ...
    std::string Source;      // "/dev/sda1", "tmpfs", ...
};

// The entries of a mountinfo text in its order; lines it cannot read are
// passed over. Octal escapes (\040 for a blank) are decoded.
std::vector<TMountEntry> ParseMountInfo(std::string_view text);

std::map<char, TMountEntry> DriveLetters(const std::vector<TMountEntry>& mounts);

// The classic file-system flags (FS_CASE_SENSITIVE, ...) of a file-system type.
unsigned FileSystemFlagsOf(std::string_view fileSystem);

}  // namespace tamarin
