/*
 * Gives the classic registry calls over file-backed stores, and an INI-style face on top of them.
 * Each call turns a key name into a path below the root, takes the store's lock, finds or changes
 * nodes in the store, and copies results out before the lock goes. Changes pass through Changed,
 * which marks the object modified and, without lazy writing, flushes at once; CloseKey flushes
 * what waits. SetRootKey picks the store and must have run before anything else, so both
 * constructors call it. The INI class adds no storage of its own: it builds section paths below
 * the open key and uses the same path-based helpers.
 */
#include "host/settings/Registry.h"

#include "host/core/StrUtils.h"
#include "host/settings/ConfigFolder.h"
#include "host/settings/MachineRegistration.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TRegistry) {}
TAMARIN_REGISTER_CLASS(TRegIniFile) {}

using settings::TRegValue;

namespace {

// Counted in bytes, not characters; a name of exactly 16383 bytes still passes CheckWritable.
constexpr std::size_t kMaxValueNameLength = 16383;

// Null marks a handle that is no known root; SetRootKey turns it into an exception before it
// changes anything.
const char* RootName(HKEY key) {
    switch (key) {
        case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
        case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
        case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
        case HKEY_USERS: return "HKEY_USERS";
        case HKEY_CURRENT_CONFIG: return "HKEY_CURRENT_CONFIG";
        default: return nullptr;
    }
}

// Handed to ForFile by SetRootKey for the machine file. It sets values on the store directly, so
// no TRegistry object is marked modified by it.
void SeedMachineStore(settings::TRegStore& store) {
    const settings::TKeyPath key = {"SOFTWARE", "Microsoft", "Windows", "CurrentVersion"};
    for (const auto& [name, value] : InitialMachineRegistration())
        store.SetValue("HKEY_LOCAL_MACHINE", key, name, TRegValue{settings::kRegSz, value, 0});
}

// The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
// would end before it and NUL would go unnoticed.
bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// Guards the paths that may bring new keys into being, before the store is touched. The depth
// counts the parts below the root, and the message repeats the key as the caller wrote it.
void CheckKeyPath(const settings::TKeyPath& path, std::string_view key) {
    if (path.size() > settings::kMaxKeyDepth)
        throw ERegistryException("Failed to create key " + std::string(key) + ": nested too deeply");
    for (const auto& part : path) {
        if (HasLineBreakOrNul(part) || part.size() > settings::kMaxKeyNameLength)
            throw ERegistryException("Failed to create key " + std::string(key) + ": invalid key name");
    }
}

[[noreturn]] void SetDataFailed(std::string_view name) {
    throw ERegistryException("Failed to set data for '" + std::string(name) + "'");
}

TRegValue StringValue(std::string_view text) { return TRegValue{settings::kRegSz, std::string(text), 0}; }
// Negative numbers keep their bits: -1 is stored as 0xFFFFFFFF, and IntegerOf turns it back into
// -1.
TRegValue DwordValue(std::int32_t n) { return TRegValue{settings::kRegDword, std::string(), std::uint32_t(n)}; }

}  // namespace

std::vector<std::pair<std::string, std::string>> InitialMachineRegistration() {
    return {{"RegisteredOwner", settings::UserFullName()},
            {"RegisteredOrganization", ""},
            {"ProgramFilesDir", "/usr/bin"},
            {"SystemRoot", "/"}};
}

// ---- TRegistry -------------------------------------------------------------------

TRegistry::TRegistry() { SetRootKey(HKEY_CURRENT_USER); }

// An exception leaving a destructor would end the program, so a failed flush is swallowed here.
TRegistry::~TRegistry() {
    try {
        CloseKey();
    } catch (const Exception&) {
        // A destructor cannot report; CloseKey before destruction does.
    }
}

std::string TRegistry::UserStoreFileName() { return settings::UserConfigFolder() + "/user.reg"; }
std::string TRegistry::MachineStoreFileName() { return settings::UserConfigFolder() + "/machine.reg"; }

// The name is looked up first, so an unknown root leaves the object as it was. CloseKey must run
// while FStore is still the old store, since that is where pending changes belong; if its flush
// throws, the old root stays. FStore is null only on the constructor's call. All roots but
// HKEY_CURRENT_USER share the machine file, and FRootName tells them apart inside it.
void TRegistry::SetRootKey(HKEY Value) {
    const char* name = RootName(Value);
    if (!name) throw ERegistryException("Invalid root key " + IntToHex(Value, 8));
    if (FStore) CloseKey();
    FRootKey = Value;
    FRootName = name;
    FStore = Value == HKEY_CURRENT_USER ? settings::TRegStore::ForFile(UserStoreFileName())
                                        : settings::TRegStore::ForFile(MachineStoreFileName(), SeedMachineStore);
}

