#pragma once
// TKELWinListbox: the host's list box as a floating tool window.
#include <memory>

#include "foundation/KELClasses.h"
#include "host/stdctrls/ListBox.h"

namespace tamarin {

class TKELWinListbox : public TListBox {
    TAMARIN_CLASS(TKELWinListbox, TListBox)
public:
    explicit TKELWinListbox(TComponent* AOwner);
    ~TKELWinListbox() override;
    TKELAbout* About() const { return FAbout.get(); }

protected:
    void CreateParams(TCreateParams& Params) override;

private:
    std::unique_ptr<TKELAbout> FAbout;
};

}  // namespace tamarin
