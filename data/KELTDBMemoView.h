#pragma once
// TKELDBMemoView: an action component whose Execute shows a memo field of
// the current record in a modal window, TKELMemoViewForm ("DB Memo
// Viewer"), editable unless Readonly. When the window closes, a changed
// memo is posted; an edit the viewer started without a change is cancelled,
// and an edit that was pending before it opened is left as it is.
// The memo in it is a TDBMemo.
#include <memory>
#include <string>

#include "data/KELDBViewForm.h"
#include "foundation/KELClasses.h"
#include "host/data/FieldDataLink.h"
#include "host/dbctrls/DBMemo.h"

namespace tamarin {

class TKELMemoViewForm : public TKELDBViewForm {
    TAMARIN_CLASS(TKELMemoViewForm, TKELDBViewForm)
public:
    explicit TKELMemoViewForm(TComponent* AOwner);
    TDBMemo* Memo = nullptr;
};

class TKELDBMemoView : public TKELExecComponent {
    TAMARIN_CLASS(TKELDBMemoView, TKELExecComponent)
public:
    explicit TKELDBMemoView(TComponent* AOwner);
    ~TKELDBMemoView() override;

    bool Execute() override;

    bool Readonly() const { return FReadonly; }
    void SetReadonly(bool Value) { FReadonly = Value; }
    const std::string& FormCaption() const { return FFormCaption; }
    void SetFormCaption(const std::string& Value) { FFormCaption = Value; }
    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    const std::string& DataField() const { return FDataLink->FieldName(); }
    void SetDataField(const std::string& Value) { FDataLink->SetFieldName(Value); }

    // The window while Execute shows it (nullptr otherwise).
    TKELMemoViewForm* Form() const { return FForm; }

private:
    bool FReadonly = false;
    std::string FFormCaption;
    std::unique_ptr<TFieldDataLink> FDataLink;
    TKELMemoViewForm* FForm = nullptr;
};

}  // namespace tamarin
