#pragma once
// Logging test controls with class entries of their own, so that form files
// can name them: TTestBox (windowed, holds controls, a tab stop) and
// TTestShape (graphic). Their entries are in TestControls.cpp, in this
// program only; elsewhere use TLogging<TCustomControl> and the like.
#include "tests/support/LoggingControls.h"

namespace tamarin::testing {

class TTestBox : public TLogging<TCustomControl> {
    TAMARIN_CLASS(TTestBox, TLogging<TCustomControl>)
public:
    explicit TTestBox(TComponent* owner) : TLogging(owner) {
        FControlStyle.Include(csAcceptsControls);
        SetTabStop(true);
    }
};

class TTestShape : public TLogging<TGraphicControl> {
    TAMARIN_CLASS(TTestShape, TLogging<TGraphicControl>)
public:
    explicit TTestShape(TComponent* owner) : TLogging(owner) {}
};

}  // namespace tamarin::testing
