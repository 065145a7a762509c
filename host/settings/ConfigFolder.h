#pragma once
// Where the settings of the current user live, shared by the INI files and
// the registry store.
#include <string>

namespace tamarin::settings {

// $HOME, else the passwd home, else /tmp.
std::string UserHomeFolder();

// $XDG_CONFIG_HOME/tamarin when that is an absolute path, else
// $HOME/.config/tamarin (the passwd home when HOME is unset). Not created.
std::string UserConfigFolder();

// Creates the folder and its missing parents (new ones with mode 0700);
// raises EFCreateError naming the folder when that fails.
void ForceFolder(const std::string& path);

// The full name of the current user from the passwd entry (the first field
// of GECOS), else the login name, else "User".
std::string UserFullName();

}  // namespace tamarin::settings
