#pragma once
// TKELSystemDetails: a snapshot of the main facts about the machine, taken
// when the component is made, in published read-only strings. Username and
// ComputerName ask the system each time they are read. Setting any property
// keeps its value; setting ComputerName, ScreenWidth or ScreenHeight reads
// the screen size again. The owner, user and computer names are never
// written to form files.
#include <string>

#include "foundation/KELClasses.h"

namespace tamarin {

class TKELSystemDetails : public TKELComponent {
    TAMARIN_CLASS(TKELSystemDetails, TKELComponent)
public:
    explicit TKELSystemDetails(TComponent* AOwner);

    const std::string& Organisation() const { return FOrganisation; }
    const std::string& Owner() const { return FOwner; }
    const std::string& ProgramFilesDir() const { return FProgramFilesDir; }
    const std::string& SystemRoot() const { return FSystemRoot; }
    const std::string& CPU() const { return FCPU; }
    const std::string& ScreenHeight() const { return FScreenHeight; }
    const std::string& ScreenWidth() const { return FScreenWidth; }
    const std::string& OS() const { return FOS; }
    const std::string& WinVersion() const { return FWinVersion; }
    const std::string& Build() const { return FBuild; }
    const std::string& TotalMemory() const { return FTotalMemory; }
    const std::string& DriveC() const { return FDriveC; }
    // "Error on locating Username" / "... Computername" when the system cannot say.
    std::string Username() const;
    std::string ComputerName() const;

    // The setters of the read-only properties: the value stays.
    void SetKeep(const std::string&) {}
    // ComputerName's, ScreenWidth's and ScreenHeight's: reads the screen size.
    void SetCname(const std::string&);

private:
    void ReadScreen();

    std::string FOrganisation, FOwner, FProgramFilesDir, FSystemRoot, FCPU, FScreenHeight, FScreenWidth, FOS,
        FWinVersion, FBuild, FTotalMemory, FDriveC;
    mutable std::string FUsername, FComputerName;
};

}  // namespace tamarin
