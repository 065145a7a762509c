/*
 * Moves a control to the middle of its surroundings, keeping its size: the main form's client area
 * for an MDI child, the screen for other forms, otherwise its parent's client area.
 */
#include "render/KELCenterControl.h"

#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"
#include "host/vcl/Screen.h"

namespace tamarin {

void KELCenterControl(TControl* Control) {
    if (!Control) return;
    int left = Control->Left(), top = Control->Top();
    if (auto* form = dynamic_cast<TCustomForm*>(Control)) {
        TCustomForm* main = Application->MainForm();
        // With no main form, an MDI child is centred by the screen size.
        if (form->FormStyle() == fsMDIChild && main) {
            left = (main->ClientWidth() - Control->Width()) / 2;
            top = (main->ClientHeight() - Control->Height()) / 2;
        } else {
            left = (Screen->Width() - Control->Width()) / 2;
            top = (Screen->Height() - Control->Height()) / 2;
        }
    } else if (TWinControl* parent = Control->Parent()) {
        // The parent's window must exist before its client size is read.
        parent->HandleNeeded();
        left = (parent->ClientWidth() - Control->Width()) / 2;
        top = (parent->ClientHeight() - Control->Height()) / 2;
    }
    // A 400-wide control in a 300-wide area gives -50, so it goes to 0 and its top left corner
    // stays reachable.
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    Control->SetBounds(left, top, Control->Width(), Control->Height());
}

}  // namespace tamarin
