#pragma once
// A dialog drawn on a gallery page as its controls inside a frame: a raised
// panel with a title strip in the active caption's colours around a body
// panel the dialog's controls go on.
#include <string>

#include "host/stdctrls/ExtPanel.h"
#include "host/vcl/Forms.h"

namespace tamarin::gallery {

// The frame at (x, y) on parent (owned by form) for a body of client size;
// returns the body.
TPanel* DialogFrame(TForm& form, TWinControl& parent, int x, int y, const std::string& caption, TSize client);
// Gives body, and its frame around it, a new client size (for a dialog whose
// size is known once its controls are laid out).
void SizeDialogFrame(TPanel* body, TSize client);

}  // namespace tamarin::gallery
