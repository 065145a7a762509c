// The page-setup dialog as it opens, its sample page showing Letter paper
// with wider side margins, on the "KEL Dialogs" page. A printer of its own
// with one made-up queue stands in for the machine's, so the picture is the
// same everywhere.
#include "apps/gallery/DialogShots.h"
#include "apps/gallery/Gallery.h"
#include "dialogs/KELTPSDialog.h"
#include "host/system/PrintQueue.h"
#include "host/system/Printers.h"

namespace tamarin::gallery {
namespace {

void BuildPageSetup(TForm& form, TWinControl& area) {
    TPrintQueueRecorder queues(TPrintQueues{{"Office"}, "Office"});
    TPrintQueueServiceScope queueScope(queues);
    TPrinter printer;
    printer.SetPaperIndex(1);  // Letter
    TPrinter* previous = SetPrinter(&printer);

    TKELPageSetupDialog dialog(nullptr);
    dialog.SetMargins({1250, 750, 1250, 1000});
    const TSurface shot = Photograph(dialog.CreateDialogForm());
    SetPrinter(previous);

    const int gap = 12;
    Place(form, area, shot, gap, gap);
    area.SetClientWidth(shot.Width + 2 * gap);
    area.SetClientHeight(shot.Height + 2 * gap);
}

TGallerySectionRegistration pageSetupSection({"kel-dialogs", "page-setup", BuildPageSetup, nullptr});

}  // namespace
}  // namespace tamarin::gallery
