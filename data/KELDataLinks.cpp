/*
 * Keeps a control's link and its free notification in step, and gates edits with a beep.
 */
#include "data/KELDataLinks.h"

#include "host/system/Sound.h"

namespace tamarin {

void KELSetLinkSource(TComponent& self, TDataLink& link, TDataSource* source) {
    if (source == link.DataSource()) return;
    // Done before the link changes, while it can still name the old source.
    if (TDataSource* old = link.DataSource()) old->RemoveFreeNotification(&self);
    link.SetDataSource(source);
    if (source) source->FreeNotification(&self);
}

void KELForgetRemovedSource(TDataLink* link, TComponent* removed, TOperation operation) {
    if (operation == opRemove && link && removed == link->DataSource()) link->SetDataSource(nullptr);
}

bool KELEditOrBeep(TFieldDataLink& link, bool readOnly) {
    // A read-only control never reaches the link's Edit.
    if (!readOnly && link.Edit()) return true;
    MessageBeep(0);
    return false;
}

}  // namespace tamarin