// With Software\App open, "Fonts" gives Software\App\Fonts and "\Fonts" gives Fonts. With no key
// open both forms start at the root.
TRegistry::TKeyPath TRegistry::Resolve(std::string_view Key) const {
    TKeyPath path = settings::SplitKeyPath(Key);
    if (Key.starts_with('\\') || !FKeyOpen) return path;
    TKeyPath full = FCurrentPath;
    full.insert(full.end(), path.begin(), path.end());
    return full;
}

// Called with the store's lock held, right after a change. The flag is set before the flush, so
// when an immediate flush throws, CloseKey will try again.
void TRegistry::Changed() {
    FModified = true;
    if (!FLazyWrite) FStore->Flush();
}

// A read-only key, a line break or NUL in the name and an overlong name all end in the same
// "Failed to set data" error. An empty name passes: it is the key's default value.
void TRegistry::CheckWritable(std::string_view Name) const {
    if (FReadOnly || HasLineBreakOrNul(Name) || Name.size() > kMaxValueNameLength) SetDataFailed(Name);
}

// Path and existence are worked out before CloseKey, because Resolve needs the key open so far and
// CloseKey clears it. For the same reason a missing key or a refused name leaves the old key open.
bool TRegistry::OpenKey(std::string_view Key, bool CanCreate) {
    TKeyPath path = Resolve(Key);
    bool exists = KeyExists(Key);
    if (!exists && !CanCreate) return false;
    if (!exists) CheckKeyPath(path, Key);
    CloseKey();  // what the key open so far waits to write goes out now
    if (!exists) {
        // The lock was let go after KeyExists, so the key may have appeared since; Changed is
        // called only when CreateKey reports a change.
        auto lock = FStore->Lock();
        if (FStore->CreateKey(FRootName, path)) Changed();
    }
    FCurrentPath = std::move(path);
    FKeyOpen = true;
    return true;
}

// The flag has to be set after OpenKey, whose CloseKey resets it. On failure the former key and
// its mode stay. While it is set, writes and CreateKey raise, but the delete calls just return
// false.
bool TRegistry::OpenKeyReadOnly(std::string_view Key) {
    if (!OpenKey(Key, false)) return false;
    FReadOnly = true;
    return true;
}

// The state is cleared after the flush, so when Flush throws, the key stays open, the changes stay
// marked as pending, and the call can be repeated. Clearing FReadOnly makes the object writable
// again.
void TRegistry::CloseKey() {
    if (FModified) {
        auto lock = FStore->Lock();
        FStore->Flush();
        FModified = false;
    }
    FCurrentPath.clear();
    FKeyOpen = false;
    FReadOnly = false;
}

// True also when the key is there already; failures come as exceptions.
bool TRegistry::CreateKey(std::string_view Key) {
    TKeyPath path = Resolve(Key);
    CheckKeyPath(path, Key);
    if (FReadOnly) throw ERegistryException("Failed to create key " + std::string(Key));
    auto lock = FStore->Lock();
    if (FStore->CreateKey(FRootName, path)) Changed();
    return true;
}

bool TRegistry::DeleteKey(std::string_view Key) { return DeleteKeyAt(Resolve(Key)); }

// False covers both a read-only key and a missing one. Deleting the open key does not close it:
// FCurrentPath still names it, and PutValue then refuses to write there.
bool TRegistry::DeleteKeyAt(const TKeyPath& path) {
    if (FReadOnly) return false;
    auto lock = FStore->Lock();
    if (!FStore->DeleteKey(FRootName, path)) return false;
    Changed();
    return true;
}

// Without an open key FCurrentPath is empty, so this works on the root's own values.
bool TRegistry::DeleteValue(std::string_view Name) { return DeleteValueAt(FCurrentPath, Name); }

bool TRegistry::DeleteValueAt(const TKeyPath& path, std::string_view Name) {
    if (FReadOnly) return false;
    auto lock = FStore->Lock();
    if (!FStore->DeleteValue(FRootName, path, Name)) return false;
    Changed();
    return true;
}

// The root counts as existing even when the store holds no node for it.
bool TRegistry::KeyExists(std::string_view Key) const {
    TKeyPath path = Resolve(Key);
    auto lock = FStore->Lock();
    return path.empty() || FStore->Find(FRootName, path) != nullptr;
}

bool TRegistry::ValueExists(std::string_view Name) const { return GetValue(FCurrentPath, Name).has_value(); }

