/*
 * Fills in one invented computer with constant values, so that whatever reads these facts gets the
 * same answers on every run.
 */
#include "apps/gallery/GalleryMachine.h"

namespace tamarin::gallery {

TFixedSystemFacts GalleryMachine() {
    TFixedSystemFacts m;
    m.User = "ada";
    m.Computer = "analytical";
    m.System = {PROCESSOR_INTEL_PENTIUM, 8};
    m.Version = {6, 1, 0, VER_PLATFORM_LINUX};
    // Shifting by 30 counts in GiB, so 16ull << 30 is 17179869184 bytes; the ull suffix is needed
    // because the result does not fit a 32-bit int.
    m.Memory = {42, 16ull << 30, 9ull << 30, 4ull << 30, 3ull << 30, 1ull << 47, (1ull << 47) - (3ull << 30)};
    m.CurrentDisk = TDiskSpace{120ull << 30, 500ull << 30};
    // Drive C repeats the figures of CurrentDisk above; change both together to keep them in
    // agreement.
    m.Drives['C'] = {TVolumeInformation{"system", 0x5A3C19E7, "ext4",
                                        FS_CASE_SENSITIVE | FS_CASE_IS_PRESERVED | FS_UNICODE_STORED_ON_DISK |
                                            FS_PERSISTENT_ACLS},
                     TDiskSpace{120ull << 30, 500ull << 30}};
    m.Registrations = {{"RegisteredOrganization", "Difference Engines Ltd"},
                       {"RegisteredOwner", "Ada Lovelace"},
                       {"ProgramFilesDir", "/usr/bin"},
                       {"SystemRoot", "/"}};
    m.Width = 1600;
    m.Height = 1200;
    m.NumLock = true;
    return m;
}

}  // namespace tamarin::gallery
