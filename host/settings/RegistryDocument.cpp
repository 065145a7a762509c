/*
 * Reads REGEDIT4 text and edits it in place, so that lines nobody changed come out as they went
 * in. Read walks the lines once and can fill two targets: a document that keeps each line and
 * indexes sections and values by folded key, and a tree of keys and values. Apply uses the indexes
 * to rewrite, add or mark lines for one change, and Serialize joins what is left. Sections and
 * lines are addressed by their position, so removal only sets a flag; erasing an entry would shift
 * the positions held in the indexes.
 */
#include "host/settings/RegistryDocument.h"

#include <optional>
#include <utility>

#include "host/core/StrUtils.h"

namespace tamarin::settings {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// ---- writing a value -------------------------------------------------------------

std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        // ParseQuoted undoes this: C:\a is written as "C:\\a", and a quote inside the text does
        // not end it.
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A line break inside quotes would cut the value line in two, so such text is written as hex. The
// cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and count as
// control characters.
bool NeedsHex(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20) return true;
    return false;
}

// Bytes as "prefix01,02,...", continued on a new line after '\' before a
// line would pass 76 characters.
void AppendHex(std::string& out, std::string_view prefix, std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    // The width is counted from the start of the current line, so the value's name and the prefix
    // count too.
    std::size_t lastBreak = out.rfind('\n');
    std::size_t lineStart = lastBreak == std::string::npos ? 0 : lastBreak + 1;
    out += prefix;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
        // No comma follows the last byte, and so no continuation that would lead to nothing.
        if (i + 1 == bytes.size()) break;
        out += ',';
        if (out.size() - lineStart > 76) {
            out += "\\\r\n  ";
            // The two blanks just written already belong to the new line, so counting starts at
            // them.
            lineStart = out.size() - 2;
        }
    }
}

// An empty name is the default value, written as @. The number 42 under the name n gives
// "n"=dword:0000002a.
std::string ValueLine(const std::string& name, const TRegValue& v) {
    std::string out = name.empty() ? std::string("@") : Quote(name);
    out += '=';
    switch (v.Type) {
        case kRegDword: out += "dword:" + LowerCase(IntToHex(v.Number, 8)); break;
        case kRegSz:
            if (!NeedsHex(v.Data)) {
                out += Quote(v.Data);
                break;
            }
            // The hex form of a string carries a closing NUL, which StripTerminator takes off
            // again: a, line feed, b becomes hex(1):61,0a,62,00.
            AppendHex(out, "hex(1):", v.Data + std::string(1, '\0'));
            break;
        case kRegExpandSz: AppendHex(out, "hex(2):", v.Data + std::string(1, '\0')); break;
        case kRegBinary: AppendHex(out, "hex:", v.Data); break;
        // The type number goes into the prefix in hex, so a type without a form of its own
        // survives reading and writing; type 11 gives hex(b):.
        default: AppendHex(out, "hex(" + LowerCase(IntToHex(v.Type, 1)) + "):", v.Data); break;
    }
    return out;
}

// ---- reading a value -------------------------------------------------------------

