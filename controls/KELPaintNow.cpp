/*
 * Decides whether drawing outside a paint makes sense; null gives false.
 */
#include "controls/KELPaintNow.h"

namespace tamarin {

bool KELCanPaintNow(const TControl* control) {
    return control && control->Parent() && control->Showing() && !control->Loading();
}

}  // namespace tamarin
