/*
 * Carries a date both ways between a field and the picker. Record changes arrive through the
 * link's OnDataChange and overwrite what is shown; a pick arrives through Change, which writes the
 * field before the inherited Change runs. Both paths read FCanModify afresh from the link, and
 * UpdateField clears it before it starts an edit.
 */
#include "data/KELTDBDatePicker.h"

#include <cmath>

#include "host/data/DataSet.h"
#include "host/dbctrls/DataLinkAnswer.h"
#include "host/dbctrls/DataLinkSteps.h"
#include "host/vcl/ControlMessages.h"

namespace tamarin {

TKELDBDatePicker::TKELDBDatePicker(TComponent* AOwner)
    : TDateTimePicker(AOwner), FAbout(std::make_unique<TKELAbout>(this)),
      FDataLink(std::make_unique<TFieldDataLink>()) {
    FDataLink->SetControl(this);
    FDataLink->OnDataChange = [this](TObject*) { DataChange(); };
    FCanModify = FDataLink->CanModify();
}

TKELDBDatePicker::~TKELDBDatePicker() {
    // The link goes first: its handler captures this and must not run once the teardown has begun.
    FDataLink.reset();
    BeginDestroy();
}

void TKELDBDatePicker::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
}

void TKELDBDatePicker::DataChange() {
    FCanModify = FDataLink->CanModify();
    TField* field = FDataLink->Field();
    SetDateTime(field ? field->AsDateTime() : TDateTime(0));
}

void TKELDBDatePicker::UpdateField() {
    TField* field = FDataLink->Field();
    if (FCanModify && field) {
        FCanModify = false;
        // The edit re-reads the record and so shows the field again: the
        // date picked is taken first.
        const TDateTime picked = DateTime();
        if (!FDataLink->Editing()) FDataLink->Edit();
        if (FDataLink->Editing()) {
            // Any other field type gets whole days only: 45000.75 is stored as 45000, while a
            // date-time field takes the .75 along.
            if (field->DataType() == ftDateTime) field->SetAsDateTime(picked);
            else field->SetAsDateTime(std::trunc(picked));
        }
        SetDateTime(picked);
    }
    FCanModify = FDataLink->CanModify();
}

void TKELDBDatePicker::Change() {
    UpdateField();
    inherited::Change();
}

void TKELDBDatePicker::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_GETDATALINK) {
        Message.Result = DataLinkAnswer(*FDataLink);
        return;
    }
    // Comes before the inherited handling, so an error from the update leaves here and the exit is
    // not processed further.
    if (Message.Msg == CM_EXIT) UpdateRecordOrStay(*FDataLink, *this);
    inherited::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TKELDBDatePicker) {
    using P = TKELDBDatePicker;
    // The value comes from the field, and the kind is always a date.
    published.redeclare("DateTime").Stored(false);
    published.redeclare("Kind").Stored(false);
    published.add("About", &P::About);
    published.add("DataField", &P::DataField, &P::SetDataField);
    published.add("DataSource", &P::DataSource, &P::SetDataSource);
}

}  // namespace tamarin
