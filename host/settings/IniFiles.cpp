/*
 * Reads and edits an INI file as a list of text lines, so that lines an edit does not concern,
 * comments included, keep their text and order. Nothing is cached: each read loads the file again
 * and searches the parsed lines. Writes and deletions pass an edit function to Change, which
 * locks, loads, edits and saves as one step, and saves only if the edit reports a change. Names
 * match without regard to case, and where a section or key is repeated, the first one answers
 * reads.
 */
#include "host/settings/IniFiles.h"

#include <cerrno>
#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_set>

#include "host/core/AtomicFile.h"
#include "host/core/StrUtils.h"
#include "host/settings/ConfigFolder.h"
#include "host/settings/SettingsFile.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TIniFile) {}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Names are compared ignoring case, in this form.
std::string Fold(std::string_view name) { return AnsiUpperCase(name); }

bool IsCommentOrBlank(std::string_view line) {
    std::string t = TrimLeft(line);
    return t.empty() || t[0] == ';' || t[0] == '#';
}

// "[name]" after optional blanks; the name runs to the first ']'.
bool ParseHeader(std::string_view line, std::string& name) {
    std::string t = TrimLeft(line);
    if (t.empty() || t[0] != '[') return false;
    auto close = t.find(']');
    // Without a ']' the rest of the line is the name, so "[Main" still opens section Main. With
    // one, close - 1 is the length between the brackets: in "[ab]" close is 3 and the length 2.
    name = Trim(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". Comments, headers, lines
// without '=' and lines with an empty key are not entries; key and value are written only when the
// result is true.
bool ParseKey(std::string_view line, std::string& key, std::string& value) {
    if (IsCommentOrBlank(line)) return false;
    std::string name;
    if (ParseHeader(line, name)) return false;
    auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(line.substr(0, eq));
    if (key.empty()) return false;
    value = Trim(line.substr(eq + 1));
    return true;
}

// The length 3 is given because the set itself contains a NUL, at which a plain literal would end.
bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }
bool HasOuterBlanks(std::string_view s) { return !s.empty() && (Trim(s).size() != s.size()); }

}  // namespace

// The lines of the file, without their line ends.
class TIniFile::TContent {
public:
    // A half-open range of line indexes. Inserting or removing lines makes it stale, so each edit
    // looks its ranges up again.
    struct TRange {
        std::size_t header;  // index of the "[name]" line
        std::size_t end;     // one past the last line of the section
    };

    std::vector<std::string> lines;
    bool byteOrderMark = false;

    static TContent Parse(std::string_view text) {
        TContent c;
        if (text.starts_with(kByteOrderMark)) {
            // Remembered so that Serialize can put it back, and removed so that it does not hide a
            // header on the first line.
            c.byteOrderMark = true;
            text.remove_prefix(kByteOrderMark.size());
        }
        TStringList split;
        split.SetText(text);
        c.lines = split.ToVector();
        return c;
    }

    std::string Serialize() const {
        std::string out = byteOrderMark ? std::string(kByteOrderMark) : std::string();
        // Each line gets CR LF, the last one too, whatever ended it in the file that was read.
        for (const auto& l : lines) out += l + "\r\n";
        return out;
    }

