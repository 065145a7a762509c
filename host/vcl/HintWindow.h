#pragma once
// THintWindow: the small top-most window that shows a control's hint.
#include "host/vcl/CustomControl.h"

namespace tamarin {

class THintWindow : public TCustomControl {
    TAMARIN_CLASS(THintWindow, TCustomControl)
public:
    explicit THintWindow(TComponent* AOwner);
    // Shows text in rect (screen coordinates), on top, without activating.
    virtual void ActivateHint(TRect rect, const std::string& text);
    // The rectangle (at 0, 0) that text needs, lines broken at maxWidth.
    virtual TRect CalcHintRect(int maxWidth, const std::string& text);
    // Whether msg ends a shown hint (a press or a key).
    virtual bool IsHintMsg(const MSG& msg) const;
    // Hides the window and gives its handle back.
    void ReleaseHandle();
    bool Active() const { return FActive; }

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;

private:
    bool FActive = false;
};

}  // namespace tamarin
