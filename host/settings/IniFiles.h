#pragma once
// TIniFile: sections of Name=Value lines in a text file, read and written
// the way the Windows profile functions do it.
//
// - Sections and keys are found ignoring case; when a name occurs twice, the
//   first one wins. Blanks around keys and values are not part of them.
// - Every call reads the file afresh and every write goes to disk at once
//   (crash-safe: write beside, then rename), so two objects on one file, or
//   two programs, always see each other's writes. A write holds the file's
//   lock (NAME.lock beside it) from reading to renaming, so writers at the
//   same time never lose each other's keys. Lines that are not touched
//   (comments, blank lines, anything unknown) stay as they are. A file that
//   is a symbolic link is written through to its target.
// - Lines are written with CR LF; CR LF, LF and CR are all read.
// - A bare file name (without '/') lives in the user's configuration folder
//   ($XDG_CONFIG_HOME/tamarin, else ~/.config/tamarin), created on the first
//   write.
// - Names and values that the format cannot hold are refused with an
//   EIniFileException before anything is written: CR, LF or NUL anywhere; in
//   a section ']', in a key '=', a leading '[', ';' or '#'; empty names and
//   names with blanks at either end. A failed write raises EIniFileException
//   and leaves the old file in place.
// - A file that exists but cannot be read (no permission, a folder) reads as
//   empty: every read gives its default. A write to it raises
//   EIniFileException instead of replacing it.
// - A UTF-8 byte-order mark at the start is passed over and kept.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/core/Strings.h"

namespace tamarin {

class TIniFile : public TObject {
    TAMARIN_CLASS(TIniFile, TObject)
public:
    explicit TIniFile(const std::string& FileName);

    // The path the file is read from and written to.
    const std::string& FileName() const { return FFileName; }

    std::string ReadString(std::string_view Section, std::string_view Ident, const std::string& Default) const;
    void WriteString(std::string_view Section, std::string_view Ident, std::string_view Value);
    // Decimal, or hexadecimal after "$" or "0x"; Default when missing or not a number.
    std::int32_t ReadInteger(std::string_view Section, std::string_view Ident, std::int32_t Default) const;
    void WriteInteger(std::string_view Section, std::string_view Ident, std::int32_t Value);
    // Any non-zero integer is true (also "true"/"false"); written as "1" or "0".
    bool ReadBool(std::string_view Section, std::string_view Ident, bool Default) const;
    void WriteBool(std::string_view Section, std::string_view Ident, bool Value);

    // Fill Strings (after clearing it) with the keys of a section, the
    // section names, or the Key=Value lines of a section.
    void ReadSection(std::string_view Section, TStrings& Strings) const;
    void ReadSections(TStrings& Strings) const;
    void ReadSectionValues(std::string_view Section, TStrings& Strings) const;

    // Removes every section of that name with all its lines.
    void EraseSection(std::string_view Section);
    // Removes the key from the section (every line of that key there).
    void DeleteKey(std::string_view Section, std::string_view Ident);
    bool SectionExists(std::string_view Section) const;
    bool ValueExists(std::string_view Section, std::string_view Ident) const;

    // Every write is already on disk; kept for code that calls it.
    void UpdateFile() {}

private:
    class TContent;
    TContent Load(const std::string& path, bool forWriting) const;
    // Under the lock: reads the file, lets edit change it, and writes it when
    // edit says it changed. Without createsFile, a missing file is left missing.
    void Change(bool createsFile, const std::function<bool(TContent&)>& edit);

    std::string FFileName;
    bool FInConfigFolder = false;
};

}  // namespace tamarin
