// Information labels on "KEL Controls/3", each with one fact of the
// gallery's machine (GalleryMachine.h).
#include <utility>

#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTInformationLabel.h"

namespace tamarin::gallery {
namespace {

// Lays the labels out in two columns, filled row by row in the order of the table; a new fact
// needs just a new line there.
void BuildInformationLabels(TForm& form, TWinControl& area) {
    Note(form, &area, 0, 0, "TKELInformationLabel: CaptionLabel followed by the fact InfoType names");
    const std::pair<const char*, TKELInformation> facts[] = {
        {"Owner: ", iOwnerName},
        {"Organisation: ", iOrganisationName},
        {"User: ", iUserName},
        {"Computer: ", iComputerName},
        {"System: ", iPlatformName},
        {"Version: ", iPlatformVersion},
        {"Memory: ", iTotalPhysicalMemory},
        {"Memory load: ", iMemoryLoad},
        {"Disk free: ", iCurrentDiskFree},
        {"Screen width: ", iScreenWidth},
        {"Num Lock: ", iNumLock},
        {"Caps Lock: ", iCapsLock},
        {"Time: ", iCurrentTime},
        {"Date: ", iCurrentDate},
    };
    int i = 0;
    for (const auto& [text, fact] : facts) {
        auto* label = new TKELInformationLabel(&form);
        label->SetParent(&area);
        // Integer arithmetic picks the cell: label 5 goes to column 1 and row 2, at 230,56.
        label->SetLeft(i % 2 * 230);
        label->SetTop(20 + i / 2 * 18);
        label->SetCaptionLabel(text);
        label->SetInfoType(fact);
        ++i;
    }
    area.SetClientWidth(460);
    // Adding 1 before halving rounds up, so an odd last label still gets a full row. Here 14
    // labels make 7 rows and a height of 146.
    area.SetClientHeight(20 + (i + 1) / 2 * 18);
}

TGallerySectionRegistration informationLabels({"kel-controls-3", "information-label", BuildInformationLabels, nullptr});

}  // namespace
}  // namespace tamarin::gallery
