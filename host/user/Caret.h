#pragma once
// The caret blink interval shared by every control that draws a caret:
// 530 ms by default, as on the classic system.
#include "host/user/UserTypes.h"

namespace tamarin {

UINT GetCaretBlinkTime();
// ms clamped to 100..10000; FALSE when ms is 0.
BOOL SetCaretBlinkTime(UINT ms);

}  // namespace tamarin
