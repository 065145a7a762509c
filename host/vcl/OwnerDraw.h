#pragma once
// What list-like controls (list boxes, combo boxes) tell the owner-draw
// handlers: the item's state and the events that draw and measure items.
#include <functional>

#include "host/core/TypInfo.h"
#include "host/gdi/Rects.h"
#include "host/vcl/Forms.h"

namespace tamarin {

class TWinControl;

TAMARIN_ENUM(TOwnerDrawStateItem, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight,
             odInactive, odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
TAMARIN_SET(TOwnerDrawState, TOwnerDrawStateItem)

// Called with the control's canvas prepared for the item: the control's
// font, and brush and font colours of the selection when odSelected.
using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
// Height comes in as the fixed item height; the handler may change it.
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;

// The border of list-like controls: bsNone or bsSingle (a sunken edge), the
// first two values of the form border styles so that both share the names.
using TBorderStyle = TFormBorderStyle;

}  // namespace tamarin
