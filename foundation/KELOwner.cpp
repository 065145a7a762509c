/*
 * Passes a repaint request on to an owner that is a control, after telling the observer, if set.
 */
#include "foundation/KELOwner.h"

#include "host/vcl/Controls.h"

namespace tamarin {

std::function<void(TComponent*)> KELInvalidateObserver;

void KELInvalidateOwner(TComponent* owner) {
    if (KELInvalidateObserver) KELInvalidateObserver(owner);
    if (auto* control = dynamic_cast<TControl*>(owner)) control->Invalidate();
}

}  // namespace tamarin