// A quoted string at text[pos] ('"'); backslash takes the next character as
// it is. Advances pos past the closing quote; nullopt when there is none.
std::optional<std::string> ParseQuoted(std::string_view text, std::size_t& pos) {
    std::string out;
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
        char c = text[i];
        // Taking the next character unseen is what keeps an escaped quote from ending the string.
        // A backslash at the very end has nothing to escape and falls through as text, and the
        // missing quote then gives nullopt.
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

// No sign or prefix is accepted. The callers allow at most 8 digits, which just fill 32 bits, so
// the sum cannot overflow. "1f" gives 1 * 16 + 15 = 31.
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

// One bad piece rejects the whole list, so a value is not taken over with bytes missing. A single
// digit is enough for a byte: "a" is 0x0a.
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

// Takes off one NUL at most, the one ValueLine adds. Text that itself ends in NUL is written with
// two and comes back with its own; data without a terminator stays whole.
std::string StripTerminator(std::string s) {
    if (!s.empty() && s.back() == '\0') s.pop_back();
    return s;
}

// The data after '=': "text", dword:n, hex:bytes or hex(type):bytes.
std::optional<TRegValue> ParseData(std::string_view data) {
    // The forms are tried in turn, and nullopt means the data fits none of them; Read then keeps
    // the line but takes no value from it.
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
    // Plain "hex:" means binary; only a number in parentheses changes the type.
    std::uint32_t type = kRegBinary;
    if (rest.starts_with('(')) {
        auto close = rest.find(')');
        if (close == std::string_view::npos) return std::nullopt;
        // For "(2):25,00" the closing parenthesis is at 2, so one character from position 1 is
        // taken, the "2", and rest goes on at ":25,00".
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
        // The bytes are stored lowest first, so they are taken from the last to the first:
        // 2a,00,00,00 gives 42.
        for (int i = 3; i >= 0; --i) v.Number = (v.Number << 8) | static_cast<unsigned char>((*bytes)[std::size_t(i)]);
    } else {
        v.Data = *bytes;
    }
    return v;
}

// A line "name"=data or @=data (trimmed, continuations joined).
std::optional<std::pair<std::string, TRegValue>> ParseValueLine(std::string_view line) {
    // Stays empty for @, the default value, matching what ValueLine writes.
    std::string name;
    std::size_t pos = 0;
    if (line.starts_with('@')) {
        pos = 1;
    } else if (line.starts_with('"')) {
        auto n = ParseQuoted(line, pos);
        if (!n) return std::nullopt;
        name = *n;
    } else {
        return std::nullopt;
    }
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    // Blanks between name and '=' are allowed; anything else there means the line is not a value.
    if (pos >= line.size() || line[pos] != '=') return std::nullopt;
    std::string data = Trim(line.substr(pos + 1));
    if (data == "-") return std::nullopt;  // a deletion entry of an import file: not a value
    auto value = ParseData(data);
    if (!value) return std::nullopt;
    return std::make_pair(std::move(name), std::move(*value));
}

// ---- keys ------------------------------------------------------------------------

struct TKeyName {
    std::string Root;
    TKeyPath Path;
};

// The key a trimmed "[...]" line names, unless it is one to skip: a
// deletion ("[-...]"), an unknown root, too deep or a name too long.
std::optional<TKeyName> ParseHeader(std::string_view line) {
    // The last ']' closes the header, so a key name may contain one: [HKEY_CURRENT_USER\a]b] names
    // the key a]b. The test close < 2 drops "[]" and makes line[1] safe to look at.
    auto close = line.rfind(']');
    if (close == std::string_view::npos || close < 2 || line[1] == '-') return std::nullopt;
    TKeyPath path = SplitKeyPath(line.substr(1, close - 1));
    // The root is still the first part here, so it is taken off before the depth is compared with
    // the limit.
    if (path.empty() || path.size() - 1 > kMaxKeyDepth) return std::nullopt;
    auto rootName = CanonicalRootName(path[0]);
    if (!rootName) return std::nullopt;
    for (const auto& part : path)
        if (part.size() > kMaxKeyNameLength) return std::nullopt;
    path.erase(path.begin());
    return TKeyName{std::move(*rootName), std::move(path)};
}

// The key of both indexes. The root is not folded, so it has to come in its canonical spelling, or
// the same key would be filed twice.
std::string FoldedKey(const std::string& rootName, const TKeyPath& path) {
    std::string key = rootName;
    for (const auto& part : path) key += "\\" + FoldName(part);
    return key;
}

// Cuts blanks and control characters from both ends without copying. The unsigned cast keeps bytes
// of UTF-8 letters from comparing as less than a blank.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// Lines ended by CR LF, LF or CR; a line end at the very end starts no line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // CR LF is skipped as one end, so it yields no empty line in between: "a", CR LF, CR LF,
        // "b" gives a, an empty line and b. When no line end was found, start moves past the text
        // and the loop stops.
        start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

}  // namespace

// ---- the document ------------------------------------------------------------------

TRegDocument::TRegDocument() {
    // Section 0 has no header and holds what stands before the first key. It is there from the
    // start, so FSections.back() has something to refer to.
    FSections.emplace_back();
    FSections[0].Lines = {{"REGEDIT4"}, {""}};
}

TRegDocument TRegDocument::Parse(std::string_view text, TRegRoots* roots) {
    TRegDocument doc;
    Read(text, &doc, roots);
    return doc;
}

// Without a document no raw lines are copied and no indexes built; only the tree is filled.
void TRegDocument::ReadTree(std::string_view text, TRegRoots& roots) { Read(text, nullptr, &roots); }

