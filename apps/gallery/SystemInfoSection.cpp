// The settings entries, system details, drive volume, resource information
// and quick mail on "KEL System/1", and the help-source writer on "KEL
// System/2", as tiles; the machine is the gallery's (GalleryMachine.h).
#include <algorithm>

#include "apps/gallery/ComponentTile.h"
#include "apps/gallery/Gallery.h"
#include "system/KELTDriveVolume.h"
#include "system/KELTINIEntry.h"
#include "system/KELTQuickMail.h"
#include "system/KELTRTFFile.h"
#include "system/KELTRegEntry.h"
#include "system/KELTResourceInfo.h"
#include "system/KELTSystemDetails.h"

namespace tamarin::gallery {
namespace {

// Creates a component owned by the form, so the raw pointer needs no delete. T must have a
// constructor that takes its owner.
template <class T>
T* Named(TForm& form, const char* name) {
    auto* c = new T(&form);
    c->SetName(name);
    return c;
}

// Stacks the tiles in three columns. ComponentTile returns the height it used, and each column
// adds that up to find where its next tile starts.
void BuildSystemInfo(TForm& form, TWinControl& area) {
    constexpr int kWidth = 250, kGap = 8;
    auto* details = Named<TKELSystemDetails>(form, "SystemDetails1");
    auto* ini = Named<TKELINIEntry>(form, "INIEntry1");
    auto* reg = Named<TKELRegEntry>(form, "RegEntry1");
    auto* drive = Named<TKELDriveVolume>(form, "DriveVolume1");
    auto* resources = Named<TKELResourceInfo>(form, "ResourceInfo1");
    auto* mail = Named<TKELQuickMail>(form, "QuickMail1");
    // The mail component is the one given values here, so that its tile has a message to show; the
    // others are read as they stand.
    mail->SetToName("Charles Babbage");
    mail->SetToEmailorFaxAddress("charles@example.org");
    mail->SetSubject("Engine notes");
    mail->TextToSend()->Add("The mill is ready.");

    int column0 = 0, column1 = 0, column2 = 0;
    // The gap is added only where another tile follows. The last tile of a column adds none, so
    // each total ends as the exact bottom of its column.
    column0 += ComponentTile(form, area, 0, column0, kWidth, *details,
                             {"Organisation", "Owner", "CPU", "OS", "WinVersion", "Build", "TotalMemory", "DriveC",
                              "Username", "ComputerName", "ScreenWidth", "ScreenHeight"}) + kGap;
    column0 += ComponentTile(form, area, 0, column0, kWidth, *ini, {"Filename", "Section"});
    column1 += ComponentTile(form, area, kWidth + kGap, column1, kWidth, *drive,
                             {"CurrentDrive", "VolumeLabel", "SerialNumber", "FileSystemName", "FileSystemFlags",
                              "CaseSensitive", "CasePreserved", "PersistentACLS"}) + kGap;
    column1 += ComponentTile(form, area, kWidth + kGap, column1, kWidth, *reg, {"Area", "Section"}) + kGap;
    column1 += ComponentTile(form, area, kWidth + kGap, column1, kWidth, *mail,
                             {"ToName", "ToEmailorFaxAddress", "Subject", "MailorFax"});
    column2 += ComponentTile(form, area, 2 * (kWidth + kGap), column2, kWidth, *resources,
                             {"MemoryPercInUse", "PhysMemTotal", "PhysMemFree", "PageFileUsed", "VirtualMemUsed",
                              "CurrDriveFree", "CurrDriveSize", "NumLock", "CapsLock", "CurrentTime", "CurrentDate"});
    // Three columns and the two gaps between them make 766 pixels; the columns start at 0, 258 and
    // 516.
    area.SetClientWidth(3 * kWidth + 2 * kGap);
    // The tallest column decides, as the columns grow independently with their property lists.
    area.SetClientHeight(std::max({column0, column1, column2}));
}

// Fills the writer with a small sample topic before its tile is made, because the tile shows the
// Text property as well.
void BuildHelpSource(TForm& form, TWinControl& area) {
    auto* rtf = Named<TKELRTFFile>(form, "RTFFile1");
    rtf->SetFilename("manual");
    // The Add functions return pieces of markup that are joined into one entry. Bold is switched
    // on and off around the title, so it does not run on into the next entry.
    rtf->Text()->Add(rtf->AddFootnote("#", "ENGINE") + rtf->AddFont(0, 24) + rtf->AddBold(true) + "The Engine" +
                     rtf->AddBold(false) + rtf->AddEnter());
    rtf->Text()->Add(rtf->AddDUnder("The mill") + rtf->AddHidden("MILL") + rtf->AddEnter());
    rtf->Text()->Add(rtf->NewPage());
    // The tile's height depends on what it lists, so the area is sized only after the tile has
    // been built.
    const int height = ComponentTile(form, area, 0, 0, 560, *rtf, {"Filename", "DesignExecute", "Text"});
    area.SetClientWidth(560);
    area.SetClientHeight(height);
}

// The first member names the page, the second the section on it; the two builders go to different
// pages.
TGallerySectionRegistration systemInfo({"kel-system-1", "sysinfo", BuildSystemInfo, nullptr});
TGallerySectionRegistration helpSource({"kel-system-2", "sysinfo-rtf", BuildHelpSource, nullptr});

}  // namespace
}  // namespace tamarin::gallery
