/*
 * Answers questions about the machine, such as its user, memory, drives and registration, through
 * a replaceable object. SystemFacts returns the object held in g_facts or, when none is installed,
 * a TLiveSystemFacts, which asks system calls, /proc, /dev/disk and the registry at each call and
 * keeps no results. TFixedSystemFacts answers from values stored in its members. A lookup that
 * fails shows in its result, as an empty optional, an error code or a field left at its default.
 * The helpers at the top turn system text into names and numbers.
 */
#include "host/system/SystemFacts.h"

#include <atomic>
#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

#include "host/settings/MachineRegistration.h"
#include "host/settings/Registry.h"
#include "host/system/Mounts.h"
#include "host/user/Frame.h"
#include "host/user/Input.h"
#include "host/user/VirtualKeys.h"

namespace tamarin {

namespace {

std::atomic<TSystemFacts*> g_facts{nullptr};

// Reads to the end of the stream instead of asking for the size, which /proc files report as 0. A
// file that cannot be opened gives an empty string, and KilobyteField then finds 0.
std::string FileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The number after "Name:" in a /proc file of "Name: value kB" lines, in bytes.
std::uint64_t KilobyteField(const std::string& text, std::string_view name) {
    std::size_t at = 0;
    while ((at = text.find(name, at)) != std::string::npos) {
        // Takes the name only at the start of a line and directly before a colon, so that a longer
        // name containing it does not match. For "MemTotal:   16384 kB" the digits give 16384 and
        // the result is 16777216.
        if ((at == 0 || text[at - 1] == '\n') && text.compare(at + name.size(), 1, ":") == 0) {
            std::uint64_t kb = 0;
            for (std::size_t i = at + name.size() + 1; i < text.size() && text[i] != '\n'; ++i) {
                if (std::isdigit(static_cast<unsigned char>(text[i]))) {
                    // Stops well before kb * 10 + 9 could overflow; a number this large would
                    // exceed the range in bytes anyway.
                    if (kb > UINT64_MAX / 10240) return UINT64_MAX;
                    kb = kb * 10 + unsigned(text[i] - '0');
                } else if (kb) {
                    break;
                }
            }
            return kb > UINT64_MAX / 1024 ? UINT64_MAX : kb * 1024;
        }
        at += name.size();
    }
    return 0;
}

// The product, or the largest value when it does not fit, so that a huge disk does not wrap round
// to a small one.
std::uint64_t SaturatedProduct(std::uint64_t a, std::uint64_t b) {
    std::uint64_t r = 0;
    return __builtin_mul_overflow(a, b, &r) ? UINT64_MAX : r;
}

std::string DecodedLinkName(const std::string& name) {
    // udev writes bytes that a file name cannot hold as \xHH.
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // All four characters must be there, or the backslash is kept as it is. "My\x20Disk"
        // becomes "My Disk": 20 is read as hexadecimal 32, a space, and i skips the three
        // characters after the backslash.
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
            std::isxdigit(static_cast<unsigned char>(name[i + 2])) && std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
            out += char(std::stoi(name.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

// The name of the link in folder that leads to device, or empty.
std::string LinkNameFor(const char* folder, const std::string& device) {
    std::error_code ec;
    // Both sides are resolved to their final path, because the links are relative and the device
    // may itself be a link. A source that names no existing path gives an empty name.
    const auto target = std::filesystem::canonical(device, ec);
    if (ec) return {};
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        // The left side runs first and sets linkError, so a broken link is passed over and the
        // search goes on.
        if (std::filesystem::canonical(it->path(), linkError) == target && !linkError)
            return DecodedLinkName(it->path().filename().string());
    }
    return {};
}

// Packs the first eight hexadecimal digits into 32 bits, four bits each, and skips other
// characters: "1234-ABCD" gives 0x1234ABCD. With fewer than eight digits, as for an empty name,
// the serial is 0.
std::uint32_t SerialFromUuid(const std::string& uuid) {
    std::uint32_t serial = 0;
    int digits = 0;
    for (char c : uuid) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
        serial = serial << 4 | std::uint32_t(std::stoi(std::string(1, c), nullptr, 16));
        if (++digits == 8) break;
    }
    return digits == 8 ? serial : 0;
}

// Up to three leading numbers of a kernel release: "6.8.0-45-generic" gives 6, 8, 0, as the dash
// ends the scan. The terminating zero ends it too, after the last number has been stored.
std::vector<unsigned> VersionNumbers(const char* release) {
    std::vector<unsigned> numbers;
    unsigned n = 0;
    bool inNumber = false;
    for (const char* p = release;; ++p) {
        if (*p >= '0' && *p <= '9') {
            // Further digits are dropped once another could overflow: up to UINT_MAX / 10 - 1, ten
            // times n plus 9 still fits.
            n = n > UINT_MAX / 10 - 1 ? n : n * 10 + unsigned(*p - '0');
            inNumber = true;
        } else {
            if (inNumber) numbers.push_back(n);
            n = 0;
            inNumber = false;
            if (*p != '.' || numbers.size() == 3) break;
        }
    }
    return numbers;
}

}  // namespace

// ---- TLiveSystemFacts -------------------------------------------------------

std::optional<std::string> TLiveSystemFacts::UserName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r, which then returns 0 and leaves found
    // null. The name lies in buffer and must be copied before that goes.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
    return std::string(found->pw_name);
}

std::optional<std::string> TLiveSystemFacts::ComputerName() {
    char name[256] = {};
    // One byte is held back so that a truncated name still ends in a zero.
    if (::gethostname(name, sizeof name - 1) != 0) return std::nullopt;
    return std::string(name);
}

TSystemInfo TLiveSystemFacts::SystemInfo() {
    TSystemInfo info;
    utsname u{};
    if (::uname(&u) == 0) {
        const std::string machine = u.machine;
        // Other machine names leave ProcessorType at its default.
        if (machine == "i386") info.ProcessorType = PROCESSOR_INTEL_386;
        else if (machine == "i486") info.ProcessorType = PROCESSOR_INTEL_486;
        else if (machine == "i586" || machine == "i686") info.ProcessorType = PROCESSOR_INTEL_PENTIUM;
        else if (machine == "x86_64") info.ProcessorType = PROCESSOR_AMD_X8664;
    }
    const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 when it cannot tell; callers get at least one processor.
    info.NumberOfProcessors = n > 0 ? std::uint32_t(n) : 1;
    return info;
}

TOSVersionInfo TLiveSystemFacts::VersionInfo() {
    TOSVersionInfo v;
    v.PlatformId = VER_PLATFORM_LINUX;
    utsname u{};
    if (::uname(&u) != 0) return v;
    const std::vector<unsigned> numbers = VersionNumbers(u.release);
    // Numbers missing from the release leave their fields at the defaults.
    if (numbers.size() > 0) v.MajorVersion = numbers[0];
    if (numbers.size() > 1) v.MinorVersion = numbers[1];
    if (numbers.size() > 2) v.BuildNumber = numbers[2];
    return v;
}

TMemoryStatus TLiveSystemFacts::MemoryStatus() {
    TMemoryStatus m;
    const std::string meminfo = FileText("/proc/meminfo");
    m.TotalPhys = KilobyteField(meminfo, "MemTotal");
    // Capped at the total, since the unsigned subtraction for MemoryLoad would wrap if more were
    // available than exists.
    m.AvailPhys = std::min(m.TotalPhys, KilobyteField(meminfo, "MemAvailable"));
    m.TotalPageFile = KilobyteField(meminfo, "SwapTotal");
    m.AvailPageFile = std::min(m.TotalPageFile, KilobyteField(meminfo, "SwapFree"));
    // Dividing by a hundredth of the total avoids multiplying by 100, which could overflow. With
    // 1000000 bytes in all and 250000 available it is 750000 / 10000 = 75. The rounded-down
    // divisor can push the result past 100, hence the cap below.
    if (m.TotalPhys) m.MemoryLoad = std::uint32_t((m.TotalPhys - m.AvailPhys) / (m.TotalPhys / 100 ? m.TotalPhys / 100 : 1));
    m.MemoryLoad = std::min<std::uint32_t>(m.MemoryLoad, 100);
    // The address space this process may use: its limit, else the 47 bits
    // of a user address space.
    rlimit limit{};
    m.TotalVirtual = (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
                         ? std::uint64_t(limit.rlim_cur)
                         : (std::uint64_t(1) << 47);
    const std::uint64_t used = KilobyteField(FileText("/proc/self/status"), "VmSize");
    // A process may already use more than a limit that was lowered later; 0 is left then.
    m.AvailVirtual = used < m.TotalVirtual ? m.TotalVirtual - used : 0;
    return m;
}

std::optional<std::string> TLiveSystemFacts::DriveRoot(char drive) {
    const auto drives = DriveLetters(ParseMountInfo(FileText("/proc/self/mountinfo")));
    const auto it = drives.find(char(std::toupper(static_cast<unsigned char>(drive))));
    if (it == drives.end()) return std::nullopt;
    return it->second.MountPoint;
}

std::optional<TDiskSpace> TLiveSystemFacts::DiskSpace(char drive) {
    // Drive 0 stands for the current directory and needs no drive letter.
    std::string path = ".";
    if (drive != 0) {
        const auto root = DriveRoot(drive);
        if (!root) return std::nullopt;
        path = *root;
    }
    struct statvfs s {};
    if (::statvfs(path.c_str(), &s) != 0) return std::nullopt;
    // f_bavail counts the blocks open to ordinary users, without those reserved for root. With
    // f_frsize 4096, 1000 such blocks make 4096000 bytes.
    return TDiskSpace{SaturatedProduct(s.f_bavail, s.f_frsize), SaturatedProduct(s.f_blocks, s.f_frsize)};
}

TVolumeAnswer TLiveSystemFacts::VolumeInformation(char drive) {
    const auto drives = DriveLetters(ParseMountInfo(FileText("/proc/self/mountinfo")));
    const auto it = drives.find(char(std::toupper(static_cast<unsigned char>(drive))));
    if (it == drives.end()) return {std::nullopt, ERROR_PATH_NOT_FOUND};
    const TMountEntry& mount = it->second;
    struct statvfs s {};
    // Asked only to see whether the file system responds; the figures are not used. An unknown
    // letter gives ERROR_PATH_NOT_FOUND, a mount that does not respond ERROR_NOT_READY.
    if (::statvfs(mount.MountPoint.c_str(), &s) != 0) return {std::nullopt, ERROR_NOT_READY};
    TVolumeInformation info;
    info.FileSystemName = mount.FileSystem;
    info.FileSystemFlags = FileSystemFlagsOf(mount.FileSystem);
    info.Label = LinkNameFor("/dev/disk/by-label", mount.Source);
    info.SerialNumber = SerialFromUuid(LinkNameFor("/dev/disk/by-uuid", mount.Source));
    return {info, 0};
}

std::optional<std::string> TLiveSystemFacts::Registration(std::string_view name) {
    // Asking creates no machine store: until one exists, it would start with these.
    std::error_code ec;
    // A failed check also counts as no store, and the answer then comes from the initial values.
    if (!std::filesystem::exists(TRegistry::MachineStoreFileName(), ec)) {
        for (const auto& [known, value] : InitialMachineRegistration())
            if (known == name) return value;
        return std::nullopt;
    }
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion") || !registry.ValueExists(name))
        return std::nullopt;
    // Values of other types are reported as absent.
    if (registry.GetDataType(name) != rdString && registry.GetDataType(name) != rdExpandString) return std::nullopt;
    return registry.ReadString(name);
}

std::string TLiveSystemFacts::WindowsDirectory() { return "/"; }

int TLiveSystemFacts::ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int TLiveSystemFacts::ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }
// The low bit of GetKeyState is the toggle state; the high bit would tell whether the key is down.
bool TLiveSystemFacts::KeyToggled(int vk) { return (GetKeyState(vk) & 1) != 0; }

// ---- TFixedSystemFacts ------------------------------------------------------

std::optional<TDiskSpace> TFixedSystemFacts::DiskSpace(char drive) {
    if (drive == 0) return CurrentDisk;
    const auto it = Drives.find(drive);
    return it == Drives.end() ? std::nullopt : it->second.Space;
}

TVolumeAnswer TFixedSystemFacts::VolumeInformation(char drive) {
    // Counts failed queries too, as it comes before the lookup.
    ++VolumeQueries;
    const auto it = Drives.find(drive);
    if (it == Drives.end()) return {std::nullopt, ERROR_PATH_NOT_FOUND};
    // A drive that is listed but has no volume acts like one without a medium.
    if (!it->second.Volume) return {std::nullopt, ERROR_NOT_READY};
    return {it->second.Volume, 0};
}

std::optional<std::string> TFixedSystemFacts::Registration(std::string_view name) {
    const auto it = Registrations.find(name);
    if (it == Registrations.end()) return std::nullopt;
    return it->second;
}

bool TFixedSystemFacts::KeyToggled(int vk) {
    switch (vk) {
        case VK_NUMLOCK: return NumLock;
        case VK_CAPITAL: return CapsLock;
        case VK_SCROLL: return ScrollLock;
        default: return false;
    }
}

// ---- the installed facts ----------------------------------------------------

TSystemFacts& SystemFacts() {
    // Built on the first call, even when other facts are installed, and kept until the program
    // ends.
    static TLiveSystemFacts live;
    TSystemFacts* f = g_facts.load();
    return f ? *f : live;
}

// Returns the previous object, or nullptr for the live one, so that a caller can put it back. The
// pointer is not owned: the object must outlive its time here.
TSystemFacts* SetSystemFacts(TSystemFacts* facts) { return g_facts.exchange(facts); }

}  // namespace tamarin
