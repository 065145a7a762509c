#pragma once
// The machine described as display text: the logged-on user, the computer's
// name and 27 numbered facts (KELGetInformationNo), all read from the
// installed system-facts service (host/system/SystemFacts.h). Sizes are
// 64-bit counts: "%d KB" is bytes / 1024 and "%d MB" bytes / 1024 / 1024,
// truncated.
#include <cstdint>
#include <string>

#include "host/core/TypInfo.h"

namespace tamarin {

// The facts that have a name; the fact number is the ordinal plus 1. Fact 27,
// the Windows directory, has none.
TAMARIN_ENUM(TKELInformation, iOrganisationName, iOwnerName, iProgramFilesDir, iSystemRoot, iProcessorType,
             iPlatformName, iPlatformVersion, iBuildNumber, iTotalPhysicalMemory, iCurrentDiskSize, iScreenHeight,
             iScreenWidth, iUserName, iComputerName, iMemoryLoad, iAvailablePhysicalMemory, iUsedPhysicalMemory,
             iNumLock, iCapsLock, iScrollLock, iCurrentDiskFree, iCurrentTime, iCurrentDate, iSwapFileSettings,
             iSwapFileSize, iSwapFileUsage)

// Empty when the system cannot say.
std::string KELGetUsrName();
std::string KELGetPCName();

// Fact number 1..27 as text; empty for any other number. Fact 26, the part of
// the page file in use, reads "0 %" on a machine without a page file.
std::string KELGetInformationNo(int number);

// The shared texts of the facts, for the components that show them.
std::string KELProcessorText(std::uint32_t processorType);   // fact 5
std::string KELPlatformText(std::uint32_t platformId);       // fact 6
std::string KELKilobytesText(std::uint64_t bytes);           // "N KB"
std::string KELMegabytesText(std::uint64_t bytes);           // "N MB"

}  // namespace tamarin
