#pragma once
// TKELLoweredFrame: the frame painter of an inner bevel, which starts
// lowered. Its FrameStyle is stored unless it is lowered, so that an inner
// bevel set to raised (the plain painter's default) survives a form file.
#include "render/KELFrame.h"

namespace tamarin {

class TKELLoweredFrame : public TKELFrame {
    TAMARIN_CLASS(TKELLoweredFrame, TKELFrame)
public:
    explicit TKELLoweredFrame(TComponent* AOwner);
};

}  // namespace tamarin