void TRegDocument::Read(std::string_view text, TRegDocument* doc, TRegRoots* roots) {
    bool byteOrderMark = text.starts_with(kByteOrderMark);
    if (byteOrderMark) text.remove_prefix(kByteOrderMark.size());
    const std::vector<std::string_view> lines = SplitLines(text);
    if (doc) {
        doc->FByteOrderMark = byteOrderMark;
        // Empty text keeps the REGEDIT4 line from the constructor, so a new file gets its header.
        // Any other text brings its own opening lines, and the prepared ones are cleared below.
        if (lines.empty()) return;
        doc->FSections[0].Lines.clear();
        // Remembered for AddSection, which then puts a blank line before the first new section.
        doc->FEndsWithoutBlank = !TrimBlanks(lines.back()).empty();
    }

    bool understood = false;          // the current section's header names a key
    TValuesByName* values = nullptr;  // of the current section's key, with doc
    TRegKeyNode* node = nullptr;      // of the current section's key, with roots
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Fetched anew for each line, because adding a section may move the vector's elements.
        TSection* section = doc ? &doc->FSections.back() : nullptr;
        std::string_view line = TrimBlanks(lines[i]);
        if (line.empty() || line[0] == ';') {
            if (doc) section->Lines.push_back({std::string(lines[i])});
            continue;
        }
        if (line[0] == '[') {
            if (doc) doc->FSections.push_back(TSection{std::string(lines[i]), {}, 0, {}, false});
            // Reset before the header is parsed: under a skipped header, values must not be
            // credited to the key before it. Their lines are still kept in the document.
            understood = false;
            values = nullptr;
            node = nullptr;
            auto name = ParseHeader(line);
            if (!name) continue;
            understood = true;
            if (doc) {
                std::string key = FoldedKey(name->Root, name->Path);
                // A key may have several sections in one file; all are listed, in file order.
                doc->FSectionsOfKey[key].push_back(doc->FSections.size() - 1);
                values = &doc->FValuesOfKey[key];
            }
            if (roots) {
                bool created = false;
                node = &ForceRoot(*roots, name->Root);
                // Every key along the path is made, so a header without values still yields its
                // key and the keys above it.
                for (const auto& part : name->Path) node = &node->ForceChild(part, created);
            }
            continue;
        }
        // Long hex data continues on the next lines after a trailing '\'.
        std::string joined(line);
        std::string raw;
        if (doc) raw = lines[i];
        // For reading, the backslash and the indentation are dropped, so "hex:01,\" followed by "
        // 02" becomes hex:01,02. For the document the lines stay as written but form one TLine, so
        // that replacing or removing the value takes the continuation lines with it.
        while (joined.ends_with('\\') && i + 1 < lines.size()) {
            joined.pop_back();
            joined += TrimBlanks(lines[++i]);
            if (doc) (raw += "\r\n") += lines[i];
        }
        if (doc) section->Lines.push_back({std::move(raw)});
        if (!understood) continue;
        auto value = ParseValueLine(joined);
        if (!value) continue;
        if (values) {
            std::size_t index = section->Lines.size() - 1;
            // One past the last value line seen so far. Serialize puts new values there, ahead of
            // the blank lines and comments that close the section.
            section->ValueEnd = index + 1;
            (*values)[FoldName(value->first)].push_back({doc->FSections.size() - 1, false, index});
        }
        if (node) node->SetValue(value->first, value->second);
    }
}

// Index counts within Added or within Lines, depending on the flag; the two lists are numbered
// separately.
TRegDocument::TLine& TRegDocument::LineOf(const TValueLine& at) {
    TSection& s = FSections[at.Section];
    return at.Added ? s.Added[at.Index] : s.Lines[at.Index];
}

// The index is sorted, so the first entry not below the prefix decides. The closing backslash
// keeps a key App from matching its neighbour Apple.
bool TRegDocument::HasSectionsBelow(const std::string& key) const {
    std::string prefix = key + "\\";
    auto it = FSectionsOfKey.lower_bound(prefix);
    return it != FSectionsOfKey.end() && it->first.starts_with(prefix);
}

std::size_t TRegDocument::AddSection(const std::string& rootName, const TKeyPath& path, const std::string& key) {
    if (FEndsWithoutBlank) {
        FSections.back().Lines.push_back({""});
        FEndsWithoutBlank = false;
    }
    std::string header = "[" + rootName;
    for (const auto& part : path) header += "\\" + part;
    // The new section starts with one blank line and ValueEnd 0, so added values come out above
    // that line and it separates them from the next section. The header keeps the caller's
    // spelling; only the index uses the folded key.
    FSections.push_back(TSection{header + "]", {{""}}, 0, {}, false});
    FSectionsOfKey[key].push_back(FSections.size() - 1);
    return FSections.size() - 1;
}

