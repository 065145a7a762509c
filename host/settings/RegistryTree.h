#pragma once
// The registry in memory: a tree of keys below each root, with typed values.
// Names of keys and values are compared ignoring case, through FoldName;
// every lookup folds the name once and finds it by hash or map, so a key
// with many values or subkeys costs no more per name than a small one.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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

// The form of a key or value name that comparisons use.
std::string FoldName(std::string_view name);

class TRegKeyNode {
public:
    using TValueList = std::list<std::pair<std::string, TRegValue>>;

    std::string Name;  // as first written
    // Children by their folded name.
    std::map<std::string, std::unique_ptr<TRegKeyNode>> SubKeys;

    TRegKeyNode* Child(std::string_view name) const;
    TRegKeyNode& ForceChild(std::string_view name, bool& created);
    const TRegValue* FindValue(std::string_view name) const;
    // True when something changed.
    bool SetValue(std::string_view name, const TRegValue& value);
    bool DeleteValue(std::string_view name);
    // Names (as first written) and values, in the order they were added.
    const TValueList& Values() const { return FValues; }

private:
    TValueList FValues;
    std::unordered_map<std::string, TValueList::iterator> FValueIndex;  // by folded name
};

using TKeyPath = std::vector<std::string>;
// The root keys by their canonical name ("HKEY_CURRENT_USER").
using TRegRoots = std::map<std::string, std::unique_ptr<TRegKeyNode>>;

// Key names are limited so that a file can never make the tree absurdly
// deep or a name absurdly long.
constexpr std::size_t kMaxKeyDepth = 512;
constexpr std::size_t kMaxKeyNameLength = 255;

// Splits a key path at '\', dropping empty names.
TKeyPath SplitKeyPath(std::string_view key);
std::string JoinKeyPath(const TKeyPath& path);
// "HKEY_CURRENT_USER" for that name or its short form ("HKCU"), in any case.
std::optional<std::string> CanonicalRootName(std::string_view name);

// One change a program made, kept until it is written so that it can be
// applied again to a newer file.
struct TRegChange {
    enum TKind { SetValue, DeleteValue, CreateKey, DeleteKey };
    TKind Kind = SetValue;
    std::string Root;  // canonical root name
    TKeyPath Path;     // below the root
    std::string Name;  // SetValue, DeleteValue
    TRegValue Value;   // SetValue
};

TRegKeyNode& ForceRoot(TRegRoots& roots, const std::string& rootName);
TRegKeyNode* FindKey(const TRegRoots& roots, const std::string& rootName, const TKeyPath& path);
// Applies the change (SetValue creates the keys it needs); true when the tree changed.
bool ApplyChange(TRegRoots& roots, const TRegChange& change);

}  // namespace tamarin::settings
