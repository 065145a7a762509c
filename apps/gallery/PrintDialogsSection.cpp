// The print and printer-setup dialogs as they open on a printer with two
// made-up queues (so the picture is the same everywhere), on the common
// dialogs' page.
#include "apps/gallery/DialogShots.h"
#include "apps/gallery/Gallery.h"
#include "host/dialogs/PrintDialogs.h"
#include "host/system/PrintQueue.h"
#include "host/system/Printers.h"

namespace tamarin::gallery {
namespace {

void BuildPrintDialogs(TForm& form, TWinControl& area) {
    TPrintQueueRecorder queues(TPrintQueues{{"Office", "Lab_Colour"}, "Office"});
    TPrintQueueServiceScope queueScope(queues);
    TPrinter printer;
    TPrinter* previous = SetPrinter(&printer);

    TPrintDialog print(nullptr);
    print.SetOptions(TPrintDialogOptions{poPageNums, poSelection});
    print.SetMinPage(1);
    print.SetMaxPage(12);
    print.SetFromPage(2);
    print.SetToPage(5);
    print.SetPrintRange(prPageNums);
    print.SetCopies(2);
    print.SetCollate(true);
    const TSurface printShot = Photograph(print.CreateDialogForm());
    TPrinterSetupDialog setup(nullptr);
    const TSurface setupShot = Photograph(setup.CreateDialogForm());
    SetPrinter(previous);

    const int gap = 12;
    Place(form, area, printShot, gap, gap);
    Place(form, area, setupShot, 2 * gap + printShot.Width, gap);
    area.SetClientWidth(printShot.Width + setupShot.Width + 3 * gap);
    area.SetClientHeight(std::max(printShot.Height, setupShot.Height) + 2 * gap);
}

TGallerySectionRegistration printSection({"std-dialogs", "print", BuildPrintDialogs, nullptr});

}  // namespace
}  // namespace tamarin::gallery
