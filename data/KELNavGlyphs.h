#pragma once
// The pictures of the navigator's buttons, drawn in code: two cells side by
// side, the enabled look and the disabled (embossed grey) one, 14 x 13
// each (10 x 13 for prior and next), on clOlive, the transparent colour.
#include <memory>

#include "data/KELTDBNavigator.h"
#include "host/gdi/Bitmap.h"

namespace tamarin {

std::unique_ptr<TBitmap> MakeNavGlyph(TKELNavigateBtn kind);

}  // namespace tamarin