    // Finds the sections of that name in file order, as RemoveRanges needs them. A repeated header
    // starts a range of its own; with firstOnly the search stops at the first.
    std::vector<TRange> Sections(std::string_view wanted, bool firstOnly) const {
        std::vector<TRange> found;
        const std::string folded = Fold(wanted);
        std::string name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!ParseHeader(lines[i], name) || Fold(name) != folded) continue;
            found.push_back({i, SectionEnd(i)});
            if (firstOnly) break;
        }
        return found;
    }

    std::optional<TRange> FirstSection(std::string_view wanted) const {
        auto found = Sections(wanted, true);
        if (found.empty()) return std::nullopt;
        return found.front();
    }

    // A section runs to the next header of any name, or to the end of the file.
    std::size_t SectionEnd(std::size_t header) const {
        std::string name;
        std::size_t i = header + 1;
        while (i < lines.size() && !ParseHeader(lines[i], name)) ++i;
        return i;
    }

    // Index of the first line of the key within the section, or npos.
    std::size_t FindKey(const TRange& r, std::string_view ident, std::string* value = nullptr) const {
        const std::string folded = Fold(ident);
        std::string key, val;
        for (std::size_t i = r.header + 1; i < r.end; ++i) {
            if (ParseKey(lines[i], key, val) && Fold(key) == folded) {
                if (value) *value = val;
                return i;
            }
        }
        return std::string::npos;
    }

    // Calls fn(key, value) once for each distinct key of the section, with
    // the value its first line gives.
    template <class F>
    void ForEachKey(const TRange& r, F&& fn) const {
        std::unordered_set<std::string> seen;
        std::string key, val;
        // The entry is recorded in folded form, so "Size" and "SIZE" count as one key, reported in
        // the spelling that comes first.
        for (std::size_t i = r.header + 1; i < r.end; ++i)
            if (ParseKey(lines[i], key, val) && seen.insert(Fold(key)).second) fn(key, val);
    }

    // Removes every line of the key within the section; true when there was one.
    bool RemoveKey(const TRange& r, std::string_view ident) {
        const std::string folded = Fold(ident);
        std::string key, val;
        auto first = lines.begin() + std::ptrdiff_t(r.header + 1), last = lines.begin() + std::ptrdiff_t(r.end);
        auto kept = std::remove_if(first, last, [&](const std::string& line) { return ParseKey(line, key, val) && Fold(key) == folded; });
        // remove_if returns last when no line matched; lines is then unchanged and the caller can
        // skip the save.
        if (kept == last) return false;
        lines.erase(kept, last);
        return true;
    }

    // Removes the ranges (in file order, not overlapping) in one pass.
    void RemoveRanges(const std::vector<TRange>& ranges) {
        std::vector<std::string> kept;
        kept.reserve(lines.size());
        std::size_t next = 0;
        for (const TRange& r : ranges) {
            std::move(lines.begin() + std::ptrdiff_t(next), lines.begin() + std::ptrdiff_t(r.header), std::back_inserter(kept));
            next = r.end;
        }
        std::move(lines.begin() + std::ptrdiff_t(next), lines.end(), std::back_inserter(kept));
        lines = std::move(kept);
    }
};

TIniFile::TIniFile(const std::string& FileName) {
    // A bare name belongs in the user's config folder; a name with a slash anywhere is used as
    // given.
    FInConfigFolder = FileName.find('/') == std::string::npos;
    FFileName = FInConfigFolder ? settings::UserConfigFolder() + "/" + FileName : FileName;
    if (FileName.empty()) throw EIniFileException("No file name given for the settings file");
}

TIniFile::TContent TIniFile::Load(const std::string& path, bool forWriting) const {
    struct stat st {};
    // A missing file counts as an empty one, for writing as well, which is how a first write can
    // create it. Other stat failures go on to the read, which then decides.
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return TContent();
    try {
        return TContent::Parse(ReadFileBytes(path));
    } catch (const EFOpenError& e) {
        // Reading answers the defaults, as the profile functions do; but a
        // file that exists and cannot be read is never overwritten.
        if (forWriting) throw EIniFileException("Unable to write to " + FFileName + ": " + e.Message());
        return TContent();
    }
}

