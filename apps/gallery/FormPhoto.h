#pragma once
// A form shown at the screen's corner for a moment and photographed with
// its frame, and the photograph put on a gallery area as a picture: how the
// log window and the text viewer show themselves as drawn.
#include "host/gdi/Bitmap.h"
#include "host/stdctrls/ExtImage.h"
#include "host/user/Paint.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"

namespace tamarin::gallery {

inline TSurface PhotographForm(TForm& form) {
    form.SetPosition(poDesigned);
    form.SetLeft(0);
    form.SetTop(0);
    form.Show();
    Application->ProcessMessages();
    TSurface picture = CaptureWindowPixels(form.Handle(), true);
    form.Hide();
    return picture;
}

inline TImage* PlacePhoto(TForm& page, TWinControl& area, const TSurface& shot, int left, int top) {
    TBitmap picture;
    picture.AssignSurface(shot);
    auto* image = new TImage(&page);
    image->SetAutoSize(true);
    image->Picture()->SetBitmap(&picture);
    image->SetLeft(left);
    image->SetTop(top);
    image->SetParent(&area);
    return image;
}

}  // namespace tamarin::gallery
