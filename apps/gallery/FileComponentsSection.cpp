// The file label, dropped files, file execute and file properties on
// "KEL Files".
#include "apps/gallery/ComponentTile.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "files/KELTDroppedFiles.h"
#include "files/KELTFileExecute.h"
#include "files/KELTFileLabel.h"
#include "files/KELTFileProperties.h"

namespace tamarin::gallery {
namespace {

constexpr const char* kLongPath = "C:\\Program Files\\Common Files\\System\\Shared\\file.txt";

void BuildFileLabels(TForm& form, TWinControl& area) {
    area.SetClientWidth(460);
    area.SetClientHeight(150);
    Note(form, &area, 0, 0, "TKELFileLabel: one path in labels of three widths; a slash path");
    int top = 18;
    for (int width : {440, 250, 150}) {
        auto* label = Put<TKELFileLabel>(form, &area, 0, top, width, 22);
        label->Font()->SetSize(10);
        label->SetColor(clWhite);
        label->SetTransparent(false);
        label->SetFilename(kLongPath);
        top += 28;
    }
    auto* slashes = Put<TKELFileLabel>(form, &area, 0, top, 260, 22);
    slashes->Font()->SetSize(10);
    slashes->SetSeparator('/');
    slashes->SetFilename("/home/ada/projects/tamarin/forms/main.tfm");
}

std::string YesNo(bool value) { return value ? "True" : "False"; }

void BuildFileTiles(TForm& form, TWinControl& area) {
    area.SetClientWidth(620);
    area.SetClientHeight(110);
    auto* dropped = new TKELDroppedFiles(&form);
    dropped->SetCollectBy(dFullName);
    dropped->SetActive(true);
    ComponentTile(form, &area, 0, 0, 190, "TKELDroppedFiles",
                  {{"Active", YesNo(dropped->Active())},
                   {"CollectBy", "dFullName"},
                   {"NoFilesDropped", std::to_string(dropped->NoFilesDropped())}});
    auto* exec = new TKELFileExecute(&form);
    exec->SetFilename("report.pdf");
    exec->Setfos(osOpen);
    ComponentTile(form, &area, 200, 0, 190, "TKELFileExecute",
                  {{"Filename", exec->Filename()}, {"ExeStyle", "osOpen, verb \"" + exec->Verb() + "\""},
                   {"Wait", YesNo(exec->Wait())}});
    // A file property component without a file: what it shows for a missing one.
    auto* props = new TKELFileProperties(&form);
    props->SetFilename("/no/such/file.txt");
    ComponentTile(form, &area, 400, 0, 220, "TKELFileProperties",
                  {{"Filename", "(" + std::string(props->Filename().empty() ? "none" : "set") + ")"},
                   {"AttributesShort", props->AttributesShort()},
                   {"Size", std::to_string(props->Size())}});
}

TGallerySectionRegistration fileLabels({"kel-files", "40-file-label", BuildFileLabels, nullptr});
TGallerySectionRegistration fileTiles({"kel-files", "41-file-tiles", BuildFileTiles, nullptr});

}  // namespace
}  // namespace tamarin::gallery
