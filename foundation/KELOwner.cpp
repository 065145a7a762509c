#include "foundation/KELOwner.h"

namespace tamarin {

std::function<void(TComponent*)> KELInvalidateObserver;

// Controls come with the window layer; until then no owner can repaint.
void KELInvalidateOwner(TComponent* owner) {
    if (KELInvalidateObserver) KELInvalidateObserver(owner);
}

}  // namespace tamarin
