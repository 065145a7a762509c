#include "files/KELTFileExecute.h"

#include <array>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/FileUtils.h"
#include "host/system/ProgramStart.h"
#include "host/system/ShellOpen.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFileExecute) {
    using E = TKELFileExecute;
    published.add("Filename", &E::Filename, &E::SetFilename).Type("TFileName");
    published.add("ExeParameters", &E::ExeParameters, &E::SetExeParameters);
    published.add("ExePath", &E::ExePath, &E::SetExePath);
    published.add("Wait", &E::Wait, &E::SetWait).Default(false);
    published.add("Windowstate", &E::Windowstate, &E::SetWindowstate).Default(wsNormal);
    published.add("ExeStyle", &E::ExeStyle, &E::Setfos).Default(osDefault);
}

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool VerbRunsOrOpens(const std::string& verb) {
    return verb.empty() || verb == "open" || verb == "edit" || verb == "explore" || verb == "Play";
}

}  // namespace

TKELFileExecute::TKELFileExecute(TComponent* AOwner) : TKELExecComponent(AOwner) {}

void TKELFileExecute::SetWindowstate(TWindowState Value) {
    FWindowstate = Value;
    FShowCommand = Value == wsMinimized ? SW_SHOWMINIMIZED : Value == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

void TKELFileExecute::Setfos(TKELOpenStyle Value) {
    static const std::array<const char*, 11> verbs{"",        "open", "Print", "explore", "new", "Install",
                                                   "edit",    "find", "Test",  "open",    "Play"};
    FExeStyle = Value;
    FVerb = verbs[std::size_t(Value)];
}

bool TKELFileExecute::Execute() {
    FStarted = false;
    if (FFilename.empty() || !VerbRunsOrOpens(FVerb)) return true;
    // A file is named by its absolute path, so that a name starting with '-'
    // can never be read as an option by the program that gets it.
    std::string target = FFilename;
    const std::string local = ExpandFileNameFrom(FFilename, FExePath.empty() ? GetCurrentDir() : ExpandFileName(FExePath));
    if (FileExists(local) || DirectoryExists(local)) target = local;
    TProgramStart start;
    start.Directory = FExePath;
    if (FVerb != "edit" && FVerb != "explore" && IsExecutableFile(target)) {
        start.Program = target;
        start.Arguments = SplitCommandLine(FExeParameters);
    } else {
        if (!IsOpenableTarget(target)) return true;
        start.Program = "xdg-open";
        start.Arguments = {target};
    }
    const int pid = ProgramService().Start(start);
    FStarted = pid > 0;
    if (!FStarted) return true;
    if (FWait)
        ProgramService().Wait(pid);
    else
        ProgramService().Release(pid);
    return true;
}

}  // namespace tamarin