// Runs edit on freshly loaded content and saves the result. The callback returns false when it
// changed nothing, and the file is then not rewritten. Failures to create the folder or file are
// raised as EIniFileException with the name of the settings file.
void TIniFile::Change(bool createsFile, const std::function<bool(TContent&)>& edit) {
    struct stat st {};
    // Deleting from a file that does not exist is already done; leaving here avoids creating its
    // folder just for that.
    if (!createsFile && ::stat(FFileName.c_str(), &st) != 0 && errno == ENOENT) return;
    try {
        if (FInConfigFolder) settings::ForceFolder(FFileName.substr(0, FFileName.rfind('/')));
        std::string target = settings::ResolveSettingsLink(FFileName);
        // Taken before the load and held past the write. If the load came first, a change saved by
        // another holder of the lock in between would be overwritten with old content.
        settings::TSettingsFileLock lock(target);
        TContent content = Load(target, true);
        if (edit(content)) WriteFileAtomic(target, content.Serialize(), 0600);
    } catch (const EFCreateError& e) {
        throw EIniFileException("Unable to write to " + FFileName + ": " + e.Message());
    }
}

namespace {

[[noreturn]] void Refuse(std::string_view what, std::string_view name, std::string_view why) {
    throw EIniFileException("Invalid " + std::string(what) + " \"" + std::string(name) + "\": " + std::string(why));
}

// Refuses names that would not read back as written: "a]b" would come back as section "a", and
// outer blanks would be trimmed away.
void CheckSection(std::string_view s) {
    if (s.empty()) Refuse("section name", s, "it is empty");
    if (HasLineBreakOrNul(s)) Refuse("section name", s, "it contains a line break or NUL");
    if (s.find(']') != std::string_view::npos) Refuse("section name", s, "it contains ']'");
    if (HasOuterBlanks(s)) Refuse("section name", s, "it begins or ends with a blank");
}

// The same rule for keys. Key "a=b" with value 1 would be stored as "a=b=1" and read as key "a"
// with value "b=1"; a leading ';' or '#' would make the entry a comment, and '[' a header.
void CheckIdent(std::string_view k) {
    if (k.empty()) Refuse("key name", k, "it is empty");
    if (HasLineBreakOrNul(k)) Refuse("key name", k, "it contains a line break or NUL");
    if (k.find('=') != std::string_view::npos) Refuse("key name", k, "it contains '='");
    if (k[0] == '[' || k[0] == ';' || k[0] == '#') Refuse("key name", k, "it begins with '[', ';' or '#'");
    if (HasOuterBlanks(k)) Refuse("key name", k, "it begins or ends with a blank");
}

// A line break inside a value would start a new line, which could be read as another entry or a
// header.
void CheckValue(std::string_view ident, std::string_view v) {
    if (HasLineBreakOrNul(v)) Refuse("value for key", ident, "it contains a line break or NUL");
}

}  // namespace

std::string TIniFile::ReadString(std::string_view Section, std::string_view Ident, const std::string& Default) const {
    TContent c = Load(FFileName, false);
    auto r = c.FirstSection(Section);
    std::string value;
    // A key that is present with nothing after '=' counts as found and gives an empty string, not
    // Default.
    if (r && c.FindKey(*r, Ident, &value) != std::string::npos) return value;
    return Default;
}

void TIniFile::WriteString(std::string_view Section, std::string_view Ident, std::string_view Value) {
    // The checks come before Change, so a refused name or value leaves folder and file untouched.
    CheckSection(Section);
    CheckIdent(Ident);
    CheckValue(Ident, Value);
    std::string line = std::string(Ident) + "=" + std::string(Value);
    Change(true, [&](TContent& c) {
        auto r = c.FirstSection(Section);
        if (!r) {
            // Sets the new section off with a blank line, unless the file is empty or already ends
            // in one.
            if (!c.lines.empty() && !Trim(c.lines.back()).empty()) c.lines.emplace_back();
            c.lines.push_back("[" + std::string(Section) + "]");
            c.lines.push_back(line);
        } else if (std::size_t at = c.FindKey(*r, Ident); at != std::string::npos) {
            // Writing what is already there causes no save. The whole line is compared, so a
            // different spelling of the key or other blanks around '=' do count as a change.
            if (c.lines[at] == line) return false;
            c.lines[at] = line;
        } else {
            // After the last entry of the section, before the blank lines and
            // comments that lead to the next one.
            std::size_t pos = r->end;
            while (pos > r->header + 1 && IsCommentOrBlank(c.lines[pos - 1])) --pos;
            // With the header at 0, a key at 1, a blank line at 2, a comment at 3 and the next
            // header at 4, pos goes back from 4 to 2 and the new key lands right under the old
            // one. In a section without entries it stops just below the header.
            c.lines.insert(c.lines.begin() + std::ptrdiff_t(pos), line);
        }
        return true;
    });
}

