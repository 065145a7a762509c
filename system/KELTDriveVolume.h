#pragma once
// TKELDriveVolume: the volume label, serial number, file-system name and
// flags of one drive (CurrentDrive, a letter; C is "/", see
// host/system/SystemFacts.h for the others), read from the system-facts
// service. Every refresh (UpdateAll) asks the drive ten times, one query per
// property; each failed query goes to OnError with the error code or, when
// OnError is not set, to a message box. The information properties are not
// stored; setting one only refreshes its group.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/KELClasses.h"

namespace tamarin {

using TErrorEvent = std::function<void(int ErrorNumber)>;

class TKELDriveVolume : public TKELComponent {
    TAMARIN_CLASS(TKELDriveVolume, TKELComponent)
public:
    explicit TKELDriveVolume(TComponent* AOwner);

    bool VolumeIsCompressed() const { return FVolumeIsCompressed; }
    bool CasePreserved() const { return FCasePreserved; }
    bool CaseSensitive() const { return FCaseSensitive; }
    bool StoredUniCodeOnDisk() const { return FStoredUniCodeOnDisk; }
    bool PersistentACLS() const { return FPersistentACLS; }
    bool FileCompression() const { return FFileCompression; }
    const std::string& VolumeLabel() const { return FVolumeLabel; }
    // Eight upper-case hexadecimal digits with a colon after the fourth.
    const std::string& SerialNumber() const { return FSerialNumber; }
    const std::string& FileSystemName() const { return FFileSystemName; }
    int FileSystemFlags() const { return int(FFileSystemFlags); }
    // One letter, "C" at first.
    std::string CurrentDrive() const { return std::string(1, FCurrentDrive); }
    // Upper-cases the first character and takes it when it is a letter A..Z;
    // refreshes in any case.
    void SetDrive(const std::string& Letter);

    // The written values are ignored: the group is read again.
    void SetBoolInfo(bool) { UpdateBoolInfo(); }
    void SetStringInfo(const std::string&) { UpdateStringInfo(); }
    void SetIntegerInfo(int) { UpdateIntegerInfo(); }

    void UpdateAll();

    TNotifyEvent AfterUpdate;
    TNotifyEvent BeforeUpdate;
    TErrorEvent OnError;

private:
    void UpdateBoolInfo();
    void UpdateStringInfo();
    void UpdateIntegerInfo();
    // One query of the drive; the failure is reported. False on failure.
    bool Query(std::uint32_t& flags, std::string* label, std::uint32_t* serial, std::string* fileSystem);
    bool FlagSet(std::uint32_t flag);
    void ProcessError(std::uint32_t error);

    bool FVolumeIsCompressed = false;
    bool FCasePreserved = false;
    bool FCaseSensitive = false;
    bool FStoredUniCodeOnDisk = false;
    bool FPersistentACLS = false;
    bool FFileCompression = false;
    std::string FVolumeLabel;
    std::string FSerialNumber;
    std::string FFileSystemName;
    std::uint32_t FFileSystemFlags = 0;
    char FCurrentDrive = 'C';
};

// "XXXX:XXXX" of a serial number.
std::string KELSerialNumberText(std::uint32_t serial);

}  // namespace tamarin
