#pragma once
// The file behind the registry: a tree of keys and values kept in one
// REGEDIT4 text file, shared by every TRegistry of the process that uses the
// same file.
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Company\Product]
//   "Name"="text with \\ and \" escaped"
//   "Count"=dword:0000002a
//   @="the default value"
//
// Strings with control characters are written as hex(1) (bytes of the
// string and a closing 00), so that a value never breaks a line; binary and
// other typed values as hex / hex(n). Hand-edited files are read leniently:
// a line that cannot be understood is skipped, never fatal.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamarin::settings {

// Value types as the registry numbers them.
enum : std::uint32_t { kRegNone = 0, kRegSz = 1, kRegExpandSz = 2, kRegBinary = 3, kRegDword = 4 };

struct TRegValue {
    std::uint32_t Type = kRegSz;
    std::string Data;          // strings: the text; binary and others: the bytes
    std::uint32_t Number = 0;  // kRegDword
    bool operator==(const TRegValue&) const = default;
};

class TRegKeyNode {
public:
    std::string Name;  // as first written
    // Children by their upper-cased name, so lookups ignore case.
    std::map<std::string, std::unique_ptr<TRegKeyNode>> SubKeys;
    std::vector<std::pair<std::string, TRegValue>> Values;

    TRegKeyNode* Child(std::string_view name) const;
    TRegKeyNode& ForceChild(std::string_view name, bool& created);
    const TRegValue* FindValue(std::string_view name) const;
    // True when something changed.
    bool SetValue(std::string_view name, const TRegValue& value);
    bool DeleteValue(std::string_view name);
};

using TKeyPath = std::vector<std::string>;

// Key names are limited so that a file can never make the tree absurdly
// deep or a name absurdly long.
constexpr std::size_t kMaxKeyDepth = 512;
constexpr std::size_t kMaxKeyNameLength = 255;

class TRegStore {
public:
    // The one store of the process for that file. When seed is given and
    // the file does not exist, the seed fills the new store and is written.
    static std::shared_ptr<TRegStore> ForFile(const std::string& path, void (*seed)(TRegStore&) = nullptr);

    ~TRegStore();
    TRegStore(const TRegStore&) = delete;
    TRegStore& operator=(const TRegStore&) = delete;

    // Held around every use; reloads the file first when another program
    // changed it and nothing here waits to be written.
    std::unique_lock<std::recursive_mutex> Lock();

    const std::string& FileName() const { return FPath; }
    // The node of a root key by its name ("HKEY_CURRENT_USER").
    TRegKeyNode& Root(const std::string& rootName);
    TRegKeyNode* Find(const std::string& rootName, const TKeyPath& path);
    TRegKeyNode& Force(const std::string& rootName, const TKeyPath& path, bool& created);
    bool Remove(const std::string& rootName, const TKeyPath& path);

    void MarkDirty() { FDirty = true; }
    bool Dirty() const { return FDirty; }
    // Writes the file when there are unwritten changes; raises
    // ERegistryException when that fails (the changes stay, to be written
    // by the next flush).
    void Flush();

    static std::string Serialize(const std::map<std::string, std::unique_ptr<TRegKeyNode>>& roots);
    static void Parse(std::string_view text, std::map<std::string, std::unique_ptr<TRegKeyNode>>& roots);

private:
    explicit TRegStore(std::string path);
    void Load();
    void ReloadIfChanged();
    struct TSignature {
        bool exists = false;
        std::uint64_t dev = 0, ino = 0, size = 0;
        std::int64_t sec = 0, nsec = 0;
        bool operator==(const TSignature&) const = default;
    };
    TSignature CurrentSignature() const;

    std::string FPath;
    std::recursive_mutex FMutex;
    std::map<std::string, std::unique_ptr<TRegKeyNode>> FRoots;
    TSignature FSignature;
    bool FDirty = false;
    bool FUnreadable = false;  // the file exists but could not be read: never overwrite it
};

// Splits a key path at '\', dropping empty parts.
TKeyPath SplitKeyPath(std::string_view key);
std::string JoinKeyPath(const TKeyPath& path);

}  // namespace tamarin::settings
