#pragma once
// How a painter tells the control that owns it to repaint.
#include <functional>

#include "host/core/Classes.h"

namespace tamarin {

// Invalidates owner when it is a control; does nothing for other
// components (and for nullptr).
void KELInvalidateOwner(TComponent* owner);

// When set, hears of every KELInvalidateOwner call (with its argument)
// before the owner is invalidated; for tests that count repaint requests.
extern std::function<void(TComponent*)> KELInvalidateObserver;

}  // namespace tamarin
