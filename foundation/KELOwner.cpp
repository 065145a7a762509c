#include "foundation/KELOwner.h"

#include "host/vcl/Controls.h"

namespace tamarin {

void KELInvalidateOwner(TComponent* owner) {
    if (auto* control = dynamic_cast<TControl*>(owner)) control->Invalidate();
}

}  // namespace tamarin
