/*
 * Gathers facts about the machine as strings. The constructor asks the system-facts service and
 * stores the answers, with "Failure" for a registration value that cannot be read. The screen size
 * goes through ReadScreen, which SetCname can run again later; the user and computer names are
 * left out of the snapshot and fetched by their getters.
 */
#include "system/KELTSystemDetails.h"

#include "host/system/SystemFacts.h"
#include "routines/KELSystemInformation.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELSystemDetails) {
    using D = TKELSystemDetails;
    // SetKeep drops what it is given, so a value met in a form file does not replace the one read
    // from this machine.
    published.add("Organisation", &D::Organisation, &D::SetKeep);
    published.add("Owner", &D::Owner, &D::SetKeep).Stored(false);
    published.add("CPU", &D::CPU, &D::SetKeep);
    published.add("OS", &D::OS, &D::SetKeep);
    published.add("WinVersion", &D::WinVersion, &D::SetKeep);
    published.add("Build", &D::Build, &D::SetKeep);
    published.add("TotalMemory", &D::TotalMemory, &D::SetKeep);
    published.add("DriveC", &D::DriveC, &D::SetKeep);
    published.add("ProgramFilesDir", &D::ProgramFilesDir, &D::SetKeep);
    published.add("SystemRoot", &D::SystemRoot, &D::SetKeep);
    published.add("Username", &D::Username, &D::SetKeep).Stored(false);
    published.add("ComputerName", &D::ComputerName, &D::SetCname).Stored(false);
    published.add("ScreenWidth", &D::ScreenWidth, &D::SetCname);
    published.add("ScreenHeight", &D::ScreenHeight, &D::SetCname);
}

TKELSystemDetails::TKELSystemDetails(TComponent* AOwner) : TKELComponent(AOwner) {
    TSystemFacts& facts = SystemFacts();
    FOrganisation = facts.Registration("RegisteredOrganization").value_or("Failure");
    FOwner = facts.Registration("RegisteredOwner").value_or("Failure");
    FProgramFilesDir = facts.Registration("ProgramFilesDir").value_or("Failure");
    FSystemRoot = facts.Registration("SystemRoot").value_or("Failure");
    FCPU = KELProcessorText(facts.SystemInfo().ProcessorType);
    const TOSVersionInfo version = facts.VersionInfo();
    FOS = KELPlatformText(version.PlatformId);
    FWinVersion = std::to_string(version.MajorVersion) + "." + std::to_string(version.MinorVersion);
    // Windows 9x keeps the major and minor version in the upper half of the build number, so the
    // lower 16 bits are taken: 0x040A08AE gives "2222".
    FBuild = std::to_string(version.BuildNumber & 0xFFFF);
    FTotalMemory = KELKilobytesText(facts.MemoryStatus().TotalPhys);
    const auto driveC = facts.DiskSpace('C');
    // A drive C that cannot be read gives an empty text, not "Failure".
    FDriveC = driveC ? KELMegabytesText(driveC->Size) : "";
    ReadScreen();
}

void TKELSystemDetails::ReadScreen() {
    FScreenHeight = std::to_string(SystemFacts().ScreenHeight());
    FScreenWidth = std::to_string(SystemFacts().ScreenWidth());
}

// The text passed in is dropped: writing "800" to ScreenWidth does not make it 800, but sets both
// sizes to what the system reports now.
void TKELSystemDetails::SetCname(const std::string&) { ReadScreen(); }

std::string TKELSystemDetails::Username() const {
    // The member is overwritten on each call and is no cache; it is mutable because this getter is
    // const.
    FUsername = SystemFacts().UserName().value_or("Error on locating Username");
    return FUsername;
}

std::string TKELSystemDetails::ComputerName() const {
    FComputerName = SystemFacts().ComputerName().value_or("Error on locating Computername");
    return FComputerName;
}

}  // namespace tamarin
