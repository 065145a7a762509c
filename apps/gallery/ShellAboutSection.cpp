// The system's About box of TKELShellAbout on the "KEL Dialogs" page, laid
// out as the dialog lays it out, under a strip like its title bar.
#include "apps/gallery/DialogFrame.h"
#include "apps/gallery/Gallery.h"
#include "host/dialogs/ShellAbout.h"
#include "system/KELTShellAbout.h"

namespace tamarin::gallery {
namespace {

void BuildShellAbout(TForm& form, TWinControl& area) {
    auto* about = new TKELShellAbout(&form);
    about->SetName("ShellAbout1");
    about->SetTitleLine("About Tamarin Notes");
    about->SetFirstLine("Tamarin Notes 2.1");
    about->SetInfoLine("Licensed to the gallery. Notes keeps your notes in one place.");

    std::string title, firstLine;
    SplitAboutText(about->AboutText(), title, firstLine);
    const int gap = 12;
    // Facts of one fixed machine, so that the page is the same wherever it is drawn.
    const TShellAboutFacts facts{"Tamarin Linux 1.0", "Linux 6.1.0", "x86_64"};
    TPanel* body = DialogFrame(form, area, gap, gap, title, {0, 0});
    const TSize size = LayOutShellAbout(body, firstLine, about->InfoLine(), facts);
    SizeDialogFrame(body, size);
    area.SetClientWidth(size.cx + 2 + 2 * gap);
    area.SetClientHeight(size.cy + 20 + 2 * gap);
}

TGallerySectionRegistration shellAbout({"kel-dialogs", "shell-about", BuildShellAbout, nullptr});

}  // namespace
}  // namespace tamarin::gallery
