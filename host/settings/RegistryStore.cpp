#include "host/settings/RegistryStore.h"

#include <cerrno>
#include <sys/stat.h>

#include "host/core/AtomicFile.h"
#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"
#include "host/core/Strings.h"
#include "host/settings/ConfigFolder.h"

namespace tamarin::settings {

namespace {

std::string Fold(std::string_view name) { return AnsiUpperCase(name); }

const char* const kRootNames[][2] = {
    {"HKEY_CLASSES_ROOT", "HKCR"}, {"HKEY_CURRENT_USER", "HKCU"},  {"HKEY_LOCAL_MACHINE", "HKLM"},
    {"HKEY_USERS", "HKU"},         {"HKEY_CURRENT_CONFIG", "HKCC"},
};

std::optional<std::string> CanonicalRootName(std::string_view name) {
    for (const auto& names : kRootNames)
        if (SameText(name, names[0]) || SameText(name, names[1])) return std::string(names[0]);
    return std::nullopt;
}

// ---- writing ---------------------------------------------------------------

std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

bool NeedsHex(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20) return true;
    return false;
}

void AppendHex(std::string& out, std::string_view prefix, std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::size_t lastBreak = out.rfind('\n');
    std::size_t lineStart = lastBreak == std::string::npos ? 0 : lastBreak + 1;
    out += prefix;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
        if (i + 1 == bytes.size()) break;
        out += ',';
        if (out.size() - lineStart > 76) {
            out += "\\\r\n  ";
            lineStart = out.size() - 2;
        }
    }
}

void AppendValue(std::string& out, const std::string& name, const TRegValue& v) {
    out += name.empty() ? std::string("@") : Quote(name);
    out += '=';
    switch (v.Type) {
        case kRegDword: out += "dword:" + LowerCase(IntToHex(v.Number, 8)); break;
        case kRegSz:
            if (!NeedsHex(v.Data)) {
                out += Quote(v.Data);
                break;
            }
            AppendHex(out, "hex(1):", v.Data + std::string(1, '\0'));
            break;
        case kRegExpandSz: AppendHex(out, "hex(2):", v.Data + std::string(1, '\0')); break;
        case kRegBinary: AppendHex(out, "hex:", v.Data); break;
        default: AppendHex(out, "hex(" + LowerCase(IntToHex(v.Type, 1)) + "):", v.Data); break;
    }
    out += "\r\n";
}

void AppendKey(std::string& out, const std::string& path, const TRegKeyNode& node, bool isRoot) {
    if (!isRoot || !node.Values.empty()) {
        out += "[" + path + "]\r\n";
        for (const auto& [name, value] : node.Values) AppendValue(out, name, value);
        out += "\r\n";
    }
    for (const auto& [folded, child] : node.SubKeys) AppendKey(out, path + "\\" + child->Name, *child, false);
}

// ---- reading ---------------------------------------------------------------

// A quoted string at text[pos] ('"'); backslash takes the next character as
// it is. Advances pos past the closing quote; nullopt when there is none.
std::optional<std::string> ParseQuoted(std::string_view text, std::size_t& pos) {
    std::string out;
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            out += text[++i];
        } else if (c == '"') {
            pos = i + 1;
            return out;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> ParseHexNumber(std::string_view s, std::size_t maxDigits) {
    if (s.empty() || s.size() > maxDigits) return std::nullopt;
    std::uint32_t n = 0;
    for (char c : s) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        n = n * 16 + std::uint32_t(d);
    }
    return n;
}

std::optional<std::string> ParseHexBytes(std::string_view s) {
    std::string bytes;
    for (const std::string& part : SplitString(s, ',')) {
        std::string t = Trim(part);
        if (t.empty()) continue;  // "hex:" with no bytes, or a trailing comma
        auto b = ParseHexNumber(t, 2);
        if (!b) return std::nullopt;
        bytes += char(*b);
    }
    return bytes;
}

std::string StripTerminator(std::string s) {
    if (!s.empty() && s.back() == '\0') s.pop_back();
    return s;
}

