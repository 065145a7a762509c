#pragma once
// The user's named folders as the desktop's user-dirs file records them
// ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), read as
// a file: lines NAME="$HOME/sub" or NAME="/absolute", '#' comments. A name
// the file lacks (or gives a relative path) falls back as the desktop does:
// the desktop folder to $HOME/Desktop, every other one to $HOME.
#include <string>
#include <string_view>

namespace tamarin::settings {

// name is the part between XDG_ and _DIR: "DESKTOP", "DOCUMENTS",
// "TEMPLATES", "DOWNLOAD", "MUSIC", "PICTURES", "PUBLICSHARE", "VIDEOS".
std::string XdgUserDir(std::string_view name);
// $XDG_DATA_HOME when absolute, else $HOME/.local/share.
std::string XdgDataHome();
// $XDG_CONFIG_HOME when absolute, else $HOME/.config.
std::string XdgConfigHome();

}  // namespace tamarin::settings
