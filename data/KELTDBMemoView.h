#pragma once
// TKELDBMemoView: an action component whose Execute shows a memo field of
// the current record in a modal window, TKELMemoViewForm ("DB Memo
// Viewer"), editable unless Readonly. When the window closes, a changed
// memo is posted; an edit the viewer started without a change is cancelled,
// and an edit that was pending before it opened is left as it is.
// The memo in it is a TDBMemo.
#include "data/KELDBViewForm.h"
#include "host/dbctrls/DBMemo.h"

namespace tamarin {

class TKELMemoViewForm : public TKELDBViewForm {
    TAMARIN_CLASS(TKELMemoViewForm, TKELDBViewForm)
public:
    explicit TKELMemoViewForm(TComponent* AOwner);
    TDBMemo* Memo = nullptr;
};

class TKELDBMemoView : public TKELDBFieldViewer {
    TAMARIN_CLASS(TKELDBMemoView, TKELDBFieldViewer)
public:
    explicit TKELDBMemoView(TComponent* AOwner) : TKELDBFieldViewer(AOwner) {}

    bool Execute() override;

    bool Readonly() const { return FReadonly; }
    void SetReadonly(bool Value) { FReadonly = Value; }

    // The window while Execute shows it (nullptr otherwise).
    TKELMemoViewForm* Form() const { return static_cast<TKELMemoViewForm*>(ShownForm()); }

private:
    bool FReadonly = false;
};

}  // namespace tamarin
