// The file label, dropped files, file execute and file properties on
// "KEL Files".
#include "apps/gallery/ComponentTile.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "files/KELTDroppedFiles.h"
#include "files/KELTFileCollector.h"
#include "files/KELTFileOperator.h"
#include "files/KELTFileExecute.h"
#include "files/KELTFileLabel.h"
#include "files/KELTFileProperties.h"
#include "host/dialogs/FileOperationProgress.h"
#include "host/stdctrls/ExtImage.h"
#include "host/user/Paint.h"

namespace tamarin::gallery {
namespace {

// The doubled backslashes are single ones in the string, which is 52 characters long. All three
// labels of the first group share it, so only their width differs.
constexpr const char* kLongPath = "C:\\Program Files\\Common Files\\System\\Shared\\file.txt";

// Stacks the labels 28 pixels apart from y 18, so the loop leaves top at 102 and the slash label
// ends at 124, within the area's 150.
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
    // The separator is set to match the path that follows, which uses forward slashes.
    slashes->SetSeparator('/');
    slashes->SetFilename("/home/ada/projects/tamarin/forms/main.tfm");
}

// Lays three tiles side by side at x 0, 200 and 400; the last is 220 wide and so ends exactly at
// the area's 620. Properties are passed to ComponentTile by name, as strings, so a renamed
// property must be changed here too.
void BuildFileTiles(TForm& form, TWinControl& area) {
    area.SetClientWidth(620);
    area.SetClientHeight(110);
    auto* dropped = new TKELDroppedFiles(&form);
    dropped->SetName("DroppedFiles1");
    dropped->SetCollectBy(dFullName);
    dropped->SetActive(true);
    ComponentTile(form, area, 0, 0, 190, *dropped, {"Active", "CollectBy", "NoFilesDropped"});
    auto* exec = new TKELFileExecute(&form);
    exec->SetName("FileExecute1");
    exec->SetFilename("report.pdf");
    exec->Setfos(osOpen);
    ComponentTile(form, area, 200, 0, 190, *exec, {"Filename", "ExeStyle", "Wait"});
    // A file property component without a file: what it shows for a missing one.
    auto* props = new TKELFileProperties(&form);
    props->SetName("FileProperties1");
    props->SetFilename("/no/such/file.txt");
    ComponentTile(form, area, 400, 0, 220, *props, {"Filename", "AttributesShort", "Size"});
}

// Leaves an image without a picture, which PoseOperator fills later, and puts two tiles beside it.
// The operator is only given its folders and mask; no copy is started here.
void BuildOperator(TForm& form, TWinControl& area) {
    area.SetClientWidth(610);
    area.SetClientHeight(230);
    Note(form, &area, 0, 0, "TKELFileOperator: its progress window half way through a copy");
    auto* shot = Put<TImage>(form, &area, 0, 18, 370, 170);
    shot->SetName("OperatorProgressShot");
    auto* op = new TKELFileOperator(&form);
    op->SetName("FileOperator1");
    op->SetDirFrom("/home/ada/photos");
    op->SetDirTo("/media/backup");
    op->FilesFrom()->Add("*.jpg");
    // The returned value places the next tile: if it were 100, the collector's tile would start at
    // 18 + 100 + 8 = 126.
    const int used = ComponentTile(form, area, 380, 18, 230, *op, {"Operation", "DirFrom", "DirTo", "FilesFrom", "Flags"});
    auto* collector = new TKELFileCollector(&form);
    collector->SetName("FileCollector1");
    collector->SetInitialDirectory("/home/ada/projects/");
    collector->SetFileMask("*.tfm");
    ComponentTile(form, area, 380, 18 + used + 8, 230, *collector, {"InitialDirectory", "FileMask"});
}

// The real progress window, shown at the state of file 4 of 10, photographed
// from the screen into the page.
void PoseOperator(TForm& form, THeadlessBackend&) {
    // The name must match the one set in BuildOperator; otherwise the cast gives null and the
    // image stays empty.
    auto* shot = dynamic_cast<TImage*>(form.FindComponent("OperatorProgressShot"));
    if (!shot) return;
    TFileOperationProgress progress(&form, "Copying...", true, 10);
    progress.Report("holiday-2024-0412.jpg", 4);
    // Paints what is still pending, so that the reported state is in the window before its pixels
    // are copied.
    progress.Update();
    const TRect r = progress.BoundsRect();
    // A window DC covers the frame and title as well as the client area, so its origin fits the
    // size taken from BoundsRect.
    HDC window = GetWindowDC(progress.Handle());
    TBitmap* into = shot->Picture()->Bitmap();
    // The bitmap takes the window's size first, as a smaller one would cut the copy off.
    into->SetSize(r.Width(), r.Height());
    BitBlt(into->Canvas()->Handle(), 0, 0, r.Width(), r.Height(), window, 0, 0, SRCCOPY);
    // The DC goes back while the window still exists; progress is destroyed at the end of this
    // function.
    ReleaseDC(progress.Handle(), window);
    shot->Invalidate();
}

// Only this section has a posing step, because its picture needs a real window on the screen.
TGallerySectionRegistration fileOperator({"kel-files", "30-file-operator", BuildOperator, PoseOperator});
TGallerySectionRegistration fileLabels({"kel-files", "40-file-label", BuildFileLabels, nullptr});
TGallerySectionRegistration fileTiles({"kel-files", "41-file-tiles", BuildFileTiles, nullptr});

}  // namespace
}  // namespace tamarin::gallery
