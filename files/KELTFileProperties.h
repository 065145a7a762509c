#pragma once
// TKELFileProperties: the name parts, attributes, size and time stamp of one
// file as properties, read again after every change. Setting Date, Time,
// Extension or Attributes changes the file; the other name parts follow
// Filename. Nothing is stored in form files.
#include <cstdint>
#include <string>

#include "foundation/KELClasses.h"
#include "host/core/DateUtils.h"

namespace tamarin {

TAMARIN_ENUM(TFileTypes, ftReadOnly, ftHidden, ftSystem, ftVolumeID, ftDirectory, ftArchive, ftNormal)
TAMARIN_SET(TFileType, TFileTypes)

class TKELFileProperties : public TKELComponent {
    TAMARIN_CLASS(TKELFileProperties, TKELComponent)
public:
    explicit TKELFileProperties(TComponent* AOwner);

    const std::string& Filename() const { return FFilename; }
    // A file that does not exist leaves Filename empty.
    void SetFilename(const std::string& Value);
    const std::string& Date() const { return FDate; }
    void SetFileDate(const std::string& Value);
    const std::string& Time() const { return FTime; }
    void SetFileTime(const std::string& Value);
    const std::string& Extension() const { return FExtension; }
    // Renames the file to its upper-case name with the new extension (at
    // most a dot and three letters).
    void SetFileExt(const std::string& Value);
    TFileType Attributes() const { return FAttributes; }
    void SeTFileProperties(TFileType Value);
    const std::string& Path() const { return FPath; }
    void SetFilePath(const std::string&) { Refresh(); }
    const std::string& NameAndExtension() const { return FNameAndExtension; }
    void SetFilenameExt(const std::string&) { Refresh(); }
    const std::string& NameOnly() const { return FNameOnly; }
    void SetFilenameAlone(const std::string&) { Refresh(); }
    const std::string& AttributesShort() const { return FAttributesShort; }
    void SetFileAttrShort(const std::string&) { Refresh(); }
    // -1 when the file is not found.
    std::int64_t Size() const { return FSize; }
    void SetFileSize(std::int64_t) { Refresh(); }
    TDateTime TimeStamp() const { return FTimeStamp; }

private:
    void Refresh();
    void SetStamp(const std::string& text);

    TFileType FAttributes;
    std::string FAttributesShort = "----";
    std::string FExtension;
    std::string FPath;
    std::string FFilename;
    std::string FNameAndExtension;
    std::string FNameOnly;
    TDateTime FTimeStamp = 0;
    std::string FDate;
    std::string FTime;
    std::int64_t FSize = -1;
};

}  // namespace tamarin
