#pragma once
// TKELDBOfficeEdit: the office edit's look (controls/KELOfficeBorder.h) on
// the data-aware edit, showing and editing one field of a dataset.
#include <memory>

#include "controls/KELOfficeBorder.h"
#include "foundation/KELClasses.h"
#include "host/dbctrls/DBEdit.h"

namespace tamarin {

class TKELDBOfficeEdit : public TDBEdit {
    TAMARIN_CLASS(TKELDBOfficeEdit, TDBEdit)
public:
    explicit TKELDBOfficeEdit(TComponent* AOwner);
    ~TKELDBOfficeEdit() override;

    TKELAbout* About() const { return FAbout.get(); }
    bool MouseInside() const { return FBorder.MouseInside(); }
    bool Hot() const { return FBorder.Hot(); }
    // The text comes from the field while one is named.
    bool IsTextStored() const { return DataField().empty(); }

    void Dispatch(TMessage& Message) override;
    void Loaded() override;

private:
    std::unique_ptr<TKELAbout> FAbout;
    TKELOfficeBorder FBorder;
};

}  // namespace tamarin
