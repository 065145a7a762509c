#pragma once
// The facts a new machine store starts with, under
// HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion:
//   RegisteredOwner         the user's full name (passwd GECOS), else the login name
//   RegisteredOrganization  empty
//   ProgramFilesDir         /usr/bin, where installed programs live here
//   SystemRoot              /, the root of the installed system
#include <string>
#include <utility>
#include <vector>

namespace tamarin {

std::vector<std::pair<std::string, std::string>> InitialMachineRegistration();

}  // namespace tamarin