// The data after '=': "text", dword:n, hex:bytes or hex(type):bytes.
std::optional<TRegValue> ParseData(std::string_view data) {
    TRegValue v;
    if (data.starts_with('"')) {
        std::size_t pos = 0;
        auto text = ParseQuoted(data, pos);
        if (!text) return std::nullopt;
        v.Type = kRegSz;
        v.Data = *text;
        return v;
    }
    if (StartsText("dword:", data)) {
        auto n = ParseHexNumber(Trim(data.substr(6)), 8);
        if (!n) return std::nullopt;
        v.Type = kRegDword;
        v.Number = *n;
        return v;
    }
    if (!StartsText("hex", data)) return std::nullopt;
    std::string_view rest = data.substr(3);
    std::uint32_t type = kRegBinary;
    if (rest.starts_with('(')) {
        auto close = rest.find(')');
        if (close == std::string_view::npos) return std::nullopt;
        auto t = ParseHexNumber(rest.substr(1, close - 1), 8);
        if (!t) return std::nullopt;
        type = *t;
        rest = rest.substr(close + 1);
    }
    if (!rest.starts_with(':')) return std::nullopt;
    auto bytes = ParseHexBytes(rest.substr(1));
    if (!bytes) return std::nullopt;
    v.Type = type;
    if (type == kRegSz || type == kRegExpandSz) {
        v.Data = StripTerminator(*bytes);
    } else if (type == kRegDword && bytes->size() == 4) {
        for (int i = 3; i >= 0; --i) v.Number = (v.Number << 8) | static_cast<unsigned char>((*bytes)[std::size_t(i)]);
    } else {
        v.Data = *bytes;
    }
    return v;
}

// A line "name"=data or @=data into node.
void ParseValueLine(std::string_view line, TRegKeyNode& node) {
    std::string name;
    std::size_t pos = 0;
    if (line.starts_with('@')) {
        pos = 1;
    } else if (line.starts_with('"')) {
        auto n = ParseQuoted(line, pos);
        if (!n) return;
        name = *n;
    } else {
        return;
    }
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    if (pos >= line.size() || line[pos] != '=') return;
    std::string data = Trim(line.substr(pos + 1));
    if (data == "-") return;  // a deletion entry of an import file
    if (auto v = ParseData(data)) node.SetValue(name, *v);
}

}  // namespace

// ---- key paths ---------------------------------------------------------------

