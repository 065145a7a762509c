/*
 * Answers a fact number with display text: KELGetInformationNo picks the source in the
 * system-facts service, and small formatters turn the raw value into words, sizes or percentages.
 * Nothing is cached here, so two calls can differ when memory, disk, key or clock state changes in
 * between. An optional value that the service leaves out, and a processor or platform code without
 * a text, come out as an empty string, so callers have to be ready for one.
 */
#include "routines/KELSystemInformation.h"

#include <algorithm>

#include "host/core/DateUtils.h"
#include "host/system/SystemFacts.h"
#include "host/user/VirtualKeys.h"

namespace tamarin {

std::string KELGetUsrName() { return SystemFacts().UserName().value_or(""); }

std::string KELGetPCName() { return SystemFacts().ComputerName().value_or(""); }

std::string KELProcessorText(std::uint32_t processorType) {
    switch (processorType) {
        case PROCESSOR_INTEL_386: return "Intel 386";
        case PROCESSOR_INTEL_486: return "Intel 486";
        case PROCESSOR_INTEL_PENTIUM: return "Intel Pentium";
        default: return "";
    }
}

std::string KELPlatformText(std::uint32_t platformId) {
    switch (platformId) {
        case VER_PLATFORM_WIN32s: return "Windows 3.1";
        case VER_PLATFORM_WIN32_WINDOWS: return "Windows 95";
        case VER_PLATFORM_WIN32_NT: return "Windows NT";
        case VER_PLATFORM_LINUX: return "Linux";
        default: return "";
    }
}

std::string KELKilobytesText(std::uint64_t bytes) { return std::to_string(bytes / 1024) + " KB"; }

// Dividing twice truncates to the same number as one division by 1048576: 1572864 bytes give 1536,
// then "1 MB".
std::string KELMegabytesText(std::uint64_t bytes) { return std::to_string(bytes / 1024 / 1024) + " MB"; }

namespace {

std::string OnOff(bool on) { return on ? "On" : "Off"; }

// The subtraction is unsigned: an available figure above the total would wrap to a huge number, so
// it counts as nothing used.
std::uint64_t Used(std::uint64_t total, std::uint64_t available) { return total > available ? total - available : 0; }

// 100 minus the truncated percentage of the page file still available.
std::string PageFileUsage(const TMemoryStatus& m) {
    if (m.TotalPageFile == 0) return "0 %";
    // Capping at the total keeps the free share at 100 or less, so that 100 - freePercent below
    // cannot wrap.
    const std::uint64_t available = std::min(m.AvailPageFile, m.TotalPageFile);
    // available * 100 cannot overflow for any size below 2^57 bytes; above,
    // the total is scaled down first.
    const std::uint64_t freePercent = available <= UINT64_MAX / 100 ? available * 100 / m.TotalPageFile
                                                                    : available / (m.TotalPageFile / 100);
    // Truncating the free part rounds the used part up: with 1000 of 3000 bytes free, 33 percent
    // is free and "67 %" is shown.
    return std::to_string(100 - freePercent) + " %";
}

}  // namespace

std::string KELGetInformationNo(int number) {
    // Tested before the service is fetched; it also leaves 27 as the only number that can reach
    // the default case.
    if (number < 1 || number > 27) return "";
    TSystemFacts& facts = SystemFacts();
    switch (number) {
        case 1: return facts.Registration("RegisteredOrganization").value_or("");
        case 2: return facts.Registration("RegisteredOwner").value_or("");
        case 3: return facts.Registration("ProgramFilesDir").value_or("");
        case 4: return facts.Registration("SystemRoot").value_or("");
        case 5: return KELProcessorText(facts.SystemInfo().ProcessorType);
        case 6: return KELPlatformText(facts.VersionInfo().PlatformId);
        case 7: {
            const TOSVersionInfo v = facts.VersionInfo();
            return std::to_string(v.MajorVersion) + "." + std::to_string(v.MinorVersion);
        }
        // Only the low word is the build: Windows 95 repeats the version in the high word, so
        // 0x040003B6 reads "950".
        case 8: return std::to_string(facts.VersionInfo().BuildNumber & 0xFFFF);
        case 9: return KELKilobytesText(facts.MemoryStatus().TotalPhys);
        case 10: {
            const auto space = facts.DiskSpace(0);
            return space ? KELMegabytesText(space->Size) : "";
        }
        case 11: return std::to_string(facts.ScreenHeight());
        case 12: return std::to_string(facts.ScreenWidth());
        case 13: return KELGetUsrName();
        case 14: return KELGetPCName();
        case 15: return std::to_string(facts.MemoryStatus().MemoryLoad) + " Percent";
        case 16: return KELKilobytesText(facts.MemoryStatus().AvailPhys);
        case 17: {
            // One snapshot supplies both figures, so they belong to the same moment.
            const TMemoryStatus m = facts.MemoryStatus();
            return KELKilobytesText(Used(m.TotalVirtual, m.AvailVirtual));
        }
        case 18: return OnOff(facts.KeyToggled(VK_NUMLOCK));
        case 19: return OnOff(facts.KeyToggled(VK_CAPITAL));
        case 20: return OnOff(facts.KeyToggled(VK_SCROLL));
        case 21: {
            const auto space = facts.DiskSpace(0);
            return space ? KELMegabytesText(space->Free) : "";
        }
        case 22: return TimeToStr(Now());
        case 23: return DateToStr(Date());
        case 24: return KELKilobytesText(facts.MemoryStatus().TotalPageFile);
        case 25: {
            const TMemoryStatus m = facts.MemoryStatus();
            return KELKilobytesText(Used(m.TotalPageFile, m.AvailPageFile));
        }
        case 26: return PageFileUsage(facts.MemoryStatus());
        default: return facts.WindowsDirectory();
    }
}

}  // namespace tamarin
