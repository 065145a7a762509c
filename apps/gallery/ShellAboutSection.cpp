// The system's About box of TKELShellAbout on the "KEL Dialogs" page, laid
// out as the dialog lays it out, under a strip like its title bar.
#include "apps/gallery/Gallery.h"
#include "host/dialogs/ShellAbout.h"
#include "host/stdctrls/ExtPanel.h"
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
    auto* frame = new TPanel(&form);
    frame->SetCaption("");
    frame->SetBevelOuter(bvRaised);
    frame->SetParent(&area);
    auto* strip = new TPanel(&form);
    strip->SetParent(frame);
    strip->SetAlign(alTop);
    strip->SetBevelOuter(bvNone);
    strip->SetHeight(18);
    strip->SetAlignment(taLeftJustify);
    strip->SetColor(clActiveCaption);
    strip->Font()->SetColor(clCaptionText);
    strip->Font()->SetStyle({fsBold});
    strip->SetCaption(" " + title);
    auto* body = new TPanel(&form);
    body->SetCaption("");
    body->SetBevelOuter(bvNone);
    body->SetParent(frame);
    const TSize size = LayOutShellAbout(body, firstLine, about->InfoLine(), ReadSystemFacts());
    body->SetBounds(1, 19, size.cx, size.cy);
    frame->SetBounds(gap, gap, size.cx + 2, size.cy + 20);
    area.SetClientWidth(size.cx + 2 + 2 * gap);
    area.SetClientHeight(size.cy + 20 + 2 * gap);
}

TGallerySectionRegistration shellAbout({"kel-dialogs", "shell-about", BuildShellAbout, nullptr});

}  // namespace
}  // namespace tamarin::gallery
