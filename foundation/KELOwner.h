#pragma once
// How a painter tells the control that owns it to repaint.
#include "host/core/Classes.h"

namespace tamarin {

// Invalidates owner when it is a control; does nothing for other
// components (and for nullptr).
void KELInvalidateOwner(TComponent* owner);

}  // namespace tamarin
