/*
 * Two steps for data-aware controls: gaining an edit state and writing the record.
 */
#include "host/dbctrls/DataLinkSteps.h"

#include "host/stdctrls/StdEdit.h"
#include "host/system/Sound.h"

namespace tamarin {

bool EditOrBeep(TDataLink& link, bool readOnly) {
    if (!readOnly && link.Edit()) return true;
    MessageBeep(0);
    return false;
}

void UpdateRecordOrStay(TDataLink& link, TWinControl& control) {
    try {
        link.UpdateRecord();
    } catch (...) {
        // Selected so that typing replaces the refused text.
        if (auto* edit = dynamic_cast<TCustomEdit*>(&control)) edit->SelectAll();
        if (control.CanFocus()) control.SetFocus();
        throw;
    }
}

}  // namespace tamarin
