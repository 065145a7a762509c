// The common dialogs as they appear: each dialog's form is built in a
// representative state, shown, photographed with its frame and placed on
// the page as a picture.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "apps/gallery/DialogShots.h"
#include "apps/gallery/Gallery.h"
#include "host/gdi/Bitmap.h"
#include "host/user/Paint.h"
#include "host/vcl/Application.h"
#include "host/dialogs/ColorDialog.h"
#include "host/stdctrls/ExtImage.h"
#include "host/dialogs/FileDialogForm.h"
#include "host/dialogs/FileDialogs.h"
#include "host/dialogs/FontDialog.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/ListBox.h"

namespace tamarin::gallery {
namespace {

namespace fs = std::filesystem;

// A small folder of pictures and documents for the file dialogs to list.
class TSampleFolder {
public:
    TSampleFolder() : FDir(fs::temp_directory_path() / ("tamarin-gallery-dialogs-" + std::to_string(::getpid()))) {
        fs::create_directories(FDir / "Holidays");
        fs::create_directories(FDir / "scans");
        for (const char* name : {"notes.txt", "Budget.csv", "readme.md"}) std::ofstream(FDir / name) << name;
        TBitmap sunset;
        sunset.SetSize(96, 64);
        TCanvas* c = sunset.Canvas();
        for (int y = 0; y < 64; ++y) {
            c->Brush()->SetColor(TColor(RGB(255, 200 - y * 2, 40 + y)));
            c->FillRect({0, y, 96, y + 1});
        }
        c->Brush()->SetColor(TColor(RGB(255, 240, 80)));
        c->Pen()->SetColor(TColor(RGB(255, 240, 80)));
        c->Ellipse(34, 30, 62, 58);
        c->Brush()->SetColor(TColor(RGB(30, 60, 120)));
        c->FillRect({0, 48, 96, 64});
        sunset.SaveToFile((FDir / "sunset.png").string());
        TBitmap tile;
        tile.SetSize(16, 16);
        tile.Canvas()->Brush()->SetColor(clTeal);
        tile.Canvas()->FillRect({0, 0, 16, 16});
        tile.SaveToFile((FDir / "tile.bmp").string());
    }
    ~TSampleFolder() {
        std::error_code ec;
        fs::remove_all(FDir, ec);
    }
    const fs::path& Dir() const { return FDir; }

private:
    fs::path FDir;
};

// The sample folder's real path has a part that differs per run; the
// picture shows this one instead, so the page is the same every run.
const fs::path kShownFolder = "/home/user/Pictures";

// Refills the "Look in" combo of a file dialog's form with the folders of
// kShownFolder, the last one chosen. Only the shown text changes: the form
// still lists the real folder.
TFileDialogForm* ShowingFixedFolder(TFileDialogForm* form) {
    auto* lookIn = As<TComboBox>(form->FindComponent("LookInCombo"));
    std::vector<std::string> chain;
    for (fs::path p = kShownFolder;; p = p.parent_path()) {
        chain.insert(chain.begin(), p.string());
        if (!p.has_parent_path() || p.parent_path() == p) break;
    }
    TNotifyEvent select = std::move(lookIn->OnSelect);  // not a choice of the user's
    lookIn->Items()->Clear();
    for (const std::string& folder : chain) lookIn->Items()->Add(folder);
    lookIn->SetItemIndex(int(chain.size()) - 1);
    lookIn->OnSelect = std::move(select);
    return form;
}

void Build(TForm& page) {
    TSampleFolder folder;
    constexpr int gap = 12;

    TOpenPictureDialog picture(nullptr);
    picture.SetFileName((folder.Dir() / "sunset.png").string());
    TSurface pictureShot = Photograph(ShowingFixedFolder(As<TFileDialogForm>(picture.CreateDialogForm())));

    TSaveDialog save(nullptr);
    save.SetInitialDir(folder.Dir().string());
    save.SetFilter("Text files (*.txt)|*.txt|All files|*");
    save.SetFilterIndex(2);
    save.SetFileName("report");
    save.SetOptions(TOpenOptions{ofShowHelp});  // the read-only box and the help button
    auto* saveForm = As<TFileDialogForm>(save.CreateDialogForm());
    saveForm->FileList()->SetItemIndex(1);
    TSurface saveShot = Photograph(ShowingFixedFolder(saveForm));

    TColorDialog color(nullptr);
    color.SetColor(TColor(RGB(255, 128, 64)));
    color.CustomColors()->Add("ColorA=336699");
    color.CustomColors()->Add("ColorB=C0FFEE");
    color.SetOptions(TColorDialogOptions{cdFullOpen});
    TSurface colorShot = Photograph(color.CreateDialogForm());

    TFontDialog font(nullptr);
    font.Font()->SetName("Liberation Serif");
    font.Font()->SetSize(14);
    font.Font()->SetStyle(TFontStyles{fsBold, fsItalic, fsUnderline});
    font.Font()->SetColor(clNavy);
    TSurface fontShot = Photograph(font.CreateDialogForm());

    // Two rows: the picture and font dialogs, then the save and colour dialogs.
    const int row2 = gap + std::max(pictureShot.Height, fontShot.Height) + gap;
    Place(page, page, pictureShot, gap, gap);
    Place(page, page, fontShot, gap + pictureShot.Width + gap, gap);
    Place(page, page, saveShot, gap, row2);
    Place(page, page, colorShot, gap + saveShot.Width + gap, row2);
    page.SetClientWidthValue(gap + std::max(pictureShot.Width + fontShot.Width, saveShot.Width + colorShot.Width) + 2 * gap);
    page.SetClientHeightValue(row2 + std::max(saveShot.Height, colorShot.Height) + gap);
}

const TGalleryPageRegistration registration({"std-dialogs", "Common dialogs", Build, nullptr});

}  // namespace
}  // namespace tamarin::gallery
