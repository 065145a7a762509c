#pragma once
// TKELHintWindow: a plain hint window of the standard look (a pale yellow box
// with a raised edge) that an application may install as its hint window
// class; nothing in the library installs it.
#include <memory>

#include "foundation/KELClasses.h"
#include "host/vcl/HintWindow.h"

namespace tamarin {

class TKELHintWindow : public THintWindow {
    TAMARIN_CLASS(TKELHintWindow, THintWindow)
public:
    explicit TKELHintWindow(TComponent* AOwner);
    ~TKELHintWindow() override;
    TKELAbout* About() const { return FAbout.get(); }

    // Shows text in rect made 4 higher, moved onto the screen.
    void ActivateHint(TRect rect, const std::string& text) override;
    // Keys, presses, commands and the application's (de)activation end the hint.
    bool IsHintMsg(const MSG& msg) const override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;

private:
    std::unique_ptr<TKELAbout> FAbout;
};

}  // namespace tamarin
