/*
 * Works on the in-memory key tree, from splitting a path to applying a change. ApplyChange walks
 * down from a root, with ForceChild where keys may be made and with FindKey where they may not,
 * and reports whether anything changed. Inside a node the values live in a list that keeps their
 * order, and a hash index points into that list, so the two must change together.
 */
#include "host/settings/RegistryTree.h"

#include "host/core/StrUtils.h"

namespace tamarin::settings {

std::string FoldName(std::string_view name) { return AnsiUpperCase(name); }

// ---- key paths ---------------------------------------------------------------

TKeyPath SplitKeyPath(std::string_view key) {
    TKeyPath path;
    std::size_t start = 0;
    // For A\\B, with two backslashes and size 4, start takes 0, 2, 3 and 5: A is kept, the empty
    // piece at 2 is dropped, B is kept.
    while (start <= key.size()) {
        std::size_t end = key.find('\\', start);
        if (end == std::string_view::npos) end = key.size();
        if (end > start) path.emplace_back(key.substr(start, end - start));
        start = end + 1;
    }
    return path;
}

std::string JoinKeyPath(const TKeyPath& path) {
    std::string out;
    for (const auto& part : path) {
        if (!out.empty()) out += '\\';
        out += part;
    }
    return out;
}

std::optional<std::string> CanonicalRootName(std::string_view name) {
    static const char* const kRootNames[][2] = {
        {"HKEY_CLASSES_ROOT", "HKCR"}, {"HKEY_CURRENT_USER", "HKCU"},  {"HKEY_LOCAL_MACHINE", "HKLM"},
        {"HKEY_USERS", "HKU"},         {"HKEY_CURRENT_CONFIG", "HKCC"},
    };
    for (const auto& names : kRootNames)
        if (SameText(name, names[0]) || SameText(name, names[1])) return std::string(names[0]);
    return std::nullopt;
}

// ---- nodes ---------------------------------------------------------------------

TRegKeyNode* TRegKeyNode::Child(std::string_view name) const {
    auto it = SubKeys.find(FoldName(name));
    return it == SubKeys.end() ? nullptr : it->second.get();
}

// Sets created to true but never back to false, so one flag can follow a whole path and tell
// whether some key on it was made.
TRegKeyNode& TRegKeyNode::ForceChild(std::string_view name, bool& created) {
    auto& slot = SubKeys[FoldName(name)];
    if (!slot) {
        slot = std::make_unique<TRegKeyNode>();
        slot->Name = std::string(name);
        created = true;
    }
    return *slot;
}

const TRegValue* TRegKeyNode::FindValue(std::string_view name) const {
    auto it = FValueIndex.find(FoldName(name));
    return it == FValueIndex.end() ? nullptr : &it->second->second;
}

bool TRegKeyNode::SetValue(std::string_view name, const TRegValue& value) {
    // List iterators stay valid while other values come and go, which is what lets the index hold
    // them.
    auto [it, added] = FValueIndex.try_emplace(FoldName(name));
    if (added) {
        it->second = FValues.emplace(FValues.end(), std::string(name), value);
        return true;
    }
    if (it->second->second == value) return false;
    // The name's first spelling and its place in the list stay as they are.
    it->second->second = value;
    return true;
}

bool TRegKeyNode::DeleteValue(std::string_view name) {
    auto it = FValueIndex.find(FoldName(name));
    if (it == FValueIndex.end()) return false;
    // The list entry goes first, because its iterator is read from the index entry erased next.
    FValues.erase(it->second);
    FValueIndex.erase(it);
    return true;
}

// ---- the tree --------------------------------------------------------------------

TRegKeyNode& ForceRoot(TRegRoots& roots, const std::string& rootName) {
    auto& slot = roots[rootName];
    if (!slot) {
        slot = std::make_unique<TRegKeyNode>();
        slot->Name = rootName;
    }
    return *slot;
}

TRegKeyNode* FindKey(const TRegRoots& roots, const std::string& rootName, const TKeyPath& path) {
    auto it = roots.find(rootName);
    TRegKeyNode* node = it == roots.end() ? nullptr : it->second.get();
    // With an empty path the loop does not run and the result is the root itself, or nullptr when
    // the root is absent.
    for (const auto& part : path) {
        if (!node) return nullptr;
        node = node->Child(part);
    }
    return node;
}

bool ApplyChange(TRegRoots& roots, const TRegChange& change) {
    switch (change.Kind) {
        case TRegChange::SetValue:
        case TRegChange::CreateKey: {
            bool created = false;
            TRegKeyNode* node = &ForceRoot(roots, change.Root);
            for (const auto& part : change.Path) node = &node->ForceChild(part, created);
            if (change.Kind == TRegChange::CreateKey) return created;
            // SetValue stands left of the || so that it runs even when a key was created.
            return node->SetValue(change.Name, change.Value) || created;
        }
        case TRegChange::DeleteValue: {
            TRegKeyNode* node = FindKey(roots, change.Root, change.Path);
            return node && node->DeleteValue(change.Name);
        }
        case TRegChange::DeleteKey: {
            // The lines below also need a last name: for A\B the parent is A, and B is erased from
            // it together with its subtree.
            if (change.Path.empty()) return false;
            TKeyPath parentPath(change.Path.begin(), change.Path.end() - 1);
            TRegKeyNode* parent = FindKey(roots, change.Root, parentPath);
            return parent && parent->SubKeys.erase(FoldName(change.Path.back())) > 0;
        }
    }
    return false;
}

}  // namespace tamarin::settings
