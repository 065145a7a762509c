#pragma once
// The system-facts service: what the library tells about the machine it runs
// on (user and computer name, processor, system version, memory, disks and
// their volumes, screen, lock keys, registration data) comes from it. The
// default, TLiveSystemFacts, asks the running system; tests and the gallery
// install a TFixedSystemFacts whose values they set.
//
// The records have the shape of the classic system calls (GetSystemInfo,
// GetVersionEx, GlobalMemoryStatus, GetVolumeInformation), with every size
// 64 bits wide.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tamarin {

// Processor types of TSystemInfo.
constexpr std::uint32_t PROCESSOR_INTEL_386 = 386;
constexpr std::uint32_t PROCESSOR_INTEL_486 = 486;
constexpr std::uint32_t PROCESSOR_INTEL_PENTIUM = 586;
constexpr std::uint32_t PROCESSOR_AMD_X8664 = 8664;

// Platforms of TOSVersionInfo; VER_PLATFORM_LINUX is this host's own.
constexpr std::uint32_t VER_PLATFORM_WIN32s = 0;
constexpr std::uint32_t VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr std::uint32_t VER_PLATFORM_WIN32_NT = 2;
constexpr std::uint32_t VER_PLATFORM_LINUX = 0x100;

// File-system flags of TVolumeInformation.
constexpr std::uint32_t FS_CASE_SENSITIVE = 0x1;
constexpr std::uint32_t FS_CASE_IS_PRESERVED = 0x2;
constexpr std::uint32_t FS_UNICODE_STORED_ON_DISK = 0x4;
constexpr std::uint32_t FS_PERSISTENT_ACLS = 0x8;
constexpr std::uint32_t FS_FILE_COMPRESSION = 0x10;
constexpr std::uint32_t FS_VOL_IS_COMPRESSED = 0x8000;

// Error codes of a failed volume query.
constexpr std::uint32_t ERROR_PATH_NOT_FOUND = 3;
constexpr std::uint32_t ERROR_NOT_READY = 21;

struct TSystemInfo {
    std::uint32_t ProcessorType = 0;
    std::uint32_t NumberOfProcessors = 0;
};

struct TOSVersionInfo {
    std::uint32_t MajorVersion = 0;
    std::uint32_t MinorVersion = 0;
    std::uint32_t BuildNumber = 0;
    std::uint32_t PlatformId = 0;
};

// Bytes. The page file is the swap space; virtual memory is this process's
// address space.
struct TMemoryStatus {
    std::uint32_t MemoryLoad = 0;  // percent of physical memory in use
    std::uint64_t TotalPhys = 0;
    std::uint64_t AvailPhys = 0;
    std::uint64_t TotalPageFile = 0;
    std::uint64_t AvailPageFile = 0;
    std::uint64_t TotalVirtual = 0;
    std::uint64_t AvailVirtual = 0;
};

struct TDiskSpace {
    std::uint64_t Free = 0;  // bytes this user may still write
    std::uint64_t Size = 0;
};

struct TVolumeInformation {
    std::string Label;
    std::uint32_t SerialNumber = 0;
    std::string FileSystemName;
    std::uint32_t FileSystemFlags = 0;
};

// A volume query's answer: the information, or the error code of the failure.
struct TVolumeAnswer {
    std::optional<TVolumeInformation> Information;
    std::uint32_t Error = 0;
};

class TSystemFacts {
public:
    virtual ~TSystemFacts() = default;
    // Empty when the system cannot say.
    virtual std::optional<std::string> UserName() = 0;
    virtual std::optional<std::string> ComputerName() = 0;
    virtual TSystemInfo SystemInfo() = 0;
    virtual TOSVersionInfo VersionInfo() = 0;
    virtual TMemoryStatus MemoryStatus() = 0;
    // drive 0 is the current drive (the file system of the current folder),
    // 'A'..'Z' a drive letter; empty when the drive does not answer.
    virtual std::optional<TDiskSpace> DiskSpace(char drive) = 0;
    virtual TVolumeAnswer VolumeInformation(char drive) = 0;
    // The registration value of the installed system (RegisteredOwner,
    // RegisteredOrganization, ProgramFilesDir, SystemRoot); empty when missing.
    virtual std::optional<std::string> Registration(std::string_view name) = 0;
    virtual std::string WindowsDirectory() = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    // Whether the lock key VK_NUMLOCK, VK_CAPITAL or VK_SCROLL is toggled on.
    virtual bool KeyToggled(int vk) = 0;
};

