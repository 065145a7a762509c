#pragma once
// The component messages (CM_) of the control classes and helpers to read
// the window messages the controls handle. The CM_ numbers themselves, from
// CM_BASE = 0xB000 in their classic order, live with the window messages in
// host/user/Messages.h, so that the window layer and the controls share one
// table.
#include "host/user/Messages.h"
#include "host/user/VirtualKeys.h"

namespace tamarin {

static_assert(CM_BASE == 0xB000 && CM_MOUSEENTER == 0xB013 && CM_MOUSELEAVE == 0xB014 && CM_ENTER == 0xB01A &&
              CM_EXIT == 0xB01B && CM_GETDATALINK == 0xB02D && CM_DIALOGKEY == 0xB005);

// WM_GETDLGCODE answers.
enum : LRESULT {
    DLGC_WANTARROWS = 0x0001, DLGC_WANTTAB = 0x0002, DLGC_WANTALLKEYS = 0x0004, DLGC_WANTMESSAGE = 0x0004,
    DLGC_HASSETSEL = 0x0008, DLGC_DEFPUSHBUTTON = 0x0010, DLGC_UNDEFPUSHBUTTON = 0x0020,
    DLGC_RADIOBUTTON = 0x0040, DLGC_WANTCHARS = 0x0080, DLGC_STATIC = 0x0100, DLGC_BUTTON = 0x2000,
};

// Mouse messages: the client point of lParam.
inline int MsgX(const TMessage& m) { return GET_X_LPARAM(m.LParam); }
inline int MsgY(const TMessage& m) { return GET_Y_LPARAM(m.LParam); }
inline bool IsMouseMsg(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }
inline bool IsKeyMsg(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }

}  // namespace tamarin
