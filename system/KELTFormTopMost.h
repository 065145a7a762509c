#pragma once
// TKELTopMost: keeps the form it sits on above all other windows while
// Active. Applied when loaded and whenever Active is set at run time; the
// top-most state is always released when the component goes. Setting it
// while the form is designed only stores the value.
#include "foundation/KELClasses.h"

namespace tamarin {

class TKELTopMost : public TKELComponent {
    TAMARIN_CLASS(TKELTopMost, TKELComponent)
public:
    explicit TKELTopMost(TComponent* AOwner);
    ~TKELTopMost() override;

    bool Active() const { return FActive; }
    void SetActive(bool Value);
    void Loaded() override;

private:
    bool FActive = false;
};

}  // namespace tamarin
