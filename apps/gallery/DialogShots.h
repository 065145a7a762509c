#pragma once
// Dialogs on gallery pages as pictures: a dialog's form shown, photographed
// with its frame and placed on a page.
#include "host/gdi/Surface.h"
#include "host/vcl/Forms.h"

namespace tamarin::gallery {

// Shows dialogForm at the screen's corner, takes its picture with the frame
// and frees it.
TSurface Photograph(TForm* dialogForm);
// Puts shot on parent at (left, top) as an image owned by form.
void Place(TForm& form, TWinControl& parent, const TSurface& shot, int left, int top);

}  // namespace tamarin::gallery
