// The exit, screen-saver, sound, menu-glyph and time-trigger components on
// the "KEL System/1" page: each a tile with its class, name and main
// properties; the menu glyph as a pop-up menu drawn with its bitmaps.
// Nothing here sounds or changes the desktop: the speaker and the screen
// saver are read under recorders.
#include <vector>

#include "apps/gallery/ComponentTile.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "host/core/FormFiles.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/system/ScreenSaver.h"
#include "host/system/Sound.h"
#include "host/vcl/Menus.h"
#include "system/KELTExitWindows.h"
#include "system/KELTMenuItemGlyph.h"
#include "system/KELTScreenSaver.h"
#include "system/KELTSpeakerSound.h"
#include "system/KELTTimeTrigger.h"
#include "system/KELTWavePlayer.h"

namespace tamarin::gallery {
namespace {

constexpr int kTileWidth = 262, kTileHeight = 96, kGap = 10;

// A tile at column, row: "Name: TClass" in bold, then the lines.
TPanel* Tile(TForm& form, TWinControl& area, int column, int row, const TComponent& component,
             const std::vector<std::string>& lines) {
    return TextTile(form, area, kGap + column * (kTileWidth + kGap), kGap + row * (kTileHeight + kGap), kTileWidth,
                    kTileHeight, component.Name() + ": " + component.ClassName(), lines);
}

std::unique_ptr<TBitmap> Glyph(TColor face, TColor mark) {
    auto b = std::make_unique<TBitmap>(13, 13);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(face);
    c->FillRect({0, 0, 13, 13});
    c->Brush()->SetColor(mark);
    c->FillRect({3, 3, 10, 10});
    return b;
}

// The pop-up menu of items as the window layer draws one: a raised frame,
// 17-pixel items, the glyph (or nothing) in the 20-pixel check column.
void DrawMenu(TCanvas* c, int width, const std::vector<std::pair<std::string, TBitmap*>>& items) {
    const int height = 6 + 17 * int(items.size());
    c->Brush()->SetColor(clMenu);
    c->FillRect({0, 0, width, height});
    TRect frame{0, 0, width, height};
    Frame3D(c, frame, clBtnHighlight, clBtnShadow, 1);
    c->Brush()->SetStyle(bsClear);
    int y = 3;
    for (const auto& [caption, glyph] : items) {
        if (glyph) c->Draw(3 + (20 - glyph->Width()) / 2, y + 2, glyph);
        c->Font()->SetColor(clMenuText);
        c->TextOut(3 + 20, y + 2, caption);
        y += 17;
    }
}

void BuildExitSound(TForm& form, TWinControl& area) {
    auto* exit = new TKELExitWindows(&form);
    exit->SetName("ExitWindows1");
    exit->SetExitType(xReboot);
    exit->SetConfirm(true);
    Tile(form, area, 0, 0, *exit,
         {PropertyLine(*exit, "ExitType"), PropertyLine(*exit, "Confirm"), "ConfirmMessage =",
          "    '" + exit->ConfirmMessage() + "'"});

    auto* saver = new TKELScreenSaver(&form);
    saver->SetName("ScreenSaver1");
    {
        TScreenSaverRecorder settings;
        TScreenSaverServiceScope scope(settings);
        Tile(form, area, 1, 0, *saver,
             {PropertyLine(*saver, "Active"), PropertyLine(*saver, "SecondsToActivate")});
    }

    auto* speaker = new TKELSpeakerSound(&form);
    speaker->SetName("SpeakerSound1");
    std::string programmed;
    {
        TSoundRecorder heard;
        TSoundServiceScope scope(heard);
        speaker->Sound(440);
        programmed = "Sound(440): divisor " + std::to_string(speaker->Speaker().Divisor()) + ", " +
                     std::to_string(speaker->Speaker().ToneHz()) + " Hz";
        speaker->NoSound();
    }
    Tile(form, area, 2, 0, *speaker,
         {PropertyLine(*speaker, "SoundEnabled"), PropertyLine(*speaker, "DelayEnabled"), programmed});

    auto* wave = new TKELWavePlayer(&form);
    wave->SetName("WavePlayer1");
    wave->SetFilename("chimes.wav");
    wave->SetAsynchronously(true);
    Tile(form, area, 0, 1, *wave,
         {PropertyLine(*wave, "Filename"), PropertyLine(*wave, "Asynchronously")});

    auto* trigger = new TKELTimeTrigger(&form);
    trigger->SetName("TimeTrigger1");
    trigger->SetkTime("12:30:00");
    trigger->Setruns(true);
    Tile(form, area, 1, 1, *trigger,
         {PropertyLine(*trigger, "CurrentTime"), PropertyLine(*trigger, "TriggerTime"),
          PropertyLine(*trigger, "CheckForTrigger")});

    // A menu with a glyph on its checked item, drawn as it shows.
    auto* menu = new TPopupMenu(&form);
    menu->SetName("PopupMenu1");
    auto* save = new TMenuItem(&form);
    save->SetName("Save1");
    save->SetCaption("&Save");
    save->SetChecked(true);
    menu->Items()->Add(save);
    auto* glyph = new TKELMenuItemGlyph(&form);
    glyph->SetName("MenuItemGlyph1");
    glyph->SetItemGlyph(Glyph(clBtnFace, clGray).get());
    glyph->SetCheckGlyph(Glyph(clWhite, clGreen).get());
    glyph->SetMenuItem(save);
    glyph->Refresh();
    TPanel* tile = Tile(form, area, 2, 1, *glyph, {});
    auto* image = Put<TImage>(form, tile, 12, 26, 120, 6 + 17 * 3);
    TBitmap* picture = image->Picture()->Bitmap();
    picture->SetSize(image->Width(), image->Height());
    DrawMenu(picture->Canvas(), image->Width(),
             {{"Open", nullptr}, {"Save (checked)", glyph->CheckGlyph()}, {"Save As...", glyph->ItemGlyph()}});

    area.SetClientWidth(3 * kTileWidth + 4 * kGap);
    area.SetClientHeight(2 * kTileHeight + 3 * kGap);
}

TGallerySectionRegistration exitSound({"kel-system-1", "exit-sound", BuildExitSound, nullptr});

}  // namespace
}  // namespace tamarin::gallery
