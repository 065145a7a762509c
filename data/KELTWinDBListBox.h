#pragma once
// TKELWinDBListBox: the host's data-aware list box as a floating tool window.
#include <memory>

#include "foundation/KELClasses.h"
#include "host/dbctrls/DBListBox.h"

namespace tamarin {

class TKELWinDBListBox : public TDBListBox {
    TAMARIN_CLASS(TKELWinDBListBox, TDBListBox)
public:
    explicit TKELWinDBListBox(TComponent* AOwner);
    ~TKELWinDBListBox() override;
    TKELAbout* About() const { return FAbout.get(); }

protected:
    void CreateParams(TCreateParams& Params) override;

private:
    std::unique_ptr<TKELAbout> FAbout;
};

}  // namespace tamarin
