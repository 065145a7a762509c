/*
 * Reads the label, serial number, file-system name and flags of one drive into fields, which the
 * published getters then return without asking the drive again. UpdateAll refreshes the flag, text
 * and integer groups in turn, between BeforeUpdate and AfterUpdate. Each value comes from its own
 * call of Query, which reads the drive in FCurrentDrive and hands a failure to ProcessError before
 * returning false. SetDrive therefore changes the letter first and refreshes afterwards.
 */
#include "system/KELTDriveVolume.h"

#include <cctype>
#include <memory>

#include "host/core/StrUtils.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/system/SystemFacts.h"
#include "host/vcl/Forms.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELDriveVolume) {
    using V = TKELDriveVolume;
    published.add("VolumeIsCompressed", &V::VolumeIsCompressed, &V::SetBoolInfo).Stored(false);
    published.add("CasePreserved", &V::CasePreserved, &V::SetBoolInfo).Stored(false);
    published.add("CaseSensitive", &V::CaseSensitive, &V::SetBoolInfo).Stored(false);
    published.add("StoredUniCodeOnDisk", &V::StoredUniCodeOnDisk, &V::SetBoolInfo).Stored(false);
    published.add("PersistentACLS", &V::PersistentACLS, &V::SetBoolInfo).Stored(false);
    published.add("FileCompression", &V::FileCompression, &V::SetBoolInfo).Stored(false);
    published.add("VolumeLabel", &V::VolumeLabel, &V::SetStringInfo).Stored(false);
    published.add("SerialNumber", &V::SerialNumber, &V::SetStringInfo).Stored(false);
    published.add("FileSystemName", &V::FileSystemName, &V::SetStringInfo).Stored(false);
    published.add("FileSystemFlags", &V::FileSystemFlags, &V::SetIntegerInfo).Stored(false);
    published.add("CurrentDrive", &V::CurrentDrive, &V::SetDrive).Type("Char").Default("C");
    published.event("AfterUpdate", &V::AfterUpdate);
    published.event("BeforeUpdate", &V::BeforeUpdate);
    published.event("OnError", &V::OnError).Type("TErrorEvent");
}

// The padding to eight digits makes both substr calls valid for small numbers too: 0x2F becomes
// "0000002F" and then "0000:002F".
std::string KELSerialNumberText(std::uint32_t serial) {
    const std::string hex = IntToHex(serial, 8);
    return UpperCase(hex.substr(0, 4)) + ":" + UpperCase(hex.substr(4));
}

// No event can be assigned yet, so this first refresh fires neither BeforeUpdate nor AfterUpdate,
// and a failed query shows the message box.
TKELDriveVolume::TKELDriveVolume(TComponent* AOwner) : TKELComponent(AOwner) { UpdateAll(); }

void TKELDriveVolume::ProcessError(std::uint32_t error) {
    if (OnError) {
        OnError(int(error));
        return;
    }
    std::unique_ptr<TForm> box(
        CreateMessageDialog("Error " + std::to_string(error) + " in Drive Volume Information !", mtWarning, {mbOK}));
    box->SetCaption("TKELDriveVolume");
    // Modal, so the refresh that met the error goes on only after the box is closed.
    box->ShowModal();
}

// Callers pass nullptr for the parts they don't need. On failure no output is written, so the
// values they started with stand.
bool TKELDriveVolume::Query(std::uint32_t& flags, std::string* label, std::uint32_t* serial, std::string* fileSystem) {
    const TVolumeAnswer answer = SystemFacts().VolumeInformation(FCurrentDrive);
    if (!answer.Information) {
        ProcessError(answer.Error);
        return false;
    }
    flags = answer.Information->FileSystemFlags;
    if (label) *label = answer.Information->Label;
    if (serial) *serial = answer.Information->SerialNumber;
    if (fileSystem) *fileSystem = answer.Information->FileSystemName;
    return true;
}

bool TKELDriveVolume::FlagSet(std::uint32_t flag) {
    std::uint32_t flags = 0;
    // The result can be ignored: after a failure flags is still 0, and the property reads false.
    Query(flags, nullptr, nullptr, nullptr);
    return (flags & flag) != 0;
}

void TKELDriveVolume::UpdateBoolInfo() {
    FVolumeIsCompressed = FlagSet(FS_VOL_IS_COMPRESSED);
    FCasePreserved = FlagSet(FS_CASE_IS_PRESERVED);
    FCaseSensitive = FlagSet(FS_CASE_SENSITIVE);
    FStoredUniCodeOnDisk = FlagSet(FS_UNICODE_STORED_ON_DISK);
    FPersistentACLS = FlagSet(FS_PERSISTENT_ACLS);
    FFileCompression = FlagSet(FS_FILE_COMPRESSION);
}

void TKELDriveVolume::UpdateStringInfo() {
    std::uint32_t flags = 0, serial = 0;
    std::string text;
    // A failed query gives an empty text, as the query's result starts.
    FSerialNumber = Query(flags, nullptr, &serial, nullptr) ? KELSerialNumberText(serial) : "";
    // text serves two queries; a successful one overwrites it, and a failed one leaves it unused.
    FVolumeLabel = Query(flags, &text, nullptr, nullptr) ? AnsiUpperCase(text) : "";
    FFileSystemName = Query(flags, nullptr, nullptr, &text) ? AnsiUpperCase(text) : "";
}

void TKELDriveVolume::UpdateIntegerInfo() {
    std::uint32_t flags = 0;
    FFileSystemFlags = Query(flags, nullptr, nullptr, nullptr) ? flags : 0;
}

void TKELDriveVolume::UpdateAll() {
    if (BeforeUpdate) BeforeUpdate(this);
    UpdateBoolInfo();
    UpdateStringInfo();
    UpdateIntegerInfo();
    // Runs after failed queries too, with the failed values already reset to false, empty or 0.
    if (AfterUpdate) AfterUpdate(this);
}

void TKELDriveVolume::SetDrive(const std::string& Letter) {
    if (!Letter.empty()) {
        // The cast keeps characters above 127 from reaching toupper as negative values, which it
        // doesn't accept. Only the first character counts, so "d:" selects D.
        const char c = char(std::toupper(static_cast<unsigned char>(Letter[0])));
        if (c >= 'A' && c <= 'Z' && c != FCurrentDrive) FCurrentDrive = c;
    }
    UpdateAll();
}

}  // namespace tamarin