// The running system: /proc, uname, statvfs, the host's registry for the
// registration values, the window layer for the screen and the lock keys.
//
// Drive letters name mounts: C is "/", D to Z the other mounts of block
// devices (/dev/...) in the order /proc/self/mountinfo lists them. A volume's
// serial number is the first eight hexadecimal digits of its file system's
// UUID (/dev/disk/by-uuid), its label the name under /dev/disk/by-label;
// either is empty (0) where the system keeps no such link.
class TLiveSystemFacts : public TSystemFacts {
public:
    std::optional<std::string> UserName() override;
    std::optional<std::string> ComputerName() override;
    TSystemInfo SystemInfo() override;
    TOSVersionInfo VersionInfo() override;
    TMemoryStatus MemoryStatus() override;
    std::optional<TDiskSpace> DiskSpace(char drive) override;
    TVolumeAnswer VolumeInformation(char drive) override;
    std::optional<std::string> Registration(std::string_view name) override;
    std::string WindowsDirectory() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    bool KeyToggled(int vk) override;

    // The mount point that drive letter names; empty for an unused letter.
    static std::optional<std::string> DriveRoot(char drive);
};

// Answers with the values set in its fields; a drive missing from Drives
// fails with ERROR_PATH_NOT_FOUND, and a drive whose Volume is empty with
// ERROR_NOT_READY (an empty removable drive).
class TFixedSystemFacts : public TSystemFacts {
public:
    struct TDrive {
        std::optional<TVolumeInformation> Volume;
        std::optional<TDiskSpace> Space;
    };

    std::optional<std::string> User = "user";
    std::optional<std::string> Computer = "computer";
    TSystemInfo System;
    TOSVersionInfo Version;
    TMemoryStatus Memory;
    std::optional<TDiskSpace> CurrentDisk;  // drive 0
    std::map<char, TDrive> Drives;
    std::map<std::string, std::string, std::less<>> Registrations;
    std::string WindowsDir = "/";
    int Width = 0;
    int Height = 0;
    bool NumLock = false;
    bool CapsLock = false;
    bool ScrollLock = false;
    int VolumeQueries = 0;  // how often VolumeInformation was asked

    std::optional<std::string> UserName() override { return User; }
    std::optional<std::string> ComputerName() override { return Computer; }
    TSystemInfo SystemInfo() override { return System; }
    TOSVersionInfo VersionInfo() override { return Version; }
    TMemoryStatus MemoryStatus() override { return Memory; }
    std::optional<TDiskSpace> DiskSpace(char drive) override;
    TVolumeAnswer VolumeInformation(char drive) override;
    std::optional<std::string> Registration(std::string_view name) override;
    std::string WindowsDirectory() override { return WindowsDir; }
    int ScreenWidth() override { return Width; }
    int ScreenHeight() override { return Height; }
    bool KeyToggled(int vk) override;
};

TSystemFacts& SystemFacts();
// Installs facts (nullptr: back to the default); returns the previous one.
TSystemFacts* SetSystemFacts(TSystemFacts* facts);

class TSystemFactsScope {
public:
    explicit TSystemFactsScope(TSystemFacts& f) : FPrevious(SetSystemFacts(&f)) {}
    ~TSystemFactsScope() { SetSystemFacts(FPrevious); }
    TSystemFactsScope(const TSystemFactsScope&) = delete;
    TSystemFactsScope& operator=(const TSystemFactsScope&) = delete;

private:
    TSystemFacts* FPrevious;
};

}  // namespace tamarin
