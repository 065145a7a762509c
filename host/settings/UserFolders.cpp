/*
 * Finds the user's folders from environment variables and the desktop's user-dirs file. XdgUserDir
 * scans that file below XdgConfigHome, lets RecordedPath parse each line that is neither blank nor
 * a comment, and falls back on the home folder. Nothing is kept between calls, and a file that
 * cannot be opened simply yields no lines.
 */
#include "host/settings/UserFolders.h"

#include <cstdlib>
#include <fstream>

#include "host/settings/ConfigFolder.h"

namespace tamarin::settings {

namespace {

// An unset, empty or relative value counts the same: the fallback is used.
std::string AbsoluteEnv(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : fallback;
}

// The value of a line NAME="..." with the shell's backslash escapes undone
// and a leading $HOME replaced; empty when it is not such a line.
std::string RecordedPath(const std::string& line, const std::string& key, const std::string& home) {
    if (line.compare(0, key.size(), key) != 0) return {};
    std::string_view rest = std::string_view(line).substr(key.size());
    if (rest.size() < 3 || rest[0] != '=' || rest[1] != '"') return {};
    std::string value;
    size_t i = 2;
    for (; i < rest.size() && rest[i] != '"'; ++i) {
        // An escaped quote is copied here and so does not end the value.
        if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
        value += rest[i];
    }
    if (i >= rest.size()) return {};  // no closing quote
    if (value == "$HOME") return home;
    // substr(5) keeps the slash: with home /home/u, $HOME/Music gives /home/u/Music.
    if (value.starts_with("$HOME/")) return home + value.substr(5);
    return value.starts_with("/") ? value : std::string();
}

}  // namespace

std::string XdgDataHome() { return AbsoluteEnv("XDG_DATA_HOME", UserHomeFolder() + "/.local/share"); }

std::string XdgConfigHome() { return AbsoluteEnv("XDG_CONFIG_HOME", UserHomeFolder() + "/.config"); }

std::string XdgUserDir(std::string_view name) {
    const std::string home = UserHomeFolder();
    const std::string key = "XDG_" + std::string(name) + "_DIR";
    std::ifstream file(XdgConfigHome() + "/user-dirs.dirs");
    std::string line, found;
    while (std::getline(file, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // A later valid line for the same name replaces an earlier one.
        if (std::string path = RecordedPath(line.substr(start), key, home); !path.empty()) found = path;
    }
    if (!found.empty()) return found;
    return name == "DESKTOP" ? home + "/Desktop" : home;
}

}  // namespace tamarin::settings
