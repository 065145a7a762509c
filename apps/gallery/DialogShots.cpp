/*
 * Turns a live dialog into pixels and those into a page image: Photograph's surface is what Place
 * takes.
 */
#include "apps/gallery/DialogShots.h"

#include <memory>

#include "host/gdi/Bitmap.h"
#include "host/stdctrls/ExtImage.h"
#include "host/user/Paint.h"
#include "host/vcl/Application.h"

namespace tamarin::gallery {

TSurface Photograph(TForm* dialogForm) {
    // Takes ownership, so the form is freed even if a later step throws; the caller's pointer is
    // dead afterwards.
    std::unique_ptr<TForm> form(dialogForm);
    form->SetPosition(poDesigned);
    form->SetLeft(0);
    form->SetTop(0);
    form->Show();
    // Lets pending paint messages run before the capture.
    Application->ProcessMessages();
    TSurface picture = CaptureWindowPixels(form->Handle(), true);
    form->Hide();
    return picture;
}

void Place(TForm& form, TWinControl& parent, const TSurface& shot, int left, int top) {
    TBitmap picture;
    picture.AssignSurface(shot);
    auto* image = new TImage(&form);
    image->SetAutoSize(true);
    image->Picture()->SetBitmap(&picture);
    image->SetLeft(left);
    image->SetTop(top);
    image->SetParent(&parent);
}

}  // namespace tamarin::gallery