bool TRegistry::HasSubKeys() const { return !KeyNamesAt(FCurrentPath).empty(); }

// The map is keyed by folded names; child->Name is the spelling to show. A missing key gives an
// empty list, so HasSubKeys is then false.
std::vector<std::string> TRegistry::KeyNamesAt(const TKeyPath& path) const {
    auto lock = FStore->Lock();
    std::vector<std::string> names;
    if (const auto* node = FStore->Find(FRootName, path))
        for (const auto& [folded, child] : node->SubKeys) names.push_back(child->Name);
    return names;
}

std::vector<std::string> TRegistry::ValueNamesAt(const TKeyPath& path) const {
    auto lock = FStore->Lock();
    std::vector<std::string> names;
    if (const auto* node = FStore->Find(FRootName, path))
        for (const auto& [name, value] : node->Values()) names.push_back(name);
    return names;
}

std::vector<std::pair<std::string, TRegValue>> TRegistry::ValuesAt(const TKeyPath& path) const {
    auto lock = FStore->Lock();
    const auto* node = FStore->Find(FRootName, path);
    if (!node) return {};
    // The pairs are copied while the lock is still held, so the caller keeps no reference into the
    // shared store.
    return {node->Values().begin(), node->Values().end()};
}

void TRegistry::GetKeyNames(TStrings& Strings) const { Strings.SetVector(KeyNamesAt(FCurrentPath)); }
void TRegistry::GetValueNames(TStrings& Strings) const { Strings.SetVector(ValueNamesAt(FCurrentPath)); }

// Returns a copy because the found value belongs to the shared store, which others may change once
// the lock is gone. A missing key and a missing value look the same to the caller.
std::optional<TRegValue> TRegistry::GetValue(const TKeyPath& path, std::string_view Name) const {
    auto lock = FStore->Lock();
    const auto* node = FStore->Find(FRootName, path);
    const TRegValue* value = node ? node->FindValue(Name) : nullptr;
    if (!value) return std::nullopt;
    return *value;
}

// With createKey, SetValue may make the keys on the way, so the path is checked first. Without it
// the key must still exist: SetValue would otherwise bring back a key that was deleted while open
// here. The root is exempt, as it needs no node.
void TRegistry::PutValue(const TKeyPath& path, std::string_view Name, const TRegValue& value, bool createKey) {
    CheckWritable(Name);
    if (createKey) CheckKeyPath(path, settings::JoinKeyPath(path));
    auto lock = FStore->Lock();
    if (!createKey && !path.empty() && !FStore->Find(FRootName, path)) SetDataFailed(Name);  // deleted meanwhile
    if (FStore->SetValue(FRootName, path, Name, value)) Changed();
}

// A stored type outside these four also gives rdUnknown, so ValueExists is needed to tell it from
// a missing value.
TRegDataType TRegistry::GetDataType(std::string_view Name) const {
    auto value = GetValue(FCurrentPath, Name);
    if (!value) return rdUnknown;
    switch (value->Type) {
        case settings::kRegSz: return rdString;
        case settings::kRegExpandSz: return rdExpandString;
        case settings::kRegDword: return rdInteger;
        case settings::kRegBinary: return rdBinary;
        default: return rdUnknown;
    }
}

std::string TRegistry::StringOf(const std::optional<TRegValue>& value, std::string_view Name) const {
    if (!value) return std::string();  // a missing string reads as empty, as classically
    if (value->Type != settings::kRegSz && value->Type != settings::kRegExpandSz)
        throw ERegistryException("Invalid data type for '" + std::string(Name) + "'");
    return value->Data;
}

// Unlike StringOf, a missing value raises here, since no integer could stand for "missing".
std::int32_t TRegistry::IntegerOf(const std::optional<TRegValue>& value, std::string_view Name) const {
    if (!value) throw ERegistryException("Failed to get data for '" + std::string(Name) + "'");
    if (value->Type != settings::kRegDword) throw ERegistryException("Invalid data type for '" + std::string(Name) + "'");
    return std::int32_t(value->Number);
}

