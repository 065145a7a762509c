#pragma once
// TRegistry and TRegIniFile over a file-backed registry.
//
// HKEY_CURRENT_USER lives in user.reg, every other root (HKEY_LOCAL_MACHINE
// and the rest) in machine.reg, both in the user's configuration folder
// ($XDG_CONFIG_HOME/tamarin, else ~/.config/tamarin), as REGEDIT4 text
// created with mode 0600 and written crash-safe. Key names are only ever
// names inside those files: "..\..\etc" is a key like any other.
//
// All TRegistry objects of a process on one file share one store, so each
// sees the others' writes at once; a file changed by another program is
// read again, with the changes not yet written on top. With LazyWrite (the
// default) changes reach the file on CloseKey (OpenKey closes the key open
// before) or destruction, without it on every change. Writing merges: only
// the values and keys changed here are written into the file as it is then,
// under the file's lock, so what other programs wrote meanwhile stays, and
// so do comments and lines the reader does not understand. A failed write
// raises ERegistryException from the call that writes (the destructor
// cannot report, so call CloseKey to learn of it).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/Strings.h"
#include "host/settings/RegistryStore.h"

namespace tamarin {

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;
inline constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005u;

TAMARIN_ENUM(TRegDataType, rdUnknown, rdString, rdExpandString, rdInteger, rdBinary)

class TRegistry : public TObject {
    TAMARIN_CLASS(TRegistry, TObject)
public:
    TRegistry();  // RootKey HKEY_CURRENT_USER, no key open, LazyWrite true
    ~TRegistry() override;
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return FRootKey; }
    // Closes the current key first; raises ERegistryException for an unknown root.
    void SetRootKey(HKEY Value);
    // Non-zero while a key is open. Without an open key, values are those
    // of the root key itself.
    HKEY CurrentKey() const { return FKeyOpen ? FRootKey : 0; }
    // The open key below the root, without a leading '\'.
    std::string CurrentPath() const { return settings::JoinKeyPath(FCurrentPath); }
    bool LazyWrite() const { return FLazyWrite; }
    void SetLazyWrite(bool Value) { FLazyWrite = Value; }

    // A key starting with '\' is taken from the root, any other from the
    // open key. False when the key does not exist and may not be created;
    // a name the store cannot hold raises ERegistryException.
    bool OpenKey(std::string_view Key, bool CanCreate);
    // Opens an existing key; writes through this object then raise.
    bool OpenKeyReadOnly(std::string_view Key);
    // Writes pending changes (see LazyWrite) and closes the open key.
    void CloseKey();
    // Creates the key (and the keys above it) without opening it.
    bool CreateKey(std::string_view Key);
    // Deletes the key with all its subkeys; false when it does not exist.
    bool DeleteKey(std::string_view Key);
    bool DeleteValue(std::string_view Name);
    bool KeyExists(std::string_view Key) const;
    bool ValueExists(std::string_view Name) const;
    bool HasSubKeys() const;
    // Fill Strings (cleared first) with the open key's subkeys or value names.
    void GetKeyNames(TStrings& Strings) const;
    void GetValueNames(TStrings& Strings) const;
    TRegDataType GetDataType(std::string_view Name) const;  // rdUnknown when missing

    // Reads raise ERegistryException "Invalid data type for 'X'" for a value
    // of another type; a missing string reads as empty, a missing integer or
    // Boolean raises "Failed to get data for 'X'".
    std::string ReadString(std::string_view Name) const;
    void WriteString(std::string_view Name, std::string_view Value);
    void WriteExpandString(std::string_view Name, std::string_view Value);
    std::int32_t ReadInteger(std::string_view Name) const;
    void WriteInteger(std::string_view Name, std::int32_t Value);
    bool ReadBool(std::string_view Name) const;  // any non-zero integer is true
    void WriteBool(std::string_view Name, bool Value);

    // The files behind the roots, for the current configuration folder.
    static std::string UserStoreFileName();
    static std::string MachineStoreFileName();

protected:
    using TKeyPath = settings::TKeyPath;
    // The path Key names: from the root when it starts with '\', else from the open key.
    TKeyPath Resolve(std::string_view Key) const;
    // Value access at an explicit key path (the open key for the public ones).
    std::optional<settings::TRegValue> GetValue(const TKeyPath& path, std::string_view Name) const;
    void PutValue(const TKeyPath& path, std::string_view Name, const settings::TRegValue& value, bool createKey);
    bool DeleteValueAt(const TKeyPath& path, std::string_view Name);
    bool DeleteKeyAt(const TKeyPath& path);
    std::vector<std::string> KeyNamesAt(const TKeyPath& path) const;
    std::vector<std::string> ValueNamesAt(const TKeyPath& path) const;
    // Names and values of the key, in their order.
    std::vector<std::pair<std::string, settings::TRegValue>> ValuesAt(const TKeyPath& path) const;
    const TKeyPath& CurrentKeyPath() const { return FCurrentPath; }
    std::int32_t IntegerOf(const std::optional<settings::TRegValue>& value, std::string_view Name) const;
    std::string StringOf(const std::optional<settings::TRegValue>& value, std::string_view Name) const;

private:
    // After a change: written now, or on CloseKey when LazyWrite.
    void Changed();
    void CheckWritable(std::string_view Name) const;

    HKEY FRootKey = HKEY_CURRENT_USER;
    std::string FRootName;
    std::shared_ptr<settings::TRegStore> FStore;
    TKeyPath FCurrentPath;
    bool FKeyOpen = false;
    bool FReadOnly = false;
    bool FLazyWrite = true;
    bool FModified = false;
};

// The face of an INI file over a registry key: sections are subkeys of the
// key, identifiers their values. Integers and Booleans are written as text
// ("42", "1"/"0") and read from text or integer values; a missing value
// gives the default.
class TRegIniFile : public TRegistry {
    TAMARIN_CLASS(TRegIniFile, TRegistry)
public:
    // Opens (creating it) FileName, a key path, below Root.
    explicit TRegIniFile(const std::string& FileName, HKEY Root = HKEY_CURRENT_USER);

    const std::string& FileName() const { return FFileName; }

    using TRegistry::DeleteKey;
    using TRegistry::ReadBool;
    using TRegistry::ReadInteger;
    using TRegistry::ReadString;
    using TRegistry::WriteBool;
    using TRegistry::WriteInteger;
    using TRegistry::WriteString;

    std::string ReadString(std::string_view Section, std::string_view Ident, const std::string& Default) const;
    void WriteString(std::string_view Section, std::string_view Ident, std::string_view Value);
    std::int32_t ReadInteger(std::string_view Section, std::string_view Ident, std::int32_t Default) const;
    void WriteInteger(std::string_view Section, std::string_view Ident, std::int32_t Value);
    bool ReadBool(std::string_view Section, std::string_view Ident, bool Default) const;
    void WriteBool(std::string_view Section, std::string_view Ident, bool Value);

    void ReadSection(std::string_view Section, TStrings& Strings) const;   // value names
    void ReadSections(TStrings& Strings) const;                            // subkey names
    void ReadSectionValues(std::string_view Section, TStrings& Strings) const;  // Name=Value
    bool SectionExists(std::string_view Section) const;
    void EraseSection(std::string_view Section);
    void DeleteKey(std::string_view Section, std::string_view Ident);

private:
    TKeyPath SectionPath(std::string_view Section) const;
    std::string FFileName;
};

}  // namespace tamarin
