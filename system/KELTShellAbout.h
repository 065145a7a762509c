#pragma once
// TKELShellAbout shows the system's "About" box (host/dialogs/ShellAbout.h)
// with TitleLine in its title bar, FirstLine as its first line and InfoLine
// as the additional text, after sounding Sound.
#include <string>

#include "foundation/KELClasses.h"

namespace tamarin {

class TKELShellAbout : public TKELCustomDialog {
    TAMARIN_CLASS(TKELShellAbout, TKELCustomDialog)
public:
    explicit TKELShellAbout(TComponent* AOwner);

    // True.
    bool Execute() override;
    // The application text the box is given: TitleLine "#" FirstLine.
    std::string AboutText() const { return FTitleLine + "#" + FFirstLine; }

    const std::string& TitleLine() const { return FTitleLine; }
    void SetTitleLine(const std::string& Value) { FTitleLine = Value; }
    const std::string& InfoLine() const { return FInfoLine; }
    void SetInfoLine(const std::string& Value) { FInfoLine = Value; }
    const std::string& FirstLine() const { return FFirstLine; }
    void SetFirstLine(const std::string& Value) { FFirstLine = Value; }

private:
    std::string FTitleLine;
    std::string FInfoLine;
    std::string FFirstLine;
};

}  // namespace tamarin
