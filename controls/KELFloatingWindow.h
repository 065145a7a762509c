#pragma once
// The floating lists' window: the control's own style plus a tool-window
// caption bar and a sizing border, so that the user can move and size it
// inside its parent.
#include "host/vcl/WinControl.h"

namespace tamarin {

inline void KELMakeFloating(TCreateParams& Params) {
    Params.Style |= WS_CAPTION | WS_THICKFRAME;
    Params.ExStyle |= WS_EX_TOOLWINDOW;
}

}  // namespace tamarin
