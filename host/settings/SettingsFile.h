#pragma once
// What every writer of a settings file goes through, so that programs
// writing one file at the same time keep each other's changes:
//
//   std::string target = ResolveSettingsLink(path);
//   TSettingsFileLock lock(target);
//   // read target afresh, apply only this writer's changes,
//   // WriteFileAtomic(target, ...)
//
// The lock is an advisory flock on "NAME.lock" beside the file: a lock on the
// file itself would be lost with the inode that the atomic rename replaces.
// Readers take no lock; the rename shows them the old file or the new one.
#include <string>

namespace tamarin::settings {

// The file that path names: symbolic links followed to their final target
// (which need not exist yet), so that writing replaces the target and the
// link stays a link. Raises EFCreateError for a loop of links.
std::string ResolveSettingsLink(const std::string& path);

class TSettingsFileLock {
public:
    // Waits for the lock; raises EFCreateError when the lock file cannot be
    // made (mode 0600) or locked.
    explicit TSettingsFileLock(const std::string& target);
    ~TSettingsFileLock();
    TSettingsFileLock(const TSettingsFileLock&) = delete;
    TSettingsFileLock& operator=(const TSettingsFileLock&) = delete;

private:
    int FFd = -1;
};

}  // namespace tamarin::settings
