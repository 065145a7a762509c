// The folder browser over a small folder tree made for the picture, the
// about box and the quick-information box, each form built as its dialog
// builds it and shown under a caption strip like its title bar, on the
// "KEL Dialogs" page.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/gallery/DialogFrame.h"
#include "apps/gallery/Gallery.h"
#include "dialogs/KELTAboutDialog.h"
#include "dialogs/KELTFolderBrowser.h"
#include "dialogs/KELTQuickInfo.h"
#include "host/stdctrls/ExtPanel.h"

namespace tamarin::gallery {
namespace {

namespace fs = std::filesystem;

// A frame at (x, y) with a title strip, holding dialog's controls (the
// dialog form stays, hidden, owned by form); answers the frame's height.
int FramedDialog(TForm& form, TWinControl& area, int x, int y, TForm& dialog) {
    const int w = dialog.ClientWidth(), h = dialog.ClientHeight();
    TPanel* body = DialogFrame(form, area, x, y, dialog.Caption(), {w, h});
    body->Font()->Assign(dialog.Font());
    std::vector<TControl*> parts;
    for (int i = 0; i < dialog.ControlCount(); ++i) parts.push_back(dialog.Controls(i));
    for (TControl* part : parts) part->SetParent(body);
    return h + 20;
}

// A folder tree of fixed names under a fresh temporary folder; removed
// again once the dialog has read what it shows.
std::string MakeExampleFolders() {
    std::string pattern = (fs::temp_directory_path() / "tamarin-gallery-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    const std::string root = pattern + "/Projects";
    for (const char* sub : {"Accounts/2025", "Garden/Plans", "Garden/Seeds", "Letters", "Recipes/Bread"})
        fs::create_directories(root + "/" + sub);
    return root;
}

void BuildFolderAbout(TForm& form, TWinControl& area) {
    const int gap = 12;
    int x = gap, height = 0;

    auto* browse = new TKELFolderBrowseForm(&form);
    const std::string root = MakeExampleFolders();
    TBrowseInfo info;
    info.Root = TItemIDList{root};
    info.Title = "Choose the folder for the seed list:";
    info.Flags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    browse->Setup(info);
    const std::string seeds = root + "/Garden/Seeds";
    browse->SelectPath(seeds);
    browse->StatusLabel()->SetCaption(KELCompressString(seeds, "/", "...", 35));
    browse->Tree()->Items()->GetFirstNode()->Item(0)->Expand(false);
    if (!root.empty()) {
        std::error_code ignored;
        fs::remove_all(fs::path(root).parent_path(), ignored);
    }
    height = std::max(height, FramedDialog(form, area, x, gap, *browse));
    x += browse->ClientWidth() + 2 + gap;

    TKELAboutDialog about(nullptr);
    about.ActualInformation()->SetVector(
        {"Ledger keeps the books of a small shop.", "", "Written with the Tamarin components.", "Thanks for trying it."});
    about.SystemInformation()->SetVector({"Memory: 512 MB free", "Screen: 1024 x 768"});
    about.SetVersionDescription("Version 2.5");
    auto* aboutForm = new TKELAboutInfoForm(&form);
    about.Dress(*aboutForm);
    if (aboutForm->OnShow) aboutForm->OnShow(aboutForm);
    aboutForm->Label1->SetCaption("Ledger");
    height = std::max(height, FramedDialog(form, area, x, gap, *aboutForm));
    x += aboutForm->ClientWidth() + 2 + gap;

    TKELQuickInfo quick(nullptr);
    auto* quickForm = new TKELQuickInfoForm(&form);
    quick.Dress(*quickForm);
    height = std::max(height, FramedDialog(form, area, x, gap, *quickForm));
    x += quickForm->ClientWidth() + 2 + gap;

    area.SetClientWidth(x);
    area.SetClientHeight(height + 2 * gap);
}

TGallerySectionRegistration folderAboutSection({"kel-dialogs", "folder-about", BuildFolderAbout, nullptr});

}  // namespace
}  // namespace tamarin::gallery
