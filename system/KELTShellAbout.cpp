/*
 * Publishes three texts and hands them to the system's About box once the base dialog's Execute
 * has run.
 */
#include "system/KELTShellAbout.h"

#include "host/dialogs/ShellAbout.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELShellAbout) {
    using A = TKELShellAbout;
    published.add("TitleLine", &A::TitleLine, &A::SetTitleLine);
    published.add("InfoLine", &A::InfoLine, &A::SetInfoLine);
    published.add("FirstLine", &A::FirstLine, &A::SetFirstLine);
}

TKELShellAbout::TKELShellAbout(TComponent* AOwner) : TKELCustomDialog(AOwner) {}

bool TKELShellAbout::Execute() {
    inherited::Execute();
    // TitleLine "Demo" and FirstLine "Version 2" arrive as "Demo#Version 2", which the box divides
    // at the "#".
    ShellAboutA(nullptr, AboutText(), FInfoLine, nullptr);
    return true;
}

}  // namespace tamarin
