#include "data/KELTDBMemoView.h"

#include "host/data/DataSet.h"
#include "host/user/VirtualKeys.h"
#include "host/vcl/Application.h"
#include "host/vcl/ControlMessages.h"
#include "data/KELDataLinks.h"

namespace tamarin {

// ---- the memo ---------------------------------------------------------------------

TKELDBMemo::TKELDBMemo(TComponent* AOwner) : TMemo(AOwner), FDataLink(std::make_unique<TFieldDataLink>()) {
    FDataLink->SetControl(this);
    FDataLink->OnDataChange = [this](TObject*) { DataChange(); };
    FDataLink->OnActiveChange = [this](TObject*) { DataChange(); };
    FDataLink->OnUpdateData = [this](TObject*) {
        if (TField* field = FDataLink->Field()) field->SetAsString(Text());
    };
}

TKELDBMemo::~TKELDBMemo() {
    FDataLink.reset();
    BeginDestroy();
}

void TKELDBMemo::DataChange() {
    if (!FDataLink) return;
    TField* field = FDataLink->Field();
    FShowingField = true;
    SetText(field && !field->IsNull() ? field->AsString() : std::string());
    FShowingField = false;
}

void TKELDBMemo::Change() {
    if (!FShowingField && FDataLink) FDataLink->Modified();
    inherited::Change();
}

void TKELDBMemo::SetDataSource(TDataSource* Value) { KELSetLinkSource(*this, *FDataLink, Value); }

void TKELDBMemo::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    KELForgetRemovedSource(FDataLink.get(), AComponent, Operation);
}

void TKELDBMemo::KeyDown(WORD& Key, TShiftState Shift) {
    if (Key == VK_DELETE && !KELEditOrBeep(*FDataLink, ReadOnly())) Key = 0;
    inherited::KeyDown(Key, Shift);
}

void TKELDBMemo::KeyPress(char32_t& Key) {
    const bool changesText = Key >= 32 || Key == 8 || Key == 13 || Key == 9;
    if (changesText && !ReadOnly() && !KELEditOrBeep(*FDataLink, false)) {
        Key = 0;
        return;
    }
    inherited::KeyPress(Key);
}

void TKELDBMemo::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_GETDATALINK) {
        Message.Result = LRESULT(static_cast<TDataLink*>(FDataLink.get()));
        return;
    }
    const bool changesText = Message.Msg == WM_CUT || Message.Msg == WM_PASTE;
    if (changesText && !ReadOnly() && !KELEditOrBeep(*FDataLink, false)) return;
    if (Message.Msg == CM_EXIT) FDataLink->UpdateRecord();
    inherited::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TKELDBMemo) {
    published.add("DataField", &TKELDBMemo::DataField, &TKELDBMemo::SetDataField);
    published.add("DataSource", &TKELDBMemo::DataSource, &TKELDBMemo::SetDataSource);
}

// ---- the window -------------------------------------------------------------------

TKELMemoViewForm::TKELMemoViewForm(TComponent* AOwner) : TKELDBViewForm(AOwner, "DB Memo Viewer", 535, 367, 4) {
    Memo = new TKELDBMemo(this);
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
    KELSetLinkSource(*this, *FDataLink, Value);
}

void TKELDBMemoView::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    KELForgetRemovedSource(FDataLink.get(), AComponent, Operation);
}

bool TKELDBMemoView::Execute() {
    std::unique_ptr<TKELMemoViewForm> form(new TKELMemoViewForm(Application));
    form->SetCaption(KELViewerCaption(FFormCaption, DataSource(), DataField()));
    form->Memo->SetReadOnly(FReadonly);
    TDataSet* data = FDataLink->Active() ? FDataLink->DataSet() : nullptr;
    const bool editingBefore = data && (data->State() == dsEdit || data->State() == dsInsert);
    form->Memo->SetDataSource(DataSource());
    form->Memo->SetDataField(DataField());
    FForm = form.get();
    try {
        form->ShowModal();
        TFieldDataLink* link = form->Memo->DataLink();
        const bool changed = link->IsModified();
        const bool editingNow = data && data->Active() && (data->State() == dsEdit || data->State() == dsInsert);
        if (changed && link->Edit()) {
            link->UpdateRecord();
            link->DataSet()->Post();
        } else if (editingNow && !editingBefore && !data->Modified()) {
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
