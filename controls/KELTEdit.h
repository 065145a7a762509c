#pragma once
// TKELCustomEdit and TKELEdit: the single-line edit of the host with a
// shared background component behind its text. The background (or, without
// one, the edit's Color) is laid down in the same paint as the border and
// the text, on the same canvas, so that the text never shows over a stale
// face nor the face over the text.
#include <memory>

#include "foundation/KELClasses.h"
#include "foundation/KELControls.h"
#include "host/stdctrls/StdEdit.h"

namespace tamarin {

using TKELEditCharCase = TEditCharCase;

class TKELCustomEdit : public TCustomEdit {
    TAMARIN_CLASS(TKELCustomEdit, TCustomEdit)
public:
    explicit TKELCustomEdit(TComponent* AOwner);
    ~TKELCustomEdit() override;
    TKELAbout* About() const { return FAbout.get(); }

    // A reference to a background component on the form, never owned;
    // dropped when the background goes.
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void PaintBackground(const TRect& r) override;

private:
    std::unique_ptr<TKELAbout> FAbout;
    TKELBackgroundLink FBackground{this};
};

class TKELEdit : public TKELCustomEdit {
    TAMARIN_CLASS(TKELEdit, TKELCustomEdit)
public:
    explicit TKELEdit(TComponent* AOwner) : TKELCustomEdit(AOwner) {}
};

}  // namespace tamarin
