#pragma once
// Steps the data-aware controls take with their links: asking for an edit
// that beeps when refused, and writing a pending change back when the
// control is left.
#include "host/data/DataSource.h"

namespace tamarin {

class TWinControl;

// Asks the link to edit the record; false, after a beep, when the control is
// read-only or the link cannot.
bool EditOrBeep(TDataLink& link, bool readOnly);
// The link's UpdateRecord. When the field refuses the control's value, the
// control keeps the focus (an edit with its text selected) and the error
// passes on.
void UpdateRecordOrStay(TDataLink& link, TWinControl& control);

}  // namespace tamarin
