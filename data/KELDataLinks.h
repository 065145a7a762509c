#pragma once
// What the data-aware controls share about their links: joining a link to a
// data source that the control is told about when it is freed, and asking
// for an edit that beeps when refused.
#include "host/data/FieldDataLink.h"

namespace tamarin {

// Points link at source, moving self's free notification from the old
// source to the new one.
void KELSetLinkSource(TComponent& self, TDataLink& link, TDataSource* source);
// For Notification: drops the link's source when it is the one removed.
void KELForgetRemovedSource(TDataLink* link, TComponent* removed, TOperation operation);
// Asks the link to edit the record; false, after a beep, when the control is
// read-only or the link cannot.
bool KELEditOrBeep(TFieldDataLink& link, bool readOnly);

}  // namespace tamarin
