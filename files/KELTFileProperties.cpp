#include "files/KELTFileProperties.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/FileAttributes.h"
#include "host/core/FileUtils.h"
#include "host/core/StrUtils.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFileProperties) {
    using P = TKELFileProperties;
    published.add("Filename", &P::Filename, &P::SetFilename).Stored(false);
    published.add("Date", &P::Date, &P::SetFileDate).Stored(false);
    published.add("Time", &P::Time, &P::SetFileTime).Stored(false);
    published.add("Extension", &P::Extension, &P::SetFileExt).Stored(false);
    published.add("Attributes", &P::Attributes, &P::SeTFileProperties).Stored(false);
    published.add("Path", &P::Path, &P::SetFilePath).Stored(false);
    published.add("NameAndExtension", &P::NameAndExtension, &P::SetFilenameExt).Stored(false);
    published.add("NameOnly", &P::NameOnly, &P::SetFilenameAlone).Stored(false);
    published.add("AttributesShort", &P::AttributesShort, &P::SetFileAttrShort).Stored(false);
    published.add("Size", &P::Size, &P::SetFileSize).Stored(false);
}

namespace {

// A file that opens with the given flags (a read-only file does not open
// for writing).
bool Opens(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

struct TAttributeBit {
    TFileTypes Member;
    int Bit;
};
constexpr TAttributeBit AttributeBits[] = {{ftReadOnly, faReadOnly}, {ftHidden, faHidden},
                                           {ftSystem, faSysFile},    {ftVolumeID, faVolumeID},
                                           {ftDirectory, faDirectory}, {ftArchive, faArchive}};

}  // namespace

TKELFileProperties::TKELFileProperties(TComponent* AOwner) : TKELComponent(AOwner) {}

void TKELFileProperties::Refresh() {
    if (!FFilename.empty()) FFilename = ExpandFileName(FFilename);
    FNameAndExtension = ExtractFileName(FFilename);
    FNameOnly = FNameAndExtension.substr(0, FNameAndExtension.find('.'));
    FPath = ExtractFilePath(FFilename);
    FExtension = ExtractFileExt(FFilename);
    FAttributes = {};
    const int attr = FileGetAttr(FFilename);
    if (attr >= 0)
        for (const TAttributeBit& b : AttributeBits)
            if (attr & b.Bit) FAttributes.Include(b.Member);
    FAttributesShort = "----";
    if (FAttributes.Contains(ftSystem)) FAttributesShort[0] = 'S';
    if (FAttributes.Contains(ftHidden)) FAttributesShort[1] = 'H';
    if (FAttributes.Contains(ftReadOnly)) FAttributesShort[2] = 'R';
    if (FAttributes.Contains(ftArchive)) FAttributesShort[3] = 'A';
    struct stat st {};
    FSize = !FFilename.empty() && ::stat(FFilename.c_str(), &st) == 0 ? std::int64_t(st.st_size) : -1;
    FTimeStamp = 0;
    FDate.clear();
    FTime.clear();
    if (!FFilename.empty() && Opens(FFilename, O_RDONLY) && FileAge(FFilename, FTimeStamp)) {
        FDate = DateToStr(FTimeStamp);
        FTime = TimeToStr(FTimeStamp);
    }
}

void TKELFileProperties::SetFilename(const std::string& Value) {
    if (Value == FFilename) return;
    FFilename = FileExists(Value) ? Value : std::string();
    Refresh();
}

void TKELFileProperties::SetStamp(const std::string& text) {
    const TDateTime stamp = StrToDateTime(text);
    if (Opens(FFilename, O_RDWR)) FileSetDate(FFilename, stamp);
    Refresh();
}

void TKELFileProperties::SetFileDate(const std::string& Value) {
    if (Value == FDate || Value.empty() || FFilename.empty()) return;
    SetStamp(Value + " " + FTime);
}

void TKELFileProperties::SetFileTime(const std::string& Value) {
    if (Value == FTime || Value.empty() || FFilename.empty()) return;
    SetStamp(FDate + " " + Value);
}

void TKELFileProperties::SetFileExt(const std::string& Value) {
    if (Value == FExtension) return;
    if (Value.empty()) {
        FExtension = ExtractFileExt(FFilename);
        return;
    }
    std::string extension = Value.starts_with('.') ? Value : "." + Value;
    extension = extension.substr(0, 4);
    // Only the file's own name is upper-cased; its folders keep their names.
    const std::string renamed = ChangeFileExt(FFilename, extension);
    const std::string newName = ExtractFilePath(renamed) + AnsiUpperCase(ExtractFileName(renamed));
    if (newName != FFilename && RenameFile(FFilename, newName)) {
        FFilename = newName;
        Refresh();
    }
}

void TKELFileProperties::SeTFileProperties(TFileType Value) {
    if (Value == FAttributes) return;
    int attr = FileGetAttr(FFilename);
    if (attr < 0) return;
    for (const TAttributeBit& b : AttributeBits) {
        if (b.Member != ftReadOnly && b.Member != ftHidden && b.Member != ftSystem && b.Member != ftArchive) continue;
        attr = Value.Contains(b.Member) ? (attr | b.Bit) : (attr & ~b.Bit);
    }
    if (FileSetAttr(FFilename, attr) == 0) Refresh();
}

}  // namespace tamarin