TKeyPath SplitKeyPath(std::string_view key) {
    TKeyPath path;
    std::size_t start = 0;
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

// ---- nodes ---------------------------------------------------------------------

TRegKeyNode* TRegKeyNode::Child(std::string_view name) const {
    auto it = SubKeys.find(Fold(name));
    return it == SubKeys.end() ? nullptr : it->second.get();
}

TRegKeyNode& TRegKeyNode::ForceChild(std::string_view name, bool& created) {
    auto& slot = SubKeys[Fold(name)];
    if (!slot) {
        slot = std::make_unique<TRegKeyNode>();
        slot->Name = std::string(name);
        created = true;
    }
    return *slot;
}

const TRegValue* TRegKeyNode::FindValue(std::string_view name) const {
    for (const auto& [n, v] : Values)
        if (AnsiCompareText(n, name) == 0) return &v;
    return nullptr;
}

bool TRegKeyNode::SetValue(std::string_view name, const TRegValue& value) {
    for (auto& [n, v] : Values) {
        if (AnsiCompareText(n, name) == 0) {
            if (v == value) return false;
            v = value;
            return true;
        }
    }
    Values.emplace_back(std::string(name), value);
    return true;
}

bool TRegKeyNode::DeleteValue(std::string_view name) {
    for (auto it = Values.begin(); it != Values.end(); ++it) {
        if (AnsiCompareText(it->first, name) == 0) {
            Values.erase(it);
            return true;
        }
    }
    return false;
}

// ---- the store -----------------------------------------------------------------

std::shared_ptr<TRegStore> TRegStore::ForFile(const std::string& path, void (*seed)(TRegStore&)) {
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<TRegStore>> stores;
    std::lock_guard guard(registryMutex);
    std::erase_if(stores, [](const auto& entry) { return entry.second.expired(); });
    if (auto it = stores.find(path); it != stores.end()) return it->second.lock();
    std::shared_ptr<TRegStore> store(new TRegStore(path));
    store->Load();
    if (seed && !store->FSignature.exists && !store->FUnreadable) {
        seed(*store);
        store->MarkDirty();
        try {
            store->Flush();
        } catch (const Exception&) {
            // Reading still works from memory; the next write retries and reports.
        }
    }
    stores[path] = store;
    return store;
}

TRegStore::TRegStore(std::string path) : FPath(std::move(path)) {}

TRegStore::~TRegStore() {
    try {
        Flush();
    } catch (const Exception&) {
        // Nobody is left to tell; every TRegistry flushes its own changes before.
    }
}

std::unique_lock<std::recursive_mutex> TRegStore::Lock() {
    std::unique_lock lock(FMutex);
    ReloadIfChanged();
    return lock;
}

TRegStore::TSignature TRegStore::CurrentSignature() const {
    TSignature sig;
    struct stat st {};
    if (::stat(FPath.c_str(), &st) != 0) return sig;
    sig.exists = true;
    sig.dev = std::uint64_t(st.st_dev);
    sig.ino = std::uint64_t(st.st_ino);
    sig.size = std::uint64_t(st.st_size);
    sig.sec = std::int64_t(st.st_mtim.tv_sec);
    sig.nsec = std::int64_t(st.st_mtim.tv_nsec);
    return sig;
}

void TRegStore::Load() {
    FRoots.clear();
    FUnreadable = false;
    FSignature = CurrentSignature();
    if (!FSignature.exists) return;
    try {
        Parse(ReadFileBytes(FPath), FRoots);
    } catch (const EFOpenError&) {
        FUnreadable = true;
    }
}

void TRegStore::ReloadIfChanged() {
    if (FDirty) return;
    if (CurrentSignature() != FSignature) Load();
}

TRegKeyNode& TRegStore::Root(const std::string& rootName) {
    auto& slot = FRoots[rootName];
    if (!slot) {
        slot = std::make_unique<TRegKeyNode>();
        slot->Name = rootName;
    }
    return *slot;
}

TRegKeyNode* TRegStore::Find(const std::string& rootName, const TKeyPath& path) {
    auto it = FRoots.find(rootName);
    TRegKeyNode* node = it == FRoots.end() ? nullptr : it->second.get();
    for (const auto& part : path) {
        if (!node) return nullptr;
        node = node->Child(part);
    }
    return node;
}

TRegKeyNode& TRegStore::Force(const std::string& rootName, const TKeyPath& path, bool& created) {
    TRegKeyNode* node = &Root(rootName);
    for (const auto& part : path) node = &node->ForceChild(part, created);
    return *node;
}

bool TRegStore::Remove(const std::string& rootName, const TKeyPath& path) {
    if (path.empty()) return false;
    TKeyPath parentPath(path.begin(), path.end() - 1);
    TRegKeyNode* parent = Find(rootName, parentPath);
    if (!parent || !parent->Child(path.back())) return false;
    parent->SubKeys.erase(Fold(path.back()));
    return true;
}

void TRegStore::Flush() {
    if (!FDirty) return;
    if (FUnreadable) throw ERegistryException("Cannot write the registry file " + FPath + ": it exists but cannot be read");
    try {
        auto slash = FPath.rfind('/');
        if (slash != std::string::npos && slash > 0) ForceFolder(FPath.substr(0, slash));
        WriteFileAtomic(FPath, Serialize(FRoots), 0600);
    } catch (const Exception& e) {
        throw ERegistryException("Cannot write the registry file " + FPath + ": " + e.Message());
    }
    FSignature = CurrentSignature();
    FDirty = false;
}

std::string TRegStore::Serialize(const std::map<std::string, std::unique_ptr<TRegKeyNode>>& roots) {
    std::string out = "REGEDIT4\r\n\r\n";
    for (const auto& [name, node] : roots) AppendKey(out, name, *node, true);
    return out;
}

void TRegStore::Parse(std::string_view text, std::map<std::string, std::unique_ptr<TRegKeyNode>>& roots) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    TStringList split;
    split.SetText(text);
    const std::vector<std::string> lines = split.ToVector();
    TRegKeyNode* current = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            current = nullptr;
            auto close = line.rfind(']');
            if (close == std::string::npos || close < 2 || line[1] == '-') continue;
            TKeyPath path = SplitKeyPath(std::string_view(line).substr(1, close - 1));
            if (path.empty() || path.size() - 1 > kMaxKeyDepth) continue;
            auto rootName = CanonicalRootName(path[0]);
            if (!rootName) continue;
            bool tooLong = false;
            for (const auto& part : path) tooLong = tooLong || part.size() > kMaxKeyNameLength;
            if (tooLong) continue;
            auto& slot = roots[*rootName];
            if (!slot) {
                slot = std::make_unique<TRegKeyNode>();
                slot->Name = *rootName;
            }
            current = slot.get();
            bool created = false;
            for (std::size_t p = 1; p < path.size(); ++p) current = &current->ForceChild(path[p], created);
            continue;
        }
        // Long hex data continues on the next lines after a trailing '\'.
        while (line.ends_with('\\') && i + 1 < lines.size()) {
            line.pop_back();
            line += Trim(lines[++i]);
        }
        if (current) ParseValueLine(line, *current);
    }
}

}  // namespace tamarin::settings
