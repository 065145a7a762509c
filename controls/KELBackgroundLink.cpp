/*
 * Keeps pointer and list membership in step: Set leaves the old background before joining the new
 * one, and the destructor leaves whichever is still held.
 */
#include "controls/KELBackgroundLink.h"

namespace tamarin {

TKELBackgroundRef::~TKELBackgroundRef() {
    if (FBackground) FBackground->RemoveItem(FClient);
}

bool TKELBackgroundRef::Set(TKELBackground* Value) {
    if (Value == FBackground) return false;
    if (FBackground) FBackground->RemoveItem(FClient);
    FBackground = Value;
    if (Value) {
        Value->AddItem(FClient);
        Value->FreeNotification(FClient);
    }
    return true;
}

bool TKELBackgroundRef::Removed(TComponent* AComponent, TOperation Operation) {
    if (Operation != opRemove || AComponent == nullptr || AComponent != FBackground) return false;
    // Clearing the pointer keeps the destructor and a later Set from calling into the removed
    // background.
    FBackground = nullptr;
    return true;
}

}  // namespace tamarin
