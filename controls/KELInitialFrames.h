#pragma once
// Frame painters that start with another style than the plain painter's
// raised one: the lowered inner bevels of the gauge and clock, and the
// label's frame, which starts with none. Each declares its first style as
// the FrameStyle default, so a frame set to raised (the plain painter's
// default) is written to the form file and survives reading it back.
#include "render/KELFrame.h"

namespace tamarin {

class TKELLoweredFrame : public TKELFrame {
    TAMARIN_CLASS(TKELLoweredFrame, TKELFrame)
public:
    explicit TKELLoweredFrame(TComponent* AOwner);
};

class TKELNoFrame : public TKELFrame {
    TAMARIN_CLASS(TKELNoFrame, TKELFrame)
public:
    explicit TKELNoFrame(TComponent* AOwner);
};

}  // namespace tamarin
