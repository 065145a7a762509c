#pragma once
// The classic file attribute word on a POSIX file system:
//   faReadOnly   no write permission for the owner (set: every write bit
//                goes; cleared: the owner may write again),
//   faHidden     the name starts with '.' (a property of the name: it is
//                not changed by FileSetAttr),
//   faDirectory  a directory,
//   faSysFile, faArchive  kept in the extended attribute
//                "user.tamarin.attributes" ("S", "A", "SA") where the file
//                system has extended attributes.
// faVolumeID never appears.
#include <string>

namespace tamarin {

enum : int {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faVolumeID = 0x08,
    faDirectory = 0x10,
    faArchive = 0x20,
};

// The attribute word, or -1 when path does not exist.
int FileGetAttr(const std::string& path);
// Sets read-only, system and archive as attr says; 0 on success, otherwise
// the error number (EPERM when attr asks to change faHidden; ENOTSUP when
// the system or archive bit must change where extended attributes are
// not supported). On failure nothing is changed.
int FileSetAttr(const std::string& path, int attr);

}  // namespace tamarin
