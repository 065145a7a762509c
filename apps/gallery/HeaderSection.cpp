// The header and the header list on the first page of the library's controls.
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTHeaderList.h"
#include "controls/KELTMultiCtrls.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/user/Input.h"

namespace tamarin::gallery {
namespace {

void BuildHeaders(TForm& form, TWinControl& area) {
    area.SetClientWidth(440);
    area.SetClientHeight(250);

    Note(form, &area, 10, 8, "TKELHeader: Name, Size and Date, Name dragged 40 pixels wider");
    auto* header = Put<TKELHeader>(form, &area, 10, 26, 420, 25);
    header->SetName("GalleryHeader");
    for (const char* title : {"Name", "Size", "Date"}) header->Sections()->Add(title);
    header->SetWidth(0, 140);
    header->SetWidth(1, 90);

    Note(form, &area, 10, 64, "TKELHeaderList: lines split at ';' into the columns");
    auto* list = Put<TKELHeaderList>(form, &area, 10, 82, 420, 160);
    TStringList sections;
    for (const char* title : {"File", "Size", "Modified"}) sections.Add(title);
    list->SetHeaderSections(&sections);
    list->Header()->SetWidth(0, 160);
    list->Header()->SetWidth(1, 80);
    list->AddLine({"readme.txt", "2 KB", "2026-12-01 09:30"});
    list->AddLine({"gallery.png", "148 KB", "2026-12-20 17:02"});
    list->AddLine({"todo.txt", "", "2026-11-14 12:00"});
    list->AddLine({"archive.tar", "12 MB", "2026-10-02 08:15"});
    list->AddLine({"only a name"});
    list->SetItemIndex(1);
}

// Drags the header's first border 40 pixels to the right. A control the
// page holds pressed is let go for the drag and pressed again afterwards.
// The input is injected as it is: the backend's press helpers would move
// the clock on past the double-click time, and the page's clocks with it.
void PoseHeaders(TForm& form, THeadlessBackend& backend) {
    auto* header = dynamic_cast<TControl*>(form.FindComponent("GalleryHeader"));
    if (!header) return;
    TControl* held = GetCaptureControl();
    const TPoint heldAt = held ? held->ClientToScreen({held->ClientWidth() / 2, held->ClientHeight() / 2}) : TPoint{};
    if (held) InjectMouseUp(TInputButton::Left, heldAt.x, heldAt.y);
    const TPoint from = header->ClientToScreen({141, 12}), to = header->ClientToScreen({181, 12});
    InjectMouseMove(from.x, from.y);
    InjectMouseDown(TInputButton::Left, from.x, from.y);
    InjectMouseMove(to.x, to.y);
    InjectMouseUp(TInputButton::Left, to.x, to.y);
    if (held) {
        InjectMouseMove(heldAt.x, heldAt.y);
        InjectMouseDown(TInputButton::Left, heldAt.x, heldAt.y);
    }
    backend.Pump();
}

TGallerySectionRegistration headers({"kel-controls-1", "header", BuildHeaders, PoseHeaders});

}  // namespace
}  // namespace tamarin::gallery
