#include "foundation/KELOwner.h"

namespace tamarin {

// Controls come with the window layer; until then no owner can repaint.
void KELInvalidateOwner(TComponent*) {}

}  // namespace tamarin
