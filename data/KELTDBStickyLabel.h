#pragma once
// TKELDBStickyLabel: the data-aware twin of TKELStickyLabel. It shows the
// display text of a field of the current record, as TDBText does, and
// keeps itself beside AttachToControl like the plain sticky label.
#include <memory>

#include "controls/KELTStickyLabel.h"
#include "host/dbctrls/DBText.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

class TKELDBStickyLabel : public TDBText {
    TAMARIN_CLASS(TKELDBStickyLabel, TDBText)
public:
    explicit TKELDBStickyLabel(TComponent* AOwner);
    ~TKELDBStickyLabel() override;

    TKELAbout* About() const { return FAbout.get(); }
    TKELPosition Position() const { return FSticky.Position(); }
    void SetPosition(TKELPosition Value) { FSticky.SetPosition(Value); }
    TWinControl* AttachToControl() const { return FSticky.Control(); }
    void SetAttachToControl(TWinControl* Value) { FSticky.Attach(Value); }
    int Space() const { return FSticky.Space(); }
    void SetSpace(int Value) { FSticky.SetSpace(Value); }

    void ReAlign() { FSticky.ReAlign(); }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Loaded() override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::unique_ptr<TKELAbout> FAbout;
    TKELStickyAttachment FSticky{*this};
};

}  // namespace tamarin
