#pragma once
// TProgressBar: a sunken bar that fills from the left with blocks of the
// highlight colour as Position goes from Min to Max.
#include "host/vcl/CustomControl.h"

namespace tamarin {

class TProgressBar : public TCustomControl {
    TAMARIN_CLASS(TProgressBar, TCustomControl)
public:
    explicit TProgressBar(TComponent* AOwner);

    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    // Kept within Min..Max.
    int Position() const { return FPosition; }
    void SetPosition(int value);
    int Step() const { return FStep; }
    void SetStep(int value) { FStep = value; }
    void StepIt() { SetPosition(FPosition + FStep); }
    void StepBy(int delta) { SetPosition(FPosition + delta); }

protected:
    void Paint() override;

private:
    int FMin = 0, FMax = 100, FPosition = 0, FStep = 10;
};

}  // namespace tamarin
