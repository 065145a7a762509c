#pragma once
// The text of a registry file, kept line by line so that writing changes
// rewrites only the lines they concern:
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
// other typed values as hex / hex(n), wrapped with a trailing '\'. Reading is
// lenient: a line that cannot be understood is skipped, never fatal, and
// stays in the text where it stands.
//
// Changes go to the lines they concern: a value set replaces the line of
// that value (and drops its repeats in the same key), a new value goes
// after the last value of its key's first section, a new key becomes a
// section at the end (with sections for those of its parents that do not
// exist yet), a deleted value loses its lines, a deleted key every section
// of it and below it. Every other line is written as it was read; line ends
// become CR LF, a byte order mark is kept.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/settings/RegistryTree.h"

namespace tamarin::settings {

class TRegDocument {
public:
    // An empty file: "REGEDIT4" and a blank line.
    TRegDocument();
    // When roots is given, the keys and values understood are added to it.
    static TRegDocument Parse(std::string_view text, TRegRoots* roots);
    // Only the keys and values, for reading.
    static void ReadTree(std::string_view text, TRegRoots& roots);

    void Apply(const TRegChange& change);
    std::string Serialize() const;

private:
    struct TLine {
        std::string Text;  // a value continued with '\' holds all its lines, joined by CR LF
        bool Removed = false;
    };
    struct TSection {
        std::string Header;       // the "[...]" line; empty for the lines before the first one
        std::vector<TLine> Lines;  // the lines below it
        std::size_t ValueEnd = 0;  // new values go here: after the last value line
        std::vector<TLine> Added;  // new values
        bool Removed = false;
    };
    struct TValueLine {
        std::size_t Section;
        bool Added;  // in Added, else in Lines
        std::size_t Index;
    };
    using TValuesByName = std::unordered_map<std::string, std::vector<TValueLine>>;

    static void Read(std::string_view text, TRegDocument* doc, TRegRoots* roots);
    TLine& LineOf(const TValueLine& at);
    // The first section of the key, made (with its missing parents) when needed.
    std::size_t ForceSection(const std::string& rootName, const TKeyPath& path);
    std::size_t AddSection(const std::string& rootName, const TKeyPath& path, const std::string& key);
    bool HasSectionsBelow(const std::string& key) const;
    void RemoveSections(const std::string& key);

    bool FByteOrderMark = false;
    bool FEndsWithoutBlank = false;  // the text read ends with a line that is not blank
    std::vector<TSection> FSections;  // the first holds the lines before any header
    // Understood sections by their folded key ("HKEY_CURRENT_USER\SOFTWARE\X"),
    // ordered so that a key and everything below it are neighbours.
    std::map<std::string, std::vector<std::size_t>> FSectionsOfKey;
    std::unordered_map<std::string, TValuesByName> FValuesOfKey;  // by folded key, then folded name
};

}  // namespace tamarin::settings