std::string TRegistry::ReadString(std::string_view Name) const { return StringOf(GetValue(FCurrentPath, Name), Name); }
void TRegistry::WriteString(std::string_view Name, std::string_view Value) {
    PutValue(FCurrentPath, Name, StringValue(Value), false);
}
void TRegistry::WriteExpandString(std::string_view Name, std::string_view Value) {
    PutValue(FCurrentPath, Name, TRegValue{settings::kRegExpandSz, std::string(Value), 0}, false);
}
std::int32_t TRegistry::ReadInteger(std::string_view Name) const { return IntegerOf(GetValue(FCurrentPath, Name), Name); }
void TRegistry::WriteInteger(std::string_view Name, std::int32_t Value) {
    PutValue(FCurrentPath, Name, DwordValue(Value), false);
}
bool TRegistry::ReadBool(std::string_view Name) const { return ReadInteger(Name) != 0; }
// Stored as a dword through WriteInteger, whereas the INI form of WriteBool stores text.
void TRegistry::WriteBool(std::string_view Name, bool Value) { WriteInteger(Name, Value ? 1 : 0); }

// ---- TRegIniFile -----------------------------------------------------------------

TRegIniFile::TRegIniFile(const std::string& FileName, HKEY Root) : FFileName(FileName) {
    SetRootKey(Root);
    SetLazyWrite(true);
    // No key is open yet, so FileName is taken from the root. The result needs no check: with
    // CanCreate true, OpenKey either returns true or raises.
    OpenKey(FileName, true);
}

// Unlike Resolve, a leading '\' in Section does not lead back to the root; the parts are put below
// the open key in every case. A Section without parts gives the open key itself.
TRegistry::TKeyPath TRegIniFile::SectionPath(std::string_view Section) const {
    TKeyPath path = CurrentKeyPath();
    for (auto& part : settings::SplitKeyPath(Section)) path.push_back(std::move(part));
    return path;
}

// Default stands in for a missing value only; one that exists with a non-string type raises in
// StringOf.
std::string TRegIniFile::ReadString(std::string_view Section, std::string_view Ident, const std::string& Default) const {
    auto value = GetValue(SectionPath(Section), Ident);
    return value ? StringOf(value, Ident) : Default;
}

void TRegIniFile::WriteString(std::string_view Section, std::string_view Ident, std::string_view Value) {
    PutValue(SectionPath(Section), Ident, StringValue(Value), true);
}

// Text "42" gives 42 and text that is no number gives Default. A dword is returned as it is, and
// any other type raises in IntegerOf.
std::int32_t TRegIniFile::ReadInteger(std::string_view Section, std::string_view Ident, std::int32_t Default) const {
    auto value = GetValue(SectionPath(Section), Ident);
    if (!value) return Default;
    if (value->Type == settings::kRegSz) return StrToIntDef(value->Data, Default);
    return IntegerOf(value, Ident);
}

void TRegIniFile::WriteInteger(std::string_view Section, std::string_view Ident, std::int32_t Value) {
    WriteString(Section, Ident, IntToStr(Value));
}

// The default travels as 1 or 0, so it also comes back for text that is not a number.
bool TRegIniFile::ReadBool(std::string_view Section, std::string_view Ident, bool Default) const {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TRegIniFile::WriteBool(std::string_view Section, std::string_view Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}

void TRegIniFile::ReadSection(std::string_view Section, TStrings& Strings) const {
    Strings.SetVector(ValueNamesAt(SectionPath(Section)));
}

void TRegIniFile::ReadSections(TStrings& Strings) const { Strings.SetVector(KeyNamesAt(CurrentKeyPath())); }

// A dword is shown as a signed decimal, 0xFFFFFFFF as -1; other types give their stored bytes
// unchanged.
void TRegIniFile::ReadSectionValues(std::string_view Section, TStrings& Strings) const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : ValuesAt(SectionPath(Section))) {
        std::string text = value.Type == settings::kRegDword ? IntToStr(std::int32_t(value.Number)) : value.Data;
        lines.push_back(name + "=" + text);
    }
    Strings.SetVector(lines);
}

// The leading '\' stops Resolve from adding the open key a second time. With Software\App open,
// section Fonts is looked up as \Software\App\Fonts, not as Software\App\Software\App\Fonts.
bool TRegIniFile::SectionExists(std::string_view Section) const {
    TKeyPath path = SectionPath(Section);
    return KeyExists("\\" + settings::JoinKeyPath(path));
}

// A section name without parts would resolve to the open key and wipe it with all sections, so the
// path must be longer than the open key's. Subkeys of the section go with it.
void TRegIniFile::EraseSection(std::string_view Section) {
    TKeyPath path = SectionPath(Section);
    if (path.size() > CurrentKeyPath().size()) DeleteKeyAt(path);
}

// In INI terms a "key" is a value: this overload deletes one value, the inherited one with a
// single argument a whole registry key.
void TRegIniFile::DeleteKey(std::string_view Section, std::string_view Ident) { DeleteValueAt(SectionPath(Section), Ident); }

}  // namespace tamarin
