#pragma once
// TKELOfficeEdit: a flat single-line edit with its own three-pixel border,
// sunken while it has the focus or the mouse is over it (KELOfficeBorder.h).
#include <memory>

#include "controls/KELOfficeBorder.h"
#include "foundation/KELClasses.h"
#include "host/stdctrls/StdEdit.h"

namespace tamarin {

class TKELOfficeEdit : public TCustomEdit {
    TAMARIN_CLASS(TKELOfficeEdit, TCustomEdit)
public:
    explicit TKELOfficeEdit(TComponent* AOwner);
    ~TKELOfficeEdit() override;

    TKELAbout* About() const { return FAbout.get(); }
    bool MouseInside() const { return FBorder.MouseInside(); }
    bool Hot() const { return FBorder.Hot(); }

    void Dispatch(TMessage& Message) override;
    void Loaded() override;

private:
    std::unique_ptr<TKELAbout> FAbout;
    TKELOfficeBorder FBorder;
};

}  // namespace tamarin
