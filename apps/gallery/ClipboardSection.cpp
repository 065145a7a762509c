// Clipboard viewers on the "KEL Controls/2" page: one clipboard holding
// text, a bitmap and a copied panel, each viewer showing one of them.
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTClipboard.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/gdi/Bitmap.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/vcl/Clipbrd.h"

namespace tamarin::gallery {
namespace {

void BuildClipboard(TForm& form, TWinControl& area) {
    area.SetClientWidth(400);
    area.SetClientHeight(190);
    Note(form, &area, 0, 0, "TKELClipboard: text (automatic), OEM text, bitmap, copied control");
    const char* names[] = {"ClipText", "ClipOem", "ClipBitmap", "ClipComponent"};
    // Two columns and two rows: i = 3, "ClipComponent", stands at x 200, y 105. The names are how
    // PoseClipboard finds the viewers.
    for (int i = 0; i < 4; ++i) {
        auto* viewer = Put<TKELClipboard>(form, &area, (i % 2) * 200, 20 + (i / 2) * 85, 190, 75);
        viewer->SetName(names[i]);
    }
}

void PoseClipboard(TForm& form, THeadlessBackend& backend) {
    TBitmap picture(48, 32);
    TCanvas* c = picture.Canvas();
    c->Brush()->SetColor(clNavy);
    c->FillRect({0, 0, 48, 32});
    c->Brush()->SetColor(clYellow);
    c->Ellipse(8, 4, 40, 28);
    // The panel has no owner, so being a local it is destroyed when this function ends, as is the
    // bitmap.
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 120, 36);
    panel.SetCaption("Copied panel");
    panel.SetColor(clAqua);

    // Open and Close bracket the three additions so that they end up on the clipboard together;
    // one by one, each would replace the one before.
    Clipboard()->Open();
    Clipboard()->SetAsText("Copied text\r\nwith a second line");
    Clipboard()->Assign(&picture);
    Clipboard()->SetComponent(&panel);
    Clipboard()->Close();
    // "ClipText" is missing on purpose: it is the viewer that chooses its format automatically.
    // The others are each forced to one format of the same clipboard.
    const std::pair<const char*, TKELClipFormat> forced[] = {
        {"ClipOem", fOemText}, {"ClipBitmap", fBitmap}, {"ClipComponent", fComponent}};
    for (const auto& [name, format] : forced)
        if (auto* viewer = dynamic_cast<TKELClipboard*>(form.FindComponent(name))) viewer->SetViewFormat(format);
    backend.Pump();
}

TGallerySectionRegistration clipboardSection({"kel-controls-2", "clipboard", BuildClipboard, PoseClipboard});

}  // namespace
}  // namespace tamarin::gallery
