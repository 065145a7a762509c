/*
 * Builds a frame painter that starts lowered, with OnChange set aside meanwhile so that the
 * initial style raises no notification.
 */
#include "controls/KELLoweredFrame.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELLoweredFrame) { published.redeclare("FrameStyle").Default(frameLowered); }

TKELLoweredFrame::TKELLoweredFrame(TComponent* AOwner) : TKELFrame(AOwner) {
    TNotifyEvent notify = std::move(OnChange);
    OnChange = nullptr;
    SetFrameStyle(frameLowered);
    OnChange = std::move(notify);
}

}  // namespace tamarin
