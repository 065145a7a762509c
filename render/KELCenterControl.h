#pragma once
// Placing a control in the middle of where it lives.

namespace tamarin {

class TControl;
// Centres Control with one SetBounds call, size unchanged: a form on the
// screen (an MDI child in the main form's client area), another control in
// its parent's client area; a negative position becomes 0; a control
// without a parent stays where it is.
void KELCenterControl(TControl* Control);

}  // namespace tamarin
