// The log window with some lines logged, as its component dresses it, on
// the "KEL Dialogs" page.
#include <memory>

#include "apps/gallery/DialogShots.h"
#include "apps/gallery/Gallery.h"
#include "host/vcl/Application.h"
#include "dialogs/KELTLogWindow.h"

namespace tamarin::gallery {
namespace {

// The log component is a local without an owner that serves to dress and place a form made here;
// what reaches the page is a picture of that form.
void BuildLogWindow(TForm& page, TWinControl& area) {
    constexpr int gap = 12;
    TKELLogWindow log(nullptr);
    log.SetLogWindowCaption("Build log");
    log.SetWindowWidth(420);
    log.SetWindowHeight(240);
    log.SetBordericons(TBorderIcons{biSystemMenu});
    // Held by a unique_ptr while it is dressed and filled, so an exception on the way frees it.
    auto form = std::make_unique<TKELLogWindowForm>(Application);
    log.DressForm(*form);
    log.PlaceForm(*form);
    // The times are literal text added straight to the edit, so the picture does not depend on the
    // clock.
    for (const char* line : {"10:02:11 build started", "10:02:12 compiling KELTLogWindow.cpp",
                             "10:02:14 compiling KELTTextFileView.cpp", "10:02:15 linking libtamarin.so",
                             "10:02:17 tests: 36 passed", "10:02:17 build done"})
        form->RichEdit1->Lines()->Add(line);
    // release() ends the pointer's hold, so the form must not be used below; the sizes come from
    // the shot.
    const TSurface shot = Photograph(form.release());
    Place(page, area, shot, gap, gap);
    area.SetClientWidth(shot.Width + 2 * gap);
    area.SetClientHeight(shot.Height + 2 * gap);
}

TGallerySectionRegistration logWindowSection({"kel-dialogs", "log window", BuildLogWindow, nullptr});

}  // namespace
}  // namespace tamarin::gallery