std::size_t TRegDocument::ForceSection(const std::string& rootName, const TKeyPath& path) {
    // A parent that has a section below it exists already; the root needs
    // its own section only to hold values.
    std::size_t section = 0;
    std::string key = rootName;
    for (std::size_t depth = 0; depth <= path.size(); ++depth) {
        if (depth > 0) key += "\\" + FoldName(path[depth - 1]);
        // The root gets a section only when it is the target itself.
        if (depth == 0 && !path.empty()) continue;
        if (auto it = FSectionsOfKey.find(key); it != FSectionsOfKey.end()) {
            section = it->second.front();
        } else if (depth == path.size() || !HasSectionsBelow(key)) {
            section = AddSection(rootName, TKeyPath(path.begin(), path.begin() + std::ptrdiff_t(depth)), key);
        }
    }
    // The last round is the target's own level, which is either found or added, so this is the
    // target's section.
    return section;
}

void TRegDocument::RemoveSections(const std::string& key) {
    auto drop = [&](std::map<std::string, std::vector<std::size_t>>::iterator it) {
        // The sections stay in place, marked, because other index entries hold positions in
        // FSections. The key's index entries do go, so creating it again adds a new section
        // instead of finding a removed one.
        for (std::size_t s : it->second) FSections[s].Removed = true;
        FValuesOfKey.erase(it->first);
        return FSectionsOfKey.erase(it);
    };
    // The key itself is looked up apart from its subkeys, since it does not match the prefix, and
    // other keys can sort between them: "App Two" comes after "App" but before "App\Fonts".
    if (auto it = FSectionsOfKey.find(key); it != FSectionsOfKey.end()) drop(it);
    std::string prefix = key + "\\";
    for (auto it = FSectionsOfKey.lower_bound(prefix); it != FSectionsOfKey.end() && it->first.starts_with(prefix);)
        it = drop(it);
}

void TRegDocument::Apply(const TRegChange& change) {
    std::string key = FoldedKey(change.Root, change.Path);
    switch (change.Kind) {
        case TRegChange::SetValue: {
            std::size_t section = ForceSection(change.Root, change.Path);
            std::string text = ValueLine(change.Name, change.Value);
            // Covers every section of the key, so a value standing in a later section is found and
            // rewritten there.
            auto& places = FValuesOfKey[key][FoldName(change.Name)];
            if (places.empty()) {
                TSection& s = FSections[section];
                s.Added.push_back({std::move(text)});
                places.push_back({section, true, s.Added.size() - 1});
                break;
            }
            // The first line takes the new text in its old position and the others go. A leftover
            // duplicate would be read after it and set the value again.
            LineOf(places.front()).Text = std::move(text);
            for (std::size_t i = 1; i < places.size(); ++i) LineOf(places[i]).Removed = true;
            places.resize(1);
            break;
        }
        case TRegChange::DeleteValue: {
            auto values = FValuesOfKey.find(key);
            if (values == FValuesOfKey.end()) break;
            auto places = values->second.find(FoldName(change.Name));
            if (places == values->second.end()) break;
            for (const auto& at : places->second) LineOf(at).Removed = true;
            // Forgetting the places lets a later SetValue add a new line; otherwise it would write
            // its text into one marked as removed.
            values->second.erase(places);
            break;
        }
        case TRegChange::CreateKey:
            // A key with sections below it exists already and needs no header of its own.
            if (!FSectionsOfKey.contains(key) && !HasSectionsBelow(key)) ForceSection(change.Root, change.Path);
            break;
        case TRegChange::DeleteKey:
            // An empty path is the root itself, which is not deleted.
            if (!change.Path.empty()) RemoveSections(key);
            break;
    }
}

std::string TRegDocument::Serialize() const {
    std::string out = FByteOrderMark ? std::string(kByteOrderMark) : std::string();
    auto emit = [&](const TLine& line) {
        if (line.Removed) return;
        out += line.Text;
        out += "\r\n";
    };
    for (const TSection& s : FSections) {
        if (s.Removed) continue;
        // Only the opening section has an empty header; its lines are written without one.
        if (!s.Header.empty()) out += s.Header + "\r\n";
        // Added values go between the old values and the closing lines: with two values and a
        // blank line, ValueEnd is 2 and a new value becomes the third line, above the blank. In a
        // section without values ValueEnd is 0 and they follow the header directly.
        for (std::size_t i = 0; i < s.ValueEnd; ++i) emit(s.Lines[i]);
        for (const TLine& line : s.Added) emit(line);
        for (std::size_t i = s.ValueEnd; i < s.Lines.size(); ++i) emit(s.Lines[i]);
    }
    return out;
}

}  // namespace tamarin::settings
