/*
 * Gives each painter its first style during construction. The style passed to StartWith and the
 * registered Default must stay equal, since streaming leaves out values that match the default.
 */
#include "controls/KELInitialFrames.h"

namespace tamarin {

namespace {

// Sets the first style without announcing a change to anyone.
void StartWith(TKELFrame& frame, TKELFrameStyle style) {
    TNotifyEvent notify = std::move(frame.OnChange);
    // Cleared explicitly because a moved-from handler is not guaranteed to be empty.
    frame.OnChange = nullptr;
    frame.SetFrameStyle(style);
    frame.OnChange = std::move(notify);
}

}  // namespace

TAMARIN_REGISTER_CLASS(TKELLoweredFrame) { published.redeclare("FrameStyle").Default(frameLowered); }

TKELLoweredFrame::TKELLoweredFrame(TComponent* AOwner) : TKELFrame(AOwner) { StartWith(*this, frameLowered); }

TAMARIN_REGISTER_CLASS(TKELNoFrame) { published.redeclare("FrameStyle").Default(frameNone); }

TKELNoFrame::TKELNoFrame(TComponent* AOwner) : TKELFrame(AOwner) { StartWith(*this, frameNone); }

}  // namespace tamarin
