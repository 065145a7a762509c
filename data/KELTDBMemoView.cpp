#include "data/KELTDBMemoView.h"

#include "host/data/DataSet.h"
#include "host/data/Fields.h"
#include "host/dbctrls/DBMemo.h"
#include "host/vcl/Application.h"

namespace tamarin {

// ---- the window -------------------------------------------------------------------

TKELMemoViewForm::TKELMemoViewForm(TComponent* AOwner) : TKELDBViewForm(AOwner, "DB Memo Viewer", 535, 367, 4) {
    Memo = new TDBMemo(this);
    Memo->SetParent(this);
    Memo->SetAlign(alClient);
    Memo->SetScrollBars(ssVertical);
}

TAMARIN_REGISTER_CLASS(TKELMemoViewForm) {}

// ---- the component ----------------------------------------------------------------

TKELDBMemoView::TKELDBMemoView(TComponent* AOwner)
    : TKELExecComponent(AOwner), FDataLink(std::make_unique<TFieldDataLink>()) {}

TKELDBMemoView::~TKELDBMemoView() {
    FDataLink.reset();
    BeginDestroy();
}

void TKELDBMemoView::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
}

bool TKELDBMemoView::Execute() {
    std::unique_ptr<TKELMemoViewForm> form(new TKELMemoViewForm(Application));
    form->SetCaption(KELViewerCaption(FFormCaption, DataSource(), DataField()));
    form->Memo->SetReadOnly(FReadonly);
    TDataSet* data = FDataLink->Active() ? FDataLink->DataSet() : nullptr;
    const bool editingBefore = data && (data->State() == dsEdit || data->State() == dsInsert);
    form->Memo->SetDataSource(DataSource());
    form->Memo->SetDataField(DataField());
    TFieldDataLink& link = form->Memo->DataLink();
    const std::string before = link.Field() ? link.Field()->AsString() : std::string();
    FForm = form.get();
    try {
        form->ShowModal();
        // Text typed since the memo was last left is not in the field yet.
        if (link.IsModified() && link.Editing()) link.UpdateRecord();
        const bool editingNow = data && data->Active() && (data->State() == dsEdit || data->State() == dsInsert);
        TField* field = link.Field();
        if (editingNow && field && field->AsString() != before) {
            data->Post();
        } else if (editingNow && !editingBefore) {
            // The viewer's own edit, begun by a key that changed nothing.
            data->Cancel();
        }
    } catch (...) {
        FForm = nullptr;
        throw;
    }
    FForm = nullptr;
    return true;
}

TAMARIN_REGISTER_CLASS(TKELDBMemoView) {
    using V = TKELDBMemoView;
    published.add("Readonly", &V::Readonly, &V::SetReadonly).Default(false);
    published.add("FormCaption", &V::FormCaption, &V::SetFormCaption);
    published.add("DataField", &V::DataField, &V::SetDataField);
    published.add("DataSource", &V::DataSource, &V::SetDataSource);
}

}  // namespace tamarin