std::int32_t TIniFile::ReadInteger(std::string_view Section, std::string_view Ident, std::int32_t Default) const {
    // A missing key arrives as empty text, which is not a number, so Default is returned for it as
    // for other unreadable text.
    return StrToIntDef(ReadString(Section, Ident, std::string()), Default);
}

void TIniFile::WriteInteger(std::string_view Section, std::string_view Ident, std::int32_t Value) {
    WriteString(Section, Ident, IntToStr(Value));
}

// Accepts the words true and false in any case, then numbers, where nonzero is true: "2" gives
// true. Missing or other text gives Default, passed through as 1 or 0.
bool TIniFile::ReadBool(std::string_view Section, std::string_view Ident, bool Default) const {
    std::string text = ReadString(Section, Ident, std::string());
    if (SameText(text, "true")) return true;
    if (SameText(text, "false")) return false;
    return StrToIntDef(text, Default ? 1 : 0) != 0;
}

void TIniFile::WriteBool(std::string_view Section, std::string_view Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}

void TIniFile::ReadSection(std::string_view Section, TStrings& Strings) const {
    // Loaded before Strings is cleared, so if loading throws, the caller's list is as it was.
    TContent c = Load(FFileName, false);
    TStringsUpdate update(Strings);
    Strings.Clear();
    if (auto r = c.FirstSection(Section)) c.ForEachKey(*r, [&](const std::string& key, const std::string&) { Strings.Add(key); });
}

void TIniFile::ReadSections(TStrings& Strings) const {
    TContent c = Load(FFileName, false);
    TStringsUpdate update(Strings);
    Strings.Clear();
    // Sections that occur several times are listed once, under the spelling of their first header.
    std::unordered_set<std::string> seen;
    std::string name;
    for (const auto& line : c.lines)
        if (ParseHeader(line, name) && seen.insert(Fold(name)).second) Strings.Add(name);
}

void TIniFile::ReadSectionValues(std::string_view Section, TStrings& Strings) const {
    TContent c = Load(FFileName, false);
    TStringsUpdate update(Strings);
    Strings.Clear();
    if (auto r = c.FirstSection(Section))
        c.ForEachKey(*r, [&](const std::string& key, const std::string& value) { Strings.Add(key + "=" + value); });
}

void TIniFile::EraseSection(std::string_view Section) {
    Change(false, [&](TContent& c) {
        // Takes each section of that name, not just the first. Otherwise a later duplicate would
        // become the first and its old values would show up in the next read.
        auto ranges = c.Sections(Section, false);
        if (ranges.empty()) return false;
        c.RemoveRanges(ranges);
        return true;
    });
}

void TIniFile::DeleteKey(std::string_view Section, std::string_view Ident) {
    Change(false, [&](TContent& c) {
        auto r = c.FirstSection(Section);
        // Works in the first section of that name, the one reads use, and drops repeated lines of
        // the key there, so that no second line takes over. Without the section or key the result
        // is false and nothing is saved.
        return r && c.RemoveKey(*r, Ident);
    });
}

// A header alone is enough; the section need not hold keys.
bool TIniFile::SectionExists(std::string_view Section) const { return Load(FFileName, false).FirstSection(Section).has_value(); }

bool TIniFile::ValueExists(std::string_view Section, std::string_view Ident) const {
    TContent c = Load(FFileName, false);
    auto r = c.FirstSection(Section);
    return r && c.FindKey(*r, Ident) != std::string::npos;
}

}  // namespace tamarin
