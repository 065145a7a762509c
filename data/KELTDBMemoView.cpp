/*
 * Opens a memo window on the component's own data source and field, then settles the edit state it
 * leaves behind. Execute compares the field's text and the dataset's state before and after
 * ShowViewer, and from these posts, cancels or leaves the record alone.
 */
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

bool TKELDBMemoView::Execute() {
    // The pointer frees the window on each way out, exceptions included.
    std::unique_ptr<TKELMemoViewForm> form(new TKELMemoViewForm(Application));
    form->Memo->SetReadOnly(FReadonly);
    TDataSet* data = Link().Active() ? Link().DataSet() : nullptr;
    const bool editingBefore = data && (data->State() == dsEdit || data->State() == dsInsert);
    form->Memo->SetDataSource(DataSource());
    form->Memo->SetDataField(DataField());
    TFieldDataLink& link = form->Memo->DataLink();
    // Read after the source and field are set, because the link has no field before that.
    const std::string before = link.Field() ? link.Field()->AsString() : std::string();
    ShowViewer(*form);
    // Text typed since the memo was last left is not in the field yet.
    if (link.IsModified() && link.Editing()) link.UpdateRecord();
    // Active is asked again, as the dataset may have been closed meanwhile.
    const bool editingNow = data && data->Active() && (data->State() == dsEdit || data->State() == dsInsert);
    TField* field = link.Field();
    // A changed text is posted even when the edit was already pending; with unchanged text such an
    // edit stays open.
    if (editingNow && field && field->AsString() != before) {
        data->Post();
    } else if (editingNow && !editingBefore) {
        // The viewer's own edit, begun by a key that changed nothing.
        data->Cancel();
    }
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
