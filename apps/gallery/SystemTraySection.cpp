// The tray icon, the text holders and the ownership record as tiles on the
// "KEL System/1" page; a form's system menu with the system-menu items open
// on "KEL System/2".
#include <memory>

#include "apps/gallery/ComponentTile.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/FormFiles.h"
#include "host/gdi/GdiObjects.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/user/Menus.h"
#include "system/KELTHolders.h"
#include "system/KELTOwnerShip.h"
#include "system/KELTSystemMenu.h"
#include "system/KELTSystemTray.h"

namespace tamarin::gallery {
namespace {

constexpr int kTileWidth = 230, kTileHeight = 132;

// text broken into lines of at most width characters at its blanks.
std::string Wrapped(const std::string& text, std::size_t width) {
    std::string out, line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return out + line;
}

// A tile naming a non-visual component, with its text's lines below the name.
TPanel* Tile(TForm& form, TWinControl& area, int x, const std::string& name, const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return TextTile(form, area, x, 0, kTileWidth, kTileHeight, name, lines);
}

// A 16 x 16 icon: a navy disc ringed in yellow on a transparent ground.
void DrawTrayIcon(TIcon& icon) {
    auto colour = std::make_shared<TSurface>(16, 16, 0x000000);
    auto mask = std::make_shared<TSurface>(16, 16, 0xFFFFFF, true);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int d = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
            if (d > 225) continue;
            colour->At(x, y) = d > 120 ? RGB(255, 215, 0) : RGB(0, 0, 128);
            mask->At(x, y) = 0x000000;
        }
    ICONINFO info;
    info.hbmColor = CreateBitmapFromSurface(colour);
    info.hbmMask = CreateBitmapFromSurface(mask);
    icon.SetHandle(CreateIconIndirect(&info));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

void BuildSystemTiles(TForm& form, TWinControl& area) {
    area.SetClientWidth(4 * kTileWidth + 3 * 10);
    area.SetClientHeight(kTileHeight);

    // Kept disabled: the gallery never puts an icon on the desktop.
    auto* tray = new TKELSystemTray(&form);
    TIcon icon;
    DrawTrayIcon(icon);
    tray->SetIcon(&icon);
    tray->SetHint("Tamarin is running - click to restore");
    tray->SetNormalIcon(true);
    TPanel* trayTile = Tile(form, area, 0, "TKELSystemTray",
                            "\n\n\nTip: " + std::string(tray->IconData().szTip) +
                                "\nEnabled = False, NormalIcon = True\nState: icon absent (shown when minimised)");
    auto* picture = Put<TImage>(form, trayTile, 8, 28, 32, 32);
    picture->SetStretch(true);
    picture->Picture()->SetGraphic(tray->Icon());

    auto* strings = new TKELStringHolder(&form);
    strings->Items()->Add("Welcome back!");
    strings->Items()->Add("Your changes were saved.");
    Tile(form, area, kTileWidth + 10, "TKELStringHolder",
         "Items (" + std::to_string(strings->Items()->Count()) + "):\n" + strings->Items()->Get(0) + "\n" +
             strings->Items()->Get(1));

    auto* jokes = new TKELJokeHolder(&form);
    Tile(form, area, 2 * (kTileWidth + 10), "TKELJokeHolder",
         "Items: " + std::to_string(jokes->Items()->Count()) + " jokes\nGetone(0):\n" + Wrapped(jokes->Getone(0), 36));

    auto* owner = new TKELOwnership(&form);
    owner->SetOwnerName("Jo Sample");
    owner->SetStreet("1 Sample Road");
    owner->SetTown("Easton");
    owner->SetPostalCode("12345");
    owner->SetTelephoneNo("+1 555 0100");
    Tile(form, area, 3 * (kTileWidth + 10), "TKELOwnership",
         "OwnerName: " + owner->OwnerName() + "\nStreet: " + owner->Street() + "\nTown: " + owner->Town() + " " +
             owner->PostalCode() + "\nTelephoneNo: " + owner->TelephoneNo());
}

TGallerySectionRegistration systemTiles({"kel-system-1", "system-tray", BuildSystemTiles, nullptr});

// A form read from a form file, so that its items are loaded into its
// system menu: a checked radio item, an unchecked one, a separator and a
// greyed plain item above the classic items.
const char* const kMenuForm = R"(object GallerySystemMenuForm: TForm
  Left = 1100
  Top = 700
  Width = 300
  Height = 150
  Caption = 'TKELSystemMenu'
  object StayOnTop: TKELSystemMenu
    PositionOnMenu = 0
    UniqueMenuID = 256
    MenuName = 'Stay on &top'
    Checked = True
    Enabled = True
    RadioItem = True
  end
  object Compact: TKELSystemMenu
    PositionOnMenu = 1
    UniqueMenuID = 257
    MenuName = '&Compact view'
    Enabled = True
    RadioItem = True
  end
  object Line: TKELSystemMenu
    PositionOnMenu = 2
    UniqueMenuID = 258
    MenuItemType = asSeparator
  end
  object About: TKELSystemMenu
    PositionOnMenu = 3
    UniqueMenuID = 259
    MenuName = '&About...'
  end
end
)";

constexpr int kShotWidth = 300, kShotHeight = 320;

void BuildSystemMenu(TForm& form, TWinControl& area) {
    area.SetClientWidth(kShotWidth);
    area.SetClientHeight(kShotHeight + 18);
    Note(form, &area, 0, 0, "TKELSystemMenu: a form's system menu, open");
    auto* shot = Put<TImage>(form, &area, 0, 18, kShotWidth, kShotHeight);
    shot->SetName("SystemMenuShot");
    ReadComponentText(kMenuForm, &form);
}

// Shows the sample form for a moment, photographs it with its frame and
// draws its system menu open below the icon place, as a click there opens it.
void PoseSystemMenu(TForm& form, THeadlessBackend& backend) {
    auto* sample = dynamic_cast<TForm*>(form.FindComponent("GallerySystemMenuForm"));
    auto* shot = dynamic_cast<TImage*>(form.FindComponent("SystemMenuShot"));
    if (!sample || !shot) return;
    sample->Show();
    backend.Pump();
    const TSurface window = backend.CaptureForm(sample, true);
    sample->Hide();
    backend.Pump();

    TBitmap picture;
    picture.SetSize(kShotWidth, kShotHeight);
    TCanvas* canvas = picture.Canvas();
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect({0, 0, kShotWidth, kShotHeight});
    TBitmap frame;
    frame.SetHandle(CreateBitmapFromSurface(std::make_shared<TSurface>(window)));
    canvas->Draw(0, 0, &frame);
    DrawPopupMenu(canvas->Handle(), 4, 4 + 18, GetSystemMenu(sample->Handle(), FALSE), 1);
    shot->Picture()->SetBitmap(&picture);
}

TGallerySectionRegistration systemMenu({"kel-system-2", "system-menu", BuildSystemMenu, PoseSystemMenu});

}  // namespace
}  // namespace tamarin::gallery
