#pragma once
// TKELFileExecute: runs a program or opens a document, folder or address
// through the program service. An executable file is started itself with
// ExeParameters split into its arguments (in ExePath); anything else goes
// to the desktop's opener as one absolute path or address. With Wait the
// caller blocks until the started process ends; otherwise its end is
// collected in the background. Nothing passes through a command
// interpreter.
//
// The verbs: none, "open", "edit", "explore" and "Play" run or open; the
// others ("Print", "Install", "Test", "find", "new") have no counterpart on
// this desktop and start nothing. Windowstate is kept for the form file:
// the desktop places other programs' windows itself. Execute answers true
// whatever happened, as callers of the classic component expect; Started
// tells whether something was started.
#include <string>

#include "foundation/KELClasses.h"
#include "host/vcl/Forms.h"

namespace tamarin {

TAMARIN_ENUM(TKELOpenStyle, osDefault, osOpen, osPrint, osExplore, osNew, osInstall, osEdit, osFind, osTest,
             osConfigure, osPlay)

class TKELFileExecute : public TKELExecComponent {
    TAMARIN_CLASS(TKELFileExecute, TKELExecComponent)
public:
    explicit TKELFileExecute(TComponent* AOwner);

    const std::string& Filename() const { return FFilename; }
    void SetFilename(const std::string& Value) { FFilename = Value; }
    const std::string& ExeParameters() const { return FExeParameters; }
    void SetExeParameters(const std::string& Value) { FExeParameters = Value; }
    const std::string& ExePath() const { return FExePath; }
    void SetExePath(const std::string& Value) { FExePath = Value; }
    bool Wait() const { return FWait; }
    void SetWait(bool Value) { FWait = Value; }
    TWindowState Windowstate() const { return FWindowstate; }
    void SetWindowstate(TWindowState Value);
    TKELOpenStyle ExeStyle() const { return FExeStyle; }
    void Setfos(TKELOpenStyle Value);

    const std::string& Verb() const { return FVerb; }
    int ShowCommand() const { return FShowCommand; }
    // Whether the last Execute started a process.
    bool Started() const { return FStarted; }

    bool Execute() override;

private:
    std::string FFilename;
    std::string FExePath;
    std::string FExeParameters;
    std::string FVerb;
    TWindowState FWindowstate = wsNormal;
    TKELOpenStyle FExeStyle = osDefault;
    int FShowCommand = SW_SHOWNORMAL;
    bool FWait = false;
    bool FStarted = false;
};

}  // namespace tamarin
