#pragma once
// When a control may draw on its canvas straight away, outside a paint (a new
// value, a blink): only then is there a place to draw on that the user sees.
#include "host/vcl/Controls.h"

namespace tamarin {

// True while control has a parent, is showing and is not being loaded.
bool KELCanPaintNow(const TControl* control);

}  // namespace tamarin
