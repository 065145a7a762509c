#pragma once
// TKELWinStringGrid: the host's string grid as a floating tool window.
#include <memory>

#include "foundation/KELClasses.h"
#include "host/stdctrls/Grids.h"

namespace tamarin {

class TKELWinStringGrid : public TStringGrid {
    TAMARIN_CLASS(TKELWinStringGrid, TStringGrid)
public:
    explicit TKELWinStringGrid(TComponent* AOwner);
    ~TKELWinStringGrid() override;
    TKELAbout* About() const { return FAbout.get(); }

protected:
    void CreateParams(TCreateParams& Params) override;

private:
    std::unique_ptr<TKELAbout> FAbout;
};

}  // namespace tamarin
