#pragma once
// Clears the event handlers a test assigned in code (for its log) under a
// root, so that the form can be written: the writer refuses a handler
// without a name.
#include "host/core/Classes.h"

namespace tamarin::testing {

inline void ClearHandlersAssignedInCode(TComponent& root) {
    for (const TPropInfo* p : root.ClassType().Properties())
        if (p->Kind() == TTypeKind::Method && p->EventAssigned(root) && root.EventHandlerName(p->Name).empty())
            p->ClearEvent(root);
    for (int i = 0; i < root.ComponentCount(); ++i) ClearHandlersAssignedInCode(*root.Components(i));
}

}  // namespace tamarin::testing
