#pragma once
// The reply of a data-aware control to CM_GETDATALINK: its link.
#include "host/data/DataSource.h"
#include "host/user/Messages.h"

namespace tamarin {

inline LRESULT DataLinkAnswer(TDataLink& link) { return reinterpret_cast<LRESULT>(&link); }

}  // namespace tamarin
